// Lookups on the Planning View outline grid of the edited subproject: the cell
// map the views build before they draw, single-cell and display-number searches
// of the task file, and the predecessor tests the grid marks its boxes with.
// Tasks are record numbers 1..g_TaskCount of the SubprojectWorkFiles.
// Owns g_CellTaskMap.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

extern std::vector<std::vector<int16_t>> g_CellTaskMap;   // [row][col] task record, 0 empty

// Rebuilds the map for rows 0..maxRow and columns 0..maxCol; where two tasks
// share a cell the later record wins.
void BuildCellTaskMap(int16_t maxRow, int16_t maxCol);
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

}  // namespace tw
