// The Planning View outline grid of the main window, as the other modules call it.
#pragma once

#include "planning/PlanningGridState.h"

#include <cstdint>

namespace tw {

void LayoutPlanningView(int16_t startup);
void RedrawPlanningGrid(int16_t unused);
// Selects a cell counted from the first visible column and row.
void SelectPlanningCell(int16_t col, int16_t row);
// Moves the selection marker onto a cell.
void PlaceSelectionLabel(int16_t col, int16_t row);   // both counted from 1, absolute
void RefreshOutlineRows();
// g_RowsInUse := the larger of the highest row with a task and the highest
// labelled row in use. Rows above the rows in use may still hold another
// subproject's records (paging leaves them), so their labels are not read.
void UpdateRowsInUse();
// The lowest outline row in use with a label that is not blank; 0 when none has one.
int16_t LastLabelRow();
// A row (record number, 1-based) has data when its label is not blank or a
// task other than the current one lies in it.
bool RowHasData(int16_t row);

}  // namespace tw
