#include "calendar/WorkingTime.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkTable.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tw {

double g_OldProjectStart = 0;

void ResetWorkingTimeState()
{
    g_OldProjectStart = 0;
    ResetWorkTable();
}

namespace {

constexpr int64_t kFirstDay = static_cast<int64_t>(kFirstCalendarDay);
constexpr int64_t kLastDay = static_cast<int64_t>(kLastCalendarDay);

// With one standard working weekday and at most 100 holidays, any 101 weeks hold a
// standard working day; a search that finds none in that reach never will.
constexpr int kDaySearchLimit = 7 * (kCalendarListSize + 1);

struct SlotPoint {
    double day = 0;
    int16_t slot = 0;
};

bool IsWholeDay(double date) { return IsCalendarDate(date) && date == std::floor(date); }

// Narrows low .. high (SlotsBefore(low) < position <= SlotsBefore(high)) around
// a guess from whole weeks: the listed dates move the answer a few weeks from
// it at most, so steps doubling from the guess bracket it in a few looks
// instead of halving the whole calendar.
void NarrowByWeeks(const WeekSums& sums, int64_t position, int64_t& low, int64_t& high)
{
    if (sums.weekPrefix[7] <= 0) return;
    const int64_t weeks = (position - 1) / sums.weekPrefix[7];
    const int64_t guess = std::clamp<int64_t>(1 + 7 * weeks, low + 1, high - 1);
    if (guess <= low || guess >= high) return;
    const bool before = sums.SlotsBefore(guess) < position;
    (before ? low : high) = guess;
    for (int64_t step = 8;; step *= 2) {
        const int64_t probe = before ? guess + step : guess - step;
        if (probe >= high || probe <= low) return;
        if ((sums.SlotsBefore(probe) < position) != before) {
            (before ? high : low) = probe;
            return;
        }
        (before ? low : high) = probe;
    }
}

// The day and slot of the position-th working quarter hour counted by SlotsBefore.
bool LocatePosition(const WeekSums& sums, int64_t position, SlotPoint& point)
{
    int64_t low = kFirstDay, high = kLastDay + 1;
    if (!(sums.SlotsBefore(low) < position && position <= sums.SlotsBefore(high))) return false;
    NarrowByWeeks(sums, position, low, high);
    while (high - low > 1) {
        int64_t middle = low + (high - low) / 2;
        (sums.SlotsBefore(middle) < position ? low : high) = middle;
    }
    point.day = static_cast<double>(low);
    point.slot = static_cast<int16_t>(position - sums.SlotsBefore(low) - 1);
    return true;
}

// ---- placing a slot --------------------------------------------------------------

int TableDays() { return static_cast<int>(g_CumulativeWork.size()) - 1; }

// The table index of date's day, as the searches have always rounded it.
double TableIndex(double date) { return RoundBankers(date - g_WorkTableBaseDate); }

bool SpanSlots(int16_t days, int16_t slots, int64_t& span)
{
    double value = RoundBankers(days * g_StdDaySlots + slots);
    if (!std::isfinite(value) || std::fabs(value) > 1e12) return false;
    span = static_cast<int64_t>(value);
    return true;
}

// The working slot `offset` slots after (before, when negative) slot of date,
// found in the cumulative work table.
bool PlaceInTable(double date, int16_t slot, int64_t offset, SlotPoint& point)
{
    const int days = TableDays();
    const double k0 = TableIndex(date);
    if (days < 1 || !(k0 >= 0 && k0 <= days)) return false;
    const int64_t position = g_CumulativeWork[static_cast<size_t>(k0)] + slot + 1 + offset;
    if (position < 1 || position > g_CumulativeWork[days]) return false;
    auto found = std::lower_bound(g_CumulativeWork.begin() + 1, g_CumulativeWork.end(), position);
    const int k = static_cast<int>(found - g_CumulativeWork.begin());
    point.day = g_WorkTableBaseDate + k - 1;
    point.slot = static_cast<int16_t>(position - g_CumulativeWork[k - 1] - 1);
    return true;
}

// The same for a point outside the table: counted over whole weeks.
bool PlaceByWeeks(double date, int16_t slot, int64_t offset, SlotPoint& point)
{
    const double base = g_WorkTableBaseDate;
    const double day = IsCalendarDate(base) ? base + TableIndex(date) : RoundBankers(date);
    if (!IsCalendarDate(day)) return false;
    const WeekSums& sums = g_WorkWeekSums;
    return LocatePosition(sums, sums.SlotsBefore(static_cast<int64_t>(std::floor(day))) + slot + 1 + offset, point);
}

// A whole day past a table on whole days is placed in the table grown once to
// reach it, or beyond kGrowthReach by the week count; both give what a table
// rebuilt to end on it would, and an ALAP pass over a long project then does
// not rebuild the table for every task. Other dates, and a table never built,
// still rebuild it as they always did. The reach, some 22 years from the base,
// holds the dates of any project; a single date further out is counted at once
// rather than filling a table of decades for it after every calendar change.
constexpr double kGrowthReach = 8 * 1024;

bool CountsPastTable(double date)
{
    return IsWholeDay(date) && IsWholeDay(g_WorkTableBaseDate) && g_WorkWeekSums.weekPrefix[7] > 0;
}

bool PlaceSlot(double date, int16_t slot, int64_t offset, SlotPoint& point)
{
    return PlaceInTable(date, slot, offset, point) || PlaceByWeeks(date, slot, offset, point);
}

// ---- standard working days -------------------------------------------------------

bool IsStandardWorkingDay(double date) { return IsWeekendDay(date) != -1 && !IsHoliday(date); }

// Steps date by step (starting with date itself) to a standard working day.
bool FindStandardWorkingDay(double& date, int step)
{
    double day = date;
    for (int i = 0; i < kDaySearchLimit; ++i, day += step) {
        if (IsStandardWorkingDay(day)) {
            date = day;
            return true;
        }
    }
    return false;
}

int StandardWorkingWeekdays()
{
    int count = 0;
    for (int weekday = 1; weekday <= 7; ++weekday) count += g_WeekdayCalendar[weekday].NonWorkingFlag != -1;
    return count;
}

// Distinct holidays on standard working weekdays among the days after `from` up to `to`.
int HolidaysOnWorkingWeekdays(double from, double to)
{
    std::vector<double> holidays;
    for (int i = 1; i <= std::min<int>(g_HolidayCount, kCalendarListSize); ++i) {
        double k = g_Holidays[i] - from;
        if (k > 0 && g_Holidays[i] <= to && k == std::floor(k) && IsWeekendDay(g_Holidays[i]) != -1)
            holidays.push_back(g_Holidays[i]);
    }
    std::sort(holidays.begin(), holidays.end());
    return static_cast<int>(std::unique(holidays.begin(), holidays.end()) - holidays.begin());
}

// From a standard working day, jumps whole weeks short of n working days and
// returns how many of the n the jump has passed: w weeks hold w standard weeks'
// working days less the holidays on working weekdays among them.
int JumpWholeWeeks(double& date, int n)
{
    const int perWeek = StandardWorkingWeekdays();
    const int weeks = (n - 1) / perWeek;
    const double target = date + 7.0 * weeks;
    const int passed = weeks * perWeek - HolidaysOnWorkingWeekdays(date, target);
    date = target;
    return passed;
}

}  // namespace

// ---- adding and subtracting working time -----------------------------------------------

double AddWorkSlots(double date, int16_t startSlot, int16_t days, int16_t slots, int16_t& endSlot, int16_t& error)
{
    if (days == 0 && slots == 0) {
        endSlot = startSlot;
        error = 0;
        return date;
    }
    if (IsCalendarDate(date) && date - g_WorkTableBaseDate < 0) {
        g_WorkTableBaseDate = date;
        BuildCumulativeWorkTable(g_WorkTableBaseDate);
    }
    int64_t span = 0;
    SlotPoint end;
    if (IsCalendarDate(date) && SpanSlots(days, slots, span) && PlaceSlot(date, startSlot, span - 1, end)) {
        endSlot = end.slot;
        error = 0;
        return end.day;
    }
    error = -1;
    return g_DefaultStartDate;
}

double SubtractWorkSlots(double date, int16_t endSlot, int16_t days, int16_t slots, int16_t& startSlot,
                         int16_t& error)
{
    if (days == 0 && slots == 0) {
        startSlot = endSlot;
        error = 0;
        return date;
    }
    if (IsCalendarDate(date) && date + 1 > g_WorkTableBaseDate + TableDays()) {
        if (!CountsPastTable(date)) BuildCumulativeWorkTableBackward(date);
        else if (date - g_WorkTableBaseDate < kGrowthReach) GrowCumulativeWorkTable(date);
    }
    int64_t span = 0;
    SlotPoint start;
    if (IsCalendarDate(date) && SpanSlots(days, slots, span) && PlaceSlot(date, endSlot, -(span - 1), start)) {
        startSlot = start.slot;
        error = 0;
        return start.day;
    }
    error = -1;
    return g_DefaultStartDate;
}

// ---- stepping and counting days ---------------------------------------------------------

double NextWorkingDay(double& date)
{
    FindStandardWorkingDay(date, 1);
    return date;
}

double PrevWorkingDay(double date)
{
    double day = date - 1;
    return FindStandardWorkingDay(day, -1) ? day : date;
}

double AdvanceWorkingDays(double& date, int16_t days)
{
    NextWorkingDay(date);
    double day = date;
    if (days <= 0 || !IsStandardWorkingDay(day)) return day;
    int remaining = days;
    // Beyond 30 days whole weeks are jumped; the rest is stepped, so the result is
    // the one that single steps give.
    if (remaining > 30) remaining -= JumpWholeWeeks(day, remaining);
    for (; remaining > 0; --remaining) {
        double next = day + 1;
        if (!FindStandardWorkingDay(next, 1)) break;
        day = next;
    }
    return day;
}

double NextDayWithWork(double date, int16_t offset)
{
    for (int n = offset;; ++n) {
        if (WorkSlotsInDay(date + n) > 0) return date + n;
        if (n + 1 > 100) return date;
    }
}

double PrevDayWithWork(double date)
{
    for (int n = 1; n <= 100; ++n)
        if (WorkSlotsInDay(date - n) > 0) return date - n;
    return date;
}

int16_t WorkSlotsBetween(double from, double to)
{
    if (!IsWholeDay(from) || from < kFirstDay || from > kLastDay) return WorkSlotsInDay(from);
    const int64_t first = static_cast<int64_t>(from);
    const double end = std::isfinite(to) ? std::ceil(to) : static_cast<double>(kLastDay + 1);
    const int64_t last = static_cast<int64_t>(std::clamp<double>(end, first + 1, kLastDay + 1));
    // Read from the calendar as it stands, as the walk over its days always was.
    const WeekSums sums = SumWorkSlotsByWeeks();
    return CIntClamped(static_cast<double>(sums.SlotsBefore(last) - sums.SlotsBefore(first)));
}

int16_t CountWorkingDays(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) return 0;
    a = std::clamp<double>(a, kFirstDay, kLastDay);
    b = std::clamp<double>(b, kFirstDay, kLastDay);
    // The walk stops at b whether or not b is a working day.
    long count = 0;
    if (a > b) {
        for (double day = a - 1; day >= b; day -= 1) count += IsStandardWorkingDay(day);
    } else {
        for (double day = a + 1; day <= b; day += 1) count -= IsStandardWorkingDay(day);
    }
    return CIntClamped(static_cast<double>(count));
}

double AddWorkingDays(double date, int16_t n)
{
    if (n == 0 || !HasStandardWorkingWeekday()) return date;
    const int step = n > 0 ? 1 : -1;
    double day = date;
    for (int counted = 0; counted < std::abs(n); ++counted) {
        double next = day + step;
        if (!FindStandardWorkingDay(next, step)) return date;
        day = next;
    }
    return day;
}

// ---- project-wide adjustments --------------------------------------------------------

namespace {

bool HasPredecessor(const TaskLinksRecord& links)
{
    for (int slot = 1; slot <= 5; ++slot)
        if (links.Slot[slot] > 0) return true;
    return false;
}

int16_t TaskCountOf(int16_t subproject)
{
    if (subproject < 1 || subproject >= static_cast<int>(g_Subprojects.size())) return 0;
    return std::clamp<int16_t>(g_Subprojects[subproject].TaskCount, 0, kStoreBlock);
}

// Moves task `record` of a set onto a day with working time unless it has predecessors.
void SnapTask(WorkFileSet& set, long record)
{
    if (HasPredecessor(GetLinks(set, record))) return;
    TaskRecord task = GetTask(set, record);
    task.StartDate = NextDayWithWork(task.StartDate, 0);
    PutTask(set, record, task);
}

void SnapLoadedSubproject()
{
    for (int16_t task = 1; task <= g_TaskCount; ++task) SnapTask(g_SubprojectFiles, task);
}

}  // namespace

void ShiftProjectStart(double newStart)
{
    // Without a safety copy the move could not be undone: the user has been told.
    if (!BackupTasks()) return;
    const int16_t shift = CountWorkingDays(newStart, g_OldProjectStart);
    const int16_t tasks = TaskCountOf(g_CurrentSubproject);
    for (int16_t task = 1; task <= tasks; ++task) {
        if (HasPredecessor(GetLinks(g_SubprojectFiles, task))) continue;
        TaskRecord record = GetTask(g_SubprojectFiles, task);
        double moved = AddWorkingDays(record.StartDate, shift);
        record.StartDate = NextWorkingDay(moved);
        PutTask(g_SubprojectFiles, task, record);
    }
    StoreSubproject(g_CurrentSubproject);
}

void SnapUnlinkedTasksToWorkdays()
{
    int16_t current = g_CurrentSubproject;
    StoreSubproject(g_CurrentSubproject);
    for (int16_t subproject = 1; subproject <= std::min<int16_t>(g_SubprojectCount, g_MaxProjects); ++subproject) {
        if (TaskCountOf(subproject) < 1) continue;
        LoadSubproject(subproject);
        SnapLoadedSubproject();
        StoreSubproject(subproject);
    }
    g_CurrentSubproject = current;
    LoadSubproject(g_CurrentSubproject);
}

void SnapStoredUnlinkedTasksToWorkdays()
{
    int16_t current = g_CurrentSubproject;
    StoreSubproject(g_CurrentSubproject);
    for (int16_t subproject = 1; subproject <= std::min<int16_t>(g_SubprojectCount, g_MaxProjects); ++subproject) {
        const int16_t tasks = TaskCountOf(subproject);
        for (int16_t task = 1; task <= tasks; ++task) SnapTask(g_StoreFiles, StoreRecord(subproject, task));
    }
    g_CurrentSubproject = current;
    LoadSubproject(g_CurrentSubproject);
}

// ---- percent complete ------------------------------------------------------------

int16_t PercentToWorkSlots(int16_t days, int16_t slots, int16_t percent, int16_t& doneSlots)
{
    const double daySlots = g_StdDaySlots;
    const double total = days * daySlots + slots;
    // The fraction is a single; the product is not.
    const double done = RoundBankers(static_cast<double>(static_cast<float>(percent / 100.0)) * total);
    const double doneDays = daySlots > 0 ? std::max(0.0, std::floor(done / daySlots)) : 0;
    doneSlots = CIntClamped(std::max(0.0, done - daySlots * doneDays));
    return CIntClamped(doneDays);
}

namespace {

// Duration-weighted percent complete of tasks first .. first + tasks - 1 of a set.
int16_t WeightedPercentComplete(const WorkFileSet& set, long first, int16_t tasks)
{
    if (tasks < 1 || tasks > kStoreBlock) return 0;
    float total = 0, weighted = 0;
    for (int16_t task = 0; task < tasks; ++task) {
        TaskRecord record = GetTask(set, first + task);
        float duration = static_cast<float>(record.DurationDays * g_StdDaySlots + record.DurationSlots);
        total += duration;
        weighted += GetPercentComplete(set, first + task) * duration / 100.0f;
    }
    if (total == 0) total = 1;
    return CIntClamped(weighted * 100.0f / total);
}

bool IsSubprojectSlot(int16_t subproject) { return subproject >= 1 && subproject < static_cast<int>(g_Subprojects.size()); }

}  // namespace

int16_t SubprojectPercentComplete(int16_t subproject)
{
    if (!IsSubprojectSlot(subproject)) return 0;
    return WeightedPercentComplete(g_SubprojectFiles, 1, g_Subprojects[subproject].TaskCount);
}

int16_t StoredSubprojectPercentComplete(int16_t subproject)
{
    if (!IsSubprojectSlot(subproject)) return 0;
    return WeightedPercentComplete(g_StoreFiles, StoreRecord(subproject, 1), g_Subprojects[subproject].TaskCount);
}

}  // namespace tw
