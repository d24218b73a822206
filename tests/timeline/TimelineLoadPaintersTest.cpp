#include "timeline/TimelineLoadPainters.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "store/RecordFile.h"
#include "timeline/TimelineLoadFiles.h"

#include "TimelineTestSupport.h"

#include <algorithm>
#include <filesystem>

namespace tw {
namespace {

using test::kMarch3;

// The painters read only the cache files: each test writes the records it needs.
// The chart is 100 pixels a column and a row; row 1's band runs from y = 200 to 300.
class TimelineLoadPaintersTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        Form(kTimelineForm)[kTimelineGrid].grid.topRow = 1;
    }

    void WriteDayRecords(const std::vector<DayLoadRecord>& records)
    {
        RecordFile file;
        ASSERT_TRUE(file.Open(Path(kDayLoadFileName), DayLoadRecord::kLength));
        for (size_t j = 0; j < records.size(); ++j) file.Put(static_cast<long>(j + 1), records[j]);
    }

    static std::vector<std::string> Boxes(const RecordingSurface& surface)
    {
        std::vector<std::string> boxes;
        std::copy_if(surface.calls.begin(), surface.calls.end(), std::back_inserter(boxes),
                     [](const std::string& c) { return c.rfind("rect", 0) == 0; });
        return boxes;
    }

    // Working slots first..last of a default working day d, set to a value.
    static void Load(DayLoadRecord& record, int day, int first, int last, float value)
    {
        for (int k = first; k <= last; ++k) record.Loads[static_cast<size_t>(day * 96 + (k < 16 ? 32 + k : 52 + k - 16))] = value;
    }
};

// A resource busy all day at its one unit: two boxes around the lunch hour in the
// 6:00 to 18:00 window, in the within colour, outlined dark blue two pixels wide.
TEST_F(TimelineLoadPaintersTest, DayLoadWithinAvailabilityBreaksAtLunch)
{
    DayLoadRecord crane;
    crane.Availability = 1;
    Load(crane, 0, 0, 31, 1);
    WriteDayRecords({crane});
    RecordingSurface& surface = Chart(12, 3);
    double left = kMarch3;
    int16_t first = 7, last = 18, rawFirst = 9, rawLast = 17;
    PaintTimelineDayLoads(left, first, last, rawFirst, rawLast);
    EXPECT_EQ((std::vector<std::string>{"rect 200,220-600,280 800000 fill 80FF80 w2",
                                        "rect 700,220-1100,280 800000 fill 80FF80 w2"}),
              Boxes(surface));
    EXPECT_EQ(1, surface.drawWidth);
    EXPECT_EQ(1, surface.fillStyle);
}

// Two tasks on a one-unit resource overlap from 10:00 to 11:00: within, over,
// within, side by side; a load equal to the availability is within it.
TEST_F(TimelineLoadPaintersTest, RunsCutWhereTheLoadChanges)
{
    DayLoadRecord crane, idle, mason;
    crane.Availability = 1;
    Load(crane, 0, 0, 7, 1);     // 8:00 to 10:00
    Load(crane, 0, 8, 11, 2);    // 10:00 to 11:00
    Load(crane, 0, 12, 15, 1);   // 11:00 to 12:00
    idle.Availability = 0;
    Load(idle, 0, 0, 3, 0.5f);   // any load of a resource with no units is over
    mason.Availability = -1;     // a row naming no resource
    Load(mason, 0, 0, 3, 1);
    WriteDayRecords({crane, idle, mason});
    RecordingSurface& surface = Chart(12, 3);
    double left = kMarch3;
    int16_t first = 7, last = 18, rawFirst = 9, rawLast = 17;
    PaintTimelineDayLoads(left, first, last, rawFirst, rawLast);
    EXPECT_EQ((std::vector<std::string>{
                  "rect 200,220-400,280 800000 fill 80FF80 w2", "rect 400,220-500,280 800000 fill 80FFFF w2",
                  "rect 500,220-600,280 800000 fill 80FF80 w2", "rect 200,320-300,380 800000 fill 80FFFF w2",
                  "rect 200,420-300,480 800000 fill 80FFFF w2"}),
              Boxes(surface));
}

// Task rows: a thinner band, in the critical colour for -3 and the bar colour for
// -2; on the Month scale each day's working time fills its column.
TEST_F(TimelineLoadPaintersTest, TaskSpansOnTheMonthScale)
{
    DayLoadRecord critical, other;
    critical.Availability = other.Availability = -1;
    Load(critical, 0, 0, 15, -3);   // Monday morning
    Load(other, 1, 16, 31, -2);     // Tuesday afternoon
    WriteDayRecords({critical, other});
    RecordingSurface& surface = Chart(31, 2);
    double first = kMarch3;
    int16_t days = 31;
    PaintTimelineMonthLoads(first, days);
    EXPECT_EQ((std::vector<std::string>{"rect 0,230-50,270 800000 fill 8080FF w2",
                                        "rect 150,330-200,370 800000 fill FF8080 w2"}),
              Boxes(surface));
}

// A day loaded up to midnight followed by a day without working time: the run
// ends at the right edge of its own day, not at a place computed from the next day.
TEST_F(TimelineLoadPaintersTest, RunBeforeADayWithoutWorkEndsWithItsDay)
{
    test::SetStandardDay24Hours();
    AddHoliday(kMarch3 + 1);
    DayLoadRecord crane;
    crane.Availability = 1;
    for (int c = 0; c < 96; ++c) crane.Loads[static_cast<size_t>(96 + c)] = 1;   // Monday, day 1 of the week
    WriteDayRecords({crane});
    RecordingSurface& surface = Chart(7, 1);
    double sunday = kMarch3 - 1;
    int16_t days = 7;
    PaintTimelineMonthLoads(sunday, days);
    EXPECT_EQ((std::vector<std::string>{"rect 100,220-200,280 800000 fill 80FF80 w2"}), Boxes(surface));
}

// Quarter and Year: one position a day; the run reaching the last day is drawn to
// the right edge, and the Year scale's days beyond its columns fall off the chart.
TEST_F(TimelineLoadPaintersTest, DayPositionsOfQuarterAndYear)
{
    YearLoadRecord crane;
    crane.Availability = 1;
    for (int k = 61; k <= 90; ++k) crane.Loads[static_cast<size_t>(k)] = 1;
    RecordFile file;
    ASSERT_TRUE(file.Open(Path(kYearLoadFileName), YearLoadRecord::kLength));
    file.Put(1, crane);
    file.Close();
    RecordingSurface& quarter = Chart(12, 1);
    double first = DateSerial(2025, 1, 1);
    int16_t days = 90;
    PaintTimelineQuarterLoads(first, days);
    EXPECT_EQ((std::vector<std::string>{"rect 800,220-1200,280 800000 fill 80FF80 w2"}), Boxes(quarter));
    RecordingSurface& year = Chart(12, 1);
    days = 365;
    PaintTimelineYearLoads(first, days);
    EXPECT_EQ((std::vector<std::string>{"rect 200,220-300,280 800000 fill 80FF80 w2"}), Boxes(year));
}

TEST_F(TimelineLoadPaintersTest, NothingBelowTheRowsNorWithoutAFile)
{
    RecordingSurface& surface = Chart(31, 5);
    double first = kMarch3;
    int16_t days = 31;
    PaintTimelineMonthLoads(first, days);
    EXPECT_TRUE(Boxes(surface).empty());
    EXPECT_TRUE(std::filesystem::exists(Path(kDayLoadFileName)));
}

}  // namespace
}  // namespace tw
