#include "schedulewindows/AddPredecessor.h"

#include "schedule/ScheduleTestSupport.h"
#include "schedule/TaskLinks.h"
#include "app/BusyGuard.h"
#include "platform/FakeServices.h"
#include "store/Paging.h"
#include "app/WindowNames.h"

#include <filesystem>
#include <tuple>
#include <vector>

namespace tw {
namespace {

using test::At;
using test::kMonday;
using test::Point;

const char* const kLoopPrompt = "Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop";

class AddPredecessorTest : public test::ScheduleTest {
protected:
    // Puts task t of subproject s into its own grid cell.
    static void PlaceAt(int s, int t, int16_t row, int16_t col)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
        task.Row = row;
        task.Col = col;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
    }
    // The store scheduled and subproject 1 loaded, as the program holds it between edits.
    static void Open()
    {
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
    }
    // Links (slots 1..6; 7 is every pass's scratch mark) and dates of every task of every subproject.
    using TaskState = std::tuple<std::vector<int16_t>, Point, Point>;
    static std::vector<TaskState> ProjectState()
    {
        std::vector<TaskState> state;
        for (int s = 1; s <= g_SubprojectCount; ++s)
            for (int t = 1; t <= g_Subprojects[s].TaskCount; ++t) {
                const auto slots = Slots(s, t);
                std::vector<int16_t> links(slots.begin() + kFirstPredecessorSlot, slots.begin() + kMarkSlot);
                state.emplace_back(std::move(links), StartOf(s, t), EndOf(s, t));
            }
        return state;
    }
    std::vector<ShownMessage>& Messages() { return services->messages; }
};

//            Mon        Tue
// 1 A        [=========]            row 0, column 0
// 2 B = A               [=========] row 1, moves from column 0 to 1
TEST_F(AddPredecessorTest, AcceptedLinkIsScheduledRepositionedAndShown)
{
    AddTask(1, test::Task(1).Named("A"));
    AddTask(1, test::Task(1).Named("B"));
    PlaceAt(1, 2, 1, 0);
    Open();
    AddPredecessor(1, 2);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(1, Slots(1, 2)[1]);
    EXPECT_EQ(At(1, 0), StartOf(1, 2));
    EXPECT_EQ(1, GetTask(g_SubprojectFiles, 2).Col);
    EXPECT_EQ(2, g_CurrentTask);
    EXPECT_EQ("B", Form(kMainForm)["Text4"].text);
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ(kPointerHourglass, Form(kMainForm).mousePointer);
}

// B already follows A but still starts on Monday: nothing recalculates it.
TEST_F(AddPredecessorTest, ListedPredecessorChangesNothing)
{
    AddTask(1, test::Task(1).Named("A"));
    AddTask(1, test::Task(1).Named("B"));
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    SetLinks(1, 2, {1});
    PutLinks(g_SubprojectFiles, 2, GetLinks(g_StoreFiles, StoreRecord(1, 2)));
    AddPredecessor(1, 2);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ((std::array<int16_t, 8>{0, 1, 0, 0, 0, 0, 0, 0}), Slots(1, 2));
    EXPECT_EQ(At(0, 0), StartOf(1, 2));
    EXPECT_EQ(2, g_CurrentTask);
    EXPECT_EQ(0, g_ProjectDirty);
}

// Task 7 follows four of tasks 2..6, or holds a code that names no task;
// task 1 joins it in the lowest free slot.
TEST_F(AddPredecessorTest, NewPredecessorTakesTheLowestFreeSlot)
{
    struct Case {
        const char* name;
        std::initializer_list<int16_t> before;
        std::array<int16_t, 8> after;
    };
    const Case cases[] = {
        {"Slot1EmptyAndTheRestFull", {0, 3, 4, 5, 6}, {0, 1, 3, 4, 5, 6, 0, 0}},
        {"InvalidCodeCountsAsFree", {150, 3, 4, 5, 6}, {0, 1, 3, 4, 5, 6, 0, 0}},
        {"GapInTheMiddle", {2, 3, 0, 5, 6}, {0, 2, 3, 1, 5, 6, 0, 0}},
    };
    for (const Case& c : cases) {
        g_Subprojects[1].TaskCount = 0;
        for (int t = 1; t <= 7; ++t) AddTask(1, test::Task(1));
        Open();
        // Written after the schedule run, which would have dropped the invalid code.
        PutPredecessors(g_SubprojectFiles, 7, c.before);
        AddPredecessor(1, 7);
        auto slots = Slots(1, 7);
        slots[kMarkSlot] = 0;
        EXPECT_EQ(c.after, slots) << c.name;
        EXPECT_TRUE(Messages().empty()) << c.name;
    }
}

// Task 7 follows 2..6, all of them one day long, and was last scheduled with
// a stale start: the warning comes, and the recalculation still runs.
TEST_F(AddPredecessorTest, SixthPredecessorIsRefusedAndTheScheduleStillFollows)
{
    for (int t = 1; t <= 6; ++t) AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({2, 3, 4, 5, 6}));
    Open();
    g_CurrentView = "pert";   // the Planning View's redraw would select a cell, which marks the project changed
    TaskRecord stale = GetTask(g_StoreFiles, StoreRecord(1, 7));
    stale.StartDate = stale.EndDate = kMonday + 7;
    PutTask(g_StoreFiles, StoreRecord(1, 7), stale);
    LoadSubproject(g_CurrentSubproject);
    AddPredecessor(1, 7);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ("A Task Cannot Have More Than 5 Predecessors", Messages()[0].prompt);
    EXPECT_EQ(kOkOnly, Messages()[0].buttons);
    EXPECT_EQ("Warning", Messages()[0].title);
    EXPECT_EQ(2, Slots(1, 7)[1]);
    EXPECT_EQ(6, Slots(1, 7)[5]);
    EXPECT_EQ(At(1, 0), StartOf(1, 7));
    EXPECT_EQ(0, g_ProjectDirty);
}

// Subproject 1: 1 A, 2 B = A, 3 C = X (interlock); subproject 2: 1 X = B (interlock).
//            Mon        Tue        Wed        Thu
// 1 A        [=========]
// 2 B = A               [=========]
// X = B                            [=========]
// 3 C = X                                     [=========]
TEST_F(AddPredecessorTest, CircularLinkIsRefusedAndLeavesLinksAndDatesAsTheyWere)
{
    struct Case {
        const char* name;
        int16_t predecessor, task;
        bool safetyCopyBlocked;
    };
    const Case cases[] = {
        {"SelfLink", 2, 2, false},
        {"DirectLoop", 2, 1, false},
        {"LoopThroughAnotherSubproject", 3, 1, false},
        {"LoopWithoutASafetyCopy", 3, 2, true},
    };
    for (const Case& c : cases) {
        UseSubprojects(2);
        AddTask(1, test::Task(1).Named("A"));
        AddTask(1, test::Task(1).Named("B").After({1}));
        AddTask(1, test::Task(1).Named("C").After({Interlock(2, 1)}));
        AddTask(2, test::Task(1).Named("X").After({Interlock(1, 2)}));
        for (int t = 1; t <= 3; ++t) PlaceAt(1, t, static_cast<int16_t>(t - 1), 0);   // the redraw selects the task's own cell
        Open();
        std::filesystem::remove_all(Path("tback1.dat"));
        if (c.safetyCopyBlocked) std::filesystem::create_directory(Path("tback1.dat"));
        const std::vector<TaskState> before = ProjectState();
        Messages().clear();

        AddPredecessor(c.predecessor, c.task);

        ASSERT_EQ(1u, Messages().size()) << c.name;
        EXPECT_EQ(kLoopPrompt, Messages()[0].prompt) << c.name;
        EXPECT_EQ(kOkOnly, Messages()[0].buttons) << c.name;
        EXPECT_EQ("Error", Messages()[0].title) << c.name;
        EXPECT_EQ(before, ProjectState()) << c.name;
        EXPECT_EQ(Slots(1, c.task), GetLinks(g_SubprojectFiles, c.task).Slot) << c.name;
        EXPECT_EQ(At(3, 0), StartOf(1, 3)) << c.name;
        EXPECT_EQ(c.task, g_CurrentTask) << c.name;
    }
}

}  // namespace
}  // namespace tw
