/*
 * Routes the info bar's task buttons and the ASAP/ALAP bar to the task commands. Choosing a list
 * entry only records the mode for new tasks, and ALAP is refused while levelling is on. "Execute"
 * runs entries 2 to 4; for the two selected-task entries it then commits the duration entry and
 * marks the project dirty, unless a resource timeline shows. The Costs button first checks for a
 * project-list summary row. It then opens the dialog with a close hook that carries summary costs
 * back and refreshes the views.
 */
#include "mainwindow/TaskButtons.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendarwindows/CalendarWindow.h"
#include "costwindows/CostControls.h"
#include "costwindows/TaskCostsDialog.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/SummaryTimeLine.h"
#include "planning/DurationEntry.h"
#include "planning/OutlineNumbering.h"
#include "planning/TaskNotes.h"
#include "start/InfoWindowControls.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/AsapAlapCommands.h"
#include "projectlist/SummarySubproject.h"
#include "schedulewindows/LinkManager.h"
#include "mainwindow/TaskDetails.h"
#include "timeline/TimelineWindow.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <string>

namespace tw {

namespace {

constexpr const char* kAlapRefusal = "Tasks cannot be set to ALAP while Resource Leveling is enabled.\r\n"
                                     "If you wish to disable Resource Leveling, use the menu entry for\r\n"
                                     "Options and Overall and toggle Resource Leveling to Off.";
// Lines joined by LF CR, as this notice has always been written.
constexpr const char* kCostNotice =
    "This Project has a detailed schedule.\n\r\n\rPlease make all cost edits in the detailled schedule.";

ControlState& AsapAlapList() { return Form(kMainForm)[kAsapAlapChoice]; }

// A timeline showing resources has no task to recalculate for.
bool ShowsResourceTimeLine() { return IsTimeSheetView(g_CurrentView) && g_TimelineMode != "tasks"; }

void ShowAsapAlapBar(bool shown)
{
    ControlState& bar = Form(kMainForm)[kAsapAlapBar];
    // The bar is shown and enabled together, and hidden and disabled together.
    bar.visible = bar.enabled = shown;
}

// The entries that change tasks recalculate whether they changed one or refused.
void ExecuteAsapAlapEntry()
{
    const int choice = AsapAlapList().listIndex;
    // Entry 2 returns on the next line, with no recalculation. Entries 0 and 1 do nothing here,
    // since ChooseAsapAlapEntry already applied them.
    if (choice == kSetAllTasksAsap) SetAllTasksAsap();
    if (choice != kMakeSelectedAsap && choice != kMakeSelectedAlap) return;
    if (choice == kMakeSelectedAsap) SetTaskAsap();
    else SetTaskAlap();
    // On a resource timeline the command still runs, but the duration is not committed and the
    // project is not marked dirty.
    if (ShowsResourceTimeLine()) return;
    CommitDurationEntry();
    g_ProjectDirty = -1;
}

void CloseAsapAlapBar()
{
    // Clears the setting, unchecks the menu entry, hides the bar and saves the preferences, so the
    // bar stays closed.
    g_ShowAsapAlap = 0;
    Form(kMainForm)["m1_ASAP"].checked = false;
    ShowAsapAlapBar(false);
    SavePreferences();
}

// On a summary row, a project with its own schedule keeps its costs there: the
// Duration box shows the row's whole days again, as the user left it.
bool RefuseCostsOfDetailedProject()
{
    if (!ShowsProjectListTimeLine()) return false;
    const int16_t project = ProjectOfSummaryRow(g_CurrentTask);
    // Returning true keeps the dialog closed, so a row outside the list opens nothing.
    if (project == 0) return true;   // no row selected: no project to cost
    // With exactly one task, the summary row is the project's only schedule, so its costs are
    // edited here.
    if (!HasDetailedSchedule(project)) return false;
    ShowMessage(kCostNotice, kOkOnly, "Notice");
    ControlState& box = Form(kMainForm)[kTaskDurationBox];
    // Resets the box to the whole days of the current task, with the caret at the end.
    box.text = Trim(StrInt(GetTask(g_SubprojectFiles, g_CurrentTask).DurationDays));
    box.selStart = static_cast<int>(box.text.size());
    return true;
}

// After the Task Costs dialog: a summary task's costs go back to its project,
// and the task panel and the views show the new figures.
void ShowTaskCostsChanges()
{
    // Summary subprojects are numbered above g_SubprojectCount. Their costs are carried back only
    // in a timesheet view.
    if (g_CurrentSubproject > g_SubprojectCount && ContainsNoCase(g_CurrentView, "timesheet")) {
        int16_t task = g_CurrentTask;
        ApplySummaryTaskToProject(task);
        RecalculateProjectSummaries();
    }
    ShowTaskDetails(g_CurrentTask);
    RefreshCurrentView();
    const FormState* timeline = FindForm(kTimelineForm);
    // The Timeline window is redrawn only while it is visible.
    if (IsTimeSheetView(g_CurrentView) && timeline && timeline->visible) RedrawTimeline();
}

}  // namespace

void G_CALENDAR_BUTTON() { OpenCalendarWindow(kMainForm); }
void G_NOTES_BUTTON() { OpenTaskNotes(); }
void G_LINKS_BUTTON() { OpenLinkManager(); }

void G_COSTS_BUTTON()
{
    if (RefuseCostsOfDetailedProject()) return;
    OpenTaskCostsDialog();
}

void OpenTaskCostsDialog()
{
    if (g_CurrentTask < 1) return;
    // The hook is set before the dialog opens, so closing it runs ShowTaskCostsChanges.
    CurrentServices().SetHook(kTaskCostsClosedHook, ShowTaskCostsChanges);
    ShowTaskCostsDialog(TaskIdText(g_CurrentTask));
}


void ChooseAsapAlapEntry()
{
    ControlState& list = AsapAlapList();
    // g_ResourceLevelling == -1 means levelling is on. The list falls back to entry 0 and its
    // text, or to empty text when the list has no items.
    if (list.listIndex == kNewTasksAlap && g_ResourceLevelling == -1) {
        ShowMessage(kAlapRefusal, kOkOnly, "Note");
        list.listIndex = kNewTasksAsap;
        list.text = list.items.empty() ? "" : list.items[kNewTasksAsap];
    }
    // Any entry other than 1, the commands 2 to 4 included, sets g_NewTasksAlap to 0.
    g_NewTasksAlap = list.listIndex == kNewTasksAlap ? -1 : 0;
}

void ClickAsapAlapButton(int index)
{
    // Clicks while busy are ignored; an index other than 0, 1 or 2 does nothing.
    if (IsBusy()) return;
    BeginBusy();
    if (index == 0) ExecuteAsapAlapEntry();
    else if (index == 1) Form(kAsapHelpForm).visible = true;
    else if (index == 2) CloseAsapAlapBar();
    EndBusy();
}

void RegisterTaskButtons()
{
    // Click and Change run the same handler, so a choice typed in or picked with the mouse is
    // treated alike.
    auto choose = [](ControlEvent&) { ChooseAsapAlapEntry(); };
    SetEventHandler(kMainForm, kAsapAlapChoice, EventKind::Click, choose);
    SetEventHandler(kMainForm, kAsapAlapChoice, EventKind::Change, choose);
    SetEventHandler(kMainForm, kAsapAlapButton, EventKind::Click, [](ControlEvent& e) { ClickAsapAlapButton(e.index); });
    // Command4's indexes 0, 1 and 2 are Notes, Links and Cost; the calendar command has no button
    // here.
    SetEventHandler(kMainForm, kTaskButton, EventKind::Click, [](ControlEvent& e) {
        if (e.index == 0) G_NOTES_BUTTON();
        else if (e.index == 1) G_LINKS_BUTTON();
        else if (e.index == 2) G_COSTS_BUTTON();
    });
}

}  // namespace tw
