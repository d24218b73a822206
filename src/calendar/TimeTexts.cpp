#include "calendar/TimeTexts.h"

#include "app/Values.h"

namespace tw {

std::string WorkSlotToTimeText(int16_t, double, int16_t, int16_t) { return "8:00 AM"; }

std::string DurationText(int16_t days, int16_t slots) { return Trim(StrInt(days)) + (slots ? "+" : "") + " Days"; }

}  // namespace tw
