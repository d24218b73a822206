#include "timeline/TimelineWindow.h"

#include "platform/Forms.h"

namespace tw {

void UnhookTimelineEditBox() {}
void SetupEmbeddedTimeLine() {}

void DisableCloseButton(const std::string& formName) { Form(formName).controlBox = false; }

}  // namespace tw
