/*
 * Tests inserting and deleting tasks and outline items from the timeline grid: where a new task
 * lands, how tasks to its right or below shift, how predecessor links pass to or drop from
 * neighbouring tasks, the refusal messages at each limit, and which task is current afterwards.
 * Each test opens the window, selects a grid row through Select, and calls one insert or delete
 * entry point, then reads tasks, links and outline rows back from the subproject files.
 * Table-driven tests call Restart between rows so every row starts from the same fresh subproject.
 * Message prompts are answered from services->answers, set before the call.
 */
#include "timeline/TimelineInsertDelete.h"

#include "app/Values.h"
#include "store/WorkFiles.h"

#include "TimelineEditingTestSupport.h"

#include <array>
#include <filesystem>

namespace tw {
namespace {

using test::kMarch3;

class TimelineInsertDeleteTest : public test::TimelineEditingTest {
protected:
    // Returns slots 1 to 5 of the task's link record; slot 0 is not read.
    static std::array<int16_t, 5> Predecessors(int16_t task)
    {
        TaskLinksRecord links = GetLinks(g_SubprojectFiles, task);
        return {links.Slot[1], links.Slot[2], links.Slot[3], links.Slot[4], links.Slot[5]};
    }
    // The row is set inside a grid update, so the move counts as made by code rather than as a
    // user click on the grid.
    static void Select(int row)
    {
        EnterGridUpdate();
        SetGridRow(kTimelineForm, kTimelineGrid, row);
        LeaveGridUpdate();
    }
    // With exactly one message this gives "prompt | title"; otherwise it gives the count, so a
    // wrong number of messages shows up in the failure text.
    std::string OnlyMessage() const
    {
        return services->messages.size() == 1 ? services->messages[0].prompt + " | " + services->messages[0].title
                                              : "messages: " + std::to_string(services->messages.size());
    }
    // Gives {Row, Col} of the task, both 0-based as in the layout comments.
    static std::array<int, 2> Place(int16_t task) { return {Task(task).Row, Task(task).Col}; }
    // A fresh program folder and subproject for the next row of a table.
    void Restart()
    {
        // TearDown then SetUp rebuilds the program folder and subproject, discarding the previous
        // table row's inserts.
        TearDown();
        SetUp();
    }
};

// Clear site (task 2, row 0 col 1) has Survey and Rafters before it:
//   row 0:  Survey | New Task | Clear site ->
TEST_F(TimelineInsertDeleteTest, InsertBeforeALinkedTaskTakesOverItsPredecessors)
{
    Link(2, 4, 2);
    Open();
    // Grid row 3 shows Clear site, task 2 at row 0 column 1.
    Select(3);
    InsertTimelineTask();
    ASSERT_EQ(6, g_TaskCount);
    EXPECT_EQ(6, g_CurrentTask);
    EXPECT_EQ("New Task", Name(6));
    EXPECT_EQ((std::array<int, 2>{0, 1}), Place(6));
    EXPECT_EQ((std::array<int, 2>{0, 2}), Place(2));
    // The new task takes over both of Clear site's predecessors (Survey 1 and Rafters 4), and
    // Clear site is left with just the new task.
    EXPECT_EQ((std::array<int16_t, 5>{1, 4, 0, 0, 0}), Predecessors(6));
    EXPECT_EQ((std::array<int16_t, 5>{6, 0, 0, 0, 0}), Predecessors(2));
    // Rescheduled with the new task's day: Survey ends Tuesday, New Task Wednesday, Clear site Thursday.
    EXPECT_DOUBLE_EQ(kMarch3 + 2, Task(6).StartDate);
    EXPECT_DOUBLE_EQ(kMarch3 + 3, Task(2).StartDate);
    EXPECT_EQ(-1, g_ProjectDirty);
    // The new record is task 6, but its Number is 2: it is numbered by its place, second in the
    // grid.
    EXPECT_EQ(2, Task(6).Number);
}

TEST_F(TimelineInsertDeleteTest, InsertPlacesAndShiftsByTheRowAbove)
{
    struct Row {
        const char* name;
        bool outlineShown;
        int gridRow;
        std::array<int, 2> newPlace;
        std::array<int, 2> rafters, tiles, brickwork;
        int16_t newTaskPredecessor;
    } rows[] = {
        {"BeforeAnUnlinkedTaskShiftsItsRow", true, 7, {2, 0}, {2, 1}, {2, 2}, {1, 0}, 0},
        {"OnAnOutlineItemEndsThePreviousGroup", true, 4, {0, 2}, {2, 0}, {2, 1}, {1, 0}, 0},
        {"BelowTheLastRowAppends", true, 9, {2, 2}, {2, 0}, {2, 1}, {1, 0}, 0},
        // Items hidden: the task rows run on across outline rows; only the new task's own row moves.
        {"TasksOfOtherRowsStayWithItemsHidden", false, 3, {0, 2}, {2, 0}, {2, 1}, {1, 0}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        // Same globals as the grid selection tests: style 3 with summary -1 shows outline rows, 1
        // with 0 hides them.
        g_TaskNumberingStyle = row.outlineShown ? 3 : 1;
        g_DisplaySummaryInfo = row.outlineShown ? -1 : 0;
        Open();
        Select(row.gridRow);
        InsertTimelineTask();
        ASSERT_EQ(6, g_TaskCount);
        EXPECT_EQ(row.newPlace, Place(6));
        EXPECT_EQ(row.rafters, Place(4));
        EXPECT_EQ(row.tiles, Place(5));
        EXPECT_EQ(row.brickwork, Place(3));
        EXPECT_EQ((std::array<int16_t, 5>{row.newTaskPredecessor, 0, 0, 0, 0}), Predecessors(6));
    }
}

TEST_F(TimelineInsertDeleteTest, InsertBelowTheLastRowRunsNoRecalculation)
{
    Open();
    // The file is removed first, so its absence afterwards shows the append did not write it,
    // while the task count still rises to 6.
    std::filesystem::remove(Path("pback1.dat"));
    Select(9);
    InsertTimelineTask();
    EXPECT_EQ(6, g_TaskCount);
    EXPECT_FALSE(std::filesystem::exists(Path("pback1.dat")));
}

TEST_F(TimelineInsertDeleteTest, InsertRefusals)
{
    struct Row {
        const char* name;
        int gridRow;
        int tasks;         // tasks in the subproject before
        int clearSiteCol;  // column of task 2 before
        const char* message;
        int16_t currentAfter;
    } rows[] = {
        {"TopRow", 1, 5, 1, "Cannot Insert Task at Top Row | Note", 0},
        {"TaskLimit", 3, 200, 1, "Cannot Add More Tasks.\r\n 200 is Max Supported. | Notice", 200},
        {"PastTheLastColumn", 3, 5, 99, "Cannot Add More Tasks In This Row.\r\n 100 is Max Supported. | Notice", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        TaskRecord clear = Task(2);
        clear.Col = static_cast<int16_t>(row.clearSiteCol);
        PutTask(g_SubprojectFiles, 2, clear);
        for (int t = 6; t <= row.tasks; ++t) AddTask({"Task", 3, t, kMarch3, 0, kMarch3, 31, 1});
        Renumber();
        Open();
        Select(row.gridRow);
        // Reset so the check below shows what the refusal leaves current: only the task-limit
        // refusal sets it, to task 200.
        g_CurrentTask = 0;
        InsertTimelineTask();
        EXPECT_EQ(row.tasks, g_TaskCount);
        EXPECT_EQ(row.message, OnlyMessage());
        EXPECT_EQ(row.currentAfter, g_CurrentTask);
        // Every refusal leaves Clear site in its column, so nothing was shifted before the check
        // failed.
        EXPECT_EQ(row.clearSiteCol, Task(2).Col);
    }
}

TEST_F(TimelineInsertDeleteTest, OutlineItemBelowTheLastRowGetsAFirstTask)
{
    Open();
    // Grid row 12 lies below the last row, so the item is appended as outline record 4 at level 1
    // with a first task in task row 3; record numbers run one above task rows.
    Select(12);
    InsertTimelineOutlineItem();
    EXPECT_EQ(4, g_RowsInUse);
    OutlineRowRecord item = GetRow(g_SubprojectFiles, 4);
    EXPECT_EQ("New Outline Item", Trim(item.Label));
    EXPECT_EQ(1, item.Level);
    ASSERT_EQ(6, g_TaskCount);
    EXPECT_EQ((std::array<int, 2>{3, 0}), Place(6));
    EXPECT_EQ("New Outline Item", Grid().Text(9, 1));
    EXPECT_EQ("New Task", Grid().Text(10, 1));
}

// Walls (outline row 1) gets a new item before it:
//   0 Groundwork | 1 New Outline Item: New Task | 2 Walls: Brickwork | 3 Roof: Rafters, Tiles
TEST_F(TimelineInsertDeleteTest, OutlineItemBeforeAnItemPushesItDown)
{
    Open();
    // Grid row 4 shows the Walls item; the new item takes record 2, pushing Walls and Roof down
    // one record and their tasks down one row.
    Select(4);
    InsertTimelineOutlineItem();
    EXPECT_EQ("New Outline Item", Trim(GetRow(g_SubprojectFiles, 2).Label));
    EXPECT_EQ(1, GetRow(g_SubprojectFiles, 2).Level);
    EXPECT_EQ("Walls", Trim(GetRow(g_SubprojectFiles, 3).Label));
    EXPECT_EQ(2, GetRow(g_SubprojectFiles, 3).Level);
    EXPECT_EQ("Roof", Trim(GetRow(g_SubprojectFiles, 4).Label));
    ASSERT_EQ(6, g_TaskCount);
    EXPECT_EQ((std::array<int, 2>{1, 0}), Place(6));
    EXPECT_EQ((std::array<int, 2>{2, 0}), Place(3));
    EXPECT_EQ((std::array<int, 2>{3, 0}), Place(4));
    EXPECT_EQ((std::array<int16_t, 5>{2, 0, 0, 0, 0}), Predecessors(6));
    // The new item's task is linked after Clear site (2), and Brickwork now follows the new task
    // (6).
    EXPECT_EQ((std::array<int16_t, 5>{6, 0, 0, 0, 0}), Predecessors(3));
}

// Row 201 would be the next subproject's first row record.
TEST_F(TimelineInsertDeleteTest, OutlineItemRefusedAtTheRowLimit)
{
    struct Row {
        const char* name;
        int gridRow;
        bool fullRows;
        bool taskInLastRow;
    } rows[] = {
        {"AppendWithEveryRowInUse", 12, true, false},
        {"InsertWouldPushATaskPastTheLastRow", 4, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        if (row.fullRows) SetOutlineRow(g_MaxGridRows, 1, "Last");
        if (row.taskInLastRow) AddTask({"Last", g_MaxGridRows - 1, 0, kMarch3, 0, kMarch3, 31, 1});
        Renumber();
        Open();
        const int tasks = g_TaskCount, rowsInUse = g_RowsInUse;
        Select(row.gridRow);
        InsertTimelineOutlineItem();
        EXPECT_EQ("Cannot Add More Outline Items.\r\n 200 is Max Supported. | Notice", OnlyMessage());
        EXPECT_EQ(tasks, g_TaskCount);
        EXPECT_EQ(rowsInUse, g_RowsInUse);
        // Walls is still record 2, so nothing moved before the refusal.
        EXPECT_EQ("Walls", Trim(GetRow(g_SubprojectFiles, 2).Label));
    }
}

TEST_F(TimelineInsertDeleteTest, DeleteRefusesTheFirstAndTheOnlyTask)
{
    Open();
    // Grid row 2 holds task 1; the refusal follows the row even though task 3 is current.
    Select(2);
    g_CurrentTask = 3;
    DeleteTimelineTask();
    EXPECT_EQ("Cannot Delete 1st Task In Project | Error", OnlyMessage());
    EXPECT_EQ(5, g_TaskCount);
    services->messages.clear();
    // Forcing the count to 1 reaches the only-task refusal.
    g_TaskCount = 1;
    DeleteTimelineTask();
    EXPECT_EQ("Cannot Delete Only Task In Project | Error", OnlyMessage());
}

// The first-task rule protects the task of the row, whichever task was selected before.
TEST_F(TimelineInsertDeleteTest, DeleteTakesTheRowsTaskEvenWhenTaskOneIsCurrent)
{
    Open();
    // Grid row 7 shows Rafters, task 4; it is deleted although task 1 is current, and Tiles is
    // renumbered into slot 4.
    Select(7);
    g_CurrentTask = 1;
    services->answers = {kAnswerOk};
    DeleteTimelineTask();
    EXPECT_EQ(4, g_TaskCount);
    EXPECT_EQ("Survey", Name(1));
    EXPECT_EQ("Tiles", Name(4));
}

// After a delete the selected row shows another task, an outline item or
// nothing: the current task follows the row, so that Links, Notes, "!" and %
// act on what the grid shows selected.
TEST_F(TimelineInsertDeleteTest, AfterADeleteTheCurrentTaskIsTheSelectedRowsTask)
{
    struct Row {
        const char* name;
        int row;
        int16_t currentBefore;
        int16_t currentAfter;
        const char* nameAfter;   // of the current task; "" for none
    } const rows[] = {
        {"NextTaskMovesUpIntoTheRow", 7, 1, 4, "Tiles"},
        {"OutlineItemMovesUpIntoTheRow", 3, 2, 0, ""},
        {"LastRowLeavesNoTask", 8, 5, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        Open();
        Select(row.row);
        g_CurrentTask = row.currentBefore;
        services->answers = {kAnswerOk};
        DeleteTimelineTask();
        ASSERT_EQ(4, g_TaskCount);
        EXPECT_EQ(row.currentAfter, g_CurrentTask);
        if (row.currentAfter > 0) {
            EXPECT_EQ(row.nameAfter, Name(g_CurrentTask));
            EXPECT_EQ(row.nameAfter, Grid().Text(Grid().row, 1));
        }
    }
}

//   Survey (ends Tue) ---+
//   Clear site (Wed) -----> Brickwork (Thu)      Clear site deleted: Brickwork starts Wed
TEST_F(TimelineInsertDeleteTest, DeletingAPredecessorUnlinksAndReschedules)
{
    Link(3, 1, 2);
    Renumber();
    Open();
    Select(3);
    // Cancel on the warning keeps all five tasks and shows one OkCancel warning.
    services->answers = {kAnswerCancel};
    DeleteTimelineTask();
    EXPECT_EQ(5, g_TaskCount);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Task is Predecessor to Other Tasks.\rContinue with Deletion?", services->messages[0].prompt);
    EXPECT_EQ(kOkCancel, services->messages[0].buttons);
    EXPECT_EQ("Warning", services->messages[0].title);

    services->messages.clear();
    services->answers = {kAnswerOk};
    g_ProjectDirty = 0;
    DeleteTimelineTask();
    ASSERT_EQ(4, g_TaskCount);
    EXPECT_EQ("Brickwork", Name(2));
    // After renumbering Brickwork is task 2: the deleted Clear site's slot is emptied rather than
    // compacted, so Survey stays in slot 2; Tiles, now 4, still follows Rafters, now 3.
    EXPECT_EQ((std::array<int16_t, 5>{0, 1, 0, 0, 0}), Predecessors(2));
    EXPECT_EQ((std::array<int16_t, 5>{3, 0, 0, 0, 0}), Predecessors(4));
    EXPECT_DOUBLE_EQ(kMarch3 + 2, Task(2).StartDate);
    ASSERT_EQ(2u, services->messages.size());
    EXPECT_EQ("Links have been deleted.", services->messages[1].prompt);
    // A second message, with an empty title, reports the removed links after the reschedule.
    EXPECT_EQ("", services->messages[1].title);
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ("Brickwork", Grid().Text(4, 1));
}

TEST_F(TimelineInsertDeleteTest, DeleteOutlineItemRefusals)
{
    Open();
    // Grid row 1 is the first group; grid row 4, Walls, still holds Brickwork, so both are refused
    // and all three outline rows remain.
    Select(1);
    DeleteTimelineTaskGroup();
    EXPECT_EQ("Cannot Delete First Task Group In Project | Error", OnlyMessage());
    services->messages.clear();
    Select(4);
    DeleteTimelineTaskGroup();
    EXPECT_EQ(
        "All tasks in this Task Group must be deleted\r\nbefore the task group itself can be deleted. | Notice",
        OnlyMessage());
    EXPECT_EQ(3, g_RowsInUse);
}

// Outline rows before and after deleting "Empty":
//   1 Groundwork (1) Survey          1 Groundwork (1) Survey
//   2 Empty (1)                      2 Deeper (1) Walls
//   3 Deeper (2) Walls               3 Deepest (2)
//   4 Deepest (3)                    4 Next (1) Roof
//   5 Next (1) Roof
TEST_F(TimelineInsertDeleteTest, DeletedOutlineItemLiftsItsNestedItemsAndClosesTheGap)
{
    // Only Survey is kept; tasks 2 and 3 get empty link records before being rebuilt as Walls (row
    // 2, under Deeper) and Roof (row 4, under Next).
    g_TaskCount = 1;
    for (int16_t t = 2; t <= 3; ++t) PutLinks(g_SubprojectFiles, t, TaskLinksRecord{});
    SetOutlineRow(2, 1, "Empty");
    SetOutlineRow(3, 2, "Deeper");
    SetOutlineRow(4, 3, "Deepest");
    SetOutlineRow(5, 1, "Next");
    AddTask({"Walls", 2, 0, kMarch3, 0, kMarch3, 31, 1});
    AddTask({"Roof", 4, 0, kMarch3, 0, kMarch3, 31, 1});
    Renumber();
    Open();
    g_ProjectDirty = 0;
    Select(3);
    ASSERT_EQ("Empty", Grid().Text(3, 1));
    DeleteTimelineTaskGroup();
    // Empty held no task, so it is deleted without any prompt.
    EXPECT_TRUE(services->messages.empty());
    const char* labels[] = {"Groundwork", "Deeper", "Deepest", "Next"};
    const int levels[] = {1, 1, 2, 1};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(labels[n - 1], Trim(GetRow(g_SubprojectFiles, n).Label));
        EXPECT_EQ(levels[n - 1], GetRow(g_SubprojectFiles, n).Level);
    }
    // Deeper and Deepest each rise one level, from 2 and 3 to 1 and 2, and every later record
    // closes up by one, so Walls moves from row 2 to 1 and Roof from 4 to 3.
    EXPECT_EQ(4, g_RowsInUse);
    EXPECT_EQ(1, Task(2).Row);
    EXPECT_EQ(3, Task(3).Row);
    EXPECT_EQ(-1, g_ProjectDirty);
}

}  // namespace
}  // namespace tw
