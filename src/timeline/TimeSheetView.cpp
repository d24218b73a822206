#include "timeline/TimeSheetView.h"

namespace tw {

std::vector<std::string> g_TimeSheetRowLabels;
int16_t g_TimelineFirstRow = 1, g_TimelineSelRow = 1;

// The TimeLine view is not built yet: it has no rows, no load files, no current
// position and no labels of its own, so there is nothing to rebuild, draw, add,
// delete or strip.
void RebuildTimeSheetLoadFiles() {}
void RefreshTimeSheet() {}
void SetupEmbeddedTimeLine() {}
void BuildTimeSheetRows(int16_t) { g_TimeSheetRowLabels.clear(); }
void AddTaskFromTimeSheet() {}
void DeleteTaskFromTimeSheet() {}
std::string StripOutlinePrefix(const std::string& label) { return label; }
void PaintTimeSheetChart(double) {}

void ResetTimeSheetViewState()
{
    g_TimeSheetRowLabels.clear();
    g_TimelineFirstRow = g_TimelineSelRow = 1;
}

}  // namespace tw
