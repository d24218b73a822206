// Layout of the Planning View in F_MAIN1 by display size class: the row-title
// panel Picture4 under its header Label4 (with the Promote and Demote buttons),
// the splitter Picture21, the grid Picture3 under its header Label5, the scroll
// panels and the filler buttons; and the geometry of the parts of one grid cell.
// Owns g_GridRowHeight, g_SplitterOffset, g_CellWidth, g_CellHeight and
// g_CellGeom01..g_CellGeom29. Entry points: LayoutPlanningView,
// InitPlanningGridGeometry; ComputePlanningLayout is the pure layout.
//
// In Picture3 one grid cell is one drawing unit: the scale runs from (0, 0) to
// (g_GridCols, g_GridRows). The cell geometry is in fractions of a cell; the
// PERT chart writes its own values into it, so every outline redraw sets it again.
#pragma once

#include <cstdint>

namespace tw {

class Surface;

extern int16_t g_GridRowHeight;    // twips on screen of one grid row
extern int16_t g_SplitterOffset;   // twips added to the splitter's default centre
extern int16_t g_CellWidth, g_CellHeight;   // drawing units of one cell
// The parts of one grid cell, in fractions of a cell (x from its left edge, y
// from its top). A cell holds a task box; left of it a stub comes in from the
// cell's left edge, right of it a stub leads to the link channel, a vertical
// lane through which links pass up and down, and a last stub leads on to the
// cell's right edge:
//
//     |<-07..08->[ task box 01..02 ]<-10..11->|12 channel 13|<-21..23->|
//
// The first five are set per view; DeriveCellGeometry computes the rest.
extern double g_CellGeom01;   // task box: left edge
extern double g_CellGeom02;   // task box: width
extern double g_CellGeom03;   // task box: top edge
extern double g_CellGeom04;   // task box: height
extern double g_CellGeom05;   // task box: height of one text line
extern double g_CellGeom06;   // y of the box's middle, where links meet it
extern double g_CellGeom07;   // left stub: start x (the cell's left edge)
extern double g_CellGeom08;   // left stub: length, up to the box
extern double g_CellGeom09;   // box stub: y
extern double g_CellGeom10;   // box stub: start x (the box's right edge)
extern double g_CellGeom11;   // box stub: length
extern double g_CellGeom12;   // channel: left edge x, where the box stub ends
extern double g_CellGeom13;   // channel: width; a crossing spans it, a diagonal half of it
extern double g_CellGeom14;   // channel: height of the junction where lanes turn
extern double g_CellGeom15;   // y of the lane across the channel (the box's middle)
extern double g_CellGeom16;   // junction: top y
extern double g_CellGeom17;   // channel: centre line x
extern double g_CellGeom18;   // lower channel lane: x
extern double g_CellGeom19;   // lower channel lane: start y (the junction's bottom)
extern double g_CellGeom20;   // lower channel lane: length, down to the cell's bottom edge
extern double g_CellGeom21;   // right edge stub: start x (the channel's right edge)
extern double g_CellGeom22;   // right edge stub: y
extern double g_CellGeom23;   // right edge stub: length, up to the cell's right edge
extern double g_CellGeom24;   // upper channel lane: start y (the cell's top edge)
extern double g_CellGeom25;   // upper channel lane: x
extern double g_CellGeom26;   // upper channel lane: length, down to the junction
extern double g_CellGeom27;   // box text: left margin
extern double g_CellGeom28;   // box text: the name's drop below the first text line
extern double g_CellGeom29;   // box text: top margin

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

// Every rectangle of the Planning View, in twips of the window's client area
// (the marker Label22 in twips of Picture3).
struct PlanningLayout {
    int16_t gridCols = 0, gridRows = 0;
    int16_t rowHeight = 0;
    int16_t splitterOffset = 0;
    TwipsRect grid, gridHeader;          // Picture3, Label5
    TwipsRect titles, titleHeader;       // Picture4, Label4
    TwipsRect splitter;                  // Picture21
    TwipsRect promote, demote;           // Command12(0), Command12(1)
    TwipsRect verticalBar, horizontalBar;   // VScroll1, HScroll1
    TwipsRect corner, underTitles, headerEnd;   // Command7(0), Command7(1), Command7(2)
    TwipsRect marker;                    // Label22: one cell at (0, 0)
};

// The layout for a size class from the splitter's place and the row-title
// header's height as they stand (the grid's top follows that height, which the
// layout itself then sets to 400), and the range bars' thickness.
PlanningLayout ComputePlanningLayout(int16_t sizeClass, bool resetSplitter, const TwipsRect& splitter,
                                     int titleHeaderHeight, int verticalBarWidth, int horizontalBarHeight);

// Lays the view out for g_DisplaySizeClass; resetSplitter puts the splitter back
// at its default place, else the panes follow where the user left it. Neither
// clears nor draws the grid.
void LayoutPlanningView(bool resetSplitter);
void InitPlanningGridGeometry();
// The cell geometry that follows from its first five fractions (box left, box
// width, box top, box height, text margin), the same for every view that draws
// task boxes.
void DeriveCellGeometry();
// The grid's drawing surface, in its cell scale.
Surface& PlanningGridSurface();
void ResetPlanningLayoutState();

}  // namespace tw
