// The main window's Gantt chart: its row map and selected row, and the redraw
// steps that the layout and the scroll panels call.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

// One row of the chart: a task (flag -1, task record number) or an outline row (flag 0, row number).
struct GanttRowEntry {
    int16_t flag = 0;
    int16_t number = 0;
};

constexpr int kGanttRowLimit = 400;
extern std::vector<GanttRowEntry> g_DisplayRows;   // 0..400: the rows in display order
extern int16_t g_GanttSelRow;                      // selected row, an index into g_DisplayRows

void ComputeGanttSpan();
void RedrawGantt();
void PlaceGanttRowPointer();
void ResetGanttChartState();

}  // namespace tw
