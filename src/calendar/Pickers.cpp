#include "calendar/Pickers.h"

namespace tw {

double g_PickedDate = 0;

void ShowCalendarForm(int16_t) {}
void ShowTimePicker() {}

}  // namespace tw
