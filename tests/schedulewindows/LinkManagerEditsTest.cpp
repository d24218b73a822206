/*
 * Drives the Link Manager's edit buttons through the fixture helpers and checks what each click
 * leaves behind. Each test builds a small store and loads one subproject with a current task by
 * Edit. It then opens the window, picks a project row and a task row by Choose, and clicks
 * Command3(1) to add a predecessor, Command3(0) to add a successor or Command1 to delete. Results
 * are read from the stored link slots and the loaded subproject's copy, which must agree. They are
 * also read from the task's start and grid column, the window's lists, the recorded message boxes
 * and g_ProjectDirty, which a stored change sets to -1.
 */
#include "schedulewindows/LinkManagerEdits.h"

#include "LinkManagerTestSupport.h"
#include "app/BusyGuard.h"
#include "schedulewindows/LinkManager.h"
#include "app/WindowNames.h"
#include "schedulewindows/LinkControls.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tw {
namespace {

using test::At;
using test::Point;

// The refusal text for a link that would close a loop; the carriage returns split it into lines,
// and it is compared whole, so every character must match.
const char* const kLoopPrompt = "Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop";

class LinkManagerEditsTest : public test::LinkManagerTest {
protected:
    // Subproject 1: 1 A (row 0, column 2), 2 B (row 1, column 0); subproject 2:
    // 1 X (two days), 2 Y. Nothing linked.
    static void TwoSmallSubprojects()
    {
        UseSubprojects(2);
        AddTask(1, test::Task(1).Named("A"));
        AddTask(1, test::Task(1).Named("B"));
        // A moves to column 2 so that, once B follows it, B landing in column 3 shows the grid
        // placing a successor one column right of its predecessor.
        TaskRecord a = GetTask(g_StoreFiles, StoreRecord(1, 1));
        a.Col = 2;
        PutTask(g_StoreFiles, StoreRecord(1, 1), a);
        TaskRecord b = GetTask(g_StoreFiles, StoreRecord(1, 2));
        b.Row = 1;
        PutTask(g_StoreFiles, StoreRecord(1, 2), b);
        // X's two-day length is what pushes B to Wednesday when B follows X, while following
        // one-day A only moves B to Tuesday.
        AddTask(2, test::Task(2).Named("X"));
        AddTask(2, test::Task(1).Named("Y"));
    }
    // Returns a reference so a test can clear the list before a click and count only that click's
    // messages.
    std::vector<ShownMessage>& Messages() { return services->messages; }
};

//            Mon        Tue        Wed
// A          [=========]
// X          [====================]
// B = A                 [=========]            B moves right of A in the grid
// B = X                            [=========] (an interlock only moves it off column 0)
TEST_F(LinkManagerEditsTest, MakePredecessorLinksTheChosenTaskAndRecalculates)
{
    // One case for each side of a predecessor link: the List3 row chosen, the code expected in B's
    // first slot, B's new start, B's row text in List1 and B's new grid column.
    struct Case {
        const char* name;
        int projectRow;
        int16_t code;
        Point start;
        const char* row;
        int16_t column;
    };
    const Case cases[] = {
        {"SameSubproject", 0, 1, At(1, 0), "[1]  1         A", 3},
        {"AnotherSubproject", 1, 401, At(2, 0), "[2]  1         X", 1},
    };
    for (const Case& c : cases) {
        TwoSmallSubprojects();
        Edit(1, 2);
        // Cleared after Edit's recalculation, so the -1 checked below can come only from the
        // click.
        g_ProjectDirty = 0;
        ShowLinkManager();
        // Task row 0 is A in subproject 1, because current task B is left out of its own
        // candidates, and X in subproject 2.
        Choose(c.projectRow, 0);
        Click("Command3(1)");
        EXPECT_TRUE(Messages().empty()) << c.name;
        EXPECT_EQ((std::vector<int16_t>{c.code, 0, 0, 0, 0}), Predecessors(Slots(1, 2))) << c.name;
        // The link is written to the store and to the loaded subproject alike; comparing the two
        // catches a write to only one of them.
        EXPECT_EQ(Predecessors(Slots(1, 2)), Predecessors(GetLinks(g_SubprojectFiles, 2).Slot)) << c.name;
        EXPECT_EQ(c.start, StartOf(1, 2)) << c.name;
        // In the same subproject A sits in column 2, so B goes to 3; across subprojects B only
        // leaves column 0 for column 1.
        EXPECT_EQ(c.column, GetTask(g_SubprojectFiles, 2).Col) << c.name;
        EXPECT_EQ((std::vector<std::string>{c.row, "", "", "", ""}), Items("List1")) << c.name;
        EXPECT_EQ(c.projectRow, Control("List3").listIndex) << c.name;
        // The main window's Text4 still shows B, so the click leaves the current task as it was.
        EXPECT_EQ("B", Form(kMainForm)["Text4"].text) << c.name;
        EXPECT_EQ(-1, g_ProjectDirty) << c.name;
        EXPECT_TRUE(Form(kLinkManagerForm).visible) << c.name;
    }
}

// A is current; B (same subproject) or Y (subproject 2) is made to follow it.
TEST_F(LinkManagerEditsTest, MakeSuccessorLinksTheChosenTaskBackToTheCurrentOne)
{
    // subproject and task locate the task that gains the link; code is what its first slot must
    // hold afterwards.
    struct Case {
        const char* name;
        int projectRow, taskRow;
        int16_t subproject, task, code;
        const char* row;
    };
    const Case cases[] = {
        {"SameSubproject", 0, 0, 1, 2, 1, "[1]  2         B"},
        {"AnotherSubproject", 1, 1, 2, 2, 201, "[2]  2         Y"},
    };
    for (const Case& c : cases) {
        TwoSmallSubprojects();
        Edit(1, 1);
        ShowLinkManager();
        // With A current, row 0 of subproject 1 is B and row 1 of subproject 2 is Y.
        Choose(c.projectRow, c.taskRow);
        Click("Command3(0)");
        EXPECT_TRUE(Messages().empty()) << c.name;
        EXPECT_EQ((std::vector<int16_t>{c.code, 0, 0, 0, 0}), Predecessors(Slots(c.subproject, c.task))) << c.name;
        // One-day A fills Monday, so the new successor starts Tuesday at slot 0.
        EXPECT_EQ(At(1, 0), StartOf(c.subproject, c.task)) << c.name;
        // In the cross-subproject case B is untouched, yet its two copies must still agree.
        EXPECT_EQ(Predecessors(Slots(1, 2)), Predecessors(GetLinks(g_SubprojectFiles, 2).Slot)) << c.name;
        EXPECT_EQ((std::vector<std::string>{c.row}), Items("List2")) << c.name;
        EXPECT_EQ(-1, g_ProjectDirty) << c.name;
    }
}

// Subproject 1: tasks 1..5, 6 F (current) after 1..5, 7 G after 1, 6, 2, 3, 4.
// Subproject 2: tasks 1..4, 5 H after 1..4 and F.
TEST_F(LinkManagerEditsTest, DeleteRemovesTheSelectedLinksAndPacksTheSlots)
{
    UseSubprojects(2);
    for (int t = 1; t <= 5; ++t) AddTask(1, test::Task(1));
    AddTask(1, test::Task(1).Named("F").After({1, 2, 3, 4, 5}));
    AddTask(1, test::Task(1).Named("G").After({1, 6, 2, 3, 4}));
    for (int t = 1; t <= 4; ++t) AddTask(2, test::Task(1));
    AddTask(2, test::Task(1).Named("H").After({1, 2, 3, 4, Interlock(1, 6)}));
    Edit(1, 6);
    ShowLinkManager();
    // F's successors are G and H in store-record order, so index 0 of List2 is G.
    ASSERT_EQ((std::vector<long>{StoreRecord(1, 7), StoreRecord(2, 5)}), Data("List2"));

    // One click deletes every selected link: F's second predecessor (task 2) and G's link to F.
    // Each record is packed left in order, so F's 1 2 3 4 5 becomes 1 3 4 5 0 and G's 1 6 2 3 4
    // becomes 1 2 3 4 0.
    Control("List1").listIndex = 1;
    Control("List2").listIndex = 0;
    Click("Command1");
    EXPECT_EQ((std::vector<int16_t>{1, 3, 4, 5, 0}), Predecessors(Slots(1, 6)));
    EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 4, 0}), Predecessors(Slots(1, 7)));
    EXPECT_EQ((std::vector<long>{1, 3, 4, 5, 0}), Data("List1"));

    // With G gone, H is row 0; only H's interlock to F is removed, and F's own predecessors must
    // stay as they were.
    Control("List2").listIndex = 0;
    Click("Command1");
    EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 4, 0}), Predecessors(Slots(2, 5)));
    EXPECT_TRUE(Items("List2").empty());
    EXPECT_EQ((std::vector<int16_t>{1, 3, 4, 5, 0}), Predecessors(Slots(1, 6)));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(-1, g_ProjectDirty);
}

// Subproject 1: tasks 1..4, 5 E after Y, 6 F (current) after 1..5, 7 G after F.
// Subproject 2: 1 X after F, 2 Y, 3 and 4, 5 H after 1..4 and F.
// Task list rows: subproject 1 (F left out) A B C D E G; subproject 2 X Y 3 4 H.
TEST_F(LinkManagerEditsTest, RefusedEditsTellWhyAndChangeNothing)
{
    // Each case picks rows and a button that the window must refuse with exactly one OK-only error
    // box, leaving links, dates, lists and the dirty flag unchanged.
    struct Case {
        const char* name;
        int projectRow, taskRow;
        const char* button;
        const char* prompt;
        bool safetyCopyBlocked;
    };
    // A task row of -1 means nothing is chosen. Row 0 of subproject 1 is task 1, already among F's
    // five predecessors. Row 2 of subproject 2 is its task 3, a sixth predecessor with no free
    // slot. Row 5 is G, already after F. Row 4 of subproject 2 is H, already after F with full
    // slots. Row 1 there is Y; E follows Y and F follows E, so Y after F would loop.
    const Case cases[] = {
        {"NoPredecessorChosen", 0, -1, "Command3(1)", "No Predecessor Selected", false},
        {"NoSuccessorChosen", 0, -1, "Command3(0)", "No Sucessor Selected", false},
        {"NothingToDelete", 0, -1, "Command1", "No Item Selected", false},
        {"PredecessorTwiceWithAllSlotsTaken", 0, 0, "Command3(1)",
         "Selected task is already a predecessor of current task.", false},
        {"SixthPredecessor", 1, 2, "Command3(1)", "Cannot Add More Predecessors", false},
        {"SuccessorTwice", 0, 5, "Command3(0)", "Task is already a successor.", false},
        {"SuccessorTwiceWithAllSlotsTaken", 1, 4, "Command3(0)", "Cannot Add More Predecessors", false},
        {"LoopAcrossSubprojects", 1, 1, "Command3(0)", kLoopPrompt, false},
        {"LoopWithoutASafetyCopy", 1, 1, "Command3(0)", kLoopPrompt, true},
    };
    for (const Case& c : cases) {
        UseSubprojects(2);
        for (int t = 1; t <= 4; ++t) AddTask(1, test::Task(1));
        AddTask(1, test::Task(1).Named("E").After({Interlock(2, 2)}));
        AddTask(1, test::Task(1).Named("F").After({1, 2, 3, 4, 5}));
        AddTask(1, test::Task(1).Named("G").After({6}));
        AddTask(2, test::Task(1).Named("X").After({Interlock(1, 6)}));
        for (int t = 2; t <= 4; ++t) AddTask(2, test::Task(1));
        AddTask(2, test::Task(1).Named("H").After({1, 2, 3, 4, Interlock(1, 6)}));
        Edit(1, 6);
        ShowLinkManager();
        // The safety-copy file is removed before each case; in the blocked case a directory takes
        // its name so no file can be written there, and the loop must still be refused the same
        // way.
        std::filesystem::remove_all(Path("tback1.dat"));
        if (c.safetyCopyBlocked) std::filesystem::create_directory(Path("tback1.dat"));
        Choose(c.projectRow, c.taskRow);
        // Snapshots are taken after Choose, so only the click itself is measured.
        const auto before = ProjectState();
        const auto predecessors = Items("List1");
        const auto successors = Items("List2");
        g_ProjectDirty = 0;
        Messages().clear();

        Click(c.button);

        // ASSERT rather than EXPECT, since the checks below read the first message.
        ASSERT_EQ(1u, Messages().size()) << c.name;
        EXPECT_EQ(c.prompt, Messages()[0].prompt) << c.name;
        EXPECT_EQ("Error", Messages()[0].title) << c.name;
        EXPECT_EQ(kOkOnly, Messages()[0].buttons) << c.name;
        EXPECT_EQ(before, ProjectState()) << c.name;
        EXPECT_EQ(Predecessors(Slots(1, 6)), Predecessors(GetLinks(g_SubprojectFiles, 6).Slot)) << c.name;
        EXPECT_EQ(predecessors, Items("List1")) << c.name;
        EXPECT_EQ(successors, Items("List2")) << c.name;
        EXPECT_EQ(0, g_ProjectDirty) << c.name;
    }
}

// Whatever view the main window shows, the new link is scheduled at once; only
// the Timeline window's task view takes the focus from the Link Manager.
TEST_F(LinkManagerEditsTest, EveryViewRecalculatesAfterALinkChange)
{
    // view is the main window's current view name, timelineWindowShown makes the Timeline window
    // visible before opening, and managerStaysOpen is whether the Link Manager is still up
    // afterwards.
    struct Case {
        const char* name;
        const char* view;
        bool timelineWindowShown;
        bool managerStaysOpen;
    };
    const Case cases[] = {
        {"PlanningView", "entry", false, true},
        {"Pert", "pert", false, true},
        {"TimeLineView", "TimeSheet-Week", false, true},
        {"TimelineWindow", "TimeSheet-Day", true, false},
        {"Gantt", "gantt_n", false, true},
    };
    for (const Case& c : cases) {
        TwoSmallSubprojects();
        Edit(1, 2);
        g_CurrentView = c.view;
        Form(kTimelineForm).visible = c.timelineWindowShown;
        ShowLinkManager();
        // Row 0 of subproject 1 is A, so B follows A and must move to Tuesday whatever the view.
        Choose(0, 0);
        Click("Command3(1)");
        EXPECT_EQ(At(1, 0), StartOf(1, 2)) << c.name;
        EXPECT_EQ(c.managerStaysOpen, Form(kLinkManagerForm).visible) << c.name;
        // The main window is enabled exactly when the Link Manager has closed and handed control
        // back.
        EXPECT_EQ(!c.managerStaysOpen, Form(kMainForm).enabled) << c.name;
        // Each case restores the arrow pointer, including the one that closes the window.
        EXPECT_EQ(kPointerArrow, Form(kLinkManagerForm).mousePointer) << c.name;
        EXPECT_EQ(-1, g_ProjectDirty) << c.name;
    }
}

// While busy, the click stores the link and marks the project changed, but B keeps its Monday
// start, so no recalculation runs then.
TEST_F(LinkManagerEditsTest, WhileBusyTheLinkIsStoredAndTheProjectMarkedChanged)
{
    TwoSmallSubprojects();
    Edit(1, 2);
    ShowLinkManager();
    Choose(0, 0);
    BeginBusy();
    Click("Command3(1)");
    // Slot 1 holds A's task number.
    EXPECT_EQ(1, Slots(1, 2)[1]);
    EXPECT_EQ(At(0, 0), StartOf(1, 2));
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_EQ(kPointerArrow, Form(kLinkManagerForm).mousePointer);
    EndBusy();
}

}  // namespace
}  // namespace tw
