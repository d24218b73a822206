#include "timeline/TimelineWindow.h"

#include "platform/Forms.h"

namespace tw {

void UnhookTimelineEditBox() {}
void SetupEmbeddedTimeLine() {}
void OpenTimelineWindow() {}
void OpenTaskResources() {}

void DisableCloseButton(const std::string& formName) { Form(formName).controlBox = false; }

}  // namespace tw
