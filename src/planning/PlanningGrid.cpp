/*
 * Paints the Planning View grid. RedrawPlanningGrid clears the surface, draws grey grid lines,
 * builds the cell-to-task map, routes the task links, paints each visible cell and reselects the
 * selected one. A cell gets a frame: blue when selected, or restored grey when repainted alone.
 * When its route record has a positive field, it also gets a task box coloured by critical or
 * important marking, plus link lanes from the twelve CellSegments entries, placed in fractions of
 * the cell. PaintGridCell repaints one cell against the current screen window.
 */
#include "planning/PlanningGrid.h"

#include "store/OutlineLookups.h"
#include "app/Options.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "planning/CellSelection.h"
#include "planning/PlanningGridState.h"
#include "planning/PlanningLayout.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <array>

namespace tw {

namespace {

// Palette indices of everything the grid draws; the link lines keep the
// surface's own foreground colour.
constexpr int kGridLineColour = 8;        // grey
constexpr int kSelectedFrameColour = 9;   // light blue
constexpr int kRestoredFrameOuter = 7;    // light grey: covers the old blue frame
constexpr int kRestoredFrameInner = 8;    // grey: the grid line again
constexpr int kMarkedBoxColour = 12;      // light red
constexpr int kPlainBoxColour = 9;        // light blue
constexpr int kMilestoneColour = 15;      // white
constexpr int kCompletionColour = 10;     // light green
constexpr int kFrameWidth = 2;            // pixels

// The percent complete at which the second, crossing completion diagonal is drawn.
constexpr int16_t kDone = 100;

// One lane of a cell: where it starts and how far it goes, in fractions of a
// cell. The four junction diagonals step vertically by the cell's width as well.
struct Segment {
    // The route field this lane reads, so one table drives every lane's test and position.
    int16_t LinkRouteCellRecord::*lane;
    bool crossing;   // drawn for CellTask -1 instead of a positive lane
    double startX, startY, stepX, stepY;
    bool diagonal;
};

// The lanes in drawing order, from the current cell geometry.
std::array<Segment, 12> CellSegments()
{
    using R = LinkRouteCellRecord;
    // The four diagonals step by half of geometries 13 and 14; the sign of stepY picks whether
    // they run up or down.
    double halfStepX = g_CellGeom13 / 2, halfStepY = g_CellGeom14 / 2;
    return {{
        // lane, crossing, start x, start y, step x, step y, diagonal
        {&R::CellTask, true, g_CellGeom01, g_CellGeom06, g_CellGeom02, 0, false},
        {&R::LeftStub, false, g_CellGeom07, g_CellGeom06, g_CellGeom08, 0, false},
        {&R::BoxStub, false, g_CellGeom10, g_CellGeom09, g_CellGeom11, 0, false},
        {&R::ChannelCross, false, g_CellGeom12, g_CellGeom15, g_CellGeom13, 0, false},
        {&R::RightEdgeStub, false, g_CellGeom21, g_CellGeom22, g_CellGeom23, 0, false},
        {&R::ChannelMid, false, g_CellGeom17, g_CellGeom16, 0, g_CellGeom14, false},
        {&R::TurnUp, false, g_CellGeom12, g_CellGeom15, halfStepX, -halfStepY, true},
        {&R::TopToRight, false, g_CellGeom17, g_CellGeom16, halfStepX, halfStepY, true},
        {&R::TurnDown, false, g_CellGeom12, g_CellGeom15, halfStepX, halfStepY, true},
        {&R::BottomToRight, false, g_CellGeom17, g_CellGeom14 + g_CellGeom16, halfStepX, -halfStepY, true},
        {&R::ChannelLower, false, g_CellGeom18, g_CellGeom19, 0, g_CellGeom20, false},
        {&R::ChannelUpper, false, g_CellGeom25, g_CellGeom24, 0, g_CellGeom26, false},
    }};
}

// Window column and row count from 1, while g_SelectedCell counts from 0 over the whole grid. With
// firstCol 3 and selected col 5, the frame lands in window column 5 - 3 + 1 = 3.
bool IsSelectedIn(const GridWindow& window, int16_t column, int16_t row)
{
    return column == g_SelectedCell.col - window.firstCol + 1 && row == g_SelectedCell.row - window.firstRow + 1;
}

void PaintFrame(Surface& grid, double x0, double y0, bool selected, bool repaintAlone)
{
    // The selected frame is two pixels wide. drawWidth goes back to 1 because the box and lane
    // lines drawn next rely on it.
    if (selected) {
        grid.drawWidth = kFrameWidth;
        grid.Line(x0, y0, x0 + g_CellWidth, y0 + g_CellHeight, QBColor(kSelectedFrameColour), LineKind::Box);
        grid.drawWidth = 1;
    } else if (repaintAlone) {
        grid.drawWidth = kFrameWidth;
        grid.Line(x0, y0, x0 + g_CellWidth, y0 + g_CellHeight, QBColor(kRestoredFrameOuter), LineKind::Box);
        grid.drawWidth = 1;
        grid.Line(x0, y0, x0 + g_CellWidth, y0 + g_CellHeight, QBColor(kRestoredFrameInner), LineKind::Box);
    }
}

long BoxColour(const TaskRecord& task)
{
    // In "important" mode the box turns light red for Important == -1; in any other mode, for
    // Critical == -1.
    bool marked = g_CriticalPathMode == "important" ? task.Important == -1 : task.Critical == -1;
    return QBColor(marked ? kMarkedBoxColour : kPlainBoxColour);
}

void DrawCompletion(Surface& grid, const TaskRecord& task, double left, double top, double right, double bottom)
{
    // Percent complete is found through the task number's record; no record (0 or less) means no
    // completion mark.
    int16_t record = FindRecordByTaskNumber(task.Number);
    if (record <= 0) return;
    int16_t percent = GetPercentComplete(g_SubprojectFiles, record);
    long green = QBColor(kCompletionColour);
    // Any progress draws one green diagonal from top left to bottom right; exactly 100 adds the
    // other one, so a finished task shows an X.
    if (percent > 0) grid.Line(left, top, right, bottom, green);
    if (percent == kDone) grid.Line(left, bottom, right, top, green);
}

void DrawTaskBox(Surface& grid, const TaskRecord& task, double x0, double y0)
{
    // The box's place and size are fractions of the cell from geometries 01 to 04. For example,
    // geometry 01 = 0.25 in a 40-pixel-wide cell starts the box 10 pixels in.
    double left = x0 + g_CellGeom01 * g_CellWidth, top = y0 + g_CellGeom03 * g_CellHeight;
    double width = g_CellGeom02 * g_CellWidth, height = g_CellGeom04 * g_CellHeight;
    grid.Line(left, top, left + width, top + height, BoxColour(task), LineKind::FilledBox);
    // A task of zero days and no positive slots is a milestone: a white diamond joins the
    // midpoints of the box's four sides.
    if (task.DurationDays == 0 && task.DurationSlots <= 0) {
        long white = QBColor(kMilestoneColour);
        double midX = left + width / 2, midY = top + height / 2;
        grid.Line(left, midY, midX, top, white);
        grid.Line(midX, top, left + width, midY, white);
        grid.Line(left + width, midY, midX, top + height, white);
        grid.Line(midX, top + height, left, midY, white);
    }
    if (g_MarkEntryCompletion != 0) DrawCompletion(grid, task, left, top, left + width, top + height);
    grid.drawWidth = 1;
}

void DrawLanes(Surface& grid, const LinkRouteCellRecord& route, double x0, double y0)
{
    grid.drawWidth = 1;
    for (const Segment& segment : CellSegments()) {
        int16_t value = route.*segment.lane;
        // The crossing lane draws only for a negative CellTask, since a positive one is the task
        // box; every other lane draws only for a positive value. Zero draws nothing.
        if (segment.crossing ? value >= 0 : value <= 0) continue;
        double x1 = x0 + segment.startX * g_CellWidth, y1 = y0 + segment.startY * g_CellHeight;
        // Diagonals scale their vertical step by the cell width, as they do their horizontal step,
        // so their slope does not depend on the cell height.
        double stepY = segment.stepY * (segment.diagonal ? g_CellWidth : g_CellHeight);
        grid.Line(x1, y1, x1 + segment.stepX * g_CellWidth, y1 + stepY);
    }
}

void DrawGridLines(Surface& grid)
{
    grid.drawWidth = 1;
    long grey = QBColor(kGridLineColour);
    for (int x = 1; x <= g_GridCols - 1; ++x) grid.Line(x, 0, x, g_GridRows, grey);
    for (int y = 1; y <= g_GridRows - 1; ++y) grid.Line(0, y, g_GridCols, y, grey);
}

// The cell (column, row) of the window, both counted from 1.
void PaintCell(Surface& grid, const GridWindow& window, int16_t column, int16_t row, const TaskRecord& task,
               const LinkRouteCellRecord& route, bool repaintAlone)
{
    // The cell's top-left corner: column 1, row 1 starts at (0, 0).
    double x0 = (column - 1) * g_CellWidth, y0 = (row - 1) * g_CellHeight;
    PaintFrame(grid, x0, y0, IsSelectedIn(window, column, row), repaintAlone);
    // A cell whose route has no positive field shows only its frame.
    if (!HasAnyPositiveField(route)) return;
    if (route.CellTask > 0) DrawTaskBox(grid, task, x0, y0);
    DrawLanes(grid, route, x0, y0);
}

}  // namespace

// The routing covers the visible window and its margins, and moves the PERT
// window state with it; entering the PERT chart sets that state afresh.
void RoutePlanningViewLinks()
{
    // With first visible column 4 and 10 visible columns, the extra columns become 4 + 10 + 1 = 15
    // and the first and selected PERT column 10 + 8 + 2 = 20; rows follow the same pattern.
    g_PertExtraCols = static_cast<int16_t>(g_FirstVisibleCol + g_GridCols + 1);
    g_PertExtraRows = static_cast<int16_t>(g_FirstVisibleRow + g_GridRows + 1);
    g_PertFirstCol = g_PertSelCol = static_cast<int16_t>(g_GridCols + 2 * g_FirstVisibleCol + 2);
    g_PertFirstRow = g_PertSelRow = static_cast<int16_t>(g_GridRows + 2 * g_FirstVisibleRow + 2);
    RouteTaskLinks();
    InitPlanningGridGeometry();
}

GridWindow ScreenGridWindow() { return {g_FirstVisibleCol, g_FirstVisibleRow, g_GridCols, g_GridRows}; }

void PaintVisibleGridCells(Surface& grid, const GridWindow& window)
{
    // g_CurrentTask is set to each cell's task while that cell paints, then restored, so the
    // caller's current task survives the redraw.
    int16_t current = g_CurrentTask;
    for (int16_t i = 0; i < window.rows; ++i) {
        for (int16_t j = 0; j < window.cols; ++j) {
            // TaskAtCell takes the row first and counts from the window's first row; RouteCellAt
            // takes the column first and counts one higher.
            int16_t t = TaskAtCell(static_cast<int16_t>(window.firstRow + i), static_cast<int16_t>(window.firstCol + j));
            g_CurrentTask = t;
            TaskRecord task = t > 0 ? GetTask(g_SubprojectFiles, t) : TaskRecord{};
            LinkRouteCellRecord route = RouteCellAt(window.firstCol + j + 1, window.firstRow + i + 1);
            PaintCell(grid, window, static_cast<int16_t>(j + 1), static_cast<int16_t>(i + 1), task, route, false);
        }
    }
    g_CurrentTask = current;
}

bool HasAnyPositiveField(const LinkRouteCellRecord& route)
{
    return route.CellTask > 0 || route.ChannelLower > 0 || route.ChannelUpper > 0 || route.LeftStub > 0 ||
           route.RightEdgeStub > 0 || route.BoxStub > 0;
}

void PaintGridCell(Surface& grid, int16_t column, int16_t row, const TaskRecord& task,
                   const LinkRouteCellRecord& route, bool repaintAlone)
{
    PaintCell(grid, ScreenGridWindow(), column, row, task, route, repaintAlone);
}

void PaintGridCell(int16_t column, int16_t row, const TaskRecord& task, const LinkRouteCellRecord& route,
                   bool repaintAlone)
{
    PaintGridCell(PlanningGridSurface(), column, row, task, route, repaintAlone);
}

void RedrawPlanningGrid(int16_t)
{
    Surface& grid = PlanningGridSurface();
    // Clearing first is why a full redraw needs no restored frames.
    grid.Cls();
    DrawGridLines(grid);
    // One yield lets the cleared, lined grid show before the map building and routing that follow.
    CurrentServices().Yield();
    // The map covers twice the visible span past the first visible cell: 10 rows shown from row 5
    // map 2 * 10 + 5 = 25 rows.
    BuildCellTaskMap(static_cast<int16_t>(2 * g_GridRows + g_FirstVisibleRow),
                     static_cast<int16_t>(2 * g_GridCols + g_FirstVisibleCol));
    // Routing runs before any cell paints, because each cell's lanes come from its route record.
    RoutePlanningViewLinks();
    PaintVisibleGridCells(PlanningGridSurface(), ScreenGridWindow());
    // The selection is redrawn only when a cell is selected; its position here is window-relative
    // and counts from 0.
    if (g_SelectedCell.row >= 0 && g_SelectedCell.col >= 0)
        SelectPlanningCell(static_cast<int16_t>(g_SelectedCell.col - g_FirstVisibleCol),
                           static_cast<int16_t>(g_SelectedCell.row - g_FirstVisibleRow));
}

}  // namespace tw
