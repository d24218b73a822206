#include "timeline/TimeSheetMouse.h"

#include "charts/GanttChart.h"
#include "planning/PlanningGridState.h"
#include "timeline/TimeSheetControls.h"

#include "TimeSheetTestSupport.h"

namespace tw {
namespace {

using test::kMarch3;

class TimeSheetMouseTest : public test::TimeSheetTest {
protected:
    // Row 1: Pour, Mon 3 March slot 0 .. Tue 4 March slot 31 (two working days)
    // Row 2: Check, Tue slot 0 .. slot 11 (three working hours)
    // Row 3: Lay, Sun 2 March .. Mon 10 March (running over the Day scale's Monday)
    // Row 4: Frame, Mon 3 March .. Tue 15 April
    void SetUp() override
    {
        TimeSheetTest::SetUp();
        AddTask({"Pour", 0, 0, kMarch3, 0, kMarch3 + 1, 31, 2});
        AddTask({"Check", 1, 0, kMarch3 + 1, 0, kMarch3 + 1, 11, 0, 12});
        AddTask({"Lay", 2, 0, kMarch3 - 1, 0, kMarch3 + 7, 31, 6});
        AddTask({"Frame", 3, 0, kMarch3, 0, DateSerial(2025, 4, 15), 31, 31});
        Renumber();
    }
};

// x is measured from the legend's right edge; y 2.5 is row 1, 3.5 row 2 and so on.
//   Month (Mon 3 March in column 1): Pour fills columns 1 and 2
//   Week (Sun 2 March in column 1): Pour fills columns 2 and 3
//   Day (Mon 3 March, hour columns from 6:00, work from 8:00 in column 3)
//   Quarter (1 March, 92 days over 12 columns), Year (30 days a column)
TEST_F(TimeSheetMouseTest, HitTestByScale)
{
    struct Row {
        const char* name;
        const char* key;
        double x;   // from the legend edge
        double y;
        int16_t task;
    };
    const Row rows[] = {
        // name, key, x past the legend, y, task hit
        {"MonthOnPour", kTimeSheetMonth, 0.5, 2.5, 1},
        {"MonthPastPour", kTimeSheetMonth, 2.5, 2.5, 0},
        {"MonthCheckOnTuesday", kTimeSheetMonth, 1.2, 3.5, 2},
        {"WeekSundayBeforePour", kTimeSheetWeek, 0.5, 2.5, 0},
        {"WeekOnPour", kTimeSheetWeek, 1.5, 2.5, 1},
        {"DayBeforeWorkStartingTask", kTimeSheetDay, 1.6, 2.5, 0},
        {"DayBeforeWorkRunningTask", kTimeSheetDay, 1.6, 4.5, 3},
        {"DayInWorkStartingTask", kTimeSheetDay, 2.1, 2.5, 1},
        {"QuarterOnPour", kTimeSheetQuarter, 0.3, 2.5, 1},
        {"QuarterBeforePour", kTimeSheetQuarter, 0.1, 2.5, 0},
        {"QuarterShortTaskNeverHit", kTimeSheetQuarter, 0.4, 3.5, 0},
        {"YearOnFrame", kTimeSheetYear, 1.0, 5.5, 4},
        {"YearPastFrame", kTimeSheetYear, 2.0, 5.5, 0},
        {"YearShortTaskNeverHit", kTimeSheetYear, 0.1, 3.5, 0},
        {"HeaderRowsAboveTheFirst", kTimeSheetMonth, 0.5, 1.5, 0},
        {"RowPastTheLast", kTimeSheetMonth, 0.5, 7.5, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Enter(row.key);
        float x = static_cast<float>(g_TimelineLegendWidth + row.x);
        EXPECT_EQ(row.task, TimeSheetHitTest(x, static_cast<float>(row.y)));
    }
}

TEST_F(TimeSheetMouseTest, ClickSelectsRowAndTask)
{
    Enter(kTimeSheetMonth);
    float legend = g_TimelineLegendWidth;
    ReleaseOnTimeSheetChart(legend + 0.5f, 4.5f);
    EXPECT_EQ(4, g_TimelineSelRow);
    EXPECT_EQ(3, g_CurrentTask);
    ControlState& remove = Form(kMainForm)[kAddRemoveTaskButton];
    EXPECT_TRUE(remove.enabled);
    EXPECT_EQ("-T", remove.caption);
    EXPECT_EQ("Lay", Form(kMainForm)[kTimeSheetNameBox].text.substr(2));

    ReleaseOnTimeSheetChart(legend + 0.5f, 2.5f);
    EXPECT_EQ(1, g_CurrentTask);
    EXPECT_FALSE(remove.enabled);
    EXPECT_EQ("+-T", remove.caption);

    ReleaseOnTimeSheetChart(legend + 0.5f, 0.5f);   // the header selects the first shown row
    EXPECT_EQ(2, g_TimelineSelRow);
}

TEST_F(TimeSheetMouseTest, ClickInResourceModeLeavesTheSelection)
{
    AddResource("Crane", 1);
    Enter(kTimeSheetMonth, "resources");
    g_TimelineSelRow = 2;
    ReleaseOnTimeSheetChart(g_TimelineLegendWidth + 0.5f, 2.5f);
    EXPECT_EQ(2, g_TimelineSelRow);
    EXPECT_EQ(0, g_CurrentTask);
    EXPECT_FALSE(Form(kMainForm)[kAddRemoveTaskButton].enabled);
}

TEST_F(TimeSheetMouseTest, HintsByRegion)
{
    Enter(kTimeSheetMonth);
    float legend = g_TimelineLegendWidth;
    struct Row {
        const char* name;
        float x, y;
        const char* mode;
        int16_t marks;
        const char* hint;
    };
    const Row rows[] = {
        // name, x, y, mode, Mark Completion, hint
        {"LegendEdgeIsLegend", legend, 3, "tasks", 0, "Edit/Display task names here."},
        {"HeaderEdgeIsHeader", legend + 1, 2, "tasks", 0, "Day/Time."},
        {"Corner", 1, 1, "tasks", 0, " "},
        {"Loads", legend + 1, 3, "resources", 0, "YELLOW=Resource Is Over-Allocated.  GREEN = OK"},
        {"BarsWithMarks", legend + 1, 3, "tasks", -1, "RED=Critical, BLUE=NonCritical. GREEN=Completed. YELLOW=Late"},
        {"BarsWithoutMarks", legend + 1, 3, "tasks", 0,
         "Task durations shown here. Use OPTIONS+TIMELINE+MARK_COMPLETEION to view %Complete."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_TimelineMode = row.mode;
        g_TimeSheetMarkCompletion = row.marks;
        EXPECT_EQ(row.hint, TimeSheetChartHint(row.x, row.y));
    }
}

// Row map with outline rows: 1 Design, Pour, Check; 2 (blank), ...: each task
// row belongs to the outline row written last above it.
TEST_F(TimeSheetMouseTest, ChartRowToOutlineRow)
{
    g_TimelineMode = "tasks";
    g_TimeSheetRowCount = 6;
    g_ReportRowCount = 6;
    const int16_t flags[7] = {0, 0, -1, -1, 0, 0, -1};
    for (int n = 1; n <= 6; ++n) g_DisplayRows[static_cast<size_t>(n)] = {flags[n], static_cast<int16_t>(n)};
    const int16_t expected[8] = {1, 1, 1, 1, 2, 3, 3, 1};
    for (int16_t r = 0; r <= 7; ++r) EXPECT_EQ(expected[r], VisibleRowToTaskRow(r)) << "row " << r;
    EXPECT_EQ(0, VisibleRowToTaskRow(-1));
}

}  // namespace
}  // namespace tw
