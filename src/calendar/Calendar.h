// The working calendar: which quarter hours of every day are working time.
// Owns the weekday patterns, the holiday and custom-day lists and the two copies of
// the standard day. Entry points: InitializeCalendarTables (defaults plus the
// calendar file), WorkSlotsInDay, IsWorkingClockSlot and the sorted-list routines.
//
// Clock model: a day has 96 clock slots of a quarter hour (slot k starts k * 15
// minutes after midnight). A shift is a start and an inclusive end clock slot; an
// unused shift has empty texts, start 0 and end -1, so it adds nothing. A day's
// capacity is the sum of its three shifts' lengths. Which pattern a date follows,
// in order of precedence: a holiday has no work; a custom day works its own shifts;
// a weekday whose NonWorkingFlag is 0 works the standard day (g_StdDaySlots); a
// weekday flagged non-working works its own shifts when its PartDayFlag is -1 (a
// custom working weekday) and nothing otherwise. Dates are whole days since
// 1899-12-30, compared by exact equality; list positions are 1-based.
// InitializeGlobals puts back the default tables (ResetCalendarTables);
// InitializeCalendarTables then reads the calendar file into them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The cumulative work table and BuildCumulativeWorkTable live in WorkTable.h.
#include "calendar/WorkTable.h"

namespace tw {

constexpr int kClockSlotsPerDay = 96;
constexpr int kShiftsPerDay = 3;
constexpr int kCalendarListSize = 100;   // holidays and custom days each
// The dates the calendar can describe: 1 January 100 to 31 December 9999.
constexpr double kFirstCalendarDay = -657434;
constexpr double kLastCalendarDay = 2958465;

// Three shifts of one day; entry 3 of each array is never used.
struct ShiftSetRecord {
    std::array<std::string, 4> ShiftStartText;   // "08:00 AM", empty when unused
    std::array<int16_t, 4> ShiftStartSlot{};      // clock slot
    std::array<std::string, 4> ShiftEndText;
    std::array<int16_t, 4> ShiftEndSlot{};        // inclusive clock slot, -1 when unused
};

struct WeekdayRecord {
    int16_t NonWorkingFlag = 0;   // 0 works the standard day, -1 does not
    int16_t PartDayFlag = 0;      // with NonWorkingFlag -1: -1 works Shifts, 0 is a weekend day
    ShiftSetRecord Shifts;
};

struct CustomDayRecord {
    double CustomDate = 0;
    ShiftSetRecord Shifts;
};

struct ShiftTimeRecord {
    std::string ShiftTimeText;    // "08:00 AM"
    int16_t ShiftTimeSlot = 0;    // clock slot; for an end entry the inclusive end (-1 when empty)
};

// Standard-day entries: 0..2 the starts of shifts 1..3, 3..5 their ends, 6..11 the
// same for the day selected in the calendar window.
using StandardDayTable = std::array<ShiftTimeRecord, 12>;

extern std::array<WeekdayRecord, 8> g_WeekdayCalendar;     // 1..7 = Sunday..Saturday, 0 unused
extern std::array<double, kCalendarListSize + 1> g_Holidays;   // 1..g_HolidayCount, ascending
extern int16_t g_HolidayCount;
extern int16_t g_MaxHolidays;                              // 100
extern std::array<CustomDayRecord, kCalendarListSize + 1> g_CustomDays;   // 1..g_CustomDayCount, ascending
extern int16_t g_CustomDayCount;
extern int16_t g_MaxCustomDays;                            // 100
extern StandardDayTable g_StandardDay;       // working copy the calendar window shows; time texts read it
extern StandardDayTable g_StandardDayEdit;   // last accepted copy; capacity and calendar file use it
extern int16_t g_ActiveShiftBox;             // calendar window's last pressed time box 0..11, -1 none

extern double g_StdDaySlots;                // capacity of the standard day in slots (32 by default)

// Default week, empty lists, the default standard day, then the calendar file and
// the cumulative work table.
void InitializeCalendarTables();
// The default week, empty lists and the default standard day, as before the file is read.
void ResetCalendarTables();
// Sunday and Saturday weekend days, Monday to Friday standard working days.
void SetDefaultWeek();
// Entries 0..5 of both standard-day copies become 8 to 12 and 1 to 5.
void SetDefaultStandardDay();
// A day number from kFirstCalendarDay to kLastCalendarDay; other values have no working time.
bool IsCalendarDate(double date);
// True when some weekday works the standard day; every day search depends on it.
bool HasStandardWorkingWeekday();

// Holidays: IsHoliday sets index to the date's position when it is in the list.
bool IsHoliday(double date, int16_t& index);
bool IsHoliday(double date);
void AddHoliday(double date);
void RemoveHoliday(double date);
// Custom days: on a miss IsCustomDay still sets index to the first later entry's
// position (where the date would go), and leaves it unchanged when there is none.
bool IsCustomDay(double date, int16_t& index);
// Inserts the date in order and sets index to the new entry; its shifts are the caller's to fill.
void AddCustomDay(double date, int16_t& index);
void RemoveCustomDay(double date);

// Working quarter hours of a date.
int16_t WorkSlotsInDay(double date);
// Working quarter hours of a day of this weekday (1..7) that is neither a holiday nor a custom day.
int16_t WeekdayWorkSlots(int weekday);
// Sum of the three shifts' lengths; a reversed shift adds nothing.
int16_t ShiftCapacity(const ShiftSetRecord& shifts);
// g_StdDaySlots from g_StandardDayEdit.
void ComputeStandardDaySlots();
// True when the clock slot lies inside a shift of the date.
bool IsWorkingClockSlot(double date, int16_t clockSlot);
// A fingerprint of everything IsWorkingClockSlot reads (the weekdays, the
// standard day's slots, the holidays and custom days): a cache of working
// quarter hours keeps while it reads the same.
uint64_t WorkingTimeFingerprint();
// The NonWorkingFlag of the date's weekday; holidays and custom days are not considered.
int16_t IsWeekendDay(double date);

// The three shifts a date works, for the clock-time conversions.
struct DayShifts {
    bool working = false;    // false: a holiday or a weekend day
    bool standard = false;   // true: the standard day of g_StandardDay
    std::array<int16_t, kShiftsPerDay> start{};
    std::array<int16_t, kShiftsPerDay> end{};
    bool Contains(int clockSlot) const;
};
DayShifts ShiftsOfDay(double date);

}  // namespace tw
