/*
 * Tests for the predecessor dialog. Each test builds tasks in subprojects, opens the dialog
 * through Open, drives its buttons with FireEvent, and checks List1 (the current predecessors),
 * Combo1 (the tasks that may still be added), the task's link slots and the messages shown. Open's
 * steps run in a fixed order: schedule, load the subproject into the edited copy, make the task
 * current, disable the main form, then place the dialog and fill both boxes. Predecessors reads
 * the slots of the scheduled store and EditedPredecessors reads the loaded copy, so a test can
 * tell whether an edit reached both.
 */
#include "schedulewindows/PredecessorEditor.h"

#include "schedule/ScheduleTestSupport.h"
#include "app/BusyGuard.h"
#include "mainwindow/MainLayout.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "store/Paging.h"
#include "app/WindowNames.h"
#include "schedulewindows/LinkControls.h"

#include <string>
#include <vector>

namespace tw {
namespace {

using test::At;

// The message text expected when an Add would close a dependency loop; the "\r" bytes split it
// into lines.
const char* const kLoopPrompt = "Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop";

class PredecessorEditorTest : public test::ScheduleTest {
protected:
    // The store scheduled, subproject s loaded, task t current and the dialog opened on it.
    static void Open(int16_t s, int16_t t)
    {
        // Scheduling first gives every task a start, so a test can later compare starts before and
        // after a button.
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = s;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = t;
        // The main form is disabled as it is while the dialog is up; the Done test expects it
        // enabled again afterwards.
        Form(kMainForm).enabled = false;
        PlacePredecessorDialog();
        // List1 is filled before Combo1. Combo1 must leave out the task itself and every task
        // already listed, as the first test checks.
        FillPredecessorEditorList(t);
        FillPredecessorCandidates(t);
    }
    static ControlState& Control(const char* name) { return Form(kPredecessorForm)[name]; }
    static std::vector<long> Data(const char* name) { return Control(name).itemData; }
    static void Click(const char* button) { FireEvent(kPredecessorForm, button, EventKind::Click); }
    // Slots of the scheduled store, as the Add button writes them through.
    static std::vector<int16_t> Predecessors(int s, int t) { return SlotsOneToFive(Slots(s, t)); }
    // Slots of the loaded copy that the dialog edits.
    static std::vector<int16_t> EditedPredecessors(int t) { return SlotsOneToFive(GetLinks(g_SubprojectFiles, t).Slot); }
    static std::vector<int16_t> SlotsOneToFive(const std::array<int16_t, 8>& slots)
    {
        // Only slots 1 to 5 hold predecessors. For example, {a, 1, 3, 0, 0, 0, b, c} gives {1, 3,
        // 0, 0, 0}, and slot 0 and slots 6 and 7 are never compared.
        return std::vector<int16_t>(slots.begin() + 1, slots.begin() + 6);
    }
    // A local row pads the task number to 10 characters before " | ", so "1" is followed by nine
    // blanks.
    static std::string LocalRow(const std::string& id, const std::string& name) { return FixedText(id, 10) + " | " + name; }
    std::vector<ShownMessage>& Messages() { return services->messages; }
};

// Subproject 1: tasks 1..3, 4 "Roof" (current) after 3, -, task 200 of subproject 2, -, 1.
TEST_F(PredecessorEditorTest, ListsPredecessorsInOrderAndOffersTheOtherTasks)
{
    // A second subproject holds task 200, the target of the interlock link.
    UseSubprojects(2);
    for (const char* name : {"Walls", "Beams", "Floor"}) AddTask(1, test::Task(1).Named(name));
    // The slots hold 3, empty, an interlock to task 200 of subproject 2, empty, 1, so the list's
    // order and gaps differ from what the dialog shows.
    AddTask(1, test::Task(1).Named("Roof").After({3, 0, Interlock(2, 200), 0, 1}));
    AddTask(1, test::Task(1).Named("Paint"));
    // Subproject 2 gets 200 tasks so that task 200 exists; only it has a name.
    for (int t = 1; t <= 200; ++t) AddTask(2, test::Task(0, 1).Named(t == 200 ? "Crane delivery" : ""));
    Open(1, 4);

    EXPECT_TRUE(Form(kPredecessorForm).visible);
    // The interlock row shows "[Link]", the task name cut to 13 characters, and the subproject
    // name padded to 20. Empty slots give empty rows at the end.
    EXPECT_EQ((std::vector<std::string>{LocalRow("1", "Walls"), LocalRow("3", "Floor"),
                                        "[Link]     | Crane deliver \\ Interlock To SubProject " + FixedText("Sub 2", 20),
                                        "", ""}),
              Control("List1").items);
    // Each row's item data is its slot value, and an empty row carries 0.
    EXPECT_EQ((std::vector<long>{1, 3, Interlock(2, 200), 0, 0}), Data("List1"));
    // Opening already rewrote the edited slots in the listed order: local predecessors ascending,
    // then the link, then the empty slots.
    EXPECT_EQ((std::vector<int16_t>{1, 3, Interlock(2, 200), 0, 0}), EditedPredecessors(4));
    // Neither the task itself nor a task it already follows is offered.
    EXPECT_EQ((std::vector<long>{2, 5}), Data("Combo1"));
    // Unlike List1, a candidate row pads the name to kTaskNameWidth.
    EXPECT_EQ(LocalRow("2", FixedText("Beams", kTaskNameWidth)), Control("Combo1").items[0]);
}

// Subproject 1: tasks 1..5, 6 after 7, and 7 (current) with the links of the case.
TEST_F(PredecessorEditorTest, AddTakesTheLowestFreeSlotUnlessItIsASixthOrClosesALoop)
{
    // links sets task 7's slots before opening, and prompt "" marks a case whose Add is accepted.
    // after is slots 1 to 5 as they must end up in both stores and in List1.
    struct Case {
        const char* name;
        std::vector<int16_t> links;
        int choice;   // row of Combo1
        const char* prompt;
        const char* title;
        std::vector<int16_t> after;
    };
    // With links {1}, Combo1 offers 2, 3, 4, 5, 6, so row 4 is task 6, which follows 7 and would
    // close a loop. In the sixth case the only candidate, task 6, would also close a loop, yet the
    // five-predecessor warning is the message shown.
    const Case cases[] = {
        {"Accepted", {0, 1}, 0, "", "", {1, 2, 0, 0, 0}},
        {"SixthPredecessor", {1, 2, 3, 4, 5}, 0, "A Task Cannot Have More Than 5 Predecessors", "Warning",
         {1, 2, 3, 4, 5}},
        {"ClosesALoop", {1}, 4, kLoopPrompt, "Error", {1, 0, 0, 0, 0}},
        {"NothingChosen", {1}, -1, "No Item Selected", "Error", {1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Emptying subproject 1 lets each case rebuild the same seven tasks.
        g_Subprojects[1].TaskCount = 0;
        for (int t = 1; t <= 5; ++t) AddTask(1, test::Task(1));
        // Task 6 follows task 7, so choosing it closes a loop.
        AddTask(1, test::Task(1).After({7}));
        AddTask(1, test::Task(1).Named("G"));
        SetLinks(1, 7, c.links);
        Open(1, 7);
        // The dirty flag is cleared so that the check below sees only what Add did.
        g_ProjectDirty = 0;
        Messages().clear();
        // List1 is captured so that a refused Add can be shown to leave it untouched.
        const auto listed = Control("List1").items;
        // Add must not reschedule; the start is compared after the click.
        const test::Point start = StartOf(1, 7);
        Control("Combo1").listIndex = c.choice;

        // Command2(0) is Add.
        Click("Command2(0)");

        // An empty prompt in the case table means the Add should succeed.
        const bool accepted = std::string(c.prompt).empty();
        if (accepted) {
            EXPECT_TRUE(Messages().empty()) << c.name;
        } else {
            ASSERT_EQ(1u, Messages().size()) << c.name;
            EXPECT_EQ(c.prompt, Messages()[0].prompt) << c.name;
            EXPECT_EQ(c.title, Messages()[0].title) << c.name;
            EXPECT_EQ(listed, Control("List1").items) << c.name;
        }
        // In the accepted case, links {0, 1} were compacted to {1, ...} on opening, so task 2
        // (Combo1 row 0) lands in slot 2.
        EXPECT_EQ(c.after, Predecessors(1, 7)) << c.name;
        EXPECT_EQ(c.after, EditedPredecessors(7)) << c.name;
        EXPECT_EQ(std::vector<long>(c.after.begin(), c.after.end()), Data("List1")) << c.name;
        // The project is marked changed (-1) only when the Add went through.
        EXPECT_EQ(accepted ? -1 : 0, g_ProjectDirty) << c.name;
        EXPECT_EQ(start, StartOf(1, 7)) << c.name;   // the schedule follows on Done
    }
    EXPECT_EQ(-1, Control("Combo1").listIndex);
}

TEST_F(PredecessorEditorTest, DeleteEmptiesTheSelectedSlotAndOffersTheTaskAgain)
{
    for (int t = 1; t <= 3; ++t) AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({1, 2, 3}));
    Open(1, 4);
    // Command2(1) is Delete. Nothing in List1 is selected after Open, so the error comes first.
    Click("Command2(1)");
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ("No Item Selected", Messages()[0].prompt);
    EXPECT_EQ("Error", Messages()[0].title);

    // Row 1 is task 2, the second of the slots {1, 2, 3}.
    Control("List1").listIndex = 1;
    Click("Command2(1)");
    // The remaining links close up: 3 moves into slot 2 and the last three slots are empty.
    EXPECT_EQ((std::vector<int16_t>{1, 3, 0, 0, 0}), EditedPredecessors(4));
    EXPECT_EQ((std::vector<long>{1, 3, 0, 0, 0}), Data("List1"));
    // Task 2 is offered again, while 1 and 3, still listed, and task 4 itself are not.
    EXPECT_EQ((std::vector<long>{2}), Data("Combo1"));
    EXPECT_EQ(-1, g_ProjectDirty);
}

// Task 2 is linked after task 1 in the dialog; Done schedules it whatever view
// is current, and hands back to the window the user came from.
TEST_F(PredecessorEditorTest, DoneRecalculatesAndClosesInEveryView)
{
    // timelineWindowShown says whether the timeline window was visible when the dialog opened.
    // That decides which window Done hands back to.
    struct Case {
        const char* name;
        const char* view;
        bool timelineWindowShown;
    };
    const Case cases[] = {
        {"PlanningView", "entry", false},
        {"Pert", "pert", false},
        {"TimeLineView", "TimeSheet-Month", false},
        {"TimelineWindow", "TimeSheet-Day", true},
        {"Gantt", "gantt_n", false},
    };
    for (const Case& c : cases) {
        g_Subprojects[1].TaskCount = 0;
        AddTask(1, test::Task(1));
        AddTask(1, test::Task(1));
        g_CurrentView = c.view;
        Form(kMainForm).visible = true;
        Form(kTimelineForm).visible = c.timelineWindowShown;
        Open(1, 2);
        // Row 0 is task 1, the only other task.
        Control("Combo1").listIndex = 0;
        Click("Command2(0)");
        // Command3 is Done; Add alone had left the start unchanged.
        Click("Command3");
        // Task 2 now starts at At(1, 0), which shows that Done scheduled the new link.
        EXPECT_EQ(At(1, 0), StartOf(1, 2)) << c.name;
        EXPECT_FALSE(Form(kPredecessorForm).visible) << c.name;
        EXPECT_TRUE(Form(kMainForm).enabled) << c.name;
        // The main window is shown again only when the user did not come from the timeline window.
        EXPECT_EQ(!c.timelineWindowShown, Form(kMainForm).visible) << c.name;
        // Done leaves the dialog's pointer at the arrow.
        EXPECT_EQ(kPointerArrow, Form(kPredecessorForm).mousePointer) << c.name;
    }
}

// Subproject 1: task 1, task 2 (current) after 1.
TEST_F(PredecessorEditorTest, OpensFromTheInfoBarAndTheTimelineGridMenu)
{
    struct Case {
        const char* name;
        const char* form;
        const char* control;
        EventKind kind;
    };
    const Case cases[] = {
        {"InfoBarPredecessorBox", kMainForm, "Label12", EventKind::DblClick},
        {"TimelineGridPopUp", kTimelineForm, "m3_PopPredecessors", EventKind::Click},
    };
    // The tasks are built and loaded once; both events open the dialog on the same task 2.
    AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({1}));
    ASSERT_TRUE(Recalculate());
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
    for (const Case& c : cases) {
        // The dialog is hidden before each event so that a visible dialog proves the event opened
        // it.
        Form(kPredecessorForm).visible = false;
        g_CurrentTask = 2;
        FireEvent(c.form, c.control, c.kind);
        EXPECT_TRUE(Form(kPredecessorForm).visible) << c.name;
        // The list was filled for task 2, whose only predecessor is task 1.
        EXPECT_EQ((std::vector<long>{1, 0, 0, 0, 0}), Data("List1")) << c.name;
    }
    Form(kPredecessorForm).visible = false;
    // With no current task, the info-bar double-click shows an error and does not open the dialog.
    g_CurrentTask = 0;
    FireEvent(kMainForm, "Label12", EventKind::DblClick);
    EXPECT_FALSE(Form(kPredecessorForm).visible);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ("No Item Selected", Messages()[0].prompt);
}

TEST_F(PredecessorEditorTest, DoneWhileBusyKeepsTheDialogOpen)
{
    AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).After({1}));
    Open(1, 2);
    // Done is ignored while the busy guard is held, so the dialog stays up and the main form stays
    // disabled.
    BeginBusy();
    Click("Command3");
    EXPECT_TRUE(Form(kPredecessorForm).visible);
    EXPECT_FALSE(Form(kMainForm).enabled);
    // The guard is released so that the busy state does not outlast this test.
    EndBusy();
}

}  // namespace
}  // namespace tw
