// The Timeline window F_Timeline2 as other windows see it: whether it shows
// tasks, the cells of its task grid's current row, the notes buttons it shares
// with F_MAIN1, its refresh (timeline/TimelineWindow.h) and its load caches
// (timeline/TimelineLoadFiles.h).
#pragma once

#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimelineWindow.h"

#include <cstdint>
#include <string>

namespace tw {

// True when F_Timeline2 is visible in the "tasks" mode and the view key is a TimeLine key.
bool IsTimelineTaskViewShown();
// Flag -1 enables and shows F_MAIN1's notes icon Picture10(7) and enables
// F_Timeline2's PB1(5); else both off. Mode 1 (no notes) or 2 (notes) also sets their pictures.
void SetNotesButtonState(int16_t flag, int16_t mode);
// Writes a cell of the task grid MSFlexGrid1's current row, leaving its cursor where it is.
void SetTimelineGridCell(int16_t col, const std::string& text);
// The grid's current cell shown: the edit box over a name or duration cell, the
// row's task made current, its notes state and percent complete in the tool
// strip (timeline/TimelineGridSelection.cpp).
void ShowTimelineTaskInfo();
// The same without the edit box: the highlighted row's task made current, its
// notes state and percent complete shown.
void SelectHighlightedTimelineTask();

// The selected task's duration text in the edit box, "0" without a task, for a
// caller that commits it as a duration next (timeline/TimelineGridEditing.cpp).
void ShowTimelineTaskCompletion();

}  // namespace tw
