// The PERT chart of the main window: every task of the edited subproject as a
// box at its outline cell on F_MAIN1's canvas Picture1, joined by the link lines
// that RouteTaskLinks laid, with the outline row titles in the first grid column.
// Only a window of cells shows at a time. Owns the window state below.
// Entry points: RedrawPertChart, DrawPertRowTitle, ClampPertWindow,
// ShowUndrawnLinksHint, PutPertCursorOnTask.
//
// The canvas scale runs from (-10, -10) to (cols * 100 + 10, rows * 100 + 10):
// window cell (j, i), both from 1, covers x (j-1)*100..j*100 and y
// (i-1)*100..i*100 and shows grid column g_PertFirstCol + j - 2 and grid row
// g_PertFirstRow + i - 2 (task coordinates, from 0).
#pragma once

#include <cstdint>
#include <string>

namespace tw {

class Surface;
struct PertBoxStyle;
struct PertTaskTable;

extern int16_t g_PertFirstRow, g_PertFirstCol;     // first cell row and column shown, 1-based
extern int16_t g_PertSelRow, g_PertSelCol;         // the cursor cell, 1-based
extern int16_t g_PertExtraRows, g_PertExtraCols;   // cells shown at once down and across (the screen window or a page tile)

// The canvas Picture1 with the chart's own font, as the form gives it.
Surface& PertChartSurface();

// Clears the canvas and draws the visible window: row titles, boxes and link
// pieces, cell by cell, row by row. Clamps the window to the grid in use and to
// the outline's 200 rows and 100 columns first, and routes the links again when
// the routed span no longer matches the window and the grid in use. Paints into
// the canvas's retained picture without yielding, so it shows once, complete.
// Leaves g_CurrentTask as it found it. The argument is not read.
void RedrawPertChart(int16_t unused);
// A window of the chart's cells: the first column and row shown (1-based) and
// how many cells it shows across and down.
struct PertWindow {
    int16_t firstCol = 1, firstRow = 1;
    int16_t cols = 0, rows = 0;
};
// The screen's window: g_PertFirstCol, g_PertFirstRow, g_PertExtraCols by g_PertExtraRows.
PertWindow ScreenPertWindow();
// The cells of the window (or page tile): row titles in grid column 1, boxes and
// link pieces, in the style of the surface. The cell map must cover the window.
// Leaves g_CurrentTask as it found it.
void DrawPertWindowCells(Surface& canvas, const PertWindow& window, const PertTaskTable& table,
                         const PertBoxStyle& style);
// Prints a row title with its top-left corner at the top-left corner of window
// cell (col, row), in the large font when "Large Fonts" is on.
void DrawPertRowTitle(Surface& surface, int16_t col, int16_t row, const std::string& text);
void DrawPertRowTitle(int16_t col, int16_t row, const std::string& text);
// Keeps the window inside the used grid plus one window, and inside the outline's
// limits; the cursor moves with the window where the window moves.
void ClampPertWindow();
// The cursor on the task's cell, with the window moved just far enough to show
// it, so that the frame and the task info bar name the same task.
void PutPertCursorOnTask(int16_t task);
// Grid columns and rows that the window may reach: the outline's limits.
int16_t PertLastColumn();
int16_t PertLastRow();
void ResetPertChartState();
// The hint that tells how many links of the last routing are not drawn, and how
// the tasks are placed so that they are; "" when every link is drawn.
std::string UndrawnLinksHint();
// Shows that hint in the hint bar, when there is one.
void ShowUndrawnLinksHint();

}  // namespace tw
