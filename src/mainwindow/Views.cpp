/*
 * Switches the main window's client area among the Planning View, the PERT chart and the TimeLine
 * view, and sizes each view for the display size class. kViewStates gives every named control one
 * cell per view, and ApplyViewControlStates applies the current view's column in table order.
 * kViewClassSizes gives each class its grid size, PERT cell count and canvas factor. For the PERT
 * chart, ComputePertCanvas derives the canvas from panel widths, window height, that factor and a
 * screen-height factor; the range bars and corner are then laid along the canvas's edges.
 */
#include "mainwindow/Views.h"

#include "app/WindowNames.h"
#include "app/Options.h"
#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "mainwindow/ControlStates.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningView.h"
#include "planning/TaskCommands.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineWindow.h"

#include <cmath>

namespace tw {

// Compared as text: only the exact string "True" counts, and ResetViewState writes "False" back.
std::string g_OpenedFromSummary = "False";

namespace {

// One row per display size class; rows are found by sizeClass, not by position.
struct ViewClassSizes {
    int16_t sizeClass;
    double canvasFactor;   // k: scales the PERT canvas
    int16_t pertCells;     // PERT cells across and down
    int16_t gridCols, gridRows;
};
// Rows are not in class order (1, 2, 5, 3, 6, 7, 4), so SizesOf searches by value. For example,
// class 3 gives factor 1.55, 7 PERT cells and a 35 by 20 grid.
constexpr ViewClassSizes kViewClassSizes[] = {
    // class, canvas factor, PERT cells, Planning View columns, rows
    {1, 1.0, 4, 20, 10}, {2, 1.25, 5, 25, 15}, {5, 1.4, 6, 30, 15}, {3, 1.55, 7, 35, 20},
    {6, 1.7, 8, 40, 25}, {7, 1.9, 9, 40, 25},  {4, 2.0, 10, 50, 30},
};

// Screen heights (twips) between the band edges, and the nominal height of each band.
struct ScreenBand {
    // Both edges are exclusive, and above == 0 means the band has no lower edge.
    int above, below;
    int nominal;
};
// The last band's 1 << 30 acts as an open top. A 9600-twip screen falls in (8800, 10100) with
// nominal 9000, giving a factor of about 1.067.
constexpr ScreenBand kScreenBands[] = {
    // above, below, nominal height
    {0, 8800, 7200},      {8800, 10100, 9000},   {10100, 11100, 10800}, {11100, 12500, 11520},
    {12500, 13750, 12960}, {13750, 15000, 14400}, {15000, 1 << 30, 15360},
};

// Taken off the canvas height together with the header height in ComputePertCanvas.
constexpr int kCanvasHeightMargin = 1100;   // twips left below the PERT canvas

// Shorthands for the cells of kViewStates; each name gives the Visibility and the Enabling it
// sets.
constexpr ControlStateCell kKeep{Visibility::Keep, Enabling::Keep};
constexpr ControlStateCell kShown{Visibility::Shown, Enabling::Keep};
constexpr ControlStateCell kHidden{Visibility::Hidden, Enabling::Keep};
constexpr ControlStateCell kShownOn{Visibility::Shown, Enabling::On};
constexpr ControlStateCell kShownOff{Visibility::Shown, Enabling::Off};
constexpr ControlStateCell kHiddenOff{Visibility::Hidden, Enabling::Off};
constexpr ControlStateCell kOn{Visibility::Keep, Enabling::On};
constexpr ControlStateCell kOff{Visibility::Keep, Enabling::Off};
// These two Enabling values depend on the ViewSituation built by ApplyViewControlStates:
// openedFromList and tasksMode.
constexpr ControlStateCell kOnUnlessFromList{Visibility::Keep, Enabling::UnlessFromList};
constexpr ControlStateCell kOnInTasksMode{Visibility::Keep, Enabling::InTasksMode};

// A control's key and its cell for each of the three views; CellFor picks the column.
struct ViewStateRow {
    const char* control;
    ControlStateCell planning, pert, timeSheet;
};
// The scroll panels and the canvas's place are set by the show routines and the
// Planning View's layout, not by this table.
constexpr ViewStateRow kViewStates[] = {
    // control, Planning View, PERT chart, TimeLine view
    {kPlanningGrid, kShown, kHidden, kHidden},
    {kRowTitlesPane, kShown, kHidden, kHidden},
    {kRowTitlesHeader, kShown, kHidden, kHidden},
    {kGridHeader, kShown, kHidden, kHidden},
    {kPlanningSplitter, kShownOn, kHiddenOff, kHiddenOff},
    {kTimeSheetSplitter, kHiddenOff, kHiddenOff, kShownOn},
    {kPromoteButton, kShown, kHidden, kHidden},
    {kDemoteButton, kShown, kHidden, kHidden},
    {kChartCanvas, kHidden, kShown, kHidden},
    {kGanttRowPointer, kHidden, kHidden, kHidden},
    {kTimeSheetPanel, kHiddenOff, kHiddenOff, kShownOn},
    {kTaskInfoBar, kShownOn, kOn, kKeep},
    {kTaskStartTimeBox, kOn, kOn, kOnInTasksMode},
    {kTaskNameBox, kOn, kOn, kOnInTasksMode},
    {kTaskDurationBox, kOn, kOn, kOnInTasksMode},
    {kTaskStartDateBox, kOn, kOn, kOnInTasksMode},
    {kPeriodRangeBar, kKeep, kKeep, kHidden},
    {kRowRangeBar, kKeep, kKeep, kHidden},
    {kUnderTitlesBar, kKeep, kHidden, kHidden},
    {kBarCorner, kKeep, kShown, kHidden},
    {kUnderTitlesFiller, kKeep, kHidden, kHidden},
    {kHeaderEndFiller, kShown, kHidden, kHidden},
    {kAddRemoveTaskButton, kShownOn, kOn, kOff},
    {kInsertTaskButton, kShownOn, kOn, kOff},
    {kInsertRowButton, kShownOn, kOn, kOff},
    {kRemoveRowButton, kShownOn, kOn, kOff},
    {kInsertColumnButton, kShownOn, kOn, kOff},
    {kRemoveColumnButton, kShownOn, kOn, kOff},
    {kRowCaption, kShown, kKeep, kKeep},
    {kColumnCaption, kShown, kKeep, kKeep},
    {kLinksButton, kShown, kKeep, kKeep},
    {kPredecessorsLabel, kShown, kKeep, kKeep},
    {kPlanningViewButton, kShownOff, kOn, kOnUnlessFromList},
    {kPertButton, kShownOn, kOff, kOnUnlessFromList},
    {kTimelineButton, kShownOn, kOn, kOff},
    {kLinksBacking, kShownOn, kKeep, kKeep},
    {kNotesBacking, kShownOn, kKeep, kKeep},
    {kPrintIcon, kShownOn, kShownOn, kShownOn},
    {kPrintIconBlank, kShownOn, kHiddenOff, kKeep},
    {kLinksIconBlank, kShownOn, kKeep, kKeep},
    {kTaskLinksPicture, kShownOn, kKeep, kKeep},
    {kNotesIconBlank, kShownOn, kKeep, kKeep},
    {"M1_Edit", kShownOn, kShownOn, kHiddenOff},
    {"m1_CopyTask", kOn, kOn, kKeep},
    {"m1_PasteTask", kOn, kOn, kKeep},
    {"M1_AddTask", kOn, kOn, kKeep},
    {"M1_DeleteTask", kOn, kOn, kKeep},
    {"mAddColumn", kOn, kOn, kKeep},
    {"mDeleteColumn", kOn, kOn, kKeep},
    {"mAddRow", kOn, kOn, kKeep},
    {"mDeleteRow", kOn, kOn, kKeep},
    {"m1_Entry", kShownOff, kOn, kOnUnlessFromList},
    {"m1_Pert", kShownOn, kOff, kOnUnlessFromList},
    {kGanttViewEntry, kShownOn, kOn, kOnUnlessFromList},
    {"m1_Print", kOn, kOn, kOn},
    {"M1_PrintPrinter", kKeep, kKeep, kOn},
    {"M1_PrintGraphicsFile", kOff, kHiddenOff, kHiddenOff},
    {"m1_EntryViewOptions", kShown, kKeep, kKeep},
    {"m1_PertChart1", kShown, kKeep, kKeep},
    {"m1_CP", kShown, kKeep, kKeep},
    {"m1_CP_Normal", kShown, kKeep, kKeep},
    {"m1_CP_AllCritical", kShown, kKeep, kKeep},
    {"m1_CP_NonCritical", kShown, kKeep, kKeep},
    {"m1_IndicateImportant", kShown, kKeep, kKeep},
    {"m1_ASAP", kShown, kKeep, kKeep},
    {"m1_TimeSheetTasks", kShown, kKeep, kKeep},
    {"m1_TimeSheetResources", kShown, kKeep, kKeep},
    {"m1_TimeSheetResourcesByTask", kShown, kKeep, kKeep},
    {"m1_TimeSheetSep", kShown, kKeep, kKeep},
    {"m1_TaskNumberingStyle", kKeep, kKeep, kShown},
};

// Linear search. An unknown class, such as 0, falls back to the first row and so sizes like class
// 1.
const ViewClassSizes& SizesOf(int16_t sizeClass)
{
    for (const ViewClassSizes& entry : kViewClassSizes)
        if (entry.sizeClass == sizeClass) return entry;
    return kViewClassSizes[0];
}

// The switch covers every MainView value; the trailing kKeep only catches a value outside the
// enum.
ControlStateCell CellFor(const ViewStateRow& row, MainView view)
{
    switch (view) {
    case MainView::Planning: return row.planning;
    case MainView::Pert: return row.pert;
    case MainView::TimeSheet: return row.timeSheet;
    }
    return kKeep;
}

// Twip values go through RoundBankers before the cast, so the cast does not just drop the
// fraction.
int Round(double twips) { return static_cast<int>(RoundBankers(twips)); }

// A normal window is maximised, a maximised one made normal, as the last state the user chose.
void RestoreWindowState()
{
    FormState& main = Form(kMainForm);
    // Any other state, or one that already agrees with g_MainMaximized, is left as it is.
    if (main.windowState == 0 && g_MainMaximized != 0) main.windowState = 2;
    else if (main.windowState == 2 && g_MainMaximized == 0) main.windowState = 0;
}

// Puts both the first shown cell and the selected cell at (1, 1), then recomputes the columns and
// rows in use.
void ResetPertCursor()
{
    g_PertFirstCol = g_PertFirstRow = g_PertSelCol = g_PertSelRow = 1;
    g_ColsInUse = LastTaskColumn();
    UpdateRowsInUse();
}

// PlaceScrollPanelsAroundCanvas reads the canvas from the control mirror, so the new geometry must
// be copied into kChartCanvas before it runs.
void PlacePertCanvas()
{
    FormState& main = Form(kMainForm);
    ControlState& vertical = main[kRowRangeBar];
    PertCanvasPlacement canvas =
        ComputePertCanvas(g_DisplaySizeClass, CurrentServices().ScreenHeightTwips(), vertical.width);
    FitCanvasIntoWindow(canvas.left, canvas.top, canvas.width, canvas.height);
    ControlState& picture = main[kChartCanvas];
    picture.left = canvas.left;
    picture.top = canvas.top;
    picture.width = canvas.width;
    picture.height = canvas.height;
    CurrentServices().ControlSurface(kMainForm, kChartCanvas).Cls();
    CurrentServices().Yield();
    PlaceScrollPanelsAroundCanvas();
}

}  // namespace

// Each bar takes its size from the canvas. For a canvas at left 100, top 500, 9000 wide and 6000
// high, the vertical bar gets left 9100, top 500 and height 6000, and the horizontal bar gets top
// 6500 and width 9000. The corner then goes to (9100, 6500), with the vertical bar's width and the
// horizontal bar's height.
void PlaceScrollPanelsAroundCanvas()
{
    FormState& main = Form(kMainForm);
    const ControlState& canvas = main[kChartCanvas];
    ControlState& vertical = main[kRowRangeBar];
    ControlState& horizontal = main[kPeriodRangeBar];
    vertical.left = canvas.left + canvas.width;
    vertical.top = canvas.top;
    vertical.height = canvas.height;
    horizontal.left = canvas.left;
    horizontal.top = canvas.top + canvas.height;
    horizontal.width = canvas.width;
    vertical.visible = horizontal.visible = true;
    // The panels are initialised only after the bars they lie over have their final geometry.
    InitVerticalScrollPanel();
    InitHorizontalScrollPanel();
    ControlState& corner = main[kBarCorner];
    corner.top = horizontal.top;
    corner.left = vertical.left;
    corner.width = vertical.width;
    corner.height = horizontal.height;
    corner.visible = true;
}

PertCanvasPlacement ComputePertCanvas(int16_t sizeClass, int screenHeightTwips, int verticalBarWidth)
{
    double k = SizesOf(sizeClass).canvasFactor;
    PertCanvasPlacement canvas;
    canvas.left = g_LeftPanelLeft;
    canvas.top = g_HeaderHeight + g_ToolbarTop;
    canvas.width = Round((g_LeftPanelWidth + g_RightPanelWidth) * k) - verticalBarWidth;
    // Only size classes other than 1 use the screen-height factor.
    double f = sizeClass == 1 ? 1.0 : ScreenHeightFactorOf(screenHeightTwips);
    // The header height and the margin are subtracted after scaling; they are not scaled
    // themselves.
    canvas.height = Round(g_MainHeight * f * k - g_HeaderHeight - kCanvasHeightMargin);
    // barLeft and barTop are just the canvas's right and bottom edges.
    canvas.barLeft = canvas.left + canvas.width;
    canvas.barTop = canvas.top + canvas.height;
    return canvas;
}

// A height exactly at a band edge lies in no band and keeps the factor 1.
float ScreenHeightFactorOf(int screenHeightTwips)
{
    for (const ScreenBand& band : kScreenBands) {
        // Because the first band has above == 0, heights below 8800, including zero and negatives,
        // all fall into it.
        bool inBand = screenHeightTwips < band.below && (band.above == 0 || screenHeightTwips > band.above);
        if (!inBand) continue;
        float quotient = static_cast<float>(screenHeightTwips) / static_cast<float>(band.nominal);
        // A quotient outside 0.7 to 1.3 falls back to 1. In the first band, 4000 twips gives
        // 0.556, so the factor is 1; 6000 twips gives 0.833, which is kept.
        return quotient < 0.7f || quotient > 1.3f ? 1.0f : quotient;
    }
    // Also reached for heights at or above 1 << 30.
    return 1.0f;
}

float ScreenHeightFactor() { return ScreenHeightFactorOf(CurrentServices().ScreenHeightTwips()); }

void ApplyViewControlStates(MainView view)
{
    ViewSituation situation;
    // The caller form is compared case-insensitively, but the timeline mode must equal "tasks"
    // exactly.
    situation.openedFromList = LowerCase(g_CallerForm) == LowerCase(kSummaryForm);
    situation.tasksMode = g_TimelineMode == "tasks";
    FormState& main = Form(kMainForm);
    for (const ViewStateRow& row : kViewStates) ApplyControlStateCell(main[row.control], CellFor(row, view), situation);
}

void ShowPlanningView()
{
    g_CurrentView = "entry";
    ApplyViewControlStates(MainView::Planning);
}

void ShowPertView()
{
    g_CurrentView = "pert";
    ApplyViewControlStates(MainView::Pert);
    // In the PERT column the range bars are set to kKeep, so they are shown here by the
    // scroll-panel step of PlacePertCanvas.
    PlacePertCanvas();
    Form(kMainForm)[kChartCanvas].visible = true;
}

void ShowTimeSheetView()
{
    // The load files and the embedded timeline are prepared before the table's TimeLine column is
    // applied.
    RebuildTimeSheetLoadFiles();
    SetupEmbeddedTimeLine();
    RestoreWindowState();
    ApplyViewControlStates(MainView::TimeSheet);
    // Run after the table, which already hides both range bars in this view.
    HideScrollPanels();
}

void EnterPlanningView(bool resetSplitter)
{
    if (g_OpenedFromSummary == "True") g_StartView = "entry";
    RestoreWindowState();
    const ViewClassSizes& sizes = SizesOf(g_DisplaySizeClass);
    g_GridCols = sizes.gridCols;
    g_GridRows = sizes.gridRows;
    // The selection is reset before layout and drawing, so neither uses a cell from an earlier
    // grid size.
    g_SelectedCell = {0, 0};
    g_SelectedRow = 1;
    LayoutPlanningView(resetSplitter);
    LayoutPlanningHeader();
    ShowPlanningView();
    RefreshOutlineRows();
    RedrawPlanningGrid(0);
    ResetPertCursor();
    // The PERT extra columns and rows follow the grid's size; for class 5 these are 30 and 15.
    g_PertExtraCols = g_GridCols;
    g_PertExtraRows = g_GridRows;
}

void EnterPertView()
{
    ShowPertView();
    // Clears any drag left from before and hides the drag line and label.
    g_DragSourceTask = 0;
    Form(kMainForm)[kChartDragLine].visible = Form(kMainForm)[kChartDragLabel].visible = false;
    g_PertFontName = MainFontName(0);
    ResetPertCursor();
    RestoreWindowState();
    // PERT extra cells are square here; for class 4, both are 10.
    g_PertExtraCols = g_PertExtraRows = SizesOf(g_DisplaySizeClass).pertCells;
    g_CurrentTask = 1;
    PutPertCursorOnTask(g_CurrentTask);   // task 1 need not sit in the first cell
    RouteTaskLinks();
    RedrawPertChart(0);
    ShowUndrawnLinksHint();
    UpdateViewControls(-1);
    UpdateTaskExpandButton();
    ShowTaskDetails(g_CurrentTask);
    SetPertScrollRanges();
    const FormState& main = Form(kMainForm);
    // The count check keeps at() from throwing when the canvas is not in the control map; focus
    // goes to the canvas only if the window is visible and the canvas enabled.
    if (main.visible && main.controls.count(kChartCanvas) && main.controls.at(kChartCanvas).enabled)
        SetFocusTo(kMainForm, kChartCanvas);
}

// Only the opened-from-summary flag is reset.
void ResetViewState() { g_OpenedFromSummary = "False"; }

}  // namespace tw
