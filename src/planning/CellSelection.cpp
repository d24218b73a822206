/*
 * Moves the Planning View's single selected cell. Screen coordinates are clamped and made absolute
 * in g_SelectedCell. The old cell is repainted with its own task, the new cell's task becomes
 * current, and the new cell is painted with the buttons, icons and info bar set to match. Scroll
 * ranges are reset after every selection. PlaceSelectionLabel separately puts the marker control
 * at a cell's position in twips, taken from the grid control's size.
 */
#include "planning/CellSelection.h"

#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningGrid.h"
#include "planning/PlanningGridState.h"
#include "windowmodels/Forms.h"
#include "store/OutlineLookups.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindowState.h"

namespace tw {

namespace {

constexpr double kMarkerInset = 0.02;   // cells: the marker sits just inside its cell

// Task numbers from 1 are read from the subproject work set; 0 or below gives a default record.
TaskRecord TaskRecordOf(int16_t task) { return task > 0 ? GetTask(g_SubprojectFiles, task) : TaskRecord{}; }

// Puts the cell the selection leaves back to its plain frame, with its box and
// lines drawn again on top (a selection of -1 lies off the screen).
void RepaintOldCell(const GridCell& old)
{
    // At this point g_CurrentTask still holds the old cell's task.
    TaskRecord task = TaskRecordOf(g_CurrentTask);
    // Absolute coordinates from 0 become screen ones from 1. With first visible column 5, old
    // column 7 paints at screen column 3, and the route lookup uses column 8.
    PaintGridCell(static_cast<int16_t>(old.col - g_FirstVisibleCol + 1), static_cast<int16_t>(old.row - g_FirstVisibleRow + 1),
                  task, RouteCellAt(old.col + 1, old.row + 1), true);
}

void SetButtonsForEmptyCell()
{
    ClearTaskDetails();
    FormState& main = Form(kMainForm);
    main[kAddRemoveTaskButton].enabled = true;
    main[kAddRemoveTaskButton].caption = "+T";
    main[kInsertTaskButton].enabled = false;
    for (int i = 0; i <= 2; ++i) main[ControlName(kTaskButton, i)].enabled = false;
    // The chained assignment turns off both enabled and visible on each icon.
    for (const char* icon : {kTaskLinksPicture, kAssignResourcesPicture}) main[icon].enabled = main[icon].visible = false;
    SetNotesButtonState(0, 0);
}

void SetButtonsForTaskCell()
{
    FormState& main = Form(kMainForm);
    main[kAddRemoveTaskButton].enabled = true;
    main[kAddRemoveTaskButton].caption = "-T";
    main[kInsertTaskButton].enabled = true;
}

void PaintNewCell(int16_t column, int16_t row)
{
    TaskRecord task = TaskRecordOf(g_CurrentTask);
    PaintGridCell(static_cast<int16_t>(column + 1), static_cast<int16_t>(row + 1), task,
                  RouteCellAt(g_FirstVisibleCol + column + 1, g_FirstVisibleRow + row + 1), true);
}

// Twips of one cell of Picture3, across and down.
double CellTwips(int extent, int16_t cells) { return cells > 0 ? static_cast<double>(extent) / cells : 0; }

}  // namespace

// A selection changes no data: the project is not marked changed here.
void SelectPlanningCell(int16_t column, int16_t row)
{
    // An out-of-range coordinate goes to 0, not to the nearest edge: column 40 past a last route
    // column of 30 selects column 0.
    if (column > g_LinkRouteLastCol || column < 0) column = 0;
    if (row < 0 || row > g_LinkRouteLastRow) row = 0;
    GridCell old = g_SelectedCell;
    g_SelectedCell = {static_cast<int16_t>(g_FirstVisibleRow + row), static_cast<int16_t>(g_FirstVisibleCol + column)};
    // The old cell's task is made current so RepaintOldCell draws that cell with it.
    g_CurrentTask = TaskAtCell(old.row, old.col);
    // Old coordinates of -1, meaning no selection, still pass; only values below -1 skip the
    // repaint and the button update.
    if (old.col + 1 >= 0 && old.row + 1 >= 0) {
        RepaintOldCell(old);
        g_CurrentTask = TaskAtCell(g_SelectedCell.row, g_SelectedCell.col);
        UpdateViewControls(-1);
        if (g_CurrentTask < 1) SetButtonsForEmptyCell();
        else SetButtonsForTaskCell();
        PaintNewCell(column, row);
        ShowCellTaskInfo(column, row);
        // g_SelectedRow counts from 1.
        g_SelectedRow = static_cast<int16_t>(g_SelectedCell.row + 1);
    }
    SetPlanningScrollRanges();
}

void ShowCellTaskInfo(int16_t column, int16_t row)
{
    int16_t task = FindTaskAtCell(static_cast<int16_t>(g_FirstVisibleRow + row), static_cast<int16_t>(g_FirstVisibleCol + column));
    // When the cell's task is not the current one, the info bar is left as it is.
    if (task > 0 && task == g_CurrentTask) ShowTaskDetails(task);
}

void PlaceSelectionLabel(int16_t column, int16_t row)
{
    column = static_cast<int16_t>(column - g_FirstVisibleCol);
    row = static_cast<int16_t>(row - g_FirstVisibleRow);
    // A cell outside the visible grid leaves the marker where it was.
    if (column < 0 || column > g_GridCols || row < 0 || row > g_GridRows) return;
    FormState& main = Form(kMainForm);
    const ControlState& grid = main[kPlanningGrid];
    ControlState& marker = main[kSelectionMarker];
    // Example: with a grid 3000 twips high over 10 rows, screen row 3 gives (2 + 0.02) * 300 = 606
    // twips.
    marker.top = static_cast<int>(RoundBankers((row - 1 + kMarkerInset) * CellTwips(grid.height, g_GridRows)));
    marker.left = static_cast<int>(RoundBankers((column - 1 + kMarkerInset) * CellTwips(grid.width, g_GridCols)));
}

}  // namespace tw
