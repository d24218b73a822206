// Layout of the main window F_MAIN1 by display size class, and the small states
// that follow the current view: the chart canvas Picture1 with its Gantt panes,
// the Planning View's row-header column, the first places of the predecessor
// dialog and the notes window, the task buttons, and the redraw of the current view.
// Owns g_TaskSelected and g_CanvasLayout. Entry points: LayoutWindows,
// LayoutPlanningHeader, UpdateViewControls, RefreshCurrentView.
//
// Each layout is computed into a plain struct first (testable without a window)
// and then applied to the window models. Geometry in the models is in twips,
// relative to the control's container; the structs keep the containers' own
// user units where the layout is defined in them.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// A rectangle in a container's user units.
struct ScaledRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// The chart canvas: its place on the window in twips, its user scale, and the
// three Gantt panes (row names, date header, bars) in canvas units with their own scales.
struct CanvasLayout {
    int left = 0, top = 0, width = 0, height = 0;      // twips
    double scaleLeft = 0, scaleTop = 0, scaleRight = 0, scaleBottom = 0;
    ScaledRect rowNames, dateHeader, bars;             // Picture5, Picture6, Picture7
    ScaledRect rowNamesScale, dateHeaderScale, barsScale;   // (0, 0) to (width, height) of each pane's own scale
};

// The row-header column Picture4, in its user scale (0, 0) to (100, rows): one
// grid row per unit of height.
struct RowHeaderLayout {
    double labelWidth = 0;   // Label11(i): the WBS code
    double textLeft = 0;     // Text2(i): the row title
    double textWidth = 0;
    int rows = 0;
};

constexpr int kWindowBarsHeight = 700;   // twips of the main window outside its client area: menu bar and status bar

extern int16_t g_TaskSelected;       // -1 after UpdateViewControls(-1), else 0; the grid highlights only then
extern CanvasLayout g_CanvasLayout;  // the canvas as LayoutWindows last placed it

// The canvas for a size class; classes 5 to 7 keep the previous width and height.
CanvasLayout ComputeCanvasLayout(int16_t sizeClass, int previousWidth, int previousHeight, int panelStep);
RowHeaderLayout ComputeRowHeaderLayout(int columnWidthTwips, int rows);

// A chart canvas at (left, top) of the main window's client area made no wider
// and no higher than leaves its range bars (right and below it) inside the
// window; a window of unknown size (0) leaves it as it is.
void FitCanvasIntoWindow(int left, int top, int& width, int& height);
// Places the canvas and its three Gantt panes as the layout gives them.
void ApplyCanvasLayout(const CanvasLayout& canvas);
void LayoutWindows();
void LayoutPlanningHeader();
// -1: a task is selected; any other value: none is.
void UpdateViewControls(int16_t enable);
// "+T" or "-T" and ">T" from the task under the PERT cursor.
void UpdateTaskExpandButton();
// One redraw of the current view; the task panel stays still meanwhile.
void RefreshCurrentView();
// Redraws the current view: the PERT or Gantt chart, the TimeLine view with its loads, or the planning grid.
void RedrawCurrentView();
// True for exactly the five TimeLine view keys, in any letter case.
bool IsTimeSheetView(const std::string& viewKey);
// The main window's font name, which the charts draw with.
std::string MainFontName(int16_t unused);
void ClearTaskNameFields();
void PlacePredecessorDialog();
void PlaceNotesWindow();
void ResetMainLayoutState();

}  // namespace tw
