// The commit step of the edit road: a duration, start, end or name typed for the
// current task (g_CurrentTask of g_CurrentSubproject) into the task info bar of
// F_MAIN1 is checked against the duration limits and the working calendar,
// written after a safety copy of every task record, the whole project
// rescheduled (the copy put back when that fails), the subproject reloaded, the
// info bar refreshed and the current view redrawn. The commits read the boxes
// Text5 (duration), Text6 and Text3 (start date and time), Text7 and Text8 (end
// date and time) and Text4 (name); callers in other windows copy their texts
// there first. Each marks the project changed when it stores a new value, and
// only then; none takes the busy guard: the key handlers that call them do.
// Owns g_EndEntryError. Entry points: the five Commit routines.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// "" after an end entry was stored, else the text of its refusal; the date and
// time pickers stay open while it is not empty.
extern std::string g_EndEntryError;
// "" after a start entry, else the refusal of a start at a time its day has no
// working slot for: nothing was stored, and the caller says so (the pickers
// with a warning of their own).
extern std::string g_StartEntryError;

constexpr int16_t kMaxDurationDays = 500;
constexpr int16_t kMaxDurationSlots = 16000;   // 4000 hours

// Stores the duration typed into Text5 (the Timeline window's edit box Text1
// while that window is visible) when it differs from the stored one, then
// reschedules the whole project and refreshes: the general recalculate-and-refresh
// step of every window. Without a current task nothing is stored, and the
// project is still rescheduled. The argument is not read.
void CommitDurationEntry(int16_t unused = 0);
// The duration of a project row of the project list's TimeLine view: that one
// summary task is scheduled forward, not the whole project; the caller redraws.
void CommitSummaryDurationEntry();
// Start date (Text6) and time (Text3): moved to the next working day when needed, then rescheduled.
void CommitStartDateEntry();
// True, after the "Invalid Entry. The selected time is ..." error, when the day
// has no working slot `slot` (a custom day with fewer slots than the one kept).
bool RefuseStartSlotBeyondDay(double date, int16_t slot);
// End date (Text7) and time (Text8): the duration follows from start and end;
// stored without rescheduling (the caller decides).
void CommitEndDateEntry();
// The first 75 characters of Text4, control characters left out, as the name; work set 1 only.
void CommitTaskDescription();
void ResetTaskEntryState();

}  // namespace tw
