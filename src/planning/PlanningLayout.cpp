/*
 * Lays out the Planning View for a display size class and applies it to the main form, and sets
 * the fractions that shape one grid cell. ComputePlanningLayout reads a per-class table row, the
 * splitter's rectangle, the title header's height and the range bars' thickness, and returns every
 * rectangle without touching any control. LayoutPlanningView feeds it the controls as they stand,
 * stores the grid size and row height in globals, places the panels, fetches the grid surface so
 * its scale follows the new size, then sets the marker, bars, fillers, PERT window and menus. The
 * global grid size must be stored before the surface is fetched and before the PERT window is
 * reset, since both read g_GridCols and g_GridRows.
 */
#include "planning/PlanningLayout.h"

#include "app/Values.h"
#include "charts/PertChart.h"
#include "mainwindow/ControlStates.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/ScrollPanels.h"
#include "planning/CellSelection.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"

namespace tw {

int16_t g_GridRowHeight = 350;
int16_t g_SplitterOffset = 10;
int16_t g_CellWidth = 1, g_CellHeight = 1;
double g_CellGeom01 = 0, g_CellGeom02 = 0, g_CellGeom03 = 0, g_CellGeom04 = 0, g_CellGeom05 = 0, g_CellGeom06 = 0,
       g_CellGeom07 = 0, g_CellGeom08 = 0, g_CellGeom09 = 0, g_CellGeom10 = 0, g_CellGeom11 = 0, g_CellGeom12 = 0,
       g_CellGeom13 = 0, g_CellGeom14 = 0, g_CellGeom15 = 0, g_CellGeom16 = 0, g_CellGeom17 = 0, g_CellGeom18 = 0,
       g_CellGeom19 = 0, g_CellGeom20 = 0, g_CellGeom21 = 0, g_CellGeom22 = 0, g_CellGeom23 = 0, g_CellGeom24 = 0,
       g_CellGeom25 = 0, g_CellGeom26 = 0, g_CellGeom27 = 0, g_CellGeom28 = 0, g_CellGeom29 = 0;

namespace {

// One table row per display size class: grid size in cells, row height factor and the splitter's
// and grid's horizontal placement.
struct ClassLayout {
    int16_t sizeClass;
    int16_t cols, rows;
    double rowHeightFactor;
    int16_t splitterOffset;
    int splitterCentre;   // the splitter's default centre before the offset
    int rightReference;   // K: the grid's right edge lies at K + the splitter's width
};
// The first row doubles as the fallback for a size class not listed.
constexpr ClassLayout kClassLayouts[] = {
    // class, columns, rows, row-height factor, splitter offset, default centre, K
    {1, 20, 10, 1.1, 10, 2500, 9100},
    {2, 25, 15, 1.0, 15, 4000, 11600},
    {3, 35, 20, 1.12, 15, 4000, 14900},
    {4, 50, 30, 1.1, 20, 4000, 18600},
    {5, 30, 15, 1.1, 15, 4000, 12000},
    {6, 40, 25, 1.05, 20, 4000, 16600},
    {7, 40, 25, 1.15, 20, 4000, 17600},
};

// The row height is this times the class factor: class 3 gives 350 × 1.12 = 392 twips.
constexpr int kBaseRowHeight = 350;    // twips, before the class factor
constexpr int kGridExtraHeight = 300;  // twips below the last row
constexpr int kHeaderHeight = 400;     // Label4 and Label5
// With the 400-twip header, the buttons are 320 twips square, 40 below the header's top, and the
// first starts 0.2 × 320 = 64 twips from the header's left.
constexpr double kButtonInset = 0.1;   // Command12: top inset and side as shares of the header's height
constexpr double kButtonSide = 0.8;
constexpr double kButtonLeftShare = 0.2;

// The window's menus and toolbar items while the Planning View is laid out:
// the file commands live in the project list, Save is reached by its icon and Ctrl+S.
struct LayoutMenuRow {
    const char* control;
    ControlStateCell cell;
};
constexpr ControlStateCell kShownOn{Visibility::Shown, Enabling::On};
constexpr ControlStateCell kHiddenOff{Visibility::Hidden, Enabling::Off};
constexpr ControlStateCell kShown{Visibility::Shown, Enabling::Keep};
constexpr ControlStateCell kHidden{Visibility::Hidden, Enabling::Keep};
constexpr ControlStateCell kOn{Visibility::Keep, Enabling::On};
// Rows are applied in order, so kOpenIcon is first given kHidden and later kOn.
constexpr LayoutMenuRow kLayoutMenuRows[] = {
    // control, state
    {kProjectListButton, kShownOn},
    {kOpenIcon, kHidden},
    {"m1_New", kHiddenOff},
    {"M1_Open", kHiddenOff},
    {"M1_Save", kHiddenOff},
    {"M1_SaveAs", kHiddenOff},
    {"m1_Exit2", kHiddenOff},
    {"m1_Exit", kShownOn},
    {"m1_DataRecovery", kHiddenOff},
    {"m1_ExportTop", kHiddenOff},
    {"m1_ProjectSummary", kShown},
    {"m1_views_sep1", kShown},
    {"M1_Sep13", kHidden},
    {"M1_Sep14", kHidden},
    {"m1_sep15", kHidden},
    {"m1_sep17", kHidden},
    {"m1_Window", kHiddenOff},
    {"m1_Print", kHidden},
    {"m1_QuickStart", kShownOn},
    {kOpenIcon, kOn},
    {kSaveIcon, kOn},
};

// Linear search; an unlisted class gets class 1's layout rather than failing.
const ClassLayout& ClassLayoutOf(int16_t sizeClass)
{
    for (const ClassLayout& entry : kClassLayouts)
        if (entry.sizeClass == sizeClass) return entry;
    return kClassLayouts[0];
}

// Every double in the layout goes through this one rounding, so all rectangles round the same way.
int Round(double twips) { return static_cast<int>(RoundBankers(twips)); }

void Place(ControlState& control, const TwipsRect& rect)
{
    control.left = rect.left;
    control.top = rect.top;
    control.width = rect.width;
    control.height = rect.height;
}

TwipsRect RectOf(const ControlState& control) { return {control.left, control.top, control.width, control.height}; }

// The title column and its header end at the splitter's centre; the buttons sit in the header.
void LayOutTitleColumn(PlanningLayout& layout, int bandTop)
{
    // The title column's width reaches the splitter's centre; its height copies the grid's, so the
    // grid must be laid out first.
    double half = layout.splitter.width / 2.0;
    layout.titles = {0, bandTop + kHeaderHeight, Round(layout.splitter.left + half), layout.grid.height};
    // The splitter spans exactly the title pane's rows, below the header band.
    layout.splitter.top = layout.titles.top;
    layout.splitter.height = layout.titles.height;
    layout.titleHeader = {layout.titles.left, bandTop, layout.titles.width, kHeaderHeight};
    int side = Round(kButtonSide * kHeaderHeight);
    int top = Round(layout.titleHeader.top + kButtonInset * kHeaderHeight);
    // Demote sits flush right of Promote: with the header at x 0, Promote spans 64 to 384 and
    // Demote 384 to 704.
    layout.promote = {Round(layout.titleHeader.left + kButtonLeftShare * side), top, side, side};
    layout.demote = {layout.promote.Right(), top, side, side};
}

void LayOutBarsAndFillers(PlanningLayout& layout, int verticalBarWidth, int horizontalBarHeight)
{
    // The vertical bar hugs the grid's right edge and the horizontal bar its bottom; the corner
    // fills the square where the two meet.
    layout.verticalBar = {layout.grid.Right(), layout.grid.top, verticalBarWidth, layout.grid.height};
    layout.horizontalBar = {layout.grid.left, layout.grid.Bottom(), layout.grid.width, horizontalBarHeight};
    layout.corner = {layout.verticalBar.left, layout.horizontalBar.top, layout.verticalBar.width,
                     layout.horizontalBar.height};
    // The strip below the titles lines up with the horizontal bar, taking its height.
    layout.underTitles = {layout.titles.left, layout.titles.Bottom(), layout.titles.width, layout.horizontalBar.height};
    // The header end continues the grid header over the vertical bar's width, so the header band
    // reaches the same right edge as the bar.
    layout.headerEnd = {layout.gridHeader.Right(), layout.gridHeader.top, layout.verticalBar.width,
                        layout.gridHeader.height};
}

// Copies the computed rectangles onto their controls; the two outline-level buttons are elements 0
// and 1 of one control array.
void ApplyPanels(FormState& main, const PlanningLayout& layout)
{
    Place(main[kPlanningSplitter], layout.splitter);
    Place(main[kPlanningGrid], layout.grid);
    Place(main[kGridHeader], layout.gridHeader);
    Place(main[kRowTitlesPane], layout.titles);
    Place(main[kRowTitlesHeader], layout.titleHeader);
    Place(main[ControlName(kOutlineLevelButton, 0)], layout.promote);
    Place(main[ControlName(kOutlineLevelButton, 1)], layout.demote);
}

void ApplySelectionMarker(FormState& main, const PlanningLayout& layout)
{
    // The marker is hidden here and sized to one cell at the grid's origin; its label then goes to
    // cell (1, 1).
    ControlState& marker = main[kSelectionMarker];
    marker.visible = false;
    Place(marker, layout.marker);
    PlaceSelectionLabel(1, 1);
}

void ApplyBarsAndFillers(FormState& main, const PlanningLayout& layout)
{
    // Both bars are shown and placed before their scroll panels are initialised.
    for (const char* bar : {kRowRangeBar, kPeriodRangeBar}) main[bar].visible = true;
    Place(main[kRowRangeBar], layout.verticalBar);
    Place(main[kPeriodRangeBar], layout.horizontalBar);
    InitVerticalScrollPanel();
    InitHorizontalScrollPanel();
    const TwipsRect fillers[] = {layout.corner, layout.underTitles, layout.headerEnd};
    // Three fillers: the corner, the strip under the titles and the header end; only index 1,
    // under the titles, stays hidden, and all are disabled and captionless.
    for (int i = 0; i <= 2; ++i) {
        ControlState& filler = main[ControlName(kCornerFiller, i)];
        Place(filler, fillers[i]);
        filler.visible = i != 1;
        filler.enabled = false;
        filler.caption.clear();
    }
    // The bar and caption under the titles share the strip's rectangle; the bar is hidden and the
    // caption emptied.
    for (const char* under : {kUnderTitlesBar, kUnderTitlesCaption}) Place(main[under], layout.underTitles);
    main[kUnderTitlesBar].visible = false;
    main[kUnderTitlesCaption].caption.clear();
}

void ResetPertWindow()
{
    // The PERT window restarts at cell (1, 1); its spare columns and rows take the grid size just
    // stored, so this must follow the stored g_GridCols and g_GridRows.
    g_PertFirstCol = g_PertFirstRow = g_PertSelCol = g_PertSelRow = 1;
    g_ColsInUse = LastTaskColumn();
    UpdateRowsInUse();
    g_PertExtraCols = g_GridCols;
    g_PertExtraRows = g_GridRows;
}

void ApplyLayoutMenus(FormState& main)
{
    // Each row's state is applied to the named control of the main form.
    for (const LayoutMenuRow& row : kLayoutMenuRows) ApplyControlStateCell(main[row.control], row.cell, {});
    main["m1_Contents"].caption = HelpEntryCaption();
}

}  // namespace

// Pure: reads no control, only the size class, the inputs and g_HeaderHeight and g_ToolbarTop.
PlanningLayout ComputePlanningLayout(int16_t sizeClass, bool resetSplitter, const TwipsRect& splitter,
                                     int titleHeaderHeight, int verticalBarWidth, int horizontalBarHeight)
{
    const ClassLayout& entry = ClassLayoutOf(sizeClass);
    PlanningLayout layout;
    layout.gridCols = entry.cols;
    layout.gridRows = entry.rows;
    layout.rowHeight = static_cast<int16_t>(Round(kBaseRowHeight * entry.rowHeightFactor));
    layout.splitterOffset = entry.splitterOffset;
    layout.splitter = splitter;
    double half = splitter.width / 2.0;
    // With resetSplitter, the splitter centres on the class default plus offset: class 2 with a
    // 100-twip splitter gives left = 15 + 4000 − 50 = 3965.
    if (resetSplitter) layout.splitter.left = Round(entry.splitterOffset + entry.splitterCentre - half);
    // The header band starts below the toolbar; headers sit at bandTop and the panes below them.
    int bandTop = g_HeaderHeight + g_ToolbarTop;
    // Plus half the splitter, not minus: the grid's right edge lies at K + the splitter's width.
    layout.grid = {Round(layout.splitter.left + half), bandTop + titleHeaderHeight,
                   Round(entry.rightReference - layout.splitter.left + half),
                   layout.gridRows * layout.rowHeight + kGridExtraHeight};
    // For class 2 with the splitter at 3965 and 100 wide, the grid starts at 4015 and is 11600 −
    // 3965 + 50 = 7685 wide, ending at 11700 = K + 100, and 15 × 350 + 300 = 5550 high; its header
    // spans the same columns above it.
    layout.gridHeader = {layout.grid.left, bandTop, layout.grid.width, kHeaderHeight};
    // The marker is one cell of that grid: 7685 / 25 = 307.4 rounds to 307 wide, 5550 / 15 = 370
    // high.
    layout.marker = {0, 0, Round(static_cast<double>(layout.grid.width) / layout.gridCols),
                     Round(static_cast<double>(layout.grid.height) / layout.gridRows)};
    // Order matters: the title column needs the grid's height, and the bars and fillers need the
    // titles and the grid header.
    LayOutTitleColumn(layout, bandTop);
    LayOutBarsAndFillers(layout, verticalBarWidth, horizontalBarHeight);
    return layout;
}

void LayoutPlanningView(bool resetSplitter)
{
    FormState& main = Form(kMainForm);
    // The splitter's current rectangle keeps a user-moved splitter when resetSplitter is false.
    PlanningLayout layout = ComputePlanningLayout(g_DisplaySizeClass, resetSplitter, RectOf(main[kPlanningSplitter]),
                                                  main[kRowTitlesHeader].height, main[kRowRangeBar].width,
                                                  main[kPeriodRangeBar].height);
    // These globals are set before the surface is fetched below, whose scale reads g_GridCols and
    // g_GridRows.
    g_SplitterOffset = layout.splitterOffset;
    g_GridCols = layout.gridCols;
    g_GridRows = layout.gridRows;
    g_GridRowHeight = layout.rowHeight;
    ApplyPanels(main, layout);
    CurrentServices().Yield();
    // Called for its effect alone: it scales the resized grid's surface to whole cells.
    PlanningGridSurface();
    ApplySelectionMarker(main, layout);
    ApplyBarsAndFillers(main, layout);
    ResetPertWindow();
    ApplyLayoutMenus(main);
}

// One drawing unit per cell; the task box takes the middle half of the cell each way, and text
// lines are 0.15 of a cell.
void InitPlanningGridGeometry()
{
    g_CellWidth = g_CellHeight = 1;
    g_CellGeom01 = 0.25;
    g_CellGeom02 = 0.5;
    g_CellGeom03 = 0.25;
    g_CellGeom04 = 0.5;
    g_CellGeom05 = 0.15;
    DeriveCellGeometry();
}

void DeriveCellGeometry()
{
    // Half the box's height below its top edge: 0.5 × 0.5 + 0.25 = 0.5.
    g_CellGeom06 = g_CellGeom04 * 0.5 + g_CellGeom03;
    g_CellGeom07 = 0;
    g_CellGeom08 = g_CellGeom01;
    g_CellGeom09 = g_CellGeom06;
    g_CellGeom10 = g_CellGeom02 + g_CellGeom01;
    g_CellGeom11 = 0.05;
    g_CellGeom12 = g_CellGeom11 + g_CellGeom02 + g_CellGeom01;
    g_CellGeom13 = 0.1;
    g_CellGeom14 = 0.1;
    g_CellGeom15 = g_CellGeom09;
    // The junction is centred on the lane: 0.5 − 0.1 × 0.5 = 0.45.
    g_CellGeom16 = g_CellGeom15 - g_CellGeom14 * 0.5;
    g_CellGeom17 = g_CellGeom13 * 0.5 + g_CellGeom12;
    g_CellGeom18 = g_CellGeom17;
    g_CellGeom19 = g_CellGeom14 + g_CellGeom16;
    // The lower lane runs from the junction's bottom, 0.55, to the cell's bottom edge, so its
    // length is 1 − 0.55 = 0.45.
    g_CellGeom20 = 1 - g_CellGeom19;
    g_CellGeom21 = g_CellGeom13 + g_CellGeom12;
    g_CellGeom22 = g_CellGeom15;
    g_CellGeom23 = 0.1;
    g_CellGeom24 = 0;
    g_CellGeom25 = g_CellGeom17;
    g_CellGeom26 = g_CellGeom16;
    g_CellGeom27 = 0.005;
    g_CellGeom28 = 0.15;
    g_CellGeom29 = 0.005;
}

// The surface is the picture box's; a new size gives a new surface, so the scale
// is set on every use rather than once per layout.
Surface& PlanningGridSurface()
{
    // Rescaled on every call, since a resized picture box hands back a new surface.
    Surface& grid = CurrentServices().ControlSurface(kMainForm, kPlanningGrid);
    grid.Scale(0, 0, g_GridCols, g_GridRows);
    return grid;
}

// Restores the default row height, splitter offset and cell geometry.
void ResetPlanningLayoutState()
{
    g_GridRowHeight = 350;
    g_SplitterOffset = 10;
    InitPlanningGridGeometry();
}

}  // namespace tw
