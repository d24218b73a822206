// Effective resource loads and task costs of the edited subproject. A resource
// assigned to a task has a quantity and a usage mode; its effective load is the
// number of full-time units that means over the whole task, and is the only
// figure stored (ResourceLoad of the task's assignment record). Costs are never
// stored: they are computed from the records each time they are shown.
// Entry points: ComputeResourceLoad, ComputeAllResourceLoads, TaskResourceCost,
// ResourceSlotCost, TaskExpenditureCost, TaskHeadcountTotal, TaskEarnedValue.
#pragma once

#include "costs/Money.h"

#include <cstdint>

namespace tw {

// How the quantity of a resource assigned to a task is meant (stored per slot).
enum UsageMode : int32_t {
    kUsageFullTime = 1,    // units for the whole task
    kUsagePercent = 2,     // percent of one unit's time
    kUsageDays = 3,        // days of work spread over the task
    kUsageHours = 4,       // hours of work spread over the task
    kUsageDaysPerWeek = 5,
    kUsageHoursPerDay = 6,
    kUsageHoursPerWeek = 7,
};

// The load of resource slot k (1-based) of an assignment record on the task, as
// the task's costs count it: from the slot's quantity by its mode, or the
// stored load for a slot of a mode that keeps it.
double AssignedLoad(const TaskResourceRecord& record, int k, const TaskRecord& task);

// Recomputes the loads of the task's resource slots from their quantities and
// modes (a slot of any other mode keeps the load written into it). Nothing
// happens while no task is current (g_CurrentTask outside 1..g_TaskCount),
// whichever task is passed.
void ComputeResourceLoad(int16_t task);
// ComputeResourceLoad for tasks 1..g_TaskCount.
void ComputeAllResourceLoads();
// The hours of work in the task's duration: (days x g_StdDaySlots + slots) / 4.
double TaskHours(const TaskRecord& task);
// What one resource slot costs: rate an hour x load x hours. The load is the
// single-precision figure the assignment record holds, taken as it is, so that
// every report, panel and dialog prices a slot, and so a task, to the same cent.
double ResourceSlotCost(double perHour, float load, double hours);
// Sum of ResourceSlotCost over the task's slots, each load as ComputeResourceLoad
// would store it (while a task is current) or as stored; writes nothing.
double TaskResourceCost(int16_t task);
// Sum of cost each x quantity; the duration plays no part.
double TaskExpenditureCost(int16_t task);
// Sum of the stored loads ("Headcount #"), each as its 7-digit decimal.
double TaskHeadcountTotal(int16_t task);
// (resource cost + expenditure cost) x percent complete / 100.
double TaskEarnedValue(int16_t task);
// Earned over value as a whole percent (halves to even); 0 without value. A
// double: where costs of both signs leave a small value, the percent passes
// any whole type, and a report column fits it rather than showing it wrapped.
double EarnedPercent(double earned, double value);

}  // namespace tw
