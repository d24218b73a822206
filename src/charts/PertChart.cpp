/*
 * Draws the main window's PERT chart one window of cells at a time and keeps that window and its
 * cursor inside the grid. RedrawPertChart reroutes the links when the routed span no longer fits,
 * clears and scales the canvas, clamps the window, builds the cell map and task table, and fits
 * the box fonts. It then paints each cell through DrawPertWindowCells, which the page writers also
 * call with their own tiles. g_CurrentTask is borrowed while cells are drawn and put back
 * afterwards.
 */
#include "charts/PertChart.h"

#include "app/Options.h"
#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "charts/PertTaskBox.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/MainControls.h"
#include "planning/OutlineNumbering.h"
#include "planning/PlanningLayout.h"
#include "planning/PlanningView.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/OutlineLookups.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

int16_t g_PertFirstRow = 1, g_PertFirstCol = 1;
int16_t g_PertSelRow = 1, g_PertSelCol = 1;
int16_t g_PertExtraRows = 4, g_PertExtraCols = 4;

namespace {

constexpr int kCell = 100;           // chart units of a cell
constexpr int kMargin = 10;          // chart units around the cells
constexpr const char* kChartFontName = "Small Fonts";
constexpr double kChartFontPoints = 6;
constexpr double kRowTitlePoints = 8;
constexpr double kTitleRoom = 15;            // chart units between a cell's top and its box
constexpr double kSmallestTitlePoints = 3;
constexpr double kPointStep = 0.5;

// The extent one axis of the window may reach: the window alone while the grid
// in use is smaller, else the grid in use plus one window; never past the limit.
int16_t WindowLimit(int16_t window, int16_t inUse, int16_t last)
{
    // Example: a window of 4 with 10 columns in use gives 14, and with 2 in use gives 4; either is
    // then cut to last.
    int limit = inUse < window ? window : inUse + window;
    return static_cast<int16_t>(std::min(limit, static_cast<int>(last)));
}

// Example: first 12, window 4, limit 14: 12 - 1 + 4 = 15 > 14, so first and cursor become 11 and
// the window shows 11..14. Otherwise the cursor is only held within 1..last, not within the
// window.
void ClampAxis(int16_t& first, int16_t& cursor, int16_t window, int16_t inUse, int16_t last)
{
    int16_t limit = WindowLimit(window, inUse, last);
    if (first - 1 + window > limit) {
        first = static_cast<int16_t>(std::max(1, limit + 1 - window));
        cursor = first;
    }
    first = std::max<int16_t>(first, 1);
    cursor = std::clamp<int16_t>(cursor, 1, last);
}

// The lane grid RouteTaskLinks would size for the present window and grid in
// use; a different one was routed for another window (a page tile, a size
// class) or another grid, and its cells no longer match the chart.
bool RoutedSpanIsStale()
{
    // WindowLimit's extent without the cap at the outline's limit, plus one more window. A window
    // of 4 with 10 columns in use expects 18. The -1 left before any routing always counts as
    // stale.
    auto extent = [](int16_t window, int16_t inUse) { return (inUse < window ? window : inUse + window) + window; };
    return g_LinkRouteLastCol != extent(g_PertExtraCols, g_ColsInUse) ||
           g_LinkRouteLastRow != extent(g_PertExtraRows, g_RowsInUse);
}

std::string RowTitleOf(int16_t gridRow)
{
    // gridRow counts from 0 and outline rows from 1. Rows past those in use, or with no level or
    // no D1, get no title.
    if (gridRow < 0 || gridRow >= g_RowsInUse) return "";
    OutlineRowRecord record = GetRow(g_SubprojectFiles, gridRow + 1);
    if (record.Level < 1 || record.D1 < 1) return "";
    return WbsCodeText(record) + "  " + Trim(record.Label);
}

// The title stands in the room above the box; a font taller than that room shrinks to it.
void PrintRowTitle(Surface& surface, int16_t col, int16_t row, const std::string& text, bool largeFont)
{
    g_CellWidth = g_CellHeight = kCell;
    std::string savedName = surface.fontName;
    double savedSize = surface.fontSize;
    if (largeFont) {
        surface.fontName = g_PertFontName;
        surface.fontSize = kRowTitlePoints;
    }
    // Example: an 8-point title taller than 15 units tries 7.5, then 7, and so on, never going
    // under 3 points.
    while (surface.fontSize - kPointStep >= kSmallestTitlePoints && surface.TextHeight(text) > kTitleRoom)
        surface.fontSize -= kPointStep;
    surface.currentX = (col - 1) * g_CellWidth;
    surface.currentY = (row - 1) * g_CellHeight;
    surface.Print(text, false);
    surface.fontName = savedName;
    surface.fontSize = savedSize;
}

}  // namespace

PertWindow ScreenPertWindow() { return {g_PertFirstCol, g_PertFirstRow, g_PertExtraCols, g_PertExtraRows}; }

void DrawPertWindowCells(Surface& canvas, const PertWindow& window, const PertTaskTable& table,
                         const PertBoxStyle& style)
{
    int16_t current = g_CurrentTask;
    bool largeTitles = style.screenMarks && g_PertLargeFonts != 0 && !g_PertFontName.empty();
    for (int16_t i = 1; i <= window.rows; ++i) {
        for (int16_t j = 1; j <= window.cols; ++j) {
            // Window cell (j, i) from 1 shows grid cell (c, r) from 0. With firstCol 1, j = 1
            // gives c = 0, the column that carries the row titles.
            int16_t r = static_cast<int16_t>(window.firstRow + i - 2), c = static_cast<int16_t>(window.firstCol + j - 2);
            g_CurrentTask = TaskAtCell(r, c);
            if (c == 0) {
                std::string title = RowTitleOf(r);
                if (!title.empty()) PrintRowTitle(canvas, j, i, title, largeTitles);
            }
            const TaskRecord* task = table.Task(g_CurrentTask);
            // A cell with no task is still drawn, with an empty task and empty links, so the link
            // pieces routed through it show.
            TaskLinksRecord links = task ? GetLinks(g_SubprojectFiles, g_CurrentTask) : TaskLinksRecord{};
            // The routing grid counts from 1, hence c + 1 and r + 1. Off the grid, the all-zero
            // record draws no box and no line.
            DrawTaskBox(canvas, j, i, task ? *task : TaskRecord{}, links, RouteCellAt(c + 1, r + 1), 1.0f, table,
                        style);
        }
    }
    g_CurrentTask = current;
}

Surface& PertChartSurface()
{
    Surface& canvas = CurrentServices().ControlSurface(kMainForm, kChartCanvas);
    canvas.fontName = kChartFontName;
    canvas.fontSize = kChartFontPoints;
    canvas.backColor = QBColor(15);
    return canvas;
}

int16_t PertLastColumn() { return g_MaxGridCols; }
int16_t PertLastRow() { return g_MaxGridRows; }

void ClampPertWindow()
{
    ClampAxis(g_PertFirstCol, g_PertSelCol, g_PertExtraCols, g_ColsInUse, PertLastColumn());
    ClampAxis(g_PertFirstRow, g_PertSelRow, g_PertExtraRows, g_RowsInUse, PertLastRow());
}

void PutPertCursorOnTask(int16_t task)
{
    if (task < 1 || task > g_TaskCount) return;
    const TaskRecord record = GetTask(g_SubprojectFiles, task);
    // Task cells count from 0 and the cursor from 1. Example: first 1, window 4, cell 6: cursor 7
    // lies past 4, so first becomes 4 and the window shows 4..7.
    auto follow = [](int16_t& first, int16_t& cursor, int16_t cell, int16_t window) {
        cursor = static_cast<int16_t>(cell + 1);
        if (cursor < first) first = cursor;
        else if (cursor >= first + window) first = static_cast<int16_t>(cursor - window + 1);
    };
    follow(g_PertFirstRow, g_PertSelRow, record.Row, std::max<int16_t>(g_PertExtraRows, 1));
    follow(g_PertFirstCol, g_PertSelCol, record.Col, std::max<int16_t>(g_PertExtraCols, 1));
}

void RedrawPertChart(int16_t)
{
    int16_t current = g_CurrentTask;
    // Routing yields to the event loop; it runs before the picture is cleared.
    if (RoutedSpanIsStale()) RouteTaskLinks();
    Surface& canvas = PertChartSurface();
    canvas.Cls();
    // A 10-unit margin around 100 units per cell: a 4 by 4 window spans -10..410 both ways.
    canvas.Scale(-kMargin, -kMargin, g_PertExtraCols * kCell + kMargin, g_PertExtraRows * kCell + kMargin);
    ClampPertWindow();
    // The map reaches the first cell plus the cursor plus two windows on each axis, past the
    // window's last cell at first + extra - 1.
    BuildCellTaskMap(static_cast<int16_t>(g_PertFirstRow + g_PertSelRow + 2 * g_PertExtraRows),
                     static_cast<int16_t>(g_PertFirstCol + g_PertSelCol + 2 * g_PertExtraCols));
    PertTaskTable table = BuildPertTaskTable();
    // Must follow BuildPertTaskTable. It sets the canvas's font size and the table's large-font
    // size, which every box then uses.
    FitPertBoxFonts(canvas, table);
    DrawPertWindowCells(canvas, ScreenPertWindow(), table, kScreenBoxStyle);
    g_CurrentTask = current;
}

void DrawPertRowTitle(Surface& surface, int16_t col, int16_t row, const std::string& text)
{
    PrintRowTitle(surface, col, row, text, g_PertLargeFonts != 0 && !g_PertFontName.empty());
}

void DrawPertRowTitle(int16_t col, int16_t row, const std::string& text)
{
    DrawPertRowTitle(PertChartSurface(), col, row, text);
}

std::string UndrawnLinksHint()
{
    // Example: 3 gives "3 links are not drawn: ...", 1 gives the singular, and 0 or less gives an
    // empty hint.
    if (g_UndrawnLinkCount <= 0) return "";
    const std::string count = Trim(StrInt(g_UndrawnLinkCount));
    return (g_UndrawnLinkCount == 1 ? std::string("1 link is not drawn") : count + " links are not drawn") +
           ": a predecessor must stand left of its task. Automatic Reposition places them so.";
}

void ShowUndrawnLinksHint()
{
    const std::string hint = UndrawnLinksHint();
    if (!hint.empty()) ShowHintBar(hint, "");
}

void ResetPertChartState()
{
    g_PertFirstRow = g_PertFirstCol = 1;
    g_PertSelRow = g_PertSelCol = 1;
    g_PertExtraRows = g_PertExtraCols = 4;
}

}  // namespace tw
