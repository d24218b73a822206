// A Surface that records its drawing calls as text lines, for painter tests.
// Text is measured from a fixed table, so layouts never depend on installed
// fonts: every character is 0.6 em wide and a line is 1.2 em high
// (1 point = 20 twips = 4/3 pixel at 96 dpi).
#pragma once

#include "platform/Surface.h"

#include <string>
#include <vector>

namespace tw {

class RecordingSurface : public Surface {
public:
    RecordingSurface(int widthPixels = 640, int heightPixels = 480) : Surface(widthPixels, heightPixels) {}

    // One line per call, device pixels rounded to whole numbers, colours in hex:
    // "cls FFFFFF", "line 0,0-10,10 000000", "rect 0,0-10,10 000000 fill 00FF00"
    // (lines and boxes drawn with a pen wider than one pixel end in " w2" and so on, lines
    // in a draw style other than solid in " s2" and so on, a cross-hatched box has
    // " hatch 00FF00" in place of its fill),
    // "ellipse 5,5 r3 000000", "pixel 1,1 000000", "text 0,0 'Hello' Arial 8.25 b0 i0 000000".
    std::vector<std::string> calls;

protected:
    void DeviceClear(long color) override;
    void DeviceLine(double x1, double y1, double x2, double y2, long color) override;
    void DeviceRect(double x1, double y1, double x2, double y2, long outline, long fill, bool filled) override;
    void DeviceEllipse(double cx, double cy, double rx, double ry, long color) override;
    void DevicePixel(double x, double y, long color) override;
    void DeviceText(double x, double y, const std::string& text) override;
    void DeviceTextExtent(const std::string& text, double& width, double& height) override;

private:
    std::string PenWidth() const;
};

}  // namespace tw
