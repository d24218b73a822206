/*
 * Checks working-time arithmetic: adding and subtracting spans of working days and quarter-hour
 * slots, stepping and counting working days, taking a percent of a span, and the store operations
 * that move task starts. Expected results come from hand-traced cases and from WalkSlots, which
 * counts one day at a time through WorkSlotsInDay and serves as the reference for spans far beyond
 * the cumulative work table. Several tests also read g_WorkTableBaseDate and
 * g_CumulativeWork.size() to see when the arithmetic rebuilds, grows or leaves the table.
 * WorkingTimeStoreTest opens the work files before each test and writes its tasks into the store.
 */
#include "CalendarTestSupport.h"

#include "calendar/WorkingTime.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"

#include <cmath>
#include <functional>
#include <limits>

namespace tw::test {
namespace {

class WorkingTimeTest : public CalendarTest {};

// kMonday is Monday 1 January 2024; the work table starts two weeks earlier.
const double kFriday = kMonday + 4;
const double kSaturday = kMonday + 5;

// A position in working time: a date and a working slot counted from 0 within that date's working
// slots.
struct Point {
    double day = 0;
    int16_t slot = 0;
};

// The definition, walked day by day: the working quarter hour `offset` slots after
// (before, when negative) slot of date.
Point WalkSlots(double date, int slot, long offset)
{
    double day = date;
    // The offset is applied to the slot, then whole days are moved. While within is negative, the
    // previous day's slots are borrowed; while it reaches the day's count, that count is paid and
    // the day advances. Days with 0 slots are passed over. Example: Monday slot 2 with offset 40
    // gives 42, which is at least 32, so Tuesday slot 10.
    long within = slot + offset;
    while (within < 0) within += WorkSlotsInDay(--day);
    while (within >= WorkSlotsInDay(day)) within -= WorkSlotsInDay(day++);
    return {day, static_cast<int16_t>(within)};
}

Point Add(double date, int16_t slot, int16_t days, int16_t slots)
{
    Point end;
    int16_t error = 0;
    end.day = AddWorkSlots(date, slot, days, slots, end.slot, error);
    EXPECT_EQ(error, 0) << "AddWorkSlots(" << date << ", " << slot << ", " << days << ", " << slots << ")";
    return end;
}

Point Subtract(double date, int16_t slot, int16_t days, int16_t slots)
{
    Point start;
    int16_t error = 0;
    start.day = SubtractWorkSlots(date, slot, days, slots, start.slot, error);
    EXPECT_EQ(error, 0) << "SubtractWorkSlots(" << date << ", " << slot << ", " << days << ", " << slots << ")";
    return start;
}

// A calendar of every kind of day over the years around kMonday: a custom working
// Saturday pattern, holidays on weekdays and weekends, custom days in and out of
// the work table, and a third shift on the standard day.
void ShapeMixedCalendar()
{
    // A Saturday of 16 slots, 100 holidays 97 days apart starting 400 days back, and 100 custom
    // days of 8 + 12 slots 89 days apart, so both lists reach far on each side of the table.
    MakePartDay(7, Shifts(36, 51));
    for (int i = 0; i < 100; ++i) AddHoliday(kMonday - 400 + i * 97);
    for (int i = 0; i < 100; ++i) AddCustomWorkDay(kMonday - 350 + i * 89, Shifts(20, 27, 60, 71));
    // Both standard-day copies get a third shift of 72..75, which adds 4 slots to each standard
    // weekday.
    g_StandardDay[2] = g_StandardDayEdit[2] = {"06:00 PM", 72};
    g_StandardDay[5] = g_StandardDayEdit[5] = {"07:00 PM", 75};
    // The table was built in SetUp before these changes, so it is rebuilt to count them.
    RebuildWorkTable();
}

struct SpanCase {
    const char* name;
    std::function<void()> shape;
    double date;
    int16_t slot, days, slots;
    double expectedDay;
    int16_t expectedSlot;
};

//  Mon Tue Wed Thu Fri | Sat Sun | Mon ...   default: 32 slots a weekday
TEST_F(WorkingTimeTest, AddWorkSlotsCases)
{
    const auto none = [] {};
    // Friday slot 16 plus one day of 32 slots takes 16 slots on Friday, skips the weekend and
    // takes 16 on Monday, ending at slot 15. Five hundred working days are 100 weeks, ending on
    // the Friday at kMonday + 697. 32767 days are 6553 weeks plus 2 days, ending on the Tuesday at
    // kMonday + 7 × 6553 + 1.
    const SpanCase cases[] = {
        {"OneDayEndsInLastSlot", none, kMonday, 0, 1, 0, kMonday, 31},
        {"ThirtyThreeSlotsReachTuesday", none, kMonday, 0, 0, 33, kMonday + 1, 0},
        {"AfternoonStartCrossesWeekend", none, kFriday, 16, 1, 0, kMonday + 7, 15},
        {"MilestoneKeepsItsSlot", none, kMonday, 5, 0, 0, kMonday, 5},
        {"WeekendStartBeginsMonday", none, kSaturday, 0, 0, 1, kMonday + 7, 0},
        {"HolidaySkipped", [] { AddHoliday(kMonday + 1); }, kMonday, 0, 1, 1, kMonday + 2, 0},
        {"CustomSaturdayWorked", [] { AddCustomWorkDay(kSaturday, Shifts(36, 51)); }, kFriday, 0, 1, 10,
         kSaturday, 9},
        {"TwentyFourHourDay", [] { SetStandardDay24Hours(); }, kMonday, 90, 0, 10, kMonday + 1, 3},
        {"SevenDayWeek",
         [] {
             SetStandardDay24Hours();
             MakeEveryWeekdayStandard();
         },
         kFriday, 0, 3, 0, kMonday + 6, 95},
        // 7 x 96 slots a week: the position passes 32767 a year into the table.
        {"PositionAboveSixteenBits",
         [] {
             SetStandardDay24Hours();
             MakeEveryWeekdayStandard();
         },
         kMonday + 400, 0, 0, 96, kMonday + 400, 95},
        {"FiveHundredDaysStayInTable", none, kMonday, 0, 500, 0, kMonday + 697, 31},
        {"StartFarBeyondTable", none, kMonday + 7 * 300, 0, 1, 0, kMonday + 7 * 300, 31},
        {"EndFarBeyondTable", none, kMonday, 0, 5000, 0, kMonday + 7 * 1000 - 3, 31},
        {"LongestDuration", none, kMonday, 0, 32767, 0, kMonday + 7 * 6553 + 1, 31},
    };
    for (const SpanCase& c : cases) {
        InitializeCalendarTables();
        c.shape();
        // The shapes change the days the table counts after InitializeCalendarTables built it, so
        // the table is rebuilt before the arithmetic.
        RebuildWorkTable();
        Point end = Add(c.date, c.slot, c.days, c.slots);
        EXPECT_EQ(end.day, c.expectedDay) << c.name;
        EXPECT_EQ(end.slot, c.expectedSlot) << c.name;
    }
}

TEST_F(WorkingTimeTest, SubtractWorkSlotsCases)
{
    const auto none = [] {};
    // Two slots ending at Monday slot 0 take that slot and the one before; Friday is a holiday, so
    // the start is Thursday slot 31. Five slots ending at Monday slot 0 take 1 there, none on
    // Sunday and 4 from the 16-slot Saturday, so the start is slot 12. Ending on kMonday + 7, 500
    // working days start on the Tuesday 100 weeks earlier, at kMonday - 692.
    const SpanCase cases[] = {
        {"OneDayBackToFriday", none, kMonday + 7, 15, 1, 0, kFriday, 16},
        {"OneSlotIsItsOwnStart", none, kMonday, 7, 0, 1, kMonday, 7},
        {"HolidaySkipped", [] { AddHoliday(kFriday); }, kMonday + 7, 0, 0, 2, kMonday + 3, 31},
        {"PartDaySaturdayWorked", [] { MakePartDay(7, Shifts(36, 51)); }, kMonday + 7, 0, 0, 5, kSaturday, 12},
        {"EndAfterTheTable", none, kMonday + 3000, 31, 2, 0, kMonday + 2999, 0},
        {"StartBeforeTheTable", none, kMonday + 7, 31, 500, 0, kMonday - 692, 0},
        {"SevenDayWeekBack",
         [] {
             SetStandardDay24Hours();
             MakeEveryWeekdayStandard();
         },
         kMonday + 2000, 0, 1000, 1, kMonday + 1000, 0},
    };
    for (const SpanCase& c : cases) {
        InitializeCalendarTables();
        c.shape();
        RebuildWorkTable();
        Point start = Subtract(c.date, c.slot, c.days, c.slots);
        EXPECT_EQ(start.day, c.expectedDay) << c.name;
        EXPECT_EQ(start.slot, c.expectedSlot) << c.name;
    }
}

TEST_F(WorkingTimeTest, TableMovesAsItAlwaysHas)
{
    // The calls run in this order because each expectation reads the base left by the call before
    // it.
    const double base = g_WorkTableBaseDate;
    Add(base - 100, 0, 1, 0);
    EXPECT_EQ(g_WorkTableBaseDate, base - 100) << "a start before the table rebuilds it from the start";
    Subtract(base + 5000, 0, 1, 0);
    EXPECT_EQ(g_WorkTableBaseDate, base - 100) << "a far end is found without a rebuild";
    Add(base + 9000, 0, 1, 0);
    EXPECT_EQ(g_WorkTableBaseDate, base - 100) << "a far start is found without a rebuild";
    Subtract(base + 5000.5, 0, 1, 0);
    EXPECT_EQ(g_WorkTableBaseDate, base + 5000.5 - 1023) << "an end within a day rebuilds the table backwards";
}

// An end past the table grows it when it lies within some 22 years of the
// table's base; one further out is counted over weeks and leaves the table as
// it was. Both give the day-by-day answer.
TEST_F(WorkingTimeTest, FarEndGrowsTheTableOnlyWithinReach)
{
    ShapeMixedCalendar();
    const double base = g_WorkTableBaseDate;
    // Twenty days of the standard day plus 3 slots; the walk moves span - 1 because the span
    // counts both its start and end slots.
    const long span = static_cast<long>(20 * g_StdDaySlots) + 3;
    const struct {
        const char* name;
        double end;
        bool grows;
    } cases[] = {
        {"WithinReach", base + 8000, true},
        {"BeyondReach", base + 8300, false},
        {"DecadesOut", base + 16000, false},
    };
    for (const auto& c : cases) {
        // Rebuilt per case so that growth from an earlier case does not hide whether this one
        // grows the table.
        RebuildWorkTable();
        const size_t entries = g_CumulativeWork.size();
        // The end is moved onto a day with working slots, so slot 2 exists on it.
        const double day = NextDayWithWork(c.end, 0);
        const Point start = Subtract(day, 2, 20, 3);
        const Point walked = WalkSlots(day, 2, -(span - 1));
        EXPECT_EQ(walked.day, start.day) << c.name;
        EXPECT_EQ(walked.slot, start.slot) << c.name;
        EXPECT_EQ(c.grows, g_CumulativeWork.size() > entries) << c.name;
        // Growing adds entries at the end only, so the base stays where it was.
        EXPECT_EQ(base, g_WorkTableBaseDate) << c.name;
    }
}

// Where the table holds the answer, the week count gives the same one: the table
// is emptied so that every call counts over weeks.
TEST_F(WorkingTimeTest, WeekCountAgreesWithTheTable)
{
    ShapeMixedCalendar();
    for (double day = g_WorkTableBaseDate; day < g_WorkTableBaseDate + 900; day += 3) {
        // Slot and day count vary with the date so that the starts differ across the loop.
        const int16_t slot = static_cast<int16_t>(static_cast<int>(day) % 20);
        const int16_t days = static_cast<int16_t>(static_cast<int>(day) % 7);
        RebuildWorkTable();
        Point fromTable = Add(day, slot, days, 5);
        // assign keeps the size, so only the entries change and the table's reach stays the same.
        g_CumulativeWork.assign(g_CumulativeWork.size(), 0);
        Point byWeeks = Add(day, slot, days, 5);
        ASSERT_EQ(fromTable.day, byWeeks.day) << day;
        ASSERT_EQ(fromTable.slot, byWeeks.slot) << day;
    }
}

TEST_F(WorkingTimeTest, FarSpansMatchTheDayByDayWalk)
{
    ShapeMixedCalendar();
    const double daySlots = g_StdDaySlots;
    for (double day = kMonday - 2000; day < kMonday + 9000; day += 271) {
        for (int16_t days : {int16_t(1), int16_t(700), int16_t(3000)}) {
            // A day without work has no slot 2 to start from, so it is skipped.
            if (WorkSlotsInDay(day) == 0) continue;
            // A day of duration counts as g_StdDaySlots slots whatever the days it crosses hold,
            // so custom days and Saturdays of other sizes do not change the span.
            const long span = static_cast<long>(days * daySlots) + 3;
            Point expected = WalkSlots(day, 2, span - 1);
            Point end = Add(day, 2, days, 3);
            ASSERT_EQ(end.day, expected.day) << day << " + " << days;
            ASSERT_EQ(end.slot, expected.slot) << day << " + " << days;
            Point back = WalkSlots(day, 2, -(span - 1));
            Point start = Subtract(day, 2, days, 3);
            ASSERT_EQ(start.day, back.day) << day << " - " << days;
            ASSERT_EQ(start.slot, back.slot) << day << " - " << days;
        }
    }
}

// Every working slot start over twelve years: adding a span and subtracting it
// again returns to the start, and the other way round.
TEST_F(WorkingTimeTest, AddThenSubtractReturnsToStartAcrossYears)
{
    ShapeMixedCalendar();
    struct Span {
        int16_t days, slots;
    } const spans[] = {{0, 1}, {0, 33}, {7, 5}, {400, 3}};
    for (double day = DateSerial(2018, 1, 1); day < DateSerial(2030, 1, 1); day += 1) {
        const int16_t capacity = WorkSlotsInDay(day);
        if (capacity == 0) continue;
        // The modulo keeps the start slot inside that day's working slots while varying it from
        // day to day.
        const int16_t slot = static_cast<int16_t>(static_cast<int>(day) % capacity);
        for (const Span& span : spans) {
            Point end = Add(day, slot, span.days, span.slots);
            Point start = Subtract(end.day, end.slot, span.days, span.slots);
            ASSERT_EQ(start.day, day) << "span " << span.days << "/" << span.slots;
            ASSERT_EQ(start.slot, slot) << "span " << span.days << "/" << span.slots << " from " << day;
            Point earlier = Subtract(day, slot, span.days, span.slots);
            Point again = Add(earlier.day, earlier.slot, span.days, span.slots);
            ASSERT_EQ(again.day, day);
            ASSERT_EQ(again.slot, slot);
        }
    }
}

TEST_F(WorkingTimeTest, ArithmeticFailsCleanlyWhenNoDateCanBeFound)
{
    // On failure AddWorkSlots returns g_DefaultStartDate, so it is set to a date that no success
    // here would give.
    g_DefaultStartDate = kMonday + 77;
    int16_t slot = 9, error = 0;
    EXPECT_EQ(AddWorkSlots(DateSerial(9999, 12, 29), 0, 10, 0, slot, error), g_DefaultStartDate);
    EXPECT_EQ(error, -1) << "the end would lie after 9999";
    EXPECT_EQ(slot, 9) << "the out slot is left as it was";
    SubtractWorkSlots(DateSerial(100, 1, 4), 0, 10, 0, slot, error);
    EXPECT_EQ(error, -1) << "the start would lie before the year 100";

    const double base = g_WorkTableBaseDate;
    const double inf = std::numeric_limits<double>::infinity();
    // Infinite, NaN and very negative dates must each raise the error flag without moving the
    // table.
    for (double notADay : {-inf, inf, std::nan(""), -1e12}) {
        AddWorkSlots(notADay, 0, 1, 0, slot, error);
        EXPECT_EQ(error, -1) << notADay;
        SubtractWorkSlots(notADay, 0, 1, 0, slot, error);
        EXPECT_EQ(error, -1) << notADay;
    }
    EXPECT_EQ(g_WorkTableBaseDate, base) << "the table is not rebuilt on a date that is none";

    // With every weekday a weekend, no date has work until the one custom day of 32..47, 16 slots,
    // so 5 slots fill slots 0..4 of that day.
    MakeEveryWeekdayWeekend();
    RebuildWorkTable();
    AddWorkSlots(kMonday, 0, 0, 5, slot, error);
    EXPECT_EQ(error, -1) << "no working time anywhere";
    AddCustomWorkDay(kMonday + 3000, Shifts(32, 47));
    RebuildWorkTable();
    Point end = Add(kMonday, 0, 0, 5);
    EXPECT_EQ(end.day, kMonday + 3000) << "the one working day far away is found";
    EXPECT_EQ(end.slot, 4);
}

TEST_F(WorkingTimeTest, WorkingDaySteppers)
{
    double date = kSaturday;
    // NextWorkingDay both returns the next working day and writes it into its argument.
    EXPECT_EQ(NextWorkingDay(date), kMonday + 7);
    EXPECT_EQ(date, kMonday + 7) << "the caller's date is stepped too";
    AddHoliday(kMonday + 7);
    date = kSaturday;
    EXPECT_EQ(NextWorkingDay(date), kMonday + 8);
    EXPECT_EQ(PrevWorkingDay(kMonday + 8), kFriday);
    EXPECT_EQ(PrevWorkingDay(kMonday), kMonday - 3);

    // With kMonday + 7 a holiday, one working day after Friday is Tuesday kMonday + 8. From
    // Saturday, one working day also gives that Tuesday, while 0 days leaves a non-working date as
    // it is.
    EXPECT_EQ(AddWorkingDays(kFriday, 1), kMonday + 8);
    EXPECT_EQ(AddWorkingDays(kMonday + 8, -1), kFriday);
    EXPECT_EQ(AddWorkingDays(kSaturday, 1), kMonday + 8);
    EXPECT_EQ(AddWorkingDays(kSaturday, 0), kSaturday);
}

TEST_F(WorkingTimeTest, DaysWithWork)
{
    EXPECT_EQ(NextDayWithWork(kSaturday, 0), kMonday + 7);
    // With the custom Saturday, WorkSlotsBetween counts from the from day up to but not including
    // the to day: Friday 32, Saturday 16, Sunday 0 and Monday 32.
    EXPECT_EQ(NextDayWithWork(kMonday, 2), kMonday + 2);
    EXPECT_EQ(PrevDayWithWork(kMonday + 7), kFriday);
    AddCustomWorkDay(kSaturday, Shifts(36, 51));
    EXPECT_EQ(NextDayWithWork(kSaturday, 0), kSaturday);
    EXPECT_EQ(WorkSlotsBetween(kFriday, kMonday + 8), 32 + 16 + 32);
    EXPECT_EQ(WorkSlotsBetween(kFriday, kFriday), 32) << "at least the from day";
    MakeEveryWeekdayWeekend();
    EXPECT_EQ(PrevDayWithWork(kMonday), kMonday) << "none in the 100 days before";
    EXPECT_EQ(NextDayWithWork(kSaturday + 1, 0), kSaturday + 1) << "none in the 100 days after";
}

TEST_F(WorkingTimeTest, CountWorkingDaysCases)
{
    AddHoliday(kMonday + 9);   // the second Wednesday
    // CountWorkingDays counts working days from b up to but not including a, b itself counted, and
    // is negative when b lies after a. From Saturday to Tuesday only Monday counts, giving 1. From
    // Monday + 7 forward to the holiday only Tuesday counts, giving -1.
    struct {
        const char* name;
        double a, b;
        int16_t expected;
    } const cases[] = {
        {"FridayFromMonday", kFriday, kMonday, 4},
        {"MondayFromFriday", kMonday, kFriday, -4},
        {"SameDay", kMonday, kMonday, 0},
        {"FromSundayCountsToIt", kMonday + 7, kMonday + 6, 0},
        {"BackToSaturday", kMonday + 8, kSaturday, 1},
        {"ForwardToSunday", kFriday, kMonday + 6, 0},
        {"ToAHoliday", kMonday + 7, kMonday + 9, -1},
        {"OverAHoliday", kMonday + 14, kMonday + 7, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(CountWorkingDays(c.a, c.b), c.expected) << c.name;
}

TEST_F(WorkingTimeTest, AdvanceWorkingDaysCases)
{
    double date = kMonday;
    // Thirty working days are six weeks, reaching kMonday + 42, and one more is the Tuesday.
    EXPECT_EQ(AdvanceWorkingDays(date, 31), kMonday + 43) << "the Tuesday six weeks later";
    EXPECT_EQ(AdvanceWorkingDays(date, 0), kMonday);
    date = kSaturday;
    // A start on a weekend first moves to the next working day, written back into date, and the
    // count starts there.
    EXPECT_EQ(AdvanceWorkingDays(date, 1), kMonday + 8);
    EXPECT_EQ(date, kMonday + 7) << "the argument keeps the first working day";
    date = kMonday;
    // A negative count leaves the date as it is.
    EXPECT_EQ(AdvanceWorkingDays(date, -5), kMonday);
}

// The week jump beyond 30 days gives what single steps give, also with holidays on
// weekends and with weeks that have no weekend.
TEST_F(WorkingTimeTest, AdvanceWorkingDaysEqualsSingleSteps)
{
    const std::pair<const char*, std::function<void()>> calendars[] = {
        {"Default", [] {}},
        {"Holidays",
         [] {
             for (int i = 0; i < 60; ++i) AddHoliday(kMonday + 3 + i * 5);
         }},
        {"SevenDays", [] { MakeEveryWeekdayStandard(); }},
        {"OneDayAWeek",
         [] {
             MakeEveryWeekdayWeekend();
             g_WeekdayCalendar[4].NonWorkingFlag = 0;
             AddHoliday(kMonday + 16);
         }},
    };
    for (const auto& [name, shape] : calendars) {
        InitializeCalendarTables();
        shape();
        // The expected date snaps Saturday to its first working day and then, n times, steps one
        // day and snaps again.
        for (int n = 0; n <= 150; ++n) {
            double date = kSaturday;
            double stepped = NextWorkingDay(date);
            for (int i = 0; i < n; ++i) {
                stepped += 1;
                NextWorkingDay(stepped);
            }
            // AdvanceWorkingDays writes into its argument, so a fresh copy of Saturday is passed
            // each time.
            double start = kSaturday;
            ASSERT_EQ(AdvanceWorkingDays(start, static_cast<int16_t>(n)), stepped) << name << " n=" << n;
        }
    }
}

TEST_F(WorkingTimeTest, DaySearchesEndWithoutAnyWorkingWeekday)
{
    // With no working weekday, each search returns its start date rather than running on.
    MakeEveryWeekdayWeekend();
    double date = kMonday;
    EXPECT_EQ(NextWorkingDay(date), kMonday);
    EXPECT_EQ(date, kMonday);
    EXPECT_EQ(PrevWorkingDay(kMonday), kMonday);
    EXPECT_EQ(AdvanceWorkingDays(date, 40), kMonday);
    EXPECT_EQ(AddWorkingDays(kMonday, 5), kMonday);
    EXPECT_EQ(CountWorkingDays(kMonday + 300, kMonday), 0);
}

TEST_F(WorkingTimeTest, PercentToWorkSlotsCases)
{
    struct {
        int16_t days, slots, percent, expectedDays, expectedSlots;
    } const cases[] = {
        {3, 0, 50, 1, 16}, {0, 10, 100, 0, 10}, {0, 0, 40, 0, 0}, {2, 0, 33, 0, 21}, {1, 16, 0, 0, 0},
        // Ties go to the even slot: half of 1, 3 and 5 slots.
        {0, 1, 50, 0, 0}, {0, 3, 50, 0, 2}, {0, 5, 50, 0, 2},
    };
    for (const auto& c : cases) {
        int16_t done = -1;
        EXPECT_EQ(PercentToWorkSlots(c.days, c.slots, c.percent, done), c.expectedDays) << c.percent;
        EXPECT_EQ(done, c.expectedSlots) << c.percent;
    }
}

class WorkingTimeStoreTest : public CalendarTest {
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        ASSERT_TRUE(OpenSubprojectWorkFiles());
        ASSERT_TRUE(OpenProjectWorkFiles());
    }
    // The predecessor goes into link slot 3. TaskCount is raised to the highest task number so
    // that the task lies within its subproject's count.
    void PutStoreTask(int16_t subproject, int16_t task, double start, int16_t days, int16_t predecessor = 0)
    {
        TaskRecord record;
        record.Number = task;
        record.StartDate = start;
        record.DurationDays = days;
        PutTask(g_StoreFiles, StoreRecord(subproject, task), record);
        TaskLinksRecord links;
        links.Slot[3] = predecessor;
        PutLinks(g_StoreFiles, StoreRecord(subproject, task), links);
        g_Subprojects[subproject].TaskCount = std::max(g_Subprojects[subproject].TaskCount, task);
    }
    double StoreStart(int16_t subproject, int16_t task) const
    {
        return GetTask(g_StoreFiles, StoreRecord(subproject, task)).StartDate;
    }
};

TEST_F(WorkingTimeStoreTest, SubprojectPercentCompleteWeighsByDuration)
{
    // Task 2 of one day is complete and task 1 of two days is not, giving 100 × 1 / 3, which is 33
    // after rounding.
    PutStoreTask(1, 1, kMonday, 2);
    PutStoreTask(1, 2, kMonday, 1);
    int16_t current = 1;
    LoadSubproject(current);
    PutPercentComplete(g_SubprojectFiles, 2, 100);
    EXPECT_EQ(SubprojectPercentComplete(1), 33);
    PutStoreTask(2, 1, kMonday, 0);
    current = 2;
    LoadSubproject(current);
    EXPECT_EQ(SubprojectPercentComplete(2), 0) << "milestones only";
    EXPECT_EQ(SubprojectPercentComplete(3), 0) << "no tasks";
}

// Two tasks of one day: 25% and 0% average to 12.5, 75% and 0% to 37.5; ties go to even.
TEST_F(WorkingTimeStoreTest, SubprojectPercentCompleteRoundsTiesToEven)
{
    const struct {
        int16_t percent, expected;
    } cases[] = {{25, 12}, {75, 38}};
    PutStoreTask(1, 1, kMonday, 1);
    PutStoreTask(1, 2, kMonday, 1);
    int16_t current = 1;
    LoadSubproject(current);
    for (const auto& c : cases) {
        PutPercentComplete(g_SubprojectFiles, 1, c.percent);
        EXPECT_EQ(c.expected, SubprojectPercentComplete(1)) << c.percent;
    }
}

//  task 1  Mon ---        unlinked: moves with the project start
//  task 2  Mon ---        linked (task 1 before it): stays
//  task 3  Fri ---        unlinked
TEST_F(WorkingTimeStoreTest, ShiftProjectStartMovesUnlinkedTasks)
{
    // The move is measured from g_OldProjectStart, so it is set before ShiftProjectStart. Monday
    // to Wednesday is two working days, and two working days after Friday is the next Tuesday.
    PutStoreTask(1, 1, kMonday, 1);
    PutStoreTask(1, 2, kMonday, 1, 1);
    PutStoreTask(1, 3, kFriday, 1);
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    g_OldProjectStart = kMonday;
    ShiftProjectStart(kMonday + 2);
    EXPECT_EQ(StoreStart(1, 1), kMonday + 2);
    EXPECT_EQ(StoreStart(1, 2), kMonday);
    EXPECT_EQ(StoreStart(1, 3), kMonday + 8) << "two working days past Friday";
}

// Paging every subproject through the edited set, or (after a project is read)
// working in the store itself: the same tasks move.
TEST_F(WorkingTimeStoreTest, SnapMovesUnlinkedTasksOfEverySubprojectToWork)
{
    struct Case {
        const char* name;
        void (*snap)();
    } const cases[] = {
        {"Paged", SnapUnlinkedTasksToWorkdays},
        {"InTheStore", SnapStoredUnlinkedTasksToWorkdays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tasks are written again in each iteration, so the second case starts from the
        // weekend dates and not from the first case's moved starts.
        PutStoreTask(1, 1, kSaturday, 1);
        PutStoreTask(1, 2, kSaturday, 1, 1);
        PutStoreTask(2, 1, kMonday + 6, 1);
        g_SubprojectCount = 2;
        g_CurrentSubproject = 2;
        LoadSubproject(g_CurrentSubproject);
        // Tasks starting on Saturday and Sunday move to the next working day, kMonday + 7.
        c.snap();
        EXPECT_EQ(StoreStart(1, 1), kMonday + 7);
        EXPECT_EQ(StoreStart(1, 2), kSaturday) << "a linked task stays";
        EXPECT_EQ(StoreStart(2, 1), kMonday + 7);
        EXPECT_EQ(g_CurrentSubproject, 2);
        EXPECT_EQ(GetTask(g_SubprojectFiles, 1).StartDate, kMonday + 7) << "the current subproject is loaded again";
    }
}

}  // namespace
}  // namespace tw::test
