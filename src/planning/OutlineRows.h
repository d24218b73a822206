// Outline rows and columns of the edited subproject: the four commands that insert or remove a whole row or column and shift the row records
// and tasks behind it. Here rows and columns count from 1: row n is record n of
// the row file and holds the tasks whose Row field is n - 1; likewise columns.
// A row title counts as empty when it holds only blanks.
// The queries of what rows hold live in store/OutlineLookups.
// Entry points: InsertGridRow, RemoveGridRow,
// InsertGridColumn, RemoveGridColumn.
#pragma once

#include "store/OutlineLookups.h"

#include <cstdint>

namespace tw {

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
