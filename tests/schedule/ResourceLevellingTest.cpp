#include "schedule/ResourceLevelling.h"

#include "ScheduleTestSupport.h"
#include "start/Startup.h"
#include "mainwindow/InfoWindows.h"
#include "start/InfoWindowControls.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"

namespace tw {
namespace {

using test::At;
using test::Point;

const std::string kProblem = "Problem Encountered Leveling Resources.\r\nWill Present Regular Schedule.";

// Presses Cancel of the progress box during one of the levelling's yields, and
// notes whether the box showed its Cancel button and text while it ran.
class CancellingServices : public FakeServices {
public:
    void Yield() override
    {
        FakeServices::Yield();
        FormState& box = Form(kAnnounceForm);
        const bool showing = box.visible && box["Command1"].visible &&
                             box["Label1"].caption == "Schedule being updated with Resource leveling.";
        shownWithCancel = shownWithCancel || showing;
        if (yields == cancelAtYield) AnnounceCancelClick();
    }
    int cancelAtYield = 0;
    bool shownWithCancel = false;
};

class ResourceLevellingTest : public test::ScheduleTest {
protected:
    void SetUp() override
    {
        ScheduleTest::SetUp();
        g_ResourceLevelling = -1;
    }
    struct Use {
        std::string name;
        float load;
        float maximum;
    };
    static void Assign(int s, int t, const std::vector<Use>& uses)
    {
        TaskResourceRecord r = GetTaskResources(g_StoreFiles, StoreRecord(s, t));
        r.ResourceCount = static_cast<int16_t>(uses.size());
        for (size_t i = 0; i < uses.size(); ++i) {
            r.EffectiveLoad[i + 1] = uses[i].load;
            r.Resources[i + 1].Quantity = uses[i].maximum;
            r.Resources[i + 1].Name = FixedText(uses[i].name, kResourceNameWidth);
        }
        PutTaskResources(g_StoreFiles, StoreRecord(s, t), r);
    }
    // A task of the given length at `start` that needs one crane of the one there is.
    static int16_t CraneTask(int s, test::TaskSetup shape, float load = 1, const std::string& name = "Crane")
    {
        const int16_t t = AddTask(s, shape);
        Assign(s, t, {{name, load, 1}});
        return t;
    }
    static int16_t LevellingLink(int s, int t) { return Slots(s, t)[kLevellingSlot]; }
    // Task t of subproject s takes a new duration in days, keeping its dates until the next pass.
    static void SetDuration(int s, int t, int16_t days)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
        task.DurationDays = days;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
    }
    void ExpectBoxHidden()
    {
        FormState& box = Form(kAnnounceForm);
        EXPECT_FALSE(box.visible);
        EXPECT_FALSE(box["Command1"].visible);
        EXPECT_EQ("", box["Label1"].caption);
    }
};

//            Mon        Tue        Wed        Thu        Fri        Mon
// A          [==========================]                                  crane
// B regular             [==========================]                       crane
// B levelled                                  [==========================]
TEST_F(ResourceLevellingTest, LaterStartingTaskWaitsBehindTheOneItCollidesWith)
{
    const struct {
        const char* name;
        int bSubproject;
        int16_t link;   // B's levelling link to A
    } cases[] = {
        {"SameSubproject", 1, 1},
        {"OtherSubproject", 2, Interlock(1, 1)},
    };
    for (const auto& c : cases) {
        UseSubprojects(2);
        CraneTask(1, test::Task(3).Named("A"));
        const int16_t b = CraneTask(c.bSubproject, test::Task(3).Named("B").StartingAt(At(1, 0)));
        EXPECT_TRUE(Recalculate()) << c.name;
        EXPECT_EQ(0, LevellingLink(1, 1)) << c.name;
        EXPECT_EQ(c.link, LevellingLink(c.bSubproject, b)) << c.name;
        EXPECT_EQ(At(3, 0), StartOf(c.bSubproject, b)) << c.name;
        EXPECT_EQ(At(7, 31), EndOf(c.bSubproject, b)) << c.name;
        EXPECT_TRUE(services->messages.empty()) << c.name;
        ExpectBoxHidden();
    }
}

// A: Monday slot 0 .. Friday slot 10; B starts on Friday in slot 10 or 11.
TEST_F(ResourceLevellingTest, SharedSlotCountsAsOverlapAndNamesMatchTrimmed)
{
    const struct {
        const char* name;
        Point bStart;
        std::string bResource;
        int16_t link;
    } cases[] = {
        {"SharedSlotOverlaps", At(4, 10), "Crane", 1},
        {"NextSlotDoesNot", At(4, 11), "Crane", 0},
        {"NamesMatchWithoutSurroundingBlanks", At(4, 10), "  Crane ", 1},
        {"LetterCaseMatters", At(4, 10), "crane", 0},
    };
    for (const auto& c : cases) {
        UseSubprojects(1);
        CraneTask(1, test::Task(4, 11).Named("A"));
        CraneTask(1, test::Task(1).Named("B").StartingAt(c.bStart), 1, c.bResource);
        EXPECT_TRUE(Recalculate()) << c.name;
        EXPECT_EQ(c.link, LevellingLink(1, 2)) << c.name;
    }
}

TEST_F(ResourceLevellingTest, EqualStartsLeaveTheLowerSubprojectInPlace)
{
    UseSubprojects(2);
    CraneTask(2, test::Task(1).Named("A"));
    CraneTask(1, test::Task(1).Named("B"));
    EXPECT_TRUE(Recalculate());
    EXPECT_EQ(0, LevellingLink(1, 1));
    EXPECT_EQ(Interlock(1, 1), LevellingLink(2, 1));
    EXPECT_EQ(At(1, 0), StartOf(2, 1));
}

// A milestone and a task without resources take no part: one task is left, so
// nothing is levelled, and links left from an earlier run are cleared.
TEST_F(ResourceLevellingTest, MilestonesAndTasksWithoutResourcesTakeNoPart)
{
    CraneTask(1, test::Task(1).Named("A"));
    CraneTask(1, test::Task(0).Named("Milestone"));
    AddTask(1, test::Task(1).Named("No resources"));
    SetLinks(1, 3, {0, 0, 0, 0, 0, 1});
    EXPECT_TRUE(Recalculate());
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(0, LevellingLink(1, t)) << t;
    EXPECT_EQ(At(0, 0), StartOf(1, 3));
    EXPECT_TRUE(services->messages.empty());
    ExpectBoxHidden();
}

TEST_F(ResourceLevellingTest, OwnNeedAboveTheMaximumIsReportedFromTheSecondPositionOn)
{
    const struct {
        const char* name;
        float loadA, loadB;
        bool reported;
        int16_t link;
    } cases[] = {
        {"SecondTaskNeedsMoreThanThereIs", 1, 2, true, 0},
        {"FirstTaskIsNeverTested", 2, 1, false, 1},
    };
    for (const auto& c : cases) {
        UseSubprojects(1);
        services->messages.clear();
        CraneTask(1, test::Task(1).Named("A"), c.loadA);
        CraneTask(1, test::Task(1).Named("B"), c.loadB);
        EXPECT_TRUE(Recalculate()) << c.name;
        EXPECT_EQ(c.link, LevellingLink(1, 2)) << c.name;
        ASSERT_EQ(c.reported ? 1u : 0u, services->messages.size()) << c.name;
        if (!c.reported) continue;
        EXPECT_EQ("Cannot level resources.\r\nTask : " + FixedText("B", kTaskNameWidth) + "\r\nin project : " +
                      FixedText("Project 1", kSummaryTitleWidth) +
                      "\r\nrequires more of resource: Crane\r\nthan has been specified as available.",
                  services->messages[0].prompt);
        EXPECT_EQ("Problem", services->messages[0].title);
    }
}

//            Mon        Tue        Wed        Thu        Fri
// D          [================================]              crane
// A             [==========]                                  crane: collides with D
// B = A                     [                                 welder, one slot
// A's candidates in order of their end: B first, but A after its own successor
// would close a loop, so A waits behind D.
TEST_F(ResourceLevellingTest, CandidateThatClosesALoopIsPassedOver)
{
    CraneTask(1, test::Task(3).Named("D"));
    CraneTask(1, test::Task(1).Named("A").StartingAt(At(0, 2)));
    AddTask(1, test::Task(0, 1).Named("B").After({2}));
    Assign(1, 3, {{"Welder", 1, 1}});
    EXPECT_TRUE(Recalculate());
    EXPECT_EQ(1, LevellingLink(1, 2)) << "behind D, not behind its own successor B";
    EXPECT_EQ(0, LevellingLink(1, 3));
    EXPECT_EQ(At(3, 0), StartOf(1, 2));
    EXPECT_EQ(At(4, 0), StartOf(1, 3));
    EXPECT_TRUE(services->messages.empty());
}

// P is ALAP: after the regular pass it sits late, right before Q, and collides
// with A. A's first candidate is its own successor B, which closes a loop; the
// failed pass leaves P at its early dates (no ALAP pass runs), where A seems
// free. That candidate is put back all the same, and A waits behind P instead.
//            Mon     Tue     Wed     Thu     Fri     Mon
// X          [======]
// Y          [==========================================]
// P regular                          [==============]          ALAP, after X, crane
// P early            [==============]
// A                                  [======]                  crane
// B = A                                      [======]          welder
// Q = P, Y                                                   [======]
TEST_F(ResourceLevellingTest, CandidateThatClosesALoopIsPutBackEvenWhereItSeemsToFree)
{
    AddTask(1, test::Task(1).Named("B").After({3}));
    Assign(1, 1, {{"Welder", 1, 1}});
    CraneTask(1, test::Task(2).Named("P").After({4}).Alap());
    CraneTask(1, test::Task(1).Named("A").StartingAt(At(3, 0)));
    AddTask(1, test::Task(1).Named("X"));
    AddTask(1, test::Task(5).Named("Y"));
    AddTask(1, test::Task(1).Named("Q").After({2, 5}));
    EXPECT_TRUE(Recalculate());
    EXPECT_EQ(2, LevellingLink(1, 3)) << "behind P, not behind its own successor B";
    EXPECT_EQ(At(3, 0), StartOf(1, 3));
    EXPECT_EQ(At(1, 0), StartOf(1, 2));
    EXPECT_TRUE(services->messages.empty());
}

// Only Monday and Tuesday have working time. B would have to follow A past the
// last working slot there is, so no candidate frees it.
TEST_F(ResourceLevellingTest, NoCandidateFreesTheTaskAndTheRegularScheduleStands)
{
    for (int weekday = 1; weekday <= 7; ++weekday) g_WeekdayCalendar[weekday].NonWorkingFlag = -1;
    test::AddCustomWorkDay(test::kMonday, test::Shifts(32, 47, 52, 67));
    test::AddCustomWorkDay(test::kMonday + 1, test::Shifts(32, 47, 52, 67));
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
    CraneTask(1, test::Task(2).Named("A"));
    CraneTask(1, test::Task(1).Named("B").StartingAt(At(1, 0)));
    EXPECT_TRUE(Recalculate());
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ(kProblem, services->messages[0].prompt);
    EXPECT_EQ("Problem", services->messages[0].title);
    EXPECT_EQ(0, LevellingLink(1, 2));
    EXPECT_EQ(At(1, 0), StartOf(1, 2));
    ExpectBoxHidden();
}

// Levelled dates exist only while levelling is on: once B's levelling link goes,
// B starts where it did before levelling first moved it.
//            Mon        Tue        Wed        Thu        Fri        Mon
// A          [==========================]                                  crane
// B levelled                                  [==========================]
// B after                [==========================]
TEST_F(ResourceLevellingTest, TaskGetsItsStartBackWhenItsLevellingLinkGoes)
{
    const struct {
        const char* name;
        void (*change)();
        int16_t linkAfter;   // with levelling off the link stays, unread, until the next run
    } cases[] = {
        {"LevellingSwitchedOff", [] { g_ResourceLevelling = 0; }, 1},
        {"BlockerGetsShorter", [] { SetDuration(1, 1, 1); }, 0},
        {"BlockerNoLongerNeedsTheCrane", [] { Assign(1, 1, {{"Welder", 1, 1}}); }, 0},
    };
    for (const auto& c : cases) {
        UseSubprojects(1);
        g_ResourceLevelling = -1;
        CraneTask(1, test::Task(3).Named("A"));
        CraneTask(1, test::Task(3).Named("B").StartingAt(At(1, 0)));
        ASSERT_TRUE(Recalculate()) << c.name;
        ASSERT_EQ(At(3, 0), StartOf(1, 2)) << c.name;
        c.change();
        EXPECT_TRUE(Recalculate()) << c.name;
        EXPECT_EQ(c.linkAfter, LevellingLink(1, 2)) << c.name;
        EXPECT_EQ(At(1, 0), StartOf(1, 2)) << c.name;
    }
}

// Deleting A moves B down to record 1; its start before levelling moves with it.
TEST_F(ResourceLevellingTest, DeletingTheBlockerGivesTheTaskItsStartBack)
{
    CraneTask(1, test::Task(3).Named("A"));
    CraneTask(1, test::Task(3).Named("B").StartingAt(At(1, 0)));
    ASSERT_TRUE(Recalculate());
    ASSERT_EQ(At(3, 0), StartOf(1, 2));
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    DeleteTaskRecords(1);
    StoreSubproject(g_CurrentSubproject);
    EXPECT_TRUE(Recalculate());
    EXPECT_EQ("B", TrimRight(GetTask(g_StoreFiles, StoreRecord(1, 1)).Name));
    EXPECT_EQ(At(1, 0), StartOf(1, 1));
}

// A, B and C all need the one crane on Monday: B waits for A, then Cancel comes
// before C is tested.
TEST_F(ResourceLevellingTest, CancelClearsTheLinksOfThisRunAndLeavesTheRegularSchedule)
{
    CancellingServices cancelling;
    cancelling.cancelAtYield = 3;   // the box's first yield, position 2's, position 3's
    test::InstallGuard cancellingInstalled;
    cancellingInstalled.Install(cancelling);
    RegisterModelHooks();
    for (const char* name : {"A", "B", "C"}) CraneTask(1, test::Task(1).Named(name));
    const bool result = Recalculate();
    cancellingInstalled.Restore();
    EXPECT_TRUE(result);
    EXPECT_TRUE(cancelling.shownWithCancel);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(0, LevellingLink(1, t)) << t;
        EXPECT_EQ(At(0, 0), StartOf(1, t)) << t;
    }
    ExpectBoxHidden();
}

// Tasks of one slot each, one after another: already in order, so the insertion
// sort needs n (n - 1) / 2 steps, and gives up from 448 tasks on.
TEST_F(ResourceLevellingTest, SortGivesUpFrom448TasksOn)
{
    for (int count : {447, 448}) {
        UseSubprojects(3);
        services->messages.clear();
        for (int k = 0; k < count; ++k) {
            const int workday = k / 32;   // Monday to Friday, week by week
            CraneTask(1 + k / kStoreBlock, test::Task(0, 1).StartingAt(At(7 * (workday / 5) + workday % 5, k % 32)));
        }
        EXPECT_TRUE(Recalculate()) << count;
        EXPECT_EQ(count == 448 ? 1u : 0u, services->messages.size()) << count;
        if (!services->messages.empty()) {
            EXPECT_EQ(kProblem, services->messages[0].prompt);
        }
    }
}

TEST_F(ResourceLevellingTest, WithLevellingOffLevellingLinksAreLeftAlone)
{
    g_ResourceLevelling = 0;
    CraneTask(1, test::Task(1).Named("A"));
    CraneTask(1, test::Task(1).Named("B"));
    SetLinks(1, 2, {0, 0, 0, 0, 0, 1});
    EXPECT_TRUE(Recalculate());
    EXPECT_EQ(1, LevellingLink(1, 2));
    EXPECT_EQ(At(0, 0), StartOf(1, 2)) << "the levelling link counts only while levelling is on";
    EXPECT_TRUE(services->messages.empty());
    ExpectBoxHidden();
}

}  // namespace
}  // namespace tw
