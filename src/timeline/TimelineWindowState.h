// The Timeline window F_Timeline2 as other windows see it: its content mode,
// its task grid's current row, and the notes buttons it shares with F_MAIN1.
#pragma once

#include <cstdint>
#include <string>

namespace tw {


// True when F_Timeline2 is visible in the "tasks" mode and the view key is a TimeLine key.
bool IsTimelineTaskViewShown();
// Flag -1 enables and shows F_MAIN1's notes icon Picture10(7) and enables
// F_Timeline2's PB1(5); else both off. Mode 1 (no notes) or 2 (notes) also sets their pictures.
void SetNotesButtonState(int16_t flag, int16_t mode);
// Refreshes the whole Timeline window; may change g_CurrentTask.
void RefreshTimelineWindow();
// Writes a cell of the task grid MSFlexGrid1's current row, leaving its cursor where it is.
void SetTimelineGridCell(int16_t col, const std::string& text);

// ---- what child windows need until the Timeline window is built ----
extern int16_t g_TimelineRefreshEnabled;      // 0: RefreshTimelineWindow does nothing; -1 normally
extern int16_t g_Timeline2GridUpdating;       // -1 while code updates the task grid
extern int32_t g_Timeline2GridUpdateDepth;    // nesting depth of EnterGridUpdate
extern int16_t g_TimelinePickerCol;           // grid column whose date or time picker is open, 0 none
// Bracket code that moves the grid selection or refills the grid; a surplus
// LeaveGridUpdate leaves the depth at 0 and the flag cleared.
void EnterGridUpdate();
void LeaveGridUpdate();
// Stand-ins that do nothing while the Timeline window is not built.
void RedrawTimeline();
void RebuildTimelineLoadFiles();
void ShowTimelineTaskCompletion();
void ResetTimelineWindowGuards();

}  // namespace tw
