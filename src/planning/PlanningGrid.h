// The Planning View grid Picture3: one cell per outline position, a task as a
// small square in its cell, links as thin lines along the lanes that
// RouteTaskLinks laid, and a blue frame on the selected cell. The cells show no
// text. Entry points: RedrawPlanningGrid (clear and draw everything, then select
// again), PaintGridCell (one cell on top of what is there).
#pragma once

#include <cstdint>

namespace tw {

class Surface;
struct TaskRecord;
struct LinkRouteCellRecord;

// The argument is not read.
void RedrawPlanningGrid(int16_t unused);
// Paints the screen cell (column, row), both counted from 1: its frame when it is
// the selected cell (or, repainted alone, the plain frame over an old selection),
// the task box when route.CellTask names one, and every lane set in route.
void PaintGridCell(Surface& grid, int16_t column, int16_t row, const TaskRecord& task,
                   const LinkRouteCellRecord& route, bool repaintAlone);
// The same on the grid's own surface.
void PaintGridCell(int16_t column, int16_t row, const TaskRecord& task, const LinkRouteCellRecord& route,
                   bool repaintAlone);
// Paints every cell of the window g_GridCols by g_GridRows from g_FirstVisibleCol
// and g_FirstVisibleRow, row by row, with the lanes last routed; the printed
// outline paints its tiles with it too. Leaves g_CurrentTask as it found it.
void PaintVisibleGridCells(Surface& grid);
// Routes the links for the visible window and its margins, as every redraw does
// before it paints; whoever routed for another window (a page run) gives the
// grid its own lanes back with it.
void RoutePlanningViewLinks();
// Whether the cell has a box or one of the lanes that reach its edges or its box.
bool HasAnyPositiveField(const LinkRouteCellRecord& route);

}  // namespace tw
