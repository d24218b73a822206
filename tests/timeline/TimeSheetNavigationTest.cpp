/*
 * Tests of the time sheet's date steps, zoom and row movement. Each test enters a scale, then
 * calls NavigateTimeSheet with a button code, HandleTimeSheetKey with a key code, or
 * ScrollTimeSheetRows. The checks read the left date, the current view and year span, the first
 * shown row and the selected row's y. That y counts from 2, the first row under the chart's
 * header, so the selected row is first + y - 2. Every step must leave the busy state cleared.
 */
#include "timeline/TimeSheetNavigation.h"

#include "app/BusyGuard.h"
#include "app/Values.h"

#include "TimeSheetTestSupport.h"
#include "app/WindowNames.h"
#include "timeline/TimeSheetControls.h"

#include <cmath>

namespace tw {
namespace {

using test::kMarch3;

class TimeSheetNavigationTest : public test::TimeSheetTest {};

// What the four visible buttons and the Left and Right keys move by, per scale
// (the Week scale's left date stays on its Sunday, 2 March 2025).
TEST_F(TimeSheetNavigationTest, StepsByScale)
{
    struct Row {
        const char* name;
        const char* key;
        int16_t button;    // -37, -39: the Left and Right keys
        double days;
    };
    // A button code steps differently on each scale. Code 2 goes one day back at Month, a month
    // back at Quarter and a week back at Week. Code 0 goes a year back at Quarter but a week back
    // at Day.
    const Row rows[] = {
        // name, key, button or key, days moved
        {"MonthBackOne", kTimeSheetMonth, 2, -1},
        {"MonthForwardMonth", kTimeSheetMonth, 1, 31},
        {"MonthLeftKey", kTimeSheetMonth, -37, -31},
        {"QuarterBackMonth", kTimeSheetQuarter, 2, -31},
        {"QuarterBackYear", kTimeSheetQuarter, 0, -365},
        {"QuarterRightKey", kTimeSheetQuarter, -39, 31},
        {"DayForwardOne", kTimeSheetDay, 3, 1},
        {"DayBackWeek", kTimeSheetDay, 0, -7},
        {"WeekBackWeek", kTimeSheetWeek, 2, -7},
        {"WeekForwardMonth", kTimeSheetWeek, 1, 31},
        {"YearForwardMonth", kTimeSheetYear, 3, 31},
        {"YearLeftKey", kTimeSheetYear, -37, -365},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The Week scale starts from its Sunday, kMarch3 - 1, and its expected date is snapped
        // back to a Sunday.
        double left = std::string(row.key) == kTimeSheetWeek ? kMarch3 - 1 : kMarch3;
        g_TimelineStartDate = left;
        Enter(row.key);
        if (row.button < 0) {
            // Key rows hold the key code negated, so 37 or 39 is what reaches the key handler.
            HandleTimeSheetKey(static_cast<int16_t>(-row.button));
        } else {
            int16_t code = row.button;
            NavigateTimeSheet(code);
        }
        double expected = left + row.days;
        if (std::string(row.key) == kTimeSheetWeek) expected = SundayOnOrBefore(expected);
        EXPECT_DOUBLE_EQ(expected, g_TimelineStartDate);
        EXPECT_FALSE(IsBusy());
    }
}

TEST_F(TimeSheetNavigationTest, StepsStopAtTheDateLimits)
{
    // Today is floored, so every limit below is a whole-day offset from today's date.
    double today = std::floor(Today());
    struct Row {
        const char* name;
        const char* key;
        double left;
        int16_t button;
        double after;
    };
    // At Year, a step back from 3559 days before today lands at 3924 and is taken, but a step from
    // 3924 is refused. At Day, one day back from 3600 is taken while a week back is refused.
    // Forward steps stop at 18250 days after today.
    const Row rows[] = {
        // name, key, left date, button, left date after
        {"YearBackTaken", kTimeSheetYear, today - 3559, 0, today - 3924},
        {"YearBackRefused", kTimeSheetYear, today - 3924, 0, today - 3924},
        {"DayBackOneTakenPastTheYearLimit", kTimeSheetDay, today - 3600, 2, today - 3601},
        {"DayBackWeekRefused", kTimeSheetDay, today - 3600, 0, today - 3600},
        {"DayForwardTaken", kTimeSheetDay, today + 18249, 3, today + 18250},
        {"DayForwardRefused", kTimeSheetDay, today + 18250, 3, today + 18250},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_TimelineStartDate = row.left;
        Enter(row.key);
        int16_t code = row.button;
        NavigateTimeSheet(code);
        EXPECT_DOUBLE_EQ(row.after, g_TimelineStartDate);
    }
}

TEST_F(TimeSheetNavigationTest, ZoomOrder)
{
    struct Row {
        const char* name;
        const char* key;
        int16_t span;
        int16_t button;
        const char* after;
        int16_t spanAfter;
    };
    // Code 10 zooms in and 11 zooms out. At Year they switch the span between 1 and 2 before
    // leaving the scale, a Quarter span of 2 carries into Year unchanged, and Day-in and
    // two-year-out leave things as they were.
    const Row rows[] = {
        // name, key, span, button, key after, span after
        {"DayInStays", kTimeSheetDay, 1, 10, kTimeSheetDay, 1},
        {"DayOut", kTimeSheetDay, 1, 11, kTimeSheetWeek, 1},
        {"WeekIn", kTimeSheetWeek, 1, 10, kTimeSheetDay, 1},
        {"MonthOut", kTimeSheetMonth, 1, 11, kTimeSheetQuarter, 1},
        {"QuarterOut", kTimeSheetQuarter, 2, 11, kTimeSheetYear, 2},
        {"YearIn", kTimeSheetYear, 1, 10, kTimeSheetQuarter, 1},
        {"TwoYearsIn", kTimeSheetYear, 2, 10, kTimeSheetYear, 1},
        {"YearOut", kTimeSheetYear, 1, 11, kTimeSheetYear, 2},
        {"TwoYearsOutStays", kTimeSheetYear, 2, 11, kTimeSheetYear, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_YearScaleSpan = row.span;
        Enter(row.key);
        int16_t code = row.button;
        NavigateTimeSheet(code);
        EXPECT_EQ(row.after, g_CurrentView);
        EXPECT_EQ(row.spanAfter, g_YearScaleSpan);
    }
}

// 40 rows, 15 shown: the keys move the selection, then the rows.
TEST_F(TimeSheetNavigationTest, RowKeys)
{
    for (int i = 0; i < 40; ++i) AddTask({"T" + std::to_string(i), i, 0, kMarch3, 0, kMarch3, 31});
    Renumber();
    Enter(kTimeSheetMonth);
    struct Row {
        const char* name;
        int16_t first, sel;
        int16_t key;
        int16_t firstAfter, selAfter;
    };
    // For the 15 shown rows the y runs from 2 to 16. Keys 38 and 40 move it until an edge and then
    // scroll the first row instead. Keys 33 and 34 move the first row by 15; a page up from row 10
    // clamps to row 1 and resets y to 2, and a page down from row 1001 is refused.
    const Row rows[] = {
        // name, first row, selected y, key, first row after, selected y after
        {"UpOnTopRefused", 1, 2, 38, 1, 2},
        {"UpScrollsAtTop", 5, 2, 38, 4, 2},
        {"DownMovesSelection", 1, 2, 40, 1, 3},
        {"DownSelectsTheLastShownRowBeforeScrolling", 1, 15, 40, 1, 16},
        {"DownScrollsAtBottom", 1, 16, 40, 2, 16},
        {"PageUpBackAPage", 20, 5, 33, 5, 5},
        {"PageUpToTheTop", 10, 5, 33, 1, 2},
        {"PageDown", 1, 5, 34, 16, 5},
        {"PageDownPastTheLimitRefused", 1001, 5, 34, 1001, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_TimelineFirstRow = row.first;
        g_TimelineSelRow = row.sel;
        HandleTimeSheetKey(row.key);
        EXPECT_EQ(row.firstAfter, g_TimelineFirstRow);
        EXPECT_EQ(row.selAfter, g_TimelineSelRow);
        EXPECT_FALSE(IsBusy());
    }
}

// Rows past the last one are blank: no label, no current task.
TEST_F(TimeSheetNavigationTest, RowsPastTheLastAreBlank)
{
    AddTask({"Only", 0, 0, kMarch3, 0, kMarch3, 31});
    Renumber();
    Enter(kTimeSheetMonth);
    EXPECT_EQ(1, g_CurrentTask);
    // Down moves to the blank second row, which clears the current task and the name box.
    HandleTimeSheetKey(40);
    EXPECT_EQ(0, g_CurrentTask);
    EXPECT_EQ("", Form(kMainForm)[kTimeSheetNameBox].text);
}

TEST_F(TimeSheetNavigationTest, ScrollBarKeepsTheSelectedRow)
{
    for (int i = 0; i < 40; ++i) AddTask({"T" + std::to_string(i), i, 0, kMarch3, 0, kMarch3, 31});
    Renumber();
    Enter(kTimeSheetMonth);
    // With first row 1 and y 8 the selected row is 1 + 8 - 2 = 7. Scrolling to first row 4 keeps
    // that row, so y becomes 7 - 4 + 2 = 5.
    g_TimelineSelRow = 8;
    ScrollTimeSheetRows(4, false);
    EXPECT_EQ(4, g_TimelineFirstRow);
    EXPECT_EQ(5, g_TimelineSelRow);
    // With 40 rows and 15 shown, the calls with 40 end at first row 25 or 26 depending on the
    // flag. Row 7 is then above the window, and the selection falls back to y 2.
    ScrollTimeSheetRows(40, true);
    EXPECT_EQ(25, g_TimelineFirstRow);
    ScrollTimeSheetRows(40, false);
    EXPECT_EQ(26, g_TimelineFirstRow);
    EXPECT_EQ(2, g_TimelineSelRow);
}

}  // namespace
}  // namespace tw
