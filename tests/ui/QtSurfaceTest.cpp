#include "platform/qt/QtSurface.h"

#include "platform/qt/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tw {
namespace {

constexpr int kSide = 64;

// The line as the painter strokes it, on an image like the surface's.
QImage StrokedLine(double x1, double y1, double x2, double y2, int width)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidth(width);
    painter.setPen(pen);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    return image;
}

QImage SurfaceLine(double x1, double y1, double x2, double y2, int width)
{
    QtSurface surface(kSide, kSide);
    surface.Scale(0, 0, kSide, kSide);   // user units are pixels
    surface.drawWidth = width;
    surface.Line(x1, y1, x2, y2, QBColor(0));
    return surface.Image().copy();
}

// Grid and chart lines along a pixel row or column light exactly the pixels
// the painter's own line lights, whatever fractions their ends have, in either
// direction, partly beyond the picture, and at every pen width.
TEST(QtSurfaceLines, StraightLinesLightWhatThePainterLights)
{
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> place(0, kSide + 8);
    for (int i = 0; i < 20000; ++i) {
        double across = place(random), from = place(random), to = place(random);
        if (i % 5 == 0) across = std::floor(across) + (i % 10 == 0 ? 0.5 : 1 - 1e-9);   // halves, just below a pixel edge
        if (i % 7 == 0) from = std::floor(from);
        if (i % 9 == 0) to = from + (i % 2 ? 1 : -1) * (1 + (i % 4) / 64.0);              // a pixel or a little more
        if (i % 11 == 0) to = from + 0.4;                                                 // shorter than a pixel
        const int width = i % 13 == 0 ? 2 : 1;
        const bool vertical = i % 2 == 0;
        const double x1 = vertical ? across : from, y1 = vertical ? from : across;
        const double x2 = vertical ? across : to, y2 = vertical ? to : across;
        ASSERT_EQ(StrokedLine(x1, y1, x2, y2, width), SurfaceLine(x1, y1, x2, y2, width))
            << "line (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << "), width " << width;
    }
}

// A text measured on a chart takes the room it takes in a control of the same old
// font: both show the installed face that stands in for it, at the same size, so a
// box sized from a chart's measure (a read-out, a hint box, a column) fits its text,
// whatever face the machine's font configuration would substitute for the old name.
TEST(QtSurfaceText, MeasuredAsTheWindowsShowTheSameFont)
{
    struct Row {
        const char* name;
        const char* font;
        double points;
        bool bold;
    } rows[] = {
        {"Arial", "Arial", 8.25, false},
        {"OldSystemFont", "MS Sans Serif", 8.25, false},
        {"LargerBold", "Arial", 9.75, true},
        {"Monospaced", "Courier New", 9, false},
    };
    const std::string text = "End: 12/14/2026 05:00 PM  11.1.2.(3)";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QtSurface surface(400, 100);
        surface.Scale(0, 0, 400, 100);   // user units are pixels
        surface.fontName = row.font;
        surface.fontSize = row.points;
        surface.fontBold = row.bold;
        const QFontMetricsF control(ProgramFont(row.font, row.points, row.bold));
        EXPECT_NEAR(control.horizontalAdvance(QString::fromStdString(text)), surface.TextWidth(text), 0.5);
        EXPECT_NEAR(control.height(), surface.TextHeight(text), 0.5);
    }
}

}  // namespace
}  // namespace tw
