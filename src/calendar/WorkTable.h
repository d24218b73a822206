// The cumulative work table and its week sums: two views of the working slots of
// every day, built together from the calendar as it stands by
// BuildCumulativeWorkTable, which must follow every calendar change. Entry points:
// BuildCumulativeWorkTable, BuildCumulativeWorkTableBackward, SumWorkSlotsByWeeks.
//
// The table: entry i holds the working slots of the days base .. base + i - 1, so
// working slot s of day d lies at position entry(d - base) + s + 1. Other modules
// read it directly. The week sums answer the same question for any day: every day
// that is neither a holiday nor a custom day works its weekday's slots, so the
// working slots before day d are whole weeks times the week's total, plus the first
// weekdays of d's week, plus a correction for each listed date before d (its own
// slots less its weekday's). Counting from day 1, a Sunday, with d - 1 = 7w + r:
//     SlotsBefore(d) = w * weekPrefix[7] + weekPrefix[r] + corrections of listed dates < d
// and SlotsBefore(d + 1) - SlotsBefore(d) = WorkSlotsInDay(d) for every whole day.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

struct WeekSums {
    std::array<int64_t, 8> weekPrefix{};        // slots of the first r weekdays of a week, Sunday first
    std::vector<double> listedDates;            // holidays and custom days, ascending, distinct
    std::vector<int64_t> correctionsBefore{0};  // [j]: corrections of listedDates[0 .. j - 1]

    // Working slots from day 1 up to the day before `day` (negative before day 1).
    int64_t SlotsBefore(int64_t day) const;
};

extern double g_WorkTableBaseDate;              // first day the table describes (days since 1899-12-30)
extern std::vector<int32_t> g_CumulativeWork;   // entries 0..g_WorkTableDays
extern double g_WorkTableDays;                  // days the table describes: 1024
extern int16_t g_WorkTableLength;               // 1024
extern WeekSums g_WorkWeekSums;                 // built with the table, from the same calendar

// The week sums of the calendar tables as they stand.
WeekSums SumWorkSlotsByWeeks();
// Rebuilds the table for the days from the base on, with g_StdDaySlots and the
// week sums, and records the base.
void BuildCumulativeWorkTable(double& baseDate);
// Rebuilds the table for the days that end on endDate.
void BuildCumulativeWorkTableBackward(double endDate);
// Lengthens a table on whole days, from the week sums it was built with, so that
// it also describes the days up to endDate (a whole day past its end); the base
// stays. False, with the table unchanged, where it cannot.
bool GrowCumulativeWorkTable(double endDate);
// Empties the week sums, as InitializeGlobals empties the table.
void ResetWorkTable();

}  // namespace tw
