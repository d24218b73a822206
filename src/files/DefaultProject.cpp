#include "files/DefaultProject.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkingTime.h"
#include "costs/ResourceList.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "mainwindow/Views.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedule/LevelledStarts.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineContent.h"
#include "timeline/TimelineWindow.h"
#include "app/WindowNames.h"

#include <exception>
#include <vector>

namespace tw {

namespace {

// The steps after the default content is stored: a window that cannot take the
// focus or a grid that cannot be drawn must not stop the reset.
template <class Step>
void RunIgnoringFailure(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
        // The next step runs regardless.
    }
}

void StartProjectToday()
{
    g_ProjectStartDate = NextDayWithWork(Today(), 0);
    g_LatestTaskEnd = g_ProjectStartDate;
    g_ProjectSummaries[g_CurrentSubproject] = DefaultProjectSummary();
    g_WorkTableBaseDate = g_ProjectStartDate;
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
    g_TaskCount = 1;
    g_RowsInUse = 1;
    g_ColsInUse = 1;
    g_FirstVisibleCol = 0;
    g_FirstVisibleRow = 0;
}

// One working day at the top-left cell: it ends in the last working slot of its
// start day, whatever the calendar makes that day.
TaskRecord FirstTask()
{
    TaskRecord task;
    task.Number = 1;
    task.Name = FixedText("First Task", kTaskNameWidth);
    task.StartDate = g_ProjectStartDate;
    task.EndDate = g_ProjectStartDate;
    task.EndSlot = static_cast<int16_t>(WorkSlotsInDay(task.StartDate) - 1);
    task.DurationDays = 1;
    task.Critical = g_CriticalPathMode == "allcritical" ? -1 : 0;
    task.Asap = -1;
    return task;
}

void WriteZeroAssignments()
{
    std::vector<uint8_t> zero(TaskResourceRecord::kLength, 0);
    g_SubprojectFiles.resources.Write(1, zero.data());
}

void WriteDefaultRecords()
{
    PutTask(g_SubprojectFiles, 1, FirstTask());
    WriteZeroAssignments();
    OutlineRowRecord row;
    row.Level = 1;
    row.D1 = 1;
    row.Label = FixedText("Start Project", kRowLabelWidth);
    PutRow(g_SubprojectFiles, 1, row);
    PutNotes(g_SubprojectFiles, 1, TaskNotesRecord{"First Task"});
    PutLinks(g_SubprojectFiles, 1, TaskLinksRecord{});
}

void NameUnsavedProject()
{
    g_ProjectName = "new_proj";
    g_ProjectDir = g_ProgramFolder + "/";
    g_FileName = g_ProjectName;
    g_FileExt = "prm";
    g_ProjectDirty = 0;
}

void SelectFirstCell()
{
    if (Form(kMainForm)[kPlanningGrid].enabled) SetFocusTo(kMainForm, kPlanningGrid);
    RunIgnoringFailure([] {
        g_SelectedCell = GridCell{-1, -1};
        RedrawPlanningGrid(0);
        SelectPlanningCell(0, 0);
        g_SelectedCell = GridCell{0, 0};
    });
}

void ResetAssignments()
{
    RunIgnoringFailure([] {
        g_ProjectDirty = 0;
        WriteZeroAssignments();
        g_ResourceCount = 0;
    });
    RunIgnoringFailure([] { RenumberTasks(); });
}

void PlaceDialogsAndSelection()
{
    PlacePredecessorDialog();
    PlaceNotesWindow();
    PlaceSelectionLabel(1, 1);
}

// The open project's name, file and resource count, kept across a new subproject.
struct OpenProjectIdentity {
    ProjectIdentity identity;
    int16_t resourceCount = 0;
};

OpenProjectIdentity RememberOpenProject()
{
    return OpenProjectIdentity{CurrentIdentity(), g_ResourceCount};
}

void RestoreOpenProject(const OpenProjectIdentity& kept)
{
    SetIdentity(kept.identity);
    g_ResourceCount = kept.resourceCount;
}

void ShowNewSubprojectInTimeline()
{
    const FormState* timeline = FindForm(kTimelineForm);
    if (!timeline || !timeline->visible) return;
    Form(kMainForm).visible = false;
    RebuildTimelineView();
    ShowTimelineTasks();
}

}  // namespace

void CreateDefaultProject()
{
    // Callers rely on the default content, so it is built even inside a guarded
    // command; the nested guard hands that command's guard back at the end.
    BeginBusy();
    // The notes window's task belonged to the content being replaced.
    ForgetNotesTask();
    StartProjectToday();
    WriteDefaultRecords();
    NameUnsavedProject();
    StoreSubproject(g_CurrentSubproject);
    g_CurrentTask = 1;
    RefreshOutlineRows();
    CurrentServices().Yield();
    SelectFirstCell();
    ResetAssignments();
    RunIgnoringFailure([] { EndBusy(); });
}

void NewProjectCommand()
{
    ForgetStartsBeforeLevelling();
    EnterPlanningView(-1);
    UpdateViewControls(0);
    CreateDefaultProject();
    PlaceDialogsAndSelection();
    g_TimelineStartDate = g_DefaultStartDate;
}

void InitNewSubproject()
{
    OpenProjectIdentity kept = RememberOpenProject();
    ShowPlanningView();
    UpdateViewControls(0);
    CreateDefaultProject();
    PlaceDialogsAndSelection();
    RestoreOpenProject(kept);
    ShowNewSubprojectInTimeline();
}

}  // namespace tw
