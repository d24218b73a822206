#include "mainwindow/GanttView.h"

#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "charts/GanttChart.h"
#include "charts/GanttControls.h"
#include "mainwindow/ControlStates.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/TaskDetails.h"
#include "mainwindow/Views.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "reports/ChartPrintDialog.h"
#include "project/TaskOperations.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

namespace {

struct GanttClassSizes {
    int16_t sizeClass;
    int16_t pageRows, stepDays;
};
// Classes not listed (5, 6, 7) keep the sizes they had.
constexpr GanttClassSizes kGanttClassSizes[] = {
    // class, chart rows, period columns before the row titles take theirs
    {1, 12, 20},
    {2, 15, 25},
    {3, 20, 32},
    {4, 25, 40},
};

constexpr ControlStateCell kShownOn{Visibility::Shown, Enabling::On};
constexpr ControlStateCell kShown{Visibility::Shown, Enabling::Keep};
constexpr ControlStateCell kOn{Visibility::Keep, Enabling::On};
constexpr ControlStateCell kOff{Visibility::Keep, Enabling::Off};

struct GanttStateRow {
    const char* control;
    ControlStateCell cell;
};
// The Gantt view starts from the PERT chart's states; these differ. The
// outline and task-cell commands act on grid cells, which the chart has none of.
constexpr GanttStateRow kGanttStates[] = {
    // control, state in the Gantt view
    {kAddRemoveTaskButton, kOff},
    {kInsertTaskButton, kOff},
    {kInsertRowButton, kOff},
    {kRemoveRowButton, kOff},
    {kInsertColumnButton, kOff},
    {kRemoveColumnButton, kOff},
    {"M1_AddTask", kOff},
    {"M1_DeleteTask", kOff},
    {"mAddColumn", kOff},
    {"mDeleteColumn", kOff},
    {"mAddRow", kOff},
    {"mDeleteRow", kOff},
    {"m1_Entry", kOn},
    {"m1_Pert", kOn},
    {kGanttViewEntry, kOff},
    {kPlanningViewButton, kOn},
    {kPertButton, kOn},
    {kGanttRowPointer, kShown},
    {kGanttOptionsMenu, kShownOn},
};

constexpr const char* kScaleDaysCaption = "Gantt TimeScale = Days";
constexpr const char* kScaleWeeksCaption = "Gantt TimeScale = Weeks";

enum NavigatorButton { kPeriodsBack, kPeriodsOn, kRowsUp, kRowsDown, kClose, kPrint, kTimescale };

bool IsGanttView() { return g_CurrentView == "gantt_n"; }

// The latest first period that still fills the chart with periods of the span.
int LastFirstPeriod() { return std::max(1, GanttSpanInPeriods() - g_GanttStepDays); }

void ApplySizeClass(int16_t sizeClass)
{
    for (const GanttClassSizes& sizes : kGanttClassSizes) {
        if (sizes.sizeClass != sizeClass) continue;
        g_GanttPageRows = sizes.pageRows;
        g_GanttBaseStepDays = sizes.stepDays;
    }
}

void ApplyGanttStates()
{
    ApplyViewControlStates(MainView::Pert);
    FormState& main = Form(kMainForm);
    for (const GanttStateRow& row : kGanttStates) ApplyControlStateCell(main[row.control], row.cell, ViewSituation{});
}

// The caption names the scale shown; the translated text stands for days as the preferences loader sets it.
void ShowScaleCaption()
{
    Form(kMainForm)[kGanttScaleEntry].caption =
        g_GanttScaleDays != 0 ? TranslateText(kScaleDaysCaption) : kScaleWeeksCaption;
}

// After the page moved to the first row, a selection below it would leave the
// pointer beside a row it does not name: the first row is selected instead.
void KeepSelectionOnPage()
{
    if (g_GanttSelRow < g_GanttFirstRow || g_GanttSelRow >= g_GanttFirstRow + g_GanttPageRows) {
        g_GanttSelRow = g_GanttFirstRow;
        ApplyGanttSelection();
    }
    PlaceGanttRowPointer();
}

void RestartAtFirstPeriodAndRow()
{
    g_GanttFirstPeriod = 1;
    g_GanttFirstRow = 1;
    RedrawGantt();
    KeepSelectionOnPage();
}

void SwitchScale()
{
    g_GanttScaleDays = g_GanttScaleDays != 0 ? 0 : -1;
    ShowScaleCaption();
}

// The rows move with the page, so the selection keeps its place on it.
void MoveRows(int delta)
{
    g_GanttFirstRow = static_cast<int16_t>(g_GanttFirstRow + delta);
    g_GanttSelRow = static_cast<int16_t>(g_GanttSelRow + delta);
    RedrawGantt();
    ApplyGanttSelection();
    PlaceGanttRowPointer();
}

// One page of periods or rows; a part page back returns to the first.
void NavigatePage(int index)
{
    switch (index) {
    case kPeriodsBack:
        if (g_GanttFirstPeriod <= 1) return;
        g_GanttFirstPeriod = static_cast<int16_t>(std::max(1, g_GanttFirstPeriod - g_GanttStepDays));
        RedrawGantt();
        break;
    case kPeriodsOn:
        if (g_GanttFirstPeriod > GanttSpanInPeriods() - g_GanttStepDays) return;
        g_GanttFirstPeriod = static_cast<int16_t>(g_GanttFirstPeriod + g_GanttStepDays);
        RedrawGantt();
        break;
    case kRowsUp:
        if (g_GanttFirstRow <= 1) return;
        MoveRows(-std::min<int>(g_GanttPageRows, g_GanttFirstRow - 1));
        break;
    case kRowsDown:
        if (g_GanttFirstRow > g_ReportRowCount - g_GanttPageRows) return;
        MoveRows(g_GanttPageRows);
        break;
    }
    SetGanttScrollRanges();
}

// A strip of buttons; the window's size and place come from the main window's layout.
void DesignGanttNavigator(FormState& form)
{
    constexpr const char* kCaptions[] = {"<", ">", "^", "v", "Close", "Print", "Timescale"};
    constexpr int kButtonWidth = 1050, kButtonHeight = 375, kGap = 60;
    form.caption = "Gantt Chart";
    for (int i = 0; i < static_cast<int>(std::size(kCaptions)); ++i) {
        ControlState& button = form[ControlName(kGanttNavigatorButton, i)];
        button.caption = kCaptions[i];
        button.left = kGap + i * (kButtonWidth + kGap);
        button.top = kGap;
        button.width = kButtonWidth;
        button.height = kButtonHeight;
    }
}

void CloseGanttNavigator()
{
    Form(kGanttNavigator).visible = false;
    FormState& main = Form(kMainForm);
    main.enabled = main.visible = true;
    SetFocusTo(kMainForm, kChartCanvas);
}

}  // namespace

void ShowGanttView()
{
    g_CurrentView = "gantt_n";
    ApplyGanttStates();
    LayoutWindows();
    // The chart and its range bars stay inside the window at every size.
    FitCanvasIntoWindow(g_CanvasLayout.left, g_CanvasLayout.top, g_CanvasLayout.width, g_CanvasLayout.height);
    ApplyCanvasLayout(g_CanvasLayout);
    Form(kMainForm)[kChartCanvas].visible = true;
    PlaceScrollPanelsAroundCanvas();
}

void EnterGanttView()
{
    g_GanttFontName = MainFontName(0);
    g_GanttRowsFlag = -1;
    ApplySizeClass(g_DisplaySizeClass);
    // The layout fits the base step; the row titles then take their columns from
    // it afresh on every entry, never from the step of the entry before.
    g_GanttStepDays = g_GanttBaseStepDays;
    ShowGanttView();
    g_GanttStepDays = GanttStepAfterTitles(g_GanttBaseStepDays, Form(kMainForm)[kGanttTitleColumns].value);
    g_CurrentTask = 0;
    g_GanttFirstPeriod = g_GanttFirstRow = g_GanttSelRow = 1;
    ComputeLatestTaskEnd();
    ComputeGanttSpan();
    BuildGanttRowMap();
    RedrawGantt();
    ApplyGanttSelection();
    PlaceGanttRowPointer();
    SetGanttScrollRanges();
    const FormState& main = Form(kMainForm);
    if (main.visible) SetFocusTo(kMainForm, kChartCanvas);
}

void SetGanttScrollRanges()
{
    g_SuppressEvents = -1;
    FormState& main = Form(kMainForm);
    ControlState& periods = main[kPeriodRangeBar];
    periods.min = 1;
    periods.max = LastFirstPeriod();
    periods.value = std::min<int>(g_GanttFirstPeriod, periods.max);
    ControlState& rows = main[kRowRangeBar];
    rows.min = 1;
    rows.max = std::max<int>(1, g_ReportRowCount);
    rows.value = std::clamp<int>(g_GanttSelRow, 1, rows.max);
    // The thumbs show where the chart stands, after keys and page buttons too.
    PlaceScrollThumb(ScrollAxis::Horizontal, std::min<int>(g_GanttFirstPeriod, periods.max));
    PlaceScrollThumb(ScrollAxis::Vertical, std::clamp<int>(g_GanttFirstRow, 1, rows.max));
    g_SuppressEvents = 0;
}

void ScrollGanttRows(int16_t position)
{
    int lastFirst = std::max(1, g_ReportRowCount - g_GanttPageRows + 1);
    int first = std::clamp<int>(position, 1, lastFirst);
    g_GanttSelRow = static_cast<int16_t>(g_GanttSelRow + first - g_GanttFirstRow);
    g_GanttFirstRow = static_cast<int16_t>(first);
    RedrawGantt();
    ApplyGanttSelection();
    PlaceGanttRowPointer();
}

void ScrollGanttPeriods(int16_t position)
{
    g_GanttFirstPeriod = static_cast<int16_t>(std::clamp<int>(position, 1, LastFirstPeriod()));
    RedrawGantt();
}

void ToggleGanttTimeScale()
{
    SwitchScale();
    SavePreferences();
    // The range bars belong to the view shown; another view keeps its own ranges.
    if (!IsGanttView()) return;
    RestartAtFirstPeriodAndRow();
    SetGanttScrollRanges();
}

void PrintGanttChart() { FillGanttPrinterList(); }

void OpenGanttNavigator()
{
    Form(kMainForm).enabled = false;
    Form(kGanttNavigator).visible = true;
    g_GanttFirstPeriod = g_GanttFirstRow = 1;
    ComputeLatestTaskEnd();
    ComputeGanttSpan();
    BuildGanttRowMap();
    RedrawGantt();
    KeepSelectionOnPage();
    SetGanttScrollRanges();
}

void ClickGanttNavigator(int index)
{
    switch (index) {
    case kClose: return CloseGanttNavigator();
    case kPrint: return PrintGanttChart();
    case kTimescale:
        SwitchScale();
        RestartAtFirstPeriodAndRow();
        SetGanttScrollRanges();
        return;
    default: NavigatePage(index);
    }
}

void RegisterGanttView()
{
    RegisterFormDesign(kGanttNavigator, DesignGanttNavigator);
    auto on = [](const char* form, const char* control, void (*command)()) {
        SetEventHandler(form, control, EventKind::Click, [command](ControlEvent&) { command(); });
    };
    on(kMainForm, kGanttViewEntry, EnterGanttView);
    on(kMainForm, kGanttScaleEntry, ToggleGanttTimeScale);
    for (int i = kPeriodsBack; i <= kTimescale; ++i)
        SetEventHandler(kGanttNavigator, ControlName(kGanttNavigatorButton, i), EventKind::Click,
                        [i](ControlEvent&) { ClickGanttNavigator(i); });
}

}  // namespace tw
