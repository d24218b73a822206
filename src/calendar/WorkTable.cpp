#include "calendar/WorkTable.h"

#include "app/Values.h"
#include "calendar/Calendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace tw {

double g_WorkTableBaseDate = 0;
std::vector<int32_t> g_CumulativeWork;
double g_WorkTableDays = 1024;
int16_t g_WorkTableLength = 1024;
WeekSums g_WorkWeekSums;

namespace {

bool IsWholeDay(double date) { return IsCalendarDate(date) && date == std::floor(date); }

int64_t FloorDivide(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

int TableDays() { return std::max(1, static_cast<int>(g_WorkTableDays)); }

std::vector<double> DistinctHolidays()
{
    std::vector<double> holidays;
    for (int i = 1; i <= std::min<int>(g_HolidayCount, kCalendarListSize); ++i)
        if (IsWholeDay(g_Holidays[i])) holidays.push_back(g_Holidays[i]);
    std::sort(holidays.begin(), holidays.end());
    holidays.erase(std::unique(holidays.begin(), holidays.end()), holidays.end());
    return holidays;
}

// Each listed date with its correction, as WorkSlotsInDay sees it: a holiday wins
// over a custom day, and of equal custom days the lookup finds the first.
std::vector<std::pair<double, int64_t>> ListedCorrections()
{
    const std::vector<double> holidays = DistinctHolidays();
    std::vector<std::pair<double, int64_t>> corrections;
    for (double holiday : holidays) corrections.emplace_back(holiday, -WeekdayWorkSlots(Weekday(holiday)));
    double highest = -std::numeric_limits<double>::infinity();
    for (int i = 1; i <= std::min<int>(g_CustomDayCount, kCalendarListSize); ++i) {
        const CustomDayRecord& custom = g_CustomDays[i];
        const bool foundByLookup = highest < custom.CustomDate;   // IsCustomDay stops at the first entry on or after
        highest = std::max(highest, custom.CustomDate);
        if (!foundByLookup || !IsWholeDay(custom.CustomDate) ||
            std::binary_search(holidays.begin(), holidays.end(), custom.CustomDate))
            continue;
        corrections.emplace_back(custom.CustomDate,
                                 ShiftCapacity(custom.Shifts) - WeekdayWorkSlots(Weekday(custom.CustomDate)));
    }
    std::sort(corrections.begin(), corrections.end());
    return corrections;
}

// Entries from..to of the table of a whole base day `first`: entry i holds the
// working slots of the days first .. first + i - 1, the week sums' SlotsBefore
// taken day after day, so the listed days are walked once instead of searched
// for every entry.
void FillFromWeekSums(int64_t first, int64_t from, int64_t to)
{
    const WeekSums& sums = g_WorkWeekSums;
    int64_t day = first + from - 1;   // the day that entry `from` adds
    int64_t total = sums.SlotsBefore(day) - sums.SlotsBefore(first);
    size_t listed = static_cast<size_t>(
        std::lower_bound(sums.listedDates.begin(), sums.listedDates.end(), static_cast<double>(day)) -
        sums.listedDates.begin());
    int64_t weekday = day - 1 - 7 * FloorDivide(day - 1, 7);   // 0 = Sunday, as in SlotsBefore
    // Each weekday's slots, twice over: a week from any weekday reads them without wrapping.
    std::array<int64_t, 14> daySlots{};
    for (int k = 0; k < 7; ++k) daySlots[k] = daySlots[k + 7] = sums.weekPrefix[k + 1] - sums.weekPrefix[k];
    int32_t* table = g_CumulativeWork.data();
    for (int64_t i = from; i <= to;) {
        // A listed day's correction comes with that day; between two listed days
        // the days follow the weekdays alone, taken a whole week at a time (the
        // days short of a week go one by one, through this loop).
        total += daySlots[weekday];
        for (; listed < sums.listedDates.size() && sums.listedDates[listed] < static_cast<double>(day + 1); ++listed)
            total += sums.correctionsBefore[listed + 1] - sums.correctionsBefore[listed];
        table[i] = static_cast<int32_t>(total);
        int64_t plain = to - i;   // days after this one with no correction
        if (listed < sums.listedDates.size()) {
            const double room = sums.listedDates[listed] - static_cast<double>(day + 1);
            if (room < static_cast<double>(plain)) plain = static_cast<int64_t>(room);
        }
        ++i, ++day;
        weekday = weekday == 6 ? 0 : weekday + 1;
        const int64_t* week = daySlots.data() + weekday;
        for (; plain >= 7; plain -= 7, i += 7, day += 7) {
            // Written out: a loop of seven would test its end seven times.
            table[i] = static_cast<int32_t>(total += week[0]);
            table[i + 1] = static_cast<int32_t>(total += week[1]);
            table[i + 2] = static_cast<int32_t>(total += week[2]);
            table[i + 3] = static_cast<int32_t>(total += week[3]);
            table[i + 4] = static_cast<int32_t>(total += week[4]);
            table[i + 5] = static_cast<int32_t>(total += week[5]);
            table[i + 6] = static_cast<int32_t>(total += week[6]);
        }
    }
}

// The table from the week sums; both then describe the same days. A base that is
// not a whole day, or a table that runs past the last calendar day, is counted day
// by day as it always was.
void FillTable(double base, int days)
{
    const int64_t first = static_cast<int64_t>(base);
    if (IsWholeDay(base) && base + days <= kLastCalendarDay + 1) {
        FillFromWeekSums(first, 1, days);
        return;
    }
    for (int i = 1; i <= days; ++i) g_CumulativeWork[i] = g_CumulativeWork[i - 1] + WorkSlotsInDay(base + i - 1);
}

}  // namespace

int64_t WeekSums::SlotsBefore(int64_t day) const
{
    const int64_t weeks = FloorDivide(day - 1, 7);
    const int64_t rest = day - 1 - 7 * weeks;
    const size_t listed = std::lower_bound(listedDates.begin(), listedDates.end(), static_cast<double>(day)) -
                          listedDates.begin();
    return weeks * weekPrefix[7] + weekPrefix[rest] + correctionsBefore[listed];
}

WeekSums SumWorkSlotsByWeeks()
{
    WeekSums sums;
    for (int weekday = 1; weekday <= 7; ++weekday)
        sums.weekPrefix[weekday] = sums.weekPrefix[weekday - 1] + WeekdayWorkSlots(weekday);
    for (const auto& [date, correction] : ListedCorrections()) {
        sums.listedDates.push_back(date);
        sums.correctionsBefore.push_back(sums.correctionsBefore.back() + correction);
    }
    return sums;
}

void BuildCumulativeWorkTable(double& baseDate)
{
    const double base = baseDate;
    ComputeStandardDaySlots();
    g_WorkWeekSums = SumWorkSlotsByWeeks();
    const int days = TableDays();
    g_CumulativeWork.assign(days + 1, 0);
    FillTable(base, days);
    g_WorkTableBaseDate = base;
}

void BuildCumulativeWorkTableBackward(double endDate)
{
    double base = endDate - TableDays() + 1;
    BuildCumulativeWorkTable(base);
}

bool GrowCumulativeWorkTable(double endDate)
{
    const double base = g_WorkTableBaseDate;
    const int64_t held = static_cast<int64_t>(g_CumulativeWork.size()) - 1;
    if (!IsWholeDay(base) || !IsWholeDay(endDate) || held < 1 || endDate < base + held) return false;
    // At least doubled, so that dates creeping past the end grow it seldom.
    const int64_t wanted = std::max<int64_t>(static_cast<int64_t>(endDate - base) + 1, 2 * held);
    const int64_t days = std::min<int64_t>(wanted, static_cast<int64_t>(kLastCalendarDay + 1 - base));
    if (days <= held) return false;
    const int64_t first = static_cast<int64_t>(base);
    const int64_t before = g_WorkWeekSums.SlotsBefore(first);
    if (g_WorkWeekSums.SlotsBefore(first + days) - before > std::numeric_limits<int32_t>::max()) return false;
    g_CumulativeWork.resize(static_cast<size_t>(days) + 1);
    FillFromWeekSums(first, held + 1, days);
    return true;
}

void ResetWorkTable() { g_WorkWeekSums = WeekSums{}; }

}  // namespace tw
