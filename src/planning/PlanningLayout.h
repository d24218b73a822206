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
extern double g_CellGeom01, g_CellGeom02, g_CellGeom03, g_CellGeom04, g_CellGeom05, g_CellGeom06, g_CellGeom07,
    g_CellGeom08, g_CellGeom09, g_CellGeom10, g_CellGeom11, g_CellGeom12, g_CellGeom13, g_CellGeom14, g_CellGeom15,
    g_CellGeom16, g_CellGeom17, g_CellGeom18, g_CellGeom19, g_CellGeom20, g_CellGeom21, g_CellGeom22, g_CellGeom23,
    g_CellGeom24, g_CellGeom25, g_CellGeom26, g_CellGeom27, g_CellGeom28, g_CellGeom29;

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
