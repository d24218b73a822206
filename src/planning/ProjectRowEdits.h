// Typed edits of the project list's schedule panel for the selected project
// (loaded as the edited subproject, task 1 current): start date Text6, start
// time Text9, duration Text7, end date Text8 and end time Text10 of F_Summary.
// A project without a detailed schedule has one task, and these are its dates:
// Enter copies the panel's boxes into the main window's task info bar (which
// carries them even while hidden), commits them there and refreshes the panel.
// A project with more tasks takes its dates from them: the duration and end
// boxes refuse every key with a notice.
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
