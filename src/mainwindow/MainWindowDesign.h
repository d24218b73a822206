// Design-time states of the main window's frame (toolbar items, task info bar,
// palette boxes, scroll panels, canvas) and of the task notes window it opens.
#pragma once

namespace tw {

struct FormState;

// The whole window as designed: size, menu states, and the frame below.
void DesignMainWindow(FormState& form);
void DesignMainWindowFrame(FormState& form);
void DesignNotesWindow(FormState& form);

}  // namespace tw
