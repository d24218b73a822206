/*
 * Exercises the link repair window. Opening it runs a first scheduling pass; a sound project is
 * reported clear with only Done enabled. Otherwise Continue, button 0, clears one task's
 * predecessor slots at a time in task order until scheduling succeeds. When no single task helps,
 * a second Continue clears every task's predecessors. Passes yield as they go, so YieldingServices
 * lets tests record the percent label or press buttons mid-pass, and ProjectState snapshots links
 * and dates to show a refused or cancelled run changes nothing.
 */
#include "schedulewindows/LinkRepair.h"

#include "schedule/ScheduleTestSupport.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/RecordingSurface.h"
#include "schedule/TaskLinks.h"
#include "store/Paging.h"
#include "app/WindowNames.h"
#include "schedulewindows/LinkControls.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace tw {
namespace {

using test::At;
using test::Point;

// Runs a step at every yield, as the window system runs the user's clicks then.
class YieldingServices : public FakeServices {
public:
    // Each yield of a pass also runs the test's step, as a user's click would arrive then.
    void Yield() override
    {
        FakeServices::Yield();
        if (onYield) onYield();
    }
    // Empty by default, so yields do nothing extra.
    std::function<void()> onYield;
};

class LinkRepairTest : public test::ScheduleTest {
protected:
    // The yielding services replace the base fixture's, and services points at them so the helpers
    // read the same recorded state.
    void SetUp() override
    {
        test::ScheduleTest::SetUp();
        installs.Install(yielding);
        services = &yielding;
    }
    void TearDown() override
    {
        test::ScheduleTest::TearDown();
    }
    // Subproject 1 loaded, as the main window holds it; the store is not scheduled first.
    static void Edit()
    {
        // No Recalculate runs here, so stale starts and loops stay for the repair to find.
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        // Set visible so Done can be checked to leave the main window shown.
        Form(kMainForm).visible = true;
    }
    static ControlState& Control(const std::string& name) { return Form(kRepairForm)[name]; }
    static void Click(int button) { FireEvent(kRepairForm, ControlName("Command1", button), EventKind::Click); }
    // Ordered Continue, Cancel, Done, the indexes Click takes.
    static std::vector<bool> EnabledButtons()
    {
        return {Control("Command1(0)").enabled, Control("Command1(1)").enabled, Control("Command1(2)").enabled};
    }
    using TaskState = std::tuple<std::array<int16_t, 8>, Point, Point>;
    // Link slots 1..6 (7 is every pass's scratch mark) and dates of every task.
    static std::vector<TaskState> ProjectState()
    {
        std::vector<TaskState> state;
        for (int s = 1; s <= g_SubprojectCount; ++s)
            for (int t = 1; t <= g_Subprojects[s].TaskCount; ++t) {
                auto slots = Slots(s, t);
                // Passes leave the scratch mark set, which would make equal states differ, so it
                // is zeroed.
                slots[kMarkSlot] = 0;
                state.emplace_back(slots, StartOf(s, t), EndOf(s, t));
            }
        return state;
    }
    // Task 2 keeps a stale start that any pass would move to Tuesday.
    static void MakeStaleStart(int s, int t)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
        task.StartDate = task.EndDate = test::kMonday + 9;
        PutTask(g_StoreFiles, StoreRecord(s, t), task);
    }
    // The percent label at every yield.
    void RecordPercents()
    {
        // Captured at each yield, so the list shows the progress as seen mid-pass.
        yielding.onYield = [this] { percents.push_back(Control("Label2").caption); };
    }

    YieldingServices yielding;
    std::vector<std::string> percents;
};

TEST_F(LinkRepairTest, SoundProjectIsReportedClearAndLeftAsItWas)
{
    AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({1}));
    // Scheduled first, so the opening pass finds nothing.
    ASSERT_TRUE(Recalculate());
    Edit();
    const auto before = ProjectState();
    FireEvent(kMainForm, "m1_toolbox", EventKind::Click);
    EXPECT_TRUE(Form(kRepairForm).visible);
    EXPECT_FALSE(Form(kMainForm).enabled);
    EXPECT_EQ("This utility corrects any errors in a \r\nproject data base.\r\n\r\n"
              "There are no detectable errors in this project.\r\nPress Done to resume operation",
              Control("Label1").caption);
    // Only Done is enabled; state 3 is also where a finished repair ends.
    EXPECT_EQ((std::vector<bool>{false, false, true}), EnabledButtons());
    EXPECT_EQ(3, g_RepairState);
    EXPECT_EQ(before, ProjectState());
    // Continue is disabled here, so the click does nothing and the window stays.
    Click(0);
    EXPECT_TRUE(Form(kRepairForm).visible);
    Click(2);
    EXPECT_FALSE(Form(kRepairForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
    EXPECT_TRUE(Form(kMainForm).visible);
}

// Subproject 1: 1, 2 after 1 (stale start), 3 after 5, 4, 5 after 3, 6; subproject 2: 1, 2.
TEST_F(LinkRepairTest, SearchClearsTheFirstTaskWhosePredecessorsBreakTheSchedule)
{
    UseSubprojects(2);
    AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({1}));
    // Tasks 3 and 5 follow each other, a loop; the spaces around this name are trimmed in the
    // report.
    AddTask(1, test::Task(1).Named("  Frame walls ").After({5}));
    AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({3}));
    AddTask(1, test::Task(1));
    AddTask(2, test::Task(1));
    AddTask(2, test::Task(1));
    MakeStaleStart(1, 2);
    Edit();
    OpenLinkRepair();
    EXPECT_EQ(2, g_RepairState);
    EXPECT_EQ(0u, Control("Label1").caption.find("This utility will correct any link errors in the project data base."));
    EXPECT_EQ((std::vector<bool>{true, true, false}), EnabledButtons());
    // The opening pass failed on the loop and put back the dates it had moved.
    EXPECT_EQ(test::kMonday + 9, StartOf(1, 2).date);   // the failed first pass took back its dates

    RecordPercents();
    Click(0);

    // Eight tasks in all: trying tasks 1, 2 and 3 gives 1/8, 2/8 and 3/8, cut to 12, 25 and 37
    // percent; clearing task 3 breaks the loop, so the search stops there.
    EXPECT_EQ((std::vector<std::string>{" 12%", " 25%", " 37%"}), percents);
    EXPECT_EQ("The Problem Has Been Corrected as follows;\r\n\r\n"
              "The links for the following task have been deleted;\r\n"
              "Task Name = Frame walls\r\nSubProject = " + FixedText("Sub 1", 20) + "\r\n\r\n"
              "Please be sure to save away the corrected program.",
              Control("Label1").caption);
    const auto cleared = Slots(1, 3);
    // All six of task 3's slots are cleared; task 5 keeps its link to 3, and the loaded copy is
    // cleared too.
    EXPECT_EQ((std::vector<int16_t>(6, 0)), std::vector<int16_t>(cleared.begin() + 1, cleared.begin() + 7));
    EXPECT_EQ(3, Slots(1, 5)[1]);
    EXPECT_EQ(0, GetLinks(g_SubprojectFiles, 3).Slot[1]);
    // With the loop gone the pass schedules, so task 2's stale start moves to Tuesday.
    EXPECT_EQ(At(1, 0), StartOf(1, 2));
    EXPECT_EQ(3, g_RepairState);
    EXPECT_EQ((std::vector<bool>{false, false, true}), EnabledButtons());
    EXPECT_FALSE(Control("Picture1").visible);
}

// Done shows the repaired links at once: the Planning View is drawn again and
// the task info bar lists the predecessors the task has left.
//   1 -> 2,  3 <-> 4 (a loop): the search clears task 3's links.
TEST_F(LinkRepairTest, DoneRedrawsTheViewWithTheRepairedLinks)
{
    // Tasks 3 and 4 follow each other, a loop.
    AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({1}));
    AddTask(1, test::Task(1).After({4}));
    AddTask(1, test::Task(1).After({3}));
    Edit();
    g_CurrentView = "entry";
    g_CurrentTask = 3;
    OpenLinkRepair();
    Click(0);
    ASSERT_EQ(3, g_RepairState);
    // The main window's Picture3 surface records drawing calls; emptying it means any call after
    // Done shows a redraw.
    auto& grid = static_cast<RecordingSurface&>(CurrentServices().ControlSurface(kMainForm, "Picture3"));
    grid.calls.clear();
    Form(kMainForm)["Label12"].caption = "4";   // as the bar showed it before the repair
    Click(2);
    EXPECT_FALSE(grid.calls.empty());
    // Task 3 lost its link to 4, so the bar's predecessor label is now blank.
    EXPECT_EQ("", Trim(Form(kMainForm)["Label12"].caption));
}

// Two loops, 1 <-> 2 and 3 <-> 4, with task 5 after nothing and task 6 after 5
// holding a stale start and a levelling link: no single task helps.
TEST_F(LinkRepairTest, TwoLoopsLeaveEverythingAsItWasUntilEveryLinkIsCleared)
{
    AddTask(1, test::Task(1).After({2}));
    AddTask(1, test::Task(1).After({1}));
    AddTask(1, test::Task(1).After({4}));
    // Task 4 also follows 5, so a link outside the loops is cleared too.
    AddTask(1, test::Task(1).After({3, 5}));
    AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({5}));
    TaskLinksRecord levelled = GetLinks(g_StoreFiles, StoreRecord(1, 6));
    // A levelling link must survive even the full clear.
    levelled.Slot[kLevellingSlot] = 2;
    PutLinks(g_StoreFiles, StoreRecord(1, 6), levelled);
    MakeStaleStart(1, 6);
    Edit();
    const auto before = ProjectState();
    OpenLinkRepair();
    Click(0);
    // No single cleared task fixes both loops, so every trial is taken back.
    EXPECT_EQ(before, ProjectState());
    EXPECT_EQ(4, g_RepairState);
    EXPECT_EQ(0u, Control("Label1").caption.find("The problem appears to be in more than one task.\r\n"));
    EXPECT_EQ((std::vector<bool>{true, true, false}), EnabledButtons());
    EXPECT_FALSE(Control("Picture1").visible);

    RecordPercents();
    Click(0);
    // The full clear goes over six tasks, 1/6 to 6/6, cut to whole percents.
    EXPECT_EQ((std::vector<std::string>{" 16%", " 33%", " 50%", " 66%", " 83%", " 100%"}), percents);
    for (int t = 1; t <= 6; ++t) {
        const auto slots = Slots(1, t);
        // Slots 1 to 5 are cleared, while the levelling slot keeps its 2.
        EXPECT_EQ((std::vector<int16_t>(5, 0)), std::vector<int16_t>(slots.begin() + 1, slots.begin() + 6)) << t;
    }
    EXPECT_EQ(2, Slots(1, 6)[kLevellingSlot]);
    EXPECT_EQ(0u, Control("Label1").caption.find("The problem has been corrected.\r\n"));
    EXPECT_EQ((std::vector<bool>{false, false, true}), EnabledButtons());
    // The progress picture stays up after the full clear, and Done hides it.
    EXPECT_TRUE(Control("Picture1").visible);
    EXPECT_EQ(" 100%", Control("Label2").caption);
    Click(2);
    EXPECT_FALSE(Control("Picture1").visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
}

TEST_F(LinkRepairTest, CancelClosesWithLinksUnchanged)
{
    AddTask(1, test::Task(1).After({2}));
    AddTask(1, test::Task(1).After({1}));
    Edit();
    const auto before = ProjectState();
    OpenLinkRepair();
    Click(1);
    EXPECT_FALSE(Form(kRepairForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
    EXPECT_EQ(before, ProjectState());
}

// While a pass yields, the user presses Continue, Cancel and Done: nothing
// starts inside it and the main window stays disabled.
TEST_F(LinkRepairTest, ClicksWhileAPassRunsAreIgnored)
{
    AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({3}));
    AddTask(1, test::Task(1).After({2}));
    Edit();
    OpenLinkRepair();
    int yields = 0;
    bool mainEnabledDuringPass = false;
    // Every yield presses all three buttons and notes whether the main window became enabled.
    yielding.onYield = [&] {
        ++yields;
        for (int button = 0; button <= 2; ++button) Click(button);
        mainEnabledDuringPass = mainEnabledDuringPass || Form(kMainForm).enabled;
    };
    Click(0);
    yielding.onYield = nullptr;
    // Tasks 1 and 2 are tried (1/3, 2/3), and clearing task 2 breaks the loop; none of the
    // mid-pass clicks started or ended anything.
    EXPECT_EQ(2, yields);
    EXPECT_FALSE(mainEnabledDuringPass);
    EXPECT_EQ(3, g_RepairState);
    // Done pressed mid-pass was ignored, so the window is still open.
    EXPECT_TRUE(Form(kRepairForm).visible);
    EXPECT_EQ(0, Slots(1, 2)[1]);
    EXPECT_EQ(2, Slots(1, 3)[1]);
}

TEST_F(LinkRepairTest, ProgressBarFillsTheFrameUpToThePercent)
{
    // On a surface 100 wide, the fill's right edge equals the percent.
    RecordingSurface surface(100, 20);
    const std::string border = "rect 0,0-99,19 808080";
    // At 0 only the clear and the border are drawn, with no fill.
    PaintRepairProgress(surface, 0);
    EXPECT_EQ((std::vector<std::string>{"cls FFFFFF", border}), surface.calls);
    surface.calls.clear();
    PaintRepairProgress(surface, 25);
    // The fill is drawn before the border, so the border stays over it.
    EXPECT_EQ((std::vector<std::string>{"cls FFFFFF", "rect 0,0-25,20 FFFF00 fill FFFF00", border}), surface.calls);
    surface.calls.clear();
    PaintRepairProgress(surface, 100);
    EXPECT_EQ("rect 0,0-100,20 FFFF00 fill FFFF00", surface.calls[1]);
}

}  // namespace
}  // namespace tw
