#include "planning/ProjectRowEdits.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "mainwindow/MainControls.h"
#include "planning/DurationEntry.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <string>

namespace tw {

namespace {

// Lines joined by LF CR, as this notice has always been written.
constexpr const char* kDetailedScheduleNotice =
    "This Project has a detailed schedule.\n\rThe End Date shown here is based on the tasks \n\r"
    "in the detail schedule.\n\r\n\rPlease make all edits in the detailled schedule.";

// Panel box -> the main window's task box that carries it into the commits.
struct BoxPair {
    const char* panel;
    const char* infoBar;
};
constexpr BoxPair kStartDateFirst[] = {{kStartDateBox, kTaskStartDateBox},
                                       {kStartTimeBox, kTaskStartTimeBox},
                                       {kEndDateBox, kTaskEndDateBox},
                                       {kEndTimeBox, kTaskEndTimeBox}};
constexpr BoxPair kStartTimeFirst[] = {{kStartTimeBox, kTaskStartTimeBox},
                                       {kStartDateBox, kTaskStartDateBox},
                                       {kEndDateBox, kTaskEndDateBox},
                                       {kEndTimeBox, kTaskEndTimeBox}};

ControlState& Panel(const char* box) { return Form(kSummaryForm)[box]; }
ControlState& InfoBar(const char* box) { return Form(kMainForm)[box]; }

void CopyIntoInfoBar(const BoxPair (&pairs)[4])
{
    for (const BoxPair& pair : pairs) InfoBar(pair.infoBar).text = Panel(pair.panel).text;
}

// A project whose schedule is more than its one task refuses, on any key.
bool RefuseDetailedSchedule()
{
    if (g_Subprojects[g_CurrentSubproject].TaskCount == 1) return false;
    ShowMessage(kDetailedScheduleNotice, kOkOnly, "Notice");
    return true;
}

void FinishPanelEdit(const char* box)
{
    RefreshProjectList(kRefreshPanel);
    g_ProjectDirty = -1;
    ControlState& control = Panel(box);
    if (!control.enabled) return;
    SetFocusTo(kSummaryForm, box);
    if (control.selStart == 0) control.selStart = static_cast<int>(control.text.size());
}

// The start time text of the current task as the info bar would show it.
std::string StoredStartTimeText(int16_t zeroDuration)
{
    const TaskRecord task = GetTask(g_SubprojectFiles, g_CurrentTask);
    return LowerCase(WorkSlotToTimeText(task.StartSlot, task.StartDate, 0, zeroDuration));
}

void CommitEnd(int16_t keyCode, const char* box)
{
    if (RefuseDetailedSchedule() || keyCode != kKeyReturn) return;
    CopyIntoInfoBar(kStartTimeFirst);
    CommitEndDateEntry();
    FinishPanelEdit(box);
}

}  // namespace

void EditProjectStartDate(int16_t keyCode)
{
    if (keyCode != kKeyReturn) return;
    CopyIntoInfoBar(kStartDateFirst);
    CommitStartDateEntry();
    if (!g_StartEntryError.empty()) ShowMessage(g_StartEntryError, kOkOnly, "Error");
    FinishPanelEdit(kStartDateBox);
}

// A start time the day has no working time for is refused with the info bar's
// message and leaves the task and the boxes as they were: in both work sets, as
// the commit's safety copy held them. The stored start is read rather
// than the info bar's box, which the main window, hidden behind the list, does
// not refresh.
void EditProjectStartTime(int16_t keyCode)
{
    if (keyCode != kKeyReturn) return;
    CopyIntoInfoBar(kStartTimeFirst);
    const TaskRecord kept = GetTask(g_SubprojectFiles, g_CurrentTask);
    const int16_t zero = kept.DurationDays + kept.DurationSlots <= 0 ? -1 : 0;
    const std::string startText = WorkSlotToTimeText(kept.StartSlot, kept.StartDate, 0, zero);
    const std::string endText = WorkSlotToTimeText(kept.EndSlot, kept.EndDate, -1, zero);
    CommitStartDateEntry();
    if (!g_StartEntryError.empty()) ShowMessage(g_StartEntryError, kOkOnly, "Error");
    if (StoredStartTimeText(zero) == "error" || !g_StartEntryError.empty()) {
        InfoBar(kTaskStartTimeBox).text = startText;
        InfoBar(kTaskEndTimeBox).text = endText;
        RestoreTasks();
        LoadSubproject(g_CurrentSubproject);
    }
    FinishPanelEdit(kStartTimeBox);
}

void EditProjectDuration(int16_t keyCode)
{
    if (RefuseDetailedSchedule()) return;
    if (keyCode != kKeyReturn) {
        g_DurationEditPending = -1;
        return;
    }
    InfoBar(kTaskDurationBox).text = Panel(kDurationBox).text;
    CurrentServices().Yield();
    CommitDurationEntry();
    Panel(kDurationBox).text = InfoBar(kTaskDurationBox).text;
    FinishPanelEdit(kDurationBox);
    g_DurationEditPending = 0;
}

void EditProjectEndDate(int16_t keyCode) { CommitEnd(keyCode, kEndDateBox); }
// The end time shows what the tasks of a detailed schedule give, as the end date
// does: it refuses them the same way rather than rewrite the project's task 1.
void EditProjectEndTime(int16_t keyCode) { CommitEnd(keyCode, kEndTimeBox); }

}  // namespace tw
