// The one selected cell of the Planning View (g_SelectedCell, absolute row and
// column from 0; -1 for none): the target of the row, column and task commands.
// Selecting repaints the old and the new cell, makes the cell's task current,
// sets the task buttons and icons, fills or clears the task info bar and marks
// the project changed. Entry points: SelectPlanningCell, ShowCellTaskInfo,
// PlaceSelectionLabel.
#pragma once

#include <cstdint>

namespace tw {

// Selects the screen cell (column, row), counted from 0 at the first visible
// column and row. A coordinate beyond the link-route grid or below 0 becomes 0.
void SelectPlanningCell(int16_t column, int16_t row);
// Shows the task of a screen cell (from 0) in the info bar when it is the current task.
void ShowCellTaskInfo(int16_t column, int16_t row);
// Puts the hidden selection marker Label22 on an absolute cell counted from 1,
// when that cell lies within the visible grid.
void PlaceSelectionLabel(int16_t column, int16_t row);

}  // namespace tw
