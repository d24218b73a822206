// Automatic repositioning of the task boxes of the edited subproject in the
// Planning View grid: only grid columns change, rows never do. Entry point:
// AutoRepositionTasks. It acts only while "Automatic Reposition of Tasks"
// (g_AutoRepositionTasks) is on; the callers store the subproject and redraw.
#pragma once

#include <cstdint>

namespace tw {

// Mode 1: every task moves right of its predecessors within the subproject and
// of its left neighbour in its row; a task without either keeps its column.
// Tasks that wait on a loop (or on a successor standing to their left) keep
// their columns. The new columns are applied all together, and only when every
// one of them lies in the grid (0..99) and no cell holds two tasks; otherwise
// every column stays. Then the current task's cell is selected when it is in
// view, else nothing is and the task panel is emptied.
// Mode 2: the tasks of each outline row are packed to the left in their order
// (columns 0, 1, 2, ...) and no cell stays selected.
// Any mode sets the main window's hourglass, which the caller's EndBusy takes
// back; other modes do nothing more.
void AutoRepositionTasks(int16_t& mode);

}  // namespace tw
