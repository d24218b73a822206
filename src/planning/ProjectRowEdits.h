// Typed edits of the project list's schedule boxes (start date and time,
// duration, end date and time) for the selected project. A project with a
// detailed schedule (two or more tasks) is refused with a notice: its dates
// come from its tasks, and writing them into task 1 would distort it.
// Entry points: EditProjectStartDate, EditProjectStartTime, EditProjectDuration,
// EditProjectEndDate, EditProjectEndTime (each gets the key code of a key-down).
#pragma once

#include <cstdint>

namespace tw {

void EditProjectStartDate(int16_t keyCode);
void EditProjectStartTime(int16_t keyCode);
void EditProjectDuration(int16_t keyCode);
void EditProjectEndDate(int16_t keyCode);
void EditProjectEndTime(int16_t keyCode);

}  // namespace tw
