/*
 * Sets the ASAP flag of tasks, either for every task in the project store at once or for the
 * current task of the edited subproject. The all-tasks command stores the edited subproject,
 * writes the flag straight into each store task record, and reloads the subproject so that its
 * copy shows the new flags. It then recalculates the schedule unless a resource timeline is shown.
 * The single-task commands check their refusals in order, change only the edited copy and refresh
 * the task panel.
 */
#include "schedulewindows/AsapAlapCommands.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "planning/DurationEntry.h"
#include "platform/Services.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <string>

namespace tw {

namespace {

// The two bytes are written at this offset without reading the record, so it must match the Asap
// field of TaskRecord or another field is overwritten.
constexpr int kAsapOffset = 119;   // the ASAP flag in a TaskRecord (see its layout in Records.cpp)
constexpr int16_t kAsap = -1;
constexpr int16_t kAlap = 0;

void Refuse(const std::string& prompt, const std::string& title = "") { ShowMessage(prompt, kOkOnly, title); }

bool IsTaskSelected() { return g_CurrentTask >= 1 && g_CurrentTask <= g_TaskCount; }

int16_t CurrentTaskMode() { return GetTask(g_SubprojectFiles, g_CurrentTask).Asap; }

void SetCurrentTaskMode(int16_t mode)
{
    TaskRecord task = GetTask(g_SubprojectFiles, g_CurrentTask);
    task.Asap = mode;
    PutTask(g_SubprojectFiles, g_CurrentTask, task);
    ShowTaskDetails(g_CurrentTask);
}

// Walks subprojects 1..g_SubprojectCount and tasks 1..their count; a subproject with no tasks
// writes nothing.
void SetEveryStoreTaskAsap()
{
    uint8_t flag[2];
    // One two-byte buffer is encoded once and written into every record.
    WriteInt16(flag, kAsap);
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= SubprojectTaskCount(s); ++t)
            g_StoreFiles.tasks.WriteField(StoreRecord(s, t), kAsapOffset, 2, flag);
}

// A timeline showing resources has nothing to recalculate for.
bool IsResourceTimelineShown() { return IsTimeSheetView(g_CurrentView) && g_TimelineMode != "tasks"; }

}  // namespace

void SetAllTasksAsap()
{
    const std::string prompt = "This will set all tasks in project for As Soon As Possible Calculation.\r\n"
                               "This operation cannot be undone. Proceed?";
    if (ShowMessage(prompt, kYesNo, "Set All Tasks as ASAP") != kAnswerYes) return;
    const int16_t current = g_CurrentTask;
    // Storing first keeps unsaved edits of the edited subproject, which the reload below would
    // otherwise replace with the store's copy.
    StoreSubproject(g_CurrentSubproject);
    SetEveryStoreTaskAsap();
    LoadSubproject(g_CurrentSubproject);
    g_CurrentTask = current;
    // The project is marked changed only when the recalculation runs.
    if (!IsResourceTimelineShown()) {
        int16_t flag = 0;
        CommitDurationEntry(flag);
        g_ProjectDirty = -1;
    }
    ShowTaskDetails(g_CurrentTask);
}

void SetTaskAsap()
{
    if (!IsTaskSelected()) return Refuse("No Task Selected");
    if (CurrentTaskMode() == kAsap) return Refuse("Task is Already ASAP");
    SetCurrentTaskMode(kAsap);
}

void SetTaskAlap()
{
    // Tested before the selection, so this note shows even with no task selected.
    if (g_ResourceLevelling == -1)
        return Refuse("Tasks cannot be set to ALAP while Resource Leveling is enabled.\r\n"
                      "If you wish to disable Resource Leveling, use the menu entry for\r\n"
                      "Options and Overall and toggle Resource Leveling to Off.",
                      "Note");
    if (!IsTaskSelected()) return Refuse("No Task Selected");
    if (g_CurrentTask == 1) return Refuse("First Task Cannot be ALAP");
    if (CurrentTaskMode() == kAlap) return Refuse("Task is Already ALAP");
    SetCurrentTaskMode(kAlap);
}

}  // namespace tw
