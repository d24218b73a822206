#include "schedule/TaskPlacement.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkingTime.h"

namespace tw {

namespace {

// With one working weekday and at most 100 holidays and custom days, any 101
// weeks hold a day with working time; a search that finds none in that reach never will.
constexpr int kDaySearchLimit = 7 * (kCalendarListSize + 1);

// The calendar counts outside its table over whole weeks, so a miss means the
// point cannot be had; the table is still rebuilt from the date and asked once
// more, as the passes always did, in case it was never built.
template <class Arithmetic>
bool AskCalendar(Arithmetic arithmetic, double date, double& outDate, int16_t& outSlot)
{
    int16_t error = 0;
    int16_t slot = outSlot;
    double result = arithmetic(slot, error);
    if (error == -1 && IsCalendarDate(date)) {
        double base = date;
        BuildCumulativeWorkTable(base);
        result = arithmetic(slot, error);
    }
    if (error != 0) return false;
    outDate = result;
    outSlot = slot;
    return true;
}

bool AddWorkTime(double date, int16_t slot, int16_t days, int16_t slots, double& endDate, int16_t& endSlot)
{
    return AskCalendar(
        [&](int16_t& out, int16_t& error) { return AddWorkSlots(date, slot, days, slots, out, error); }, date,
        endDate, endSlot);
}

bool SubtractWorkTime(double date, int16_t slot, int16_t days, int16_t slots, double& startDate, int16_t& startSlot)
{
    return AskCalendar(
        [&](int16_t& out, int16_t& error) { return SubtractWorkSlots(date, slot, days, slots, out, error); }, date,
        startDate, startSlot);
}

// Percent 0 or less, or a milestone: the start; 100 or more: the end; otherwise
// the done part of the duration counted from the start.
bool SetProgressPoint(ScheduleFields& task, int16_t percent, double referenceDay)
{
    if (percent <= 0 || task.IsMilestone()) {
        task.progressDate = task.startDate;
        task.progressSlot = task.startSlot;
    } else if (percent >= 100) {
        task.progressDate = task.endDate;
        task.progressSlot = task.endSlot;
    } else {
        int16_t doneSlots = 0;
        const int16_t doneDays = PercentToWorkSlots(task.durationDays, task.durationSlots, percent, doneSlots);
        if (!AddWorkTime(task.startDate, task.startSlot, doneDays, doneSlots, task.progressDate, task.progressSlot))
            return false;
    }
    task.late = percent < 100 && referenceDay > task.progressDate ? -1 : 0;
    return true;
}

}  // namespace

void ConsiderPredecessor(StartCandidate& candidate, const ScheduleFields& predecessor)
{
    const int16_t step = predecessor.durationDays + predecessor.durationSlots > 0 ? 1 : 0;
    const bool later = predecessor.endDate > candidate.date ||
                       (predecessor.endDate == candidate.date &&
                        predecessor.endSlot + step > candidate.slot + candidate.step);
    if (later) candidate = StartCandidate{predecessor.endDate, predecessor.endSlot, step};
}

double LateReferenceDay()
{
    const double today = Today();
    return WorkSlotsInDay(today) > 0 ? today : PrevDayWithWork(today);
}

bool PlaceForward(ScheduleFields& task, const StartCandidate& start, int16_t percent, double referenceDay)
{
    ScheduleFields placed = task;
    placed.startDate = start.date;
    placed.startSlot = start.slot;
    // Two slots from the predecessor's last one end in the next working slot.
    if (start.step && !AddWorkTime(start.date, start.slot, 0, 2, placed.startDate, placed.startSlot)) return false;
    if (!AddWorkTime(placed.startDate, placed.startSlot, placed.durationDays, placed.durationSlots, placed.endDate,
                     placed.endSlot))
        return false;
    if (!SetProgressPoint(placed, percent, referenceDay)) return false;
    task = placed;
    return true;
}

bool PlaceBackward(ScheduleFields& task, double endDate, int16_t endSlot, int16_t percent, double referenceDay)
{
    ScheduleFields placed = task;
    placed.endDate = endDate;
    placed.endSlot = endSlot;
    if (!SubtractWorkTime(endDate, endSlot, placed.durationDays, placed.durationSlots, placed.startDate,
                          placed.startSlot))
        return false;
    if (!SetProgressPoint(placed, percent, referenceDay)) return false;
    task = placed;
    return true;
}

bool OneWorkingSlotBefore(double& date, int16_t& slot)
{
    if (slot > 0) {
        --slot;
        return true;
    }
    for (int back = 1; back <= kDaySearchLimit; ++back) {
        const int16_t capacity = WorkSlotsInDay(date - back);
        if (capacity > 0) {
            date -= back;
            slot = static_cast<int16_t>(capacity - 1);
            return true;
        }
    }
    return false;
}

}  // namespace tw
