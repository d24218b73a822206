#include "planning/DurationEntry.h"

#include "app/BusyGuard.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "calendar/WorkingTime.h"
#include "charts/GanttChart.h"
#include "charts/PertChart.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/SummaryTimeLine.h"
#include "mainwindow/TaskDetails.h"
#include "planning/InfoBarEdits.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/SummarySubproject.h"
#include "schedule/CriticalPath.h"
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

namespace tw {

std::string g_EndEntryError;
std::string g_StartEntryError;

namespace {

constexpr const char* kLimitMessage = "Individual Task Duration must be\r\nless than 500 days or 4000 hours.";
// The project rows' commit has always spelled its limit message so; the text is kept as it stands.
constexpr const char* kSummaryLimitMessage = "Individual Task Duation must be\r\nless than 500 days or 4000 hours.";
constexpr const char* kInvalidDuration = "Invalid Duration.";
constexpr const char* kNotADate = "Not a valid date entry.";
constexpr const char* kStartOutsideHours =
    "Invalid Entry. The selected time is\n\routside the specified working hours for this day.";
constexpr const char* kStepFailed = "Entry Must be A Date.";
constexpr const char* kEndTimeUnreadable = "Invalid Entry.\n\rCheck Format and Spelling.";
constexpr const char* kEndBeforeStart = "Error - Cannot Set End before Start";
constexpr const char* kStartOfDayHint = "(Hint - make sure not to set an End Hour to the Start of a workday)";
constexpr const char* kSummaryStartTimePicker = "f_summarytimelinestarthours";

constexpr int kDurationColumn = 2;              // of the Timeline window's task grid
constexpr int16_t kEightAm = 32;                // clock slot of 8:00 AM
constexpr int16_t kNoWorkingSlot = 100;         // ClockSlotToWorkSlot: the day has none there
constexpr int kLatestCenturyYear = 2050, kEarliestCenturyYear = 1980;
constexpr size_t kNameLength = kTaskNameWidth;

enum class TypedDuration { None, Unchanged, Stored, Refused };
constexpr const char* kDurationNotKept = "The new duration was not kept.";

FormState& Main() { return Form(kMainForm); }

bool IsFormVisible(const char* name)
{
    const FormState* form = FindForm(name);
    return form && form->visible;
}

bool IsTaskSelected() { return g_CurrentTask >= 1 && g_CurrentTask <= g_TaskCount; }

bool IsWorkSlotOfDay(double date, int16_t slot) { return slot >= 0 && slot < WorkSlotsInDay(date); }

// -1 while durations are read and shown in days.
int16_t DaysFlag() { return g_DurationInHours == 0 ? -1 : 0; }

long CurrentStoreRecord() { return StoreRecord(g_CurrentSubproject, g_CurrentTask); }

// The Timeline window's edit box while that window is visible, else the info bar's.
ControlState& DurationBox() { return IsFormVisible(kTimelineForm) ? Form(kTimelineForm)[kTimelineEditBox] : Main()[kTaskDurationBox]; }

bool ExceedsDurationLimits(int16_t days, int16_t slots) { return days > kMaxDurationDays || slots > kMaxDurationSlots; }

void ReportDurationNotKept()
{
    if (!ReportLinkLoop(kDurationNotKept))
        ShowMessage(std::string(kDurationNotKept) + "\r\nThe schedule could not be computed with it.", kOkOnly, "Warning");
}

// Parses the box and, when it asks for something new and sound, writes it into
// the task's store record. An unchanged text is not parsed again: the text of a
// stored duration does not always read back to the same slots.
TypedDuration TakeTypedDuration(bool safetyCopyTaken)
{
    if (!IsTaskSelected()) return TypedDuration::None;
    TaskRecord record = GetTask(g_StoreFiles, CurrentStoreRecord());
    ControlState& box = DurationBox();
    const std::string stored = DurationText(record.DurationDays, record.DurationSlots);
    if (Trim(box.text) == Trim(stored)) return TypedDuration::Unchanged;
    int16_t days = 0, slots = 0;
    const std::string parsed = ParseTypedDuration(box.text, days, slots, DaysFlag());
    const char* refusal = ExceedsDurationLimits(days, slots) ? kLimitMessage : parsed == "error" ? kInvalidDuration : nullptr;
    if (refusal) {
        ShowMessage(refusal, kOkOnly, "Error");
        box.text = DurationText(record.DurationDays, record.DurationSlots);
        return TypedDuration::Refused;
    }
    if (!safetyCopyTaken) return TypedDuration::Unchanged;
    record.DurationDays = days;
    record.DurationSlots = slots;
    PutTask(g_StoreFiles, CurrentStoreRecord(), record);
    return TypedDuration::Stored;
}

// The Timeline window's grid column while a commit redraws it; -1 when the window is hidden.
// The commit reads the edit box as a duration: over any other cell than the
// duration's the box holds a name or a label, so it is given the task's own
// duration, and the commit keeps it.
int HoldTimelineGrid()
{
    if (!IsFormVisible(kTimelineForm)) return -1;
    FormState& timeline = Form(kTimelineForm);
    GridState& grid = timeline[kTimelineGrid].grid;
    int column = grid.col;
    if (column != kDurationColumn && IsTaskSelected()) {
        const TaskRecord task = GetTask(g_SubprojectFiles, g_CurrentTask);
        timeline[kTimelineEditBox].text = DurationText(task.DurationDays, task.DurationSlots);
    }
    grid.col = kDurationColumn;
    timeline[kTimelineEditBox].visible = false;
    return column;
}

void RedrawTimelineWindow(int heldColumn)
{
    EnterGridUpdate();
    FormState& timeline = Form(kTimelineForm);
    GridState& grid = timeline[kTimelineGrid].grid;
    grid.col = heldColumn;
    const int column = grid.col, row = grid.row;
    const int panelWidth = timeline[kGridButtonStrip].width;
    const bool editShown = timeline[kTimelineEditBox].visible;
    RebuildTimelineLoadFiles();
    g_TimelineRefreshEnabled = 0;
    RedrawTimeline();
    g_TimelineRefreshEnabled = -1;
    grid.col = column;
    grid.row = row;
    timeline[kGridButtonStrip].width = panelWidth;
    RefreshTimelineWindow();
    timeline[kTimelineEditBox].visible = editShown;
    LeaveGridUpdate();
}

void RedrawAfterDuration(int heldColumn)
{
    // The Timeline window, where it is open, stands in for every view but the PERT chart.
    if (g_CurrentView != "pert" && IsFormVisible(kTimelineForm)) RedrawTimelineWindow(heldColumn);
    else RedrawCurrentView();
}

// The info bar after a commit: the Timeline window that RedrawAfterDuration
// lays out and paints again right after is not refreshed here first.
void ShowDetailsBeforeRedraw()
{
    const bool redrawnAfter = g_CurrentView != "pert" && IsFormVisible(kTimelineForm);
    const int16_t refresh = g_TimelineRefreshEnabled;
    if (redrawnAfter) g_TimelineRefreshEnabled = 0;
    ShowTaskDetails(g_CurrentTask);
    g_TimelineRefreshEnabled = refresh;
}

void RedrawAfterStart()
{
    if (g_CurrentView == "pert") {
        RedrawPertChart(0);
        if (Main()[kChartCanvas].enabled) SetFocusTo(kMainForm, kChartCanvas);
    } else if (g_CurrentView == "gantt_n") {
        RedrawGanttAfterEdit();
    } else if (IsTimeSheetView(g_CurrentView)) {
        RefreshTimeSheet();
    }
}

// Years after 2050 move back a century, then years before 1980 forward one.
double CenturyWindow(double date)
{
    int year = 0, month = 0, day = 0;
    DateParts(date, year, month, day);
    if (year > kLatestCenturyYear) year -= 100;
    if (year < kEarliestCenturyYear) year += 100;
    return DateSerial(year, month, day);
}

// The working day a typed date stands for, telling the user when it moved.
double WorkingDayOf(double typed)
{
    double day = typed;
    NextWorkingDay(day);
    if (day > typed)
        ShowMessage(ShortDateText(typed) + " is not a scheduled working day. \n\rThe date has been moved to next "
                                           "scheduled working day =" + ShortDateText(day),
                    kOkOnly, "Info");
    return day;
}

// A refused start or end leaves every task record, in both sets, as the safety copy holds it.
void UndoEntry()
{
    RestoreTasks();
    LoadSubproject(g_CurrentSubproject);
    ShowTaskDetails(g_CurrentTask);
}

bool IsResourcesTimeLine() { return ContainsNoCase(g_CurrentView, "timesheet") && g_TimelineMode != "tasks"; }

void RescheduleAfterStart(long storeRecord)
{
    if (LowerCase(g_CallerForm) == kSummaryStartTimePicker) {
        ScheduleTaskForward(storeRecord, -1);
        LoadSubproject(g_CurrentSubproject);
        MarkCriticalPath();
    } else if (int16_t token = 0; !RecalculateSchedule(token)) {
        RestoreTasks();
    }
    LoadSubproject(g_CurrentSubproject);
    ShowTaskDetails(g_CurrentTask);
}

// Work set 1 goes into the store first, so that the safety copy holds every edit
// made there and the reload after the commit loses none of them.
bool PrepareDateEntry()
{
    if (!IsTaskSelected()) return false;
    StoreSubproject(g_CurrentSubproject);
    return BackupTasks();
}

void RefuseEnd(const std::string& message)
{
    ShowMessage(message, kOkOnly, "Error");
    g_EndEntryError = message;
    UndoEntry();
}

std::string EndOutsideHoursMessage(int16_t endClock)
{
    std::string message = std::string(kStartOutsideHours) + "\n\r";
    if (endClock == kEightAm) message += std::string("\n\r") + kStartOfDayHint;
    return message;
}

// An end time names the end of the last working quarter hour.
int16_t EndWorkSlot(double endDate, int16_t endClock)
{
    const int16_t lastQuarter = static_cast<int16_t>(endClock - 1);
    int16_t clock = lastQuarter;
    int16_t latest = 0;
    int16_t slot = ClockSlotToWorkSlot(endDate, clock, latest);
    if (slot != kNoWorkingSlot) {
        // A quarter hour inside a break is no working time: an end at the close of a
        // break (1:00 PM after lunch) ends with the last quarter before the break,
        // not with the first one after it.
        // (A clock lowered to the day's last shift end is past the day, not in a break.)
        int16_t next = endClock, unused = 0;
        const int16_t nextSlot = ClockSlotToWorkSlot(endDate, next, unused);
        const bool inBreak = clock == lastQuarter && next == endClock && slot > 0 && nextSlot == slot;
        return inBreak ? static_cast<int16_t>(slot - 1) : slot;
    }
    int16_t unused = 0;
    return ClockSlotToWorkSlot(endDate, latest, unused);
}

// The duration from the stored start to the new end; false, with the limit
// message and everything put back, when it is longer than a task may be.
bool StoreDerivedDuration(const std::string& endTimeText)
{
    TaskRecord record = GetTask(g_SubprojectFiles, g_CurrentTask);
    int16_t zero = record.StartDate == record.EndDate && Main()[kTaskStartTimeBox].text == endTimeText &&
                           record.StartSlot == record.EndSlot
                       ? -1
                       : 0;
    int16_t days = 0, slots = 0;
    WorkTimeBetweenText(record.StartDate, record.StartSlot, record.EndDate, record.EndSlot, zero, DaysFlag(), slots, days);
    if (ExceedsDurationLimits(days, slots)) {
        RefuseEnd(kLimitMessage);
        return false;
    }
    record.DurationDays = days;
    record.DurationSlots = slots;
    PutTask(g_SubprojectFiles, g_CurrentTask, record);
    PutTask(g_StoreFiles, CurrentStoreRecord(), record);
    ShowTaskDetails(g_CurrentTask);
    return true;
}

// Control characters would break the project file's lines; the name keeps every other character.
std::string NameFromBox(const std::string& text)
{
    std::string name;
    for (char c : text) {
        auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code != 127) name += c;
    }
    return name.substr(0, kNameLength);
}

}  // namespace

void CommitDurationEntry(int16_t)
{
    Main().mousePointer = kPointerHourglass;
    const int16_t task = g_CurrentTask, subproject = g_CurrentSubproject;
    const int heldColumn = HoldTimelineGrid();
    CurrentServices().Yield();
    StoreSubproject(g_CurrentSubproject);
    const bool safetyCopyTaken = BackupTasks();
    const TypedDuration typed = TakeTypedDuration(safetyCopyTaken);
    if (typed == TypedDuration::Refused) {
        RedrawAfterDuration(heldColumn);
        return;
    }
    if (typed == TypedDuration::Stored) g_ProjectDirty = -1;
    if (int16_t token = 0; safetyCopyTaken && !RecalculateSchedule(token)) {
        RestoreTasks();
        // The box goes back to the kept duration: the user is told why.
        if (typed == TypedDuration::Stored) ReportDurationNotKept();
    }
    g_CurrentTask = task;
    g_CurrentSubproject = subproject;
    if (ShowsProjectListTimeLine()) {
        ApplySummaryTaskToProject(g_CurrentTask);
        RecalculateProjectSummaries();
    }
    g_CurrentTask = task;
    g_CurrentSubproject = subproject;
    LoadSubproject(g_CurrentSubproject);
    ShowDetailsBeforeRedraw();
    RedrawAfterDuration(heldColumn);
}

void CommitSummaryDurationEntry()
{
    Main().mousePointer = kPointerHourglass;
    StoreSubproject(g_CurrentSubproject);
    if (!IsTaskSelected()) return;
    TaskRecord record = GetTask(g_StoreFiles, CurrentStoreRecord());
    ControlState& box = Main()[kTaskDurationBox];
    int16_t days = 0, slots = 0;
    const std::string parsed = ParseTypedDuration(box.text, days, slots, DaysFlag());
    const char* refusal =
        ExceedsDurationLimits(days, slots) ? kSummaryLimitMessage : parsed == "error" ? kInvalidDuration : nullptr;
    if (refusal) {
        ShowMessage(refusal, kOkOnly, "Error");
        box.text = DurationText(record.DurationDays, record.DurationSlots);
        return;
    }
    if (record.DurationDays != days || record.DurationSlots != slots) g_ProjectDirty = -1;
    record.DurationDays = days;
    record.DurationSlots = slots;
    PutTask(g_StoreFiles, CurrentStoreRecord(), record);
    ScheduleTaskForward(CurrentStoreRecord(), -1);
    LoadSubproject(g_CurrentSubproject);
    MarkCriticalPath();
    StoreSubproject(g_CurrentSubproject);
    LoadSubproject(g_CurrentSubproject);
    ShowTaskDetails(g_CurrentTask);
}

void CommitStartDateEntry()
{
    g_StartEntryError.clear();
    if (!PrepareDateEntry()) return;
    TaskRecord record = GetTask(g_SubprojectFiles, g_CurrentTask);
    double typed = 0;
    if (!ParseDateText(Main()[kTaskStartDateBox].text, typed)) {
        if (!IsResourcesTimeLine()) ShowMessage(kNotADate, kOkOnly, "Error");
        UndoEntry();
        RedrawAfterStart();
        return;
    }
    const double start = WorkingDayOf(CenturyWindow(typed));
    int16_t clock = 0;
    if (LowerCase(TimeTextToClockSlot(Main()[kTaskStartTimeBox].text, clock, 0)) == "error") {
        ShowMessage(kStartOutsideHours, kOkOnly, "Error");
        UndoEntry();
        RedrawAfterStart();
        return;
    }
    int16_t latest = 0;
    const int16_t slot = ClockSlotToWorkSlot(start, clock, latest);
    if (!IsCalendarDate(start)) {
        ShowMessage(kStepFailed, kOkOnly, "Error");
        UndoEntry();
        RedrawAfterStart();
        return;
    }
    // A time after the day's last working slot (or a day with fewer slots than
    // the kept one) has no slot that day: nothing is stored.
    if (!IsWorkSlotOfDay(start, slot)) {
        g_StartEntryError = kStartOutsideHours;
        UndoEntry();
        RedrawAfterStart();
        return;
    }
    if (record.StartDate != start || record.StartSlot != slot) g_ProjectDirty = -1;
    record.StartDate = start;
    record.StartSlot = slot;
    PutTask(g_SubprojectFiles, g_CurrentTask, record);
    PutTask(g_StoreFiles, CurrentStoreRecord(), record);
    RescheduleAfterStart(CurrentStoreRecord());
    RedrawAfterStart();
}

bool RefuseStartSlotBeyondDay(double date, int16_t slot)
{
    if (IsWorkSlotOfDay(date, slot)) return false;
    ShowMessage(kStartOutsideHours, kOkOnly, "Error");
    return true;
}

void CommitEndDateEntry()
{
    g_EndEntryError.clear();
    if (!PrepareDateEntry()) return;
    TaskRecord record = GetTask(g_SubprojectFiles, g_CurrentTask);
    double typed = 0;
    if (!ParseDateText(Main()[kTaskEndDateBox].text, typed)) {
        ShowMessage(kNotADate, kOkOnly, "Error");
        UndoEntry();
        return;
    }
    const double end = WorkingDayOf(CenturyWindow(typed));
    int16_t endClock = 0, startClock = 0;
    const std::string endTime = TimeTextToClockSlot(Main()[kTaskEndTimeBox].text, endClock, 0);
    TimeTextToClockSlot(Main()[kTaskStartTimeBox].text, startClock, 0);
    if (LowerCase(endTime) == "error") return RefuseEnd(kEndTimeUnreadable);
    if (endClock == startClock && record.StartDate == end) ++endClock;
    const int16_t endSlot = EndWorkSlot(end, endClock);
    if (endSlot == kNoWorkingSlot || !IsCalendarDate(end)) return RefuseEnd(EndOutsideHoursMessage(endClock));
    if (end < record.StartDate || (end == record.StartDate && endSlot < record.StartSlot))
        return RefuseEnd(kEndBeforeStart);
    if (record.EndDate != end || record.EndSlot != endSlot) g_ProjectDirty = -1;
    record.EndDate = end;
    record.EndSlot = endSlot;
    PutTask(g_SubprojectFiles, g_CurrentTask, record);
    PutTask(g_StoreFiles, CurrentStoreRecord(), record);
    LoadSubproject(g_CurrentSubproject);
    StoreDerivedDuration(endTime);
}

void CommitTaskDescription()
{
    if (!IsTaskSelected()) return;
    TaskRecord record = GetTask(g_SubprojectFiles, g_CurrentTask);
    const std::string name = FixedText(NameFromBox(Main()[kTaskNameBox].text), kTaskNameWidth);
    if (record.Name != name) g_ProjectDirty = -1;
    record.Name = name;
    PutTask(g_SubprojectFiles, g_CurrentTask, record);
    if (g_CurrentView == "pert") {
        RedrawPertChart(0);
    } else if (IsTimeSheetView(g_CurrentView)) {
        const ControlState kept = Main()[kTaskNameBox];
        PaintTimeSheetChart(g_TimelineStartDate);
        Main()[kTaskNameBox].text = kept.text;
        Main()[kTaskNameBox].selStart = kept.selStart;
    }
}

void ResetTaskEntryState()
{
    g_EndEntryError.clear();
    g_StartEntryError.clear();
}

}  // namespace tw
