#include "calendarwindows/CalendarWindow.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/CalendarFile.h"
#include "calendarwindows/CalendarMonth.h"
#include "calendarwindows/CalendarWindowDesign.h"
#include "calendarwindows/DatePicker.h"
#include "calendarwindows/DayTypes.h"
#include "calendarwindows/ShiftSchedules.h"
#include "calendarwindows/WorkdayCalculator.h"
#include "calendar/WorkingTime.h"
#include "charts/GanttChart.h"
#include "charts/PertChart.h"
#include "mainwindow/MainControls.h"
#include "planning/DurationEntry.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineWindowState.h"
#include "app/WindowNames.h"

#include <algorithm>
#include <cmath>

namespace tw {

double g_CalendarDate = 0;
MonthGridTable g_MonthGrid{};
int16_t g_CalendarDaySelected = 0;
int16_t g_CalendarSelColumn = 1;
int16_t g_CalendarSelRow = 1;
int16_t g_CalendarWindowLeft = 0;
int16_t g_CalendarWindowTop = 0;
int16_t g_CalendarSetUp = 0;

namespace {

// The calendar commands of the three windows: the key each records in
// g_CallerForm and the windows it disables while the calendar is open.
struct CalendarOpener {
    const char* opener;
    const char* callerKey;
    const char* disabled[2];
    bool holdsTimelineGrid;   // the Timeline grid ignores its own events until the calendar closes
};
constexpr CalendarOpener kCalendarOpeners[] = {
    {kMainForm, kMainCaller, {kMainForm, nullptr}, false},
    {kSummaryForm, kSummaryForm, {kSummaryForm, nullptr}, false},
    {kTimelineForm, kMainCaller, {kTimelineForm, kMainForm}, true},
};

// The menu entries and tool buttons that run those commands.
struct OpenerControl {
    const char* form;
    const char* control;
};
constexpr OpenerControl kOpenerControls[] = {
    // window, control
    {kMainForm, "m1_Calendar"},     {kMainForm, kCalendarButton},    {kMainForm, kCalendarIcon},
    {kSummaryForm, "m2_Calendar"},   {kTimelineForm, "m3_SetCalendar"}, {kTimelineForm, kTimelineCalendarButton},
};

// The picker's window ends a margin below its two buttons (Select Date and
// Cancel, 2880 twips down, 330 high): no empty band under them.
constexpr int kPickerHeight = 2880 + 330 + 180;

// The layouts of the two modes, in twips. The picker's window is too small for
// the editor's controls, so only the month panel and the picker's buttons show.
struct CalendarLayout {
    int formHeight, formWidth;
    int panelHeight, panelWidth;   // Picture1, the month panel
    int gridHeight, gridWidth;     // Picture2, the month grid
    int titleWidth;                // Label1
    int cancelLeft, selectLeft;    // the picker's buttons Command2(1), Command2(2)
    bool picker;                   // the picker's buttons shown, Line1 hidden
    const char* caption;
};
constexpr CalendarLayout kEditorLayout = {6495, 6930, 3000, 4000, 2500, 3800, 2595, 2940, 180, false,
                                          "Project Working Calendar"};
constexpr CalendarLayout kPickerLayout = {kPickerHeight, 4000, 2700, 3500, 2200, 3300, 2115, 2460, 180, true,
                                          "Date-Picker Calendar"};
// Editor labels that would show through the bottom of the picker's window.
constexpr const char* kEditorLabelsUnderPicker[] = {kWorkdaysHeading,     kStandardScheduleCaption,
                                                   kThisDayScheduleCaption, kStandardFromCaption,
                                                   kStandardToCaption,   kThisDayFromCaption};

constexpr int kDoneButton = 0;
constexpr int kPickerCancelButton = 1;
constexpr int kSelectDateButton = 2;
constexpr int kEditorCancelButton = 3;

bool IsTimelineWindowVisible()
{
    const FormState* timeline = FindForm(kTimelineForm);
    return timeline && timeline->visible;
}

void CentreCalendarWindow()
{
    FormState& form = Form(kCalendarForm);
    form.left = static_cast<int>((CurrentServices().ScreenWidthTwips() - form.width) * 0.5);
    form.top = static_cast<int>((CurrentServices().ScreenHeightTwips() - form.height) * 0.5);
}

// The one-time set-up when the window is first opened.
void SetUpCalendarWindow()
{
    FormState& form = Form(kCalendarForm);
    for (int i = 0; i < 12; ++i) form[ControlName(kShiftBox, kShiftBoxTabOrder[i])].tabIndex = i;
    form.height = kEditorLayout.formHeight;
    form[kCustomDayButton].visible = true;
    form[kCustomDayMarker].enabled = true;
    for (const char* name : {kCalculatorStartTime, kCalculatorResultTime}) form[name].enabled = form[name].visible = true;
    form[kThisDayFromCaption].visible = true;
    CentreCalendarWindow();
    g_StandardDay = g_StandardDayEdit = StandardDayTable{};
    ResetStandardDay();
    SetSelectedDayToStandard();
    CurrentServices().Yield();
    TranslateForm(kCalendarForm);
    g_CalendarSetUp = -1;
}

void ShowUnitLabels()
{
    const std::string unit = g_DurationInHours == 0 ? "Days" : "Hours";
    Form(kMainForm)[kTaskDurationUnit].caption = unit;
    if (g_DurationInHours == 0 || g_HoursMode == -1) Form(kCalendarForm)[kCalculatorUnit].caption = unit;
}

void ReturnToCaller()
{
    if (LowerCase(g_CallerForm) == LowerCase(kSummaryForm)) {
        Form(kSummaryForm).enabled = true;
        int16_t mode = 0;
        RefreshProjectList(mode);
    } else if (IsTimelineWindowVisible()) {
        // Also when the Timeline window shows resources: it was disabled by its opener.
        ReturnToTimelineWindow();
    } else {
        FormState& main = Form(kMainForm);
        main.enabled = true;
        main.visible = true;
    }
}

// Done: the calendar as edited becomes the project's calendar.
void FinishCalendarEdit(bool customMarkerShown)
{
    if (g_ActiveShiftBox >= 0 && g_ActiveShiftBox <= 11) {
        ValidateShiftTimes();
        if (customMarkerShown) StoreSelectedDayShifts();
        BuildCumulativeWorkTable(g_WorkTableBaseDate);
    }
    g_ActiveShiftBox = -1;
    SaveCalendarFile();
    SnapUnlinkedTasksToWorkdays();
    if (IsTimelineWindowVisible()) ShowTimelineTaskCompletion();
    int16_t flag = 0;
    CommitDurationEntry(flag);
    Form(kMainForm).mousePointer = kPointerArrow;
    g_ProjectDirty = -1;
    if (g_CurrentView == "pert") RedrawPertChart(0);
    else if (g_CurrentView == "gantt_n") RedrawGantt();
    ShowUnitLabels();
    ComputeStandardDaySlots();
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
    ReturnToCaller();
    Form(kCalendarForm).visible = false;
}

// Cancel: nothing is saved, and the day types and shifts changed in the window
// are read back from the calendar as stored (the file, or the calendar in use
// that a save did not write), so later recalculations do not use them.
void CancelCalendarEdit()
{
    const int16_t activeBox = g_ActiveShiftBox;
    InitializeCalendarTables();
    g_ActiveShiftBox = activeBox;
    ReturnToCaller();
    Form(kCalendarForm).visible = false;
}

int16_t ClampToInt16(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

void RegisterOpeners()
{
    for (const OpenerControl& control : kOpenerControls) {
        const std::string opener = control.form;
        SetEventHandler(control.form, control.control, EventKind::Click,
                        [opener](ControlEvent&) { OpenCalendarWindow(opener); });
    }
}

void RegisterHandler(const char* control, EventKind kind, EventHandler handler)
{
    SetEventHandler(kCalendarForm, control, kind, std::move(handler));
}

}  // namespace

void ResetCalendarWindowState()
{
    g_CalendarDate = 0;
    g_PickedDate = 0;
    g_MonthGrid = MonthGridTable{};
    g_CalendarDaySelected = 0;
    g_CalendarSelColumn = g_CalendarSelRow = 1;
    g_CalendarWindowLeft = g_CalendarWindowTop = 0;
    g_CalendarSetUp = 0;
}

void OpenCalendarWindow(const std::string& opener)
{
    for (const CalendarOpener& entry : kCalendarOpeners) {
        if (opener != entry.opener) continue;
        if (entry.holdsTimelineGrid) EnterGridUpdate();
        g_CallerForm = entry.callerKey;
        for (const char* window : entry.disabled)
            if (window) Form(window).enabled = false;
        ShowCalendarForm(-1);
        return;
    }
}

void ShowCalendarForm(int16_t mode)
{
    if (g_CalendarSetUp == 0) SetUpCalendarWindow();
    Form(kCalendarForm).visible = false;
    CurrentServices().Yield();
    ShowDatePicker(mode);
    CurrentServices().Yield();   // the grid box takes the mode's size before it is scaled and drawn on
    InitializeCalendarTables();   // every opening starts from the calendar as stored
    DrawWeekdayHeader();
    BuildMonthGrid(g_CalendarDate);
    DrawCalendarMonth(g_CalendarDate);
    EnableShiftBoxes();
    ShowShiftBoxes();
    if (g_CalendarDaySelected == -1) HighlightCalendarDate(g_CalendarDate);
    Form(kCalendarForm).visible = true;
    CurrentServices().Yield();
}

void ShowDatePicker(int16_t editorFlag)
{
    const CalendarLayout& layout = editorFlag != 0 ? kEditorLayout : kPickerLayout;
    FormState& form = Form(kCalendarForm);
    form.height = layout.formHeight;
    form.width = layout.formWidth;
    form[kMonthArea].height = layout.panelHeight;
    form[kMonthArea].width = layout.panelWidth;
    form[kMonthGridBox].height = layout.gridHeight;
    form[kMonthGridBox].width = layout.gridWidth;
    form[kMonthTitle].width = layout.titleWidth;
    form[kPickerCancel].left = layout.cancelLeft;
    form[kSelectDate].left = layout.selectLeft;
    form[kPickerCancel].visible = form[kSelectDate].visible = layout.picker;
    form[kEditorRule].visible = !layout.picker;
    for (const char* label : kEditorLabelsUnderPicker) form[label].visible = !layout.picker;
    form.caption = layout.caption;
    ControlState& next = form[kMonthForwardButton];
    next.left = form[kMonthTitle].left + form[kMonthTitle].width;
    form[kFarForwardButton].left = next.left + next.width;
    if (layout.picker) {
        form[kSelectDate].caption = TranslateText(DatePickerCaption(g_CallerForm));
        g_CalendarDate = DateOnly(g_PickedDate);
        g_CalendarDaySelected = -1;
        PlaceDatePicker();
    } else {
        g_CalendarDate = DateOnly(g_DefaultStartDate);
        g_CalendarDaySelected = 0;
        CentreCalendarWindow();
    }
}

void CalendarButtonClick(int16_t index)
{
    const bool customMarkerShown = IsDayTypeMarkerShown(DayKind::Custom);
    HideDayTypeMarkers();
    g_CalendarDaySelected = 0;
    if (index == kDoneButton) FinishCalendarEdit(customMarkerShown);
    else if (index == kPickerCancelButton) CancelDatePick();
    else if (index == kSelectDateButton) SelectPickedDate();
    else if (index == kEditorCancelButton) CancelCalendarEdit();
    CurrentServices().Yield();
    const FormState& form = Form(kCalendarForm);
    g_CalendarWindowLeft = ClampToInt16(form.left);
    g_CalendarWindowTop = ClampToInt16(form.top);
    LeaveGridUpdate();   // closes the guard a Timeline command left open
    if (g_TimelinePickerCol > 0) {
        SetGridCol(kTimelineForm, kTimelineGrid, g_TimelinePickerCol);
        g_TimelinePickerCol = 0;
    }
}

// Both windows the opener disabled come back enabled: the main window stays
// hidden, but the Timeline window's buttons hand over to it.
void ReturnToTimelineWindow()
{
    EnterGridUpdate();
    Form(kTimelineForm).enabled = true;
    Form(kMainForm).enabled = true;
    RedrawTimelineWindowInPlace();
    SetFocusTo(kTimelineForm, Form(kTimelineForm).activeControl);
    Form(kMainForm).visible = false;
    LeaveGridUpdate();
}

void RegisterCalendarWindow()
{
    RegisterFormDesign(kCalendarForm, DesignCalendarWindow);
    RegisterHandler(kMonthStepButton, EventKind::Click, [](ControlEvent& e) { StepCalendarMonth(e.index); });
    RegisterHandler(kMonthGridBox, EventKind::MouseDown, [](ControlEvent& e) { SelectCalendarCell(e.x, e.y); });
    RegisterHandler(kDayTypeButton, EventKind::Click, [](ControlEvent& e) { MakeSelectedDayType(e.index); });
    RegisterHandler(kShiftBox, EventKind::KeyDown, [](ControlEvent& e) { ShiftBoxKeyDown(e.index, e.keyCode); });
    RegisterHandler(kShiftBox, EventKind::MouseDown, [](ControlEvent& e) { ShiftBoxMouseDown(e.index); });
    RegisterHandler(kShiftButton, EventKind::Click, [](ControlEvent& e) { ShiftButtonClick(e.index); });
    // The click of an option button comes after its check mark is in the model,
    // also when the chosen option is pressed again.
    RegisterHandler(kUnitOption, EventKind::Click, [](ControlEvent&) { ChooseDurationUnit(); });
    for (const char* box : {kCalculatorStartDate, kCalculatorDuration, kCalculatorStartTime})
        RegisterHandler(box, EventKind::KeyUp, [](ControlEvent& e) { CalculatorKeyUp(e.keyCode); });
    RegisterHandler(kCalendarCommand, EventKind::Click, [](ControlEvent& e) { CalendarButtonClick(e.index); });
    RegisterOpeners();
}

}  // namespace tw
