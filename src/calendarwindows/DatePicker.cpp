#include "calendarwindows/DatePicker.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendar/WorkingTime.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "planning/DurationEntry.h"
#include "planning/InfoBarEdits.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "projectlist/SummarySubproject.h"
#include "schedule/ForwardPass.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineWindowState.h"
#include "app/WindowNames.h"

#include <iterator>

namespace tw {

double g_PickedDate = 0;

namespace {

constexpr const char* kNoWorkWarning = "Selected Date is not a scheduled work day\n\rPlease select another date.";
constexpr const char* kSelectStartCaption = "Select As Start Date";
constexpr const char* kSelectEndCaption = "Select As End Date";
constexpr int kPickerGap = 300;   // twips between the main window's info bar and the picker

FormState& Main() { return Form(kMainForm); }
FormState& ProjectList() { return Form(kSummaryForm); }

bool IsTaskSelected() { return g_CurrentTask >= 1 && g_CurrentTask <= g_TaskCount; }

void HideCalendar() { Form(kCalendarForm).visible = false; }

void EnableAndShow(const char* window)
{
    FormState& form = Form(window);
    form.enabled = true;
    form.visible = true;
}

// The box takes the focus with the caret after its text, blanks left out.
void FocusAfterText(const char* window, const char* box)
{
    SetFocusTo(window, box);
    ControlState& control = Form(window)[box];
    control.selStart = static_cast<int>(Trim(control.text).size());
}

void WarnNoWork() { ShowMessage(kNoWorkWarning, kOkOnly, "Warning"); }

// The date of the selected week-row cell; 0 for the weekday headings and for an
// empty cell, which hold no date to store.
double SelectedCellDate()
{
    const int row = g_CalendarSelRow, column = g_CalendarSelColumn;
    if (row < 2 || row > 7 || column < 1 || column > 7) return 0;
    return g_MonthGrid[row - 1][column];
}

// The whole-project recalculation of the edit road, after a change made since
// the safety copy was taken: the copy is put back when the schedule cannot be computed.
void RecalculateOrRestore()
{
    StoreSubproject(g_CurrentSubproject);
    int16_t token = 0;
    if (!RecalculateSchedule(token)) RestoreTasks();
    LoadSubproject(g_CurrentSubproject);
}

// The edited subproject goes into the store first, so that the copy holds every edit made there.
bool TakeSafetyCopy()
{
    StoreSubproject(g_CurrentSubproject);
    return BackupTasks();
}

// The end-date commit of the info bar, then the duration from the task's start
// to its stored end counted in whole standard days and quarter hours. False
// when the commit refused the end (it has said why).
bool CommitPickedEnd()
{
    if (!IsTaskSelected()) return false;
    CommitEndDateEntry();
    if (!g_EndEntryError.empty()) return false;
    TaskRecord record = GetTask(g_SubprojectFiles, g_CurrentTask);
    int16_t slots = 0, days = 0;
    WorkTimeBetweenText(record.StartDate, record.StartSlot, record.EndDate, record.EndSlot, 0, -1, slots, days);
    record.DurationDays = days;
    record.DurationSlots = slots;
    PutTask(g_SubprojectFiles, g_CurrentTask, record);
    StoreSubproject(g_CurrentSubproject);
    return true;
}

// The end-date commit reads the main window's boxes: the project list's dates and times go there first.
void CopyProjectListBoxes(double date)
{
    FormState& list = ProjectList();
    Main()[kTaskStartDateBox].text = list[kStartDateBox].text;
    Main()[kTaskStartTimeBox].text = list[kStartTimeBox].text;
    Main()[kTaskEndDateBox].text = ShortDateText(date);
    Main()[kTaskEndTimeBox].text = list[kEndTimeBox].text;
}

// The main window shows the project list's TimeLine view again after a project bar changed.
void ReturnToProjectListTimeLine(const char* focusBox)
{
    int16_t task = g_CurrentTask;
    ApplySummaryTaskToProject(task);
    RecalculateProjectSummaries();
    EnableAndShow(kMainForm);
    HideCalendar();
    RebuildTimeSheetLoadFiles();
    RefreshTimeSheet();
    FocusAfterText(kMainForm, focusBox);
    g_ProjectDirty = -1;
    g_DurationEditPending = 0;
    g_CallerForm = kSummaryForm;
}

void SelectProjectListEnd(double date)
{
    CopyProjectListBoxes(date);
    if (!CommitPickedEnd()) return;
    RescheduleAfterPickedEnd();
    EnableAndShow(kSummaryForm);
    HideCalendar();
    int16_t mode = 1;
    RefreshProjectList(mode);
    FocusAfterText(kSummaryForm, kEndDateBox);
}

void SelectProjectListTimeLineEnd(double date)
{
    CopyProjectListBoxes(date);
    if (!CommitPickedEnd()) return;
    ReturnToProjectListTimeLine(kTaskEndDateBox);
}

void SelectProjectListStart(double date)
{
    if (WorkSlotsInDay(date) == 0) return WarnNoWork();
    ShiftProjectStart(date);
    g_ProjectDirty = -1;
    RecalculateOrRestore();
    EnableAndShow(kSummaryForm);
    int16_t mode = 1;
    RefreshProjectList(mode);
    FocusAfterText(kSummaryForm, kStartDateBox);
    HideCalendar();
}

void SelectTaskEnd(double date)
{
    Main()[kTaskEndDateBox].text = ShortDateText(date);
    if (!CommitPickedEnd()) return;
    RescheduleAfterPickedEnd();
    if (IsTimelineTaskViewShown()) {
        HideCalendar();
        ReturnToTimelineWindow();
    } else {
        RefreshCurrentView();
        EnableAndShow(kMainForm);
        HideCalendar();
        FocusAfterText(kMainForm, kTaskEndDateBox);
    }
}

// A project bar of one task: only that task is scheduled again, from its new start.
void SelectProjectListTimeLineStart(double date)
{
    if (!IsTaskSelected()) return;
    TaskRecord record = GetTask(g_SubprojectFiles, g_CurrentTask);
    if (WorkSlotsInDay(date) == 0) return WarnNoWork();
    if (RefuseStartSlotBeyondDay(date, record.StartSlot)) return;
    record.StartDate = date;
    PutTask(g_SubprojectFiles, g_CurrentTask, record);
    StoreSubproject(g_CurrentSubproject);
    ScheduleTaskForward(StoreRecord(g_CurrentSubproject, g_CurrentTask), -1);
    LoadSubproject(g_CurrentSubproject);
    ReturnToProjectListTimeLine(kTaskStartDateBox);
}

void SelectTaskStart(double date)
{
    if (!IsTaskSelected()) return;
    Main()[kTaskStartDateBox].text = ShortDateText(date);
    if (WorkSlotsInDay(date) == 0) return WarnNoWork();
    // The picked day keeps the task's start slot: refused, and the picker stays
    // open, where the day has fewer working slots.
    if (RefuseStartSlotBeyondDay(date, GetTask(g_SubprojectFiles, g_CurrentTask).StartSlot)) {
        ShowTaskDetails(g_CurrentTask);
        return;
    }
    if (!TakeSafetyCopy()) return;
    TaskRecord record = GetTask(g_SubprojectFiles, g_CurrentTask);
    if (record.StartDate != date) g_ProjectDirty = -1;
    record.StartDate = date;
    PutTask(g_SubprojectFiles, g_CurrentTask, record);
    RecalculateOrRestore();
    if (IsTimelineTaskViewShown()) {
        ReturnToTimelineWindow();
        if (g_TimelinePickerCol > 0) SetGridCol(kTimelineForm, kTimelineGrid, g_TimelinePickerCol);
    } else {
        RefreshCurrentView();
        EnableAndShow(kMainForm);
        FocusAfterText(kMainForm, kTaskStartDateBox);
        Form(kTimelineForm).visible = false;
    }
    ShowTaskDetails(g_CurrentTask);
    Form(kTimelineForm)[kTimelineEditBox].visible = false;
    HideCalendar();
}

void CancelToProjectList() { EnableAndShow(kSummaryForm); }

void CancelToProjectListTimeLine()
{
    EnableAndShow(kMainForm);
    g_CallerForm = kSummaryForm;
}

void CancelToTaskWindow()
{
    const FormState* timeline = FindForm(kTimelineForm);
    if (timeline && timeline->visible) {
        ReturnToTimelineWindow();
    } else {
        EnableAndShow(kMainForm);
        g_CallerForm = kMainCaller;
    }
}

// What the picker does for each caller key; the last row serves every other key.
struct DatePickerTarget {
    const char* key;   // g_CallerForm in lower case
    const char* caption;
    void (*select)(double date);
    void (*cancel)();
};
constexpr DatePickerTarget kTargets[] = {
    // key, select button caption, Select Date, Cancel
    {"f_summaryenddate", kSelectEndCaption, SelectProjectListEnd, CancelToProjectList},
    {"f_summarytimelineenddate", kSelectEndCaption, SelectProjectListTimeLineEnd, CancelToProjectListTimeLine},
    {"f_summarystartdate", kSelectStartCaption, SelectProjectListStart, CancelToProjectList},
    {"f_main1enddate", kSelectEndCaption, SelectTaskEnd, CancelToTaskWindow},
    {"f_summarytimelinestartdate", kSelectStartCaption, SelectProjectListTimeLineStart, CancelToProjectListTimeLine},
    {"", kSelectStartCaption, SelectTaskStart, CancelToTaskWindow},
};

const DatePickerTarget& TargetOf(const std::string& callerKey)
{
    const std::string key = LowerCase(callerKey);
    for (const DatePickerTarget& target : kTargets)
        if (key == target.key) return target;
    return kTargets[std::size(kTargets) - 1];
}

}  // namespace

void RescheduleAfterPickedEnd()
{
    if (!TakeSafetyCopy()) return;
    RecalculateOrRestore();
    ShowTaskDetails(g_CurrentTask);
}

std::string DatePickerCaption(const std::string& callerKey) { return TargetOf(callerKey).caption; }

void PlaceDatePicker()
{
    FormState& picker = Form(kCalendarForm);
    if (g_CalendarWindowLeft != 0 || g_CalendarWindowTop != 0) {
        picker.left = g_CalendarWindowLeft;
        picker.top = g_CalendarWindowTop;
        return;
    }
    FormState& main = Main();
    picker.top = main.top + main[kTaskInfoBar].height + main[kToolbarStrip].height + kPickerGap;
    picker.left = main.left + main[kTaskStartDateBox].left;
}

void SelectPickedDate()
{
    const double cell = SelectedCellDate();
    if (cell == 0) return WarnNoWork();
    g_PickedDate = cell;
    // A custom working day on a weekend keeps its work: the move looks for working time, not weekday flags.
    g_CalendarDate = NextDayWithWork(cell, 0);
    g_DefaultStartDate = g_CalendarDate;
    TargetOf(g_CallerForm).select(g_CalendarDate);
}

void CancelDatePick()
{
    TargetOf(g_CallerForm).cancel();
    HideCalendar();
    CurrentServices().Yield();
}

}  // namespace tw
