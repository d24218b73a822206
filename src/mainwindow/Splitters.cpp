/*
 * Drags the two splitter bars and lays the panes out again when a bar is dropped. A press on
 * either bar stores the pointer's X within it and sets g_SplitterDragging to -1. Moves after that
 * shift the bar so the same point of it stays under the pointer. The release clears the flag and,
 * unless the busy guard is held, re-lays the panes. The Planning View bar is held between fixed
 * limits before that view is laid out and redrawn. The TimeLine bar's position becomes the
 * legend's width, and the bar is then moved onto the legend's new edge.
 */
#include "mainwindow/Splitters.h"

#include "app/BusyGuard.h"
#include "app/Values.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "planning/PlanningView.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetView.h"

#include <algorithm>
#include <cmath>

namespace tw {

// Shared by both bars, so whichever bar is released ends the drag.
int16_t g_SplitterDragging = 0;
int32_t g_SplitterGrabX = 0;

namespace {

constexpr int kNarrowestTitles = 2000;         // twips: the Planning View splitter's leftmost place
constexpr double kWidestTitleShare = 2.0 / 3;  // of the window's width: its rightmost place
constexpr double kNarrowestLegend = 0.2, kWidestLegend = 0.67;   // shares of the TimeLine panel
constexpr int kTimeLineBarLift = 135;          // twips the bar stands above the header's lower edge
constexpr int kTimeLinePanelMargin = 200;      // twips of the panel that the chart does not use

// Returns a reference into the main form's state, so writes through it change the control itself.
ControlState& Main(const char* control) { return Form(kMainForm)[control]; }

int Round(double twips) { return static_cast<int>(RoundBankers(twips)); }

// Moves the bar by the pointer's distance from the grab point. Example: left 3000, grab 40,
// pointer at 100 within the bar gives left 3060.
void FollowPointer(ControlState& bar, double x) { bar.left = Round(bar.left + x - g_SplitterGrabX); }

void LayOutPlanningPanes()
{
    ControlState& bar = Main(kPlanningSplitter);
    // The lower limit is applied before the upper one, so on a window narrower than 3000 twips the
    // upper limit wins. Example: width 2400 puts the bar at 1600.
    bar.left = std::max(bar.left, kNarrowestTitles);
    bar.left = std::min(bar.left, Round(Form(kMainForm).width * kWidestTitleShare));
    LayoutPlanningView(false);
    LayoutPlanningHeader();
    RefreshOutlineRows();
    RedrawPlanningGrid(0);
}

// The legend takes the share of the chart's width at which the bar was dropped,
// within its limits, and the bar moves onto the legend's new edge.
void LayOutTimeLinePanes()
{
    ControlState& bar = Main(kTimeSheetSplitter);
    const double width = Main(kTimeSheetPanel).width;
    // Example: a panel width of 10000 and a bar at left 1000, width 60, give a centre of 1030,
    // which is raised to 2000.
    const double centre = std::clamp(bar.left + bar.width / 2.0, kNarrowestLegend * width, kWidestLegend * width);
    if (width - centre <= 0) return;   // no panel laid out yet
    // Chooses the legend so that legend / (legend + columns + scroll bar) equals centre / width.
    // Example: centre 2000, width 10000, columns plus scroll bar 40 give 2000 × 40 / 8000 = 10.
    g_TimelineLegendWidth =
        static_cast<float>(std::floor(centre * (g_TimelineScrollBarWidth + g_TimelineColumns) / (width - centre)));
    // The grid's scale is in chart units: legend plus columns wide, header rows plus visible rows
    // high.
    CurrentServices().ControlSurface(kMainForm, "PictureGrid1")
        .Scale(0, 0, g_TimelineLegendWidth + g_TimelineColumns, g_TimelineRowHeight + g_TimelineVisibleRows);
    const double chartWidth = g_TimelineLegendWidth + g_TimelineColumns + g_TimelineScrollBarWidth;
    if (chartWidth > 0)
        bar.left = Round(g_TimelineLegendWidth / chartWidth * (width - kTimeLinePanelMargin) - bar.width / 2.0);
    RefreshTimeSheet();
}

}  // namespace

void PressSplitter(double x)
{
    g_SplitterDragging = -1;
    g_SplitterGrabX = Round(x);
}

void DragPlanningSplitter(double x)
{
    // The bar moves only during a drag and only once the pointer has left the grab point; its top
    // stays level with the row titles pane.
    if (g_SplitterDragging == -1 && Round(x) != g_SplitterGrabX) {
        ControlState& bar = Main(kPlanningSplitter);
        FollowPointer(bar, x);
        bar.top = Main(kRowTitlesPane).top;
    }
    CurrentServices().Yield();
}

void DropPlanningSplitter()
{
    g_SplitterDragging = 0;
    // The flag is cleared even while busy, so the drag ends, but the layout is then skipped.
    if (IsBusy()) return;
    BeginBusy();
    // Outside the "entry" view a drop only ends the drag.
    if (g_CurrentView == "entry") LayOutPlanningPanes();
    EndBusy();
}

void DragTimeLineSplitter(double x)
{
    if (g_SplitterDragging != -1) return;
    ControlState& bar = Main(kTimeSheetSplitter);
    FollowPointer(bar, x);
    const ControlState& holder = Main(kTimeSheetPanel);
    const double rows = g_TimelineRowHeight + g_TimelineVisibleRows + g_TimelineScrollBarHeight;
    // Puts the bar at the header's lower edge, which is the share of the panel's height that the
    // header rows take, lifted by kTimeLineBarLift.
    if (rows > 0) bar.top = Round(holder.top + holder.height * g_TimelineRowHeight / rows - kTimeLineBarLift);
    CurrentServices().Yield();
}

void DropTimeLineSplitter()
{
    g_SplitterDragging = 0;
    if (IsBusy()) return;
    BeginBusy();
    LayOutTimeLinePanes();
    EndBusy();
}

void RegisterSplitters()
{
    for (const char* bar : {kPlanningSplitter, kTimeSheetSplitter})
        SetEventHandler(kMainForm, bar, EventKind::MouseDown, [](ControlEvent& e) { PressSplitter(e.x); });
    SetEventHandler(kMainForm, kPlanningSplitter, EventKind::MouseMove, [](ControlEvent& e) { DragPlanningSplitter(e.x); });
    SetEventHandler(kMainForm, kPlanningSplitter, EventKind::MouseUp, [](ControlEvent&) { DropPlanningSplitter(); });
    SetEventHandler(kMainForm, kTimeSheetSplitter, EventKind::MouseMove, [](ControlEvent& e) { DragTimeLineSplitter(e.x); });
    SetEventHandler(kMainForm, kTimeSheetSplitter, EventKind::MouseUp, [](ControlEvent&) { DropTimeLineSplitter(); });
}

void ResetSplitterState()
{
    g_SplitterDragging = 0;
    g_SplitterGrabX = 0;
}

}  // namespace tw
