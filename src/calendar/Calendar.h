// The working calendar: weekday patterns, holidays, custom days, the standard
// day, and the cumulative work table that all working-time arithmetic searches.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

extern double g_WorkTableBaseDate;          // first day of the cumulative work table
extern std::vector<int32_t> g_CumulativeWork;   // 0..1024: working slots before day base + i
extern double g_StdDaySlots;                // capacity of the standard day in slots (32)
extern double g_WorkTableDays;              // 1024
extern int16_t g_WorkTableLength;           // 1024

// Default week, empty holiday and custom-day tables, the calendar file, the work table.
void InitializeCalendarTables();
void BuildCumulativeWorkTable(double& baseDate);
// Working quarter-hours of a day.
int16_t WorkSlotsInDay(double date);

}  // namespace tw
