/*
 * Tests the TimeLine window's menu entries and toolbar buttons by firing them by name and checking
 * the shared option globals, the check marks on the three windows' menus, the messages shown and
 * the stored tasks. The fixture opens the window before each test, so every command runs against
 * it. Checked reads one menu entry's check mark on a named form. MakeAlap turns a task ALAP and
 * stores the subproject, so commands fired afterwards see the change. Several tests run a table of
 * rows in one loop, with SCOPED_TRACE naming the failing row.
 */
#include "timeline/TimelineCommands.h"

#include "start/Preferences.h"
#include "costs/Costs.h"
#include "files/FileCommands.h"
#include "store/WorkFiles.h"

#include "TimelineEditingTestSupport.h"
#include "app/WindowNames.h"
#include "start/InfoWindowControls.h"

namespace tw {
namespace {

using test::kMarch3;

class TimelineCommandsTest : public test::TimelineEditingTest {
protected:
    void SetUp() override
    {
        TimelineEditingTest::SetUp();
        Open();
    }
    static bool Checked(const char* form, const char* entry) { return Form(form)[entry].checked; }
    // Asap = 0 is what marks the task ALAP; the record is written back and the current subproject
    // stored, because the levelling command judges the stored tasks.
    static void MakeAlap(int16_t task)
    {
        TaskRecord record = Task(task);
        record.Asap = 0;
        PutTask(g_SubprojectFiles, task, record);
        StoreSubproject(g_CurrentSubproject);
    }
};

TEST_F(TimelineCommandsTest, LevellingIsRefusedWhileAnyTaskIsAlap)
{
    MakeAlap(4);
    // A grid cell is clicked first, so the command runs with a selection in the grid.
    ClickCell(2, 1);
    Fire("m3_ResourceLevelingEnabled");
    EXPECT_EQ(0, g_ResourceLevelling);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"
              "Resource Leveling cannot be performed if there are any ALAP tasks.\r\n"
              "\r\n"
              "Use the menu for Options and Overal and 'Select ASAP/ALAP'\r\n"
              "and then select 'Set All Tasks to ASAP' and click Execute.\r\n"
              "Then return here.",
              services->messages[0].prompt);
    EXPECT_EQ(kOkOnly, services->messages[0].buttons);
    EXPECT_EQ("Note", services->messages[0].title);
    // The Enter step still runs: the project counts as changed.
    EXPECT_EQ(-1, g_ProjectDirty);
}

TEST_F(TimelineCommandsTest, LevellingTurnsOnAndOffInEveryWindow)
{
    ClickCell(2, 1);
    Fire("m3_ResourceLevelingEnabled");
    EXPECT_EQ(-1, g_ResourceLevelling);
    for (const auto& [form, entry] : {std::pair{kMainForm, "m1_ResourceLevelingEnabled"},
                                      std::pair{kSummaryForm, "m2_ResourceLevelingEnabled"},
                                      std::pair{kTimelineForm, "m3_ResourceLevelingEnabled"}})
        EXPECT_TRUE(Checked(form, entry)) << entry;
    // Once levelling is on, an ALAP task does not block turning it off: the second fire clears the
    // option and shows no message, and the task list is left as it was.
    MakeAlap(4);
    Fire("m3_ResourceLevelingEnabled");
    EXPECT_EQ(0, g_ResourceLevelling);
    EXPECT_FALSE(Checked(kSummaryForm, "m2_ResourceLevelingEnabled"));
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ("Survey", Name(1));
}

TEST_F(TimelineCommandsTest, CriticalPathModeRecalculatesEvenWhenAlreadyChosen)
{
    // The same entry is fired twice in a row to show that choosing the mode already in force still
    // recalculates; the last row then switches back to the normal path.
    struct Row {
        const char* entry;
        const char* main;
    } rows[] = {{"m3_MarkAllCritical", "m1_CP_AllCritical"},
                {"m3_MarkAllCritical", "m1_CP_AllCritical"},
                {"m3_NormalCriticalPath", "m1_CP_Normal"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        TaskRecord clear = Task(2);
        clear.StartDate = kMarch3 + 20;   // out of step: only a recalculation puts it back
        PutTask(g_SubprojectFiles, 2, clear);
        StoreSubproject(g_CurrentSubproject);
        Fire(row.entry);
        EXPECT_TRUE(Checked(kMainForm, row.main));
        EXPECT_TRUE(Checked(kTimelineForm, row.entry));
        // Task 2's start of kMarch3 + 2 comes only from a recalculation, and the grid's cell (3,
        // 3) must show that date as well.
        EXPECT_DOUBLE_EQ(kMarch3 + 2, Task(2).StartDate);
        EXPECT_EQ(ShortDateText(kMarch3 + 2), Grid().Text(3, 3));
    }
}

TEST_F(TimelineCommandsTest, ChartOptionsMirrorTheMainWindowAndRedraw)
{
    struct Row {
        const char* entry;
        const char* twin;
        int16_t* option;
    } rows[] = {
        {"m3_ShowTaskDescription", "m1_TimelineShowTaskDescription", &g_TimelineShowTaskDescription},
        {"m3_ShowTaskStartEnd", "m1_TimelineShowTaskStartEnd", &g_TimelineShowTaskStartEnd},
        {"m3_ShowTaskDuration", "m1_TimelineShowTaskDuration", &g_TimelineShowTaskDuration},
        {"m3_ShowTaskNotes", "m1_TimelineShowTaskNotes", &g_TimelineShowTaskNotes},
        {"m3_MarkCompletion", "m1_TimeSheetMarkCompletion", &g_TimeSheetMarkCompletion},
    };
    // Each option is fired twice: the first flip must set both windows' check marks to match the
    // new value, and the second must restore the value it had before.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        const int16_t before = *row.option;
        Fire(row.entry);
        EXPECT_NE(before, *row.option);
        EXPECT_EQ(*row.option != 0, Checked(kMainForm, row.twin));
        EXPECT_EQ(*row.option != 0, Checked(kTimelineForm, row.entry));
        Fire(row.entry);
        EXPECT_EQ(before, *row.option);
        EXPECT_EQ(Checked(kMainForm, row.twin), Checked(kTimelineForm, row.entry));
    }
}

TEST_F(TimelineCommandsTest, FileInUseAndCurrencyPlacementInTheThreeWindows)
{
    Fire("m3_IndicateFileInUse");
    EXPECT_EQ(-1, g_IndicateFileInUse);
    EXPECT_TRUE(Checked(kSummaryForm, "m2_IndicateFileInUse"));
    Fire("m3_CurrencySymbolAfterValue");
    EXPECT_EQ(0, g_CurrencyBefore);
    EXPECT_TRUE(Checked(kMainForm, "m1_CurrencySymbolAfterValue"));
    EXPECT_FALSE(Checked(kSummaryForm, "m2_CurrencySymbolBefore"));
    EXPECT_TRUE(Checked(kTimelineForm, "m3_CurrencySymbolAfterValue"));
    // The written preferences are cleared so the check below proves that firing the same placement
    // again still writes them, although g_CurrencyBefore stays 0.
    g_PreferencesWrittenText.clear();
    Fire("m3_CurrencySymbolAfterValue");
    EXPECT_EQ(0, g_CurrencyBefore);
    EXPECT_FALSE(g_PreferencesWrittenText.empty());
}

TEST_F(TimelineCommandsTest, PlanningViewCaptionNamesTheSubprojectWhenThereAreSeveral)
{
    struct Row {
        const char* name;
        int16_t subprojects;
        std::string caption;
    } rows[] = {{"One", 1, "Plant"}, {"Two", 2, "Plant\\Project 1           "}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_SubprojectCount = row.subprojects;
        g_Subprojects[1].Name = FixedText("Project 1", kSubprojectNameWidth);
        Window().visible = true;
        Fire("m3_Planning");
        EXPECT_FALSE(Window().visible);
        EXPECT_TRUE(Form(kMainForm).visible);
        EXPECT_EQ("entry", g_CurrentView);
        EXPECT_EQ(row.caption, Form(kMainForm).caption);
    }
}

TEST_F(TimelineCommandsTest, PlanningViewButtonRemembersWhereThisWindowStood)
{
    Window().top = 1234;
    Window().left = 2345;
    g_MainTop = 600;
    g_MainLeft = 700;
    // PB1(8) saves this window's top and left into g_TimelineTop and g_TimelineLeft, then places
    // the main window at g_MainTop and g_MainLeft.
    Fire("PB1(8)");
    EXPECT_EQ(1234, g_TimelineTop);
    EXPECT_EQ(2345, g_TimelineLeft);
    EXPECT_EQ(600, Form(kMainForm).top);
    EXPECT_EQ(700, Form(kMainForm).left);
}

TEST_F(TimelineCommandsTest, TimelineViewButtonActsOnlyWithTheCostPanelShown)
{
    g_TimelineMode = "resources";
    // Without Picture7 shown, PB1(10) leaves the mode alone; with it shown, it hides the panel and
    // returns to tasks.
    Fire("PB1(10)");
    EXPECT_EQ("resources", g_TimelineMode);
    Window()["Picture7"].visible = true;
    Fire("PB1(10)");
    EXPECT_EQ("tasks", g_TimelineMode);
    EXPECT_FALSE(Window()["Picture7"].visible);
    EXPECT_TRUE(Checked(kMainForm, "m1_TimeSheetTasks"));
}

TEST_F(TimelineCommandsTest, CostButtonsChooseTheirTab)
{
    // PB1(6) selects the first tab (0) and PB1(7) the third (2).
    Fire("PB1(6)");
    EXPECT_EQ(0, Window()["SSTab1"].value);
    Fire("PB1(7)");
    EXPECT_EQ(2, Window()["SSTab1"].value);
}

TEST_F(TimelineCommandsTest, HelpButtonNamesTheDocumentAboutNeedsNone)
{
    // In help mode "vista" the help button shows a single Note message; About needs no document,
    // records this window as the caller, shows the About form and disables this window.
    g_HelpMode = "vista";
    Fire("PB1(12)");
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Note", services->messages[0].title);
    Fire("m3_About");
    EXPECT_EQ(kTimelineForm, g_CallerForm);
    EXPECT_TRUE(Form(kAboutForm).visible);
    EXPECT_FALSE(Window().enabled);
}

}  // namespace
}  // namespace tw
