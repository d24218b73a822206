// The mouse on the main window's TimeLine chart: which task's bar lies under a
// point, which outline row a chart row belongs to, the hint of the region under
// the pointer, and the selection a released button makes. Entry points:
// TimeSheetHitTest, VisibleRowToTaskRow, ShowTimeSheetChartHint, ReleaseOnTimeSheetChart.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// The task (record number in the edited subproject) whose bar lies under the
// chart point x, y at the current scale; 0 when none.
int16_t TimeSheetHitTest(float x, float y);
// The outline row (from 1) that chart row `row` belongs to: the outline and
// blank entries of the row map up to it; 1 for 0 or a row past the rows, 0 below 0.
int16_t VisibleRowToTaskRow(int16_t row);
// The hint of the region under the pointer.
std::string TimeSheetChartHint(float x, float y);
void ShowTimeSheetChartHint(float x, float y);
// A released mouse button: selects the row and, in the "tasks" mode, the task under the pointer.
void ReleaseOnTimeSheetChart(float x, float y);

}  // namespace tw
