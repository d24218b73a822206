// The date picker and the time picker as other windows open them (the date
// picker is mode 0 of ShowCalendarForm, calendar/CalendarWindow.h). Stand-in:
// the time picker is not built yet and opens nothing; a caller that disables
// its window while a picker is open checks that one did. Owns g_PickedDate.
#pragma once

#include <cstdint>

namespace tw {

extern double g_PickedDate;   // the date handed to the date picker (days since 1899-12-30)

void ShowTimePicker();

}  // namespace tw
