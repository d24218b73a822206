/*
 * These tests cover the row and column queries and the grid edit commands. OutlineRowsQueryTest
 * writes row and task records directly and checks which rows hold data, a task or a title-matching
 * task, and how many rows and columns count as in use. OutlineRowsTest starts from a three-row
 * layout with the selection on C. It checks that inserting or removing a row or column moves
 * titles, levels and tasks, and that refusals show one error and change nothing. It also checks
 * that out-of-range places do nothing silently, and where the selection and focus end.
 */
#include "planning/OutlineRows.h"

#include "PlanningEditFixture.h"
#include "planning/RowTitles.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

class OutlineRowsQueryTest : public test::OpenProjectTest {};

TEST_F(OutlineRowsQueryTest, RowHasDataWhenLabelledOrHoldingAnotherThanTheCurrentTask)
{
    PutRowAt(1, 1, "Design");
    PutRowAt(2, 1, "   ");
    PutRowAt(3, 1, "");
    PutTaskAt(1, 1, 0);   // row record 2
    PutTaskAt(2, 2, 0);   // row record 3
    g_RowsInUse = 3;
    // Row records 2 and 3 hold tasks 1 and 2, and a row's task counts only if it is not the
    // current task.
    g_CurrentTask = 2;
    EXPECT_TRUE(RowHasData(1));
    EXPECT_TRUE(RowHasData(2));
    EXPECT_FALSE(RowHasData(3));   // only the current task lies there
    g_CurrentTask = 1;
    EXPECT_TRUE(RowHasData(3));
}

TEST_F(OutlineRowsQueryTest, RowsInUseReachTheLastTaskOrLabelButNotLeftOverRows)
{
    struct Case {
        const char* name;
        int16_t taskRow;      // 0-based grid row of the only task
        int16_t labelRow;     // record number of the only label within the rows in use
        int16_t expected;
    };
    const Case cases[] = {
        {"TaskBelowLabel", 6, 2, 7},
        {"LabelBelowTask", 0, 4, 4},
        {"BlankTailDropped", 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows 1 to 9 are cleared first so each case starts from blank records.
        for (int16_t r = 1; r <= 9; ++r) PutRowAt(r, 0, "");
        PutRowAt(c.labelRow, 1, "Label");
        PutRowAt(9, 1, "another subproject's row");
        PutTaskAt(1, c.taskRow, 0);
        g_TaskCount = 1;
        // Titles count only up to this previous value of 5, which leaves row 9's title out. A task
        // can raise the count past it: task row 6 gives 7.
        g_RowsInUse = 5;
        UpdateRowsInUse();
        EXPECT_EQ(c.expected, g_RowsInUse);
    }
}

//   row 1 "Plan"     A(0,0)
//   row 2 "Build"    B(1,2) C(1,1)
//   row 3 "Build"    D(2,0)      "build " named like the title, in another letter case
//   row 4 ""         (nothing)
TEST_F(OutlineRowsQueryTest, RowContentQueries)
{
    PutRowAt(1, 1, "Plan");
    PutRowAt(2, 1, "Build");
    PutRowAt(3, 1, " Build ");
    PutRowAt(4, 0, "");
    PutTaskAt(1, 0, 0, "A");
    PutTaskAt(2, 1, 2, "B");
    PutTaskAt(3, 1, 1, "Build");
    PutTaskAt(4, 2, 0, "build ");
    g_RowsInUse = 4;
    struct Case {
        const char* name;
        int16_t row;
        bool used, hasTask;
        int16_t first;
        bool matches;
    };
    const Case cases[] = {
        {"OneTaskOfAnotherName", 1, true, true, 1, false},
        {"TwoTasksOneNamedLikeTheTitle", 2, true, true, 3, false},
        {"OneTaskNamedLikeTheTitle", 3, true, true, 4, true},
        {"Empty", 4, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This is cleared for each case so a match shows only in the case that makes it.
        g_RowLabelTask = 0;
        EXPECT_EQ(c.used, RowIsUsed(c.row));
        EXPECT_EQ(c.hasTask, RowHasTask(c.row));
        // In row 2, task 3 comes first because it stands in column 1, left of B. With two tasks
        // the row does not match, though C is named like the title.
        EXPECT_EQ(c.first, FirstTaskInRow(c.row));
        EXPECT_EQ(c.matches, RowTaskMatchesLabel(c.row));
        // A match records the matching task, 4, in g_RowLabelTask.
        EXPECT_EQ(c.matches ? 4 : 0, g_RowLabelTask);
    }
}

TEST_F(OutlineRowsQueryTest, ColumnsInUseWithoutTasks)
{
    g_ColsInUse = 7;
    // With no tasks the column count falls to 0 while LastTaskColumn still returns 1. A task in
    // 0-based column 4 makes five columns.
    UpdateColumnsInUse();
    EXPECT_EQ(0, g_ColsInUse);
    EXPECT_EQ(1, LastTaskColumn());
    PutTaskAt(1, 3, 4);
    UpdateColumnsInUse();
    EXPECT_EQ(5, g_ColsInUse);
}

class OutlineRowsTest : public test::PlanningEditTest {
protected:
    // row 1 "Plan" A(0,0) B(0,2); row 2 blank; row 3 "Build" C(2,1); rows in use 3.
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        Title(1, 1, "Plan");
        Title(2, 2, "");
        Title(3, 2, "Build");
        Put("A", 0, 0);
        Put("B", 0, 2);
        Put("C", 2, 1);
        // The selection starts at grid cell row 2, column 1, which holds C.
        Open({2, 1});
    }
    static std::vector<std::string> Labels()
    {
        std::vector<std::string> labels;
        for (int16_t row = 1; row <= g_RowsInUse; ++row) labels.push_back(Label(row));
        return labels;
    }
};

TEST_F(OutlineRowsTest, InsertedRowPushesTitlesAndTasksDown)
{
    // Inserting at row 2 moves row 2 and everything below it one down, so C goes from 0-based row
    // 2 to 3. The new row 2 is blank at level 0.
    InsertGridRow(2);
    EXPECT_EQ(4, g_RowsInUse);
    EXPECT_EQ((std::vector<std::string>{"Plan", "", "", "Build"}), Labels());
    EXPECT_EQ(0, Level(2));
    EXPECT_EQ(3, CellOf(3).row);   // C
    EXPECT_EQ(0, CellOf(2).row);   // B stays above
    // The selection stays on its screen cell, which now shows the inserted row.
    EXPECT_EQ(2, g_SelectedCell.row);
    EXPECT_EQ(1, g_SelectedCell.col);
    // No task sits under the selection now.
    EXPECT_EQ(0, g_CurrentTask);
    EXPECT_EQ("Picture3", Form(kMainForm).activeControl);
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(OutlineRowsTest, RemovedBlankRowPullsTheRowsBelowUp)
{
    RemoveGridRow(2);
    EXPECT_EQ(2, g_RowsInUse);
    EXPECT_EQ((std::vector<std::string>{"Plan", "Build"}), Labels());
    // The vacated last record is blanked to no title and level 0.
    EXPECT_EQ("", Label(3));
    EXPECT_EQ(0, Level(3));
    EXPECT_EQ(1, CellOf(3).row);
    EXPECT_EQ(0, g_CurrentTask);   // C left the selected cell for the row above
}

TEST_F(OutlineRowsTest, ColumnsShiftTheTasksRightOfThem)
{
    // Column 2 is 0-based column 1, so C there and B to its right move right while A in column 0
    // stays. Removing the column moves them back and leaves the selection at row 2, column 1.
    InsertGridColumn(2);
    EXPECT_EQ(0, CellOf(1).col);
    EXPECT_EQ(3, CellOf(2).col);
    EXPECT_EQ(2, CellOf(3).col);
    RemoveGridColumn(2);
    EXPECT_EQ(2, CellOf(2).col);
    EXPECT_EQ(1, CellOf(3).col);
    EXPECT_EQ(2, g_SelectedCell.row);
    EXPECT_EQ(1, g_SelectedCell.col);
}

TEST_F(OutlineRowsTest, RefusalsChangeNothing)
{
    struct Case {
        const char* name;
        void (*command)(int16_t);
        int16_t number;
        const char* prompt;
    };
    // Row 3 is refused for its title, and column 3 for holding B.
    const Case cases[] = {
        {"InsertAtFirstRow", InsertGridRow, 1, "Can Not Insert In 1st Row"},
        {"RemoveFirstRow", RemoveGridRow, 1, "Can Not Remove First Row"},
        {"RemoveTitledRow", RemoveGridRow, 3, "Can Not Remove Row Containing Data"},
        {"InsertAtFirstColumn", InsertGridColumn, 1, "Can Not Insert At 1st Column"},
        {"RemoveFirstColumn", RemoveGridColumn, 1, "Can Not Remove First Column"},
        {"RemoveColumnWithATask", RemoveGridColumn, 3, "Can Not Remove Column Containing Data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so only that command's message is counted.
        services->messages.clear();
        c.command(c.number);
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(c.prompt, services->messages[0].prompt);
        EXPECT_EQ("Error", services->messages[0].title);
        EXPECT_EQ(kOkOnly, services->messages[0].buttons);
        EXPECT_EQ((std::vector<std::string>{"Plan", "", "Build"}), Labels());
        EXPECT_EQ(2, CellOf(2).col);
        EXPECT_EQ(2, CellOf(3).row);
    }
}

TEST_F(OutlineRowsTest, LimitsAndPlacesBeyondTheGridInUseEndSilently)
{
    struct Case {
        const char* name;
        void (*command)(int16_t);
        int16_t number;
        int16_t rowsInUse;
    };
    // At 199 rows in use no row can be inserted. Row 4 and column 4 lie just past the rows in use
    // and the last task's column, and row 0 and column 5 lie outside. None of these shows a
    // message.
    const Case cases[] = {
        {"InsertRowWith199RowsInUse", InsertGridRow, 2, 199},
        {"InsertRowJustAfterTheRowsInUse", InsertGridRow, 4, 3},
        {"RowNumberZero", RemoveGridRow, 0, 3},
        {"RemoveRowBeyondTheRowsInUse", RemoveGridRow, 4, 3},
        {"InsertColumnRightOfTheLastTask", InsertGridColumn, 4, 3},
        {"RemoveColumnBeyondTheTasks", RemoveGridColumn, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_RowsInUse = c.rowsInUse;
        c.command(c.number);
        EXPECT_TRUE(Prompts().empty());
        EXPECT_EQ(c.rowsInUse, g_RowsInUse);
        EXPECT_EQ(2, CellOf(3).row);
        EXPECT_EQ(1, CellOf(3).col);
    }
    // With 198 rows in use the insert still works and reaches 199.
    g_RowsInUse = 198;
    InsertGridRow(2);
    EXPECT_EQ(199, g_RowsInUse);
}

TEST_F(OutlineRowsTest, NinetyNineColumnsInUseTakeNoInsert)
{
    TaskRecord far = GetTask(g_SubprojectFiles, 2);
    // B in 0-based column 98 puts 99 columns in use, so the column insert does nothing.
    far.Col = 98;
    PutTask(g_SubprojectFiles, 2, far);
    InsertGridColumn(2);
    EXPECT_EQ(98, CellOf(2).col);
    EXPECT_EQ(1, CellOf(3).col);
}

TEST_F(OutlineRowsTest, RowRemovalGivesTheFocusBackWhereItWas)
{
    // With g_RowTitleHasFocus at -1 the focus returns to a row title; with 0 it returns to the
    // grid picture.
    g_SelectedRow = 3;
    g_RowTitleHasFocus = -1;
    PutRowAt(4, 2, "");
    g_RowsInUse = 4;
    RemoveGridRow(2);
    EXPECT_EQ("Text2(1)", Form(kMainForm).activeControl);   // the row above the selected row 3
    g_RowTitleHasFocus = 0;
    PutRowAt(3, 2, "");
    g_RowsInUse = 3;
    RemoveGridRow(3);
    EXPECT_EQ("Picture3", Form(kMainForm).activeControl);
}

TEST_F(OutlineRowsTest, PertViewRoutesAndKeepsTheSelection)
{
    // In the pert view the column insert still moves B right and leaves the selection as it was.
    g_CurrentView = "pert";
    GridCell before = g_SelectedCell;
    InsertGridColumn(2);
    EXPECT_EQ(3, CellOf(2).col);
    EXPECT_EQ(before.row, g_SelectedCell.row);
    EXPECT_EQ(before.col, g_SelectedCell.col);
}

}  // namespace
}  // namespace tw
