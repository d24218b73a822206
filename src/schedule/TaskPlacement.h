// Placing one task in working time: forward after its driving predecessor,
// backward before a bound, and the progress point and Late flag that both set.
// Every step goes through the calendar's arithmetic and checks its error flag: a
// date that cannot be computed leaves the task as it was and reports false, so
// that no made-up date (such as the calendar's fallback, today) is ever written.
// Entry points: ConsiderPredecessor, PlaceForward, PlaceBackward, OneWorkingSlotBefore.
#pragma once

#include "schedule/ScheduleNetwork.h"

#include <cstdint>

namespace tw {

// Where a task's start comes from: a point in time, and whether the task starts
// in the next working slot after it (after a predecessor with a duration) or in
// it (after a milestone, or a task's own stored start).
struct StartCandidate {
    double date = 0;
    int16_t slot = 0;
    int16_t step = 0;   // 1: start in the working slot after (date, slot)
};

// Makes the predecessor the candidate when its end plus its step lies later,
// comparing (end date, end slot + step) in that order; on a tie the earlier
// predecessor stays. A predecessor with a duration steps one slot, a milestone none.
void ConsiderPredecessor(StartCandidate& candidate, const ScheduleFields& predecessor);

// The day the Late flag compares the progress point with: today, or the last
// earlier day with working time when today has none.
double LateReferenceDay();

// Start from the candidate, end after the duration, progress point and Late from
// the percent complete. False, with the task unchanged, when a date cannot be had.
bool PlaceForward(ScheduleFields& task, const StartCandidate& start, int16_t percent, double referenceDay);
// End at (endDate, endSlot), start the duration earlier, progress point and Late as forward.
bool PlaceBackward(ScheduleFields& task, double endDate, int16_t endSlot, int16_t percent, double referenceDay);
// The working slot just before (date, slot): the slot before on the same day, or
// the last slot of the nearest earlier day with working time. False when no such
// day lies within reach.
bool OneWorkingSlotBefore(double& date, int16_t& slot);

}  // namespace tw
