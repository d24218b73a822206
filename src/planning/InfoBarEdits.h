// The edit keys of the task info bar's duration, start and end boxes: Enter
// commits the box (DurationEntry.h) inside the busy guard, with the refusals
// that depend on the task and the project-list TimeLine view; every other key in
// the duration box leaves the entry pending. Also the working time between two
// points of a task, and whether any task is scheduled as late as possible.
// Entry points: EditTaskDuration, EditTaskStartDate, EditTaskStartTime,
// EditTaskEnd, WorkTimeBetweenText, AnyAlapTask.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// The working quarter hours from (startDate, startSlot) through (endDate,
// endSlot), both included (0 with zeroFlag -1), as the duration boxes show them:
// "d.hh" in days when daysFlag is -1, else "h.qq" in hours. outDays and outSlots
// take the days and the remaining slots (in hours: 0 days and every slot).
// Leaves the cumulative work table built on the start date.
std::string WorkTimeBetweenText(double startDate, int16_t startSlot, double endDate, int16_t endSlot, int16_t zeroFlag,
                                int16_t daysFlag, int16_t& outSlots, int16_t& outDays);
// -1 when a task of any subproject in the store is ALAP, else 0.
int16_t AnyAlapTask();

void EditTaskDuration(int keyCode);
// A key pressed in the duration box (shift: the held Shift, Ctrl and Alt): Enter
// commits, a key that may change the text leaves the entry pending, and a key
// that types nothing (Shift, Ctrl or Alt alone, an arrow, Tab, an Alt or Ctrl
// chord such as an access key) leaves everything as it was.
void KeyDownInDurationBox(int keyCode, int shift);
// True for a key that may change a box's text; false for one that types nothing.
bool KeyMayChangeText(int keyCode, int shift);
void EditTaskStartDate(int keyCode);
void EditTaskStartTime(int keyCode);
// boxKey "d" (the end date box) or "h" (the end time box) says where the focus returns.
void EditTaskEnd(int keyCode, const std::string& boxKey);

}  // namespace tw
