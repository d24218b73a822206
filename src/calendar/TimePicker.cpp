/*
 * A small window picks an hour from 1 to 12, a quarter of an hour and AM or PM for whichever
 * window g_CallerForm names. ShowTimePicker places it, sets up its lists once and chooses the row
 * of kTargets for the caller. It then captions the set button and preselects the lists from that
 * caller's current time. On a click, Set joins the chosen texts and hands them to the row's
 * setter. The setter writes them into the main window's time boxes and commits them, putting the
 * boxes back if the commit refuses. Cancel gives the focus back to the caller. Both buttons then
 * remember the picker's place and restore the Timeline grid's column.
 */
#include "calendar/TimePicker.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/CalendarWindow.h"
#include "calendar/DatePicker.h"
#include "charts/GanttChart.h"
#include "charts/PertChart.h"
#include "planning/DurationEntry.h"
#include "platform/Events.h"
#include "platform/FormDesign.h"
#include "platform/Forms.h"
#include "platform/Grid.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummarySubproject.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineWindowState.h"

#include <algorithm>
#include <iterator>

namespace tw {

// Where the user last left the picker. Both at zero means none yet, and then PlaceTimePicker
// places it from the main window.
int16_t g_TimePickerLeft = 0;
int16_t g_TimePickerTop = 0;
// 0 until SetUpTimePicker sets it to -1; ResetTimePickerState clears it.
int16_t g_TimePickerSetUp = 0;

namespace {

constexpr const char* kHourList = "Combo1";
constexpr const char* kMinuteList = "Combo2";
constexpr const char* kHalfList = "Combo3";
constexpr const char* kSetButton = "Command1(0)";
constexpr const char* kStartCaption = "Select As Start Time";
constexpr const char* kEndCaption = "Select As End Time";
constexpr const char* kInvalidTimeWarning =
    "Invalid Time Selection.\r\nFormat may be incorrect, or\r\nTime may not be part of\r\nthis workday's schedule.";
constexpr const char* kMinuteItems[] = {":00", ":15", ":30", ":45"};
// The order must match kMinuteItems, because TimeChoiceOf's index i chooses kMinuteItems[i].
constexpr const char* kMinuteDigits[] = {"00", "15", "30", "45"};   // characters 4 and 5 of a time text
constexpr const char* kHalfItems[] = {"AM", "PM"};
// The hour list runs from 1 to 12, so item 7 holds 8.
constexpr int kEightOClockItem = 7;
constexpr int kPickerGap = 300;   // twips between the main window's info bar and the picker
// Columns of the Timeline grid that TimelineCellText reads.
constexpr int kTimelineStartTimeCol = 4, kTimelineEndTimeCol = 6;

// The window as its form places it.
constexpr DesignedControl kDesign[] = {
    // name, left, top, width, height, caption
    {"Hours", 120, 120, 900, 255, "Hour"},
    {"Label1", 1140, 120, 900, 255, "Minute"},
    {"Label2", 2160, 120, 900, 255, "AM/PM"},
    {kHourList, 120, 390, 900, 315, ""},
    {kMinuteList, 1140, 390, 900, 315, ""},
    {kHalfList, 2160, 390, 900, 315, ""},
    {kSetButton, 120, 870, 1920, 375, "Set As Start Time"},
    {"Command1(1)", 2160, 870, 900, 375, "Cancel"},
};
constexpr int kFormWidth = 3180, kFormHeight = 1380;

FormState& Picker() { return Form(kTimePickerForm); }
FormState& Main() { return Form("F_MAIN1"); }

void DesignTimePicker(FormState& form)
{
    form.caption = "Time Picker";
    form.controlBox = false;   // the two buttons are the only ways out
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

// Gives "" when nothing is chosen, so PickedTime then lacks that part.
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

// A place remembered at exactly 0,0 counts as none. Without one, the picker goes 300 below the
// main window's Picture2 and Picture8 and lines up with Text3's left.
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
    picker.top = main.top + main["Picture2"].height + main["Picture8"].height + kPickerGap;
    picker.left = main.left + main["Text3"].left;
}

bool IsTimelineVisible()
{
    const FormState* timeline = FindForm("F_Timeline2");
    return timeline && timeline->visible;
}

// A time cell of the Timeline grid's current row, read as the grid reads it: made current for the moment.
std::string TimelineCellText(int col)
{
    EnterGridUpdate();
    const int kept = Form("F_Timeline2")["MSFlexGrid1"].grid.col;
    SetGridCol("F_Timeline2", "MSFlexGrid1", col);
    const GridState& grid = Form("F_Timeline2")["MSFlexGrid1"].grid;
    const std::string text = grid.Text(grid.row, grid.col);
    SetGridCol("F_Timeline2", "MSFlexGrid1", kept);
    LeaveGridUpdate();
    return text;
}

// While the Timeline window is visible, a task's times come from its grid row rather than the main
// window's boxes.
std::string TaskStartSource()
{
    return IsTimelineVisible() ? TimelineCellText(kTimelineStartTimeCol) : Main()["Text3"].text;
}
std::string TaskEndSource()
{
    return IsTimelineVisible() ? TimelineCellText(kTimelineEndTimeCol) : Main()["Text8"].text;
}
std::string ListStartSource() { return Form("F_Summary")["Text9"].text; }
std::string ListEndSource() { return Form("F_Summary")["Text10"].text; }
std::string MainStartSource() { return Main()["Text3"].text; }
std::string MainEndSource() { return Main()["Text8"].text; }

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
// Taken before a setter overwrites the boxes. Only Text3 and Text8 are kept and put back.
KeptTimes KeepTimes() { return {Main()["Text3"].text, Main()["Text8"].text}; }
void PutBack(const KeptTimes& kept)
{
    Main()["Text3"].text = kept.start;
    Main()["Text8"].text = kept.end;
}

// A start the commit could not place shows "error" in the start time box: the
// boxes get their texts back, and every task the state the commit's safety copy
// holds, so that no task keeps a start at a time its day does not have.
bool StartRefused(const KeptTimes& kept)
{
    const bool shownAsError = LowerCase(Main()["Text3"].text).find("error") != std::string::npos;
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

// Only the pert and gantt_n views are redrawn; any other view is left as it is.
void RedrawChartView()
{
    if (g_CurrentView == "pert") RedrawPertChart(0);
    else if (g_CurrentView == "gantt_n") RedrawGantt();
}

void ReturnToTaskWindow()
{
    RedrawChartView();
    if (IsTimelineTaskViewShown()) ReturnToTimelineWindow();
    else EnableAndShow("F_MAIN1");
    HidePicker();
}

// After a project bar's time is set, the summary task is applied to the project and the summaries
// are recalculated. The time sheet is rebuilt, the project is marked dirty with -1, and
// g_CallerForm goes back to F_Summary.
void ReturnToProjectListTimeLine(const char* focusBox)
{
    int16_t task = g_CurrentTask;
    ApplySummaryTaskToProject(task);
    RecalculateProjectSummaries();
    EnableAndShow("F_MAIN1");
    HidePicker();
    RebuildTimeSheetLoadFiles();
    RefreshTimeSheet();
    FocusAtEnd("F_MAIN1", focusBox);
    g_ProjectDirty = -1;
    g_DurationEditPending = 0;
    g_CallerForm = "F_Summary";
}

// The list row's Text6, Text8 and Text10 go into the main window's Text6, Text7 and Text8. Only
// then is the start committed, so the commit sees that row's dates.
void SetProjectListStart(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    FormState& list = Form("F_Summary");
    Main()["Text6"].text = list["Text6"].text;
    Main()["Text3"].text = time;
    Main()["Text7"].text = list["Text8"].text;
    Main()["Text8"].text = list["Text10"].text;
    CommitStartDateEntry();
    if (StartRefused(kept)) return;
    RedrawChartView();
    int16_t mode = 1;
    RefreshProjectList(mode);
    EnableAndShow("F_Summary");
    HidePicker();
    g_CallerForm = "F_Summary";
}

void SetProjectBarStart(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    Main()["Text3"].text = time;
    CommitStartDateEntry();
    if (StartRefused(kept)) return;
    ReturnToProjectListTimeLine("Text3");
}

// The mirror of SetProjectListStart for the end. On success the summary window is only enabled,
// and the focus goes to the end of its Text10.
void SetProjectListEnd(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    FormState& list = Form("F_Summary");
    Main()["Text6"].text = list["Text6"].text;
    Main()["Text3"].text = list["Text9"].text;
    Main()["Text7"].text = list["Text8"].text;
    Main()["Text8"].text = time;
    CommitEndDateEntry();
    if (EndRefused(kept)) return;
    RescheduleAfterPickedEnd();
    Form("F_Summary").enabled = true;
    HidePicker();
    int16_t mode = 1;
    RefreshProjectList(mode);
    FocusAtEnd("F_Summary", "Text10");
}

void SetTaskEnd(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    Main()["Text8"].text = time;
    CommitEndDateEntry();
    if (EndRefused(kept)) return;
    RescheduleAfterPickedEnd();
    ReturnToTaskWindow();
}

void SetProjectBarEnd(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    Main()["Text8"].text = time;
    CommitEndDateEntry();
    if (EndRefused(kept)) return;
    ReturnToProjectListTimeLine("Text8");
}

void SetTaskStart(const std::string& time)
{
    const KeptTimes kept = KeepTimes();
    Main()["Text3"].text = time;
    CommitStartDateEntry();
    if (StartRefused(kept)) return;
    ReturnToTaskWindow();
}

void CancelToProjectList(const char* box)
{
    EnableAndShow("F_Summary");
    FocusAtEnd("F_Summary", box);
}

void CancelToProjectListTimeLine(const char* box)
{
    EnableAndShow("F_MAIN1");
    FocusAtEnd("F_MAIN1", box);
    g_CallerForm = "F_Summary";
}

// When the Timeline's task view is shown, Cancel returns there and sets no focus.
void CancelToTaskWindow(const char* box)
{
    if (IsTimelineTaskViewShown()) {
        ReturnToTimelineWindow();
    } else {
        EnableAndShow("F_MAIN1");
        FocusAtEnd("F_MAIN1", box);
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
// Keys are compared in lower case. For example, "F_SummaryEndHours" picks the third row. Every
// unmatched key, the main window's start included, takes the last row.
constexpr TimePickerTarget kTargets[] = {
    // key, set button caption, source, set, Cancel, its focus
    {"f_summarystarthours", kStartCaption, ListStartSource, SetProjectListStart, CancelToProjectList, "Text9"},
    {"f_summarytimelinestarthours", kStartCaption, MainStartSource, SetProjectBarStart, CancelToProjectListTimeLine,
     "Text3"},
    {"f_summaryendhours", kEndCaption, ListEndSource, SetProjectListEnd, CancelToProjectList, "Text10"},
    {"f_summarytimelineendhours", kEndCaption, MainEndSource, SetProjectBarEnd, CancelToProjectListTimeLine, "Text8"},
    {"f_main1endhours", kEndCaption, TaskEndSource, SetTaskEnd, CancelToTaskWindow, "Text8"},
    {"", kStartCaption, TaskStartSource, SetTaskStart, CancelToTaskWindow, "Text3"},
};

// Falls back to the last row, so a target is always returned.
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

// The place is kept in int16_t globals, so, for example, 40000 is stored as 32767.
int16_t ClampToInt16(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

// A Timeline column that g_TimelinePickerCol names (above 0) is made current again, then cleared
// so it is restored once only.
void RememberPlaceAndTimelineColumn()
{
    g_TimePickerLeft = ClampToInt16(Picker().left);
    g_TimePickerTop = ClampToInt16(Picker().top);
    if (g_TimelinePickerCol > 0) SetGridCol("F_Timeline2", "MSFlexGrid1", g_TimelinePickerCol);
    g_TimelinePickerCol = 0;
}

}  // namespace

// The next showing then sets up the lists again and places the picker from the main window.
void ResetTimePickerState()
{
    g_TimePickerLeft = g_TimePickerTop = 0;
    g_TimePickerSetUp = 0;
}

// The hour comes from the first two characters and the minutes from characters 4 and 5. For
// example, "08:30 PM" gives hour index 7, minutes index 2 and half 1. For "8:30 PM" the minutes
// read "0 ", so no minutes item is chosen. Only a capital "PM" gives half 1. A text of three
// characters or fewer chooses no minutes.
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

// PlaceTimePicker runs first because it performs the one-time set-up, so the lists hold items
// before ChooseItem picks from them.
void ShowTimePicker()
{
    PlaceTimePicker();
    const TimePickerTarget& target = TargetOf(g_CallerForm);
    Picker()[kSetButton].caption = TranslateText(target.caption);
    const TimeChoice choice = TimeChoiceOf(target.source());
    ChooseItem(kHourList, choice.hour);
    ChooseItem(kMinuteList, choice.minutes);
    ChooseItem(kHalfList, choice.half);
}

// Index 0 is Set and index 1 is Cancel. Any other index only remembers the place. A successful
// setter hides the picker itself.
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

// The click handler passes the Command1 control's array index through as the button index.
void RegisterTimePickerWindow()
{
    RegisterFormDesign(kTimePickerForm, DesignTimePicker);
    SetEventHandler(kTimePickerForm, "Command1", EventKind::Click,
                    [](ControlEvent& e) { TimePickerButtonClick(static_cast<int16_t>(e.index)); });
}

}  // namespace tw
