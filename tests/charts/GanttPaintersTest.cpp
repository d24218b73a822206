#include "charts/GanttPainters.h"

#include "mainwindow/MainLayout.h"
#include "app/Options.h"
#include "calendar/Calendar.h"
#include "charts/GanttChart.h"
#include "platform/Services.h"

#include "../timeline/TimelineTestSupport.h"
#include "app/WindowNames.h"

#include <regex>

namespace tw {
namespace {

// The chart laid out as the main window lays it out at HScroll3 = 5: row titles
// from x 0 to 50, the header from y 0 to 20, the bars from (50, 20). The canvas
// is 10 pixels per unit from (-10, -10), so a unit x shows as pixel (x + 10) * 10.
class GanttPaintersTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        g_GanttFontName = "MS Sans Serif";
        g_GanttFirstPeriod = g_GanttFirstRow = 1;
        g_TaskNumberingStyle = 1;
    }

    static double Px(double units) { return (units + 10) * 10; }

    // Redraws a chart of `columns` periods and `rows` rows and returns what it drew.
    static RecordingSurface& Redraw(int columns, int rows, bool days)
    {
        g_GanttStepDays = static_cast<int16_t>(columns);
        g_GanttPageRows = static_cast<int16_t>(rows);
        g_GanttScaleDays = days ? -1 : 0;
        CanvasLayout& canvas = g_CanvasLayout;
        canvas.scaleLeft = canvas.scaleTop = -10;
        canvas.scaleRight = 10.0 * columns + 70;   // the layout's step: 5 title columns, 2 to spare
        canvas.scaleBottom = 10.0 * rows + 40;
        canvas.width = static_cast<int>((canvas.scaleRight + 10) * 10 * kTwipsPerPixel);
        canvas.height = static_cast<int>((canvas.scaleBottom + 10) * 10 * kTwipsPerPixel);
        canvas.rowNames = {0, 20, 50, 120};
        canvas.dateHeader = {50, 0, 200, 20};
        canvas.bars = {50, 20, 200, 120};
        ControlState& picture = Form(kMainForm)["Picture1"];
        picture.width = canvas.width;
        picture.height = canvas.height;
        Renumber();
        BuildGanttRowMap();
        auto& surface = dynamic_cast<RecordingSurface&>(CurrentServices().ControlSurface(kMainForm, "Picture1"));
        surface.calls.clear();
        RedrawGantt();
        return surface;
    }

    // The texts printed in the header band, in the order drawn.
    static std::string HeaderTexts(const RecordingSurface& surface)
    {
        std::string texts;
        std::regex text(R"(^text (-?\d+),(-?\d+) '([^']*)')");
        for (const std::string& call : surface.calls) {
            std::smatch m;
            if (!std::regex_search(call, m, text)) continue;
            int y = std::stoi(m[2]);
            if (y >= Px(0) && y < Px(20)) texts += "[" + m[3].str() + "]";
        }
        return texts;
    }

    static bool Drew(const RecordingSurface& surface, const std::string& call)
    {
        return std::find(surface.calls.begin(), surface.calls.end(), call) != surface.calls.end();
    }

    static std::vector<std::string> Boxes(const RecordingSurface& surface, const std::string& colour)
    {
        std::vector<std::string> boxes;
        for (const std::string& call : surface.calls)
            if (call.rfind("rect ", 0) == 0 && call.find(" " + colour) != std::string::npos) boxes.push_back(call);
        return boxes;
    }
};

const double kDec28 = DateSerial(2025, 12, 28);   // a Sunday
const double kJan26 = DateSerial(2026, 1, 26);    // a Monday

// Day numbers carry the blank of the sign; the first column names its month
// only before the 25th, a later month start only outside the last three columns.
TEST_F(GanttPaintersTest, HeaderTextsAcrossMonthAndYearEnds)
{
    struct Case {
        const char* name;
        bool days;
        double firstTaskStart;
        int columns;
        const char* texts;
    } cases[] = {
        {"DaysIntoTheNewYear", true, kDec28, 8,
         "[ 28][-][ 29][M][ 30][T][ 31][W][ 1][-][Jan - 26][ 2][F][ 3][Sa][ 4][-]"},
        {"MonthStartInTheLastColumns", true, kJan26, 8,
         "[ 26][M][ 27][T][ 28][W][ 29][Th][ 30][F][ 31][Sa][ 1][-][ 2][M]"},
        {"WeeksIntoTheNewYear", false, DateSerial(2025, 12, 10), 8,
         "[Dec - 25][ 7][ 14][ 21][ 28][ 4][Jan - 26][ 11][ 18][ 25]"},
    };
    AddHoliday(DateSerial(2026, 1, 1));           // a holiday on a Thursday shows "-"
    g_WeekdayCalendar[7].NonWorkingFlag = 0;      // a working Saturday shows "Sa"
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_TaskCount = 0;
        AddTask({"A", 0, 0, c.firstTaskStart, 0, c.firstTaskStart});
        EXPECT_EQ(c.texts, HeaderTexts(Redraw(c.columns, 3, c.days)));
    }
}

// Month lines cross header and bars (dotted through the bars by the week); by
// the day a dotted line closes every Saturday.
TEST_F(GanttPaintersTest, MonthAndWeekLines)
{
    AddTask({"A", 0, 0, kDec28, 0, kDec28});
    // Jan 1 is column 5: x 50 + 40 = 90; the Saturday Jan 3 (column 7) ends at x 120.
    RecordingSurface& days = Redraw(8, 3, true);
    EXPECT_TRUE(Drew(days, "line 1000,100-1000,300 000000"));
    EXPECT_TRUE(Drew(days, "line 1000,300-1000,600 000000"));
    EXPECT_TRUE(Drew(days, "line 1300,300-1300,600 000000 s2"));
    // Weeks from Sunday Dec 7: Jan 4 is column 5.
    g_TaskCount = 0;
    AddTask({"A", 0, 0, DateSerial(2025, 12, 10), 0, DateSerial(2025, 12, 10)});
    RecordingSurface& weeks = Redraw(8, 3, false);
    EXPECT_TRUE(Drew(weeks, "line 1000,100-1000,300 000000"));
    EXPECT_TRUE(Drew(weeks, "line 1000,300-1000,600 000000 s2"));
    EXPECT_FALSE(Drew(weeks, "line 1300,300-1300,600 000000 s2"));
}

// Columns of an 8-day chart from Monday 26 January (first date F):
//
//   col:      1  2  3  4  5  6  7  8
//   Before   ====                      started 2 days early, ends on col 2
//   Mid            ======              cols 3-5
//   PastEdge                   ======> 10 days from col 6: cut to 3
//   Ended  =                           ended the day before: not drawn
//   Reversed          =                end before start: 1 column
TEST_F(GanttPaintersTest, DayBarsLieOnTheirDates)
{
    struct Case {
        const char* name;
        double start, end;
        int column, width;
    } cases[] = {
        {"Before", kJan26 - 2, kJan26 + 1, 1, 2}, {"Mid", kJan26 + 2, kJan26 + 4, 3, 3},
        {"PastEdge", kJan26 + 5, kJan26 + 14, 6, 3}, {"Ended", kJan26 - 3, kJan26 - 1, 0, 0},
        {"Reversed", kJan26 + 4, kJan26 + 2, 5, 1},  {"AfterTheChart", kJan26 + 8, kJan26 + 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttBar bar = PlaceGanttDayBar(c.start, c.end, kJan26, 8);
        EXPECT_EQ(c.column, bar.column);
        if (c.column) {
            EXPECT_EQ(c.width, bar.width);
        }
    }
}

// Week columns from Sunday 25 January; offsets in units within the week column.
TEST_F(GanttPaintersTest, WeekBarsStartAtTheirWeekday)
{
    const double sunday = kJan26 - 1;
    struct Case {
        const char* name;
        double start, end;
        int column;
        double offset, width;
    } cases[] = {
        {"WednesdayBeginsFourUnitsIn", sunday + 10, sunday + 16, 2, 4, 1},
        {"OneDayTaskIsASeventh", sunday + 6, sunday + 6, 1, 9, 1.0 / 7},
        {"StartedInAnEarlierWeek", sunday - 3, sunday + 3, 1, 0, 4.0 / 7},
        {"CutAtTheRightEdge", sunday + 22, sunday + 60, 4, 1, 1 - 0.1},
        {"EndedBeforeTheChart", sunday - 9, sunday - 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttBar bar = PlaceGanttWeekBar(c.start, c.end, sunday, 4);
        EXPECT_EQ(c.column, bar.column);
        if (!c.column) continue;
        EXPECT_DOUBLE_EQ(c.offset, bar.offset);
        EXPECT_NEAR(c.width, bar.width, 1e-9);
    }
}

// Times of day do not move a bar within its days: a task from midday Tuesday to
// midday Thursday covers the three whole day columns.
TEST_F(GanttPaintersTest, TasksStartingAndEndingMidDayCoverWholeDays)
{
    AddTask({"A", 0, 0, kJan26, 0, kJan26});
    AddTask({"Mid", 0, 1, kJan26 + 1, 16, kJan26 + 3, 15, 2, 16});
    RecordingSurface& days = Redraw(8, 3, true);
    // Row 2 (y 30 to 40), columns 2 to 4 (x 60 to 90).
    EXPECT_TRUE(Drew(days, "rect 700,400-1000,500 800000"));
    RecordingSurface& weeks = Redraw(8, 3, false);
    // From Tuesday (offset 3 units) for 3 / 7 of a week.
    EXPECT_TRUE(Drew(weeks, "rect 630,400-673,500 800000"));
}

TEST_F(GanttPaintersTest, MilestonesAreDiamondsByTheDayAndNarrowBoxesByTheWeek)
{
    AddTask({"A", 0, 0, kJan26, 0, kJan26});
    AddTask({"Gate", 0, 1, kJan26 + 2, 0, kJan26 + 2, 0, 0, 0, true});
    RecordingSurface& days = Redraw(8, 3, true);
    // Column 3 (x 70 to 80), row 2 (y 30 to 40): through the edges' midpoints, in the critical colour.
    for (const char* edge : {"line 800,450-850,400 0000FF w2", "line 850,400-900,450 0000FF w2",
                             "line 900,450-850,500 0000FF w2", "line 850,500-800,450 0000FF w2"})
        EXPECT_TRUE(Drew(days, edge)) << edge;
    RecordingSurface& weeks = Redraw(8, 3, false);
    // Wednesday: 4 units into the week, a seventh of a week wide.
    EXPECT_TRUE(Drew(weeks, "rect 640,400-654,500 0000FF w2"));
}

// With the completion mark: done solid, under way cross-hatched, not begun an
// outline; without it every bar is an outline.
TEST_F(GanttPaintersTest, CompletionFillsTheBar)
{
    struct Case {
        const char* name;
        int percent;
        const char* markedFill;
    } cases[] = {
        {"NotBegun", 0, ""}, {"Half", 50, " hatch 800000"}, {"NearlyDone", 99, " hatch 800000"}, {"Done", 100, " fill 800000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_TaskCount = 0;
        int16_t task = AddTask({"A", 0, 0, kJan26, 0, kJan26 + 1, 31, 2});
        SetProgress(task, kJan26, 0, c.percent);
        g_MarkGanttCompletion = -1;
        EXPECT_EQ("rect 600,300-800,400 800000" + std::string(c.markedFill), Boxes(Redraw(8, 3, true), "800000").at(0));
        g_MarkGanttCompletion = 0;
        EXPECT_EQ("rect 600,300-800,400 800000", Boxes(Redraw(8, 3, true), "800000").at(0));
    }
}

// Row titles: tasks by number and name, outline rows by WBS code and label; the
// painters leave the surface's font and fill as they found them.
TEST_F(GanttPaintersTest, RowTitlesAndTheTitleLine)
{
    g_TaskNumberingStyle = 2;
    g_DisplaySummaryInfo = -1;
    SetOutlineRow(1, 1, "  Design  ");
    AddTask({" Survey ", 0, 0, kJan26, 0, kJan26});
    Renumber();
    RecordingSurface& surface = Redraw(8, 3, true);
    EXPECT_TRUE(Drew(surface, "text 101,310 '1  Design' MS Sans Serif 8 b0 i0 000000"));
    EXPECT_TRUE(Drew(surface, "text 101,410 '  1.1 Survey' MS Sans Serif 8 b0 i0 000000"));
    EXPECT_TRUE(Drew(surface, "text 100,50 'Project : Plant' MS Sans Serif 8 b0 i0 000000"));
    EXPECT_EQ("Arial", surface.fontName);
    EXPECT_EQ(1, surface.fillStyle);
    g_GanttFirstPeriod = 2;   // scrolled: no title line
    EXPECT_FALSE(Drew(Redraw(8, 3, true), "text 100,50 'Project : Plant' MS Sans Serif 8 b0 i0 000000"));
}

// A title longer than its column is cut at the column's edge, so no bar paints
// over its end; the task that starts before task 1 still has its bar from the
// chart's first column.
TEST_F(GanttPaintersTest, LongTitlesStopAtTheTitleColumn)
{
    AddTask({"Excavation of the foundation trenches, drainage runs and soakaways, north w", 0, 0, kJan26 + 2, 0, kJan26 + 4});   // 75 characters
    AddTask({"Survey", 1, 0, kJan26, 0, kJan26 + 1});
    RecordingSurface& surface = Redraw(8, 3, true);
    std::regex text(R"(^text (-?\d+),(-?\d+) '([^']*)')");
    std::string cut;
    for (const std::string& call : surface.calls) {
        std::smatch m;
        if (std::regex_search(call, m, text) && m[3].str().find("Excavation") != std::string::npos) cut = m[3];
    }
    ASSERT_FALSE(cut.empty());
    EXPECT_LT(cut.size(), 2 + 1 + 1 + 75u);
    surface.fontName = "MS Sans Serif";
    surface.fontSize = 8;
    EXPECT_LE(surface.TextWidth(cut), 50 - 0.2);
    EXPECT_EQ(2u, Boxes(surface, "800000").size());   // both bars on the chart
    EXPECT_EQ(kJan26, GanttFirstPeriodDate(true));   // the earlier task's start, not task 1's
}

// A first row pushed past the map shows blank rows: no title, no bar.
TEST_F(GanttPaintersTest, RowsPastTheMapAreBlank)
{
    AddTask({"A", 0, 0, kJan26, 0, kJan26 + 1});
    g_GanttFirstRow = 399;
    RecordingSurface& surface = Redraw(8, 3, true);
    EXPECT_TRUE(Boxes(surface, "800000").empty());
    for (const std::string& call : surface.calls) EXPECT_EQ(std::string::npos, call.find(" A'")) << call;
}

}  // namespace
}  // namespace tw
