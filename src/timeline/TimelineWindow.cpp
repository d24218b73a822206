#include "timeline/TimelineWindow.h"

#include "app/WindowNames.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costwindows/CostControls.h"
#include "costwindows/EstimatePanel.h"
#include "files/FileCommands.h"
#include "windowmodels/Forms.h"
#include "windowmodels/Grid.h"
#include "platform/Services.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineBars.h"
#include "timeline/TimelineCommands.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineHeader.h"
#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineScale.h"
#include "mainwindow/Views.h"
#include "timeline/TimelineWindowState.h"

#include <algorithm>

namespace tw {

int16_t g_TimelineRefreshEnabled = -1;
bool g_Timeline2Rebuilding = false;
int16_t g_Timeline2GridUpdating = 0;
int32_t g_Timeline2GridUpdateDepth = 0;
int32_t g_Timeline2GridRowLimit = 400;
int32_t g_Timeline2GridRowsShown = 0;
float g_Timeline2RowFraction = 0;
int32_t g_Timeline2PanelWidth = 1;
int16_t g_TimelinePickerCol = 0;
bool g_LinkDragActive = false;
bool g_NewTaskDragActive = false;
int16_t g_TimelinePaintDepth = 0;

namespace {

constexpr int kMinimumChartWidth = 500;      // twips: the chart panel is never narrower
// twips: the navigation strip with its captions whole: "<<", "<", ">" and ">>",
// both zoom buttons and a read-out such as "Sep  2026 -> Oct  2026"
constexpr int kNavigationStripWidth = 4 * 375 + 2 * 1500 + 2400;
constexpr int kWindowMargin = 700;           // twips below the panels for caption, menus and borders
constexpr long kGridBackColor = 0x80FFFF;    // light yellow
constexpr long kGridEmptyAreaColor = 0xF0F0F0;   // the window's face: the sliver beside the last column shows no band
constexpr int kMaxYearsAhead = 25;           // a subproject without tasks opens this far ahead

bool IsTrueText(const std::string& text)
{
    std::string t = LowerCase(Trim(text));
    return t == "true" || (Val(t) != 0);
}

// Step 1 of the refresh: a window too narrow for the grid panel and the chart's
// navigation strip (500 twips of chart after a splitter drag) is widened when it
// is in the normal state; the resize this raises is ignored. A chart 500 twips
// wide as it opens would lay its zoom buttons over each other.
void KeepMinimumWidth(FormState& window)
{
    // The chart panel gets what the splitter and a 200-twip margin leave
    // (PlaceChartPanel). A grid panel the user chose with the splitter keeps the
    // narrow chart the user dragged it to.
    const bool panelChosen = g_Timeline2PanelWidth > 1;
    int needed = window[kGridButtonStrip].width +
                 (panelChosen ? kMinimumChartWidth : window[kTimelineSplitter].width + 200 + kNavigationStripWidth);
    if (needed <= window.width) return;
    g_TimelineRefreshEnabled = 0;
    if (window.windowState == 0) window.width = needed;
    g_TimelineRefreshEnabled = -1;
}

void SetIfPositive(int& target, int value)
{
    if (value > 0) target = value;
}

void PlaceGridPanel(FormState& window, int height, int statusHeight)
{
    ControlState& toolStrip = window[kTimelineToolStrip];
    ControlState& outlineStrip = window[kGridButtonStrip];
    toolStrip.left = toolStrip.top = 0;
    outlineStrip.left = toolStrip.left;
    outlineStrip.top = toolStrip.top + toolStrip.height;
    ControlState& grid = window[kTimelineGrid];
    grid.left = outlineStrip.left;
    grid.width = outlineStrip.width + 30;
    grid.top = outlineStrip.height + toolStrip.height + 30;
    SetIfPositive(grid.height, height - toolStrip.height - outlineStrip.height - statusHeight - kWindowMargin);
}

// Step 6: the duration heading follows the unit; the selection and edit box stay.
void RewriteDurationHeading(FormState& window)
{
    GridState& grid = window[kTimelineGrid].grid;
    int row = grid.row, col = grid.col;
    bool editing = window[kTimelineEditBox].visible;
    SetGridRow(kTimelineForm, kTimelineGrid, 0);
    SetGridCol(kTimelineForm, kTimelineGrid, 2);
    Form(kTimelineForm)[kTimelineGrid].grid.SetText(0, 2, TimelineDurationHeading());
    CurrentServices().Yield();
    SetGridRow(kTimelineForm, kTimelineGrid, row);
    SetGridCol(kTimelineForm, kTimelineGrid, col);
    if (editing) ShowTimelineTaskInfo();
    CurrentServices().Yield();
}

void PlaceChartPanel(FormState& window, int width, int height, int statusHeight)
{
    ControlState& toolStrip = window[kTimelineToolStrip];
    ControlState& outlineStrip = window[kGridButtonStrip];
    ControlState& splitter = window[kTimelineSplitter];
    splitter.left = outlineStrip.width;
    splitter.top = outlineStrip.top;
    SetIfPositive(splitter.height, height - toolStrip.height - statusHeight - kWindowMargin);
    ControlState& panel = window[kChartPanel];
    panel.left = splitter.left + splitter.width;
    panel.top = splitter.top;
    SetIfPositive(panel.height, height - toolStrip.height - statusHeight - kWindowMargin);
    SetIfPositive(panel.width, width - splitter.left - splitter.width - 200);
    panel.width = std::max(panel.width, kMinimumChartWidth);
    ControlState& strip = window[kNavigationStrip];
    strip.left = strip.top = 0;
    strip.height = outlineStrip.height;
    strip.width = panel.width;
    ControlState& bottom = window[kChartBottomBar];
    bottom.width = panel.width;
    bottom.height = 300;
    SetIfPositive(bottom.top, panel.height - bottom.height - 40);
    bottom.left = 0;
    ControlState& chart = window[kTimelineChart];
    chart.left = 0;
    chart.top = strip.height + 40;
    SetIfPositive(chart.height, panel.height - bottom.height - strip.height - 40);
    chart.width = panel.width;
}

// Step 12: "<<", "<", Zoom In from the left; ">>", ">", Zoom Out from the right;
// the read-out Label1 between the zoom buttons.
void PlaceNavigationButtons(FormState& window)
{
    int stripWidth = window[kChartPanel].width, stripHeight = window[kNavigationStrip].height;
    auto button = [&window](int i) -> ControlState& { return window[ControlName(kNavigationButton, i)]; };
    for (int i = 0; i <= 11; ++i) {
        button(i).top = 0;
        button(i).height = stripHeight;
    }
    button(0).left = 0;
    for (int i : {2, 4, 6, 8}) button(i).left = button(i - 2).left + button(i - 2).width;
    button(10).left = button(2).left + button(2).width;
    button(10).width = 4 * button(2).width;
    button(1).left = stripWidth - button(1).width;
    for (int i : {3, 5, 7, 9}) button(i).left = button(i - 2).left - button(i).width;
    button(11).width = 4 * button(3).width;
    button(11).left = button(3).left - button(11).width;
    ControlState& readout = window[kScaleReadout];
    readout.top = 0;
    readout.height = stripHeight;
    readout.left = button(10).left + button(10).width;
    SetIfPositive(readout.width, button(11).left - readout.left);
}

void CheckContentMode(FormState& window)
{
    TimelineMode mode = CurrentTimelineMode();
    window["m3_TimelineTasks"].checked = mode == kModeTasks;
    window["m3_ResourcesSummary"].checked = mode == kModeResources;
    window["m3_ResourcesByTask"].checked = mode == kModeResourcesByTask;
}

}  // namespace

void OpenTimelineWindow()
{
    Form(kMainForm).visible = false;
    g_TimelineStartDate = EarliestTimelineTaskStart();
    SelectTimelineScaleFromSettings();
    Form(kTimelineForm)["m3_MultipleProjects"].visible = false;
    RebuildTimelineView();
    if (Form(kTimelineForm)[kCostPanel].visible) RefreshEstimateGrids();
}

void RebuildTimelineView()
{
    g_Timeline2Rebuilding = true;
    FormState& window = Form(kTimelineForm);
    window.visible = true;
    window.caption = ProjectWindowCaption();
    CheckContentMode(window);
    g_Timeline2Rebuilding = false;
    SetTimelineGeometry();
    SetUpTimelineGrid();
    CurrentServices().Yield();
    EnterGridUpdate();
    SetGridRow(kTimelineForm, kTimelineGrid, 1);
    SetGridCol(kTimelineForm, kTimelineGrid, 1);
    LeaveGridUpdate();
    g_CurrentTask = 0;
    RedrawTimeline();
}

void RedrawTimeline()
{
    if (IsTrueText(g_OpenedFromSummary)) g_StartView = "timesheet";
    Form(kTimelineForm).enabled = true;
    FillTimelineGridRows(0);
    const GridState& before = Form(kTimelineForm)[kTimelineGrid].grid;
    int row = before.row, col = before.col;
    FillTimelineGridHeaders();
    col = std::min(col, Form(kTimelineForm)[kTimelineGrid].grid.Cols() - 1);
    SetGridCol(kTimelineForm, kTimelineGrid, col);
    SetGridRow(kTimelineForm, kTimelineGrid, row);
    // The edit box serves the task grid only: left standing, it would cover a
    // resource row with the name of the task edited last.
    if (CurrentTimelineMode() != kModeTasks) Form(kTimelineForm)[kTimelineEditBox].visible = false;
    // The full refresh below clears and draws the whole background again; only a
    // caller that holds the refresh back needs it drawn now.
    if (g_TimelineRefreshEnabled == 0) DrawTimelineHeaderDates();
    CurrentServices().Yield();
    if (g_TimelineMode != "tasks") RebuildTimelineLoadFiles();
    RefreshTimelineWindow();
    EnableTimelineViewButtons();
    SavePreferencesIfChanged();
}

void RefreshTimelineWindow()
{
    if (g_TimelineRefreshEnabled == 0) return;
    FormState& window = Form(kTimelineForm);
    KeepMinimumWidth(window);
    EnterGridUpdate();
    int16_t kept = g_CurrentTask;
    int width = window.width, height = window.height, statusHeight = window[kTimelineStatusBar].height;
    PlaceGridPanel(window, height, statusHeight);
    if (g_TimelineMode == "tasks") RewriteDurationHeading(window);
    PlaceChartPanel(window, width, height, statusHeight);
    PlaceNavigationButtons(window);
    ScaleTimelineChart();
    DrawTimelineHeaderDates();
    FormState& shown = Form(kTimelineForm);
    shown[kHiddenGrid].visible = false;
    shown[kTimelineEditBox].backColor = shown[kTimelineGrid].backColor = kGridBackColor;
    shown[kTimelineGrid].grid.backColor = kGridBackColor;
    shown[kTimelineGrid].grid.backColorBkg = kGridEmptyAreaColor;
    g_CurrentTask = kept;
    PaintTimelineChart(g_TimelineStartDate);
    g_CurrentTask = kept;
    LeaveGridUpdate();
    LayoutEstimateGrids();
}

void RedrawTimelineWindowInPlace()
{
    const GridState& grid = Form(kTimelineForm)[kTimelineGrid].grid;
    const int row = grid.row, col = grid.col;
    const int panelWidth = Form(kTimelineForm)[kGridButtonStrip].width;
    RebuildTimelineLoadFiles();
    g_TimelineRefreshEnabled = 0;   // one refresh below, after the cell is restored
    RedrawTimeline();
    g_TimelineRefreshEnabled = -1;
    SetGridCol(kTimelineForm, kTimelineGrid, col);
    SetGridRow(kTimelineForm, kTimelineGrid, row);
    Form(kTimelineForm)[kGridButtonStrip].width = panelWidth;
    RefreshTimelineWindow();
    Form(kTimelineForm)[kTimelineEditBox].visible = false;
}

void CountTimelineVisibleRows()
{
    const ControlState& control = Form(kTimelineForm)[kTimelineGrid];
    const GridState& grid = control.grid;
    int count = 0;
    for (int r = grid.topRow; r < grid.Rows() && grid.RowIsVisible(r, control.height); ++r) {
        ++count;
        if (r >= g_Timeline2GridRowLimit) break;
    }
    g_Timeline2GridRowsShown = count;
    int sum = grid.RowHeight(0);
    for (int r = grid.topRow; r < grid.topRow + count; ++r) sum += grid.RowHeight(r);
    int rowHeight = grid.RowHeight(1) > 0 ? grid.RowHeight(1) : 1;
    float fraction = static_cast<float>(control.height - sum - 320) / rowHeight;
    if (fraction > 1) fraction = 1;
    if (fraction > 0) --g_Timeline2GridRowsShown;
    g_Timeline2RowFraction = fraction;
}

void EnterGridUpdate()
{
    g_Timeline2GridUpdating = -1;
    ++g_Timeline2GridUpdateDepth;
}

void LeaveGridUpdate()
{
    if (--g_Timeline2GridUpdateDepth <= 0) {
        g_Timeline2GridUpdating = 0;
        g_Timeline2GridUpdateDepth = 0;
    }
}

double EarliestTimelineTaskStart()
{
    int year, month, day;
    DateParts(Today(), year, month, day);
    double earliest = DateSerial(year + kMaxYearsAhead, month, day);
    for (int16_t t = 1; t <= g_TaskCount; ++t) earliest = std::min(earliest, GetTask(g_SubprojectFiles, t).StartDate);
    return earliest;
}

void UnhookTimelineEditBox()
{
    // The edit box is never given another window procedure here: nothing to restore.
}

void OpenCostPanelOnGridTask(int tab)
{
    if (Form(kTimelineForm).visible && g_Timeline2GridUpdating == 0) SelectHighlightedTimelineTask();
    OpenCostPanel(tab);
}

void OpenTaskResources() { OpenCostPanelOnGridTask(kTaskResourcesTab); }
void OpenProjectResources() { OpenCostPanelOnGridTask(kAvailableResourcesTab); }


void ResetTimelineState()
{
    g_TimelineRefreshEnabled = -1;
    g_Timeline2Rebuilding = false;
    g_Timeline2GridUpdating = 0;
    g_Timeline2GridUpdateDepth = 0;
    g_Timeline2GridRowLimit = 400;
    g_Timeline2GridRowsShown = 0;
    g_Timeline2RowFraction = 0;
    g_Timeline2PanelWidth = 1;
    g_TimelinePickerCol = 0;
    g_LinkDragActive = g_NewTaskDragActive = false;
    g_TimelinePaintDepth = 0;
    g_Timeline2Columns = 31;
    g_Timeline2LegendWidth = 0;
    g_Timeline2PrintLegendColumns = 10;
    g_Timeline2HeaderRows = 2;
    g_Timeline2VisibleRows = 15;
    g_Timeline2QuarterDays = g_TimelineQuarterWidth = 90;
    ResetTimelineRows();
    ResetTimelineEditingState();
    ForgetStoredTaskLoads();
}

}  // namespace tw
