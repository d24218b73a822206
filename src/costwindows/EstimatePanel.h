// The cost panel Picture7 of the Timeline window: a button strip, four grids on
// the tabs of SSTab1 (the current task's resources and expenditures, the
// resource list and the common expenditure list), two floating editors shared
// by the grids (Combo1, Text2) and a totals strip. Every grid follows one
// cell-entry cycle: entering a cell commits the editor of the cell left, then
// opens the editor on the new cell.
// Owns g_SuppressCostGridEvents, g_CostGridLastRow, g_CostGridLastCol,
// g_CostEditorOpenedWith. Entry points: OpenCostPanel, RefreshEstimateGrids,
// LayoutEstimateGrids, RegisterEstimatePanel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

extern int16_t g_SuppressCostGridEvents;   // -1 while code moves a cost grid's cell: no cell-entry cycle
extern int32_t g_CostGridLastRow, g_CostGridLastCol;   // the cell whose editor is open (any grid)
extern std::string g_CostEditorOpenedWith;  // the editor's text when it opened: an untouched editor commits nothing
extern int16_t g_CostListsChanged;          // -1 once a commit changed a list: the next refill remaps the tasks

void ResetEstimatePanelState();

// Shows the panel for the current task on a tab, the editor on row 1, column 1.
void OpenCostPanel(int tab);
// Lays the panel over the chart area, its strip, tabs, totals and the current
// tab's grid, and keeps a visible editor over its cell.
void LayoutEstimateGrids();
// Refills both list grids, the task grid of the current tab and the totals.
void RefreshEstimateGrids();
// Refills the list grid of the current tab after the lists were read from a file.
void RefillEstimateListGrid();
void HideEstimatePanel();
// The totals strip for g_CurrentTask; all six boxes empty without a valid task.
void ShowTaskCostTotals();
// A tab became current: layout, editors hidden, its grid filled.
void ShowCostTab(int tab);
// The cell-entry cycle of a tab's grid (its EnterCell, or a program move).
void EnterCostCell(int tab);

// Helpers shared by the grids of the panel.
int CurrentCostTab();
// Places the text editor over the grid's current cell with a text (all selected).
void OpenCostTextEditor(int tab, const std::string& text, bool editable, int alignment);
// Places the drop-down over the grid's current cell with these entries.
void OpenCostChoiceEditor(int tab, const std::string& text, const std::vector<std::string>& entries, int selected);
// Hides both editors and empties them.
void ClearCostEditors();
// Moves a grid's current cell without running the cycle.
void MoveCostCellQuietly(int tab, int row, int col);
// Ends a refill: the editor opens on row 1, column 1 through the cycle.
void FinishCostGridRefill(int tab);

void RegisterEstimatePanel();

}  // namespace tw
