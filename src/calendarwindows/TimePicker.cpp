#include "calendarwindows/TimePicker.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/DatePicker.h"
#include "charts/GanttChart.h"
#include "charts/PertChart.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "planning/DurationEntry.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "windowmodels/Grid.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "projectlist/SummarySubproject.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineWindowState.h"

#include <algorithm>
#include <iterator>

namespace tw {

int16_t g_TimePickerLeft = 0;
int16_t g_TimePickerTop = 0;
int16_t g_TimePickerSetUp = 0;

namespace {

constexpr const char* kSetStartCaption = "Select As Start Time";
constexpr const char* kSetEndCaption = "Select As End Time";
constexpr const char* kInvalidTimeWarning =
    "Invalid Time Selection.\r\nFormat may be incorrect, or\r\nTime may not be part of\r\nthis workday's schedule.";
constexpr const char* kMinuteItems[] = {":00", ":15", ":30", ":45"};
constexpr const char* kMinuteDigits[] = {"00", "15", "30", "45"};   // characters 4 and 5 of a time text
constexpr const char* kHalfItems[] = {"AM", "PM"};
constexpr int kEightOClockItem = 7;
constexpr int kPickerGap = 300;   // twips between the main window's info bar and the picker
constexpr int kTimelineStartTimeCol = 4, kTimelineEndTimeCol = 6;

// The window as its form places it.
constexpr DesignedControl kDesign[] = {
    // name, left, top, width, height, caption
    {kHourCaption, 120, 120, 900, 255, "Hour"},
    {kMinuteCaption, 1140, 120, 900, 255, "Minute"},
    {kHalfCaption, 2160, 120, 900, 255, "AM/PM"},
    {kHourList, 120, 390, 900, 315, ""},
    {kMinuteList, 1140, 390, 900, 315, ""},
    {kHalfList, 2160, 390, 900, 315, ""},
    {kSetTimeButton, 120, 870, 1920, 375, "Set As Start Time"},
    {kTimePickerCancelButton, 2160, 870, 900, 375, "Cancel"},
};
constexpr int kFormWidth = 3180, kFormHeight = 1380;

FormState& Picker() { return Form(kTimePickerForm); }
FormState& Main() { return Form(kMainForm); }

void DesignTimePicker(FormState& form)
{
    form.caption = "Time Picker";
    form.controlBox = false;   // the two buttons are the only ways out
    form.closeControls = {kTimePickerCancelButton};
    form.width = kFormWidth;
    form.height = kFormHeight;
    PlaceDesignedControls(form, kDesign);
}

// A drop-down list shows the chosen item as its text; -1 chooses none.
void ChooseItem(const char* list, int index)
{
    ControlState& control = Picker()[list];
    const bool valid = index >= 0 && index < static_cast<int>(control.items.size());
    control.listIndex = valid ? index : -1;
    control.text = valid ? control.items[static_cast<size_t>(index)] : "";
}

std::string ChosenText(const char* list)
{
    const ControlState& control = Picker()[list];
    const int index = control.listIndex;
    return index >= 0 && index < static_cast<int>(control.items.size()) ? control.items[static_cast<size_t>(index)] : "";
}

// The one-time set-up when the window is first used.
void SetUpTimePicker()
{
    FormState& form = Picker();
    form[kHourList].items.clear();
    for (int hour = 1; hour <= 12; ++hour) form[kHourList].items.push_back(StrInt(hour));
    form[kMinuteList].items.assign(std::begin(kMinuteItems), std::end(kMinuteItems));
    form[kHalfList].items.assign(std::begin(kHalfItems), std::end(kHalfItems));
    ChooseItem(kHourList, kEightOClockItem);
    ChooseItem(kMinuteList, 0);
    ChooseItem(kHalfList, 0);
    CurrentServices().Yield();
    TranslateForm(kTimePickerForm);
    g_TimePickerSetUp = -1;
}

void PlaceTimePicker()
{
    if (g_TimePickerSetUp == 0) SetUpTimePicker();
    FormState& picker = Picker();
    if (g_TimePickerLeft != 0 || g_TimePickerTop != 0) {
        picker.top = g_TimePickerTop;
        picker.left = g_TimePickerLeft;
        return;
    }
    FormState& main = Main();
    picker.top = main.top + main[kTaskInfoBar].height + main[kToolbarStrip].height + kPickerGap;
    picker.left = main.left + main[kTaskStartTimeBox].left;
}

bool IsTimelineVisible()
{
    const FormState* timeline = FindForm(kTimelineForm);
    return timeline && timeline->visible;
}

// A time cell of the Timeline grid's current row, read as the grid reads it: made current for the moment.
std::string TimelineCellText(int col)
{
    EnterGridUpdate();
    const int kept = Form(kTimelineForm)[kTimelineGrid].grid.col;
    SetGridCol(kTimelineForm, kTimelineGrid, col);
    const GridState& grid = Form(kTimelineForm)[kTimelineGrid].grid;
    const std::string text = grid.Text(grid.row, grid.col);
    SetGridCol(kTimelineForm, kTimelineGrid, kept);
    LeaveGridUpdate();
    return text;
}

std::string TaskStartSource()
{
    return IsTimelineVisible() ? TimelineCellText(kTimelineStartTimeCol) : Main()[kTaskStartTimeBox].text;
}
std::string TaskEndSource()
{
    return IsTimelineVisible() ? TimelineCellText(kTimelineEndTimeCol) : Main()[kTaskEndTimeBox].text;
}
std::string ListStartSource() { return Form(kSummaryForm)[kStartTimeBox].text; }
std::string ListEndSource() { return Form(kSummaryForm)[kEndTimeBox].text; }
std::string MainStartSource() { return Main()[kTaskStartTimeBox].text; }
std::string MainEndSource() { return Main()[kTaskEndTimeBox].text; }

void HidePicker() { Picker().visible = false; }

void EnableAndShow(const char* window)
{
    FormState& form = Form(window);
    form.enabled = true;
    form.visible = true;
}

void FocusAtEnd(const char* window, const char* box)
{
    SetFocusTo(window, box);
    ControlState& control = Form(window)[box];
    control.selStart = static_cast<int>(control.text.size());
}

// The main window's time boxes as they were before a commit, to put back when it is refused.
struct KeptTimes {
    std::string start, end;
};
KeptTimes KeepTimes() { return {Main()[kTaskStartTimeBox].text, Main()[kTaskEndTimeBox].text}; }
void PutBack(const KeptTimes& kept)
{
    Main()[kTaskStartTimeBox].text = kept.start;
    Main()[kTaskEndTimeBox].text = kept.end;
}

// A start the commit could not place shows "error" in the start time box: the
// boxes get their texts back, and every task the state the commit's safety copy
// holds, so that no task keeps a start at a time its day does not have.
bool StartRefused(const KeptTimes& kept)
{
    const bool shownAsError = LowerCase(Main()[kTaskStartTimeBox].text).find("error") != std::string::npos;
    if (!shownAsError && g_StartEntryError.empty()) return false;
    PutBack(kept);
    RestoreTasks();
    LoadSubproject(g_CurrentSubproject);
    ShowMessage(kInvalidTimeWarning, kOkOnly, "Warning");
    return true;
}

// The end commit has told the user why it refused.
bool EndRefused(const KeptTimes& kept)
{
    if (g_EndEntryError.empty()) return false;
    PutBack(kept);
    return true;
}

// The project list's start: the chart of the main window behind the list follows it.
void RedrawChartView()
{
    if (g_CurrentView == "pert") RedrawPertChart(0);
    else if (g_CurrentView == "gantt_n") RedrawGanttAfterEdit();
}

// The Timeline window draws itself again on its return; the main window's view
// is drawn again, whichever it is, so that no view shows the task where it was.
void ReturnToTaskWindow()
{
    if (IsTimelineTaskViewShown()) {
        ReturnToTimelineWindow();
    } else {
        RefreshCurrentView();
        EnableAndShow(kMainForm);
    }
    HidePicker();
}

void ReturnToProjectListTimeLine(const char* focusBox)
{
    int16_t task = g_CurrentTask;
    ApplySummaryTaskToProject(task);
    RecalculateProjectSummaries();
    EnableAndShow(kMainForm);
    HidePicker();
    RebuildTimeSheetLoadFiles();
    RefreshTimeSheet();
    FocusAtEnd(kMainForm, focusBox);
    g_ProjectDirty = -1;
    g_DurationEditPending = 0;
    g_CallerForm = kSummaryForm;
}

void SetProjectListStart(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    FormState& list = Form(kSummaryForm);
    Main()[kTaskStartDateBox].text = list[kStartDateBox].text;
    Main()[kTaskStartTimeBox].text = time;
    Main()[kTaskEndDateBox].text = list[kEndDateBox].text;
    Main()[kTaskEndTimeBox].text = list[kEndTimeBox].text;
    CommitStartDateEntry();
    if (StartRefused(kept)) return;
    RedrawChartView();
    int16_t mode = 1;
    RefreshProjectList(mode);
    EnableAndShow(kSummaryForm);
    HidePicker();
    g_CallerForm = kSummaryForm;
}

void SetProjectBarStart(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    Main()[kTaskStartTimeBox].text = time;
    CommitStartDateEntry();
    if (StartRefused(kept)) return;
    ReturnToProjectListTimeLine(kTaskStartTimeBox);
}

void SetProjectListEnd(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    FormState& list = Form(kSummaryForm);
    Main()[kTaskStartDateBox].text = list[kStartDateBox].text;
    Main()[kTaskStartTimeBox].text = list[kStartTimeBox].text;
    Main()[kTaskEndDateBox].text = list[kEndDateBox].text;
    Main()[kTaskEndTimeBox].text = time;
    CommitEndDateEntry();
    if (EndRefused(kept)) return;
    RescheduleAfterPickedEnd();
    Form(kSummaryForm).enabled = true;
    HidePicker();
    int16_t mode = 1;
    RefreshProjectList(mode);
    FocusAtEnd(kSummaryForm, kEndTimeBox);
}

void SetTaskEnd(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    Main()[kTaskEndTimeBox].text = time;
    CommitEndDateEntry();
    if (EndRefused(kept)) return;
    RescheduleAfterPickedEnd();
    ReturnToTaskWindow();
}

void SetProjectBarEnd(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    Main()[kTaskEndTimeBox].text = time;
    CommitEndDateEntry();
    if (EndRefused(kept)) return;
    ReturnToProjectListTimeLine(kTaskEndTimeBox);
}

void SetTaskStart(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    Main()[kTaskStartTimeBox].text = time;
    CommitStartDateEntry();
    if (StartRefused(kept)) return;
    ReturnToTaskWindow();
}

void CancelToProjectList(const char* box)
{
    EnableAndShow(kSummaryForm);
    FocusAtEnd(kSummaryForm, box);
}

void CancelToProjectListTimeLine(const char* box)
{
    EnableAndShow(kMainForm);
    FocusAtEnd(kMainForm, box);
    g_CallerForm = kSummaryForm;
}

void CancelToTaskWindow(const char* box)
{
    if (IsTimelineTaskViewShown()) {
        ReturnToTimelineWindow();
    } else {
        EnableAndShow(kMainForm);
        FocusAtEnd(kMainForm, box);
    }
}

// What the picker does for each caller key; the last row serves every other key.
struct TimePickerTarget {
    const char* key;   // g_CallerForm in lower case
    const char* caption;
    std::string (*source)();   // the time the lists open on
    void (*set)(const std::string& time);
    void (*cancel)(const char* box);
    const char* cancelFocus;   // the box that Cancel gives the focus
};
constexpr TimePickerTarget kTargets[] = {
    // key, set button caption, source, set, Cancel, its focus
    {"f_summarystarthours", kSetStartCaption, ListStartSource, SetProjectListStart, CancelToProjectList, kStartTimeBox},
    {"f_summarytimelinestarthours", kSetStartCaption, MainStartSource, SetProjectBarStart, CancelToProjectListTimeLine,
     kTaskStartTimeBox},
    {"f_summaryendhours", kSetEndCaption, ListEndSource, SetProjectListEnd, CancelToProjectList, kEndTimeBox},
    {"f_summarytimelineendhours", kSetEndCaption, MainEndSource, SetProjectBarEnd, CancelToProjectListTimeLine, kTaskEndTimeBox},
    {"f_main1endhours", kSetEndCaption, TaskEndSource, SetTaskEnd, CancelToTaskWindow, kTaskEndTimeBox},
    {"", kSetStartCaption, TaskStartSource, SetTaskStart, CancelToTaskWindow, kTaskStartTimeBox},
};

const TimePickerTarget& TargetOf(const std::string& callerKey)
{
    const std::string key = LowerCase(callerKey);
    for (const TimePickerTarget& target : kTargets)
        if (key == target.key) return target;
    return kTargets[std::size(kTargets) - 1];
}

// The list texts joined, as " 8:30PM": the time parser keeps the digits and the
// colon and looks for AM or PM anywhere.
std::string PickedTime() { return ChosenText(kHourList) + ChosenText(kMinuteList) + ChosenText(kHalfList); }

int16_t ClampToInt16(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

void RememberPlaceAndTimelineColumn()
{
    g_TimePickerLeft = ClampToInt16(Picker().left);
    g_TimePickerTop = ClampToInt16(Picker().top);
    if (g_TimelinePickerCol > 0) SetGridCol(kTimelineForm, kTimelineGrid, g_TimelinePickerCol);
    g_TimelinePickerCol = 0;
}

}  // namespace

void ResetTimePickerState()
{
    g_TimePickerLeft = g_TimePickerTop = 0;
    g_TimePickerSetUp = 0;
}

TimeChoice TimeChoiceOf(const std::string& timeText)
{
    const std::string t = Trim(timeText);
    TimeChoice choice;
    // Only an hour the list holds is chosen: "13:00" or "00:15" choose none.
    const double hour = Val(t.substr(0, 2));
    if (hour >= 1 && hour <= 12 && hour == static_cast<int>(hour)) choice.hour = static_cast<int>(hour) - 1;
    const std::string minutes = t.size() > 3 ? t.substr(3, 2) : "";
    for (int i = 0; i < static_cast<int>(std::size(kMinuteDigits)); ++i)
        if (minutes == kMinuteDigits[i]) choice.minutes = i;
    choice.half = t.find("PM") != std::string::npos ? 1 : 0;
    return choice;
}

void ShowTimePicker()
{
    PlaceTimePicker();
    const TimePickerTarget& target = TargetOf(g_CallerForm);
    Picker()[kSetTimeButton].caption = TranslateText(target.caption);
    const TimeChoice choice = TimeChoiceOf(target.source());
    ChooseItem(kHourList, choice.hour);
    ChooseItem(kMinuteList, choice.minutes);
    ChooseItem(kHalfList, choice.half);
}

void TimePickerButtonClick(int16_t index)
{
    const TimePickerTarget& target = TargetOf(g_CallerForm);
    if (index == 0) {
        target.set(PickedTime());
    } else if (index == 1) {
        target.cancel(target.cancelFocus);
        HidePicker();
    }
    RememberPlaceAndTimelineColumn();
}

void RegisterTimePickerWindow()
{
    RegisterFormDesign(kTimePickerForm, DesignTimePicker);
    SetEventHandler(kTimePickerForm, kTimePickerButton, EventKind::Click,
                    [](ControlEvent& e) { TimePickerButtonClick(static_cast<int16_t>(e.index)); });
}

}  // namespace tw
