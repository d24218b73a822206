// Time and duration texts: working slots to clock times, durations in days or hours.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// Clock time "h:mm AM" of the n-th working quarter-hour of a day; "Error" when none.
std::string WorkSlotToTimeText(int16_t slot, double date, int16_t endFlag, int16_t zeroDuration);
// The duration in days or hours, by the program-wide unit.
std::string DurationText(int16_t days, int16_t slots);

}  // namespace tw
