/*
 * Tests the main window's menus: the shape of the static menu item table, which entries each view
 * shows or enables, how the TimeLine entries pick a scale and a window, the hand-over to About and
 * Project Summary, and edit entries that act on the selected cell. The fixture opens a plan with
 * one subproject and one task. Every test then drives the menus through click events on the main
 * form, the same path a user takes. Globals such as g_CallerForm and g_CurrentView are set before
 * a click to pick the branch the handler takes.
 */
#include "mainwindow/MainMenus.h"

#include "PreferenceLines.h"
#include "start/OptionChecks.h"
#include "app/Options.h"
#include "start/Startup.h"
#include "mainwindow/Views.h"
#include "planning/PlanningEditFixture.h"
#include "windowmodels/Events.h"
#include "app/WindowNames.h"
#include "start/InfoWindowControls.h"
#include "store/Workspace.h"

#include <set>

namespace tw {
namespace {

class MainMenusTest : public test::PlanningEditTest {
protected:
    // The base setup runs first. Open comes last so the window loads the subproject, title and
    // task that were put in before it.
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        UseSubprojects(1);
        Title(1, 1, "Plan");
        Put("A", 0, 0);
        Open();
    }
    // Sends a click on the named main-form control through the normal event path, so the menu
    // handlers run as they would for a user.
    static void Choose(const char* entry) { FireEvent(kMainForm, entry, EventKind::Click); }
};

// The table must list every parent before its children: the loop only knows a parent once it has
// already passed it.
TEST(MainMenuItems, EveryItemLiesInAMenuListedBeforeItAndNamesAreUnique)
{
    std::set<std::string> menus, names;
    for (const MainMenuItem& item : MainMenuItems()) {
        SCOPED_TRACE(item.name);
        // Only Menu and PopupMenu items are top level, and exactly those must have an empty parent
        // string.
        bool topLevel = item.kind == MenuItemKind::Menu || item.kind == MenuItemKind::PopupMenu;
        EXPECT_EQ(topLevel, *item.parent == '\0');
        if (!topLevel) {
            EXPECT_TRUE(menus.count(item.parent));
        }
        // Unnamed items are left out of the uniqueness check.
        if (*item.name) {
            EXPECT_TRUE(names.insert(item.name).second);
        }
        if (topLevel || item.kind == MenuItemKind::Submenu) menus.insert(item.name);
    }
}

TEST_F(MainMenusTest, MenusShowTheEntriesOfTheView)
{
    struct Case {
        const char* name;
        MainView view;
        const char* caller;
        bool editShown, planningEnabled, pertEnabled;
    };
    // The two TimeSheet cases differ only in the caller form. Coming from the summary form turns
    // off both the planning and the Pert entries.
    const Case cases[] = {
        {"PlanningView", MainView::Planning, kMainCaller, true, false, true},
        {"PertChart", MainView::Pert, kMainCaller, true, true, false},
        {"TimeLineOfASubproject", MainView::TimeSheet, kMainCaller, false, true, true},
        {"TimeLineOfTheProjectList", MainView::TimeSheet, kSummaryForm, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CallerForm = c.caller;
        // Each view is entered through its own function, as the menu handler would do.
        if (c.view == MainView::Planning) EnterPlanningView(true);
        else if (c.view == MainView::Pert) EnterPertView();
        else ShowTimeSheetView();
        EXPECT_EQ(c.editShown, Main("M1_Edit").visible);
        EXPECT_EQ(c.planningEnabled, Main("m1_Entry").enabled);
        EXPECT_EQ(c.pertEnabled, Main("m1_Pert").enabled);
        // These entries stay hidden in every view checked here.
        for (const char* hidden : {"m1_New", "M1_Open", "M1_Save", "M1_SaveAs", "m1_ExportTop", "m1_Window",
                                   "m1_TimeSheetYear2", "m1_DatePicker"})
            EXPECT_FALSE(Main(hidden).visible) << hidden;
        for (const char* shown : {"m1_Exit", "m1_ProjectSummary", "m1_ReportGenerator", "M1_About", "m1_Contents",
                                  "m1_Gantt_norm", "m1_GanttChartOptions"})
            EXPECT_TRUE(Main(shown).visible) << shown;
    }
    // Checked here even though the same entry is hidden in every case above.
    EXPECT_TRUE(Main("m1_DatePicker").checked);
}

// The hidden scale entries show the TimeLine's last scale; the two-year scale is not opened here.
TEST_F(MainMenusTest, TimeLineContentOpensTheLastScaleUsed)
{
    struct Case {
        const char* name;
        const char* entry;
        int16_t lastScale;
        const char* summaryMode;
        const char* view;
        const char* mode;
        const char* checkedScale;
    };
    // Both kScaleUnchecked and kScaleByTwoYears reopen on Month. Any other scale reopens as it was
    // last used.
    const Case cases[] = {
        {"NoScaleYetIsMonth", "m1_TimeSheetResources", kScaleUnchecked, "summary", "TimeSheet-Month", "resources",
         "m1_TimeSheetMonth"},
        {"TwoYearsIsMonth", "m1_TimeSheetTasks", kScaleByTwoYears, "summary", "TimeSheet-Month", "tasks",
         "m1_TimeSheetMonth"},
        {"LastScaleUsed", "m1_TimeSheetResourcesByTask", kScaleByDay, "summary", "TimeSheet-Day", "resourcesbytask",
         "m1_TimeSheetDay"},
        {"SubprojectGoesToTheTimelineWindow", "m1_TimeSheetTasks", kScaleByQuarter, "single", "TimeSheet-Quarter",
         "tasks", "m1_TimeSheetQuarter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_TimelineScaleChoice = c.lastScale;
        // The scale checks are refreshed from the stored choice before the click, so the checked
        // scale comes from that stored choice.
        ShowTimelineScaleChecks();
        g_SummaryMode = c.summaryMode;
        // Starting from "entry" makes the switch to a TimeSheet-* view visible in g_CurrentView.
        g_CurrentView = "entry";
        Form(kMainForm).visible = true;
        Choose(c.entry);
        EXPECT_EQ(c.view, g_CurrentView);
        EXPECT_EQ(c.mode, g_TimelineMode);
        EXPECT_TRUE(Main(c.entry).checked);
        EXPECT_TRUE(Main(c.checkedScale).checked);
        // The timeline form's Tasks mark follows the main entry only in tasks mode.
        EXPECT_EQ(std::string(c.mode) == "tasks", Form(kTimelineForm)["m3_TimelineTasks"].checked);
        // In "summary" mode the TimeLine opens inside the main window. In "single" mode it opens
        // in the timeline form and the main form is hidden.
        const bool inMainWindow = std::string(c.summaryMode) == "summary";
        EXPECT_EQ(inMainWindow, Form(kMainForm).visible);
        EXPECT_EQ(!inMainWindow, Form(kTimelineForm).visible);
    }
}

TEST_F(MainMenusTest, AboutAndProjectSummaryHandOverToTheirWindows)
{
    g_CallerForm = "pert";
    Form(kMainForm).visible = true;
    // About resets the caller to the main window and disables the main form while the About form
    // is shown.
    Choose("M1_About");
    EXPECT_EQ(kMainCaller, g_CallerForm);
    EXPECT_TRUE(Form(kAboutForm).visible);
    EXPECT_FALSE(Form(kMainForm).enabled);

    // Re-enabled by hand, because closing About is not part of this test.
    Form(kMainForm).enabled = true;
    g_CurrentView = "pert";
    Choose("m1_ProjectSummary");
    EXPECT_FALSE(Form(kMainForm).visible);
    EXPECT_TRUE(Form(kSummaryForm).visible);
    EXPECT_EQ("pert", g_CurrentView);
    EXPECT_EQ(kMainCaller, g_CallerForm);
}

// The selected cell places the new task: task 2 lands at row 1, column 2. Adding a column then
// shifts it to column 3, and adding a row at selected row 2 moves it to row 2.
TEST_F(MainMenusTest, EditEntriesActOnTheSelectedCellAndRow)
{
    SelectPlanningCell(2, 1);
    Choose("M1_AddTask");
    // ASSERT stops the test here, so CellOf(2) is never read if the task was not added.
    ASSERT_EQ(2, g_TaskCount);
    EXPECT_EQ(1, CellOf(2).row);
    EXPECT_EQ(2, CellOf(2).col);
    Choose("mAddColumn");
    EXPECT_EQ(3, CellOf(2).col);
    g_SelectedRow = 2;
    Choose("mAddRow");
    EXPECT_EQ(2, CellOf(2).row);
}

}  // namespace
}  // namespace tw
