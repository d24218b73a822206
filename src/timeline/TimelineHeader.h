// The background of every chart drawing of the Timeline window: the surface
// cleared, the non-working time of the days on screen shaded, the column lines
// through the header and the task rows, the month boundaries, the row lines with
// the heavier line under the header, and in the Quarter scale the month labels
// and Sunday day numbers. Entry point: DrawTimelineHeaderDates.
#pragma once

namespace tw {

// Clears the chart surface Picture4 and draws the background of the current
// scale; sets g_Timeline2Columns (Day, Quarter, Year) and the Quarter days.
void DrawTimelineHeaderDates();

}  // namespace tw
