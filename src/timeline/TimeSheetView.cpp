#include "timeline/TimeSheetView.h"

namespace tw {

// The TimeLine view is not built yet: it has no rows, no load files, no current
// position and no labels of its own, so there is nothing to rebuild, draw, add,
// delete or strip.
void RebuildTimeSheetLoadFiles() {}
void RefreshTimeSheet() {}
void SetupEmbeddedTimeLine() {}
void BuildTimeSheetRows(int16_t) {}
void AddTaskFromTimeSheet() {}
void DeleteTaskFromTimeSheet() {}
std::string StripOutlinePrefix(const std::string& label) { return label; }
void PaintTimeSheetChart(double) {}

}  // namespace tw
