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
// The Timeline window after a change: grid, headers and chart.
void RedrawTimeline();
// Rewrites the resource-load cache of the Timeline window's scale (resource rows only).
void RebuildTimelineLoadFiles();
// A grid update of the Timeline window holds the busy flag; updates nest.
void EnterGridUpdate();
void LeaveGridUpdate();
extern int16_t g_TimelineRefreshEnabled;   // 0 while a commit redraws the Timeline window, else -1
extern int16_t g_GridUpdateDepth;          // nesting of EnterGridUpdate
void ResetTimelineWindowState();
// Writes a cell of the task grid MSFlexGrid1's current row, leaving its cursor where it is.
void SetTimelineGridCell(int16_t col, const std::string& text);

}  // namespace tw
