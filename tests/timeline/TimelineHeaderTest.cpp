#include "timeline/TimelineHeader.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "store/Workspace.h"

#include "TimelineTestSupport.h"

#include <algorithm>
#include <regex>

namespace tw {
namespace {

// The chart is 100 pixels a column and a row: x = 1.5 columns is pixel 150, and
// with 10 task rows the body runs from y = 200 to 1200.
class TimelineHeaderTest : public test::TimelineTest {
protected:
    static bool Has(const RecordingSurface& surface, const std::string& call)
    {
        return std::find(surface.calls.begin(), surface.calls.end(), call) != surface.calls.end();
    }
    static int CountStarting(const RecordingSurface& surface, const std::string& prefix)
    {
        return static_cast<int>(std::count_if(surface.calls.begin(), surface.calls.end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // Vertical lines through the whole header strip: the Year scale's month lines.
    static int CountHeaderLines(const RecordingSurface& surface)
    {
        std::regex line(R"(line (\d+),0-\1,200 808080)");
        return static_cast<int>(std::count_if(surface.calls.begin(), surface.calls.end(),
                                              [&](const std::string& c) { return std::regex_match(c, line); }));
    }
    static int CountEnding(const RecordingSurface& surface, const std::string& suffix)
    {
        return static_cast<int>(std::count_if(surface.calls.begin(), surface.calls.end(), [&](const std::string& c) {
            return c.size() >= suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0;
        }));
    }
    static RecordingSurface& Draw(const char* key, double left, int columns)
    {
        g_CurrentView = key;
        g_TimelineStartDate = left;
        RecordingSurface& surface = Chart(columns, 10);
        DrawTimelineHeaderDates();
        return surface;
    }
};

// Sun 27 Jul .. Sat 2 Aug 2025, from a Wednesday: the weekend is shaded, August
// starts on the Friday with a double line, black through the body.
TEST_F(TimelineHeaderTest, WeekFromSundayWithMonthStartAndWeekend)
{
    RecordingSurface& surface = Draw(kTimeSheetWeek, DateSerial(2025, 7, 30), 7);
    EXPECT_EQ("cls FFFFFF", surface.calls.front());
    EXPECT_TRUE(Has(surface, "rect 0,200-100,1200 C0C0C0 fill C0C0C0"));   // Sunday
    EXPECT_TRUE(Has(surface, "rect 600,200-700,1200 C0C0C0 fill C0C0C0"));   // Saturday
    EXPECT_EQ(2, CountEnding(surface, "fill C0C0C0"));
    for (const char* line : {"line 500,0-500,200 808080", "line 500,200-500,1200 000000",
                             "line 510,0-510,200 808080", "line 510,200-510,1200 000000",
                             "line 400,200-400,1200 808080"})
        EXPECT_TRUE(Has(surface, line)) << line;
    EXPECT_FALSE(Has(surface, "line 700,0-700,200 808080"));   // no line at the right edge
}

// Kept as the program has it: a custom working Saturday is shaded as non-working.
TEST_F(TimelineHeaderTest, CustomWorkingWeekendDayShadedNonWorking)
{
    test::AddCustomWorkDay(DateSerial(2025, 8, 2), test::Shifts(32, 47));
    RecordingSurface& surface = Draw(kTimeSheetMonth, DateSerial(2025, 8, 1), 31);
    auto custom = std::find(surface.calls.begin(), surface.calls.end(), "rect 100,200-200,1200 E0E0E0 fill E0E0E0");
    auto shaded = std::find(surface.calls.begin(), surface.calls.end(), "rect 100,200-200,1200 C0C0C0 fill C0C0C0");
    ASSERT_NE(surface.calls.end(), custom);
    EXPECT_GT(shaded, custom);   // the non-working colour lies over the custom-day colour
}

TEST_F(TimelineHeaderTest, RowLinesWithTheHeavierOneUnderTheHeader)
{
    RecordingSurface& surface = Draw(kTimeSheetMonth, DateSerial(2025, 8, 4), 31);
    EXPECT_TRUE(Has(surface, "line 0,100-3100,100 808080"));
    EXPECT_TRUE(Has(surface, "line 0,200-3100,200 808080 w2"));
    EXPECT_TRUE(Has(surface, "line 0,1100-3100,1100 808080"));
    EXPECT_FALSE(Has(surface, "line 0,1200-3100,1200 808080"));
    EXPECT_EQ(1, surface.drawWidth);
}

// January to March 2025: 90 days in 12 columns; labels 1.5 columns into each
// month; Sundays numbered while they lie left of 11.5 columns.
TEST_F(TimelineHeaderTest, QuarterMonthLabelsAndSundays)
{
    RecordingSurface& surface = Draw(kTimeSheetQuarter, DateSerial(2025, 1, 20), 12);
    EXPECT_EQ(90, g_Timeline2QuarterDays);
    EXPECT_EQ(90, g_TimelineQuarterWidth);
    EXPECT_EQ(1, CountStarting(surface, "text 150,0 'Jan  2025'"));
    EXPECT_EQ(1, CountStarting(surface, "text 563,0 'Feb  2025'"));   // 12 x 31 / 90 + 1.5
    EXPECT_TRUE(Has(surface, "line 413,0-413,100 808080"));            // February starts, first row only
    EXPECT_EQ(1, CountStarting(surface, "text 53,100 ' 5'"));          // Sunday 5 January
    EXPECT_TRUE(Has(surface, "line 1173,100-1173,200 808080"));        // Sunday 30 March at 11.73 ...
    EXPECT_EQ(0, CountStarting(surface, "text 1173,100"));             // ... gets no number
}

TEST_F(TimelineHeaderTest, YearMonthLinesEveryThirtyPointFourOneDays)
{
    g_YearScaleSpan = 1;
    RecordingSurface& one = Draw(kTimeSheetYear, DateSerial(2025, 1, 1), 12);
    EXPECT_EQ(12, CountHeaderLines(one));
    EXPECT_TRUE(Has(one, "line 595,0-595,200 808080"));   // July 1, 181 days on
    g_YearScaleSpan = 2;
    RecordingSurface& two = Draw(kTimeSheetYear, DateSerial(2025, 1, 1), 24);
    EXPECT_EQ(24, g_Timeline2Columns);
    EXPECT_EQ(24, CountHeaderLines(two));
}

// The default standard day (8:00 to 12:00, 13:00 to 17:00) in the 6:00 to 18:00
// window: 6:00 to 8:00, 12:00 to 13:00 and 17:00 to 18:00 are shaded.
TEST_F(TimelineHeaderTest, DayShadesQuarterHoursOutsideTheShifts)
{
    RecordingSurface& surface = Draw(kTimeSheetDay, test::kMarch3, 12);
    EXPECT_EQ(12, g_Timeline2Columns);
    EXPECT_EQ(16, CountEnding(surface, "fill C0C0C0"));
    EXPECT_TRUE(Has(surface, "rect 0,200-25,1200 C0C0C0 fill C0C0C0"));
    EXPECT_TRUE(Has(surface, "rect 600,200-625,1200 C0C0C0 fill C0C0C0"));   // noon
    AddHoliday(test::kMarch3);
    RecordingSurface& holiday = Draw(kTimeSheetDay, test::kMarch3, 12);
    EXPECT_EQ(48, CountEnding(holiday, "fill C0C0C0"));
}

}  // namespace
}  // namespace tw
