// The TimeLine view inside the main window, as the layout refresh, the
// project list and the Planning View's row and task commands call it. Owns
// g_TimeSheetRowLabels, g_TimelineFirstRow and g_TimelineSelRow (reset by
// ResetTimeSheetViewState).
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
// Shows the TimeLine view's panel inside the main window, sets it up and draws it.
void SetupEmbeddedTimeLine();
// Rebuilds the view's row labels; -1 after a row insert, 0 after a removal.
void BuildTimeSheetRows(int16_t mode);
// The view's own add and delete of a task at its current position.
void AddTaskFromTimeSheet();
void DeleteTaskFromTimeSheet();
// A row label without the outline number the view shows in front of it.
std::string StripOutlinePrefix(const std::string& label);
// Paints the TimeLine view's chart from a first date (days since 1899-12-30).
void PaintTimeSheetChart(double firstDate);
void ResetTimeSheetViewState();

}  // namespace tw
