// The grid columns of the edited subproject's task boxes, as automatic
// repositioning moves them: rows never change. The new columns go into the
// edited subproject's work files; the caller stores the subproject and selects,
// redraws and shows (schedulewindows/AutoReposition.h). Entry points:
// PlaceTasksAfterPredecessors, PackTaskRows.
#pragma once

namespace tw {

// Every task moves right of its predecessors within the subproject and of its
// left neighbour in its row; a task without either keeps its column. Tasks that
// wait on a loop (or on a successor standing to their left) keep their columns.
// The new columns are applied all together, and only when every one of them lies
// in the grid (0..99) and no cell holds two tasks; otherwise every column stays.
void PlaceTasksAfterPredecessors();
// The tasks of each outline row packed to the left in their order (columns 0, 1, 2, ...).
void PackTaskRows();

}  // namespace tw
