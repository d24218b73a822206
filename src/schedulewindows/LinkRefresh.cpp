/*
 * Runs the follow-up to a link edit under the busy guard. RecalculateAndReposition commits the
 * duration entry, repositions the task boxes and reroutes the links in the PERT and time-sheet
 * views. RedrawCurrentViewAfterLinkEdit then redraws the view and hands the window back.
 * g_CurrentTask and g_SelectedCell are saved and restored around the steps that can move them, so
 * the editor keeps its task. The editor's form shows the hourglass for the whole run, even when
 * the guard is held elsewhere.
 */
#include "schedulewindows/LinkRefresh.h"

#include "schedulewindows/LinkControls.h"
#include "app/BusyGuard.h"
#include "app/WindowNames.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "planning/DurationEntry.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/AutoReposition.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineWindowState.h"

namespace tw {

namespace {

const char* EditorForm(LinkEditor editor)
{
    return editor == LinkEditor::LinkManager ? kLinkManagerForm : kPredecessorForm;
}

// The task boxes follow the links; the routing may move g_CurrentTask, which the editor keeps.
void RecalculateAndReposition()
{
    const int16_t task = g_CurrentTask;
    int16_t token = 0;
    // The commit may change g_CurrentTask, so it is put back before repositioning.
    CommitDurationEntry(token);
    g_CurrentTask = task;
    int16_t byPredecessors = 1;
    AutoRepositionTasks(byPredecessors);
    if (g_CurrentView == "pert" || IsTimeSheetView(g_CurrentView)) {
        RouteTaskLinks();
        g_CurrentTask = task;
    }
}

void ReturnToTimelineWindow(LinkEditor editor)
{
    EnterGridUpdate();
    Form(kTimelineForm).enabled = true;
    Form(kMainForm).enabled = true;
    // The editor's form is hidden here for both editors, the Link Manager included.
    Form(EditorForm(editor)).visible = false;
    RedrawTimelineWindowInPlace();
    if (editor == LinkEditor::PredecessorEditor) {
        // Only the predecessor editor moves the focus to the Timeline window and hides the main
        // window.
        SetFocusTo(kTimelineForm, "");
        Form(kMainForm).visible = false;
    }
    LeaveGridUpdate();
}

void ReturnToMainWindow()
{
    Form(kMainForm).enabled = true;
    Form(kPredecessorForm).visible = false;
    CurrentServices().Yield();
    const FormState& main = Form(kMainForm);
    // Focus goes to the main window only if it ended up enabled and visible. The Timeline form is
    // enabled only if it exists and is shown.
    if (main.enabled && main.visible) SetFocusTo(kMainForm, "");
    if (const FormState* timeline = FindForm(kTimelineForm); timeline && timeline->visible)
        Form(kTimelineForm).enabled = true;
}

void RedrawCurrentViewAfterLinkEdit(LinkEditor editor)
{
    // The redraw selects the task of the selected cell again; the editor keeps its own task.
    const int16_t task = g_CurrentTask;
    if (g_CurrentView == "entry") RedrawPlanningGrid(0);
    else if (g_CurrentView == "pert") RedrawPertChart(0);
    g_CurrentTask = task;
    ShowTaskDetails(g_CurrentTask);
    CurrentServices().Yield();
    // The time-sheet view with its task view shown returns to the Timeline window and skips the
    // rest.
    if (IsTimeSheetView(g_CurrentView) && IsTimelineTaskViewShown()) {
        ReturnToTimelineWindow(editor);
        return;
    }
    // Views without a redraw of their own here (the TimeLine view, the Gantt chart) take the general one.
    if (g_CurrentView != "entry" && g_CurrentView != "pert") RefreshCurrentView();
    if (editor == LinkEditor::PredecessorEditor) ReturnToMainWindow();
}

}  // namespace

void RefreshViewsAfterLinkEdit(LinkEditor editor)
{
    Form(EditorForm(editor)).mousePointer = kPointerHourglass;
    CurrentServices().Yield();
    // While another command holds the guard, the recalculation and redraw are skipped.
    if (!IsBusy()) {
        BeginBusy();
        // The selected cell is restored after the redraw, which may move it.
        const GridCell selected = g_SelectedCell;
        RecalculateAndReposition();
        RedrawCurrentViewAfterLinkEdit(editor);
        g_SelectedCell = selected;
        EndBusy();
    }
    Form(EditorForm(editor)).mousePointer = kPointerArrow;
    CurrentServices().Yield();
}

}  // namespace tw
