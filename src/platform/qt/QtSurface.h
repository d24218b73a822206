// A Surface that paints with QPainter on an image (screen, BMP pages) or on any
// paint device (a printer page).
#pragma once

#include "platform/Surface.h"

#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace tw {

class QtSurface : public Surface {
public:
    // Paints on its own image of this many pixels.
    QtSurface(int widthPixels, int heightPixels);
    // Paints on a device that outlives the surface (printer page); pixels are the device's.
    QtSurface(QPaintDevice* device, int widthPixels, int heightPixels);
    ~QtSurface() override;

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    // The image as the bytes of a BMP file; empty when it cannot be encoded.
    QByteArray BmpBytes() const;
    // Ends the painting on the device (a printer's document is then complete);
    // false when the device could not finish it.
    bool EndPainting();
    // The pixels drawn since the last call (all of them on a new surface), so
    // that a window shows again only what a painter changed.
    QRect TakeChanged();

protected:
    void DeviceClear(long color) override;
    void DeviceLine(double x1, double y1, double x2, double y2, long color) override;
    void DeviceRect(double x1, double y1, double x2, double y2, long outline, long fill, bool filled) override;
    void DeviceEllipse(double cx, double cy, double rx, double ry, long color) override;
    void DevicePixel(double x, double y, long color) override;
    void DeviceText(double x, double y, const std::string& text) override;
    void DeviceTextExtent(const std::string& text, double& width, double& height) override;

private:
    QPainter& Painter();
    QPen Pen(long color) const;
    QFont Font() const;
    void MarkChanged(const QRectF& area, double penWidth);
    // Draws a straight line as a filled run of pixels where that is exact; false elsewhere.
    bool FillStraightLine(double x1, double y1, double x2, double y2, long color);
    // A text laid out once in the current font, for a paged device.
    struct ShapedText {
        QList<QGlyphRun> runs;   // glyphs placed from the text's origin
        double baseline = 0;     // from the top of the text to where the runs' origin goes
        double height = 0;
    };
    const ShapedText& Shaped(const std::string& text);

    QImage image_;
    QPaintDevice* device_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    QRect changed_;
    // Texts measured in each font: a page run measures the same labels on every
    // page, and shaping a text costs as much as drawing it.
    using ExtentKey = std::tuple<std::string, double, bool, bool, std::string>;
    std::map<ExtentKey, std::pair<double, double>> extents_;
    // Texts laid out for a printer's pages: a page run prints the same row
    // labels and dates on page after page, and laying a text out costs more
    // than putting its glyphs on the page.
    std::map<ExtentKey, ShapedText> shaped_;
};

QColor ToQColor(long bgr);

}  // namespace tw
