// Lookups on the Planning View outline grid of the edited subproject: the cell
// map the views build before they draw, single-cell and display-number searches
// of the task file, and the predecessor tests the grid marks its boxes with.
// Tasks are record numbers 1..g_TaskCount of the SubprojectWorkFiles. Also how
// many outline rows and columns are in use (g_RowsInUse, g_ColsInUse of the
// workspace) and what one row holds: rows and columns count from 1 there, row n
// being record n of the row file and holding the tasks whose Row field is n - 1.
// Owns g_CellTaskMap.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

extern std::vector<std::vector<int16_t>> g_CellTaskMap;   // [row][col] task record, 0 empty

// Rebuilds the map for rows 0..maxRow and columns 0..maxCol; where two tasks
// share a cell the later record wins.
void BuildCellTaskMap(int16_t maxRow, int16_t maxCol);
// Empties the map; called by InitializeGlobals.
void ResetCellTaskMap();
// The map's task at a cell; 0 outside the map or before it was built.
int16_t TaskAtCell(int16_t row, int16_t col);
// The first task record at a cell, read from the task file; 0 when none.
int16_t FindTaskAtCell(int16_t row, int16_t col);
// The first task record whose display number (TaskRecord::Number) is number; 0 when none.
int16_t FindRecordByTaskNumber(int16_t number);
// Any of predecessor slots 1..5 set; false outside 1..g_TaskCount.
bool HasPredecessors(int16_t task);
// The first set slot naming the task just left of this one in its row decides true.
bool HasAdjacentPredecessor(int16_t task);
// The first set slot naming a task anywhere else (another row, another column,
// another subproject) decides true.
bool CheckAdjacentLink(int16_t task);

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

}  // namespace tw
