// The layout of the main window's TimeLine view in its chart units, as its
// legend splitter Picture22 reads and sets it: the legend column's width, the
// chart's columns and visible rows, the header row's height and the scroll
// bars' sizes. The view itself is not built yet: they stay 0 until it lays
// itself out. Owns the g_Timeline... layout globals below.
#pragma once

namespace tw {

extern float g_TimelineLegendWidth;       // legend column, chart units
extern float g_TimelineColumns;           // chart columns shown
extern float g_TimelineVisibleRows;       // chart rows shown
extern float g_TimelineRowHeight;         // header rows above them
extern float g_TimelineScrollBarWidth;    // vertical scroll bar, chart units
extern float g_TimelineScrollBarHeight;   // horizontal scroll bar, chart units

void ResetTimeSheetLayoutState();

}  // namespace tw
