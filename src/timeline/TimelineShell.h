// The shell of the Timeline window F_Timeline2: what its loading sets up (tool
// strip, percent list, no Tab stops, no Close), the splitter Picture1 between
// the grid panel and the chart panel, the mouse pointer over its panels, the
// return to the project list, and what closing it from outside does.
// Owns g_TimelineSplitterDragging, g_Timeline2SplitterStartX.
// Entry points: LoadTimelineWindow (with the design), the splitter handlers,
// ReturnTimelineToSummary, UnloadTimelineWindow, ApplyHelpFileMenus,
// RegisterTimelineShell.
#pragma once

#include <cstdint>

namespace tw {

struct FormState;

extern int16_t g_TimelineSplitterDragging;   // -1 while the splitter is dragged
extern int32_t g_Timeline2SplitterStartX;    // twips in the splitter where the drag began

// The load steps of the window, run as it is first referenced.
void LoadTimelineWindow(FormState& window);

// x in twips from the splitter's own left edge.
void TimelineSplitterMouseDown(double x);
void TimelineSplitterMouseMove(double x);
void TimelineSplitterMouseUp();

// "TOP" and "Return to Summary View": this window hidden, the project list shown.
void ReturnTimelineToSummary();
// The window is closed from outside (the desktop ends the session): the exit
// question of the main windows. True when the window is to stay: the user
// cancelled, or a command is still at work.
bool UnloadTimelineWindow();
// The quick-start and FAQ entries hidden and the help entry under its one caption,
// in this window and the main window.
void ApplyHelpFileMenus();

void RegisterTimelineShell();
void ResetTimelineShellState();

}  // namespace tw
