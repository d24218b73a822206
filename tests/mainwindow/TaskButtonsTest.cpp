/*
 * Checks the main window's ASAP/ALAP task bar. Combo1 chooses either how new tasks are made or a
 * command that Command11(0) runs. The bar also has close and help buttons, and there are Command4
 * buttons for notes, links and the cost check. The fixture builds two subprojects, so commands
 * that touch every task can be told apart from those that touch only the open one. Results are
 * read back from the store after StoreSubproject. Prompts and answers pass through the test
 * services, which record each message and hand back queued answers.
 */
#include "mainwindow/TaskButtons.h"

#include "PreferenceLines.h"
#include "app/Options.h"
#include "planning/PlanningEditFixture.h"
#include "planning/TaskCommands.h"
#include "windowmodels/Events.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "app/WindowNames.h"
#include "planning/TaskNotes.h"
#include "schedulewindows/LinkControls.h"
#include "start/InfoWindowControls.h"

namespace tw {
namespace {

// The exact prompt expected when ALAP is chosen while resource levelling is on.
const char* const kAlapRefusal = "Tasks cannot be set to ALAP while Resource Leveling is enabled.\r\n"
                                 "If you wish to disable Resource Leveling, use the menu entry for\r\n"
                                 "Options and Overall and toggle Resource Leveling to Off.";

//   row 1 "Plan"   A(0,0) -> B(0,1)
// Subproject 2 holds one ALAP task.
class TaskButtonsTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        UseSubprojects(2);
        Title(1, 1, "Plan");
        Put("A", 0, 0);
        Put("B", 0, 1, test::Task(1).After({1}));
        AddTask(2, test::Task(1).Named("Late").Alap());
        Open();
    }
    // Sets the list's index and text as a user's choice would, then fires the click the handler
    // reacts to.
    static void Choose(int entry)
    {
        ControlState& list = Main("Combo1");
        list.listIndex = entry;
        list.text = list.items[entry];
        FireEvent(kMainForm, "Combo1", EventKind::Click);
    }
    static void Click(const char* control) { FireEvent(kMainForm, control, EventKind::Click); }
    // Reads task t of subproject s from the store; only -1 in Asap counts as ASAP here.
    static bool IsAsap(int s, int t) { return GetTask(g_StoreFiles, StoreRecord(s, t)).Asap == -1; }
};

TEST_F(TaskButtonsTest, NewTasksAreAlapOnlyWhileChosenAndLevellingIsOff)
{
    // With levelling on, choosing ALAP for new tasks is refused and the list is put back on the
    // ASAP entry.
    g_ResourceLevelling = -1;
    Choose(kNewTasksAlap);
    EXPECT_EQ((std::vector<std::string>{kAlapRefusal}), Prompts());
    EXPECT_EQ(kNewTasksAsap, Main("Combo1").listIndex);
    EXPECT_EQ("New Tasks are ASAP", Main("Combo1").text);
    EXPECT_EQ(0, g_NewTasksAlap);

    g_ResourceLevelling = 0;
    Choose(kNewTasksAlap);
    // The new task goes into the selected empty cell, and its Asap is 0 while ALAP is chosen.
    g_SelectedCell = {1, 0};
    ASSERT_TRUE(tw::AddTask());
    EXPECT_EQ(0, GetTask(g_SubprojectFiles, g_TaskCount).Asap);
    Choose(kMakeSelectedAsap);   // a command entry: new tasks are ASAP again
    g_SelectedCell = {1, 1};
    ASSERT_TRUE(tw::AddTask());
    EXPECT_EQ(-1, GetTask(g_SubprojectFiles, g_TaskCount).Asap);
}

TEST_F(TaskButtonsTest, ExecuteRunsTheChosenCommandAndRecalculatesEvenWhenRefused)
{
    struct Case {
        const char* name;
        int entry;
        int16_t task;
        int answer;
        const char* message;   // the one message shown, nullptr for none
        bool secondIsAsap, elsewhereIsAsap;
        int16_t dirty;
    };
    const char* const setAll = "This will set all tasks in project for As Soon As Possible Calculation.\r\n"
                               "This operation cannot be undone. Proceed?";
    // Refused commands and Yes answers still mark the project dirty (-1), while the new-tasks
    // entry and a No answer leave it at 0. Only set-all reaches subproject 2's ALAP task.
    const Case cases[] = {
        {"NewTasksEntryDoesNothing", kNewTasksAlap, 2, kAnswerOk, nullptr, true, false, 0},
        {"FirstTaskRefusedButRecalculated", kMakeSelectedAlap, 1, kAnswerOk, "First Task Cannot be ALAP", true, false,
         -1},
        {"SelectedTaskMadeAlap", kMakeSelectedAlap, 2, kAnswerOk, nullptr, false, false, -1},
        {"SetAllAnsweredNo", kSetAllTasksAsap, 2, kAnswerNo, setAll, true, false, 0},
        {"SetAllAnsweredYes", kSetAllTasksAsap, 2, kAnswerYes, setAll, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Open reloads the project, so each case starts from the stored state that the loop below
        // restores.
        Open();
        g_CurrentTask = c.task;
        Choose(c.entry);
        services->answers = {c.answer};
        Click("Command11(0)");
        EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, Prompts());
        // StoreSubproject writes the open subproject back, so IsAsap reads the result from the
        // store.
        StoreSubproject(g_CurrentSubproject);
        EXPECT_EQ(c.secondIsAsap, IsAsap(1, 2));
        EXPECT_EQ(c.elsewhereIsAsap, IsAsap(2, 1));
        EXPECT_EQ(c.dirty, g_ProjectDirty);
        // The next case starts again from B ASAP and the other subproject's task ALAP.
        for (auto [s, t, asap] : {std::tuple{1, 2, -1}, std::tuple{2, 1, 0}}) {
            TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
            task.Asap = static_cast<int16_t>(asap);
            PutTask(g_StoreFiles, StoreRecord(s, t), task);
        }
    }
}

TEST_F(TaskButtonsTest, CloseBoxHidesTheBarForTheNextStartToo)
{
    // The menu entry shows the bar, ticks itself and saves the preference line; the close button
    // reverses all three.
    FireEvent(kMainForm, "m1_ASAP", EventKind::Click);
    EXPECT_TRUE(Main("Picture18").visible);
    EXPECT_TRUE(Main("m1_ASAP").checked);
    EXPECT_EQ("SHOWASAPT", test::PreferenceValue("asap     ="));
    Click("Command11(2)");
    EXPECT_FALSE(Main("Picture18").visible);
    EXPECT_FALSE(Main("Picture18").enabled);
    EXPECT_FALSE(Main("m1_ASAP").checked);
    EXPECT_EQ("SHOWASAPF", test::PreferenceValue("asap     ="));
    // Help opens its own form while the main form stays enabled.
    Click("Command11(1)");
    EXPECT_TRUE(Form(kAsapHelpForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
}

TEST_F(TaskButtonsTest, NotesAndLinksButtonsOpenTheirWindowsOnTheSelectedTask)
{
    // With no current task, neither button opens its window.
    g_CurrentTask = 0;
    Click("Command4(0)");
    Click("Command4(1)");
    EXPECT_FALSE(Form(kNotesForm).visible);
    EXPECT_FALSE(Form(kLinkManagerForm).visible);
    g_CurrentTask = 2;
    Click("Command4(0)");
    EXPECT_TRUE(Form(kNotesForm).visible);
    EXPECT_EQ("Task: B", Form(kNotesForm).caption);
    Click("Command4(1)");
    EXPECT_TRUE(Form(kLinkManagerForm).visible);
}

// On the project list's TimeLine rows a project with its own schedule keeps its costs there.
TEST_F(TaskButtonsTest, CostOfAProjectWithADetailedScheduleIsRefusedOnItsSummaryRow)
{
    // Row 2 of the list order maps to subproject 1, which holds tasks A and B, so the cost edit is
    // refused with a notice. Text5 is then reset to task 2's whole days, "1", with the caret after
    // it.
    g_CallerForm = kSummaryForm;
    g_CurrentView = "TimeSheet-Month";
    g_ListOrder[1] = 2;
    g_ListOrder[2] = 1;   // row 2 stands for subproject 1, which has two tasks
    g_CurrentTask = 2;
    Main("Text5").text = "9.50";
    Click("Command4(2)");
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("This Project has a detailed schedule.\n\r\n\rPlease make all cost edits in the detailled schedule.",
              services->messages[0].prompt);
    EXPECT_EQ("Notice", services->messages[0].title);
    EXPECT_EQ("1", Main("Text5").text);   // task 2's whole days
    EXPECT_EQ(1, Main("Text5").selStart);
    g_CurrentTask = 1;   // subproject 2 has a single task: no notice
    Click("Command4(2)");
    EXPECT_EQ(1u, services->messages.size());
}

}  // namespace
}  // namespace tw
