/*
 * Drives the pour-and-cure project through chains of events across the project list, the planning
 * view and the timeline window, and checks after every event that each shown top window is enabled
 * unless one of the listed dialogs is open. StartAt hides all the listed windows and dialogs,
 * re-enables the summary, shows the list and opens the planning view or timeline as the route
 * asks, so each route starts from a known state whatever the route before left. The routes run one
 * after another on the one fixture project. A second test adds a second subproject and checks that
 * every way back from the list's TimeLine view leaves that subproject as the one the next commands
 * open.
 */
#include "files/WindowHandOver.h"

#include "../calendarwindows/PourAndCureTestSupport.h"

#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "mainwindow/MainLayout.h"
#include "app/WindowNames.h"
#include "calendarwindows/CalendarWindow.h"
#include "schedulewindows/LinkControls.h"
#include "start/CurrencySymbol.h"

#include <string>
#include <vector>

namespace tw {
namespace {

// The windows that hand the project over to each other, and the dialogs that
// keep their opener disabled while they are shown.
constexpr const char* kTopWindows[] = {kSummaryForm, kMainForm, kTimelineForm};
// While any of these is visible, ExpectShownWindowsUsable skips its check, because a shown dialog
// keeps its opener disabled; a route must not end with one still open.
constexpr const char* kDialogs[] = {kCalendarForm, kLinkManagerForm, kPredecessorForm, kCurrencyBoxForm};

enum class Start { ProjectList, PlanningView, TimelineWindow };

// One event fired on a named control of a form; the kind defaults to Click, so most steps give
// only form and control.
struct Step {
    const char* form;
    const char* control;
    EventKind kind = EventKind::Click;
};

// A starting window and the steps fired in order; the windows are checked before the first step
// and after each one.
struct Route {
    const char* name;
    Start start;
    std::vector<Step> steps;
};

class WindowHandOverTest : public test::PourAndCureTest {
protected:
    void SetUp() override
    {
        PourAndCureTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenPourAndCure());
        g_CurrentView = "entry";
    }

    static void StartAt(Start start)
    {
        // Every listed window and dialog is hidden and the summary re-enabled, so a window that an
        // earlier route left shown or disabled cannot pass or fail this route.
        for (const char* window : kTopWindows) Form(window).visible = false;
        for (const char* window : kDialogs) Form(window).visible = false;
        Form(kSummaryForm).enabled = true;
        ShowProjectSummary();
        // Only the planning view start passes -1; the timeline start passes 0, and the list start
        // skips the call altogether.
        int16_t showMain = start == Start::PlanningView ? -1 : 0;
        if (start != Start::ProjectList) OpenPlanningView(showMain);
        g_CurrentTask = 1;
    }

    static bool DialogShown()
    {
        // A form that FindForm does not find counts as not shown.
        for (const char* window : kDialogs)
            if (const FormState* form = FindForm(window); form && form->visible) return true;
        return false;
    }

    // With no dialog open, the user sees at least one window, and every window
    // shown takes the mouse and the keys.
    static void ExpectShownWindowsUsable(const std::string& where)
    {
        // While a dialog is open the opener is meant to be disabled, so nothing is checked until
        // it closes.
        if (DialogShown()) return;
        int shown = 0;
        for (const char* window : kTopWindows) {
            const FormState* form = FindForm(window);
            if (!form || !form->visible) continue;
            ++shown;
            EXPECT_TRUE(form->enabled) << where << ": " << window << " is shown but disabled";
        }
        // An event that hides every top window fails here, even though no shown window is
        // disabled.
        EXPECT_GE(shown, 1) << where << ": no window is shown";
    }
};

// Each route goes through a dialog or a view and then hands over to another window.
TEST_F(WindowHandOverTest, EveryShownWindowIsEnabledAfterEveryHandOver)
{
    const Step calendarFromTimeline{kTimelineForm, "m3_SetCalendar"};
    const Step calendarButtonFromTimeline{kTimelineForm, "PB1(9)"};
    const Step calendarDone{kCalendarForm, "Command2(0)"};
    const Step calendarCancel{kCalendarForm, "Command2(3)"};
    const Step linksFromTimeline{kTimelineForm, "PB1(4)"};
    const Step linksDone{kLinkManagerForm, "Command2"};
    const Step pertButton{kTimelineForm, "PB1(11)"};
    const Step pertMenu{kTimelineForm, "m3_PertChart"};
    const Step planningButton{kTimelineForm, "PB1(8)"};
    const Step planningMenu{kTimelineForm, "m3_Planning"};
    const Step timelineToList{kTimelineForm, "m3_ReturnToSummary"};
    const Step currencyFromTimeline{kTimelineForm, "m3_CurrencySymbolCharacter"};
    const Step currencyOk{kCurrencyBoxForm, "Command1"};
    const Step mainCalendar{kMainForm, "PB1(9)"};
    const Step mainToTimeline{kMainForm, "PB1(10)"};
    const Step mainToPert{kMainForm, "PB1(11)"};
    const Step mainToList{kMainForm, "PB1(0)"};
    const Step listCalendar{kSummaryForm, "m2_Calendar"};
    const Step listToDetail{kSummaryForm, "Text5", EventKind::DblClick};
    // Each route opens a dialog by a menu entry or a button, closes it by Done or Cancel, then
    // hands over to another window; the timeline's calendar is reached both by menu and by button.
    const Route routes[] = {
        {"TimelineCalendarDoneThenPertButton", Start::TimelineWindow, {calendarFromTimeline, calendarDone, pertButton}},
        {"TimelineCalendarDoneThenPertMenu", Start::TimelineWindow, {calendarButtonFromTimeline, calendarDone, pertMenu}},
        {"TimelineCalendarCancelThenPert", Start::TimelineWindow, {calendarFromTimeline, calendarCancel, pertButton}},
        {"TimelineCalendarDoneThenPlanning", Start::TimelineWindow, {calendarFromTimeline, calendarDone, planningButton}},
        {"TimelineCalendarCancelThenPlanningMenu", Start::TimelineWindow,
         {calendarFromTimeline, calendarCancel, planningMenu}},
        {"TimelineCalendarDoneThenList", Start::TimelineWindow, {calendarFromTimeline, calendarDone, timelineToList}},
        {"TimelineLinksDoneThenPert", Start::TimelineWindow, {linksFromTimeline, linksDone, pertButton}},
        {"TimelineLinksDoneThenPlanning", Start::TimelineWindow, {linksFromTimeline, linksDone, planningButton}},
        {"TimelineCurrencyCharacterThenPert", Start::TimelineWindow, {currencyFromTimeline, currencyOk, pertButton}},
        {"PlanningCalendarDoneThenTimelineThenPert", Start::PlanningView,
         {mainCalendar, calendarDone, mainToTimeline, calendarFromTimeline, calendarDone, pertButton}},
        {"PlanningToPertToList", Start::PlanningView, {mainToPert, mainToList}},
        {"ListCalendarDoneThenDetailThenPert", Start::ProjectList,
         {listCalendar, calendarDone, listToDetail, calendarFromTimeline, calendarDone, pertButton}},
        {"ListCalendarCancelThenDetailThenList", Start::ProjectList,
         {listCalendar, calendarCancel, listToDetail, timelineToList}},
    };
    for (const Route& route : routes) {
        // Each route begins from its own start, not from wherever the route before ended.
        StartAt(route.start);
        ExpectShownWindowsUsable(std::string(route.name) + " at the start");
        for (size_t i = 0; i < route.steps.size(); ++i) {
            const Step& step = route.steps[i];
            FireEvent(step.form, step.control, step.kind);
            ExpectShownWindowsUsable(std::string(route.name) + " after " + step.form + "." + step.control);
        }
        // Without this, a route ending inside a dialog would pass, since every check after its
        // opening was skipped.
        EXPECT_FALSE(DialogShown()) << route.name;
    }
}

// After the project list's TimeLine view (the main window over the summary
// subproject), however the user goes back to the list, the next project opened
// is the one chosen in the list, and its commands open its own windows; in the
// list's TimeLine view the content commands keep to that view.
TEST_F(WindowHandOverTest, AfterTheListsTimeLineEachCommandOpensTheProjectInUse)
{
    // A second subproject with the three tasks Dig, Pour and Set; Recalculate must succeed before
    // the list is used.
    g_SubprojectCount = 2;
    g_Subprojects[2].Name = FixedText("Sub 2", kSubprojectNameWidth);
    g_ProjectSummaries[2].Title = FixedText("Project 2", kSummaryTitleWidth);
    for (const char* name : {"Dig", "Pour", "Set"}) AddTask(2, test::Task(1).Named(name));
    ASSERT_TRUE(Recalculate());
    ResetProjectOrder();
    // The three ways back to the list from the main window, two menu entries and one button, each
    // tried from a fresh start.
    const Step returns[] = {{kMainForm, "m1_ProjectSummary"}, {kMainForm, "m1_Exit"}, {kMainForm, "PB1(0)"}};
    for (const Step& back : returns) {
        SCOPED_TRACE(back.control);
        StartAt(Start::ProjectList);
        // Subproject 2 is chosen and loaded, as a choice made in the list.
        g_CurrentSubproject = 2;
        LoadSubproject(g_CurrentSubproject);
        // A visit to the project first, left by the menu's return, which keeps its mode.
        FireEvent(kSummaryForm, "m2_outline", EventKind::Click);
        FireEvent(kMainForm, "m1_Exit", EventKind::Click);
        FireEvent(kSummaryForm, "m2_Timeline", EventKind::Click);
        // The summary subproject's number lies above g_SubprojectCount, so the current subproject
        // is no longer 2 here; the checks below that it is 2 again test the way back.
        ASSERT_GT(g_CurrentSubproject, g_SubprojectCount) << "the list's timeline shows the summary subproject";
        FireEvent(kMainForm, "m1_TimeSheetResources", EventKind::Click);
        EXPECT_FALSE(Form(kTimelineForm).visible) << "Resources Summary stays in the list's TimeLine view";
        EXPECT_TRUE(Form(kMainForm).visible);
        EXPECT_TRUE(IsTimeSheetView(g_CurrentView));
        FireEvent(back.form, back.control, back.kind);
        FireEvent(kSummaryForm, "m2_outline", EventKind::Click);
        // 3 is the count of tasks added to subproject 2 above.
        EXPECT_EQ(2, g_CurrentSubproject);
        EXPECT_EQ(3, g_TaskCount);
        FireEvent(kMainForm, "m1_TimeSheetTasks", EventKind::Click);
        EXPECT_TRUE(Form(kTimelineForm).visible);
        EXPECT_EQ(2, g_CurrentSubproject);
        EXPECT_EQ(3, g_TaskCount);
        EXPECT_EQ(0, g_TimeSheetFromSummary);
        // Back to the list, so that the next iteration's StartAt finds the main and timeline
        // windows in a known state.
        FireEvent(kTimelineForm, "m3_ReturnToSummary", EventKind::Click);
    }
}

}  // namespace
}  // namespace tw
