// Renaming in the main window's TimeLine view and removing its current task.
// The yellow name box TextT1 over the selected row stores the typed name when
// Enter, Up, Down, Page Up or Page Down is released: a task's name, an outline
// row's label, and in the project list's timeline also the project's title.
// Entry points: HandleTimeSheetNameEditKey, ApplyTimeSheetNameEdit, the name
// box's focus and key events, StripOutlinePrefix and DeleteTaskFromTimeSheet
// (both in TimeSheetView.h).
#pragma once

#include <cstdint>

namespace tw {

// Stores the name box's text for the row n + 1 (n counted from 0).
void ApplyTimeSheetNameEdit(int n);
// A key released in the name box.
void HandleTimeSheetNameEditKey(int16_t keyCode);
// The name box took the focus: its row's task becomes current, or none.
void FocusTimeSheetNameBox();
// KeyUp of the name box: the key, then the selected cell and row buttons follow.
void ReleaseKeyInTimeSheetNameBox(int16_t keyCode);

}  // namespace tw
