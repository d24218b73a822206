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
// A window of the outline grid: its first column and row (from 0) and its size in cells.
struct GridWindow {
    int16_t firstCol = 0, firstRow = 0;
    int16_t cols = 0, rows = 0;
};
// The window the screen shows: g_GridCols by g_GridRows from g_FirstVisibleCol and g_FirstVisibleRow.
GridWindow ScreenGridWindow();
// Paints every cell of the window, row by row, with the lanes last routed; the
// printed outline paints its tiles with it too. The selected cell is framed
// where it falls in the window. Leaves g_CurrentTask as it found it.
void PaintVisibleGridCells(Surface& grid, const GridWindow& window);
// Routes the links for the visible window and its margins, as every redraw does
// before it paints; whoever routed for another window (a page run) gives the
// grid its own lanes back with it.
void RoutePlanningViewLinks();
// Whether the cell has a box or one of the lanes that reach its edges or its box.
bool HasAnyPositiveField(const LinkRouteCellRecord& route);

}  // namespace tw
