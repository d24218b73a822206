#include "timeline/TimeSheetView.h"

namespace tw {

// The TimeLine view is not built yet; nothing to rebuild or draw.
void RebuildTimeSheetLoadFiles() {}
void RefreshTimeSheet() {}
void SetupEmbeddedTimeLine() {}
void PaintTimeSheetChart(double) {}

}  // namespace tw
