#include "timeline/TimelineBars.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "timeline/TimelineRows.h"

#include "TimelineTestSupport.h"
#include "app/WindowNames.h"

#include <algorithm>
#include <cstdio>

namespace tw {
namespace {

using test::kMarch3;

class TimelineBarsTest : public test::TimelineTest {
protected:
    static bool Has(const RecordingSurface& surface, const std::string& call)
    {
        return std::find(surface.calls.begin(), surface.calls.end(), call) != surface.calls.end();
    }
};

// Bars against the calendar: the default week (Saturday and Sunday off, 32
// working quarter hours a day); dates around March 2025 (Monday the 3rd).
//
//   Tue 4 | Wed 5 | Thu 6 | Fri 7 | Sat 8 | Sun 9 | Mon 10   (Month from Tue 4)
//     0       1       2       3       4       5       6
TEST_F(TimelineBarsTest, BarExtentsOnEachScale)
{
    struct Row {
        const char* name;
        TimelineScale scale;
        double left;
        double start;
        int startSlot;
        double end;
        int endSlot;
        bool inSpan;
        double x, width, end2;   // end2: where the label goes from
    } rows[] = {
        {"MonthFridayToMondayHalfDay", TimelineScale::Month, kMarch3 + 1, kMarch3 + 4, 0, kMarch3 + 7, 15, true,
         3, 3.5, 6.5},
        {"WeekendStartBeginsOnMonday", TimelineScale::Month, kMarch3 + 1, kMarch3 + 5, 0, kMarch3 + 7, 31, true, 6, 1, 7},
        {"WeekTaskAcrossTheChartRunsToTheEdge", TimelineScale::Week, kMarch3 + 2, kMarch3 - 10, 0, kMarch3 + 20, 31,
         true, 1, 6, 7},
        {"NoWorkingTimeIsOneColumn", TimelineScale::Month, kMarch3 + 1, kMarch3 + 2, 16, kMarch3 + 2, 15, true, 1.5, 1,
         2.5},
        {"WeekendOnlyTaskStandsAtItsStartDay", TimelineScale::Week, kMarch3, kMarch3 + 5, 0, kMarch3 + 5, 31, true, 6,
         1, 7},
        {"MonthBeforeTheSpan", TimelineScale::Month, kMarch3 + 1, kMarch3 - 20, 0, kMarch3, 31, false, 0, 0, 0},
        {"QuarterSlotFractionsMoveBothEnds", TimelineScale::Quarter, DateSerial(2025, 1, 6), DateSerial(2025, 1, 6), 8,
         DateSerial(2025, 1, 7), 15, true, 5.25 * 12 / 90, (2 - 0.25 - 17 / 32.0) * 12 / 90,
         (5.25 + 2 - 0.25 - 17 / 32.0) * 12 / 90},
        {"QuarterNoWorkingTimeIsATenth", TimelineScale::Quarter, DateSerial(2025, 1, 6), DateSerial(2025, 1, 6), 16,
         DateSerial(2025, 1, 6), 15, true, 5.5 * 12 / 90, 0.1, 5.5 * 12 / 90 + 0.1},
        {"YearMarchFromJanuary", TimelineScale::Year, DateSerial(2025, 1, 1), DateSerial(2025, 3, 1), 0,
         DateSerial(2025, 3, 31), 31, true, 59 / 30.0, 31 / 30.0, 90 / 30.0},
        {"YearTaskStartingTheDayAfterTheSpanStandsThere", TimelineScale::Year, DateSerial(2025, 1, 1),
         DateSerial(2026, 1, 1), 0, DateSerial(2026, 1, 2), 31, true, 365 / 30.0, 1 / 30.0, 366 / 30.0},
        {"YearTaskAcrossTheChartFromTheLeftEdge", TimelineScale::Year, DateSerial(2025, 1, 20), DateSerial(2024, 6, 1),
         0, DateSerial(2027, 1, 1), 31, true, 0, 365 / 30.0, 365 / 30.0},
    };
    g_Timeline2QuarterDays = 90;
    g_YearScaleSpan = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChartSpan span = MeasureChartSpan(row.scale, row.left);
        BarExtent bar = MeasureTimelineBar(span, row.start, row.startSlot, row.end, row.endSlot);
        EXPECT_EQ(row.inSpan, bar.inSpan);
        if (!row.inSpan) continue;
        ASSERT_EQ(1u, bar.boxes.size());
        EXPECT_DOUBLE_EQ(row.x, bar.boxes[0][0]);
        EXPECT_DOUBLE_EQ(row.width, bar.boxes[0][1]);
        EXPECT_DOUBLE_EQ(row.end2, bar.end);
    }
}

TEST_F(TimelineBarsTest, HolidayAddsNothingBeforeTheBarBegins)
{
    AddHoliday(kMarch3 + 2);
    ChartSpan span = MeasureChartSpan(TimelineScale::Month, kMarch3);
    BarExtent bar = MeasureTimelineBar(span, kMarch3 + 2, 0, kMarch3 + 3, 31);
    ASSERT_EQ(1u, bar.boxes.size());
    EXPECT_DOUBLE_EQ(3, bar.boxes[0][0]);
    EXPECT_DOUBLE_EQ(1, bar.boxes[0][1]);
}

// The Day scale (6:00 to 18:00) breaks a whole-day bar at lunch; on a weekend day
// inside a task there is no bar and the label goes to x = 0.2.
TEST_F(TimelineBarsTest, DayScaleBarsBreakBetweenShifts)
{
    ChartSpan monday = MeasureChartSpan(TimelineScale::Day, kMarch3);
    BarExtent whole = MeasureTimelineBar(monday, kMarch3, 0, kMarch3, 31);
    ASSERT_EQ(2u, whole.boxes.size());
    EXPECT_DOUBLE_EQ(2, whole.boxes[0][0]);
    EXPECT_DOUBLE_EQ(4, whole.boxes[0][1]);
    EXPECT_DOUBLE_EQ(7, whole.boxes[1][0]);
    EXPECT_DOUBLE_EQ(11, whole.end);
    BarExtent morning = MeasureTimelineBar(monday, kMarch3 - 3, 0, kMarch3, 5);   // ends 9:30
    ASSERT_EQ(1u, morning.boxes.size());
    EXPECT_DOUBLE_EQ(1.5, morning.boxes[0][1]);

    ChartSpan saturday = MeasureChartSpan(TimelineScale::Day, kMarch3 + 5);
    BarExtent none = MeasureTimelineBar(saturday, kMarch3 + 4, 0, kMarch3 + 7, 31);
    EXPECT_TRUE(none.inSpan);
    EXPECT_TRUE(none.boxes.empty());
    EXPECT_DOUBLE_EQ(0, none.end);
}

// December 2025 from Monday the 1st, today Tuesday the 9th (FakeServices):
//   row 1 "Survey"  critical, Dec 1 .. Fri Dec 12, 40 % done to the end of Fri Dec 5
//   row 2 "Approve" a milestone on Wed Dec 10 at 12:00 (no working time)
//   row 3 "Inspection ..." Mon Dec 22 .. Fri Dec 26, a label longer than its room
class TimelineChartPaintTest : public TimelineBarsTest {
protected:
    void SetUp() override
    {
        TimelineBarsTest::SetUp();
        const double dec1 = DateSerial(2025, 12, 1);
        survey_ = AddTask({"Survey", 0, 0, dec1, 0, dec1 + 11, 31, 10, 0, true});
        SetProgress(survey_, dec1 + 4, 31, 40);
        AddTask({"Approve", 0, 1, dec1 + 9, 16, dec1 + 9, 15, 0, 0});
        AddTask({"Inspection of all the site drainage works and culverts", 0, 2, dec1 + 21, 0, dec1 + 25, 31, 5});
        Renumber();
        g_TaskNumberingStyle = 1;
        g_TimelineMode = "tasks";
        g_CurrentView = kTimeSheetMonth;
        g_TimeSheetMarkCompletion = -1;
        g_TimelineShowTaskDescription = -1;
        FillTimelineGridRows(0);
        Form(kTimelineForm)[kTimelineGrid].grid.topRow = 1;
        g_TimelineStartDate = dec1;
    }
    RecordingSurface& Paint()
    {
        RecordingSurface& surface = Chart(31, 10);
        PaintTimelineChart(g_TimelineStartDate);
        return surface;
    }
    int16_t survey_ = 0;
};

TEST_F(TimelineChartPaintTest, BarsBandsAndLabels)
{
    RecordingSurface& surface = Paint();
    const char* expected[] = {
        "rect 0,220-1200,280 0000FF fill 8080FF",     // critical: light red outline, PicturePattern1(4)
        "rect 0,240-500,260 000000 fill 00FF00",      // done to the end of Friday the 5th
        "rect 497,240-803,260 000000 fill 00FFFF",    // overdue to the first quarter hour of today
        "rect 950,320-1050,380 FF0000 fill FF8080",   // the milestone, one column wide
        "text 1220,200 'Survey ' Arial 8.25 b1 i0 000000",
        "text 2620,400 'Inspection of all the site drainage work' Arial 8.25 b1 i0 000000",
    };
    for (const char* call : expected) EXPECT_TRUE(Has(surface, call)) << call;
    EXPECT_EQ("Dec  2025", Form(kTimelineForm)["Label1"].caption);
    EXPECT_FALSE(surface.fontBold);
    EXPECT_EQ(1, surface.fillStyle);   // as the header left it
}

TEST_F(TimelineChartPaintTest, ImportantTasksFlaggedWhenIndicated)
{
    g_CriticalPathMode = "important";
    RecordingSurface& surface = Paint();
    EXPECT_TRUE(Has(surface, "rect 0,220-1200,280 FF0000 fill FF8080"));   // critical but not important
}

TEST_F(TimelineChartPaintTest, ProgressBandsOnlyWhenMarked)
{
    g_TimeSheetMarkCompletion = 0;
    EXPECT_EQ(0, std::count_if(Paint().calls.begin(), Paint().calls.end(),
                               [](const std::string& c) { return c.find("fill 00FF00") != std::string::npos; }));
}

TEST_F(TimelineChartPaintTest, NoBandsWhenProgressLiesBeforeTheChart)
{
    g_TimelineStartDate = DateSerial(2025, 12, 8);
    RecordingSurface& surface = Paint();
    EXPECT_TRUE(Has(surface, "rect 0,220-500,280 0000FF fill 8080FF"));   // the bar from Monday the 8th
    for (const std::string& call : surface.calls) EXPECT_EQ(std::string::npos, call.find("000000 fill 00")) << call;
}

// A paint started by an event while the painter lets events run draws, but lets
// no events run itself: paints cannot pile up inside one another.
TEST_F(TimelineChartPaintTest, PaintStartedDuringThePaintsYieldDoesNotYield)
{
    struct RepaintingServices : FakeServices {
        void Yield() override
        {
            if (++yields == 1) PaintTimelineChart(g_TimelineStartDate);
        }
    } services;
    test::InstallGuard servicesInstalled;
    servicesInstalled.Install(services);
    Chart(31, 10);
    PaintTimelineChart(g_TimelineStartDate);
    EXPECT_EQ(1, services.yields);
}

// Painting never changes the selected task, whatever row the grid shows on top.
TEST_F(TimelineChartPaintTest, PaintingKeepsTheSelectedTask)
{
    g_CurrentTask = 3;
    Paint();
    EXPECT_EQ(3, g_CurrentTask);
}

TEST_F(TimelineChartPaintTest, ReadoutByScale)
{
    struct Row {
        const char* name;
        const char* key;
        double left;
        const char* caption;
        double leftAfter;
    } rows[] = {
        {"MonthWithinOneMonth", kTimeSheetMonth, DateSerial(2025, 12, 1), "Dec  2025", DateSerial(2025, 12, 1)},
        {"MonthOverTwoMonths", kTimeSheetMonth, DateSerial(2025, 12, 20), "Dec  2025 -> Jan  2026",
         DateSerial(2025, 12, 20)},
        {"WeekMovesToSunday", kTimeSheetWeek, DateSerial(2025, 12, 3), " 2025", DateSerial(2025, 11, 30)},
        {"DayShowsTheDate", kTimeSheetDay, DateSerial(2025, 12, 3), "12/3/2025", DateSerial(2025, 12, 3)},
        {"QuarterHasNone", kTimeSheetQuarter, DateSerial(2025, 12, 3), "", DateSerial(2025, 12, 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_CurrentView = row.key;
        g_TimelineStartDate = row.left;
        Paint();
        EXPECT_EQ(row.caption, Form(kTimelineForm)["Label1"].caption);
        EXPECT_DOUBLE_EQ(row.leftAfter, g_TimelineStartDate);
    }
}

// A year chart as narrow as the TimeLine view draws it (16 to 33 pixels a month):
// the last month's name and year, which start 0.1 column right of day i / 30, would
// run past the right edge; they end at the edge instead, still one above the other,
// and the other months keep their places.
TEST_F(TimelineChartPaintTest, YearHeaderTextsEndInsideTheChart)
{
    struct Row {
        const char* name;
        int16_t span;
        int columns;
        int pixelsPerColumn;
        const char* firstText;   // the first month's name, where it always was
    } rows[] = {
        {"TwoYears", 2, 24, 16, "text 2,16 'J'"},
        {"OneYear", 1, 12, 30, "text 4,30 'Jan'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_CurrentView = kTimeSheetYear;
        g_YearScaleSpan = row.span;
        g_TimelineStartDate = DateSerial(2027, 1, 1);
        ControlState& chart = Form(kTimelineForm)[kTimelineChart];
        chart.width = row.columns * row.pixelsPerColumn * kTwipsPerPixel;
        chart.height = 12 * row.pixelsPerColumn * kTwipsPerPixel;
        g_Timeline2Columns = static_cast<float>(row.columns);
        auto& surface = dynamic_cast<RecordingSurface&>(TimelineChartSurface());
        surface.Scale(0, 0, row.columns, 12);
        surface.calls.clear();
        PaintTimelineChart(g_TimelineStartDate);
        std::vector<std::pair<int, std::string>> texts;   // left pixel, text
        for (const std::string& call : surface.calls) {
            int x = 0, y = 0;
            char text[16] = {};
            if (std::sscanf(call.c_str(), "text %d,%d '%15[^']'", &x, &y, text) == 3 && y < 2 * row.pixelsPerColumn)
                texts.emplace_back(x, text);
        }
        ASSERT_EQ(static_cast<size_t>(2 * row.columns), texts.size());   // a name and a year for each month
        EXPECT_EQ(0u, surface.calls.front().find(row.firstText)) << surface.calls.front();
        int right = row.columns * row.pixelsPerColumn;
        for (const auto& [x, text] : texts)
            EXPECT_LE(x + surface.TextWidth(text) * row.pixelsPerColumn, right + 0.5) << text << " at " << x;
        EXPECT_EQ(texts[texts.size() - 2].first, texts.back().first);   // December and its year
    }
}

TEST_F(TimelineChartPaintTest, LabelWithEveryPart)
{
    g_TimelineShowTaskStartEnd = g_TimelineShowTaskDuration = g_TimelineShowTaskNotes = -1;
    Form(kMainForm)["Label24"].caption = "Days";
    PutNotes(g_SubprojectFiles, survey_, TaskNotesRecord{"  Ask the council for the old drainage plans before the first dig  "});
    TaskRecord task = GetTask(g_SubprojectFiles, survey_);
    EXPECT_EQ("Survey , 12/1/2025->12/12/2025,  10 Days, Ask the council for the old drainage plans before ",
              BuildTimelineBarLabel(task, survey_));
    g_TimelineShowTaskDescription = g_TimelineShowTaskStartEnd = 0;
    g_TimelineShowTaskDuration = g_TimelineShowTaskNotes = 0;
    EXPECT_EQ("", BuildTimelineBarLabel(task, survey_));
}

}  // namespace
}  // namespace tw
