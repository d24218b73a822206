// The Gantt view of the main window ("gantt_n"): its scroll ranges. The chart
// itself is drawn by charts/GanttChart.
// Entry point: SetGanttScrollRanges.
#pragma once

namespace tw {

// HScroll1: 1 .. the span in periods less the period columns (at least 1);
// VScroll1: 1 .. the rows of the row map; both hold the chart's place.
void SetGanttScrollRanges();

}  // namespace tw
