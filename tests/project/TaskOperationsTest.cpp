/*
 * Tests task operations on the open subproject. AddTask and AddTaskWithAutoLink place a new task
 * at g_SelectedCell, create blank rows up to it and store the subproject. RenumberTasks numbers
 * tasks by row, then column, and frees cells that two tasks share. DeleteTaskRecords and
 * RemoveTaskReferences move records and rewrite links in both the subproject files and the store.
 * Link codes are either local task numbers or 200 plus a store record number, as the
 * DeleteTaskTest cases trace. Clearing a task, finding the latest end and setting percent complete
 * are tested last.
 */
#include "project/TaskOperations.h"

#include "app/Options.h"
#include "start/Startup.h"
#include "mainwindow/TaskDetails.h"
#include "planning/TaskCommands.h"
#include "store/Paging.h"
#include "platform/TextFiles.h"

#include "store/OpenProjectFixture.h"
#include "store/SaveReopen.h"

namespace tw {
namespace {

// A Monday, the Saturday and Sunday after it, and the Monday that follows.
const double kMonday = DateSerial(2025, 12, 8);
const double kSaturday = DateSerial(2025, 12, 13);
const double kSunday = DateSerial(2025, 12, 14);
const double kNextMonday = DateSerial(2025, 12, 15);

class TaskOperationsTest : public test::OpenProjectTest {};

// The views point into `bytes`, so each line is copied into its own string before `bytes` can go
// away.
std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (std::string_view line : SplitTextLines(bytes)) lines.emplace_back(line);
    return lines;
}

// Three rows in use; the new task goes to grid row 6 (record 7), column 3.
TEST_F(TaskOperationsTest, AddTaskAtCellStartsOnTheFirstWorkingDayForOneDay)
{
    struct Case {
        const char* name;
        double defaultStart;
        int16_t newTasksAlap;
        const char* criticalMode;
        double start;
        int16_t asap, critical;
    };
    const Case cases[] = {
        {"AsapOnWeekdayNormalMode", kMonday, 0, "normal", kMonday, -1, 0},
        {"AlapFromSaturdayAllCritical", kSaturday, -1, "allcritical", kNextMonday, 0, -1},
        {"AsapFromSundayNonCritical", kSunday, 0, "noncritical", kNextMonday, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitializeGlobals();
        g_TaskCount = 0;
        PutTaskAt(1, 0, 0, "First");
        // Rows 1..3 are in use. Row 5 is a leftover at level 2 beyond g_RowsInUse, and the add
        // must reset it.
        for (int16_t r = 1; r <= 3; ++r) PutRowAt(r, 1, "Row " + std::to_string(r));
        g_RowsInUse = 3;
        PutRowAt(5, 2, "left over from another subproject");
        g_CurrentTask = 1;
        g_DefaultStartDate = c.defaultStart;
        g_NewTasksAlap = c.newTasksAlap;
        g_CriticalPathMode = c.criticalMode;
        // Grid row 6 is record 7, so rows 4..6 must be created blank.
        g_SelectedCell = GridCell{6, 3};

        // A weekend default moves to the next Monday. g_NewTasksAlap -1 gives Asap 0, and
        // "allcritical" mode marks the new task critical.
        ASSERT_TRUE(AddTask());

        EXPECT_EQ(2, g_TaskCount);
        EXPECT_EQ(2, g_CurrentTask);
        TaskRecord task = GetTask(g_SubprojectFiles, 2);
        EXPECT_EQ("New Task", TrimRight(task.Name));
        EXPECT_EQ(6, task.Row);
        EXPECT_EQ(3, task.Col);
        EXPECT_EQ(c.start, task.StartDate);
        EXPECT_EQ(0, task.StartSlot);
        EXPECT_EQ(c.start, task.EndDate);
        // One whole day: slot 0 to slot 31 of the same date, with no extra slots.
        EXPECT_EQ(31, task.EndSlot);
        EXPECT_EQ(1, task.DurationDays);
        EXPECT_EQ(0, task.DurationSlots);
        EXPECT_EQ(c.asap, task.Asap);
        EXPECT_EQ(c.critical, task.Critical);
        EXPECT_EQ(2, task.Number);   // after task 1 at (0, 0)
        EXPECT_EQ(c.start, g_DefaultStartDate);   // the default start moved to that working day
        // The new task's notes are all blanks and it has no links.
        EXPECT_EQ(std::string(1000, ' '), GetNotes(g_SubprojectFiles, 2).Text);
        EXPECT_EQ((std::array<int16_t, 8>{}), Slots(g_SubprojectFiles, 2));
        // Rows 4 to 6 blank with level 0, row 7 blank with level 1.
        for (int16_t r = 4; r <= 6; ++r) {
            EXPECT_EQ(0, GetRow(g_SubprojectFiles, r).Level) << r;
            EXPECT_EQ("", Trim(GetRow(g_SubprojectFiles, r).Label)) << r;
        }
        EXPECT_EQ(1, GetRow(g_SubprojectFiles, 7).Level);
        EXPECT_EQ(7, g_RowsInUse);
        // The subproject was stored.
        EXPECT_EQ(2, g_Subprojects[1].TaskCount);
        EXPECT_EQ(7, g_Subprojects[1].RowCount);
        EXPECT_EQ("New Task", TaskName(g_StoreFiles, 2));
    }
}

TEST_F(TaskOperationsTest, RowWithoutDataGetsItsGroupLevelFromAddButLevelOneFromAGesture)
{
    PutRowAt(1, 3, "Group");
    PutRowAt(2, 0, "");
    PutRowAt(3, 0, "");
    g_RowsInUse = 3;
    PutTaskAt(1, 0, 0);
    g_CurrentTask = 1;
    // Row 1 has level 3 and rows 2 and 3 have no data or level.
    EXPECT_EQ(1, RowGroupAtRow(1));
    EXPECT_EQ(3, RowGroupAtRow(3));

    g_SelectedCell = GridCell{2, 1};
    // A gesture on an empty row gives its record level 1.
    PrepareOutlineRow();
    EXPECT_EQ(1, GetRow(g_SubprojectFiles, 3).Level);

    PutRowAt(3, 0, "");
    g_RowsInUse = 3;
    // AddTask on the same empty row takes the group level 3 instead.
    ASSERT_TRUE(AddTask());
    EXPECT_EQ(3, GetRow(g_SubprojectFiles, 3).Level);

    PutRowAt(1, 0, "");
    PutRowAt(3, 0, "");
    EXPECT_EQ(1, RowGroupAtRow(3));   // only level-0 rows at and above it
}

TEST_F(TaskOperationsTest, RowWithDataIsLeftAlone)
{
    PutRowAt(1, 2, "Design");
    g_RowsInUse = 1;
    // Row 0 is record 1, which has a label and a level, so adding a task there leaves both as they
    // were.
    g_SelectedCell = GridCell{0, 4};
    ASSERT_TRUE(AddTask());
    EXPECT_EQ("Design", Trim(GetRow(g_SubprojectFiles, 1).Label));
    EXPECT_EQ(2, GetRow(g_SubprojectFiles, 1).Level);
}

TEST_F(TaskOperationsTest, NoSelectedCellAddsNothing)
{
    g_SelectedCell = GridCell{-1, -1};
    // Without a selected cell neither add function does anything, and no message is shown.
    EXPECT_FALSE(AddTask());
    EXPECT_FALSE(AddTaskWithAutoLink("Named"));
    EXPECT_EQ(0, g_TaskCount);
    EXPECT_TRUE(services->messages.empty());
}

TEST_F(TaskOperationsTest, TheTwoHundredFirstTaskIsRefusedAndNothingIsRenamed)
{
    // Task n goes to row n / 100, column n % 100: tasks 1..99 on row 0, 100..199 on row 1, and 200
    // at (2, 0), the cell selected below.
    for (int16_t n = 1; n <= 200; ++n) PutTaskAt(n, static_cast<int16_t>(n / 100), static_cast<int16_t>(n % 100));
    g_RowsInUse = 3;
    g_CurrentTask = 5;
    g_SelectedCell = GridCell{2, 0};
    // The raw records are kept, to show that the refused add wrote nothing.
    std::string before = RawRecords(g_SubprojectFiles.tasks, 201);

    EXPECT_FALSE(AddTask());
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Cannot Add More Tasks.\r\n200 is Max Supported.", services->messages[0].prompt);
    EXPECT_EQ(0, services->messages[0].buttons);
    EXPECT_EQ("Notice", services->messages[0].title);
    // The current task ends on task 200, the one in the selected cell.
    EXPECT_EQ(200, g_CurrentTask);
    EXPECT_EQ(200, g_TaskCount);

    g_AutoLinkCreation = -1;
    // With auto-linking on, the refused add still renames no task and adds no link.
    EXPECT_FALSE(AddTaskWithAutoLink("Renamed"));
    EXPECT_EQ(before, RawRecords(g_SubprojectFiles.tasks, 201));
    EXPECT_EQ((std::array<int16_t, 8>{}), Slots(g_SubprojectFiles, 200));
}

TEST_F(TaskOperationsTest, EnterInTheNameBoxNamesTheTaskAndLinksItToItsLeftNeighbourWhenAsked)
{
    struct Case {
        const char* name;
        int16_t autoLink;
        int16_t expectedPredecessor;
    };
    const Case cases[] = {{"AutoLinkOn", -1, 1}, {"AutoLinkOff", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitializeGlobals();
        g_TaskCount = 0;
        PutTaskAt(1, 0, 0);
        PutRowAt(1, 1, "");
        g_RowsInUse = 1;
        g_AutoLinkCreation = c.autoLink;
        g_SelectedCell = GridCell{0, 1};
        // The new task at (0, 1) has task 1 to its left at (0, 0). With auto-linking on, task 1
        // becomes its predecessor in slot 1.
        ASSERT_TRUE(AddTaskWithAutoLink("Pour the foundation"));
        EXPECT_EQ("Pour the foundation", TaskName(g_SubprojectFiles, 2));
        EXPECT_EQ(c.expectedPredecessor, Slots(g_SubprojectFiles, 2)[1]);
    }
}

TEST_F(TaskOperationsTest, NumbersFollowRowsThenColumnsWhateverTheRecordOrder)
{
    // The records are placed out of grid order: record 3 at (0, 0) gets number 1, record 1 at (0,
    // 5) number 2, and record 2 at (1, 0) number 3.
    PutTaskAt(1, 0, 5);
    PutTaskAt(2, 1, 0);
    PutTaskAt(3, 0, 0);
    g_CurrentTask = 2;
    RenumberTasks();
    EXPECT_EQ(2, GetTask(g_SubprojectFiles, 1).Number);
    EXPECT_EQ(3, GetTask(g_SubprojectFiles, 2).Number);
    EXPECT_EQ(1, GetTask(g_SubprojectFiles, 3).Number);
    EXPECT_EQ(2, g_CurrentTask);   // no record moved
    EXPECT_EQ(1, GetTask(g_StoreFiles, 3).Number);   // and the subproject is stored
}

//   col:      2    4    5    6
//   row 0:        [1]
//   row 1:                  [4]
//   row 2:        [3,7]
//   row 5:   [2]
// Record 3 keeps (2, 4); 7 and everything at column 4 or beyond moves one right.
TEST_F(TaskOperationsTest, SharedCellKeepsTheLowerRecordAndPushesTheRestRight)
{
    PutTaskAt(1, 0, 4);
    PutTaskAt(2, 5, 2);
    PutTaskAt(3, 2, 4);
    PutTaskAt(4, 1, 6);
    PutTaskAt(5, 3, 0);
    PutTaskAt(6, 4, 1);
    PutTaskAt(7, 2, 4);
    RenumberTasks();
    struct Expected {
        int16_t record, col, number;
    };
    // Record 3 stays at (2, 4). Every task at column 4 or beyond, in any row, moves one column
    // right: record 1 from 4 to 5, record 7 from 4 to 5, record 4 from 6 to 7. The numbers then
    // follow rows 0..5, so record 2, alone on row 5, is 7th.
    const Expected expected[] = {{1, 5, 1}, {2, 2, 7}, {3, 4, 3}, {4, 7, 2}, {5, 0, 5}, {6, 1, 6}, {7, 5, 4}};
    for (const Expected& e : expected) {
        TaskRecord task = GetTask(g_SubprojectFiles, e.record);
        EXPECT_EQ(e.col, task.Col) << "record " << e.record;
        EXPECT_EQ(e.number, task.Number) << "record " << e.record;
    }
}

// Where the push would take a task past the last grid column (99), only the task
// that has to leave the shared cell moves: to the first free column right of it
// in its row, else the nearest free column left of it, else the first free cell
// of the rows below.
//   col:              50     51     52   ...   96     97     98     99
//   LastColumn  row 0:                          _     [3]    [4]   [1,2]  -> 2 to column 96
//   EdgeInOther row 0: [1,2]   [4]     _
//               row 1:                                             [3]    -> 2 to column 52
//   FullRow     row 0: every column taken, 101 shares column 0 with 1   -> 101 to row 1, column 0
TEST_F(TaskOperationsTest, SharedCellIsFreedInsideTheGrid)
{
    struct Placed {
        int16_t record, row, col;
    };
    const struct {
        const char* name;
        std::vector<Placed> tasks;
        Placed moved;   // where the task that leaves the shared cell ends up
    } cases[] = {
        {"LastColumn", {{1, 0, 99}, {2, 0, 99}, {3, 0, 97}, {4, 0, 98}}, {2, 0, 96}},
        {"EdgeInOtherRow", {{1, 0, 50}, {2, 0, 50}, {3, 1, 99}, {4, 0, 51}}, {2, 0, 52}},
        {"FullRow", {}, {101, 1, 0}},
    };
    for (const auto& c : cases) {
        InitializeGlobals();
        g_TaskCount = 0;
        std::vector<Placed> tasks = c.tasks;
        // "FullRow" is built here: tasks 1..100 fill columns 0..99 of row 0, and task 101 shares
        // column 0 with task 1.
        if (tasks.empty()) {
            for (int16_t col = 0; col < 100; ++col) tasks.push_back({static_cast<int16_t>(col + 1), 0, col});
            tasks.push_back({101, 0, 0});
        }
        for (const Placed& p : tasks) PutTaskAt(p.record, p.row, p.col);
        RenumberTasks();
        const TaskRecord moved = GetTask(g_SubprojectFiles, c.moved.record);
        EXPECT_EQ(c.moved.row, moved.Row) << c.name;
        EXPECT_EQ(c.moved.col, moved.Col) << c.name;
        // Every task except the one that left the shared cell must keep its row and column.
        for (const Placed& p : tasks) {
            if (p.record == c.moved.record) continue;
            const TaskRecord task = GetTask(g_SubprojectFiles, p.record);
            EXPECT_EQ(p.row, task.Row) << c.name << " record " << p.record;
            EXPECT_EQ(p.col, task.Col) << c.name << " record " << p.record;
        }
    }
}

// Subproject 2 is edited (6 tasks); subprojects 1 and 3 hold interlocks to it.
class DeleteTaskTest : public TaskOperationsTest {
protected:
    // Subproject 2 has six tasks on row 0 at columns 1..6, each with its own note.
    void SetUp() override
    {
        TaskOperationsTest::SetUp();
        g_SubprojectCount = 3;
        g_CurrentSubproject = 2;
        for (int16_t n = 1; n <= 6; ++n) {
            PutTaskAt(n, 0, n);
            PutNotes(g_SubprojectFiles, n, TaskNotesRecord{"notes " + std::to_string(n)});
        }
        // Task 1's slots 1..6; slot 6 is the levelling link.
        PutPredecessors(g_SubprojectFiles, 1, {4, 5, 6, 605, 0, 5});   // 605: task 5 of subproject 3
        PutPredecessors(g_SubprojectFiles, 6, {0, 0, 0, 0, 4});
        g_Subprojects[1].TaskCount = 1;
        g_Subprojects[2].TaskCount = 6;
        g_Subprojects[3].TaskCount = 2;
        // Store record 1 of subproject 1 holds interlock codes for tasks 5, 4, 6 and 3 of
        // subproject 2, plus 204, which is task 4 of subproject 1.
        PutPredecessors(g_StoreFiles, StoreRecord(1, 1), {405, 404, 406, 403, 204});
        PutPredecessors(g_StoreFiles, StoreRecord(3, 2), {0, 406, 0, 0, 0});
    }
};

TEST_F(DeleteTaskTest, DeletingTaskFourEmptiesItsReferencesAndShiftsLaterOnesInBothSets)
{
    DeleteTaskRecords(4);
    EXPECT_EQ(5, g_TaskCount);
    // Local: 4 -> 0, 5 -> 4, 6 -> 5, the levelling link in slot 6 too; the interlock stays.
    EXPECT_EQ((std::array<int16_t, 8>{0, 0, 4, 5, 605, 0, 4, 0}), Slots(g_SubprojectFiles, 1));
    // Old record 6 moved to 5 with its links fixed.
    EXPECT_EQ((std::array<int16_t, 8>{0, 0, 0, 0, 0, 0, 0, 0}), Slots(g_SubprojectFiles, 5));
    // Store: interlocks to tasks 4..6 of subproject 2; 204 points into subproject 1 and stays.
    EXPECT_EQ((std::array<int16_t, 8>{0, 404, 0, 405, 403, 204, 0, 0}), Slots(g_StoreFiles, StoreRecord(1, 1)));
    EXPECT_EQ(405, Slots(g_StoreFiles, StoreRecord(3, 2))[2]);
    // Records 5 and 6 moved down whole; record 6 is cleared.
    EXPECT_EQ("Task 5", TaskName(g_SubprojectFiles, 4));
    EXPECT_EQ("Task 6", TaskName(g_SubprojectFiles, 5));
    EXPECT_EQ("notes 6", TrimRight(GetNotes(g_SubprojectFiles, 5).Text));
    EXPECT_EQ("", TaskName(g_SubprojectFiles, 6));
    EXPECT_EQ(std::string(1000, ' '), GetNotes(g_SubprojectFiles, 6).Text);
}

TEST_F(DeleteTaskTest, DeletingTheLastTaskMovesNothing)
{
    DeleteTaskRecords(6);
    EXPECT_EQ(5, g_TaskCount);
    // Deleting the last task only empties references to it; 5 and 405 stay.
    EXPECT_EQ((std::array<int16_t, 8>{0, 4, 5, 0, 605, 0, 5, 0}), Slots(g_SubprojectFiles, 1));
    EXPECT_EQ((std::array<int16_t, 8>{0, 405, 404, 0, 403, 204, 0, 0}), Slots(g_StoreFiles, StoreRecord(1, 1)));
    EXPECT_EQ("Task 5", TaskName(g_SubprojectFiles, 5));
    EXPECT_EQ("", TaskName(g_SubprojectFiles, 6));
}

// Files also name a task of the same subproject in interlock form: in
// subproject 2, 402 is task 2. Task 3 holds
//   [404, 5, 201, 6, 402 | levelling 406]
// (201: task 1 of subproject 1), and task 2 of subproject 3 holds 406 in slot
// 2. Every code that names a task of subproject 2 follows its task, whatever its
// form; one that named the deleted task goes.
TEST_F(DeleteTaskTest, LinksInInterlockFormWithinTheSubprojectFollowTheirTask)
{
    struct Row {
        const char* name;
        int16_t deleted;
        std::array<int16_t, 8> own;   // task 3's slots afterwards (slot 0 and 7 unused here)
        int16_t fromSubprojectThree;
    } const rows[] = {
        {"DeleteTaskTwo", 2, {0, 403, 4, 201, 5, 0, 405, 0}, 405},
        {"DeleteTaskFour", 4, {0, 0, 4, 201, 5, 402, 405, 0}, 405},
        {"DeleteTaskSix", 6, {0, 404, 5, 201, 0, 402, 0, 0}, 0},
    };
    for (const Row& row : rows) {
        // SetUp and TearDown are called for each row, so every row starts from the fixture's
        // state.
        SetUp();
        PutPredecessors(g_SubprojectFiles, 3, {404, 5, 201, 6, 402, 406});
        DeleteTaskRecords(row.deleted);
        // Deleting task 2 moves task 3 down to record 2.
        const int16_t holder = row.deleted < 3 ? 2 : 3;   // task 3's record after the move
        EXPECT_EQ(row.own, Slots(g_SubprojectFiles, holder)) << row.name;
        EXPECT_EQ(row.fromSubprojectThree, Slots(g_StoreFiles, StoreRecord(3, 2))[2]) << row.name;
        TearDown();
    }
}

// The delete as the Planning View makes it, then the file: it holds the
// renumbered links, and the project opens from it to the same file again.
TEST_F(DeleteTaskTest, RenumberedInterlockFormSurvivesSaveAndReopen)
{
    PutPredecessors(g_SubprojectFiles, 3, {404, 5, 201, 6, 402});
    PutPredecessors(g_SubprojectFiles, 1, {});
    // The delete and the renumbering are done as the Planning View does them before the save.
    DeleteTaskRecords(2);
    RenumberTasks();
    // SaveReopenAndSaveAgain returns the bytes of the second save, which has to hold the
    // renumbered links.
    const std::vector<std::string> lines = SplitLines(test::SaveReopenAndSaveAgain(g_ProgramFolder));
    // Block 2, its second task (the old task 3): pred1 .. pred5.
    auto at = std::find(lines.begin(), lines.end(), "===== Subproject # 2 =====");
    ASSERT_NE(lines.end(), at);
    at = std::find(at, lines.end(), "ID       = 2");
    ASSERT_NE(lines.end(), at);
    // After task 2 is deleted, 404 becomes 403, 5 becomes 4, 201 stays, 6 becomes 5, and 402 named
    // the deleted task, so it becomes 0.
    EXPECT_EQ((std::vector<std::string>{"pred1    = 403", "pred2    = 4", "pred3    = 201", "pred4    = 5",
                                        "pred5    = 0"}),
              std::vector<std::string>(at + 10, at + 15));
}

TEST_F(DeleteTaskTest, DeletingATaskPastTheLastChangesNothing)
{
    std::string tasks = RawRecords(g_SubprojectFiles.tasks, 7);
    std::string links = RawRecords(g_StoreFiles.links, StoreRecord(3, 2));
    // Record 7 is past the last task and 0 is not a task, so neither delete may change counts,
    // records or store links.
    DeleteTaskRecords(7);
    DeleteTaskRecords(0);
    EXPECT_EQ(6, g_TaskCount);
    EXPECT_EQ(tasks, RawRecords(g_SubprojectFiles.tasks, 7));
    EXPECT_EQ(links, RawRecords(g_StoreFiles.links, StoreRecord(3, 2)));
}

TEST_F(DeleteTaskTest, NotesWindowStaysOnItsTaskWhenRecordsMoveDown)
{
    struct Case {
        const char* name;
        int16_t notesTask, expected;
    };
    const Case cases[] = {{"DeletedTaskIsDropped", 4, 0}, {"LaterTaskFollowsItsRecord", 6, 5}, {"EarlierTaskStays", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is reset because every pass deletes a task.
        g_TaskCount = 6;
        g_NotesTask = c.notesTask;
        // The notes window drops a deleted task, moves one down with a later task, and stays on an
        // earlier one.
        DeleteTaskRecords(4);
        EXPECT_EQ(c.expected, g_NotesTask);
    }
}

TEST_F(DeleteTaskTest, ReferencesHandedToAnotherTaskInBothSets)
{
    // References to task 5 are handed to task 3: local 5 becomes 3 and 405 becomes 403. The
    // levelling link in slot 6 is expected to keep 5.
    RemoveTaskReferences(5, 3);
    EXPECT_EQ((std::array<int16_t, 8>{0, 4, 3, 6, 605, 0, 5, 0}), Slots(g_SubprojectFiles, 1));
    EXPECT_EQ((std::array<int16_t, 8>{0, 403, 404, 406, 403, 204, 0, 0}), Slots(g_StoreFiles, StoreRecord(1, 1)));
}

TEST_F(TaskOperationsTest, ClearedTaskStartsOnTheWeekdayAfterAWeekendDefaultAndKeepsItsSlots)
{
    struct Case {
        const char* name;
        double defaultStart, expected;
    };
    const Case cases[] = {{"Saturday", kSaturday, kNextMonday}, {"Sunday", kSunday, kNextMonday}, {"Monday", kMonday, kMonday}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskRecord task;
        task.Name = FixedText("Old", kTaskNameWidth);
        task.Row = 4;
        task.DurationDays = 3;
        task.EndSlot = 12;
        task.Asap = -1;
        task.Critical = -1;
        PutTask(g_SubprojectFiles, 3, task);
        PutPredecessors(g_SubprojectFiles, 3, {1, 2});
        g_DefaultStartDate = c.defaultStart;
        // Name, row, duration and the critical mark are cleared. Both dates become the default
        // start, moved past a weekend, while EndSlot and Asap keep their values.
        ClearTaskRecords(3);
        TaskRecord cleared = GetTask(g_SubprojectFiles, 3);
        EXPECT_EQ("", Trim(cleared.Name));
        EXPECT_EQ(0, cleared.Row);
        EXPECT_EQ(0, cleared.DurationDays);
        EXPECT_EQ(0, cleared.Critical);
        EXPECT_EQ(c.expected, cleared.StartDate);
        EXPECT_EQ(c.expected, cleared.EndDate);
        EXPECT_EQ(12, cleared.EndSlot);
        EXPECT_EQ(-1, cleared.Asap);
        EXPECT_EQ((std::array<int16_t, 8>{}), Slots(g_SubprojectFiles, 3));
    }
    // The empty assignment record: blank names in slots 1..20, zero bytes elsewhere.
    std::string bytes = RawRecords(g_SubprojectFiles.resources, 3).substr(2 * TaskResourceRecord::kLength);
    EXPECT_EQ(std::string(30, ' '), bytes.substr(1218 + 42 * 1 + 4, 30));
    EXPECT_EQ(std::string(30, ' '), bytes.substr(5460 + 42 * 20 + 4, 30));
    EXPECT_EQ(std::string(30, '\0'), bytes.substr(1218 + 42 * 21 + 4, 30));
    EXPECT_EQ(std::string(6, '\0'), bytes.substr(0, 6));
}

TEST_F(TaskOperationsTest, LatestEndComparesDatesOnly)
{
    TaskRecord first;
    first.StartDate = kMonday;
    first.EndDate = kMonday + 3;
    first.EndSlot = 5;
    PutTask(g_SubprojectFiles, 1, first);
    g_TaskCount = 1;
    ComputeLatestTaskEnd();
    EXPECT_EQ(kMonday + 3, g_ProjectLastDate);

    TaskRecord second = first;
    // The same end date with a later end slot does not count as later, and the earlier date in
    // task 3 does not lower the result.
    second.EndSlot = 31;
    PutTask(g_SubprojectFiles, 2, second);
    TaskRecord third = first;
    third.EndDate = kMonday + 1;
    PutTask(g_SubprojectFiles, 3, third);
    g_TaskCount = 3;
    ComputeLatestTaskEnd();
    EXPECT_EQ(kMonday + 3, g_ProjectLastDate);
}

class PercentCompleteTest : public test::ProgramFolderTest {};

TEST_F(PercentCompleteTest, PercentCompleteIsClampedAndNeedsACurrentTask)
{
    ASSERT_TRUE(OpenSubprojectWorkFiles());
    g_TaskCount = 2;
    g_CurrentTask = 2;
    // Values are clamped to the range 0..100.
    SetTaskPercentComplete(150);
    EXPECT_EQ(100, GetPercentComplete(g_SubprojectFiles, 2));
    SetTaskPercentComplete(-5);
    EXPECT_EQ(0, GetPercentComplete(g_SubprojectFiles, 2));
    SetTaskPercentComplete(40);
    EXPECT_EQ(40, GetPercentComplete(g_SubprojectFiles, 2));

    long records = g_SubprojectFiles.resources.RecordCount();
    // A current task past g_TaskCount, or a negative one, writes nothing, so no resource record is
    // added.
    g_CurrentTask = 7;   // left over from a larger subproject
    SetTaskPercentComplete(50);
    g_CurrentTask = -1;
    SetTaskPercentComplete(50);
    EXPECT_EQ(records, g_SubprojectFiles.resources.RecordCount()) << "no stray record";
}

}  // namespace
}  // namespace tw
