#include "timeline/TimelineChart.h"

namespace tw {

void RebuildTimelineView() {}

}  // namespace tw
