/*
 * Tests the ALAP pass and the commands that switch tasks between ASAP and ALAP. Each schedule test
 * builds a small network with AddTask, runs Recalculate, and compares task start and end points
 * given as At(day, slot) from the Monday base, with 32 slots in a standard day.
 * AsapAlapCommandsTest builds four tasks with task 3 set to ALAP and loads subproject 1. Its tests
 * then drive SetTaskAlap, SetTaskAsap and SetAllTasksAsap through g_CurrentTask and
 * g_ResourceLevelling, and read back the prompts in services->messages and the modes in the loaded
 * records.
 */
#include "schedule/AlapPass.h"

#include "ScheduleTestSupport.h"
#include "schedulewindows/AsapAlapCommands.h"
#include "schedule/Schedule.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "mainwindow/TaskDetails.h"

namespace tw {
namespace {

using test::At;
using test::Point;

using AlapPassTest = test::ScheduleTest;

//            Mon        Tue        Wed     ...  Fri        Mon
// 1 A        [=========]
// 2 B = A    ALAP: as late as C allows
// 3 C = B, D                 C starts where D ends
// 4 D        [============ D's duration ==========]
TEST_F(AlapPassTest, AlapTaskEndsJustBeforeItsSuccessorsStart)
{
    // D's duration sets where C starts, and B is pulled back to end one slot before that. In the
    // first case D runs from Monday slot 0 for 2 days and 10 slots, so C starts at Wednesday slot
    // 10. B's 16 slots then fill Tuesday 26..31 (6 slots) and Wednesday 0..9 (10 slots).
    const struct {
        const char* name;
        test::TaskSetup b, d;
        Point bStart, bEnd;
    } cases[] = {
        {"SlotBeforeAMidDayStart", test::Task(0, 16), test::Task(2, 10), At(1, 26), At(2, 9)},
        {"SlotZeroStepsBackOverTheWeekend", test::Task(0, 16), test::Task(5), At(4, 16), At(4, 31)},
        {"MilestoneLiesInItsSuccessorsStart", test::Task(0), test::Task(2, 10), At(2, 10), At(2, 10)},
    };
    for (const auto& c : cases) {
        UseSubprojects(1);
        AddTask(1, test::Task(1).Named("A"));
        AddTask(1, test::TaskSetup(c.b).Named("B").After({1}).Alap());
        AddTask(1, test::Task(1).Named("C").After({2, 4}));
        AddTask(1, test::TaskSetup(c.d).Named("D"));
        ASSERT_TRUE(Recalculate());
        EXPECT_EQ(c.bStart, StartOf(1, 2)) << c.name;
        EXPECT_EQ(c.bEnd, EndOf(1, 2)) << c.name;
        // A kMarkSlot value of -1 on each of the four tasks is the mark expected after a pass that
        // placed them all.
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(-1, Slots(1, t)[kMarkSlot]) << c.name << " " << t;
    }
}

//            Mon   ...  Fri        Mon
// 1 A        [==]
// 2 B1 = A   ALAP, 16 slots      Fri 0..15
// 3 B2 = B1  ALAP, 16 slots      Fri 16..31
// 4 C = B2, D                   [Mon]
// 5 D        [===== 5 days =====]
// 6 K        ALAP without predecessors: keeps its own start
TEST_F(AlapPassTest, ChainOfAlapTasksIsPlacedFromItsEnd)
{
    AddTask(1, test::Task(0, 8).Named("A"));
    AddTask(1, test::Task(0, 16).Named("B1").After({1}).Alap());
    AddTask(1, test::Task(0, 16).Named("B2").After({2}).Alap());
    AddTask(1, test::Task(1).Named("C").After({3, 5}));
    AddTask(1, test::Task(5).Named("D"));
    // K has no predecessors, so it has nothing to be pulled back from.
    AddTask(1, test::Task(1).Named("K").After({}).StartingAt(At(1, 5)).Alap());
    // Replaces C's links with B2, D and K, so K now has a successor. The checks show it still
    // keeps its own start.
    SetLinks(1, 4, {3, 5, 6});
    ASSERT_TRUE(Recalculate());
    // D's 5 days end on Friday slot 31 and C starts the next Monday. That puts B2 in Friday 16..31
    // and B1 right before it in Friday 0..15.
    EXPECT_EQ(At(4, 16), StartOf(1, 3));
    EXPECT_EQ(At(4, 0), StartOf(1, 2));
    EXPECT_EQ(At(4, 15), EndOf(1, 2));
    EXPECT_EQ(At(1, 5), StartOf(1, 6));
    // One day from Tuesday slot 5 ends at Wednesday slot 4.
    EXPECT_EQ(At(2, 4), EndOf(1, 6));
}

//            Mon        Tue        Wed
// 1 A        [=========]
// 2 B = A    ALAP, no successors: ends in the project's last slot
// 3 D        [== D ==============================]
TEST_F(AlapPassTest, AlapTaskWithoutSuccessorsEndsAtTheProjectFinish)
{
    // In the first case D's 3 days end at Wednesday slot 31, which becomes the project finish. B's
    // one day is then placed in Wednesday 0..31.
    const struct {
        const char* name;
        test::TaskSetup d;
        Point bStart, bEnd, finish;
    } cases[] = {
        {"AnotherTaskEndsLater", test::Task(3), At(2, 0), At(2, 31), At(2, 31)},
        // B ends last itself: it stays where the forward pass put it, after A.
        {"ItEndsLastItself", test::Task(0, 4), At(1, 0), At(1, 31), At(1, 31)},
    };
    for (const auto& c : cases) {
        UseSubprojects(1);
        AddTask(1, test::Task(1).Named("A"));
        AddTask(1, test::Task(1).Named("B").After({1}).Alap());
        AddTask(1, test::TaskSetup(c.d).Named("D"));
        ASSERT_TRUE(Recalculate());
        EXPECT_EQ(c.bStart, StartOf(1, 2)) << c.name;
        EXPECT_EQ(c.bEnd, EndOf(1, 2)) << c.name;
        // The finish point is read from the globals that the pass sets.
        EXPECT_EQ(c.finish, (Point{g_ProjectFinishDate, g_ProjectFinishSlot})) << c.name;
    }
}

// The Asap field holds -1 for ASAP and 0 for ALAP, as the checks below expect.
class AsapAlapCommandsTest : public test::ScheduleTest {
protected:
    void SetUp() override
    {
        ScheduleTest::SetUp();
        AddTask(1, test::Task(1));
        AddTask(1, test::Task(1).After({1}));
        AddTask(1, test::Task(1).After({2}).Alap());
        AddTask(1, test::Task(4));
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
    }
    // Reads the copy loaded into g_SubprojectFiles rather than the store, so it shows what the
    // commands changed in the loaded subproject.
    static int16_t LoadedMode(int t) { return GetTask(g_SubprojectFiles, t).Asap; }
};

TEST_F(AsapAlapCommandsTest, RefusalsSayWhyAndChangeNothing)
{
    // The note is compared byte for byte, including its CRLF line breaks.
    const std::string levellingNote = "Tasks cannot be set to ALAP while Resource Leveling is enabled.\r\n"
                                      "If you wish to disable Resource Leveling, use the menu entry for\r\n"
                                      "Options and Overall and toggle Resource Leveling to Off.";
    const struct {
        const char* name;
        bool alap;   // the command: SetTaskAlap, else SetTaskAsap
        int16_t task;
        int16_t levelling;
        const char* prompt;
        const char* title;
    } cases[] = {
        {"AlapWhileLevelling", true, 2, -1, levellingNote.c_str(), "Note"},
        // The levelling refusal comes before every other.
        {"LevellingBeforeNoTask", true, -1, -1, levellingNote.c_str(), "Note"},
        {"LevellingBeforeFirstTask", true, 1, -1, levellingNote.c_str(), "Note"},
        {"LevellingBeforeAlreadyAlap", true, 3, -1, levellingNote.c_str(), "Note"},
        {"AlapWithoutTask", true, -1, 0, "No Task Selected", ""},
        {"AsapWithoutTask", false, 0, 0, "No Task Selected", ""},
        {"AsapBeyondTheTasks", false, 5, 0, "No Task Selected", ""},
        {"FirstTaskCannotBeAlap", true, 1, 0, "First Task Cannot be ALAP", ""},
        {"AlreadyAsap", false, 2, 0, "Task is Already ASAP", ""},
        {"AlreadyAlap", true, 3, 0, "Task is Already ALAP", ""},
    };
    for (const auto& c : cases) {
        services->messages.clear();
        g_CurrentTask = c.task;
        // -1 turns resource levelling on and 0 turns it off. In every levelling case that refusal
        // is the only message shown.
        g_ResourceLevelling = c.levelling;
        c.alap ? SetTaskAlap() : SetTaskAsap();
        ASSERT_EQ(1u, services->messages.size()) << c.name;
        EXPECT_EQ(c.prompt, services->messages[0].prompt) << c.name;
        EXPECT_EQ(c.title, services->messages[0].title) << c.name;
        EXPECT_EQ(0, services->messages[0].buttons) << c.name;
        // After any refusal, all four loaded modes are still as SetUp left them.
        EXPECT_EQ((std::vector<int16_t>{-1, -1, 0, -1}),
                  (std::vector<int16_t>{LoadedMode(1), LoadedMode(2), LoadedMode(3), LoadedMode(4)}))
            << c.name;
    }
}

TEST_F(AsapAlapCommandsTest, TaskSwitchesBetweenAsapAndAlap)
{
    g_CurrentTask = 2;
    // A valid switch changes the loaded record and shows no message.
    SetTaskAlap();
    EXPECT_EQ(0, LoadedMode(2));
    g_CurrentTask = 3;
    SetTaskAsap();
    EXPECT_EQ(-1, LoadedMode(3));
    EXPECT_TRUE(services->messages.empty());
}

// Task 3 (ALAP, no successors) sits at the project finish, the end of task 4 on
// Thursday; back to ASAP it follows task 2 on Wednesday.
TEST_F(AsapAlapCommandsTest, SettingAllTasksAsapAsksFirstAndRecalculates)
{
    ASSERT_TRUE(Recalculate());
    // Task 4 runs Monday to Thursday and sets the project finish, so task 3 (ALAP, no successors)
    // takes Thursday.
    EXPECT_EQ(At(3, 0), StartOf(1, 3));
    g_CurrentTask = 2;
    LoadSubproject(g_CurrentSubproject);
    ShowTaskDetails(g_CurrentTask);   // the info bar shows the selected task, whose duration the commit takes
    // The queued No answer declines the prompt. Task 3 stays ALAP in the schedule fields and the
    // project is not marked dirty.
    services->answers = {kAnswerNo};
    SetAllTasksAsap();
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("This will set all tasks in project for As Soon As Possible Calculation.\r\n"
              "This operation cannot be undone. Proceed?",
              services->messages[0].prompt);
    EXPECT_EQ("Set All Tasks as ASAP", services->messages[0].title);
    EXPECT_EQ(4, services->messages[0].buttons);
    EXPECT_EQ(0, Fields(1, 3).asap);
    EXPECT_EQ(0, g_ProjectDirty);
    services->answers = {kAnswerYes};
    // After Yes, every task becomes ASAP in both the fields and the loaded copy. The schedule is
    // recalculated, so task 3 follows task 2 on Wednesday, the project is marked dirty and the
    // selection is kept.
    SetAllTasksAsap();
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(-1, Fields(1, t).asap) << t;
    EXPECT_EQ(-1, LoadedMode(3));
    EXPECT_EQ(At(2, 0), StartOf(1, 3));
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ(2, g_CurrentTask);
}

}  // namespace
}  // namespace tw
