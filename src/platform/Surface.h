// A drawing surface with the old picture-box semantics. Every painter draws on a
// Surface and nothing else, so one painter serves the screen, the printer and
// BMP pages.
//
// Coordinates are in the user scale: twips from the top-left corner until
// Scale(x1, y1, x2, y2) maps the corners to (x1, y1) and (x2, y2). CurrentX/Y
// is the pen position that Print and Line without a start use; Cls clears to
// the back colour and puts the pen at the scale's origin. Colours are
// 0x00BBGGRR longs. Text is measured in the user scale.
//
// The base class keeps all state and the scale arithmetic; a device subclass
// draws in pixels (QtSurface) or records calls (RecordingSurface).
#pragma once

#include <string>

namespace tw {

constexpr int kTwipsPerPixel = 15;

long RGB(int red, int green, int blue);
long QBColor(int index);   // the 16 standard colours, 0..15

enum class LineKind { Line, Box, FilledBox };

constexpr int kCrossHatchFill = 7;   // fillStyle: boxes cross-hatched in the fill colour

class Surface {
public:
    Surface(int widthPixels, int heightPixels);
    virtual ~Surface() = default;

    // ---- geometry ----
    int WidthPixels() const { return widthPixels_; }
    int HeightPixels() const { return heightPixels_; }
    void Scale(double x1, double y1, double x2, double y2);
    void ScaleTwips();   // back to twips from the top-left corner
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    double ScaleX(double pixels) const;   // pixels to user units, horizontally
    double ScaleY(double pixels) const;

    double currentX = 0;
    double currentY = 0;

    // ---- drawing state ----
    std::string fontName = "Arial";
    double fontSize = 8.25;              // points
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    long foreColor = 0x000000;
    long backColor = 0xFFFFFF;
    long fillColor = 0x000000;
    int fillStyle = 1;                   // 0 solid, 1 transparent, 7 diagonal cross hatch
    int drawWidth = 1;                   // pixels
    int drawStyle = 0;                   // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent

    // ---- drawing ----
    void Cls();
    // Line from (x1,y1) to (x2,y2); colour -1 = foreColor. A box is outlined in the
    // colour and filled with fillColor when fillStyle is 0; a filled box is filled
    // with the colour. The pen ends at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, long color = -1, LineKind kind = LineKind::Line);
    // Line from the pen to (x2, y2).
    void LineTo(double x2, double y2, long color = -1);
    void PSet(double x, double y, long color = -1);
    void Circle(double x, double y, double radius, long color = -1);
    // Draws text at the pen; with newLine the pen moves to the scale's left edge
    // one text height lower, else it moves right by the text's width.
    void Print(const std::string& text, bool newLine = true);
    double TextWidth(const std::string& text);
    double TextHeight(const std::string& text = "Ag");

protected:
    // Device primitives, in pixels.
    virtual void DeviceClear(long color) = 0;
    virtual void DeviceLine(double x1, double y1, double x2, double y2, long color) = 0;
    virtual void DeviceRect(double x1, double y1, double x2, double y2, long outline, long fill, bool filled) = 0;
    virtual void DeviceEllipse(double cx, double cy, double rx, double ry, long color) = 0;
    virtual void DevicePixel(double x, double y, long color) = 0;
    virtual void DeviceText(double x, double y, const std::string& text) = 0;
    // Text extent in pixels for the current font.
    virtual void DeviceTextExtent(const std::string& text, double& width, double& height) = 0;

    double ToPixelX(double x) const;
    double ToPixelY(double y) const;

private:
    int widthPixels_;
    int heightPixels_;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
};

}  // namespace tw
