// The Timeline window F_Timeline2 and the main window's TimeLine view, as the
// start-up sequence and the exit call them.
#pragma once

#include <string>

namespace tw {

void UnhookTimelineEditBox();
// Opens F_Timeline2 on the edited subproject (stand-in until the window is built:
// it does nothing).
void OpenTimelineWindow();
// Shows the Timeline window's cost panel on the current task (stand-in: the
// panel is not built yet; nothing is shown).
void OpenTaskResources();
void SetupEmbeddedTimeLine();
// The window offers no Close: its title bar's close box is off and a request to close is ignored.
void DisableCloseButton(const std::string& formName);

}  // namespace tw
