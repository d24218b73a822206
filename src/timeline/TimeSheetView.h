// The TimeLine view inside the main window, as the layout refresh calls it.
#pragma once

namespace tw {

// Rebuilds the resource-load cache files of the current scale (resource modes only).
void RebuildTimeSheetLoadFiles();
// Redraws the TimeLine view.
void RefreshTimeSheet();
// Shows the TimeLine view's panel inside the main window, sets it up and draws it.
void SetupEmbeddedTimeLine();
// Paints the TimeLine view's chart from a first date (days since 1899-12-30).
void PaintTimeSheetChart(double firstDate);

}  // namespace tw
