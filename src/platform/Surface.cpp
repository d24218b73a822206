/*
 * Keeps a user coordinate system (left, top, width, height) over a fixed pixel grid. Each drawing
 * method converts its user coordinates to pixels, hands them to a Device* method that a subclass
 * supplies, and moves the pen (currentX, currentY) in user units. A new surface starts in twips.
 * RGB and QBColor build colours as 0xBBGGRR.
 */
#include "platform/Surface.h"

#include <cmath>

namespace tw {

long RGB(int red, int green, int blue)
{
    // Red goes in the low byte: RGB(255,128,0) is 0x0080FF. Each part is masked, so 256 becomes 0.
    return (static_cast<long>(blue & 255) << 16) | (static_cast<long>(green & 255) << 8) | (red & 255);
}

long QBColor(int index)
{
    // The 16 standard colours in their fixed order.
    constexpr long kColors[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // The index wraps: 16 gives 0 and -1 gives 15.
    return kColors[index & 15];
}

Surface::Surface(int widthPixels, int heightPixels) : widthPixels_(widthPixels), heightPixels_(heightPixels)
{
    ScaleTwips();
}

void Surface::Scale(double x1, double y1, double x2, double y2)
{
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
    // A zero span would divide by zero in ToPixelX/ToPixelY, so it becomes 1. A negative span
    // flips the axis: Scale(0,100,100,0) makes y grow upward.
    if (scaleWidth_ == 0) scaleWidth_ = 1;
    if (scaleHeight_ == 0) scaleHeight_ = 1;
}

void Surface::ScaleTwips()
{
    Scale(0, 0, static_cast<double>(widthPixels_) * kTwipsPerPixel, static_cast<double>(heightPixels_) * kTwipsPerPixel);
}

// Converts a length in pixels to user units, guarding against a zero-pixel surface.
double Surface::ScaleX(double pixels) const { return pixels * scaleWidth_ / (widthPixels_ ? widthPixels_ : 1); }

double Surface::ScaleY(double pixels) const { return pixels * scaleHeight_ / (heightPixels_ ? heightPixels_ : 1); }

// Example: a 0..9600 scale over 640 px puts x = 4800 at pixel 320.
double Surface::ToPixelX(double x) const { return (x - scaleLeft_) * widthPixels_ / scaleWidth_; }

double Surface::ToPixelY(double y) const { return (y - scaleTop_) * heightPixels_ / scaleHeight_; }

void Surface::Cls()
{
    DeviceClear(backColor);
    currentX = scaleLeft_;
    currentY = scaleTop_;
}

void Surface::Line(double x1, double y1, double x2, double y2, long color, LineKind kind)
{
    // A negative colour means the surface's foreColor.
    long c = color < 0 ? foreColor : color;
    double px1 = ToPixelX(x1), py1 = ToPixelY(y1), px2 = ToPixelX(x2), py2 = ToPixelY(y2);
    switch (kind) {
    case LineKind::Line:
        // Draw style 5 draws no line, but the pen still moves. Boxes ignore the style.
        if (drawStyle != 5) DeviceLine(px1, py1, px2, py2, c);
        break;
    case LineKind::Box:
        // The box is filled only when fillStyle is 0. For other styles the device decides what to
        // draw inside.
        DeviceRect(px1, py1, px2, py2, c, fillColor, fillStyle == 0);
        break;
    case LineKind::FilledBox:
        DeviceRect(px1, py1, px2, py2, c, c, true);
        break;
    }
    // For every kind, the pen ends at the second point.
    currentX = x2;
    currentY = y2;
}

void Surface::LineTo(double x2, double y2, long color) { Line(currentX, currentY, x2, y2, color); }

void Surface::PSet(double x, double y, long color)
{
    DevicePixel(ToPixelX(x), ToPixelY(y), color < 0 ? foreColor : color);
    currentX = x;
    currentY = y;
}

void Surface::Circle(double x, double y, double radius, long color)
{
    // The radius is measured in horizontal units and used for both axes, so the circle stays round
    // under unequal scales. fabs keeps it positive when the width scale is negative.
    double rx = std::fabs(radius * widthPixels_ / scaleWidth_);
    DeviceEllipse(ToPixelX(x), ToPixelY(y), rx, rx, color < 0 ? foreColor : color);
    currentX = x;
    currentY = y;
}

void Surface::Print(const std::string& text, bool newLine)
{
    DeviceText(ToPixelX(currentX), ToPixelY(currentY), text);
    if (newLine) {
        currentX = scaleLeft_;
        // A printed line sends the pen back to the left edge, one line height lower.
        currentY += TextHeight(text);
    } else {
        currentX += TextWidth(text);
    }
}

double Surface::TextWidth(const std::string& text)
{
    double w = 0, h = 0;
    DeviceTextExtent(text, w, h);
    return ScaleX(w);
}

double Surface::TextHeight(const std::string& text)
{
    double w = 0, h = 0;
    // Empty text is measured as "Ag", so a blank line still moves down a full line height.
    DeviceTextExtent(text.empty() ? std::string("Ag") : text, w, h);
    return ScaleY(h);
}

}  // namespace tw
