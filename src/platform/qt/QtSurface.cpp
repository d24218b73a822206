#include "platform/qt/QtSurface.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Text.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace tw {

QColor ToQColor(long bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QtSurface::QtSurface(int widthPixels, int heightPixels)
    : Surface(widthPixels, heightPixels), image_(widthPixels > 0 ? widthPixels : 1, heightPixels > 0 ? heightPixels : 1,
                                                 QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    device_ = &image_;
    changed_ = image_.rect();
}

QtSurface::QtSurface(QPaintDevice* device, int widthPixels, int heightPixels)
    : Surface(widthPixels, heightPixels), device_(device)
{
}

QtSurface::~QtSurface()
{
    if (painter_) painter_->end();
}

QByteArray QtSurface::BmpBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image_.save(&buffer, "BMP")) return {};
    return bytes;
}

bool QtSurface::EndPainting()
{
    if (!painter_) return true;
    const bool ended = painter_->end();
    painter_.reset();
    return ended;
}

QPainter& QtSurface::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(device_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
    }
    return *painter_;
}

QRect QtSurface::TakeChanged()
{
    QRect changed = changed_;
    changed_ = QRect();
    return changed;
}

// Wide enough for the pen and for rounding to pixels on either side.
void QtSurface::MarkChanged(const QRectF& area, double penWidth)
{
    const double margin = penWidth / 2 + 2;
    changed_ |= area.normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

QPen QtSurface::Pen(long color) const
{
    QPen pen(ToQColor(color));
    pen.setWidth(drawWidth < 1 ? 1 : drawWidth);
    switch (drawStyle) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    case 5: pen.setStyle(Qt::NoPen); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}

// The installed face and size that stand in for the old font, as in the windows:
// a text measured here and shown in a control, or the other way round, takes the
// same room, whatever faces the machine's font configuration would substitute.
QFont QtSurface::Font() const
{
    QFont font(StandInFamily(fontName));
    font.setPointSizeF(StandInPointSize(fontSize > 0 ? fontSize : 8.25));
    font.setBold(fontBold);
    font.setItalic(fontItalic);
    font.setUnderline(fontUnderline);
    return font;
}

void QtSurface::DeviceClear(long color)
{
    QPainter& p = Painter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, WidthPixels(), HeightPixels()), ToQColor(color));
    p.restore();
    changed_ = QRect(0, 0, WidthPixels(), HeightPixels());
}

// A solid line one pixel wide along a pixel row or column of the surface's own
// image, at least a pixel long and on the image's side of the origin, lights
// the pixels from the floor of one end to the floor of the other, both ends
// included: exactly what the painter's line lights there, found over a sweep
// of fractional ends (tests/ui/QtSurfaceTest.cpp). Filled as a rectangle, such a
// line costs a fraction of a stroked one; grid and chart lines are all of it.
bool QtSurface::FillStraightLine(double x1, double y1, double x2, double y2, long color)
{
    constexpr double kLargest = 32767;
    if (device_ != &image_ || (drawStyle >= 1 && drawStyle <= 5) || drawWidth > 1) return false;
    const bool vertical = x1 == x2, horizontal = y1 == y2;
    if (vertical == horizontal || std::min({x1, y1, x2, y2}) < 0 || std::max({x1, y1, x2, y2}) > kLargest) return false;
    if ((vertical ? std::fabs(y2 - y1) : std::fabs(x2 - x1)) < 1) return false;
    const QPoint from(static_cast<int>(std::min(x1, x2)), static_cast<int>(std::min(y1, y2)));
    const QPoint to(static_cast<int>(std::max(x1, x2)), static_cast<int>(std::max(y1, y2)));
    Painter().fillRect(QRect(from, to), ToQColor(color));
    MarkChanged(QRectF(from, to), 1);
    return true;
}

void QtSurface::DeviceLine(double x1, double y1, double x2, double y2, long color)
{
    if (FillStraightLine(x1, y1, x2, y2, color)) return;
    QPainter& p = Painter();
    p.setPen(Pen(color));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    MarkChanged(QRectF(QPointF(x1, y1), QPointF(x2, y2)), p.pen().widthF());
}

void QtSurface::DeviceRect(double x1, double y1, double x2, double y2, long outline, long fill, bool filled)
{
    QPainter& p = Painter();
    QRectF rect(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
    if (filled) p.fillRect(rect, ToQColor(fill));
    else if (fillStyle == kCrossHatchFill) p.fillRect(rect, QBrush(ToQColor(fill), Qt::DiagCrossPattern));
    p.setPen(Pen(outline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
    MarkChanged(rect, p.pen().widthF());
}

void QtSurface::DeviceEllipse(double cx, double cy, double rx, double ry, long color)
{
    QPainter& p = Painter();
    p.setPen(Pen(color));
    p.setBrush(fillStyle == 0 ? QBrush(ToQColor(fillColor)) : QBrush(Qt::NoBrush));
    p.drawEllipse(QPointF(cx, cy), rx, ry);
    MarkChanged(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), p.pen().widthF());
}

void QtSurface::DevicePixel(double x, double y, long color)
{
    QPainter& p = Painter();
    p.setPen(ToQColor(color));
    p.drawPoint(QPointF(x, y));
    MarkChanged(QRectF(x, y, 0, 0), 1);
}

const QtSurface::ShapedText& QtSurface::Shaped(const std::string& text)
{
    constexpr size_t kKeptTexts = 4096;
    ExtentKey key{fontName, fontSize, fontBold, fontItalic, text};
    auto kept = shaped_.find(key);
    if (kept != shaped_.end()) return kept->second;
    if (shaped_.size() >= kKeptTexts) shaped_.clear();
    const QFont font = Font();
    QTextLayout layout(ToQString(text), font, device_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QFontMetricsF metrics(font, device_);
    ShapedText shaped;
    shaped.runs = layout.glyphRuns();
    // The runs stand on the line's baseline; the text's top is where drawText puts it.
    shaped.baseline = metrics.ascent() - (line.isValid() ? line.y() + line.ascent() : 0);
    shaped.height = metrics.height();
    return shaped_.emplace(std::move(key), std::move(shaped)).first->second;
}

void QtSurface::DeviceText(double x, double y, const std::string& text)
{
    QPainter& p = Painter();
    p.setPen(ToQColor(foreColor));
    double height = 0;
    if (device_ != &image_ && !fontUnderline) {
        const ShapedText& shaped = Shaped(text);
        for (const QGlyphRun& run : shaped.runs) p.drawGlyphRun(QPointF(x, y + shaped.baseline), run);
        height = shaped.height;
    } else {
        p.setFont(Font());
        QFontMetricsF metrics(Font(), device_);
        p.drawText(QPointF(x, y + metrics.ascent()), ToQString(text));
        height = metrics.height();
    }
    // Measuring the text again would cost as much as drawing it: the rest of
    // the line is taken as changed.
    MarkChanged(QRectF(x - height, y, WidthPixels() - x + height, height), 1);
}

void QtSurface::DeviceTextExtent(const std::string& text, double& width, double& height)
{
    constexpr size_t kKeptExtents = 4096;
    ExtentKey key{fontName, fontSize, fontBold, fontItalic, text};
    auto kept = extents_.find(key);
    if (kept == extents_.end()) {
        if (extents_.size() >= kKeptExtents) extents_.clear();
        QFontMetricsF metrics(Font(), device_);
        kept = extents_.emplace(std::move(key), std::pair{metrics.horizontalAdvance(ToQString(text)), metrics.height()}).first;
    }
    width = kept->second.first;
    height = kept->second.second;
}

}  // namespace tw
