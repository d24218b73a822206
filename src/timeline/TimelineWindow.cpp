#include "timeline/TimelineWindow.h"

namespace tw {

void UnhookTimelineEditBox() {}
void SetupEmbeddedTimeLine() {}

}  // namespace tw
