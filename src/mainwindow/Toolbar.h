// The toolbar strip Picture8 of F_MAIN1 and the Promote and Demote buttons
// Command12 over the row titles: the picture buttons PB1 (back to the project
// list, views, Timeline window, help), the icons Picture10 (save, print, task
// links, notes, costs, resources), the task buttons Command3 ("+T"/"-T", ">T"),
// the row and column buttons Command6, and the hints they give under the pointer.
// The toolbar keeps no state of its own: the view switch and the cell selection
// set its captions and states. Entry point: RegisterToolbar.
#pragma once

#include <cstdint>

namespace tw {

// Click of PB1(index): no busy guard.
void ClickToolbarButton(int index);
// Click of Picture10(index): ignored while busy.
void ClickToolbarIcon(int index);
// Click of Command3(index), Command6(index), Command12(index): under the busy guard.
void ClickTaskButton(int index);
void ClickRowColumnButton(int index);
void ClickOutlineLevelButton(int index);
// ">T": a task right of the selected one takes over its successors and follows it.
void InsertTaskAfterSelected();
// The pointer over a task, row or column button: its hint in the hint bar, or
// with the hint bar off in the tooltip box beside the button.
void HintToolbarButton(const char* control);
// Sizes the tooltip box to a hint and puts it under the toolbar at an item's
// left edge, flush with the window's right edge where it would reach past it.
void PlaceTooltipBox(const char* anchor, const char* hint);
// The pointer over Command12 (0 promote, 1 demote): its hint in the hint bar.
void HintOutlineLevelButton(int index);
// The pointer over the strip's background: tooltip and hint go away.
void LeaveToolbarItems();

void RegisterToolbar();

}  // namespace tw
