// The TimeLine view inside the main window, as the layout refresh and the
// project list call it. Owns g_TimeSheetRowLabels, g_TimelineFirstRow and
// g_TimelineSelRow (reset by ResetTimeSheetViewState).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

extern std::vector<std::string> g_TimeSheetRowLabels;   // labels of the view's rows
extern int16_t g_TimelineFirstRow;                     // first row shown, 1-based
extern int16_t g_TimelineSelRow;                       // selected row on screen, 1-based below the header
// Rebuilds the resource-load cache files of the current scale (resource modes only).
void RebuildTimeSheetLoadFiles();
// Redraws the TimeLine view.
void RefreshTimeSheet();
// Rebuilds the row labels for the current content mode.
void BuildTimeSheetRows(int16_t mode);
void ResetTimeSheetViewState();
// Paints the TimeLine view's chart from a first date (days since 1899-12-30).
void PaintTimeSheetChart(double firstDate);

}  // namespace tw
