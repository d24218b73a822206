// The Timeline window F_Timeline2 and the main window's TimeLine view, as the
// start-up sequence and the exit call them.
#pragma once

namespace tw {

void UnhookTimelineEditBox();
void SetupEmbeddedTimeLine();

}  // namespace tw
