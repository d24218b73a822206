// The painters of the TimeLine chart on pages against the same painters on the
// screen: one family, the differences in each surface's constants.
#include "timeline/TimeSheetChart.h"

#include "app/Options.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetPageHeader.h"
#include "timeline/TimelineBarHits.h"
#include "timeline/TimelineHeader.h"
#include "timeline/TimelinePaintConstants.h"

#include "TimeSheetTestSupport.h"

#include <algorithm>

namespace tw {
namespace {

using test::kMarch3;

// A page of one legend column and three rows, 100 pixels to a unit: the time
// columns start at x = 100, the rows at y = 200, 300 and 400.
class TimeSheetPagePaintTest : public test::TimeSheetTest {
protected:
    void SetUp() override
    {
        TimeSheetTest::SetUp();
        AddResource("Crane", 1);
        g_TimelineShowTaskDescription = -1;
    }
    // The view entered on a scale, then the page's geometry: legend 1, 3 rows.
    static void Show(const char* key, double left, float columns, const char* mode = "tasks")
    {
        Enter(key, mode);
        g_TimelineStartDate = left;
        g_TimelineLegendWidth = 1;
        g_TimelineVisibleRows = 3;
        g_TimelineFirstRow = 1;
        g_TimelineColumns = columns;
        RebuildTimeSheetLoadFiles();
    }
    // Grid, legend and body, as a page draws them, on a surface whose
    // foreground colour is not black (the screen's row lines take it).
    static RecordingSurface Draw(const TimelinePaintConstants& paint)
    {
        double across = g_TimelineLegendWidth + g_TimelineColumns, down = 2 + g_TimelineVisibleRows;
        RecordingSurface page(static_cast<int>(across * 100), static_cast<int>(down * 100));
        page.foreColor = 0x123456;
        page.Scale(0, 0, across, down);
        DateGridFrame gridFrame{g_TimelineLegendWidth, g_TimelineVisibleRows, g_TimelineColumns};
        DateGrid grid = DrawTimelineDateGrid(page, paint, gridFrame, g_TimelineStartDate);
        g_TimelineColumns = grid.columns;
        TimeSheetFrame frame = ScreenTimeSheetFrame();
        if (grid.quarterDays > 0) frame.quarterDays = grid.quarterDays;
        DrawTimeSheetLegend(page, paint, frame);
        double date = g_TimelineStartDate;
        std::string caption;
        PaintTimeSheetBody(page, paint, frame, date, caption);
        return page;
    }
    static bool Has(const RecordingSurface& page, const std::string& start)
    {
        return std::any_of(page.calls.begin(), page.calls.end(), [&](const std::string& c) { return c.rfind(start, 0) == 0; });
    }
    static int Count(const RecordingSurface& page, const std::string& part)
    {
        return static_cast<int>(std::count_if(page.calls.begin(), page.calls.end(),
                                              [&](const std::string& c) { return c.find(part) != std::string::npos; }));
    }
};

// Each scale's texts and lines where screen and page differ, and where they
// agree. Week of Sun 2 .. Sat 8 Mar 2025 from Wed 5; Month from Mon 3 Mar;
// Year from 1 Mar 2025 (April begins at day 32); Day 3 Mar, 6:00 to 18:00;
// Quarter Mar .. May. Tue 4 Mar is a holiday.
TEST_F(TimeSheetPagePaintTest, HeaderTextsAndGridOnEachScale)
{
    struct Row {
        const char* name;
        const char* key;
        double left;
        float columns;
        const char* screen;    // a call the screen draws
        const char* printed;   // the call a printed page draws instead
    } rows[] = {
        {"WeekDatesRiseAndAlign", kTimeSheetWeek, kMarch3 + 2, 7, "text 120,0 'Mar - 02'", "text 140,10 'Mar - 02'"},
        {"WeekDayNamesLower", kTimeSheetWeek, kMarch3 + 2, 7, "text 140,100 'Sun'", "text 140,110 'Sun'"},
        {"WeekColumnLinesBlackInTheBody", kTimeSheetWeek, kMarch3 + 2, 7, "line 300,200-300,500 808080",
         "line 300,200-300,500 000000"},
        {"WeekHolidayInTheCustomDayColour", kTimeSheetWeek, kMarch3 + 2, 7, "rect 300,200-400,500 C0C0C0 fill C0C0C0",
         "rect 300,200-400,500 E0E0E0 fill E0E0E0"},
        {"RowLinesBlack", kTimeSheetWeek, kMarch3 + 2, 7, "line 100,300-800,300 123456", "line 100,300-800,300 000000"},
        {"MonthLettersLowerDayNumbersNot", kTimeSheetMonth, kMarch3, 31, "text 130,100 'M'", "text 130,110 'M'"},
        {"MonthDayNumbersAlike", kTimeSheetMonth, kMarch3, 31, "text 130,0 '3'", "text 130,0 '3'"},
        {"YearMonthsAtThirtyPointFourOneDays", kTimeSheetYear, kMarch3, 12, "text 217,100 'Apr'", "text 215,110 'Apr'"},
        {"YearYearsRise", kTimeSheetYear, kMarch3, 12, "text 113,0 '2025'", "text 113,10 '2025'"},
        {"YearMonthLinesBlackInTheBody", kTimeSheetYear, kMarch3, 12, "line 202,200-202,500 808080",
         "line 202,200-202,500 000000"},
        {"DayHoursAlike", kTimeSheetDay, kMarch3, 12, "text 100,100 ' 6'", "text 100,100 ' 6'"},
        {"QuarterMonthLabelsAlike", kTimeSheetQuarter, kMarch3, 12, "text 250,0 'Mar  2025'", "text 250,0 'Mar  2025'"},
    };
    AddHoliday(kMarch3 + 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Show(row.key, row.left, row.columns);
        EXPECT_TRUE(Has(Draw(kTimeSheetScreenPaint), row.screen));
        Show(row.key, row.left, row.columns);
        RecordingSurface printed = Draw(kPrintedPagePaint);
        EXPECT_TRUE(Has(printed, row.printed));
        if (std::string(row.screen) != row.printed) {
            EXPECT_FALSE(Has(printed, row.screen));
        }
        Show(row.key, row.left, row.columns);
        EXPECT_TRUE(Has(Draw(kPicturePagePaint), row.printed));   // picture pages draw the time scale as printed ones
    }
}

// Bars and labels, where the members differ. Rows 1 .. 3 at y 200, 300, 400.
//   Week Sun 2 .. Sat 8 Mar: "Pour the long concrete slab" Mon 3 .. Wed 5;
//   a task on Saturday 8 only (no working time before the bar would begin).
TEST_F(TimeSheetPagePaintTest, BarsAndLabelsOnWeekPages)
{
    AddTask({"Pour the long concrete slab", 0, 0, kMarch3, 0, kMarch3 + 2, 31, 3});
    AddTask({"Weekend check", 1, 0, kMarch3 + 5, 0, kMarch3 + 5, 31, 1});
    Renumber();
    struct Row {
        const char* name;
        const TimelinePaintConstants& paint;
        const char* label;       // the label call's start: where, and how much of the text
        bool weekendBar;         // the Saturday task's bar drawn
        bool hitsRecorded;
    } rows[] = {
        {"ScreenCutsToItsRoom", kTimeSheetScreenPaint, "text 520,200 'Pour the long' Arial 8.25 b1", true, true},
        {"PrintedLabelLevelWithTheBar", kPrintedPagePaint, "text 520,220 'Pour the long concrete slab ' Arial 8.25 b1",
         false, false},
        {"PictureLabelAtTheRowsTop", kPicturePagePaint, "text 520,200 'Pour the long concrete slab ' Arial 8.25 b1", false,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Show(kTimeSheetWeek, kMarch3, 7);
        ForgetTimelineBars();
        RecordingSurface page = Draw(row.paint);
        EXPECT_TRUE(Has(page, "rect 200,220-500,280 FF0000 fill FF8080"));
        EXPECT_TRUE(Has(page, row.label));
        EXPECT_EQ(row.weekendBar, Has(page, "rect 700,320-800,380 FF0000"));
        EXPECT_EQ(row.hitsRecorded, !g_TimelineBarBoxes.empty());
    }
    Show(kTimeSheetWeek, kMarch3, 7);
    EXPECT_FALSE(Has(Draw(kTimeSheetScreenPaint), "text 520,200 'Pour the long concrete slab '"));
}

// Completed and late bands on a page: 40 % to Tue 4 Mar slot 31, today (from
// the test services) Tue 9 Dec 2025 is past the end, so the late band stops at
// the task's own end. A completed pass whose progress (Mon 3) lies before the
// start (Wed 5) counts no day: the page draws neither band, the screen a column at the start.
TEST_F(TimeSheetPagePaintTest, CompletionBandsOnPages)
{
    int16_t done = AddTask({"Frame", 0, 0, kMarch3, 0, kMarch3 + 2, 31, 3});
    SetProgress(done, kMarch3 + 1, 31, 40);
    int16_t odd = AddTask({"Odd", 1, 0, kMarch3 + 2, 0, kMarch3 + 2, 31, 1});
    SetProgress(odd, kMarch3, 0, 10);
    Renumber();
    g_TimeSheetMarkCompletion = -1;
    Show(kTimeSheetWeek, kMarch3, 7);
    RecordingSurface page = Draw(kPrintedPagePaint);
    EXPECT_TRUE(Has(page, "rect 200,240-400,260 000000 fill 00FF00"));   // green to the progress point
    EXPECT_TRUE(Has(page, "rect 397,240-500,260 000000 fill 00FFFF"));   // yellow from its last slot to the end
    EXPECT_EQ(2, Count(page, " 000000 fill 00"));
    Show(kTimeSheetWeek, kMarch3, 7);
    EXPECT_TRUE(Has(Draw(kTimeSheetScreenPaint), "rect 400,340-500,360 000000 fill 00FF00"));
}

// Year pages take 30.41 days to a column; a task beginning the day after the
// page (1 Mar 2026) is not on it, though the screen draws it past its edge.
// Quarter pages give a label the quarter's days as room: a bar ending at the
// chart's edge keeps its label on a page and loses it on the screen. A Day page
// on Saturday 8 March, inside a task but without working time, shows nothing of it.
TEST_F(TimeSheetPagePaintTest, YearQuarterAndDayBarsOnPages)
{
    AddTask({"April", 0, 0, DateSerial(2025, 4, 1), 0, DateSerial(2025, 4, 30), 31, 22});
    AddTask({"Next year", 1, 0, DateSerial(2026, 3, 1), 0, DateSerial(2026, 3, 3), 31, 3});
    AddTask({"May end", 2, 0, DateSerial(2025, 5, 26), 0, DateSerial(2025, 5, 30), 31, 5});
    Renumber();
    Show(kTimeSheetYear, kMarch3, 12);
    RecordingSurface printed = Draw(kPrintedPagePaint);
    EXPECT_TRUE(Has(printed, "rect 202,220-301,280"));
    EXPECT_FALSE(Has(printed, "rect 1300,320"));
    Show(kTimeSheetYear, kMarch3, 12);
    RecordingSurface screen = Draw(kTimeSheetScreenPaint);
    EXPECT_TRUE(Has(screen, "rect 203,220-303,280"));
    EXPECT_TRUE(Has(screen, "rect 1317,320"));

    Show(kTimeSheetQuarter, kMarch3, 12);
    EXPECT_TRUE(Has(Draw(kPrintedPagePaint), "text 1295,420 'May end '"));
    Show(kTimeSheetQuarter, kMarch3, 12);
    EXPECT_FALSE(Has(Draw(kTimeSheetScreenPaint), "text 1295,400 'May"));

    AddTask({"Across the weekend", 3, 0, kMarch3 + 4, 0, kMarch3 + 7, 31, 2});
    Renumber();
    Show(kTimeSheetDay, kMarch3 + 5, 12);
    g_TimelineFirstRow = 2;   // its row, the fourth, is the page's third
    RecordingSurface saturday = Draw(kPrintedPagePaint);
    EXPECT_EQ(0, Count(saturday, " FF0000 fill"));
    EXPECT_EQ(0, Count(saturday, "'Across the weekend '"));
    Show(kTimeSheetDay, kMarch3 + 7, 12);
    g_TimelineFirstRow = 2;
    RecordingSurface monday = Draw(kPrintedPagePaint);   // 8:00 to 12:00 and 13:00 to 17:00 of hours 6 .. 17
    EXPECT_TRUE(Has(monday, "rect 300,420-700,480 FF0000 fill FF8080"));
    EXPECT_TRUE(Has(monday, "rect 800,420-1200,480 FF0000 fill FF8080"));
    EXPECT_TRUE(Has(monday, "text 1220,420 'Across the weekend '"));
}

// A task the row map does not hold (its row lies past the rows built) draws
// nothing, in no other task's row.
TEST_F(TimeSheetPagePaintTest, TaskMissingFromTheRowMapDrawsNothing)
{
    AddTask({"Listed", 0, 0, kMarch3, 0, kMarch3, 31, 1});
    AddTask({"Unlisted", 1, 0, kMarch3 + 1, 0, kMarch3 + 1, 31, 1});
    Renumber();
    Show(kTimeSheetWeek, kMarch3, 7);
    g_TimeSheetRowCount = 1;
    RecordingSurface page = Draw(kPrintedPagePaint);
    EXPECT_EQ(1, Count(page, " FF0000 fill FF8080"));
    EXPECT_TRUE(Has(page, "rect 200,220-300,280 FF0000 fill FF8080"));
}

// The legend: labels a tenth in from their row's corner on pages, at the corner
// on the screen; its lines black on pages.
TEST_F(TimeSheetPagePaintTest, LegendLabelsInsetOnPages)
{
    AddTask({"Survey", 0, 0, kMarch3, 0, kMarch3, 31, 1});
    Renumber();
    Show(kTimeSheetWeek, kMarch3, 7);
    RecordingSurface printed = Draw(kPrintedPagePaint);
    EXPECT_TRUE(Has(printed, "text 10,210 '1 Survey'"));
    EXPECT_TRUE(Has(printed, "line 0,200-100,200 000000 w2"));
    Show(kTimeSheetWeek, kMarch3, 7);
    RecordingSurface screen = Draw(kTimeSheetScreenPaint);
    EXPECT_TRUE(Has(screen, "text 0,200 '1 Survey'"));
    EXPECT_TRUE(Has(screen, "line 0,200-100,200 123456 w2"));
}

// In the resource modes a page shows the load rows of the load file written
// for it, and no task bar: Crane within its 1 unit over Monday's two shifts.
TEST_F(TimeSheetPagePaintTest, LoadRowsOnAPage)
{
    int16_t lift = AddTask({"Lift", 0, 0, kMarch3, 0, kMarch3, 31, 1});
    Assign(lift, "Crane", 1);
    Renumber();
    Show(kTimeSheetWeek, kMarch3, 7, "resourcesbytask");
    RecordingSurface page = Draw(kPrintedPagePaint);
    EXPECT_TRUE(Has(page, "rect 200,220-250,280 800000 fill 80FF80 w2"));   // Crane's row, within its units
    EXPECT_TRUE(Has(page, "rect 250,220-300,280 800000 fill 80FF80 w2"));
    EXPECT_TRUE(Has(page, "rect 200,330-250,370 800000 fill FF8080 w2"));   // Lift's row: its span
    EXPECT_EQ(0, Count(page, " FF0000 fill"));
}

// The frame of a page of width 8 and depth 5: the band above the chart 0.25
// high, its texts 0.2 below its top; the label right-aligned 0.2 from the edge.
TEST_F(TimeSheetPagePaintTest, PageHeaderFrameAndTexts)
{
    g_CurrentView = kTimeSheetMonth;
    RecordingSurface page(1000, 1000);
    page.Scale(-1, -1, 9, 9);
    DrawTimeSheetPageHeader(page, 8, 5, TimeSheetPageDateText(DateSerial(2025, 3, 20)), "Page r1, c2");
    EXPECT_TRUE(Has(page, "rect 100,75-900,600 000000"));
    EXPECT_TRUE(Has(page, "text 113,80 'Project: Plant'"));
    EXPECT_TRUE(Has(page, "text 473,80 'Mar  2025'"));
    EXPECT_TRUE(Has(page, "text 113,110 'Date: '"));
    EXPECT_TRUE(Has(page, "text 113,210 '12/9/2025'"));
    EXPECT_EQ(1, Count(page, "'Page r1, c2'"));
}

// The dates a page names: a Month or Week page the month of its left date, even
// when it crosses into the next; a Day page its date; Quarter and Year pages none.
TEST_F(TimeSheetPagePaintTest, PageDateTextByScale)
{
    struct Row {
        const char* key;
        const char* text;
    } rows[] = {
        {kTimeSheetMonth, "Mar  2025"}, {kTimeSheetWeek, "Mar  2025"}, {kTimeSheetDay, "3/20/2025"},
        {kTimeSheetQuarter, ""},        {kTimeSheetYear, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        g_CurrentView = row.key;
        EXPECT_EQ(row.text, TimeSheetPageDateText(DateSerial(2025, 3, 20)));
    }
}

// The project a page names: the file's name with one subproject or on the
// project list's timeline, else the current subproject's title.
TEST_F(TimeSheetPagePaintTest, PageProjectName)
{
    g_SubprojectCount = 2;
    g_CurrentSubproject = 2;
    g_ProjectSummaries[2].Title = FixedText("Kitchen", kSummaryTitleWidth);
    EXPECT_EQ("Kitchen", TimeSheetPageProjectName());
    g_CurrentSubproject = 3;
    EXPECT_EQ("Plant", TimeSheetPageProjectName());
    g_SubprojectCount = 1;
    g_CurrentSubproject = 1;
    EXPECT_EQ("Plant", TimeSheetPageProjectName());
}

}  // namespace
}  // namespace tw
