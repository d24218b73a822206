/*
 * Repositions Planning View task boxes once the hourglass is set and automatic repositioning is
 * on. Mode 1 places tasks after their predecessors and then reselects the current task's cell or
 * clears the panel. Mode 2 packs rows, drops the selection, refreshes the view controls and gives
 * the grid focus back.
 */
#include "schedulewindows/AutoReposition.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "project/TaskColumns.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr int16_t kPlaceByPredecessors = 1;
constexpr int16_t kPackRows = 2;

bool IsCurrentTaskInView(TaskRecord& current)
{
    // Checked before GetTask so that no record outside 1..g_TaskCount is read; `current` is then
    // left unset.
    if (g_CurrentTask < 1 || g_CurrentTask > g_TaskCount) return false;
    current = GetTask(g_SubprojectFiles, g_CurrentTask);
    // Only the top-left edge is tested: a task beyond the right or bottom edge still counts as in
    // view.
    return current.Row >= g_FirstVisibleRow && current.Col >= g_FirstVisibleCol;
}

// The current task's cell when it is in view; otherwise (also without a
// current task) no cell, the marker on the first visible cell and an empty panel.
void SelectCurrentTaskCell()
{
    TaskRecord current;
    if (IsCurrentTaskInView(current)) {
        g_SelectedCell = GridCell{current.Row, current.Col};
        // The label takes column then row, each plus one: cell row 2, column 0 gives
        // PlaceSelectionLabel(1, 3).
        PlaceSelectionLabel(static_cast<int16_t>(current.Col + 1), static_cast<int16_t>(current.Row + 1));
        return;
    }
    g_SelectedCell = GridCell{-1, -1};
    PlaceSelectionLabel(static_cast<int16_t>(g_FirstVisibleCol + 1), static_cast<int16_t>(g_FirstVisibleRow + 1));
    ClearTaskDetails();
}

void ComputeTaskColumns()
{
    PlaceTasksAfterPredecessors();
    SelectCurrentTaskCell();
}

void PackRows()
{
    PackTaskRows();
    g_SelectedCell = GridCell{-1, -1};
    UpdateViewControls(0);
    // Focus goes back to the grid only while it is enabled.
    if (Form(kMainForm)[kPlanningGrid].enabled) SetFocusTo(kMainForm, kPlanningGrid);
}

}  // namespace

void AutoRepositionTasks(int16_t& mode)
{
    Form(kMainForm).mousePointer = kPointerHourglass;
    // The hourglass is set even when the option is off; only -1 counts as on.
    if (g_AutoRepositionTasks != -1) return;
    if (mode == kPlaceByPredecessors) ComputeTaskColumns();
    else if (mode == kPackRows) PackRows();
}

}  // namespace tw
