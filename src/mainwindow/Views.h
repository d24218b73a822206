// View switching of the main window F_MAIN1: its client area shows the Planning
// View ("entry"), the PERT chart ("pert") or the TimeLine view (the five
// "TimeSheet-..." keys, which also name its scale). A show routine sets the view
// key and puts every panel, button and menu entry into the view's state; an
// enter routine sizes the view for the display size class, calls the show
// routine, resets the view's cursor and draws it.
// Owns g_OpenedFromSummary. Entry points: EnterPlanningView, EnterPertView,
// ShowTimeSheetView (the TimeLine view's callers set its key first), and the
// show routines.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// "True" when the main view was opened from the project list: entering the
// Planning View then records "entry" as the view of the next start.
extern std::string g_OpenedFromSummary;

enum class MainView { Planning, Pert, TimeSheet };

// The PERT canvas Picture1 and the range bars around it, in twips of the client area.
struct PertCanvasPlacement {
    int left = 0, top = 0, width = 0, height = 0;
    int barLeft = 0, barTop = 0;   // VScroll1 at the canvas's right edge; HScroll1 below it
};

// The canvas for a size class and screen height; the canvas gives up the
// vertical bar's width.
PertCanvasPlacement ComputePertCanvas(int16_t sizeClass, int screenHeightTwips, int verticalBarWidth);
// The range bars along the chart canvas's right and bottom edges, the scroll
// panels laid over them (thumbs at the start) and the corner button between them.
void PlaceScrollPanelsAroundCanvas();
// Screen height over the nominal height of its band, kept only between 0.7 and 1.3.
float ScreenHeightFactor();
float ScreenHeightFactorOf(int screenHeightTwips);
// The state every panel, button and menu entry of the view's table takes.
void ApplyViewControlStates(MainView view);

void ShowPlanningView();
void ShowPertView();
void ShowTimeSheetView();
void EnterPlanningView(bool resetSplitter);
void EnterPertView();
void ResetViewState();

}  // namespace tw
