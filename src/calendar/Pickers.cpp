/*
 * Holds the date handed to the date picker, starting at 0, and an empty ShowTimePicker.
 */
#include "calendar/Pickers.h"

namespace tw {

double g_PickedDate = 0;

void ShowTimePicker() {}

}  // namespace tw
