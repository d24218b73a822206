/*
 * Writes each device call as one text line in the format RecordingSurface.h gives, with
 * coordinates already in pixels and rounded. Text is measured from a fixed formula rather than a
 * font.
 */
#include "platform/RecordingSurface.h"

#include <cmath>
#include <cstdio>

namespace tw {

namespace {

std::string Hex(long color)
{
    char buf[16];
    // Only the low 24 bits are printed, as six uppercase hex digits. Colours from RGB() keep red
    // in the low byte, so RGB(255,0,0) shows as 0000FF.
    std::snprintf(buf, sizeof buf, "%06lX", color & 0xFFFFFF);
    return buf;
}

std::string Point(double x, double y)
{
    // std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y));
}

}  // namespace

void RecordingSurface::DeviceClear(long color) { calls.push_back("cls " + Hex(color)); }

// A pen 1 wide or less adds nothing, so lines drawn with the default pen keep the short form.
std::string RecordingSurface::PenWidth() const { return drawWidth > 1 ? " w" + std::to_string(drawWidth) : ""; }

void RecordingSurface::DeviceLine(double x1, double y1, double x2, double y2, long color)
{
    // Draw style 0 (solid) is left out.
    std::string style = drawStyle != 0 ? " s" + std::to_string(drawStyle) : "";
    calls.push_back("line " + Point(x1, y1) + "-" + Point(x2, y2) + " " + Hex(color) + PenWidth() + style);
}

void RecordingSurface::DeviceRect(double x1, double y1, double x2, double y2, long outline, long fill, bool filled)
{
    // A filled box shows its fill. An unfilled box shows " hatch" only for kCrossHatchFill and
    // nothing for any other fill style.
    std::string inside = filled ? " fill " + Hex(fill) : fillStyle == kCrossHatchFill ? " hatch " + Hex(fill) : "";
    calls.push_back("rect " + Point(x1, y1) + "-" + Point(x2, y2) + " " + Hex(outline) + inside + PenWidth());
}

// Only rx is written; Surface::Circle passes the same radius for both axes.
void RecordingSurface::DeviceEllipse(double cx, double cy, double rx, double, long color)
{
    calls.push_back("ellipse " + Point(cx, cy) + " r" + std::to_string(std::lround(rx)) + " " + Hex(color));
}

void RecordingSurface::DevicePixel(double x, double y, long color)
{
    calls.push_back("pixel " + Point(x, y) + " " + Hex(color));
}

void RecordingSurface::DeviceText(double x, double y, const std::string& text)
{
    char size[16];
    // %g prints 8.25 as "8.25" and 10 as "10".
    std::snprintf(size, sizeof size, "%g", fontSize);
    calls.push_back("text " + Point(x, y) + " '" + text + "' " + fontName + " " + size + " b" +
                    (fontBold ? "1" : "0") + " i" + (fontItalic ? "1" : "0") + " " + Hex(foreColor));
}

void RecordingSurface::DeviceTextExtent(const std::string& text, double& width, double& height)
{
    // Example at 10 points: the em is 13.33 px, so "Hello" is 0.6*13.33*5 = 40 px wide and 16 px
    // high. Width counts bytes, so each byte of a multibyte character adds 0.6 em.
    double emPixels = fontSize * 4.0 / 3.0;
    width = 0.6 * emPixels * static_cast<double>(text.size());
    height = 1.2 * emPixels;
}

}  // namespace tw
