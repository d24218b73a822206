// The commands of the Timeline window F_Timeline2: its menu bar, pop-up menus
// and tool strip, and the wiring of every editing handler of the window.
// Entry points: RegisterTimelineEditing (with the window's design),
// ResetTimelineEditingState (InitializeGlobals).
#pragma once

namespace tw {

// Registers the handlers of the grid, the edit box, the tool strip, the chart,
// the pop-up menus and the menus.
void RegisterTimelineEditing();
// Every global of the window's editing back to its start value.
void ResetTimelineEditingState();

}  // namespace tw
