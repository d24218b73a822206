// Scroll position of the Planning View grid (the selected row is workspace state), shared by the
// grid, its row titles and the main window's scroll panels.
#pragma once

#include "store/Workspace.h"   // g_SelectedRow, the row the row commands act on

#include <cstdint>

namespace tw {

extern int16_t g_FirstVisibleRow;   // first grid row shown, 0-based
extern int16_t g_FirstVisibleCol;   // first grid column shown, 0-based
extern int16_t g_DragSourceTask;    // task a drag on the grid or the chart started from, 0 for none

void ResetPlanningGridState();

}  // namespace tw
