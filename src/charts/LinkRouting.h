// Link routing of the edited subproject: which fixed line segments (lanes) of which
// outline cells each finish-to-start link occupies, so that the PERT chart, the
// Planning View grid and the printed outline only draw what is laid here.
// Owns g_LinkRouteGrid, g_LinkRouteLastCol, g_LinkRouteLastRow and
// g_TaskLinkSlots, g_UndrawnLinkCount. Entry points: RouteTaskLinks, RouteTaskLinksOver.
//
// A cell has a task box on its left, a vertical channel at its right and one
// horizontal link level; the channel meets the level at the junction:
//
//        ChannelUpper
//             |
//   LeftStub [box] BoxStub -+- RightEdgeStub      (ChannelCross joins the stubs,
//                           |                      the four corners turn into and
//        ChannelLower                              out of the channel)
//
// A lane holds -1 when free, else the task number of the predecessor whose line
// uses it; cells outside the routed span keep every field 0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

struct LinkRouteCellRecord {
    int16_t CellTask = 0;        // task whose box stands here; -1: a line crosses the box place; 0: neither
    int16_t ChannelCross = 0;    // across the channel at the link level
    int16_t ChannelMid = 0;      // the channel across the junction
    int16_t TurnUp = 0;          // from the box stub up into the upper channel
    int16_t TopToRight = 0;      // from the upper channel into the right-edge stub
    int16_t TurnDown = 0;        // from the box stub down into the lower channel
    int16_t BottomToRight = 0;   // from the lower channel into the right-edge stub
    int16_t ChannelLower = 0;    // junction down to the bottom edge
    int16_t ChannelUpper = 0;    // top edge down to the junction
    int16_t LeftStub = 0;        // left edge to the box (a line enters the box)
    int16_t RightEdgeStub = 0;   // channel to the right edge
    int16_t BoxStub = 0;         // box to the channel
    int16_t HiddenLinkMark = 0;  // -1: a rising link from the lower-left cell could not be drawn
};

// [column][row]; cell (c, r) from 1 is the outline cell of column c - 1, row r - 1.
extern std::vector<std::vector<LinkRouteCellRecord>> g_LinkRouteGrid;
extern int16_t g_LinkRouteLastCol;   // highest column index of g_LinkRouteGrid, -1 before the first routing
extern int16_t g_LinkRouteLastRow;   // highest row index
// [task][slot]: slots 1..5 -1 once that predecessor link is laid; slot 6 the
// task's display number when its cell lies in the routed span.
extern std::vector<std::array<int16_t, 7>> g_TaskLinkSlots;
// Local links of the last routing that are never drawn: the predecessor stands
// in the successor's column or right of it.
extern int16_t g_UndrawnLinkCount;

// Routes every local link of the edited subproject over the columns and rows in
// use plus the window about to be drawn (g_PertExtraCols by g_PertExtraRows),
// rebuilding the cell map first. Leaves g_CurrentTask as it found it.
void RouteTaskLinks();
// The same for a window of extraCols by extraRows that is not the screen's (a page run's).
void RouteTaskLinksOver(int16_t extraCols, int16_t extraRows);
// A fresh routed cell: no task, every lane free.
LinkRouteCellRecord InitLinkSlots();
// The record of a cell, or an empty one (every field 0) outside the grid.
LinkRouteCellRecord RouteCellAt(int column, int row);
void ResetLinkRoutingState();

}  // namespace tw
