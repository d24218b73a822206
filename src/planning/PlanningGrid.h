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
// Whether the cell has a box or one of the lanes that reach its edges or its box.
bool HasAnyPositiveField(const LinkRouteCellRecord& route);

}  // namespace tw
