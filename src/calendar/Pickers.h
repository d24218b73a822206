// The date picker and the time picker as other windows open them.
// Stand-ins: neither picker window is built yet, so neither opens; a caller
// that disables its window while a picker is open checks that one did.
// Owns g_PickedDate.
#pragma once

#include <cstdint>

namespace tw {

extern double g_PickedDate;   // the date handed to the date picker (days since 1899-12-30)

// Mode 0 the date picker, -1 the calendar editor.
void ShowCalendarForm(int16_t mode);
void ShowTimePicker();

}  // namespace tw
