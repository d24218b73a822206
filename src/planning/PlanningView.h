// The Planning View outline grid of the main window, as the other modules call
// it: its layout, grid painter and selection (included here), and the queries of
// the outline rows and columns in use.
#pragma once

#include "planning/CellSelection.h"
#include "planning/PlanningGrid.h"
#include "planning/PlanningGridState.h"
#include "planning/PlanningLayout.h"

#include <cstdint>

namespace tw {

// The row titles beside the grid are not built yet: nothing is refreshed.
void RefreshOutlineRows();
// The largest row number (from 1) holding a task; 0 without tasks.
int16_t LastTaskRow();
// The largest row number from 1 to g_RowsInUse whose title is not blank; 0 when none.
int16_t LastLabelRow();
// The largest column number (from 1) holding a task, at least 1.
int16_t LastTaskColumn();
// g_RowsInUse := the larger of the highest row with a task and the highest
// labelled row in use. Rows above the rows in use may still hold another
// subproject's records (paging leaves them), so their labels are not read.
void UpdateRowsInUse();
// A row (record number, 1-based) has data when its label is not blank or a
// task other than the current one lies in it.
bool RowHasData(int16_t row);

}  // namespace tw
