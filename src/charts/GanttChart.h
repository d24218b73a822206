// The main window's Gantt chart: its row map and selected row, and the redraw
// steps that the layout and the scroll panels call. The row map (outline rows,
// each followed by the tasks placed on it, in outline order) is also what the
// timelines and the outline export list their rows by.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

// One row of the chart: a task (flag -1, task record number), an outline row
// (flag 0, row number) or a blank line (0, 0).
struct GanttRowEntry {
    int16_t flag = 0;
    int16_t number = 0;
};

constexpr int kGanttRowLimit = 400;
extern std::vector<GanttRowEntry> g_DisplayRows;   // 1..400: the rows in display order
extern int16_t g_ReportRowCount;                   // entries of g_DisplayRows in use, from 1
extern int16_t g_GanttSelRow;                      // selected row, an index into g_DisplayRows
extern int g_GanttPeriodCount;                     // the chart's span in days, a multiple of g_GanttStepDays

// Rebuilds the row map of the edited subproject from g_OutlineOrder (as
// RenumberTasks left it): outline rows 1 to the last labelled one (none in
// numbering style 1), each followed by its tasks, then the tasks of the rows
// below. Only the task entries remain, moved to the front, unless outline rows
// show as summary lines (g_DisplaySummaryInfo) outside the project list's timeline.
void BuildGanttRowMap();
// Entry n of the row map; a blank entry for an index outside 1..g_ReportRowCount.
GanttRowEntry DisplayRowEntry(int n);

void ComputeGanttSpan();
void RedrawGantt();
void PlaceGanttRowPointer();
void ResetGanttChartState();

}  // namespace tw
