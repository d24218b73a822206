/*
 * Checks how the timeline row list is built and shown. FillTimelineGridRows fills g_TimelineRows,
 * which is 1-based with its count in g_TimelineRowCount, from outline items, tasks or resources.
 * FillTimelineGridHeaders then copies those rows into the grid and sets headers, column widths and
 * the panel width, so the tests call them in that order. Cases cover indented outline numbering,
 * tasks-only lists under two numbering styles, ends at midnight, both resource modes, a grid
 * outgrowing its starting rows, and hidden columns against the panel width.
 */
#include "timeline/TimelineRows.h"

#include "app/Options.h"
#include "charts/GanttChart.h"
#include "windowmodels/Forms.h"

#include "TimelineTestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

using test::kMarch3;

class TimelineRowsTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        // The duration header takes its unit from this caption: "Days" gives "Duration (d)".
        Form(kMainForm)["Label24"].caption = "Days";
    }

    static GridState& Grid() { return Form(kTimelineForm)[kTimelineGrid].grid; }

    // Rows 1 "Design" level 1, 2 "Structure" level 2, 3 "Walls" level 3 with a
    // task, 4 "Notes" stored with level 0 with a task, 5 unused, 6 "Close" level 1
    // with a task.
    static void LayOutOutline()
    {
        SetOutlineRow(1, 1, "Design");
        SetOutlineRow(2, 2, "Structure");
        SetOutlineRow(3, 3, "Walls");
        SetOutlineRow(4, 0, "Notes");
        SetOutlineRow(6, 1, "Close");
        // The second field places each task under the outline row it names, counted from 0. Here 2
        // is Walls, 3 is Notes and 5 is Close, matching the Row values expected below.
        AddTask({"Lay bricks", 2, 0, kMarch3, 0, kMarch3 + 1, 31, 2});
        AddTask({"Inspect", 3, 0, kMarch3 + 2, 4, kMarch3 + 2, 11, 0, 8});
        AddTask({"Handover", 5, 0, kMarch3 + 3, 0, kMarch3 + 3, 31, 1});
        Renumber();
    }
};

TEST_F(TimelineRowsTest, IndentedOutlineItemsAndTheirTasks)
{
    LayOutOutline();
    g_TaskNumberingStyle = 3;
    g_DisplaySummaryInfo = -1;
    FillTimelineGridRows(0);
    // Items indent one space per level beyond the first, and a task indents two spaces past its
    // item. For example, Walls has 2 and Lay bricks has 4, while Close has 0 and Handover has 2. A
    // task's number is its item's number plus ".n", so under Notes, which has no number, it is
    // just ".1". Tasks get Level 9 and share their item's Row.
    struct Row {
        const char* number;
        const char* description;
        const char* kind;
        int level;
        int row;
    } expected[] = {
        {"1.0", "Design", "comment", 1, 0},
        {" 1.1.0", "Structure", "comment", 2, 1},
        {"  1.1.1.0", "Walls", "comment", 3, 2},
        {"    1.1.1.0.1", "Lay bricks", "task", 9, 2},
        {"  ", "Notes", "comment", 0, 3},   // level 0 keeps the indent of the rows above
        {"    .1", "Inspect", "task", 9, 3},
        {"  ", "", "comment", 0, 4},
        {"3.0", "Close", "comment", 1, 5},   // "Notes" counted as the second level-1 row
        {"  3.0.1", "Handover", "task", 9, 5},
    };
    // ASSERT stops the test here, because the loop below reads nine rows.
    ASSERT_EQ(9, g_TimelineRowCount);
    for (int j = 1; j <= 9; ++j) {
        SCOPED_TRACE(j);
        const TimelineRowRecord& row = g_TimelineRows[static_cast<size_t>(j)];
        EXPECT_EQ(expected[j - 1].number, row.NumberText);
        EXPECT_EQ(expected[j - 1].description, row.Description);
        EXPECT_EQ(expected[j - 1].kind, row.Kind);
        EXPECT_EQ(expected[j - 1].level, row.Level);
        EXPECT_EQ(expected[j - 1].row, row.Row);
    }
    // Row 4 is Lay bricks, task 1. Duration text carries a leading space.
    EXPECT_EQ(1, g_TimelineRows[4].Task);
    EXPECT_EQ(" 2", g_TimelineRows[4].Duration);
    EXPECT_EQ("3/3/2025", g_TimelineRows[4].StartDate);
    EXPECT_EQ("08:00 AM", g_TimelineRows[4].StartTime);
    EXPECT_EQ("3/4/2025", g_TimelineRows[4].EndDate);
    EXPECT_EQ("05:00 PM", g_TimelineRows[4].EndTime);
    EXPECT_EQ("09:00 AM", g_TimelineRows[6].StartTime);

    // Grid row j shows g_TimelineRows[j], so the grid's row 4 carries the same number text.
    FillTimelineGridHeaders();
    EXPECT_EQ("    1.1.1.0.1", Grid().Text(4, 0));
    EXPECT_TRUE(Grid().Cell(3, 1).bold);    // outline items in bold
    EXPECT_FALSE(Grid().Cell(4, 1).bold);
    EXPECT_EQ("Duration (d)", Grid().Text(0, 2));
}

TEST_F(TimelineRowsTest, WithoutSummaryLinesOnlyTasksUnindented)
{
    LayOutOutline();
    for (int16_t style : {1, 2}) {
        SCOPED_TRACE(style);
        g_TaskNumberingStyle = style;
        g_DisplaySummaryInfo = 0;
        FillTimelineGridRows(0);
        ASSERT_EQ(3, g_TimelineRowCount);
        EXPECT_EQ("Lay bricks", g_TimelineRows[1].Description);
        // Numbering style 1 gives the plain task number, and style 2 appends ".1" to it.
        EXPECT_EQ(style == 1 ? "1" : "1.1", g_TimelineRows[1].NumberText);
        EXPECT_EQ(style == 1 ? "3" : "3.1", g_TimelineRows[3].NumberText);
    }
}

// A day that works until midnight: a task ending with it ends on the next day
// with work (Monday after a weekend); a task without duration keeps its day.
TEST_F(TimelineRowsTest, EndAtMidnightShowsTheNextWorkingDay)
{
    test::SetStandardDay24Hours();
    g_TaskNumberingStyle = 1;
    // kMarch3 is Monday 3 March 2025, so + 4 is Friday 7 March. Pour's end therefore moves over
    // the weekend to Monday 10 March.
    const double friday = kMarch3 + 4;
    AddTask({"Pour", 0, 0, friday, 0, friday, 95, 1});
    AddTask({"Sign off", 0, 1, friday, 0, friday, 0, 0, 0});
    Renumber();
    FillTimelineGridRows(0);
    EXPECT_EQ("12:00 AM", g_TimelineRows[1].EndTime);
    EXPECT_EQ("3/10/2025", g_TimelineRows[1].EndDate);
    EXPECT_EQ("12:00 AM", g_TimelineRows[2].EndTime);
    EXPECT_EQ("3/7/2025", g_TimelineRows[2].EndDate);
}

// Resource rows; by task, each resource followed by its assignments in task-number
// order (a task assigned twice gets two rows, a resource without tasks stands alone).
TEST_F(TimelineRowsTest, ResourceRowsAndTheirTasks)
{
    // Resources are added as Crane, Mason and Surveyor. Roof is task 2 and Walls is task 1. Mason
    // is assigned Roof first and Walls twice, yet lists Walls, Walls, Roof. Surveyor has no
    // assignments.
    AddResource("Crane", 1);
    AddResource("Mason", 2);
    AddResource("Surveyor", 1);
    int16_t late = AddTask({"Roof", 0, 1, kMarch3, 0, kMarch3});
    int16_t early = AddTask({"Walls", 0, 0, kMarch3, 0, kMarch3});
    Assign(late, "Mason", 1);
    Assign(late, "Crane", 1);
    Assign(early, "Mason", 1);
    Assign(early, "Mason", 1);
    Renumber();
    g_TaskNumberingStyle = 1;

    g_TimelineMode = "resources";
    FillTimelineGridRows(0);
    ASSERT_EQ(3, g_TimelineRowCount);
    EXPECT_EQ("Mason", g_TimelineRows[2].Description);

    g_TimelineMode = "resourcesbytask";
    FillTimelineGridRows(0);
    g_TimelineMode = "tasks";
    // Building the headers in task mode first shows that the resource layout below replaces the
    // task grid's columns, fixed columns and scroll position.
    FillTimelineGridHeaders();   // the grid last showed tasks
    g_TimelineMode = "resourcesbytask";
    const char* expected[][3] = {
        // Description, NumberText, Duration
        {"Crane", "", ""}, {"", "2", "Roof"}, {"Mason", "", ""}, {"", "1", "Walls"},
        {"", "1", "Walls"}, {"", "2", "Roof"}, {"Surveyor", "", ""},
    };
    ASSERT_EQ(7, g_TimelineRowCount);
    for (int j = 1; j <= 7; ++j) {
        SCOPED_TRACE(j);
        // In resource-by-task mode the task's name sits in the Duration field, and the grid shows
        // it in column 2.
        EXPECT_EQ(expected[j - 1][0], g_TimelineRows[static_cast<size_t>(j)].Description);
        EXPECT_EQ(expected[j - 1][1], g_TimelineRows[static_cast<size_t>(j)].NumberText);
        EXPECT_EQ(expected[j - 1][2], g_TimelineRows[static_cast<size_t>(j)].Duration);
    }
    EXPECT_EQ(late, g_TimelineRows[2].Task);
    EXPECT_EQ(0, g_TimelineRows[3].Task);

    FillTimelineGridHeaders();
    EXPECT_EQ(3, Grid().Cols());
    EXPECT_EQ(0, Grid().fixedCols);
    EXPECT_EQ(0, Grid().leftCol);   // the resource column shows, not scrolled off as the tasks' first
    EXPECT_EQ("WBS", Grid().Text(0, 1));
    EXPECT_EQ("Roof", Grid().Text(2, 2));
}

TEST_F(TimelineRowsTest, NoResourcesGiveNoRows)
{
    for (const char* mode : {"resources", "resourcesbytask"}) {
        SCOPED_TRACE(mode);
        g_TimelineMode = mode;
        FillTimelineGridRows(0);
        EXPECT_EQ(0, g_TimelineRowCount);
        FillTimelineGridHeaders();
        EXPECT_EQ("Resource", Grid().Text(0, 0));
        EXPECT_EQ("", Grid().Text(1, 0));
    }
}

// More rows than the 399 the grid started with: the grid grows to hold them all.
TEST_F(TimelineRowsTest, EveryRowFitsTheGrid)
{
    // 200 tasks with two assignments each give 400 assignment rows plus 2 resource rows, 402 in
    // all. With header row 0 the grid needs 403 rows, and Task 200 is last under Mason.
    AddResource("Crane", 1);
    AddResource("Mason", 1);
    for (int t = 0; t < 200; ++t) {
        int16_t task = AddTask({"Task " + std::to_string(t + 1), t, 0, kMarch3, 0, kMarch3});
        Assign(task, "Crane", 1);
        Assign(task, "Mason", 1);
    }
    Renumber();
    g_TimelineMode = "resourcesbytask";
    FillTimelineGridRows(0);
    FillTimelineGridHeaders();
    ASSERT_EQ(402, g_TimelineRowCount);
    EXPECT_EQ(403, Grid().Rows());
    EXPECT_EQ("Task 200", Grid().Text(402, 2));
}

TEST_F(TimelineRowsTest, HiddenColumnsAndTheGridPanelWidth)
{
    LayOutOutline();
    g_TaskNumberingStyle = 1;
    // The seven visible column widths add up to 6900 twips. A recomputed panel is 6900 + 300 =
    // 7200, or 6200 with the 1000-twip start-time column hidden, while a chosen 4000 is kept.
    const int shown = 700 + 1500 + 700 + 1000 + 1000 + 1000 + 1000;
    struct Row {
        const char* name;
        bool hideStartTime;
        int chosenPanel;
        int panel;
    } rows[] = {
        {"AfterARebuildThePanelFitsTheColumns", false, 1, shown + 300},
        {"AChosenWidthInsideTheColumnsStays", false, 4000, 4000},
        {"AChosenWidthBeyondThemIsRecomputed", false, shown + 1, shown + 300},
        {"AHiddenColumnTakesNoRoom", true, 1, shown - 1000 + 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each table row first shows every column, so only the start-time flag differs between
        // rows.
        ShowEveryTimelineColumn();
        g_TimelineColumnVisible[kModeTasks][4] = !row.hideStartTime;
        g_Timeline2PanelWidth = row.chosenPanel;
        FillTimelineGridRows(0);
        FillTimelineGridHeaders();
        EXPECT_EQ(row.hideStartTime ? 0 : 1000, Grid().ColWidth(4));
        EXPECT_EQ(row.panel, Form(kTimelineForm)["Picture5"].width);
    }
}

}  // namespace
}  // namespace tw
