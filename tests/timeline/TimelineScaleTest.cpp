/*
 * Checks the timeline's time scales: mapping a date, and on the Day scale a clock slot, to a
 * fractional chart column, and the Day scale's working-hour window. It also checks the navigation
 * buttons' step sizes and date limits, zooming through Day, Week, Month, Quarter, Year and two
 * years, and picking a scale from settings. Finally it checks the chart geometry
 * SetTimelineGeometry derives from the view key, year span and size class. The functions are
 * called directly, with the globals they read set first.
 */
#include "timeline/TimelineScale.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"

#include "TimelineTestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

using test::kMarch3;

class TimelineScaleTest : public test::TimelineTest {};

// Where a date lies across the chart, from a left date of Wednesday 5 March 2025:
// the Week scale starts on Sunday 2 March, the Quarter and Year scales on 1 March.
TEST_F(TimelineScaleTest, DatesMapToColumnsOnEachScale)
{
    // kMarch3 + 2 is Wednesday 5 March 2025.
    const double left = kMarch3 + 2;
    // Worked columns: Day 33 / 4 − 6 = 2.25; Week counts from Sunday 2 March, so Wednesday is 3.
    // On Quarter, 1 April is 31 of the 92 days from 1 March, giving 12 × 31 / 92 ≈ 4.04. On Year,
    // 1 June is 92 days on at 30 days a column, giving about 3.07.
    struct Row {
        const char* name;
        TimelineScale scale;
        double date;
        int clockSlot;
        double column;
    } rows[] = {
        {"DayQuarterHourFromFirstHour", TimelineScale::Day, left, 33, 33 / 4.0 - 6},
        {"WeekCountsFromSunday", TimelineScale::Week, left, 0, 3},
        {"MonthCountsFromLeftDate", TimelineScale::Month, left + 10, 0, 10},
        {"QuarterTwelveColumnsOverNinetyTwoDays", TimelineScale::Quarter, DateSerial(2025, 4, 1), 0, 12.0 * 31 / 92},
        {"YearThirtyDaysAColumn", TimelineScale::Year, DateSerial(2025, 6, 1), 0, 92 / 30.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int quarterDays = QuarterDaysFrom(left);
        // The 92 days are March, April and May: 31 + 30 + 31.
        EXPECT_EQ(92, quarterDays);
        EXPECT_DOUBLE_EQ(row.column, TimelineColumnOf(row.scale, left, row.date, row.clockSlot, 7, quarterDays));
    }
}

// The Day scale shows 6:00 to 18:00 unless work lies outside it; then whole
// six-hour blocks from the first to the last working hour.
TEST_F(TimelineScaleTest, WorkingHourWindowCoversTheDaysShifts)
{
    // In every row, columns = last − first + 1: 18 − 7 + 1 = 12, 18 − 1 + 1 = 18, 24 − 7 + 1 = 18
    // and 24 − 1 + 1 = 24. The holiday row expects both raw hours to be 0.
    struct Row {
        const char* name;
        ShiftSetRecord shifts;   // as a custom day on the Monday; none: the default calendar
        bool holiday;
        int columns, first, last, rawFirst, rawLast;
    } rows[] = {
        {"StandardDayShowsSixToSix", {}, false, 12, 7, 18, 9, 17},
        {"HolidayShowsDefaultWindow", {}, true, 12, 7, 18, 0, 0},
        {"ShiftFromFiveStartsAtMidnight", test::Shifts(20, 47, 52, 67), false, 18, 1, 18, 6, 17},
        {"ShiftToSevenPmEndsAtMidnight", test::Shifts(32, 75), false, 18, 7, 24, 9, 19},
        {"MidnightShiftAndEveningShowAllDay", test::Shifts(0, 15, 48, 79), false, 24, 1, 24, 1, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both counts are reset so that a holiday or custom day from an earlier row cannot change
        // this row's window.
        g_HolidayCount = g_CustomDayCount = 0;
        if (row.holiday) AddHoliday(kMarch3);
        if (!row.shifts.ShiftStartText[0].empty()) test::AddCustomWorkDay(kMarch3, row.shifts);
        int16_t first, last, rawFirst = 0, rawLast = 0;
        EXPECT_EQ(row.columns, GetTimelineWorkingHourWindow(kMarch3, first, last, rawFirst, rawLast));
        EXPECT_EQ(row.first, first);
        EXPECT_EQ(row.last, last);
        EXPECT_EQ(row.rawFirst, rawFirst);
        EXPECT_EQ(row.rawLast, rawLast);
    }
}

TEST_F(TimelineScaleTest, WeekendDayShowsDefaultWindow)
{
    int16_t first, last, rawFirst = 0, rawLast = 0;
    EXPECT_EQ(12, GetTimelineWorkingHourWindow(kMarch3 - 2, first, last, rawFirst, rawLast));   // Saturday
    EXPECT_EQ(7, first);
    EXPECT_EQ(0, rawFirst);
}

// "<<", ">>", "<", ">" step by scale; the backward limit is 3560 days, 3650 for
// the one-day step, the forward limit 18250 days, all from today.
TEST_F(TimelineScaleTest, StepButtonsMoveByScaleWithinTheLimits)
{
    const double today = Today();
    // A step is taken whenever the left date starts strictly inside its limit, even if it lands
    // beyond it. From −3559 a 31-day back step reaches −3590, and from +18249 a 365-day step
    // reaches +18614. Starting exactly at a limit gives no move.
    struct Row {
        const char* name;
        TimelineScale scale;
        int button;
        double leftFromToday;
        double movedBy;
    } rows[] = {
        {"MonthSmallStepIsOneDay", TimelineScale::Month, 2, 0, -1},
        {"MonthLargeStepIsOneMonth", TimelineScale::Month, 1, 0, 31},
        {"WeekLargeStepIsThirtyOneDays", TimelineScale::Week, 1, 0, 31},
        {"WeekSmallStepIsAWeek", TimelineScale::Week, 3, 0, 7},
        {"DayLargeStepIsAWeek", TimelineScale::Day, 0, 0, -7},
        {"QuarterLargeStepIsAYear", TimelineScale::Quarter, 0, 0, -365},
        {"YearSmallStepIsOneMonth", TimelineScale::Year, 3, 0, 31},
        {"BackStopsAtTheLimit", TimelineScale::Week, 0, -3560, 0},
        {"BackMovesJustInsideTheLimit", TimelineScale::Week, 0, -3559, -31},
        {"OneDayBackReachesFurther", TimelineScale::Month, 2, -3649, -1},
        {"OneDayBackStopsAtItsLimit", TimelineScale::Month, 2, -3650, 0},
        {"ForwardStopsAtTheLimit", TimelineScale::Quarter, 1, 18250, 0},
        {"ForwardMovesJustInsideTheLimit", TimelineScale::Quarter, 1, 18249, 365},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int16_t index = RemapNavigationButton(row.scale, static_cast<int16_t>(row.button));
        double left = today + row.leftFromToday;
        EXPECT_DOUBLE_EQ(left + row.movedBy, SteppedLeftDate(index, left, today));
    }
}

TEST_F(TimelineScaleTest, ZoomGoesDayWeekMonthQuarterYearTwoYears)
{
    // Zooming in from Day and out from two years stays put. Zooming out from Quarter keeps a span
    // of 2 and lands on two years.
    struct Row {
        const char* name;
        const char* key;
        int16_t span;
        int button;   // 10 zoom in, 11 zoom out
        const char* expectedKey;
        int16_t expectedSpan;
        int16_t checkedScale;
    } rows[] = {
        {"InFromTwoYearsIsOneYear", kTimeSheetYear, 2, 10, kTimeSheetYear, 1, kScaleByYear},
        {"InFromOneYearIsQuarter", kTimeSheetYear, 1, 10, kTimeSheetQuarter, 1, kScaleByQuarter},
        {"InFromMonthIsWeek", kTimeSheetMonth, 1, 10, kTimeSheetWeek, 1, kScaleByWeek},
        {"InFromDayStaysDay", kTimeSheetDay, 1, 10, kTimeSheetDay, 1, kScaleByDay},
        {"OutFromDayIsWeek", kTimeSheetDay, 1, 11, kTimeSheetWeek, 1, kScaleByWeek},
        {"OutFromTwoYearsStaysTwoYears", kTimeSheetYear, 2, 11, kTimeSheetYear, 2, kScaleByTwoYears},
        {"OutFromQuarterKeepsTheSpan", kTimeSheetQuarter, 2, 11, kTimeSheetYear, 2, kScaleByTwoYears},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_CurrentView = row.key;
        g_YearScaleSpan = row.span;
        // The choice is reset to Day before each row, so the checked scale shows what
        // NavigateTimeline set.
        g_TimelineScaleChoice = kScaleByDay;
        int16_t index = static_cast<int16_t>(row.button);
        NavigateTimeline(index);
        EXPECT_EQ(row.expectedKey, g_CurrentView);
        EXPECT_EQ(row.expectedSpan, g_YearScaleSpan);
        EXPECT_EQ(row.checkedScale, g_TimelineScaleChoice);
    }
}

TEST_F(TimelineScaleTest, NoCheckedScaleOpensOnMonth)
{
    g_TimelineScaleChoice = kScaleUnchecked;
    SelectTimelineScaleFromSettings();
    EXPECT_EQ(kTimeSheetMonth, g_CurrentView);
    EXPECT_TRUE(Form(kMainForm)["m1_TimeSheetMonth"].checked);
    g_TimelineScaleChoice = kScaleByTwoYears;
    g_YearScaleSpan = 1;
    SelectTimelineScaleFromSettings();
    EXPECT_EQ(kTimeSheetYear, g_CurrentView);
    // Choosing two years from settings sets the Year view but leaves the span at 1.
    EXPECT_EQ(1, g_YearScaleSpan);   // the span is the zoom buttons' to change
}

TEST_F(TimelineScaleTest, GeometryFollowsScaleAndSizeClass)
{
    // Week and Day take their visible rows from the grid's shown count, here 0. Month and Quarter
    // rows depend on the size class. An unknown key gets the Month values. The legend figures 2.5
    // and 10 are the per-scale figures used in the print-legend test.
    struct Row {
        const char* name;
        const char* key;
        int16_t span;
        int16_t sizeClass;
        float columns, printLegend, rows;
    } rows[] = {
        {"MonthRowsBySizeClass", kTimeSheetMonth, 1, 6, 31, 10, 25},
        {"WeekRowsAsTheGridShows", kTimeSheetWeek, 1, 6, 7, 2.5f, 0},
        {"TwoYears", kTimeSheetYear, 2, 4, 24, 6, 30},
        {"QuarterSizeClassOne", kTimeSheetQuarter, 1, 1, 12, 4, 15},
        {"DayFromWorkingHours", kTimeSheetDay, 1, 1, 12, 4, 0},
        {"OtherKeyIsMonth", "entry", 1, 2, 31, 10, 20},
    };
    g_Timeline2GridRowsShown = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_CurrentView = row.key;
        g_YearScaleSpan = row.span;
        g_DisplaySizeClass = row.sizeClass;
        // The start date is the Monday, a standard working day, so the Day scale gets the
        // 12-column default window.
        g_TimelineStartDate = kMarch3;
        SetTimelineGeometry();
        EXPECT_EQ(row.columns, g_Timeline2Columns);
        EXPECT_EQ(row.printLegend, g_Timeline2PrintLegendColumns);
        EXPECT_EQ(row.rows, g_Timeline2VisibleRows);
        EXPECT_EQ(400, g_Timeline2GridRowLimit);
    }
    EXPECT_EQ(QBColor(9), Form(kTimelineForm)["Picture6(0)"].backColor);
    EXPECT_EQ(RGB(255, 128, 128), Form(kTimelineForm)["Picture6(6)"].backColor);   // PicturePattern1(4)
}

}  // namespace
}  // namespace tw
