// Typing in the Timeline window's task grid: the edit box Text1 lies over a
// name (column 1) or duration (column 2) cell, and every key released in it,
// or pressed on the grid, goes through HandleTimelineGridKey, which moves the
// current cell or commits the edit. A name is stored at every key; a duration
// on Enter, Up or Down, with the whole project rescheduled; a name typed below
// the last row adds a task. Also the percent complete box Combo2 and the
// Important flag "!" (Label2) of the tool strip.
// Entry points: HandleTimelineGridKey, CommitTimelineCellEdit,
// CommitTimelineEntry, ShowTimelineTaskCompletion (TimelineWindowState.h), the
// tool-strip handlers, RegisterTimelineGridEditing.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// What a key does in the grid, by the first matching line of the key table.
// Shift is the modifier mask (1 Shift, 2 Ctrl, 4 Alt); caret is the edit box's
// caret position and trimmedLength the length of its trimmed text.
enum class GridKeyAction {
    ColumnLeft,    // Shift+Tab; Left with the caret at position 0: not left of column 1
    Ignore,        // any other key with Shift alone
    Save,          // Ctrl+S
    ColumnRight,   // Tab; Right with the caret after the text: not past the last column
    Enter,
    RowUp,
    RowDown,
    PageUp,
    PageDown,
    Commit,        // any other key: the project is changed and the cell stored
};
GridKeyAction ClassifyTimelineGridKey(int keyCode, int shift, int caret, int trimmedLength);

// Scrolls the task grid so that it shows the row wholly (the chart is not redrawn).
void KeepTimelineRowInView(int row);
// The key handler of Text1 (KeyUp) and of the grid (KeyDown), under the busy guard.
void HandleTimelineGridKey(int16_t keyCode, int16_t shift);
// Stores the edit box's text into the record behind the current cell, or adds
// a task from a name typed below the last row.
void CommitTimelineCellEdit(int16_t keyCode, int16_t shift);
// The duration column: Enter recalculates the whole project through
// CommitDurationEntry; any other key leaves the entry pending.
void CommitTimelineEntry(int16_t keyCode);

// The percent complete typed into Combo2: the number the text starts with,
// rounded and kept within 0..100; the stored percent when it holds no number.
int16_t ParsePercentEntry(const std::string& text, int16_t stored);
void PercentListClick();
void PercentBoxKeyUp(int16_t keyCode, int16_t shift);
// "!": the selected task's Important flag is inverted and the project rescheduled.
void ToggleImportantFlag();

void RegisterTimelineGridEditing();

}  // namespace tw
