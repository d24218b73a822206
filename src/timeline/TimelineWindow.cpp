#include "timeline/TimelineWindow.h"

namespace tw {

void UnhookTimelineEditBox() {}
void SetupEmbeddedTimeLine() {}
void OpenTimelineWindow() {}
void OpenTaskResources() {}

}  // namespace tw
