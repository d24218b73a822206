// Adding a task at a cell of the outline grid and deleting the task of a cell,
// with the checks and questions that protect the first task, the links of other
// tasks and the row titles. In the PERT chart the cell is the one under the PERT
// cursor (which also becomes g_SelectedCell); a TimeLine view hands both over to
// its own add and delete. Marking the project changed is the callers' business.
// Entry points: AddTaskAtCell, DeleteTaskAtCell, AddTaskAtRow, and the link
// queries IsPredecessorOfAny, IsInterlockTarget.
#pragma once

#include <cstdint>

namespace tw {

// Adds "New Task" at the selected cell; "Task Already Exists" on an occupied one.
void AddTaskAtCell();
// Deletes the task of the selected cell after the refusals ("Cannot Delete Sole
// Task", "Cannot Delete 1st Task In Project", "No Task At This Location") and the
// questions about the links that name it and about its row's title.
void DeleteTaskAtCell();
// Adds a task in column 0 of grid row `row` (from 0, a row without a task), makes
// it current and paints its cell. False when the task limit refused it; then the
// current task is the (empty) cell's again.
bool AddTaskAtRow(int16_t row);
// The task stands in a predecessor slot 1..5 of a task of the edited subproject
// (the levelling slot does not count).
bool IsPredecessorOfAny(int16_t task);
// The task's interlock code stands in a predecessor slot 1..5 of any task of any
// subproject in the project store.
bool IsInterlockTarget(int16_t task);

}  // namespace tw
