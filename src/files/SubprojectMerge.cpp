#include "files/SubprojectMerge.h"

#include "app/WindowNames.h"
#include "app/Translation.h"
#include "files/FileCommands.h"
#include "files/Interlocks.h"
#include "files/SubprojectMenus.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/TaskDetails.h"
#include "mainwindow/Views.h"
#include "planning/DurationEntry.h"
#include "planning/PendingNotes.h"
#include "planning/PlanningGrid.h"
#include "planning/PlanningGridState.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "schedulewindows/AutoReposition.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "project/SubprojectMerge.h"
#include "project/TaskOperations.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindow.h"

namespace tw {

namespace {

constexpr const char* kMergedProjectName = "merged01";

void ShowWarning(const char* text) { ShowMessage(text, kOkOnly, "Warning"); }

// The refusal of a merge that cannot be made, or nullptr. The edited
// subproject is stored first, so that its counts are those it has now.
const char* MergeRefusal()
{
    if (g_SubprojectCount <= 1) return "Nothing to Merge - Only Have One SubProject";
    StoreSubproject(g_CurrentSubproject);
    const SubprojectTotals totals = SumSubprojectCounts();
    if (totals.tasks > g_MaxTasks) return "Cannot Merge - Too Many Tasks";
    if (totals.rows > g_MaxGridRows) return "Cannot Merge - Too Many Rows";
    return nullptr;
}

// Subproject 1 takes the totals and is the only one left; its name, title
// and summary stay. The list has one row again.
void KeepOnlyFirstSubproject(const SubprojectTotals& totals)
{
    g_Subprojects[1].TaskCount = static_cast<int16_t>(totals.tasks);
    g_Subprojects[1].RowCount = static_cast<int16_t>(totals.rows);
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    g_SubprojectCount = 1;
    ResetProjectOrder();
}

// The Planning View from its origin over the merged subproject, scheduled anew.
// The duration box is filled from the current task first: the recalculation
// stores what it holds, and it still showed a task of the subproject edited before.
void ShowMergedSubproject()
{
    g_FirstVisibleCol = g_FirstVisibleRow = 0;
    g_ScheduleOrder[1][2] = 0;   // the schedule pass builds its visiting order afresh
    RenumberTasks();
    EnterPlanningView(false);
    SetPlanningScrollRanges();
    RefreshWindowMenus();
    UpdateRowsInUse();
    if (g_CurrentTask < 1 || g_CurrentTask > g_TaskCount) g_CurrentTask = 1;
    ShowTaskDetails(g_CurrentTask);
    CommitDurationEntry();
}

void RedrawMergedProject()
{
    Form(kMainForm).caption = ShownProjectName();
    Form(kTimelineForm).caption = ShownProjectName();
    ShowSummaryCaption();
    if (Form(kMainForm).visible) {
        int16_t byPredecessors = 1;
        AutoRepositionTasks(byPredecessors);
        RedrawPlanningGrid(0);
        ShowTaskDetails(g_CurrentTask);
    }
    if (Form(kTimelineForm).visible) RedrawTimeline();
    CurrentServices().Yield();
}

}  // namespace

void MergeSubprojectsCommand()
{
    StoreOpenNote();
    MergeAllSubprojects();
}

void MergeAllSubprojects()
{
    if (const char* refusal = MergeRefusal()) {
        ShowWarning(refusal);
        return;
    }
    const SubprojectTotals totals = SumSubprojectCounts();
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    AppendSubprojectsToFirst();
    ClearInterlockSource();
    MakeProjectUntitled(kMergedProjectName);
    g_ProjectDirty = -1;
    KeepOnlyFirstSubproject(totals);
    ShowMergedSubproject();
    RedrawMergedProject();
}

}  // namespace tw
