// Working-time arithmetic: moving a point in time (a whole day plus a working slot,
// 0 = the day's first working quarter hour) forward or back over working time,
// stepping and counting working days, and the two project-wide date adjustments.
// Entry points: AddWorkSlots, SubtractWorkSlots, the day steppers, ShiftProjectStart,
// SnapUnlinkedTasksToWorkdays, PercentToWorkSlots, SubprojectPercentComplete.
//
// A duration (days, slots) is days * g_StdDaySlots + slots working quarter hours;
// ends are inclusive (a one-slot task ends in its start slot). Two meanings of a
// working day: a day with working time (WorkSlotsInDay above 0: NextDayWithWork,
// PrevDayWithWork, the slot arithmetic), and a standard working day, whose weekday
// works the standard day and which is not a holiday (the other steppers and counters).
// Every day search is bounded: it gives up rather than walk on forever.
#pragma once

#include <cstdint>

namespace tw {

extern double g_OldProjectStart;   // project start before a change of the start date (days since 1899-12-30)

// Clears g_OldProjectStart and the work table's week sums (with the table, by InitializeGlobals).
void ResetWorkingTimeState();

// The end of a span of (days, slots) that starts at startSlot of date. error is 0
// when found, -1 when the end cannot be a representable date (or no working time
// remains); then the result is g_DefaultStartDate and endSlot is left as it was.
double AddWorkSlots(double date, int16_t startSlot, int16_t days, int16_t slots, int16_t& endSlot, int16_t& error);
// The start of a span of (days, slots) that ends at endSlot of date; as AddWorkSlots.
double SubtractWorkSlots(double date, int16_t endSlot, int16_t days, int16_t slots, int16_t& startSlot,
                         int16_t& error);

// The first standard working day on or after date; steps the argument itself.
// Without any standard working day in reach both stay as they were.
double NextWorkingDay(double& date);
// The last standard working day before date; date itself when there is none in reach.
double PrevWorkingDay(double date);
// The date n standard working days after the first standard working day on or
// after date (which the argument keeps); a negative n acts as 0.
double AdvanceWorkingDays(double& date, int16_t days);
// The first of d + k, d + k + 1, ..., d + 100 with working time; d when none has.
double NextDayWithWork(double date, int16_t offset);
// The last of the 100 days before date with working time; date when none has.
double PrevDayWithWork(double date);
// Working slots of the days from .. to - 1, at least those of from.
int16_t WorkSlotsBetween(double from, double to);
// Signed count of standard working days from b to a: those in b .. a - 1 when a is
// later, minus those in a + 1 .. b when a is earlier.
int16_t CountWorkingDays(double a, double b);
// The date n standard working days after date (before it when n < 0); date itself
// is never counted.
double AddWorkingDays(double date, int16_t n);

// Moves the unlinked tasks of the edited subproject by the working days between
// g_OldProjectStart and the new start, then stores the subproject.
void ShiftProjectStart(double newStart);
// Moves every task without predecessors, in every subproject, onto a day with working time.
void SnapUnlinkedTasksToWorkdays();
// The same within the project store, for a project just read: each subproject
// was stored moments ago, so paging it in and out again would only copy every
// one of its records twice.
void SnapStoredUnlinkedTasksToWorkdays();

// Whole days of the done part of a duration at percent complete; doneSlots the rest.
int16_t PercentToWorkSlots(int16_t days, int16_t slots, int16_t percent, int16_t& doneSlots);
// Duration-weighted percent complete of the loaded subproject's tasks, 0..100.
int16_t SubprojectPercentComplete(int16_t subproject);
// The same for the subproject as the project store holds it.
int16_t StoredSubprojectPercentComplete(int16_t subproject);

}  // namespace tw
