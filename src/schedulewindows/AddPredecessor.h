// Linking two task boxes of the edited subproject: the command behind dragging
// one task box onto another in the Planning View. Entry point: AddPredecessor.
// It follows the protocol of every link edit (store, BackupLinks, change, store,
// CheckLinksAcyclic, RestoreLinks on a loop) and then recalculates the schedule,
// repositions the boxes and shows the task.
#pragma once

#include <cstdint>

namespace tw {

// Makes `predecessor` a predecessor of `task` (both 1..g_TaskCount) in the lowest
// free slot of 1..5, and makes `task` the current task. A link already listed
// is left alone with nothing else done. A sixth predecessor is refused with
// "A Task Cannot Have More Than 5 Predecessors" (title "Warning"), and a link
// that closes a loop anywhere in the project, a task linked to itself included,
// with "Cannot Add Predecessor" / " This Would Create A" / "Circular Dependency
// Loop" (title "Error"), leaving every link as it was; in both cases the
// schedule is still recalculated and the view refreshed. Sets the hourglass,
// which the caller's EndBusy takes back. Task numbers outside the edited
// subproject do nothing.
void AddPredecessor(int16_t predecessor, int16_t task);

}  // namespace tw
