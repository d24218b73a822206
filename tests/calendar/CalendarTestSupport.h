// Shared set-up of the calendar tests: the default calendar (no calendar file),
// dates around a known Monday, and ways to shape the calendar for a case.
#pragma once

#include "TestSupport.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/CalendarFile.h"

#include <filesystem>
#include <string>

namespace tw::test {

// Monday 1 January 2024.
inline const double kMonday = DateSerial(2024, 1, 1);

class CalendarTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        g_WorkTableBaseDate = kMonday - 14;
        InitializeCalendarTables();
    }
};

// A shift set with up to three shifts given as clock slots (end inclusive); the
// remaining shifts are unused.
inline ShiftSetRecord Shifts(int start1, int end1, int start2 = 0, int end2 = -1, int start3 = 0, int end3 = -1)
{
    ShiftSetRecord set;
    const int starts[3] = {start1, start2, start3};
    const int ends[3] = {end1, end2, end3};
    for (int s = 0; s < 3; ++s) {
        set.ShiftStartSlot[s] = static_cast<int16_t>(starts[s]);
        set.ShiftEndSlot[s] = static_cast<int16_t>(ends[s]);
        if (ends[s] >= starts[s]) {
            set.ShiftStartText[s] = "start " + std::to_string(starts[s]);
            set.ShiftEndText[s] = "end " + std::to_string(ends[s]);
        }
    }
    return set;
}

inline void AddCustomWorkDay(double date, const ShiftSetRecord& shifts)
{
    int16_t index = 0;
    AddCustomDay(date, index);
    g_CustomDays[index].Shifts = shifts;
}

// Weekday 1..7 becomes a custom working weekday with its own shifts.
inline void MakePartDay(int weekday, const ShiftSetRecord& shifts)
{
    g_WeekdayCalendar[weekday].NonWorkingFlag = -1;
    g_WeekdayCalendar[weekday].PartDayFlag = -1;
    g_WeekdayCalendar[weekday].Shifts = shifts;
}

// One shift of 24 hours as the standard day.
inline void SetStandardDay24Hours()
{
    for (StandardDayTable* table : {&g_StandardDay, &g_StandardDayEdit}) {
        (*table)[0] = {"12:00 AM", 0};
        (*table)[1] = {"", 0};
        (*table)[2] = {"", 0};
        (*table)[3] = {"12:00 AM", 95};
        (*table)[4] = {"", -1};
        (*table)[5] = {"", -1};
    }
}

inline void MakeEveryWeekdayStandard()
{
    for (int d = 1; d <= 7; ++d) g_WeekdayCalendar[d].NonWorkingFlag = g_WeekdayCalendar[d].PartDayFlag = 0;
}

inline void MakeEveryWeekdayWeekend()
{
    for (int d = 1; d <= 7; ++d) {
        g_WeekdayCalendar[d].NonWorkingFlag = -1;
        g_WeekdayCalendar[d].PartDayFlag = 0;
    }
}

inline void RebuildWorkTable() { BuildCumulativeWorkTable(g_WorkTableBaseDate); }

// The largest calendar the program writes, its lists of holidays and custom
// days full, each custom day of three shifts: put into the tables, and its text
// as the calendar file holds it.
inline std::string FillLargestCalendar()
{
    for (int i = 1; i <= 100; ++i) {
        AddHoliday(kMonday + 2 * i);
        AddCustomWorkDay(kMonday + 2 * i + 1, Shifts(32, 47, 52, 67, 72, 95));
    }
    return CalendarFileText();
}

// The warnings of a calendar file that was not read, word for word.
inline const std::string kStandardCalendarInUse =
    "\r\nThe standard calendar is in use, and a save of the calendar asks before it replaces that file.";
inline std::string UnreadCalendarWarning(const std::string& path, const std::string& reason)
{
    return "The calendar file " + path + " cannot be read: " + reason +
           "." + kStandardCalendarInUse;
}
inline std::string LongLineCalendarWarning(const std::string& path, size_t line)
{
    return "The calendar file " + path + " is damaged: its line " + std::to_string(line) +
           " is longer than 1048576 characters." + kStandardCalendarInUse;
}

}  // namespace tw::test
