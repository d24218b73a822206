#pragma once

// What every calendar the file readers give must be: valid tables on which every
// date computation ends and succeeds, and tables that read back the same after
// being written.

#include "FuzzSupport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "calendar/WorkingTime.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tw::fuzz {

inline void RequireValidShifts(const ShiftSetRecord& shifts)
{
    int previousEnd = -1;
    for (int s = 0; s < kShiftsPerDay; ++s) {
        const int start = shifts.ShiftStartSlot[s], end = shifts.ShiftEndSlot[s];
        if (end == -1 && start >= 0 && start <= 95) continue;
        Require(start > previousEnd && start <= end && end <= 95);
        previousEnd = end;
    }
}

inline void RequireValidTables()
{
    Require(g_HolidayCount >= 0 && g_HolidayCount <= 100);
    Require(g_CustomDayCount >= 0 && g_CustomDayCount <= 100);
    for (int i = 1; i <= g_HolidayCount; ++i)
        Require(g_Holidays[i] != 0 && (i == 1 || g_Holidays[i - 1] < g_Holidays[i]));
    for (int i = 1; i <= g_CustomDayCount; ++i) {
        Require(g_CustomDays[i].CustomDate != 0);
        Require(i == 1 || g_CustomDays[i - 1].CustomDate < g_CustomDays[i].CustomDate);
        RequireValidShifts(g_CustomDays[i].Shifts);
    }
    for (int d = 1; d <= 7; ++d)
        if (g_WeekdayCalendar[d].NonWorkingFlag == -1 && g_WeekdayCalendar[d].PartDayFlag == -1)
            RequireValidShifts(g_WeekdayCalendar[d].Shifts);
    Require(HasStandardWorkingWeekday());
    Require(g_StdDaySlots >= 1 && g_StdDaySlots <= 96);
}

// The first day with working time from 2024 on. A standard working day need not
// be one: a custom day without work may fall on it. With a standard working
// weekday and at most 200 holidays and custom days, 202 weeks hold one.
inline double FirstDayWithWork()
{
    double day = DateSerial(2024, 1, 1);
    for (int step = 0; step < 7 * 202; ++step, ++day)
        if (WorkSlotsInDay(day) > 0) return day;
    std::abort();
}

// NextWorkingDay finds a standard working day; from the first day with working
// time, spans there and back return to it.
inline void RequireArithmeticWorks()
{
    double workday = DateSerial(2024, 1, 1);
    NextWorkingDay(workday);
    int16_t holiday = 0;
    Require(IsWeekendDay(workday) == 0 && !IsHoliday(workday, holiday));
    const double start = FirstDayWithWork();
    Require(WorkSlotToTimeText(0, start, 0, 0) != "Error");
    for (int16_t days : {int16_t(0), int16_t(3), int16_t(500), int16_t(9000)}) {
        int16_t endSlot = -1, startSlot = -1, error = 1;
        const double end = AddWorkSlots(start, 0, days, 7, endSlot, error);
        Require(error == 0);
        Require(SubtractWorkSlots(end, endSlot, days, 7, startSlot, error) == start && error == 0 && startSlot == 0);
    }
    for (int16_t slots : {int16_t(0), int16_t(5), int16_t(40), int16_t(333)}) {
        int16_t days = 0, read = 0;
        const std::string text = DurationText(0, slots);
        ParseDurationText(text, days, read, g_DurationInHours ? 0 : -1);
        Require(days * static_cast<int>(g_StdDaySlots) + read == slots);
    }
}

struct CalendarTables {
    std::array<WeekdayRecord, 8> weekdays;
    std::array<double, kCalendarListSize + 1> holidays;
    std::array<CustomDayRecord, kCalendarListSize + 1> customDays;
    int16_t holidayCount, customDayCount;
    StandardDayTable standard, standardEdit;
};

inline CalendarTables CurrentTables()
{
    return {g_WeekdayCalendar, g_Holidays,     g_CustomDays,     g_HolidayCount,
            g_CustomDayCount,  g_StandardDay, g_StandardDayEdit};
}

inline bool SameShifts(const ShiftSetRecord& a, const ShiftSetRecord& b)
{
    return a.ShiftStartText == b.ShiftStartText && a.ShiftStartSlot == b.ShiftStartSlot &&
           a.ShiftEndText == b.ShiftEndText && a.ShiftEndSlot == b.ShiftEndSlot;
}

inline bool SameTables(const CalendarTables& a, const CalendarTables& b)
{
    if (a.holidayCount != b.holidayCount || a.customDayCount != b.customDayCount) return false;
    for (int d = 1; d <= 7; ++d) {
        const WeekdayRecord &x = a.weekdays[d], &y = b.weekdays[d];
        if (x.NonWorkingFlag != y.NonWorkingFlag || x.PartDayFlag != y.PartDayFlag || !SameShifts(x.Shifts, y.Shifts))
            return false;
    }
    for (int i = 1; i <= a.holidayCount; ++i)
        if (a.holidays[i] != b.holidays[i]) return false;
    for (int i = 1; i <= a.customDayCount; ++i)
        if (a.customDays[i].CustomDate != b.customDays[i].CustomDate ||
            !SameShifts(a.customDays[i].Shifts, b.customDays[i].Shifts))
            return false;
    for (int i = 0; i < 6; ++i)
        if (a.standard[i].ShiftTimeText != b.standard[i].ShiftTimeText ||
            a.standard[i].ShiftTimeSlot != b.standard[i].ShiftTimeSlot ||
            a.standardEdit[i].ShiftTimeSlot != b.standardEdit[i].ShiftTimeSlot)
            return false;
    return true;
}

}  // namespace tw::fuzz
