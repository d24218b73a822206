/*
 * Checks the calendar's day rules and lists: how many working slots a date has when holidays,
 * custom days, part-day weekdays, weekend flags and the standard day overlap, and which clock
 * slots of a date are working. It also checks the sorted holiday and custom-day lists with their
 * lookups and capacity, and what initialisation resets. The fixture starts each test from the
 * default calendar. The table-driven tests call InitializeCalendarTables before each case so that
 * dates added by one case cannot change the next.
 */
#include "CalendarTestSupport.h"

#include "calendar/Calendar.h"

#include <functional>

namespace tw::test {
namespace {

// kMonday is Monday 1 January 2024; +5 is Saturday the 6th.
struct DayCase {
    const char* name;
    // Changes the freshly initialised calendar before the date is measured; an empty lambda keeps
    // the default calendar.
    std::function<void()> shape;
    double date;
    // Working quarter-hour slots expected on date; a default weekday gives 32.
    int16_t slots;
};

TEST_F(CalendarTest, WorkSlotsInDayFollowsPrecedence)
{
    const double saturday = kMonday + 5, wednesday = kMonday + 2;
    // Shift ends are inclusive: a custom Saturday of 36..51 gives 51 - 36 + 1 = 16 slots, and
    // 32..35 gives 4. A reversed first shift of 40..30 adds nothing, so only 44..47 counts, for 4.
    const DayCase cases[] = {
        {"StandardMonday", [] {}, kMonday, 32},
        {"WeekendSaturday", [] {}, saturday, 0},
        {"HolidayWednesday", [&] { AddHoliday(wednesday); }, wednesday, 0},
        {"CustomSaturdayNineToOne", [&] { AddCustomWorkDay(saturday, Shifts(36, 51)); }, saturday, 16},
        {"CustomDayOnWorkdayUsesItsShifts", [&] { AddCustomWorkDay(wednesday, Shifts(32, 35)); }, wednesday, 4},
        {"HolidayWinsOverCustomDay",
         [&] {
             // The custom day is added before the holiday, and the expectation is still 0, so the
             // holiday decides whatever the custom day holds.
             AddCustomWorkDay(wednesday, Shifts(36, 51));
             AddHoliday(wednesday);
         },
         wednesday, 0},
        {"PartDayWeekdayWorksOwnShifts", [] { MakePartDay(7, Shifts(32, 39, 44, 47)); }, saturday, 12},
        {"PartDayWeekdayWithEmptyShifts", [] { MakePartDay(7, Shifts(0, -1)); }, saturday, 0},
        {"WeekendShiftsCountOnlyForPartDays",
         [] { g_WeekdayCalendar[7].Shifts = Shifts(32, 39); },
         saturday, 0},
        {"TwentyFourHourStandardDay", [] { SetStandardDay24Hours(); RebuildWorkTable(); }, kMonday, 96},
        {"ReversedShiftAddsNothing", [&] { AddCustomWorkDay(saturday, Shifts(40, 30, 44, 47)); }, saturday, 4},
    };
    for (const DayCase& c : cases) {
        // Resetting per case is needed because holidays and custom days stay in the global tables
        // between iterations.
        InitializeCalendarTables();
        c.shape();
        EXPECT_EQ(WorkSlotsInDay(c.date), c.slots) << c.name;
    }
}

TEST_F(CalendarTest, StandardDaySlotsComeFromTheAcceptedCopy)
{
    ComputeStandardDaySlots();
    EXPECT_EQ(g_StdDaySlots, 32);
    // SetStandardDay24Hours writes both copies with one shift of 0..95, which is 96 slots; the
    // accepted copy decides the count.
    SetStandardDay24Hours();
    g_StandardDay[3].ShiftTimeSlot = 10;   // the working copy under edit does not count
    ComputeStandardDaySlots();
    EXPECT_EQ(g_StdDaySlots, 96);
}

TEST_F(CalendarTest, WorkingClockSlots)
{
    const double saturday = kMonday + 5;
    AddCustomWorkDay(saturday, Shifts(36, 51));
    // The default weekday works clock slots 32..47 and 52..67, so 31, 48 and 68 fall just outside
    // a shift.
    struct {
        const char* name;
        double date;
        int16_t clock;
        bool working;
    } const cases[] = {
        {"BeforeFirstShift", kMonday, 31, false}, {"FirstQuarter", kMonday, 32, true},
        {"LastBeforeLunch", kMonday, 47, true},   {"Lunch", kMonday, 48, false},
        {"Afternoon", kMonday, 52, true},         {"AfterWork", kMonday, 68, false},
        {"CustomMorning", saturday, 36, true},    {"CustomAfterEnd", saturday, 52, false},
        {"Sunday", kMonday + 6, 40, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWorkingClockSlot(c.date, c.clock), c.working) << c.name;
    AddHoliday(saturday);
    // The Saturday is both a custom working day and a holiday, and the holiday wins here as it
    // does in WorkSlotsInDay.
    EXPECT_FALSE(IsWorkingClockSlot(saturday, 36)) << "a holiday has no working clock slot";
}

TEST_F(CalendarTest, HolidayListStaysSortedAndIgnoresDateZero)
{
    // The holiday list is 1-based and kept in date order whatever the order of insertion; date 0
    // is neither added nor removed.
    AddHoliday(kMonday + 10);
    AddHoliday(kMonday + 2);
    AddHoliday(0);
    AddHoliday(kMonday + 5);
    ASSERT_EQ(g_HolidayCount, 3);
    EXPECT_EQ(g_Holidays[1], kMonday + 2);
    EXPECT_EQ(g_Holidays[2], kMonday + 5);
    EXPECT_EQ(g_Holidays[3], kMonday + 10);
    // 99 is a sentinel, so the test can see that a hit writes the 1-based position and that a miss
    // does not.
    int16_t index = 99;
    EXPECT_TRUE(IsHoliday(kMonday + 5, index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(IsHoliday(kMonday + 6, index));
    EXPECT_EQ(index, 2) << "a miss leaves the index";
    RemoveHoliday(kMonday + 6);
    RemoveHoliday(0);
    EXPECT_EQ(g_HolidayCount, 3);
    RemoveHoliday(kMonday + 2);
    ASSERT_EQ(g_HolidayCount, 2);
    EXPECT_EQ(g_Holidays[1], kMonday + 5);
}

TEST_F(CalendarTest, FullListsTakeNoMoreDates)
{
    // Each list holds 100 dates; the five extra calls change neither list, and because the 100th
    // holiday is kMonday + 100, later dates are dropped rather than displacing earlier ones.
    for (int i = 1; i <= 105; ++i) {
        int16_t index = 0;
        AddHoliday(kMonday + i);
        AddCustomDay(kMonday + 1000 + i, index);
    }
    EXPECT_EQ(g_HolidayCount, 100);
    EXPECT_EQ(g_CustomDayCount, 100);
    EXPECT_EQ(g_Holidays[100], kMonday + 100);
}

TEST_F(CalendarTest, CustomDayPositions)
{
    AddCustomWorkDay(kMonday + 10, Shifts(40, 43));
    AddCustomWorkDay(kMonday + 20, Shifts(44, 47));
    // On a miss inside the list, IsCustomDay sets index to the position where the date would go;
    // past the last entry it leaves index as it was.
    int16_t index = 77;
    EXPECT_FALSE(IsCustomDay(kMonday + 15, index));
    EXPECT_EQ(index, 2) << "between two entries: the position of the later one";
    index = 77;
    EXPECT_FALSE(IsCustomDay(kMonday + 25, index));
    EXPECT_EQ(index, 77) << "after the last entry: unchanged";
    EXPECT_TRUE(IsCustomDay(kMonday + 20, index));
    EXPECT_EQ(index, 2);

    // Inserting before existing entries moves each later record up by one, date and shifts
    // together, and returns the new entry's position.
    AddCustomDay(kMonday + 1, index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(g_CustomDays[2].CustomDate, kMonday + 10);
    EXPECT_EQ(g_CustomDays[2].Shifts.ShiftStartSlot[0], 40) << "records move whole";
    EXPECT_EQ(g_CustomDays[3].Shifts.ShiftStartSlot[0], 44);
    AddCustomDay(kMonday + 30, index);
    EXPECT_EQ(index, g_CustomDayCount);
    EXPECT_EQ(index, 4);

    // Removing an entry moves the later records down, so the kMonday + 20 record with its shift 44
    // now sits at position 2.
    RemoveCustomDay(kMonday + 10);
    ASSERT_EQ(g_CustomDayCount, 3);
    EXPECT_EQ(g_CustomDays[2].CustomDate, kMonday + 20);
    EXPECT_EQ(g_CustomDays[2].Shifts.ShiftStartSlot[0], 44);
}

TEST_F(CalendarTest, WeekendFlagIgnoresHolidays)
{
    AddHoliday(kMonday + 2);
    // IsWeekendDay reads only the weekday flags: -1 for a weekend day, 0 otherwise, even on a
    // holiday.
    EXPECT_EQ(IsWeekendDay(kMonday + 2), 0);
    EXPECT_EQ(IsWeekendDay(kMonday + 5), -1);
}

TEST_F(CalendarTest, InitializeResetsTablesAndBuildsTheWorkTable)
{
    // The holiday, the part-day flag and the shift box are set here so that the reset of each one
    // can be seen.
    AddHoliday(kMonday);
    MakePartDay(1, Shifts(32, 39));
    g_ActiveShiftBox = 4;
    InitializeCalendarTables();
    EXPECT_EQ(g_HolidayCount, 0);
    EXPECT_EQ(g_WeekdayCalendar[1].PartDayFlag, 0);
    EXPECT_EQ(g_ActiveShiftBox, -1);
    ASSERT_EQ(g_CumulativeWork.size(), 1025u);
    // Base is two weeks before kMonday, a Monday: 10 working days of 32 slots.
    EXPECT_EQ(g_CumulativeWork[14], 320);
}

}  // namespace
}  // namespace tw::test
