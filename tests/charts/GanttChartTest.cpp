#include "charts/GanttChart.h"

#include "app/Options.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"

#include <limits>

#include "../timeline/TimelineTestSupport.h"

namespace tw {
namespace {

using test::kMarch3;

// Outline rows 1 to 3 labelled; tasks A and B on row 1 (columns 1 and 2), none on
// row 2, task C on row 3, and task D on row 5 below the last labelled row.
class GanttRowMapTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        for (int n = 1; n <= 3; ++n) SetOutlineRow(n, 1, "Phase " + std::to_string(n));
        AddTask({"B", 0, 2, kMarch3, 0, kMarch3});
        AddTask({"A", 0, 1, kMarch3, 0, kMarch3});
        AddTask({"C", 2, 0, kMarch3, 0, kMarch3});
        AddTask({"D", 4, 0, kMarch3, 0, kMarch3});
        Renumber();
    }

    static std::string MapText()
    {
        std::string text;
        for (int n = 1; n <= g_ReportRowCount; ++n) {
            GanttRowEntry entry = DisplayRowEntry(n);
            text += entry.flag == -1 ? "t" + std::to_string(entry.number) : "r" + std::to_string(entry.number);
            text += " ";
        }
        return text;
    }
};

TEST_F(GanttRowMapTest, OutlineRowsEachFollowedByTheirTasks)
{
    struct Row {
        const char* name;
        int16_t style;
        int16_t summaryInfo;
        int16_t fromSummary;
        const char* map;
        int16_t mapEnd;   // one past the placed entries; only tasks kept still counts the rows
    } rows[] = {
        // tasks by record number: 1 B, 2 A, 3 C, 4 D
        {"SummaryLinesShowRows", 2, -1, 0, "r1 t2 t1 r2 r3 t3 t4 ", 8},
        {"NumbersStyleHasNoRows", 1, -1, 0, "t2 t1 t3 t4 ", 5},
        {"SummaryInformationOffKeepsTasks", 3, 0, 0, "t2 t1 t3 t4 ", 8},
        {"ProjectListTimelineKeepsTasks", 3, -1, -1, "t2 t1 t3 t4 ", 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_TaskNumberingStyle = row.style;
        g_DisplaySummaryInfo = row.summaryInfo;
        g_TimeSheetFromSummary = row.fromSummary;
        BuildGanttRowMap();
        EXPECT_EQ(row.map, MapText());
        EXPECT_EQ(row.mapEnd, g_GanttRowMapEnd);
        EXPECT_EQ(0, g_DisplayRows[static_cast<size_t>(g_ReportRowCount) + 1].number);   // the rest stays blank
    }
}

TEST_F(GanttRowMapTest, EntriesOutsideTheMapReadAsBlank)
{
    BuildGanttRowMap();
    EXPECT_EQ(0, DisplayRowEntry(0).flag);
    EXPECT_EQ(0, DisplayRowEntry(g_ReportRowCount + 1).number);
    EXPECT_EQ(0, DisplayRowEntry(401).number);
}

// An order table older than the tasks (a task deleted since) must not put a
// task number beyond the subproject into the map.
TEST_F(GanttRowMapTest, StaleOrderTableAddsNoTaskPastTheCount)
{
    TaskRecord d = GetTask(g_SubprojectFiles, 4);
    d.Row = 0;   // D first in outline order
    PutTask(g_SubprojectFiles, 4, d);
    Renumber();
    g_TaskNumberingStyle = 1;
    g_TaskCount = 3;   // D deleted, the order table not yet renewed
    BuildGanttRowMap();
    for (int n = 1; n <= g_ReportRowCount; ++n) EXPECT_LE(DisplayRowEntry(n).number, 3);
}

// The span is the smallest whole number of steps from the earliest start that
// reaches past the latest end; the walk must end whatever the step and the end.
TEST_F(GanttRowMapTest, SpanCoversTheLatestEndInWholeSteps)
{
    struct Case {
        const char* name;
        int16_t step;
        double lastDate;
        int span;
    } cases[] = {
        {"LatestEndOnTheFirstDay", 20, kMarch3, 20},
        {"LatestEndOneStepLater", 20, kMarch3 + 20, 40},
        {"LatestEndWithinTheSecondStep", 20, kMarch3 + 39, 40},
        {"StepBelowOneCountsAsOne", 0, kMarch3 + 4, 5},
        {"EndBeforeTheStart", 20, kMarch3 - 1, 0},
        {"EndNotANumber", 20, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_GanttStepDays = c.step;
        g_ProjectLastDate = c.lastDate;
        ComputeGanttSpan();
        EXPECT_EQ(c.span, g_GanttPeriodCount);
    }
    g_ProjectLastDate = std::numeric_limits<double>::infinity();   // a damaged end date
    ComputeGanttSpan();
    EXPECT_GT(g_GanttPeriodCount, 0);
    // A task that starts before task 1 starts the chart: 25 days reach two steps.
    TaskRecord d = GetTask(g_SubprojectFiles, 4);
    d.StartDate = kMarch3 - 10;
    PutTask(g_SubprojectFiles, 4, d);
    g_GanttStepDays = 20;
    g_ProjectLastDate = kMarch3 + 15;
    ComputeGanttSpan();
    EXPECT_EQ(40, g_GanttPeriodCount);
}

// Display numbers are ranks in outline order, not record numbers.
TEST_F(GanttRowMapTest, FindsAStoredTaskByItsDisplayNumber)
{
    int16_t subproject = 2;
    StoreSubproject(subproject);
    g_TaskCount = 4;
    struct Case {
        const char* name;
        int16_t number;
        int16_t record;
    } cases[] = {{"FirstInOrderIsRecordTwo", 1, 2}, {"SecondIsRecordOne", 2, 1}, {"LastOnRowFive", 4, 4}, {"NoSuchNumber", 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record, FindSubprojectTaskById(c.number, 2));
    }
    EXPECT_EQ(0, FindSubprojectTaskById(1, 3));   // another subproject holds nothing
}

}  // namespace
}  // namespace tw
