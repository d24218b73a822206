// Design-time states of the main window's frame (toolbar items, task info bar,
// palette boxes, scroll panels, canvas).
#pragma once

namespace tw {

struct FormState;

// The whole window as designed: size, menu states, and the frame below.
void DesignMainWindow(FormState& form);
void DesignMainWindowFrame(FormState& form);

}  // namespace tw
