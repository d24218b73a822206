#include "schedule/ForwardPass.h"

#include "ScheduleTestSupport.h"
#include "calendar/CalendarTestSupport.h"
#include "schedule/Schedule.h"
#include "schedule/TaskLinks.h"

#include <filesystem>

namespace tw {
namespace {

using test::At;
using test::Point;

using ForwardPassTest = test::ScheduleTest;

//             Mon        Tue        Wed        Thu        Fri
// 1.1 A       [====================]                                2 days
// 1.2 B       [===============================]                     3 days
// 2.1 C = A, B (interlocks)                    [=========]          1 day, after B, the later
// 2.2 D = C                                               [====]    16 slots
// 1.3 E = C (interlock), A                                [         milestone in the slot after C
// 1.4 F = E                                               [==]      8 slots, in E's own slot
// 1.5 G = 1.6, 1.6 H = 1.7, 1.7 J: a chain against task order
TEST_F(ForwardPassTest, ChainsFanInAndFanOutAcrossSubprojects)
{
    UseSubprojects(2);
    AddTask(1, test::Task(2).Named("A"));
    AddTask(1, test::Task(3).Named("B"));
    AddTask(2, test::Task(1).Named("C").After({Interlock(1, 1), Interlock(1, 2)}).StartingAt(At(9, 9)));
    AddTask(2, test::Task(0, 16).Named("D").After({1}));
    AddTask(1, test::Task(0).Named("E").After({Interlock(2, 1), 1}));
    AddTask(1, test::Task(0, 8).Named("F").After({3}));
    AddTask(1, test::Task(1).Named("G").After({6}));
    AddTask(1, test::Task(1).Named("H").After({7}));
    AddTask(1, test::Task(1).Named("J").After({4}));
    EXPECT_TRUE(Recalculate());
    const struct {
        int s, t;
        Point start, end;
    } expected[] = {
        {1, 1, At(0, 0), At(1, 31)}, {1, 2, At(0, 0), At(2, 31)}, {2, 1, At(3, 0), At(3, 31)},
        {2, 2, At(4, 0), At(4, 15)}, {1, 3, At(4, 0), At(4, 0)},  {1, 4, At(4, 0), At(4, 7)},
        {1, 7, At(4, 8), At(7, 7)},  {1, 6, At(7, 8), At(8, 7)},  {1, 5, At(8, 8), At(9, 7)},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.start, StartOf(e.s, e.t)) << e.s << "." << e.t;
        EXPECT_EQ(e.end, EndOf(e.s, e.t)) << e.s << "." << e.t;
        EXPECT_EQ(-1, Slots(e.s, e.t)[kMarkSlot]);
    }
    EXPECT_TRUE(services->messages.empty());
    EXPECT_FALSE(std::filesystem::exists(Path("TASKERR.TXT")));
}

// The successor of a predecessor P that starts at `start` with (days, slots).
TEST_F(ForwardPassTest, SuccessorStartsInTheNextWorkingSlotOrInAMilestonesOwn)
{
    const struct {
        const char* name;
        Point start;
        int16_t days, slots;
        Point successorStart;
    } cases[] = {
        {"MilestoneLetsItsSuccessorStartInItsSlot", At(0, 10), 0, 0, At(0, 10)},
        {"OneSlotTaskIsFollowedOneSlotLater", At(0, 10), 0, 1, At(0, 11)},
        {"LastSlotOfFridayIsFollowedOnMonday", At(4, 0), 1, 0, At(7, 0)},
        {"SlotsBeyondTheDayRunIntoTheNext", At(0, 20), 0, 20, At(1, 8)},
    };
    for (const auto& c : cases) {
        UseSubprojects(1);
        AddTask(1, test::Task(c.days, c.slots).StartingAt(c.start));
        AddTask(1, test::Task(0, 1).After({1}));
        ASSERT_TRUE(Recalculate()) << c.name;
        EXPECT_EQ(c.successorStart, StartOf(1, 2)) << c.name;
    }
}

// Monday is a custom day of 48 slots (6 AM to 6 PM), longer than the standard day.
//   A: Monday slot 30 .. 40          (the end plus one slot, 41, lies beyond 32)
//   B: Tuesday slot 0, one slot
//   C = A, B: must start after B, in Tuesday slot 1, never in Monday slot 41.
TEST_F(ForwardPassTest, DrivingPredecessorOnADayLongerThanTheStandardDay)
{
    test::AddCustomWorkDay(test::kMonday, test::Shifts(24, 71));
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
    AddTask(1, test::Task(0, 11).Named("A").StartingAt(At(0, 30)));
    AddTask(1, test::Task(0, 1).Named("B").StartingAt(At(1, 0)));
    AddTask(1, test::Task(0, 4).Named("C").After({1, 2}));
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ(At(0, 40), EndOf(1, 1));
    EXPECT_EQ(At(1, 1), StartOf(1, 3));
    EXPECT_EQ(At(1, 4), EndOf(1, 3));
}

// Subproject 1 has 10 tasks; subproject 2 none; "Pour concrete" names task 12;
// the unnamed task in subproject 3 names a task of subproject 2 and nothing else.
TEST_F(ForwardPassTest, InvalidPredecessorsAreRemovedAndLogged)
{
    UseSubprojects(3);
    for (int t = 1; t <= 9; ++t) AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).Named("  Pour concrete  ").After({1, 12, 2, 3}).StartingAt(At(5, 0)));
    AddTask(3, test::Task(1).Named(" ").After({Interlock(2, 1)}).StartingAt(At(2, 5)));
    EXPECT_TRUE(Recalculate());
    EXPECT_EQ((std::array<int16_t, 8>{0, 1, 2, 3, 0, 0, 0, -1}), Slots(1, 10));
    EXPECT_EQ((std::array<int16_t, 8>{0, 0, 0, 0, 0, 0, 0, -1}), Slots(3, 1));
    EXPECT_EQ(At(1, 0), StartOf(1, 10));
    EXPECT_EQ(At(0, 0), StartOf(3, 1)) << "its only predecessor removed, it starts at the project start";
    EXPECT_EQ("----  Log of Tasks With Predecessors Deleted ----\r\n"
              " The program has determined that the following   \r\n"
              " tasks each had one or more invalid predecessors.\r\n"
              " Those predecessors were removed from the        \r\n"
              " project database.                               \r\n"
              "                                                 \r\n"
              " You should review each of these tasks to see    \r\n"
              " if their list of predecessors now needs to be   \r\n"
              " updated.                                        \r\n"
              "                                                 \r\n"
              " Task \\ SubProject                               \r\n"
              " ---------------------------------------------   \r\n"
              "Pour concrete \\ Sub 1\r\n"
              "[ no name listed ] \\ Sub 2\r\n",
              ReadBytes(Path("TASKERR.TXT")));
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ(" The program has determined that some tasks     \r\n"
              " had one or more invalid predecessors.          \r\n"
              " Those predecessors were removed from the       \r\n"
              " project database.                              \r\n"
              "                                                \r\n"
              " The changes are recorded in file TASKERR.TXT   \r\n"
              " Open that file and then review the listed      \r\n"
              " tasks to determine if they need to be updated. ",
              services->messages[0].prompt);
    EXPECT_EQ("Notice", services->messages[0].title);
    EXPECT_EQ(0, services->messages[0].buttons);
    // The next pass finds nothing more to remove and keeps the task where it now starts.
    EXPECT_TRUE(Recalculate());
    EXPECT_EQ(1u, services->messages.size());
    EXPECT_EQ(At(0, 0), StartOf(3, 1));
}

TEST_F(ForwardPassTest, LoopFailsThePassWithoutALogAndPlacesWhatItCan)
{
    AddTask(1, test::Task(1).After({2}));
    AddTask(1, test::Task(1).After({1}));
    AddTask(1, test::Task(2).StartingAt(At(1, 0)));
    EXPECT_FALSE(Recalculate());
    EXPECT_EQ(At(2, 31), EndOf(1, 3));
    EXPECT_EQ(0, Slots(1, 1)[kMarkSlot]);
    EXPECT_EQ(-1, Slots(1, 3)[kMarkSlot]);
    EXPECT_FALSE(std::filesystem::exists(Path("TASKERR.TXT")));
    EXPECT_TRUE(services->messages.empty());
}

// A task of two days from Monday slot 0; the fake clock's today is in December 2025.
TEST_F(ForwardPassTest, ProgressPointAndLateFollowThePercentComplete)
{
    const double nextYear = DateSerial(2026, 1, 5);   // a Monday after today
    const struct {
        const char* name;
        Point start;
        int16_t percent;
        Point progress;
        int16_t late;
    } cases[] = {
        {"NotStartedInThePast", At(0, 0), 0, At(0, 0), -1},
        {"HalfOfTwoDaysIsTheEndOfTheFirst", At(0, 0), 50, At(0, 31), -1},
        {"DoneIsNeverLate", At(0, 0), 100, At(1, 31), 0},
        {"NotStartedInTheFuture", Point{nextYear, 0}, 0, Point{nextYear, 0}, 0},
    };
    for (const auto& c : cases) {
        UseSubprojects(1);
        AddTask(1, test::Task(2).StartingAt(c.start).Done(c.percent));
        ASSERT_TRUE(Recalculate()) << c.name;
        const ScheduleFields task = Fields(1, 1);
        EXPECT_EQ(c.progress, (Point{task.progressDate, task.progressSlot})) << c.name;
        EXPECT_EQ(c.late, task.late) << c.name;
    }
}

// The percents complete are kept between passes while the assignment file is
// unchanged; a percent typed in between, or a store opened afresh, is read.
TEST_F(ForwardPassTest, PercentChangedBetweenPassesMovesTheProgressPoint)
{
    AddTask(1, test::Task(2));
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ(At(0, 0), (Point{Fields(1, 1).progressDate, Fields(1, 1).progressSlot}));
    PutPercentComplete(g_StoreFiles, StoreRecord(1, 1), 50);
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ(At(0, 31), (Point{Fields(1, 1).progressDate, Fields(1, 1).progressSlot}));
    ASSERT_TRUE(OpenProjectWorkFiles());
    PutPercentComplete(g_StoreFiles, StoreRecord(1, 1), 100);
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ(At(1, 31), (Point{Fields(1, 1).progressDate, Fields(1, 1).progressSlot}));
}

// Only the counted tasks' percents are read: a task counted after a pass, whose
// record held its percent already (writing it again changes no byte), is read then.
TEST_F(ForwardPassTest, TaskCountedAfterAPassHasItsPercentRead)
{
    AddTask(1, test::Task(2));
    PutPercentComplete(g_StoreFiles, StoreRecord(1, 2), 50);
    ASSERT_TRUE(Recalculate());
    AddTask(1, test::Task(2).Done(50));
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ(At(0, 31), (Point{Fields(1, 2).progressDate, Fields(1, 2).progressSlot}));
}

TEST_F(ForwardPassTest, EarlierStartLowersTheProjectStartAndIsKept)
{
    AddTask(1, test::Task(1).StartingAt(At(-7, 3)));
    AddTask(1, test::Task(1).StartingAt(At(20, 0)));
    AddTask(1, test::Task(1).After({1}));
    g_LatestTaskEnd = 0;
    ASSERT_TRUE(Recalculate());
    EXPECT_EQ(test::kMonday - 7, g_ProjectStartDate);
    EXPECT_EQ(At(-7, 3), StartOf(1, 1));
    EXPECT_EQ(At(-6, 3), StartOf(1, 3));
    EXPECT_EQ(test::kMonday + 20, g_LatestTaskEnd) << "the latest end stored before the pass";
}

TEST_F(ForwardPassTest, DateThatCannotBeComputedFailsThePassAndKeepsTheTask)
{
    AddTask(1, test::Task(1).StartingAt(At(1, 4)));
    for (int weekday = 1; weekday <= 7; ++weekday) g_WeekdayCalendar[weekday].NonWorkingFlag = -1;
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
    EXPECT_FALSE(Recalculate());
    EXPECT_EQ(At(1, 4), EndOf(1, 1)) << "the end as stored, not today";
    EXPECT_EQ(At(1, 4), StartOf(1, 1));
}

TEST_F(ForwardPassTest, LevellingLinkCountsOnlyWhileLevellingIsOn)
{
    AddTask(1, test::Task(1));
    AddTask(1, test::Task(1));
    SetLinks(1, 2, {0, 0, 0, 0, 0, 1});
    g_ResourceLevelling = 0;
    ASSERT_TRUE(CalculateSchedule());
    EXPECT_EQ(At(0, 0), StartOf(1, 2));
    g_ResourceLevelling = -1;
    ASSERT_TRUE(CalculateSchedule());
    EXPECT_EQ(At(1, 0), StartOf(1, 2));
}

// A pass keeps the network it linked, and its tasks' fields, for the next one;
// an edit between the two that changes the links, the tasks or the subprojects
// is seen by the second.
TEST_F(ForwardPassTest, LinksAndTasksChangedBetweenPassesAreFollowed)
{
    const struct {
        const char* name;
        void (*edit)();
        int s, t;
        Point start;
    } rows[] = {
        {"LinkAdded", [] { SetLinks(1, 2, {1}); }, 1, 2, At(2, 0)},
        {"LinkRepointed", [] { SetLinks(1, 3, {1}); }, 1, 3, At(2, 0)},
        {"TaskAdded", [] { AddTask(1, test::Task(1).After({3})); }, 1, 4, At(2, 0)},
        {"DurationTyped", [] { ChangeStoredTask(1, 2, [](TaskRecord& task) { task.DurationDays = 3; }); }, 1, 3, At(3, 0)},
        {"StartTyped",
         [] {
             ChangeStoredTask(1, 2, [](TaskRecord& task) {
                 task.StartDate = At(3, 0).date;
                 task.StartSlot = 0;
             });
         },
         1, 3, At(4, 0)},
        {"SubprojectAdded",
         [] {
             g_SubprojectCount = 2;
             AddTask(2, test::Task(1).After({Interlock(1, 1)}));
         },
         2, 1, At(2, 0)},
    };
    for (const auto& row : rows) {
        UseSubprojects(1);
        AddTask(1, test::Task(2));
        AddTask(1, test::Task(1));
        AddTask(1, test::Task(1).After({2}));
        // The first pass marks the links placed; the second writes none and keeps its network.
        ASSERT_TRUE(Recalculate()) << row.name;
        ASSERT_TRUE(Recalculate()) << row.name;
        ASSERT_EQ(At(1, 0), StartOf(1, 3)) << row.name;
        row.edit();
        ASSERT_TRUE(Recalculate()) << row.name;
        EXPECT_EQ(row.start, StartOf(row.s, row.t)) << row.name;
    }
}

TEST_F(ForwardPassTest, SingleTaskKeepsItsStartOrFollowsItsPredecessors)
{
    AddTask(1, test::Task(2));
    AddTask(1, test::Task(1).After({1}).StartingAt(At(0, 16)));
    ASSERT_TRUE(ScheduleTaskForward(StoreRecord(1, 2), -1));
    EXPECT_EQ(At(0, 16), StartOf(1, 2));
    EXPECT_EQ(At(1, 15), EndOf(1, 2));
    ASSERT_TRUE(ScheduleTaskForward(StoreRecord(1, 1), -1));
    ASSERT_TRUE(ScheduleTaskForward(StoreRecord(1, 2), 0));
    EXPECT_EQ(At(2, 0), StartOf(1, 2));
}

}  // namespace
}  // namespace tw
