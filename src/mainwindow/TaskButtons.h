// The main window's task commands that its buttons, toolbar icons and menu
// entries share. The task notes window is not built yet.
#pragma once

namespace tw {

// Opens the task notes window of the selected task; not built yet, so it does nothing.
void G_NOTES_BUTTON();

}  // namespace tw
