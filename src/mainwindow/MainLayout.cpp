/*
 * Computes and applies the main window's layout, then keeps the task controls and the current view
 * in step with the selection. The canvas size comes from the panel sizes scaled by a factor for
 * the display size class. The Gantt panes are given in canvas units and converted to twips with
 * the canvas's own scale. The Planning View's row-header column unloads elements 1 to 50 and
 * rebuilds them from element 0. Layouts are first computed into CanvasLayout or RowHeaderLayout
 * and then written into the Form models. g_CanvasLayout keeps the last canvas placed, and
 * g_TaskSelected keeps the last selection state.
 */
#include "mainwindow/MainLayout.h"

#include "app/WindowNames.h"
#include "app/Values.h"
#include "charts/GanttChart.h"
#include "charts/GanttControls.h"
#include "charts/PertChart.h"
#include "mainwindow/MainControls.h"
#include "planning/TaskNotes.h"
#include "schedulewindows/LinkControls.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/OutlineLookups.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineWindowState.h"

#include <algorithm>

namespace tw {

// Written only by UpdateViewControls and ResetMainLayoutState.
int16_t g_TaskSelected = 0;
CanvasLayout g_CanvasLayout;

namespace {

// Canvas growth per display size class; the classes not listed (5, 6, 7) keep
// the canvas size they had.
struct CanvasFactor {
    int16_t sizeClass;
    double factor;
};
// A size class missing from this table makes FindCanvasFactor return nullptr, so the canvas keeps
// its previous size.
constexpr CanvasFactor kCanvasFactors[] = {
    // class, factor on width and height
    {1, 1.0},
    {2, 1.25},
    {3, 1.6},
    {4, 1.9},
};

constexpr int kCanvasHeightMargin = 800;          // twips kept below the canvas for the bars and the status bar
constexpr double kPaneWidth = 250;                 // canvas units across the three Gantt panes
// 250 / 25 gives 10 canvas units per HScroll3 step. A value of 5 makes the row-name pane 50 units
// wide, which leaves 200 of the 250 units to the date header and the bars.
constexpr double kRowNameUnitsPerStep = 250.0 / 25;   // HScroll3 steps to row-name pane width
constexpr int kGanttWindowWidth = 9600, kGanttWindowHeight = 7200;

// Element 0 stays loaded and is the template from which elements 1 to 50 are rebuilt.
constexpr int kRowHeaderElements = 51;             // Label11(0..50), Text2(0..50)
constexpr double kRowHeaderWidthUnits = 100;
constexpr double kCodeLabelUnits = 30;             // the WBS label's share of a column 2750 twips wide
// Columns up to 2750 twips wide give the label 30 units. Wider columns shrink it in proportion: a
// 5500-twip column gives 15 units.
constexpr int kCodeLabelReferenceTwips = 2750;
constexpr double kMinTitleUnits = 80;

constexpr const char* kMainWindowFont = "MS Sans Serif";
constexpr const char* kTimeSheetKeys[] = {"timesheet-year", "timesheet-month", "timesheet-week", "timesheet-day",
                                          "timesheet-quarter"};

const CanvasFactor* FindCanvasFactor(int16_t sizeClass)
{
    for (const CanvasFactor& entry : kCanvasFactors)
        if (entry.sizeClass == sizeClass) return &entry;
    return nullptr;
}

// For example, a base of 8000 twips with factor 1.25 gives 10000.
int CanvasDimension(int base, double factor) { return static_cast<int>(RoundBankers(base * factor)); }

void LayoutGanttPanes(CanvasLayout& canvas, int panelStep)
{
    // The date header takes the top 20 units. The row names and the bars share the 120 units below
    // it, side by side. The bars start where the row names end.
    canvas.rowNames = {0, 20, panelStep * kRowNameUnitsPerStep, 120};
    double chartLeft = canvas.rowNames.left + canvas.rowNames.width;
    double chartWidth = kPaneWidth - canvas.rowNames.width;
    canvas.dateHeader = {chartLeft, 0, chartWidth, 20};
    canvas.bars = {chartLeft, 20, chartWidth, 120};
    // The panes' own scales are fixed and do not depend on the canvas size or on panelStep.
    canvas.rowNamesScale = {0, 0, 50, 120};
    canvas.dateHeaderScale = {0, 0, 190, 20};
    canvas.barsScale = {0, 0, 190, 120};
}

// A pane given in canvas units, in twips from the canvas's top-left corner.
void PlaceInCanvas(ControlState& control, const ScaledRect& pane, const CanvasLayout& canvas)
{
    // Example: g_GanttStepDays 18 gives a scale of -10 to 250, a span of 260. A canvas 5200 twips
    // wide then has 20 twips per unit, so a pane at left 0 lands at (0 + 10) * 20 = 200 twips.
    double twipsPerUnitX = canvas.width / (canvas.scaleRight - canvas.scaleLeft);
    double twipsPerUnitY = canvas.height / (canvas.scaleBottom - canvas.scaleTop);
    control.left = static_cast<int>(RoundBankers((pane.left - canvas.scaleLeft) * twipsPerUnitX));
    control.top = static_cast<int>(RoundBankers((pane.top - canvas.scaleTop) * twipsPerUnitY));
    control.width = static_cast<int>(RoundBankers(pane.width * twipsPerUnitX));
    control.height = static_cast<int>(RoundBankers(pane.height * twipsPerUnitY));
}

void PlaceGanttWindow()
{
    FormState& gantt = Form(kGanttNavigator);
    gantt.width = kGanttWindowWidth;
    gantt.height = kGanttWindowHeight;
    // Centred on the screen; a screen smaller than the window gives a negative left or top.
    gantt.left = static_cast<int>((CurrentServices().ScreenWidthTwips() - kGanttWindowWidth) * 0.5);
    gantt.top = static_cast<int>((CurrentServices().ScreenHeightTwips() - kGanttWindowHeight) * 0.5);
}


// An unloaded element of a control array: hidden, with nothing in it.
void UnloadElement(FormState& form, const std::string& name)
{
    // A default ControlState replaces the element completely, dropping any caption, text or
    // geometry it had.
    ControlState unloaded;
    unloaded.visible = false;
    form.controls[name] = unloaded;
}

// Places one element given in the column's units (100 across, one per row down).
void PlaceInRowHeader(ControlState& control, double left, double top, double width, const ControlState& column,
                      int rows)
{
    // Example: a column 2000 twips wide and 4000 high with 20 rows gives 20 twips per unit across
    // and 200 twips per row, so row i starts at i * 200.
    double twipsPerUnitX = column.width / kRowHeaderWidthUnits;
    double twipsPerRow = static_cast<double>(column.height) / rows;
    control.left = static_cast<int>(RoundBankers(left * twipsPerUnitX));
    control.top = static_cast<int>(RoundBankers(top * twipsPerRow));
    control.width = static_cast<int>(RoundBankers(width * twipsPerUnitX));
    control.height = static_cast<int>(RoundBankers(twipsPerRow));
    control.visible = true;
}

void ApplyRowHeaderLayout(FormState& main, const RowHeaderLayout& layout)
{
    // The copies are taken before the loop, so later elements start from element 0 as it was, not
    // from the element 0 this loop clears and places.
    const ControlState column = main[kRowTitlesPane];
    ControlState first = main[ControlName(kRowNumberLabel, 0)];
    ControlState firstTitle = main[ControlName(kRowTitleBox, 0)];
    for (int i = 0; i < layout.rows; ++i) {
        ControlState& label = main[ControlName(kRowNumberLabel, i)];
        ControlState& title = main[ControlName(kRowTitleBox, i)];
        if (i > 0) {   // a newly loaded element starts as a copy of element 0
            label = first;
            title = firstTitle;
        }
        label.caption.clear();
        title.text.clear();
        PlaceInRowHeader(label, 0, i, layout.labelWidth, column, layout.rows);
        PlaceInRowHeader(title, layout.textLeft, i, layout.textWidth, column, layout.rows);
    }
}

void EnableSelectedTaskControls()
{
    FormState& main = Form(kMainForm);
    // In the Gantt view the Links button and the Task Links icon are disabled, and the icon is
    // also hidden.
    bool gantt = g_CurrentView == "gantt_n";
    main[kNotesButton].enabled = true;
    main[kLinksButton].enabled = !gantt;
    main[kCostButton].enabled = true;
    main[kTaskLinksPicture].enabled = main[kTaskLinksPicture].visible = !gantt;
    SetNotesButtonState(-1, 0);
    main[kAssignResourcesPicture].enabled = main[kAssignResourcesPicture].visible = true;
    // Opened from the summary window, the Task Links icon is hidden and the notes button state is
    // reset.
    if (LowerCase(g_CallerForm) == LowerCase(kSummaryForm)) {
        main[kTaskLinksPicture].visible = false;   // its enabled state stays
        SetNotesButtonState(0, 0);
    }
}

void DisableTaskControls()
{
    FormState& main = Form(kMainForm);
    main[kInsertTaskButton].enabled = false;
    main[kAddRemoveTaskButton].enabled = false;
    // "+-T" marks the button as having no defined action while nothing is selected.
    main[kAddRemoveTaskButton].caption = "+-T";
    for (int i = 0; i <= 2; ++i) main[ControlName(kTaskButton, i)].enabled = false;
    main[kTaskLinksPicture].enabled = main[kTaskLinksPicture].visible = false;
    SetNotesButtonState(0, 0);
    main[kAssignResourcesPicture].enabled = main[kAssignResourcesPicture].visible = false;
}

}  // namespace

void RedrawCurrentView()
{
    // A view key other than these four redraws nothing.
    if (g_CurrentView == "pert") {
        RedrawPertChart(0);
    } else if (g_CurrentView == "gantt_n") {
        RedrawGanttAfterEdit();
    } else if (IsTimeSheetView(g_CurrentView)) {
        RebuildTimeSheetLoadFiles();
        RefreshTimeSheet();
    } else if (g_CurrentView == "entry") {
        RedrawPlanningGrid(0);
    }
}

CanvasLayout ComputeCanvasLayout(int16_t sizeClass, int previousWidth, int previousHeight, int panelStep)
{
    CanvasLayout canvas;
    canvas.left = 0;
    // The canvas sits directly below the header and the toolbar.
    canvas.top = g_HeaderHeight + g_ToolbarTop;
    canvas.width = previousWidth;
    canvas.height = previousHeight;
    if (const CanvasFactor* entry = FindCanvasFactor(sizeClass)) {
        int width = g_LeftPanelWidth + g_RightPanelWidth;
        // Example: class 2 with panels of 4000 + 4000 twips gives a width of 10000. A main height
        // of 9000 with a header of 1000 gives (9000 - 800 - 1000) * 1.25 = 9000.
        int height = (g_MainHeight + (-kCanvasHeightMargin)) - g_HeaderHeight;
        canvas.width = CanvasDimension(width, entry->factor);
        canvas.height = CanvasDimension(height, entry->factor);
    }
    canvas.scaleLeft = -10;
    canvas.scaleTop = -10;
    canvas.scaleRight = (g_GanttStepDays + 7) * 10.0;
    canvas.scaleBottom = (g_GanttPageRows + 4) * 10.0;
    LayoutGanttPanes(canvas, panelStep);
    return canvas;
}

RowHeaderLayout ComputeRowHeaderLayout(int columnWidthTwips, int rows)
{
    RowHeaderLayout layout;
    // Example: 5500 twips gives a label of 15 units and a text of 85. At 2750 twips or less, the
    // label is 30 and the text rises from 70 to its floor of 80.
    int width = std::max(columnWidthTwips, kCodeLabelReferenceTwips);
    layout.labelWidth = kCodeLabelUnits * kCodeLabelReferenceTwips / width;
    layout.textLeft = layout.labelWidth;
    layout.textWidth = std::max(RoundBankers(kRowHeaderWidthUnits - layout.labelWidth), kMinTitleUnits);
    // Clamping to at least one row keeps PlaceInRowHeader from dividing by zero. The upper limit
    // is the number of loaded elements.
    layout.rows = std::clamp(rows, 1, kRowHeaderElements);
    return layout;
}

void ApplyCanvasLayout(const CanvasLayout& canvas)
{
    FormState& main = Form(kMainForm);
    ControlState& picture = main[kChartCanvas];
    picture.left = canvas.left;
    picture.top = canvas.top;
    picture.width = canvas.width;
    picture.height = canvas.height;
    // Each pane is converted with the same canvas that was just written to Picture1, so the panes
    // stay aligned with it.
    PlaceInCanvas(main[kGanttRowTitles], canvas.rowNames, canvas);
    PlaceInCanvas(main[kGanttHeaderPane], canvas.dateHeader, canvas);
    PlaceInCanvas(main[kGanttBarPane], canvas.bars, canvas);
}

void FitCanvasIntoWindow(int left, int top, int& width, int& height)
{
    FormState& main = Form(kMainForm);
    // The size only ever shrinks. For example, a window 12000 wide with the canvas at left 0 and a
    // range bar 300 wide caps the width at 11700.
    if (main.width > 0) width = std::min(width, main.width - left - main[kRowRangeBar].width);
    if (main.height > 0) height = std::min(height, main.height - kWindowBarsHeight - top - main[kPeriodRangeBar].height);
}

void LayoutWindows()
{
    PlaceGanttWindow();
    FormState& main = Form(kMainForm);
    const ControlState& picture = main[kChartCanvas];
    // The current Picture1 size is passed in so that size classes without a factor keep it.
    // HScroll3's value sets the row-name pane width.
    g_CanvasLayout = ComputeCanvasLayout(g_DisplaySizeClass, picture.width, picture.height, main[kGanttTitleColumns].value);
    ApplyCanvasLayout(g_CanvasLayout);
}

void LayoutPlanningHeader()
{
    FormState& main = Form(kMainForm);
    // Unloading first removes the rows a previous, larger layout created beyond the new row count.
    for (int i = 1; i < kRowHeaderElements; ++i) {
        UnloadElement(main, ControlName(kRowNumberLabel, i));
        UnloadElement(main, ControlName(kRowTitleBox, i));
    }
    ApplyRowHeaderLayout(main, ComputeRowHeaderLayout(main[kRowTitlesPane].width, g_GridRows));
}

void UpdateViewControls(int16_t enable)
{
    // Only -1 selects. g_TaskSelected becomes -1 even when g_CurrentTask is 0 or less, but the
    // controls are enabled only for a real task.
    if (enable == -1) {
        g_TaskSelected = -1;
        if (g_CurrentTask > 0) EnableSelectedTaskControls();
        return;
    }
    g_TaskSelected = 0;
    DisableTaskControls();
}

void UpdateTaskExpandButton()
{
    FormState& main = Form(kMainForm);
    main[kAddRemoveTaskButton].enabled = true;
    // The PERT cursor is 1-based, while FindTaskAtCell takes 0-based cells.
    bool found = FindTaskAtCell(static_cast<int16_t>(g_PertSelRow - 1), static_cast<int16_t>(g_PertSelCol - 1)) > 0;
    main[kAddRemoveTaskButton].caption = found ? "-T" : "+T";
    main[kInsertTaskButton].enabled = found;
}

void RefreshCurrentView()
{
    // The flag is 0 during the redraw and -1 afterwards, whatever value it had before the call.
    g_RefillPercentList = 0;
    RedrawCurrentView();
    g_RefillPercentList = -1;
}

bool IsTimeSheetView(const std::string& viewKey)
{
    std::string key = LowerCase(viewKey);
    // The key is lower-cased once and then compared exactly against each key in the table.
    return std::any_of(std::begin(kTimeSheetKeys), std::end(kTimeSheetKeys), [&](const char* k) { return key == k; });
}

std::string MainFontName(int16_t) { return kMainWindowFont; }

void ClearTaskNameFields()
{
    FormState& main = Form(kMainForm);
    main[kTaskNumberLabel].caption.clear();
    main[kTaskNameBox].text.clear();
}

// The dialog is a window of its own: these are screen positions, its right edge
// 50 twips inside the right panel's right edge.
void PlacePredecessorDialog()
{
    FormState& preds = Form(kPredecessorForm);
    preds.left = (g_RightPanelLeft + g_RightPanelWidth - 50) - preds.width;
    // Example: a right panel at 5000 and 4000 wide with a dialog 3000 wide gives left 5950. The
    // top is 600 twips below the panel.
    preds.top = g_RightPanelTopOffset + g_RightPanelTop + 600;
    preds.visible = false;
}

void PlaceNotesWindow()
{
    const FormState& preds = Form(kPredecessorForm);
    FormState& notes = Form(kNotesForm);
    // Takes the predecessor dialog's position as it is now, so it gives the shared place only
    // after PlacePredecessorDialog has run.
    notes.left = preds.left;
    notes.top = preds.top;
}

void ResetMainLayoutState()
{
    g_TaskSelected = 0;
    g_CanvasLayout = CanvasLayout{};
}

}  // namespace tw
