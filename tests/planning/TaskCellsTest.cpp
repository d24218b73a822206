/*
 * Checks adding and deleting tasks at cells of the planning grid. AddTaskAtCell and AddTaskAtRow
 * create a record at the chosen place and make it current. DeleteTaskAtCell runs a chain of
 * refusals, then a warning when the task has successors, then a Yes/No/Cancel question when it is
 * the last task of its row. Each test starts from the three-row project that BuildProject writes.
 * The outcome is read through the prompts recorded by the fake services, the task names in record
 * order, the link slots, and the row titles and levels.
 */
#include "planning/TaskCells.h"

#include "PlanningEditFixture.h"
#include "charts/PertChart.h"
#include "mainwindow/TaskDetails.h"

namespace tw {
namespace {

// The exact prompt the warning must carry when the task to delete has successors, either in its
// own subproject or through an interlock; the tests compare it verbatim.
const char* const kLinkedQuestion = "Task is Predecessor to Other Tasks.\rContinue with Deletion?";

//   row 1 "Plan"    A(0,0)  B(0,1)
//   row 2 "Build"           C(1,1) = B
//   row 3 "Test"    D(2,0)
class TaskCellsTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        BuildProject();
    }
    // A separate method so that a table-driven test can rebuild the same project before each case,
    // since a deletion removes records and renumbers the ones after it. C's After({2}) makes B its
    // predecessor.
    void BuildProject()
    {
        UseSubprojects(1);
        Title(1, 1, "Plan");
        Title(2, 1, "Build");
        Title(3, 1, "Test");
        Put("A", 0, 0);
        Put("B", 0, 1);
        Put("C", 1, 1, test::Task(1).After({2}));
        Put("D", 2, 0);
        Open();
    }
    // SelectPlanningCell takes the column first, so the arguments are swapped here to keep the
    // tests in row, column order.
    void Select(int16_t row, int16_t col) { SelectPlanningCell(col, row); }
    // Names in record order: after a deletion, the list shows which records were moved down to
    // fill the gap.
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int16_t t = 1; t <= g_TaskCount; ++t) names.push_back(Name(t));
        return names;
    }
};

TEST_F(TaskCellsTest, AddOnAnEmptyCellCreatesTheCurrentTask)
{
    // Row 2, column 3 holds no task, so the add creates record 5 there.
    Select(2, 3);
    AddTaskAtCell();
    ASSERT_EQ(5, g_TaskCount);
    EXPECT_EQ("New Task", Name(5));
    EXPECT_EQ(2, CellOf(5).row);
    EXPECT_EQ(3, CellOf(5).col);
    EXPECT_EQ(5, g_CurrentTask);
    EXPECT_EQ("-T", Main("Command3(0)").caption);
    EXPECT_TRUE(Main("Command3(1)").enabled);
    // Cell (0, 1) already holds B, so the second add is refused and the task count stays at 5.
    Select(0, 1);
    AddTaskAtCell();
    EXPECT_EQ((std::vector<std::string>{"Task Already Exists"}), Prompts());
    EXPECT_EQ(5, g_TaskCount);
}

TEST_F(TaskCellsTest, AddAtTheTaskLimitLeavesTheCellEmptyAndCurrent)
{
    g_TaskCount = g_MaxTasks;
    Select(2, 3);
    AddTaskAtCell();
    EXPECT_EQ((std::vector<std::string>{"Cannot Add More Tasks.\r\n200 is Max Supported."}), Prompts());
    EXPECT_EQ(0, g_CurrentTask);
    EXPECT_EQ("+T", Main("Command3(0)").caption);
    EXPECT_FALSE(AddTaskAtRow(5));
    EXPECT_EQ(0, g_CurrentTask);
}

// The cases fix the order of the checks. The sole-task check runs before the empty-cell check, and
// cell (0, 0) is refused even when nothing stands in it.
TEST_F(TaskCellsTest, DeleteRefusals)
{
    struct Case {
        const char* name;
        GridCell cell;
        int16_t current;     // the current task when the command runs
        int16_t taskCount;
        const char* prompt;
    };
    const Case cases[] = {
        {"SoleTaskEvenOnAnEmptyCell", {2, 4}, 0, 1, "Cannot Delete Sole Task"},
        {"FirstCellEvenWhenEmpty", {0, 0}, 0, 4, "Cannot Delete 1st Task In Project"},
        {"FirstTaskCurrent", {2, 0}, 1, 4, "Cannot Delete 1st Task In Project"},
        {"EmptyCell", {2, 4}, 0, 4, "No Task At This Location"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        g_TaskCount = c.taskCount;
        g_SelectedCell = c.cell;
        g_CurrentTask = c.current;
        DeleteTaskAtCell();
        ASSERT_EQ((std::vector<std::string>{c.prompt}), Prompts());
        EXPECT_EQ("Error", services->messages[0].title);
        EXPECT_EQ(c.taskCount, g_TaskCount);
    }
}

// The selection is not on the first cell and the current task is another one,
// but the task found in the selected cell is the first task.
TEST_F(TaskCellsTest, FirstTaskIsProtectedWhereverItStands)
{
    // Moves task 1 to column 2 so that the cell's contents, and not the selected position or
    // g_CurrentTask, are what trigger the refusal.
    TaskRecord first = GetTask(g_SubprojectFiles, 1);
    first.Col = 2;
    PutTask(g_SubprojectFiles, 1, first);
    g_SelectedCell = {0, 2};
    g_CurrentTask = 3;
    DeleteTaskAtCell();
    EXPECT_EQ((std::vector<std::string>{"Cannot Delete 1st Task In Project"}), Prompts());
    EXPECT_EQ(4, g_TaskCount);
}

TEST_F(TaskCellsTest, LinkedTaskAsksFirstAndReportsTheLinksDeleted)
{
    Select(0, 1);
    // Cancel on the warning must leave all four tasks in place.
    services->answers = {kAnswerCancel};
    DeleteTaskAtCell();
    EXPECT_EQ((std::vector<std::string>{kLinkedQuestion}), Prompts());
    EXPECT_EQ("Warning", services->messages[0].title);
    EXPECT_EQ(kOkCancel, services->messages[0].buttons);
    EXPECT_EQ(4, g_TaskCount);
    services->messages.clear();
    services->answers = {kAnswerOk};
    DeleteTaskAtCell();   // B shares its row with A: no question about the title
    EXPECT_EQ((std::vector<std::string>{kLinkedQuestion, "Links have been deleted."}), Prompts());
    EXPECT_EQ((std::vector<std::string>{"A", "C", "D"}), Names());
    // After the deletion, record 2 holds C, and the link slot that pointed at B is cleared.
    EXPECT_EQ(0, GetLinks(g_SubprojectFiles, 2).Slot[1]);   // C lost its predecessor
    EXPECT_EQ("Plan", Label(1));
}

TEST_F(TaskCellsTest, LastTaskOfItsRowAsksAboutTheTitle)
{
    struct Case {
        const char* name;
        int answer;
        int16_t tasksLeft;
        const char* title;   // row 3 afterwards
        int16_t level;
    };
    // D is the only task of row 3. Yes deletes it and blanks the row (title and level 0), No
    // deletes it but keeps the row, and Cancel deletes nothing.
    const Case cases[] = {
        {"YesBlanksTheRow", kAnswerYes, 3, "", 0},
        {"NoKeepsTheRow", kAnswerNo, 3, "Test", 1},
        {"CancelKeepsEverything", kAnswerCancel, 4, "Test", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildProject();
        Select(2, 0);
        services->answers = {c.answer};
        DeleteTaskAtCell();
        ASSERT_EQ((std::vector<std::string>{"Remove Label Info?"}), Prompts());
        EXPECT_EQ("", services->messages[0].title);
        EXPECT_EQ(kYesNoCancel, services->messages[0].buttons);
        EXPECT_EQ(c.tasksLeft, g_TaskCount);
        EXPECT_EQ(c.title, Label(3));
        EXPECT_EQ(c.level, Level(3));
    }
}

TEST_F(TaskCellsTest, InterlockTargetAsksButReportsNoDeletedLinks)
{
    // A second subproject whose one stored task has a predecessor value built from the store block
    // size and task 4. The two assertions below show that this makes D an interlock target without
    // making it a predecessor inside its own subproject.
    g_SubprojectCount = 2;
    g_Subprojects[2].TaskCount = 1;
    PutPredecessors(g_StoreFiles, StoreRecord(2, 1), {static_cast<int16_t>(kStoreBlock * 1 + 4)});
    EXPECT_TRUE(IsInterlockTarget(4));
    EXPECT_FALSE(IsPredecessorOfAny(4));
    Select(2, 0);
    // Ok answers the link warning and No answers the row-title question. No "Links have been
    // deleted." report follows, but the stored link in subproject 2 is still cleared.
    services->answers = {kAnswerOk, kAnswerNo};
    DeleteTaskAtCell();
    EXPECT_EQ((std::vector<std::string>{kLinkedQuestion, "Remove Label Info?"}), Prompts());
    EXPECT_EQ(0, GetLinks(g_StoreFiles, StoreRecord(2, 1)).Slot[1]);
}

TEST_F(TaskCellsTest, LevellingLinkIsNoPredecessor)
{
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, 4);
    // Slot 6 of D's links is set to point at task 1. IsPredecessorOfAny(1) staying false shows
    // that this slot is not counted, while slot 1 (C after B) is.
    links.Slot[6] = 1;
    PutLinks(g_SubprojectFiles, 4, links);
    EXPECT_FALSE(IsPredecessorOfAny(1));
    EXPECT_TRUE(IsPredecessorOfAny(2));
}

// In the PERT chart the cursor names the cell; after the deletion the current
// task and the notes window's task are those of what is left, not the record
// that moved into the deleted one's place.
TEST_F(TaskCellsTest, PertCursorCellAndTheTasksThatFollowTheDeletion)
{
    g_CurrentView = "pert";
    // In the PERT view the cell to delete comes from the chart cursor and not from g_SelectedCell.
    // The Yes answers the row-title question, because C is alone in row 2.
    g_PertSelRow = 2;   // C at (1, 1)
    g_PertSelCol = 2;
    g_CurrentTask = 3;
    g_NotesTask = 4;
    services->answers = {kAnswerYes};
    DeleteTaskAtCell();
    EXPECT_EQ(1, g_SelectedCell.row);
    EXPECT_EQ(1, g_SelectedCell.col);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "D"}), Names());
    EXPECT_EQ(0, g_CurrentTask);   // the cell is empty now
    EXPECT_EQ(3, g_NotesTask);     // D moved from record 4 to 3
}

TEST_F(TaskCellsTest, TaskAtARowIsPaintedSelected)
{
    services->surfaces["F_MAIN1.Picture3"]->calls.clear();
    // Row 4 has no task. The new one goes to column 0 of that row, becomes current, and its cell
    // is framed on the grid picture.
    ASSERT_TRUE(AddTaskAtRow(4));
    EXPECT_EQ(5, g_CurrentTask);
    EXPECT_EQ(4, CellOf(5).row);
    EXPECT_EQ(0, CellOf(5).col);
    const auto& calls = services->surfaces["F_MAIN1.Picture3"]->calls;
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "rect 0,400-100,500 FF0000 w2"));
    EXPECT_EQ("-T", Main("Command3(0)").caption);
}

}  // namespace
}  // namespace tw
