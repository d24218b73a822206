// The background of every chart drawing of the Timeline window: the surface
// cleared, the non-working time of the days on screen shaded, the column lines
// through the header and the task rows, the month boundaries, the row lines with
// the heavier line under the header, and in the Quarter scale the month labels
// and Sunday day numbers. Entry point: DrawTimelineHeaderDates.
#pragma once

#include "timeline/TimelinePaintConstants.h"

#include <cstdint>

namespace tw {

class Surface;

// Where a date grid is drawn: the time columns start at `legend`.
struct DateGridFrame {
    double legend = 0;
    double rows = 0;        // chart rows below the two header rows
    float columns = 31;     // time columns of the Week and Month scales
};
// What the grid found: the scale's columns, and the Quarter scale's days (0 otherwise).
struct DateGrid {
    float columns = 0;
    int16_t quarterDays = 0;
};
// The date grid of the current scale from a left date, over what the surface
// holds, with the colours and shading rules of the surface's member of the family.
DateGrid DrawTimelineDateGrid(Surface& surface, const TimelinePaintConstants& paint, const DateGridFrame& frame,
                              double leftDate);

// Clears the chart surface Picture4 and draws the background of the current
// scale; sets g_Timeline2Columns (Day, Quarter, Year) and the Quarter days.
void DrawTimelineHeaderDates();

}  // namespace tw
