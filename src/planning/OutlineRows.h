// Outline rows and columns of the edited subproject: how many are in use
// (g_RowsInUse, g_ColsInUse of the workspace), what one row holds, and the four
// commands that insert or remove a whole row or column and shift the row records
// and tasks behind it. Here rows and columns count from 1: row n is record n of
// the row file and holds the tasks whose Row field is n - 1; likewise columns.
// A row title counts as empty when it holds only blanks.
// Entry points: the queries, ClearLabelRow, InsertGridRow, RemoveGridRow,
// InsertGridColumn, RemoveGridColumn.
#pragma once

#include <cstdint>

namespace tw {

// The largest row number holding a task; 0 without tasks.
int16_t LastTaskRow();
// The largest row number from 1 to g_RowsInUse whose title is not empty; 0 when none.
int16_t LastLabelRow();
// g_RowsInUse := the larger of LastTaskRow and LastLabelRow. Rows beyond the rows
// in use may still hold another subproject's records (paging leaves them), so
// their titles are not read.
void UpdateRowsInUse();
// The largest column number holding a task, at least 1.
int16_t LastTaskColumn();
// g_ColsInUse := the largest column number holding a task; 0 without tasks.
void UpdateColumnsInUse();
// The row's title is not empty, or a task other than g_CurrentTask lies in it.
bool RowHasData(int16_t row);
// The row's title is not empty, or any task lies in it.
bool RowIsUsed(int16_t row);
bool RowHasTask(int16_t row);
// The task with the smallest column in the row (the first record among equals); 0 when none.
int16_t FirstTaskInRow(int16_t row);
// The row holds exactly one task and its name equals the row's title, both
// trimmed and compared without regard to case; then g_RowLabelTask names that task.
bool RowTaskMatchesLabel(int16_t row);

// Writes a blank row record (level 0, number parts 0, blank title) at row n.
void ClearLabelRow(int16_t row);
// The commands below end silently for a number below 1 or beyond the rows or
// columns in use, and at the grid's limits; refuse row or column 1 and a row or
// column that holds data with a message titled "Error"; refresh the current view
// after a change and leave g_SelectedCell as they found it.
// Inserts a blank row before row n; its tasks and those below move one row down.
void InsertGridRow(int16_t row);
// Removes row n when it holds neither a title nor a task; the rows below move up.
void RemoveGridRow(int16_t row);
// Inserts an empty column before column n; the tasks from column n move one right.
void InsertGridColumn(int16_t column);
// Removes column n when no task lies in it; the tasks right of it move one left.
void RemoveGridColumn(int16_t column);

}  // namespace tw
