// The working-time text of the duration boxes and the project-wide ALAP query
// that the edit keys of the task info bar and the project list rely on.
// Entry points: WorkTimeBetweenText, AnyAlapTask.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// The working quarter hours from the start slot through the end slot (both
// counted; 0 when zeroLength is -1), as "N.NN" in days of g_StdDaySlots when
// daysFlag is -1 (outDays whole days, outSlots the rest), else in hours with
// the quarters .00 .25 .50 .75 (outDays 0, outSlots all of them, at most 32767).
// Leaves the cumulative work table built on the start date.
std::string WorkTimeBetweenText(double startDate, int16_t startSlot, double endDate, int16_t endSlot, int16_t zeroLength,
                                int16_t daysFlag, int16_t& outSlots, int16_t& outDays);
// -1 when some task of some subproject of the project store is ALAP, else 0.
int16_t AnyAlapTask();

}  // namespace tw
