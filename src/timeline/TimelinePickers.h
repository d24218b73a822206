// Dates and times of the Timeline window's task grid are never typed: a click on
// the "Start Date", "Start Time", "End Date" or "End Time" cell (columns 3 to 6)
// opens the calendar's date picker or the time picker, which write the picked
// value back through the main window's task boxes and refresh this window when
// they close. The pop-up m2a_PopUp of the edit box reaches the same pickers.
// Entry points: EditTimelineDateTimeCell, SelectTimelineDateTimeColumn, the four openers.
#pragma once

#include <cstdint>

namespace tw {

// The caller keys the openers hand to the pickers, exactly as the pickers expect them.
constexpr const char* kTimelineStartDateKey = "F_Main1startdate";
constexpr const char* kTimelineStartTimeKey = "F_Main1starthours";
constexpr const char* kTimelineEndDateKey = "f_Main1enddate";
constexpr const char* kTimelineEndTimeKey = "F_Main1endhours";

// Every click on the grid: the clicked row's task becomes current, "!" shows its
// Important flag, the main window's task boxes are filled from it, and a click
// in columns 3 to 6 ("tasks" mode) opens the matching picker.
void EditTimelineDateTimeCell();
// A date or time item of the edit box's pop-up: column 3..6 becomes current
// (the edit box stays where it is) and its picker opens; the picker puts the
// former column back when it closes.
void SelectTimelineDateTimeColumn(int16_t column);

// Each opens its picker on the current task, with this window disabled until
// the picker closes; the start pickers refuse a task with predecessors. No
// picker and no message without a task, or with the picker option off.
void OpenTimelineStartDatePicker();
void OpenTimelineStartTimePicker();
void OpenTimelineEndDatePicker();
void OpenTimelineEndTimePicker();

void RegisterTimelinePickers();

}  // namespace tw
