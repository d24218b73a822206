// Time and duration texts: typed times to clock slots, clock slots to working slots
// of a day and back to "08:00 AM" texts, durations to texts in the program-wide
// unit (g_DurationInHours) and typed durations to days and slots, and the short
// date labels of the charts. Entry points: TimeTextToClockSlot, ClockSlotToWorkSlot,
// WorkSlotToTimeText, DurationText, ParseDurationText, FormatChartDate.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// A typed time to its clock slot (quarter hours from midnight) and its normalised
// text "08:30 PM" (minutes cut to the quarter). An empty text gives "" and 0; a
// text that is not a time gives "Error" and 0. In an end box (box index 3..5 or 9
// and above) "12:00 AM" is the end of the day, 96.
std::string TimeTextToClockSlot(const std::string& text, int16_t& clockSlot, int16_t boxIndex);
// The number of working quarter hours of the date before clockSlot: a time in a
// break maps to the next working slot. 100 when the day has no working quarter
// hour at or after it. On a standard working day latestSlot becomes the day's
// latest shift slot and clockSlot is lowered to it, so a time after the last
// shift maps to the last working slot.
int16_t ClockSlotToWorkSlot(double date, int16_t& clockSlot, int16_t& latestSlot);
// Clock time of the slot-th working quarter hour of a day, its end when endFlag is
// -1 and the task has a duration (zeroDuration 0). "Error" for a day without
// working time (also a working day whose shifts are all empty), "error" for a
// slot the day does not have.
std::string WorkSlotToTimeText(int16_t slot, double date, int16_t endFlag, int16_t zeroDuration);
// "08:15 AM" for clock slot 33; 96 is the midnight that ends a day, "12:00 AM".
std::string ClockSlotText(int clockSlot);

// The duration in the program-wide unit: days " 1.5", " .25" or hours "9.50".
std::string DurationText(int16_t days, int16_t slots);
// The duration in days whatever the program-wide unit (" 1.5").
std::string DaysDurationText(int16_t days, int16_t slots);
// A typed duration to days and slots, in days when unitFlag is -1, else in hours;
// the letter of the other unit ("2.5h", "3d") switches the program-wide unit
// (ParseTypedDuration, start/OptionChecks.h, then shows it and saves it). Returns the normalised text, or "error" when the number
// is too large (slots 0, days unchanged) or the text names no number or carries
// a sign (nothing changed, the unit neither).
std::string ParseDurationText(const std::string& text, int16_t& days, int16_t& slots, int16_t unitFlag);

// Chart labels: "MMM YYYY" (Mar  2009), "MMM - YY" (Mar - 09), "MMM - DD"
// (Mar - 05), "MMM-DD" (Mar-05), "DD-MMM-YY" (05-Mar-09); any other form gives "".
std::string FormatChartDate(double date, const std::string& form);

}  // namespace tw
