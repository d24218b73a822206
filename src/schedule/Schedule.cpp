#include "schedule/Schedule.h"

namespace tw {

bool RecalculateSchedule(int16_t&) { return true; }

}  // namespace tw
