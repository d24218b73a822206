// A page job of every view against the screen's own state: the writers lay
// their pages out in records of their own, so whatever view is on the screen,
// its window, chart anchors and current task are as they were after the job.
// And a job takes its choices from its settings record alone.
#include "reports/PageWriters.h"

#include "charts/GanttChart.h"
#include "charts/PertChart.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "planning/PlanningGridState.h"
#include "platform/RecordingPrinter.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PrintDialogControls.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineScale.h"

#include "../timeline/TimeSheetTestSupport.h"

#include <algorithm>

namespace tw {
namespace {

using test::kMarch3;

// Thirty tasks of the Month of 3 March 2025, one a row, a day apart, each four
// days long, on the "Office" printer of the test services.
class PageJobTest : public test::TimeSheetTest {
protected:
    void SetUp() override
    {
        TimeSheetTest::SetUp();
        services->printers = {"Office"};
        ResetPrinter();
        for (int k = 0; k < 30; ++k)
            AddTask({"Task " + std::to_string(k + 1), k, 0, kMarch3 + k, 0, kMarch3 + k + 3, 31, 4});
        Renumber();
        g_TimelineShowTaskDescription = -1;
        Form(kMainForm).visible = true;
        LayoutWindows();
        Form(kMainForm)[kGanttTitleColumns].value = 5;
        BuildGanttRowMap();
        ComputeLatestTaskEnd();
        ComputeGanttSpan();
    }
    void TearDown() override
    {
        ResetPrinter();
        TimeSheetTest::TearDown();
    }
    static RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }
    static bool PageHolds(const std::vector<std::string>& page, const std::string& text)
    {
        return std::any_of(page.begin(), page.end(), [&](const std::string& call) { return call.find(text) != std::string::npos; });
    }

    // What the screen's views draw from, none of which a job may change.
    struct ScreenState {
        int16_t ganttStep, ganttRows;
        int ganttTitleLeft, ganttTitleWidth, ganttTitleTop, ganttHeaderLeft, ganttHeaderTop, ganttBarsLeft, ganttBarsTop;
        int16_t gridCols, gridRows, firstVisibleCol, firstVisibleRow;
        int16_t pertCols, pertRows;
        int16_t currentTask;
        double timelineStart;
        int16_t timelineFirstRow, timelineSelRow, timelineSelCol;
        float timelineRows, timelineLegend, timelineColumns;
        bool operator==(const ScreenState&) const = default;
    };
    static ScreenState Screen()
    {
        return {g_GanttStepDays,     g_GanttPageRows,   g_GanttTitleLeft,      g_GanttTitleWidth,      g_GanttTitleTop,
                g_GanttHeaderLeft,   g_GanttHeaderTop,  g_GanttBarsLeft,       g_GanttBarsTop,         g_GridCols,
                g_GridRows,          g_FirstVisibleCol, g_FirstVisibleRow,     g_PertExtraCols,        g_PertExtraRows,
                g_CurrentTask,       g_TimelineStartDate, g_TimelineFirstRow, g_TimelineSelRow,
                g_TimelineSelCol,    g_TimelineVisibleRows, g_TimelineLegendWidth, g_TimelineColumns};
    }
    // A screen unlike any page: odd anchors, a scrolled window, a current task.
    static void ScrollTheScreen()
    {
        g_GanttStepDays = 17;
        g_GanttPageRows = 9;
        g_GanttTitleLeft = 3;
        g_GanttTitleWidth = 44;
        g_GanttTitleTop = 21;
        g_GanttHeaderLeft = g_GanttBarsLeft = 47;
        g_GanttHeaderTop = 1;
        g_GanttBarsTop = 23;
        g_GridCols = 7;
        g_GridRows = 6;
        g_FirstVisibleCol = 2;
        g_FirstVisibleRow = 3;
        g_PertExtraCols = 4;
        g_PertExtraRows = 5;
        g_CurrentTask = 3;
        g_TimelineFirstRow = 4;
        g_TimelineSelRow = 6;
        g_TimelineSelCol = 2;
    }
};

TEST_F(PageJobTest, ScreenStateIsUnchangedAfterAPageJob)
{
    struct Case {
        const char* name;
        PageView view;
        const char* screen;   // the view on the screen while the job runs
        bool timelineWindow;  // the Timeline window shows, and gives the pages its geometry
    } cases[] = {
        {"WorkOutlineUnderTheGantt", PageView::WorkOutline, "gantt_n", false},
        {"GanttUnderThePlanningView", PageView::Gantt, "entry", false},
        {"PertUnderThePlanningView", PageView::Pert, "entry", false},
        {"TimelineInItsOwnView", PageView::Timeline, kTimeSheetWeek, false},
        {"TimelineWithItsWindowShown", PageView::Timeline, kTimeSheetWeek, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(kTimeSheetWeek);
        g_CurrentView = c.screen;
        Form(kTimelineForm).visible = c.timelineWindow;
        ScrollTheScreen();
        ScreenState before = Screen();
        Printer().pages.clear();
        ASSERT_EQ(PageRunEnd::Done, RunPageWriter(c.view, PageTarget::Printer, 1));
        EXPECT_FALSE(Printer().pages.empty());
        EXPECT_TRUE(before == Screen());
    }
}

// The week view from 5 March, in size 10 on landscape pages: twenty rows a
// page. The dialog is never set up: the settings alone give the rows and the range.
TEST_F(PageJobTest, TimelineJobTakesItsChoicesFromTheSettings)
{
    struct Case {
        const char* name;
        PageRange range;
        const char* from;
        const char* to;
        PageRunEnd end;
        size_t pages;
    } cases[] = {
        {"SelectedThreeWeeks", PageRange::Select, "3/5/2025", "3/22/2025", PageRunEnd::Done, 6},
        {"CurrentWeekOnly", PageRange::Current, "", "", PageRunEnd::Done, 2},
        {"SelectionThatIsNotTwoDates", PageRange::Select, "3/5/2025", "soon", PageRunEnd::Refused, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(kTimeSheetWeek);
        g_TimelineStartDate = kMarch3 + 2;
        const PageSettings settings{.range = c.range, .fromText = c.from, .toText = c.to, .sizeText = "10",
                                    .fontName = "",
                                    .portrait = false, .landscape = true};
        Printer().pages.clear();
        EXPECT_EQ(c.end, RunPageWriter(PageView::Timeline, PageTarget::Printer, 1, settings));
        EXPECT_EQ(c.pages, Printer().pages.size());
        if (c.pages > 0) {
            EXPECT_TRUE(PageHolds(Printer().pages[0], "'20 Task 20'"));
            EXPECT_FALSE(PageHolds(Printer().pages[0], "'21 Task 21'"));
        }
    }
}

// The work outline's "Print Task List Only" comes from the settings: the tile
// with its "Work Outline" title column, or the task lists alone.
TEST_F(PageJobTest, WorkOutlineJobTakesTheTaskListChoiceFromTheSettings)
{
    g_CurrentView = "entry";
    for (bool listOnly : {false, true}) {
        SCOPED_TRACE(listOnly ? "list only" : "tiles");
        PageSettings settings;
        settings.taskListOnly = listOnly;
        Printer().pages.clear();
        ASSERT_EQ(PageRunEnd::Done, RunPageWriter(PageView::WorkOutline, PageTarget::Printer, 1, settings));
        ASSERT_FALSE(Printer().pages.empty());
        EXPECT_EQ(!listOnly, PageHolds(Printer().pages[0], "'Work Outline'"));
        EXPECT_TRUE(PageHolds(Printer().pages[0], "Task 1"));
    }
}

}  // namespace
}  // namespace tw
