// Working-time arithmetic over the cumulative work table: adding and subtracting
// working slots, stepping and counting working days.
#pragma once

#include <cstdint>

namespace tw {

// The first of d + k, d + k + 1, ..., d + 100 with working time; d when none has.
double NextDayWithWork(double date, int16_t offset);
// The first working day on or after date; steps the argument itself.
double NextWorkingDay(double& date);
// The date that many working days later; may change the argument.
double AdvanceWorkingDays(double& date, int16_t days);
// Moves every task without predecessors to a day with working time.
void SnapUnlinkedTasksToWorkdays();

}  // namespace tw
