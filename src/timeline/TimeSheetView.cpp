#include "timeline/TimeSheetView.h"

namespace tw {

std::vector<std::string> g_TimeSheetRowLabels;
int16_t g_TimelineFirstRow = 1, g_TimelineSelRow = 1;

// The TimeLine view is not built yet: it has no rows to label, nothing to
// rebuild or draw.
void RebuildTimeSheetLoadFiles() {}
void RefreshTimeSheet() {}
void BuildTimeSheetRows(int16_t) { g_TimeSheetRowLabels.clear(); }

void ResetTimeSheetViewState()
{
    g_TimeSheetRowLabels.clear();
    g_TimelineFirstRow = g_TimelineSelRow = 1;
}
void PaintTimeSheetChart(double) {}

}  // namespace tw
