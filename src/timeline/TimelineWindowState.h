// The Timeline window F_Timeline2 as other windows see it: its content mode,
// its task grid's current row, and the notes buttons it shares with F_MAIN1.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern int16_t g_TimelineRefreshEnabled;   // -1 normally; 0 while a caller redraws the Timeline window itself

// True when F_Timeline2 is visible in the "tasks" mode and the view key is a TimeLine key.
bool IsTimelineTaskViewShown();
// Flag -1 enables and shows F_MAIN1's notes icon Picture10(7) and enables
// F_Timeline2's PB1(5); else both off. Mode 1 (no notes) or 2 (notes) also sets their pictures.
void SetNotesButtonState(int16_t flag, int16_t mode);
// Refreshes the whole Timeline window; may change g_CurrentTask.
void RefreshTimelineWindow();
// Refills the task grid and headers keeping its current cell, then refreshes the window.
void RedrawTimeline();
// Rewrites the resource-load cache of the current scale (resource modes only).
void RebuildTimelineLoadFiles();
// The task grid's update guard: its own change events do nothing while it is entered.
void EnterGridUpdate();
void LeaveGridUpdate();
// Writes a cell of the task grid MSFlexGrid1's current row, leaving its cursor where it is.
void SetTimelineGridCell(int16_t col, const std::string& text);
void ResetTimelineWindowState();

}  // namespace tw
