// Scroll position and row selection of the Planning View grid, shared by the
// grid, its row titles and the main window's scroll panels.
#pragma once

#include <cstdint>

namespace tw {

extern int16_t g_FirstVisibleRow;   // first grid row shown, 0-based
extern int16_t g_FirstVisibleCol;   // first grid column shown, 0-based
extern int16_t g_SelectedRow;       // outline row the row commands act on, 1-based; 0 none
extern int16_t g_DragSourceTask;    // task a drag on the grid or the chart started from, 0 for none

void ResetPlanningGridState();

}  // namespace tw
