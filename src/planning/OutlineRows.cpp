#include "planning/OutlineRows.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "planning/CellSelection.h"
#include "planning/PlanningGrid.h"
#include "planning/PlanningGridState.h"
#include "planning/RowTitles.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

#include <algorithm>
#include <functional>

namespace tw {

namespace {

int16_t RowNumberOf(const TaskRecord& task) { return static_cast<int16_t>(task.Row + 1); }
int16_t ColumnNumberOf(const TaskRecord& task) { return static_cast<int16_t>(task.Col + 1); }

// Rewrites every task whose `move` answers a new record.
void MoveTasks(const std::function<bool(TaskRecord&)>& move)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        if (move(task)) PutTask(g_SubprojectFiles, t, task);
    }
}

bool AnyTask(const std::function<bool(const TaskRecord&)>& test)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (test(GetTask(g_SubprojectFiles, t))) return true;
    return false;
}

void Refuse(const char* text) { ShowMessage(text, kOkOnly, "Error"); }

enum class GridCommand { InsertRow, RemoveRow, InsertColumn, RemoveColumn };

bool IsRowCommand(GridCommand command) { return command == GridCommand::InsertRow || command == GridCommand::RemoveRow; }

// How the selected cell's content moved: the cell that now shows it is the one
// the selection leaves, so its frame is painted plain again.
GridCell ContentMove(GridCell cell, GridCommand command)
{
    if (command == GridCommand::InsertRow) ++cell.row;
    if (command == GridCommand::InsertColumn) ++cell.col;
    if (command == GridCommand::RemoveColumn) --cell.col;
    return cell;
}

void SelectSameScreenCell(const GridCell& before, GridCommand command)
{
    if (before.row < 0 || before.col < 0) return;
    g_SelectedCell = ContentMove(before, command);
    SelectPlanningCell(static_cast<int16_t>(before.col - g_FirstVisibleCol),
                       static_cast<int16_t>(before.row - g_FirstVisibleRow));
}

void FocusGridWhenEnabled()
{
    if (Form(kMainForm)[kPlanningGrid].enabled) SetFocusTo(kMainForm, kPlanningGrid);
}

// After a row removal the title box of the row above the selected one takes the
// focus back when a title box had it; that box is off the screen when the
// selected row is the first one shown, and then the grid takes it.
void FocusAfterRowRemoval()
{
    int box = g_SelectedRow - 2 - g_FirstVisibleRow;
    if (g_RowTitleHasFocus != 0 && box >= 0 && box < g_GridRows) SetFocusTo(kMainForm, ControlName(kRowTitleBox, box));
    else FocusGridWhenEnabled();
}

void RefreshPlanningView(const GridCell& before, GridCommand command)
{
    if (IsRowCommand(command)) RefreshOutlineRows();
    if (command == GridCommand::RemoveRow || command == GridCommand::RemoveColumn) UpdateViewControls(0);
    RedrawPlanningGrid(0);
    SelectSameScreenCell(before, command);
    if (command == GridCommand::RemoveRow) FocusAfterRowRemoval();
    else FocusGridWhenEnabled();
}

// Runs only after a command moved rows or columns: the project has changed.
void RefreshAfter(GridCommand command, const GridCell& before)
{
    g_ProjectDirty = -1;
    if (g_CurrentView == "entry") {
        RefreshPlanningView(before, command);
    } else if (g_CurrentView == "pert") {
        RouteTaskLinks();
        RedrawPertChart(0);
    } else if (IsTimeSheetView(g_CurrentView) && IsRowCommand(command)) {
        BuildTimeSheetRows(command == GridCommand::InsertRow ? int16_t{-1} : int16_t{0});
        RefreshTimeSheet();
    }
    g_SelectedCell = before;
}

}  // namespace

// The limit is one below the grid's rows: the last row stays free for the row
// that an insert pushes down.
void InsertGridRow(int16_t row)
{
    if (row < 1 || g_RowsInUse >= g_MaxGridRows - 1 || row > g_RowsInUse) return;
    if (row == 1) return Refuse("Can Not Insert In 1st Row");
    GridCell before = g_SelectedCell;
    for (int16_t r = g_RowsInUse; r >= row; --r) PutRow(g_SubprojectFiles, r + 1, GetRow(g_SubprojectFiles, r));
    ClearLabelRow(row);
    ++g_RowsInUse;
    MoveTasks([row](TaskRecord& task) {
        if (RowNumberOf(task) < row) return false;
        ++task.Row;
        return true;
    });
    RefreshAfter(GridCommand::InsertRow, before);
}

void RemoveGridRow(int16_t row)
{
    if (row < 1 || row > g_RowsInUse) return;
    if (row == 1) return Refuse("Can Not Remove First Row");
    if (RowIsUsed(row)) return Refuse("Can Not Remove Row Containing Data");
    GridCell before = g_SelectedCell;
    for (int16_t r = row; r < g_RowsInUse; ++r) PutRow(g_SubprojectFiles, r, GetRow(g_SubprojectFiles, r + 1));
    ClearLabelRow(g_RowsInUse);
    --g_RowsInUse;
    MoveTasks([row](TaskRecord& task) {
        if (RowNumberOf(task) <= row) return false;
        --task.Row;
        return true;
    });
    RefreshAfter(GridCommand::RemoveRow, before);
}

void InsertGridColumn(int16_t column)
{
    if (column < 1) return;
    UpdateColumnsInUse();
    if (g_ColsInUse >= g_MaxGridCols - 1 || column > g_ColsInUse) return;
    if (column == 1) return Refuse("Can Not Insert At 1st Column");
    GridCell before = g_SelectedCell;
    MoveTasks([column](TaskRecord& task) {
        if (ColumnNumberOf(task) < column) return false;
        ++task.Col;
        return true;
    });
    RefreshAfter(GridCommand::InsertColumn, before);
}

void RemoveGridColumn(int16_t column)
{
    if (column < 1) return;
    UpdateColumnsInUse();
    if (column > g_ColsInUse) return;
    if (column == 1) return Refuse("Can Not Remove First Column");
    if (AnyTask([column](const TaskRecord& task) { return ColumnNumberOf(task) == column; }))
        return Refuse("Can Not Remove Column Containing Data");
    GridCell before = g_SelectedCell;
    MoveTasks([column](TaskRecord& task) {
        if (ColumnNumberOf(task) <= column) return false;
        --task.Col;
        return true;
    });
    RefreshAfter(GridCommand::RemoveColumn, before);
}

}  // namespace tw
