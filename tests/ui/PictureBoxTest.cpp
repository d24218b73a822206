#include "platform/qt/PictureBox.h"

#include "platform/qt/QtSurface.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <gtest/gtest.h>

#include <functional>

namespace tw {
namespace {

// Collects the region a widget is asked to paint.
struct PaintRecorder : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

// What the screen shows of a widget: its part of the window's backing store.
QImage ShownOnScreen(QWidget* widget)
{
    QWidget* window = widget->window();
    auto* screen = dynamic_cast<QImage*>(window->backingStore()->paintDevice());
    if (!screen) return {};
    return screen->copy(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

// The box repaints what a painter drew since it last looked, nothing when no
// painter drew, and the screen then shows the surface's picture exactly.
TEST(PictureBox, RepaintsWhatThePainterChanged)
{
    //   0         40        80   (pixels, the scale set below)
    //   +---------------------------------------------- 200 x 100
    //   |  line (10,10)-(40,10); box (60,30)-(90,70)
    //   |  text at (20, 50)
    enum Repainted { kNothing, kPart, kWhole };
    struct Case {
        const char* name;
        std::function<void(Surface&)> draw;
        QRect drawn;   // pixels the painter certainly touched
        Repainted repainted;
    };
    const Case cases[] = {
        {"NothingDrawn", [](Surface&) {}, {}, kNothing},
        {"ShortLine", [](Surface& s) { s.Line(10, 10, 40, 10, QBColor(4)); }, QRect(QPoint(10, 10), QPoint(40, 10)), kPart},
        {"FilledBox", [](Surface& s) { s.Line(60, 30, 90, 70, QBColor(2), LineKind::FilledBox); },
         QRect(QPoint(60, 30), QPoint(90, 70)), kPart},
        {"WideDiagonal",
         [](Surface& s) {
             s.drawWidth = 3;
             s.Line(5, 90, 50, 60, QBColor(1));
         },
         QRect(QPoint(5, 60), QPoint(50, 90)), kPart},
        {"Text",
         [](Surface& s) {
             s.currentX = 20;
             s.currentY = 50;
             s.Print("Pour the foundation", false);
         },
         QRect(20, 52, 20, 4), kPart},
        {"Cleared", [](Surface& s) { s.Cls(); }, QRect(0, 0, 200, 100), kWhole},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* box = new PictureBox("Picture1", &window);
        box->setGeometry(0, 0, 200, 100);
        window.resize(220, 120);
        window.show();
        Surface& surface = box->Surface();
        surface.Scale(0, 0, 200, 100);
        surface.backColor = QBColor(15);
        surface.Cls();
        box->ShowChanges();
        QApplication::processEvents();
        PaintRecorder recorder;
        box->installEventFilter(&recorder);
        c.draw(surface);
        box->ShowChanges();
        QApplication::processEvents();
        switch (c.repainted) {
        case kNothing: EXPECT_TRUE(recorder.painted.isEmpty()) << c.name; break;
        case kWhole: EXPECT_EQ(QRegion(box->rect()), recorder.painted) << c.name; break;
        case kPart:
            EXPECT_TRUE((QRegion(c.drawn) - recorder.painted).isEmpty()) << c.name;
            EXPECT_LT(recorder.painted.boundingRect().width(), 200) << c.name << ": the whole box was painted";
            break;
        }
        QImage shown = ShownOnScreen(box);
        ASSERT_FALSE(shown.isNull()) << c.name;
        EXPECT_EQ(box->Surface().Image().convertToFormat(shown.format()), shown) << c.name;
    }
}

}  // namespace
}  // namespace tw
