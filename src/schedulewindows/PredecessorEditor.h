// The predecessor editor F_PREDS ("Predecessors"): the five predecessor slots
// of the current task (local tasks and interlocks from other subprojects), the
// other tasks of the edited subproject as candidates, Add and Delete of local
// predecessors, and Done, which recalculates, redraws and closes. Links reach
// the work files at once; the schedule follows only on Done.
// Entry points: OpenPredecessorEditor, FillPredecessorEditorList, FillPredecessorCandidates (which
// shows the dialog), the button routines, RegisterPredecessorEditorWindow.
//
// List1: five rows, row r for slot r + 1, item data the slot's link code.
// Combo1: the candidates, item data the task number (its local link code).
#pragma once

#include <cstdint>

namespace tw {

// Fills List1 from the task's link record, sorts it and writes slots 1..5 back
// in row order, empty slots last.
void FillPredecessorEditorList(int16_t task);
// Shows the dialog and fills Combo1 with every task of the edited subproject
// but the task itself and its local predecessors (List1 must be filled first).
void FillPredecessorCandidates(int16_t task);
// Opens the editor on the current task (the info bar's predecessor box, the
// Timeline grid's pop-up menu); without a current task it says so.
void OpenPredecessorEditor();
// Add: the chosen candidate into the lowest free slot, unless it is the sixth
// predecessor ("Warning") or closes a loop ("Error"); nothing chosen: "No Item Selected".
void AddPredecessorInEditor();
// Delete: empties the selected row's slot; nothing selected: "No Item Selected".
void DeletePredecessorInEditor();
// Done: recalculates, repositions, redraws the current view and closes the dialog.
void ClosePredecessorEditor();

void RegisterPredecessorEditorWindow();

}  // namespace tw
