/*
 * Records the box of every bar painted on the Timeline chart so that mouse handling can test
 * whether a point lies on one. It also converts chart units to twips inside the chart control.
 */
#include "timeline/TimelineBarHits.h"

#include "windowmodels/Forms.h"
#include "platform/Surface.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"

#include <algorithm>
#include <cmath>

namespace tw {

std::vector<ChartBox> g_TimelineBarBoxes;

void ForgetTimelineBars() { g_TimelineBarBoxes.clear(); }

void RecordTimelineBar(double x, double y, double width, double height)
{
    // Boxes are stored with non-negative sizes. For example, x 5 with width -2 is kept as x 3,
    // width 2.
    g_TimelineBarBoxes.push_back({std::min(x, x + width), std::min(y, y + height), std::abs(width), std::abs(height)});
}

bool IsOnTimelineBar(double x, double y)
{
    return std::any_of(g_TimelineBarBoxes.begin(), g_TimelineBarBoxes.end(), [x, y](const ChartBox& box) {
        // Points on the edges count as on the bar.
        return x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;
    });
}

int ChartXToTwips(double x)
{
    const Surface& chart = TimelineChartSurface();
    // A zero scale width falls back to 1, so the division below is never by zero.
    double width = chart.ScaleWidth() != 0 ? chart.ScaleWidth() : 1;
    return static_cast<int>(std::lround((x - chart.ScaleLeft()) * Form(kTimelineForm)[kTimelineChart].width / width));
}

int ChartYToTwips(double y)
{
    const Surface& chart = TimelineChartSurface();
    double height = chart.ScaleHeight() != 0 ? chart.ScaleHeight() : 1;
    return static_cast<int>(std::lround((y - chart.ScaleTop()) * Form(kTimelineForm)[kTimelineChart].height / height));
}

}  // namespace tw
