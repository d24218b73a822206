/*
 * Tests copying one task to a clipboard and pasting it at g_SelectedCell.
 * CopyTaskFromSubprojectTwo fills task 2 of subproject 2 with every kind of data and calls
 * CopyTask, which sets g_ClipboardTask and g_TaskOnClipboard. Pasting into another subproject
 * keeps the schedule, notes and assignments, but clears predecessors, marks and progress. Each
 * refused paste shows a "Note" message and leaves the task records unchanged. The messages shown
 * are read back from the fixture's services.
 */
#include "start/Startup.h"
#include "project/TaskClipboard.h"

#include "planning/TaskCommands.h"
#include "store/Paging.h"

#include "store/OpenProjectFixture.h"

namespace tw {
namespace {

class TaskClipboardTest : public test::OpenProjectTest {
protected:
    // Task 2 of subproject 2: an ASAP task of 2 days 6 slots with notes,
    // predecessors, an assignment and progress.
    void CopyTaskFromSubprojectTwo()
    {
        // Three subprojects, with subproject 2 being edited. Task 1 takes cell (0, 0) next to the
        // copied task at (0, 1).
        g_SubprojectCount = 3;
        g_CurrentSubproject = 2;
        PutTaskAt(1, 0, 0);
        TaskRecord task;
        task.Name = FixedText("Frame walls", kTaskNameWidth);
        task.Row = 0;
        task.Col = 1;
        task.StartDate = DateSerial(2026, 3, 2);
        task.StartSlot = 4;
        task.EndDate = DateSerial(2026, 3, 4);
        task.EndSlot = 9;
        task.DurationDays = 2;
        task.DurationSlots = 6;
        task.ProgressDate = DateSerial(2026, 3, 3);
        task.ProgressSlot = 2;
        task.Important = task.Critical = task.Late = -1;
        task.Asap = -1;
        PutTask(g_SubprojectFiles, 2, task);
        g_TaskCount = 2;
        PutNotes(g_SubprojectFiles, 2, TaskNotesRecord{"Check the lumber first."});
        // The list starts at slot 1: one local link and one code in interlock form, which is 405
        // in slot 2.
        PutPredecessors(g_SubprojectFiles, 2, {1, 405});
        TaskResourceRecord assignments;
        assignments.ResourceCount = 1;
        assignments.PercentComplete = 40;
        assignments.Quantity[1] = 2;
        assignments.UsageMode[1] = 3;
        assignments.Resources[1].Name = FixedText("Carpenter", kResourceNameWidth);
        PutTaskResources(g_SubprojectFiles, 2, assignments);
        g_CurrentTask = 2;
        // CopyTask copies the task that g_CurrentTask names.
        CopyTask();
    }
    void SwitchToEmptySubprojectThree()
    {
        // The subproject is stored before switching, so subproject 2's records, including the
        // copied task's links, stay in the store.
        StoreSubproject(g_CurrentSubproject);
        g_CurrentSubproject = 3;
        g_Subprojects[3] = SubprojectRecord{};
        LoadSubproject(g_CurrentSubproject);
    }
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> prompts;
        // Each message is reduced to "prompt | title" for comparing whole lists.
        for (const ShownMessage& m : services->messages) prompts.push_back(m.prompt + " | " + m.title);
        return prompts;
    }
};

TEST_F(TaskClipboardTest, CopyWithoutASelectedTaskKeepsTheEarlierCopy)
{
    CopyTaskFromSubprojectTwo();
    // With no task selected, the copy is refused and the earlier clipboard content stays, still
    // marked -1.
    g_CurrentTask = 0;
    CopyTask();
    EXPECT_EQ((std::vector<std::string>{"No Task Selected! | Error"}), Prompts());
    EXPECT_EQ("Frame walls", TrimRight(g_ClipboardTask.task.Name));
    EXPECT_EQ(-1, g_TaskOnClipboard);
}

TEST_F(TaskClipboardTest, PastedIntoAnotherSubprojectKeepsTheWholeTaskButNoPredecessors)
{
    CopyTaskFromSubprojectTwo();
    SwitchToEmptySubprojectThree();
    // Grid row 3 is record 4, so the paste also has to create the rows above it.
    g_SelectedCell = GridCell{3, 2};
    PasteTask();

    EXPECT_TRUE(services->messages.empty());
    ASSERT_EQ(1, g_TaskCount);
    EXPECT_EQ(1, g_CurrentTask);
    TaskRecord pasted = GetTask(g_SubprojectFiles, 1);
    EXPECT_EQ("Frame walls", TrimRight(pasted.Name));
    EXPECT_EQ(3, pasted.Row);
    EXPECT_EQ(2, pasted.Col);
    EXPECT_EQ(1, pasted.Number);
    EXPECT_EQ(DateSerial(2026, 3, 2), pasted.StartDate);
    EXPECT_EQ(DateSerial(2026, 3, 4), pasted.EndDate);
    // The whole duration and the ASAP choice come over (they were once dropped).
    EXPECT_EQ(4, pasted.StartSlot);
    EXPECT_EQ(9, pasted.EndSlot);
    EXPECT_EQ(2, pasted.DurationDays);
    EXPECT_EQ(6, pasted.DurationSlots);
    EXPECT_EQ(-1, pasted.Asap);
    // Marks and progress of the copy start afresh.
    EXPECT_EQ(0, pasted.Important);
    EXPECT_EQ(0, pasted.Critical);
    EXPECT_EQ(0, pasted.Late);
    EXPECT_EQ(0, pasted.ProgressDate);
    EXPECT_EQ(0, pasted.ProgressSlot);
    EXPECT_EQ("Check the lumber first.", TrimRight(GetNotes(g_SubprojectFiles, 1).Text));
    // All eight link slots of the pasted task are empty.
    EXPECT_EQ((std::array<int16_t, 8>{}), Slots(g_SubprojectFiles, 1));
    TaskResourceRecord assignments = GetTaskResources(g_SubprojectFiles, 1);
    EXPECT_EQ(40, assignments.PercentComplete);
    EXPECT_EQ("Carpenter", TrimRight(assignments.Resources[1].Name));
    EXPECT_EQ(3, assignments.UsageMode[1]);
    // Rows up to the pasted one were created; its row has level 1.
    EXPECT_EQ(4, g_RowsInUse);
    EXPECT_EQ(0, GetRow(g_SubprojectFiles, 3).Level);
    EXPECT_EQ(1, GetRow(g_SubprojectFiles, 4).Level);
    // Stored, and the copied task is unchanged.
    EXPECT_EQ(1, g_Subprojects[3].TaskCount);
    EXPECT_EQ("Frame walls", TaskName(g_StoreFiles, StoreRecord(3, 1)));
    // The source task's interlock-form link in slot 2 is unchanged in the store.
    EXPECT_EQ(405, Slots(g_StoreFiles, StoreRecord(2, 2))[2]);
}

TEST_F(TaskClipboardTest, PastingTwiceGivesTwoTasksNumberedByTheirCells)
{
    CopyTaskFromSubprojectTwo();
    // The two pastes go to (1, 3) and (0, 5). Row 0 already holds tasks at columns 0 and 1, so (0,
    // 5) is numbered 3 and (1, 3) is numbered 4.
    g_SelectedCell = GridCell{1, 3};
    PasteTask();
    g_SelectedCell = GridCell{0, 5};
    PasteTask();
    EXPECT_EQ(4, g_TaskCount);
    EXPECT_EQ("Frame walls", TaskName(g_SubprojectFiles, 3));
    EXPECT_EQ("Frame walls", TaskName(g_SubprojectFiles, 4));
    EXPECT_EQ(4, GetTask(g_SubprojectFiles, 3).Number);   // row 1
    EXPECT_EQ(3, GetTask(g_SubprojectFiles, 4).Number);   // row 0, after columns 0 and 1
}

TEST_F(TaskClipboardTest, EachRefusalSaysWhyAndChangesNothing)
{
    struct Case {
        const char* name;
        bool copied;
        const char* view;
        GridCell cell;
        int16_t taskCount;
        const char* prompt;   // "" for a silent refusal
    };
    const Case cases[] = {
        {"NothingCopied", false, "entry", {2, 2}, 2, "No Task Selected to Copy!"},
        {"PertView", true, "pert", {2, 2}, 2, "Can Only Paste Task in Outline View"},
        {"GanttView", true, "gantt_n", {2, 2}, 2, "Can Only Paste Task in Outline View"},
        {"OccupiedCell", true, "entry", {0, 0}, 2, "Cannot Write a Task Over Existing Task"},
        {"NoSelectedRow", true, "entry", {-1, 2}, 2, ""},
        {"FullSubproject", true, "Entry", {2, 2}, 200, "Cannot Add More Tasks to this Project"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Globals are reset for each case, so an earlier case's paste or refusal cannot leak into
        // the next.
        InitializeGlobals();
        services->messages.clear();
        g_TaskCount = 0;
        CopyTaskFromSubprojectTwo();
        // Clearing the flag stands for a clipboard that never received a copy.
        if (!c.copied) g_TaskOnClipboard = 0;
        // A count of 200 is the full subproject.
        g_TaskCount = c.taskCount;
        // With view "Entry" the full case expects the task-limit message, not the view refusal.
        g_CurrentView = c.view;
        g_SelectedCell = c.cell;
        // The raw task records are kept, to check that a refused paste writes no bytes.
        std::string before = RawRecords(g_SubprojectFiles.tasks, 3);
        PasteTask();
        std::vector<std::string> expected;
        // An empty prompt means no message at all; each other refusal shows one message titled
        // "Note".
        if (*c.prompt) expected.push_back(std::string(c.prompt) + " | Note");
        EXPECT_EQ(expected, Prompts());
        EXPECT_EQ(c.taskCount, g_TaskCount);
        EXPECT_EQ(before, RawRecords(g_SubprojectFiles.tasks, 3));
    }
}

}  // namespace
}  // namespace tw
