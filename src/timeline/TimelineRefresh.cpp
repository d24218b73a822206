#include "timeline/TimelineRefresh.h"

namespace tw {

// Stand-in until the Timeline window is built.
void RefreshTimelineWindow() {}

}  // namespace tw
