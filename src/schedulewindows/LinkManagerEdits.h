// The edit commands of the Link Manager (LinkManager.h): "Make Predecessor",
// "Make Successor" and "Delete", each checked against the five-slot limit and
// the whole-project loop test, then followed by the recalculation and redraw.
// Entry points: AddPredecessorFromLinkManager, AddSuccessorFromLinkManager,
// DeleteLinkFromLinkManager, RefreshAfterLinkChange.
//
// The chosen task is task (item data of List4) of subproject (item data of
// List3). A link within the edited subproject is the plain task number; a link
// across subprojects the interlock code 200 + the named task's store record.
#pragma once

namespace tw {

// The chosen task becomes a predecessor of the current task. Refused with a
// message titled "Error": no task chosen, already a predecessor (whichever code
// names it), five predecessors, or a loop (then every link is put back).
void AddPredecessorFromLinkManager();
// The current task becomes a predecessor of the chosen task, with the same
// refusals (five predecessors are tested before the duplicate).
void AddSuccessorFromLinkManager();
// Removes the predecessor selected in List1, then the link of the successor
// selected in List2; the later slots move down.
void DeleteLinkFromLinkManager();
// Recalculates, repositions and redraws the current view; marks the project changed.
void RefreshAfterLinkChange();

}  // namespace tw
