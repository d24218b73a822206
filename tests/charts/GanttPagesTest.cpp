#include "charts/GanttPages.h"

#include "app/Options.h"
#include "charts/GanttChart.h"
#include "mainwindow/MainControls.h"
#include "platform/RecordingPrinter.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PageWriters.h"
#include "reports/PrintDialogControls.h"
#include "project/TaskOperations.h"
#include "timeline/TimelineScale.h"

#include "../timeline/TimelineTestSupport.h"

#include <algorithm>

namespace tw {
namespace {

class GanttPagesTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        services->printers = {"Office"};
        ResetPrinter();
        Form(kChartPrintDialog);
        Form(kMainForm)[kGanttTitleColumns].value = 5;
        g_TaskNumberingStyle = 1;
        g_ChartPrintFontName = "Arial";
        g_ChartPrintFontSize = 8;
    }
    void TearDown() override
    {
        ResetPrinter();
        TimelineTest::TearDown();
    }
    static RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }
    // `tasks` tasks of one day each, task n starting n - 1 days after 3 March
    // 2025, the last running `lastDays` days; the chart's row map and span follow.
    static void ChartOf(int tasks, int lastDays)
    {
        for (int n = 1; n <= tasks; ++n) {
            double start = test::kMarch3 + n - 1;
            double end = n == tasks ? start + lastDays - 1 : start;
            AddTask({"Step " + std::to_string(n), n - 1, 0, start, 0, end, 31, n == tasks ? lastDays : 1});
        }
        Renumber();
        BuildGanttRowMap();
        ComputeLatestTaskEnd();
        g_GanttStepDays = 20;
        ComputeGanttSpan();
    }
    static bool HasText(const std::vector<std::string>& calls, const std::string& text)
    {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const std::string& call) { return call.find(text) != std::string::npos; });
    }
};

TEST_F(GanttPagesTest, PaperGivesColumnsAndRowsOfASheet)
{
    struct Case {
        const char* name;
        int code;
        bool portrait;
        int16_t columns, rows;
        const char* refusal;
    } cases[] = {
        {"LetterPortrait", kPaperLetter, true, 22, 26, ""},
        {"A4Landscape", kPaperA4, false, 30, 20, ""},
        {"LegalLandscape", kPaperLegal, false, 40, 20, ""},
        {"A3Portrait", kPaperA3, true, 30, 40, ""},
        {"CSheetLandscape", kPaperCSheet, false, 65, 40, ""},
        {"DSheetIsTooLarge", kPaperDSheet, false, 0, 0, "Maximum Page Size Supported is 'C'."},
        {"B5IsUnknown", 13, true, 0, 0, "This Page Size Not Supported."},
    };
    for (const Case& c : cases) {
        std::string refusal;
        GanttPaper paper = GanttPaperOf(c.code, c.portrait, refusal);
        EXPECT_EQ(c.columns, paper.columns) << c.name;
        EXPECT_EQ(c.rows, paper.rows) << c.name;
        EXPECT_EQ(c.refusal, refusal) << c.name;
    }
}

// Row bands outside, time pages inside; the first page of a band gives the
// row titles their columns beyond five, later pages show five columns more.
TEST_F(GanttPagesTest, PagesRunAlongEachBandThenDown)
{
    struct Page {
        int band, firstRow, firstPeriod, columns;
    };
    struct Case {
        const char* name;
        double periods;
        int rows, titleColumns;
        GanttPaper paper;
        std::vector<Page> pages;
    } cases[] = {
        {"FitsOneSheet", 30, 20, 5, {30, 20}, {{1, 1, 1, 30}}},
        {"OneRowMoreMakesASecondBand", 30, 21, 5, {30, 20}, {{1, 1, 1, 30}, {2, 21, 1, 30}}},
        {"FiftyDaysTakeTwoPages", 50, 5, 5, {30, 20}, {{1, 1, 1, 30}, {1, 1, 31, 35}}},
        {"WideTitlesLeaveFewerColumns", 40, 5, 8, {30, 20}, {{1, 1, 1, 27}, {1, 1, 28, 35}}},
        {"PartOfAWeekColumnGetsItsPage", 30.3, 3, 5, {30, 20}, {{1, 1, 1, 30}, {1, 1, 31, 35}}},
        {"TwoBandsOfTwoPages",
         40,
         27,
         5,
         {22, 26},
         {{1, 1, 1, 22}, {1, 1, 23, 27}, {2, 27, 1, 22}, {2, 27, 23, 27}}},
    };
    for (const Case& c : cases) {
        std::vector<GanttPrintPage> pages = GanttPrintPages(c.periods, c.rows, c.paper, c.titleColumns);
        ASSERT_EQ(c.pages.size(), pages.size()) << c.name;
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(c.pages[i].band, pages[i].band) << c.name << " page " << i + 1;
            EXPECT_EQ(c.pages[i].firstRow, pages[i].firstRow) << c.name << " page " << i + 1;
            EXPECT_EQ(c.pages[i].firstPeriod, pages[i].firstPeriod) << c.name << " page " << i + 1;
            EXPECT_EQ(c.pages[i].columns, pages[i].columns) << c.name << " page " << i + 1;
            EXPECT_EQ(c.pages[i].firstPeriod == 1, pages[i].withTitles) << c.name << " page " << i + 1;
        }
    }
}

TEST_F(GanttPagesTest, SundayOnOrBeforeStepsBackToSunday)
{
    struct Case {
        const char* name;
        double date, sunday;
    } cases[] = {
        {"SundayIsItself", DateSerial(2025, 3, 2), DateSerial(2025, 3, 2)},
        {"MondayGoesBackOne", DateSerial(2025, 3, 3), DateSerial(2025, 3, 2)},
        {"SaturdayGoesBackSix", DateSerial(2025, 3, 8), DateSerial(2025, 3, 2)},
        {"AcrossAYearEnd", DateSerial(2026, 1, 1), DateSerial(2025, 12, 28)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.sunday, SundayOnOrBefore(c.date)) << c.name;
}

// Fifty days from Monday 3 March on landscape Letter: two pages, the first
// with the row titles and the project title, each with its page label; the counter shows the
// exact count; the screen chart keeps its own columns and rows.
TEST_F(GanttPagesTest, PrintedPagesFollowTheLoop)
{
    ChartOf(3, 48);
    g_GanttScaleDays = -1;
    g_GanttPageRows = 12;
    g_GanttFirstPeriod = 3;
    CurrentPrinter().SetOrientation(kLandscape);
    g_ChartPrintOrientation = kLandscape;
    ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Gantt, PageTarget::Printer, 1));
    const auto& pages = Printer().pages;
    ASSERT_EQ(2u, pages.size());
    EXPECT_EQ("2", Form(kChartPrintDialog)[kPageCountLabel].caption);
    EXPECT_TRUE(HasText(pages[0], "'Page 1'"));
    EXPECT_TRUE(HasText(pages[1], "'Page 2'"));
    EXPECT_TRUE(HasText(pages[0], "'Project : Plant'"));
    EXPECT_FALSE(HasText(pages[1], "'Project : Plant'"));
    EXPECT_TRUE(HasText(pages[0], "Step 1'"));
    // 1 April falls in the first page's last column: its month label stands there.
    EXPECT_TRUE(HasText(pages[0], "'Apr - 25'"));
    // The page label at x = 320 of a landscape sheet's 420 units across 1008 pixels.
    EXPECT_TRUE(std::any_of(pages[1].begin(), pages[1].end(), [](const std::string& call) {
        return call.rfind("text 792,", 0) == 0 && call.find("'Page 2'") != std::string::npos;
    }));
    EXPECT_FALSE(HasText(pages[1], "Step 1'"));
    EXPECT_EQ(20, g_GanttStepDays);
    EXPECT_EQ(12, g_GanttPageRows);
    EXPECT_EQ(1, g_GanttFirstPeriod);
    EXPECT_EQ(1, g_GanttFirstRow);
}

// Thirty one-day steps from 3 March end on 1 April: on a landscape sheet of 30
// day columns each row band has one date page, not a second one of the screen's
// rounding with no bar on it.
TEST_F(GanttPagesTest, DatePagesEndWithTheLastTask)
{
    ChartOf(30, 1);
    for (bool days : {true, false}) {
        SCOPED_TRACE(days ? "days" : "weeks");
        g_GanttScaleDays = days ? -1 : 0;
        CurrentPrinter().SetOrientation(kLandscape);
        g_ChartPrintOrientation = kLandscape;
        Printer().pages.clear();
        ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Gantt, PageTarget::Printer, 1));
        ASSERT_EQ(2u, Printer().pages.size()) << "one date page for each of the two row bands";
        EXPECT_TRUE(HasText(Printer().pages[1], "Step 30'"));
    }
}

// Week columns begin on Sunday 2 March, the day before the chart's first task,
// and landscape Letter takes 30 of them on a band's first page:
//
//   Sun 2 Mar        week 30 ends Sat 27 Sep   week 31
//   |--- 30 week columns ---------------|------
//                                  ^ end 208 days from Monday: one page
//                                       ^ end 209 days on: a second page
//
// The screen's span runs on to its next 20-day step (220 days, 31 weeks and a
// part); paper stops with the week of the last task's end.
TEST_F(GanttPagesTest, WeekScaleCountsTheLastPartWeekFromSunday)
{
    struct Case {
        const char* name;
        int lastDays;   // of the third task, which starts Wednesday 5 March
        size_t pages;
    } cases[] = {
        {"EndInTheThirtiethWeekFillsOnePage", 207, 1},
        {"EndOneDayIntoAThirtyFirstWeekTakesASecondPage", 208, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_TaskCount = 0;
        ChartOf(3, c.lastDays);
        g_GanttScaleDays = 0;
        g_GanttPageRows = 12;
        CurrentPrinter().SetOrientation(kLandscape);
        g_ChartPrintOrientation = kLandscape;
        Printer().pages.clear();
        ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::Gantt, PageTarget::Printer, 1));
        EXPECT_EQ(c.pages, Printer().pages.size());
    }
}

TEST_F(GanttPagesTest, RefusedPaperPrintsNothingAndKeepsTheChart)
{
    ChartOf(2, 1);
    Printer().paperSizes.push_back(kPaperDSheet);
    CurrentPrinter().SetPaperSize(kPaperDSheet);
    g_GanttPageRows = 12;
    EXPECT_EQ(PageRunEnd::Refused, RunPageWriter(PageView::Gantt, PageTarget::Printer, 1));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Maximum Page Size Supported is 'C'.", services->messages[0].prompt);
    EXPECT_TRUE(Printer().pages.empty());
    EXPECT_EQ(20, g_GanttStepDays);
    EXPECT_EQ(12, g_GanttPageRows);
}

}  // namespace
}  // namespace tw
