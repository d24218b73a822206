// Where the bars of the Timeline window's chart lie, as its painters drew them:
// every task bar, progress and overdue band, and in the resource modes every
// task span, in chart units. The chart's mouse gestures ask here whether a point
// lies on a bar; the link line of a drag is never drawn here, so it never counts.
// Owns g_TimelineBarBoxes. Entry points: ForgetTimelineBars (the chart is
// cleared), RecordTimelineBar (a painter drew one), IsOnTimelineBar, and the
// conversion of chart units to the twips of controls placed on the chart.
#pragma once

#include <vector>

namespace tw {

struct ChartBox {
    double x = 0, y = 0, width = 0, height = 0;   // chart units: columns across, rows down
};

extern std::vector<ChartBox> g_TimelineBarBoxes;   // bars drawn since the chart was last cleared

void ForgetTimelineBars();
void RecordTimelineBar(double x, double y, double width, double height);
// On or inside the outline of a bar drawn since the last clearing.
bool IsOnTimelineBar(double x, double y);

// Chart units to twips inside the chart control Picture4, where the labels and
// the line control that lie on the chart are placed.
int ChartXToTwips(double x);
int ChartYToTwips(double y);

}  // namespace tw
