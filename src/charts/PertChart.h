// The PERT chart of the main window: its cursor and first visible cell, and the
// redraw that other modules call. Entry point: RedrawPertChart.
#pragma once

#include <cstdint>

namespace tw {

extern int16_t g_PertFirstRow, g_PertFirstCol;     // first cell row and column shown, 1-based
extern int16_t g_PertSelRow, g_PertSelCol;         // the cursor cell, 1-based
extern int16_t g_PertExtraRows, g_PertExtraCols;   // task-box rows and columns shown at once

// Clears, scales and redraws the chart on F_MAIN1's canvas Picture1.
void RedrawPertChart(int16_t unused);
void ResetPertChartState();

}  // namespace tw
