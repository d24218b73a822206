/*
 * Checks the main window's toolbar: insert-after, the add/delete task button, row insertion, the
 * Top and return controls, help and button hints. The fixture spreads six tasks over three titled
 * rows of subproject 1, with C and D following B and subproject 2's task 1 following B across
 * projects. This lets insertion tests check that successors and the cross-project link move over
 * to the new task. The helpers swap between the tests' (row, column) order and
 * SelectPlanningCell's (column, row) order, and they find tasks by name rather than by number
 * after an insert.
 */
#include "mainwindow/Toolbar.h"

#include "app/BusyGuard.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "charts/PertChart.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainWindow.h"
#include "planning/PlanningEditFixture.h"
#include "windowmodels/Events.h"
#include "store/WorkFiles.h"
#include "app/WindowNames.h"
#include "mainwindow/HintBar.h"

namespace tw {
namespace {

//   row 1 "Plan"   A(0,0) -> B(0,1) -> C(0,2)
//   row 2 "Check"            +-------> D(1,2)
//   row 3 "Wrap"   E(2,0)                      F(2,4)
// B follows A; C and D follow B; subproject 2's task 1 follows B across the projects.
class ToolbarTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        // Two subprojects are needed so that subproject 2's task can follow B across the projects.
        UseSubprojects(2);
        Title(1, 1, "Plan");
        Title(2, 1, "Check");
        Title(3, 1, "Wrap");
        Put("A", 0, 0);
        Put("B", 0, 1, test::Task(1).After({1}));
        Put("C", 0, 2, test::Task(1).After({2}));
        Put("D", 1, 2, test::Task(1).After({2}));
        Put("E", 2, 0);
        Put("F", 2, 4);
        // Interlock(1, 2) refers to subproject 1's task 2, which is B.
        AddTask(2, test::Task(1).Named("Elsewhere").After({Interlock(1, 2)}));
        // Open comes after every task and title is put, so the loaded project holds the whole
        // layout.
        Open();
    }
    static void Select(int16_t row, int16_t col) { SelectPlanningCell(col, row); }
    static void Click(const char* control) { FireEvent(kMainForm, control, EventKind::Click); }
    static std::pair<int, int> Where(int16_t task) { return {CellOf(task).row, CellOf(task).col}; }
    // Scans tasks 1 to g_TaskCount in order and returns 0 when no name matches.
    static int16_t TaskNamed(const std::string& name)
    {
        for (int16_t t = 1; t <= g_TaskCount; ++t)
            if (Name(t) == name) return t;
        return 0;
    }
};

TEST_F(ToolbarTest, InsertAfterTaskTakesOverItsSuccessorsAndMovesTheColumnsRight)
{
    // B is at row 0, column 1; Command3(1) inserts after it.
    Select(0, 1);
    Click("Command3(1)");
    ASSERT_EQ(7, g_TaskCount);
    const int16_t inserted = 7, b = TaskNamed("B");
    EXPECT_EQ(inserted, g_CurrentTask);
    // The new task takes column 2, and C, D and F, all at column 2 or beyond in any row, each move
    // one column right, while E in column 0 stays put.
    EXPECT_EQ(std::make_pair(0, 2), Where(inserted));
    EXPECT_EQ(std::make_pair(0, 3), Where(TaskNamed("C")));
    EXPECT_EQ(std::make_pair(1, 3), Where(TaskNamed("D")));
    EXPECT_EQ(std::make_pair(2, 5), Where(TaskNamed("F")));
    EXPECT_EQ(std::make_pair(2, 0), Where(TaskNamed("E")));
    // Slot 1 holds a task's first predecessor: the new task follows B, C and D now follow the new
    // task, A stays before B, and subproject 2's link now names task 7.
    EXPECT_EQ(b, GetLinks(g_SubprojectFiles, inserted).Slot[1]);
    EXPECT_EQ(inserted, GetLinks(g_SubprojectFiles, TaskNamed("C")).Slot[1]);
    EXPECT_EQ(inserted, GetLinks(g_SubprojectFiles, TaskNamed("D")).Slot[1]);
    EXPECT_EQ(TaskNamed("A"), GetLinks(g_SubprojectFiles, b).Slot[1]);
    EXPECT_EQ(Interlock(1, inserted), Slots(2, 1)[1]);
    EXPECT_EQ("New Task", Main("Text4").text);
    // B's end date comes before the new task's start date plus one, so the new task is scheduled
    // after B.
    EXPECT_LT(EndOf(1, b).date, StartOf(1, inserted).date + 1);   // scheduled after B
}

TEST_F(ToolbarTest, InsertAfterTheLastTaskOfTheGridMovesNothing)
{
    // F at row 2, column 4 has nothing to its right, so the new task takes column 5 and C keeps
    // its place.
    Select(2, 4);
    Click("Command3(1)");
    ASSERT_EQ(7, g_TaskCount);
    EXPECT_EQ(std::make_pair(2, 5), Where(7));
    EXPECT_EQ(std::make_pair(0, 2), Where(TaskNamed("C")));
    EXPECT_EQ(TaskNamed("F"), GetLinks(g_SubprojectFiles, 7).Slot[1]);
}

TEST_F(ToolbarTest, InsertAfterAtTheTaskLimitAddsAndLinksNothing)
{
    // A limit of 6 equals the current count, so the insert is refused with a prompt naming that
    // limit.
    g_MaxTasks = 6;
    Select(0, 1);
    Click("Command3(1)");
    EXPECT_EQ(6, g_TaskCount);
    EXPECT_EQ((std::vector<std::string>{"Cannot Add More Tasks.\r\n6 is Max Supported."}), Prompts());
    EXPECT_EQ(std::make_pair(0, 2), Where(TaskNamed("C")));   // refused before any column moved
    EXPECT_EQ(std::make_pair(2, 4), Where(TaskNamed("F")));
    // C still follows task 2 (B) and the cross-project link is unchanged, so the refusal linked
    // nothing.
    EXPECT_EQ(2, GetLinks(g_SubprojectFiles, TaskNamed("C")).Slot[1]);
    EXPECT_EQ(Interlock(1, 2), Slots(2, 1)[1]);
}

TEST_F(ToolbarTest, TaskButtonAddsOrDeletesAtTheCellAndHandsTheKeysToTheGrid)
{
    // Row 1, column 0 is empty, so the button reads "+T" and adds a task there.
    Select(1, 0);
    ASSERT_EQ("+T", Main("Command3(0)").caption);
    Click("Command3(0)");
    ASSERT_EQ(7, g_TaskCount);
    EXPECT_EQ(std::make_pair(1, 0), Where(7));
    EXPECT_EQ(-1, g_ProjectDirty);
    // After the add, focus goes to the grid picture so the arrow keys act on the cells.
    EXPECT_EQ("Picture3", Form(kMainForm).activeControl);
    ASSERT_EQ("-T", Main("Command3(0)").caption);
    services->answers = {kAnswerYes};   // keep the row's title
    // Deleting the task just added brings the count back to 6.
    Click("Command3(0)");
    EXPECT_EQ(6, g_TaskCount);
}

TEST_F(ToolbarTest, TaskAndRowButtonsAreIgnoredWhileBusy)
{
    // While busy, clicks on the task button, the row button and Picture10(1) are all ignored: no
    // task is added, row 2 keeps "Check", and the visible tip stays shown.
    BeginBusy();
    Select(1, 0);
    Click("Command3(0)");
    Click("Command6(0)");
    Main("Text1").visible = true;
    Click("Picture10(1)");
    EndBusy();
    EXPECT_EQ(6, g_TaskCount);
    EXPECT_EQ("Check", Label(2));
    EXPECT_TRUE(Main("Text1").visible);
}

// Row buttons take the selected row in the Planning View and the cursor's row in the PERT chart.
TEST_F(ToolbarTest, RowButtonsInsertAtTheRowOfTheView)
{
    struct Case {
        const char* name;
        const char* view;
        int16_t selectedRow, pertRow;
        int16_t titledRowAfter;   // where "Check" stands afterwards
    };
    // In the Planning View a row is inserted at selected row 2, so Check moves to 3; in the PERT
    // chart the cursor's row 2 is used instead; with no selected row nothing is inserted and the
    // project stays clean.
    const Case cases[] = {
        {"PlanningViewSelectedRow", "entry", 2, 3, 3},
        {"PertCursorRow", "pert", 3, 2, 3},
        {"PlanningViewWithoutRow", "entry", 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();   // each case starts afresh in a folder of its own; the last one is removed after the test
        SetUp();
        g_CurrentView = c.view;
        g_SelectedRow = c.selectedRow;
        g_PertSelRow = c.pertRow;
        g_PertSelCol = 1;
        Click("Command6(0)");
        EXPECT_EQ("Check", Label(c.titledRowAfter));
        EXPECT_EQ(c.titledRowAfter != 2 ? -1 : 0, g_ProjectDirty);
    }
}

TEST_F(ToolbarTest, TopLeavesForTheProjectListOnARealSubproject)
{
    struct Case {
        const char* name;
        const char* control;
        int16_t subproject, task;
        const char* view;
        int16_t expectedSubproject, expectedTask;
        const char* expectedSummaryMode;
    };
    // From subproject 3, past the last subproject 2, Top goes to subproject 2 and its task 1; from
    // a real subproject the task is kept; m1_Exit with no task picks task 1 and keeps the single
    // mode.
    const Case cases[] = {
        {"TopFromTheSummarySubproject", "PB1(0)", 3, 4, "TimeSheet-Month", 2, 1, "summary"},
        {"TopKeepsTheTask", "PB1(0)", 1, 4, "pert", 1, 4, "summary"},
        {"ReturnKeepsTheSummaryMode", "m1_Exit", 1, 0, "pert", 1, 1, "single"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_LastSubproject = 2;
        g_CurrentSubproject = c.subproject;
        g_CurrentTask = c.task;
        g_CurrentView = c.view;
        g_SummaryMode = "single";
        g_TimeSheetFromSummary = -1;
        Form(kSummaryForm).visible = false;
        Click(c.control);
        EXPECT_EQ(c.expectedSubproject, g_CurrentSubproject);
        EXPECT_EQ(c.expectedTask, g_CurrentTask);
        // Whichever control is used, the view that was left becomes the caller, the view goes back
        // to "entry", the main window hides and the summary window shows.
        EXPECT_EQ(c.view, g_CallerForm);
        EXPECT_EQ("entry", g_CurrentView);
        EXPECT_EQ(c.expectedSummaryMode, g_SummaryMode);
        EXPECT_EQ(c.expectedSummaryMode == std::string("summary") ? 0 : -1, g_TimeSheetFromSummary);
        EXPECT_FALSE(Form(kMainForm).visible);
        EXPECT_TRUE(Form(kSummaryForm).visible);
    }
    EXPECT_EQ("Elsewhere", TrimRight(GetTask(g_SubprojectFiles, 1).Name));   // subproject 2 loaded
}

TEST_F(ToolbarTest, HelpButtonNamesTheDocumentOrSaysHelpIsNotAvailable)
{
    // In the default help mode the button reports that help is not available; in "vista" mode it
    // shows a message titled "Note".
    Click("PB1(12)");
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Help contents are not available in this version.", services->messages[0].prompt);
    services->messages.clear();
    g_HelpMode = "vista";
    Click("PB1(12)");
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Note", services->messages[0].title);
}

TEST_F(ToolbarTest, HintsGoToTheHintBarOrBesideTheButton)
{
    // A 30000-wide strip leaves room for any tip; the hints here go to the hint bar.
    Main("Picture8").width = 30000;
    FireEvent(kMainForm, "Command6(3)", EventKind::MouseMove);
    EXPECT_EQ("Remove Column", Main(kHintBar).caption);
    FireEvent(kMainForm, "Command12(1)", EventKind::MouseMove);
    EXPECT_EQ("Demote - Indent the outline for selected row of tasks. Max depth = 4", Main(kHintBar).caption);

    // The hint-bar option is turned off and the option checks applied, so hovering a button shows
    // Text1 at the button's left and at Label15's top.
    g_ShowHintBar = 0;
    ShowOptionChecks();
    FireEvent(kMainForm, "Command3(1)", EventKind::MouseMove);
    const ControlState& tip = Main("Text1");
    EXPECT_EQ("Insert Task After Selected Task", tip.text);
    EXPECT_EQ(Main("Command3(1)").left, tip.left);
    EXPECT_EQ(Main("Label15").top, tip.top);
    EXPECT_EQ(1, g_TooltipItem);
    EXPECT_TRUE(Main("Timer2").enabled);
    // The rightmost button's tip ends at the strip's edge instead of passing it.
    const int stripWidth = 9435;
    // The strip is narrowed to 9435, so the rightmost button's tip is moved left to end exactly at
    // the strip's edge.
    Main("Picture8").width = stripWidth;
    FireEvent(kMainForm, "Command6(3)", EventKind::MouseMove);
    EXPECT_EQ(stripWidth, tip.left + tip.width);
    FireEvent(kMainForm, "Command12(0)", EventKind::MouseMove);   // the hint bar, whatever the option
    EXPECT_EQ(3, g_TooltipItem);

    Main("Text1").visible = true;
    // Moving over the strip itself hides the tip and resets the tooltip item to -1.
    FireEvent(kMainForm, "Picture8", EventKind::MouseMove);
    EXPECT_FALSE(Main("Text1").visible);
    EXPECT_EQ(-1, g_TooltipItem);
}

}  // namespace
}  // namespace tw
