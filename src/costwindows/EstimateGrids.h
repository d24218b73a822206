// The four grids of the Timeline window's cost panel: filling each from its
// records or list, opening the editor that fits a cell, committing the editor
// into the cell left, deleting rows, and the keys and picks of the editors.
// Entry points: the Fill routines, EditCostCell, CommitCostCell,
// OfferToDeleteCostRow, AddChosenEntryToTask, EstimateComboKeyDown.
#pragma once

#include "windowmodels/Events.h"

#include <cstdint>
#include <string>

namespace tw {

void FillTaskResourceGrid(int16_t task);
void FillTaskExpenditureGrid(int16_t task);
void FillProjectResourceGrid();
void FillProjectExpenditureGrid();
// Opens the editor of the grid's current cell.
void EditCostCell(int tab);
// Stores the open editor's value into the cell left (lastRow, lastCol), or
// offers to delete that row when its editor was emptied. An editor whose text
// is as it opened stores nothing.
void CommitCostCell(int tab, int lastRow, int lastCol, int row, int col);
// The right-click question for row r of a tab's grid, and the deletion on Yes.
void OfferToDeleteCostRow(int tab, int row);
// A pick in the drop-down of a task grid's Description column: on an empty row
// the chosen entry is assigned to the current task at once.
void AddChosenEntryToTask(int tab);
// Keys of the editors: Tab, Shift+Tab, Up, Down and Enter move the cell; typing
// where only a choice is allowed is refused with a notice.
void EstimateComboKeyDown(ControlEvent& e, const std::string& editor);

// The usage text of a mode (1..7); empty for any other.
std::string UsageText(int32_t mode);

}  // namespace tw
