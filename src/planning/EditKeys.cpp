/*
 * Turns a span of working quarter-hour slots into the duration text of the edit boxes, and answers
 * whether the project store holds an ALAP task. WorkTimeBetweenText rebuilds the cumulative work
 * table on the start date and counts slots with the global week sums. It then formats them either
 * as hours with quarter decimals or as days and hundredths, and clamps the counts into its 16-bit
 * out-parameters.
 */
#include "planning/EditKeys.h"

#include "calendar/Calendar.h"
#include "calendar/WorkTable.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tw {

namespace {

// Working slots from the start slot through the end slot. The week sums count
// any span exactly, as the table would block by block.
int64_t WorkingSlotsThrough(double startDate, int16_t startSlot, double endDate, int16_t endSlot)
{
    const WeekSums& sums = g_WorkWeekSums;
    int64_t start = sums.SlotsBefore(static_cast<int64_t>(std::floor(startDate))) + startSlot;
    // The + 1 counts the end slot itself: slots 3 through 5 of one day give (S + 6) - (S + 3) = 3.
    int64_t end = sums.SlotsBefore(static_cast<int64_t>(std::floor(endDate))) + endSlot + 1;
    return end - start;
}

std::string HoursText(int64_t count)
{
    double hours = count / 4.0;
    double whole = std::floor(hours);
    double fraction = hours - whole;
    // Fractions come in quarters, so 10 slots give 2.5 hours, whole 2 and fraction 0.5, and the
    // text 2.50.
    const char* quarter = fraction < 0.25 ? "00" : fraction < 0.5 ? "25" : fraction < 0.75 ? "50" : "75";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f.%s", whole, quarter);
    return buffer;
}

int16_t Clamped16(int64_t value)
{
    if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(value);
}

}  // namespace

std::string WorkTimeBetweenText(double startDate, int16_t startSlot, double endDate, int16_t endSlot,
                                int16_t zeroLength, int16_t daysFlag, int16_t& outSlots, int16_t& outDays)
{
    double base = startDate;
    BuildCumulativeWorkTable(base);
    int64_t count = zeroLength == -1 ? 0 : WorkingSlotsThrough(startDate, startSlot, endDate, endSlot);
    if (daysFlag != -1) {
        outSlots = Clamped16(count);
        outDays = 0;
        return HoursText(count);
    }
    // The old division by a single-precision reciprocal of the day, kept for its rounding.
    const double perSlot = static_cast<float>(1.0 / g_StdDaySlots);
    // With 32 slots a day and 40 counted, days is 1, the rest 8 and the hundredths floor(800 / 32)
    // = 25, so the text is 1.25.
    int64_t days = static_cast<int64_t>(std::floor(count * perSlot));
    int64_t rest = count - static_cast<int64_t>(g_StdDaySlots) * days;
    int64_t hundredths = static_cast<int64_t>(std::floor(rest * 100.0 * perSlot));
    outDays = Clamped16(days);
    outSlots = Clamped16(rest);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%lld.%02lld", static_cast<long long>(days),
                  static_cast<long long>(hundredths));
    return buffer;
}

int16_t AnyAlapTask()
{
    // Subprojects and their tasks count from 1; the first task with Asap 0 ends the search.
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int t = 1; t <= StoredTaskCount(s); ++t)
            if (GetTask(g_StoreFiles, StoreRecord(s, t)).Asap == 0) return -1;
    return 0;
}

}  // namespace tw
