/*
 * Tests the main window's life cycle: mapping a height to a size class, the controls set up at
 * load, the length limits of text boxes, resize handling, Ctrl+S saving, the tooltip timer,
 * pointer moves and unloading. The fixture runs Main() in a program folder and requires that it
 * has not ended the program. It then puts the main form into a normal state at 9600 by 7200, size
 * class 1, not maximized, so every test starts from the same layout. Fire builds a ControlEvent
 * with optional key code and shift mask. An empty control name aims the event at the form itself.
 */
#include "mainwindow/MainWindow.h"

#include "app/BusyGuard.h"
#include "start/Startup.h"
#include "mainwindow/MainLayout.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

#include "TestSupport.h"
#include "app/WindowNames.h"
#include "planning/TaskNotes.h"

#include <algorithm>
#include <filesystem>

namespace tw {
namespace {

TEST(DisplaySizeClass, BandsOfWindowAndScreenHeights)
{
    // The window and screen bands have different edges, and the class numbers do not rise with
    // height (1, 2, 5, 3, 6, 7, 4). Example: 10100 is window class 5 but still screen class 2, and
    // 11100 is window class 3 but still screen class 5.
    struct Case {
        const char* name;
        int height;
        int16_t window, screen;
    };
    // 480, 600, 720, 768, 864, 960 and 1024 pixels and the band edges, which go to the smaller class.
    const Case cases[] = {
        {"Pixels480", 7200, 1, 1},     {"WindowEdge8500", 8500, 1, 1}, {"ScreenEdge8800", 8800, 2, 1},
        {"Pixels600", 9000, 2, 2},     {"WindowEdge9800", 9800, 2, 2}, {"ScreenEdge10100", 10100, 5, 2},
        {"Pixels720", 10800, 5, 5},    {"ScreenEdge11100", 11100, 3, 5}, {"Pixels768", 11520, 3, 3},
        {"WindowEdge12200", 12200, 3, 3}, {"ScreenEdge12500", 12500, 6, 3}, {"Pixels864", 12960, 6, 6},
        {"WindowEdge13450", 13450, 6, 6}, {"ScreenEdge13750", 13750, 7, 6}, {"Pixels960", 14400, 7, 7},
        {"WindowEdge14700", 14700, 7, 7}, {"ScreenEdge15000", 15000, 4, 7}, {"Pixels1024", 15360, 4, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.window, SizeClassOfWindowHeight(c.height)) << c.name;
        EXPECT_EQ(c.screen, SizeClassOfScreenHeight(c.height)) << c.name;
    }
}

class MainWindowLifeCycleTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Main();
        // An endedWithCode of -1 means Main() set the window up without ending the program.
        ASSERT_EQ(-1, services->endedWithCode);
        FormState& main = Form(kMainForm);
        main.visible = true;
        main.windowState = 0;
        main.width = 9600;
        main.height = 7200;
        // Class 1 matches the 7200 height set above, since 7200 lies below the 8500 window edge.
        g_DisplaySizeClass = 1;
        g_MainMaximized = 0;
    }
    static FormState& MainForm() { return Form(kMainForm); }
    static void Fire(const char* control, EventKind kind, int keyCode = 0, int shift = 0)
    {
        ControlEvent event;
        event.kind = kind;
        event.keyCode = keyCode;
        event.shift = shift;
        FireEvent(kMainForm, control, event);
    }
};

TEST_F(MainWindowLifeCycleTest, LoadedHiddenWithItsCloseBoxAndThreeTabStops)
{
    const FormState& main = *FindForm(kMainForm);
    // The close box has to stay on: it is what asks the user before the program ends.
    EXPECT_TRUE(main.controlBox);   // it asks before the program ends
    const ControlState& list = main.controls.at("Combo1");
    const std::vector<std::string> choices = {"New Tasks are ASAP", "New Tasks are ALAP", "Set All Tasks to ASAP",
                                              "Make Selected Task ASAP", "Make Selected Task ALAP"};
    EXPECT_EQ(choices, list.items);
    EXPECT_EQ(0, list.listIndex);
    std::vector<std::pair<int, std::string>> stops;
    // Only controls that take tab focus with a positive index count. Sorting by index gives the
    // tab order Text5, Text6, Text4.
    for (const auto& [name, control] : main.controls)
        if (control.tabStop && control.tabIndex > 0) stops.emplace_back(control.tabIndex, name);
    std::sort(stops.begin(), stops.end());
    const std::vector<std::pair<int, std::string>> expected = {{1, "Text5"}, {2, "Text6"}, {3, "Text4"}};
    EXPECT_EQ(expected, stops);
    EXPECT_FALSE(main.controls.at("Picture3").tabStop);
}

// A longer name, row title or note would be cut when stored: the boxes take no more.
TEST_F(MainWindowLifeCycleTest, BoxesTakeNoMoreThanTheirFieldsHold)
{
    // With ten grid rows, the header layout creates row title boxes from Text2(0) to Text2(9). The
    // first and the last are checked.
    g_GridRows = 10;
    LayoutPlanningHeader();
    EXPECT_EQ(75, Form(kMainForm)["Text4"].maxLength);
    for (const char* title : {"Text2(0)", "Text2(9)"}) EXPECT_EQ(60, Form(kMainForm)[title].maxLength) << title;
    EXPECT_EQ(1000, Form(kNotesForm)["Text1"].maxLength);
}

TEST_F(MainWindowLifeCycleTest, ResizeFollowsTheSizeClass)
{
    struct Case {
        const char* name;
        int windowState;
        int width, height;
        bool busy;
        int16_t sizeClass;     // afterwards
        int16_t maximized;
        int width2, height2;   // the window's size afterwards
        int16_t gridCols;
    };
    // Screen height 11520 is screen class 3, so the maximised case takes class 3 and 35 grid
    // columns. A height of 7000 stays in class 1, so the window springs back to 9600 by 7200. A
    // height of 10000 is class 5, which is laid out with 30 columns.
    const Case cases[] = {
        {"SmallerWithinTheClassSpringsBack", 0, 9000, 7000, false, 1, 0, 9600, 7200, 20},
        {"NewClassIsLaidOutFirst", 0, 9000, 10000, false, 5, 0, 9000, 10000, 30},
        {"MaximisedTakesTheScreen", 2, 9600, 7200, false, 3, -1, 9600, 7200, 35},
        {"BusyChangesNothing", 2, 9600, 7200, true, 1, 0, 9600, 7200, 20},
        {"MinimisedChangesNothing", 1, 100, 100, false, 1, 0, 100, 100, 20},
    };
    services->screenHeight = 11520;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These globals are reset in every case, because the previous case may have changed them.
        g_DisplaySizeClass = 1;
        g_MainMaximized = 0;
        g_GridCols = 20;
        FormState& main = MainForm();
        main.windowState = c.windowState;
        main.width = c.width;
        main.height = c.height;
        // BeginBusy holds the guard that a running command would hold.
        if (c.busy) BeginBusy();
        Fire("", EventKind::Resize);
        EXPECT_EQ(c.sizeClass, g_DisplaySizeClass);
        EXPECT_EQ(c.maximized, g_MainMaximized);
        EXPECT_EQ(c.width2, main.width);
        EXPECT_EQ(c.height2, main.height);
        EXPECT_EQ(c.gridCols, g_GridCols);
        // EndBusy runs in every case, busy or not, so a guard never leaks into the next case.
        EndBusy();
    }
}

TEST_F(MainWindowLifeCycleTest, ResizeWithinAClassLeavesThePanelsAlone)
{
    // A height of 9000 lies in window class 2, so this first resize relays the panels.
    MainForm().height = 9000;
    Fire("", EventKind::Resize);
    ASSERT_EQ(2, g_DisplaySizeClass);
    ControlState& grid = MainForm()["Picture3"];
    const int width = grid.width;
    grid.width = 1234;   // a relayout would put it back
    // 9600 is still at or below the 9800 edge of class 2, so the marker width must survive.
    MainForm().height = 9600;
    Fire("", EventKind::Resize);
    EXPECT_EQ(1234, grid.width);
    // 10000 crosses into class 5, so the grid is laid out again and is wider than it was in class
    // 2.
    MainForm().height = 10000;
    Fire("", EventKind::Resize);
    EXPECT_EQ(5, g_DisplaySizeClass);
    EXPECT_NE(1234, grid.width);
    EXPECT_GT(grid.width, width);   // the larger class's wider grid
}

// The TimeLine view fills the window at every size: a resize within the size
// class lays its panel out again and keeps the rows and the selection.
TEST_F(MainWindowLifeCycleTest, TimeLineViewFollowsAResizeWithinItsClass)
{
    g_CurrentView = "TimeSheet-Month";
    g_TimelineMode = "tasks";
    SetupEmbeddedTimeLine();
    g_TimelineSelRow = 4;
    // Only the width changes, so the class stays 1. The embedded TimeLine panel must still follow
    // the new width.
    MainForm().width = 12000;
    Fire("", EventKind::Resize);
    ASSERT_EQ(1, g_DisplaySizeClass);
    EXPECT_EQ(12000, MainForm()["PictureHolder2"].width);
    EXPECT_EQ(4, g_TimelineSelRow);
}

TEST_F(MainWindowLifeCycleTest, BeforeStartUpIsDoneOnlyTheWindowStateIsKept)
{
    // Until start-up has finished, a resize only records the maximised state. The size class stays
    // at 1.
    g_MainWindowReady = false;
    MainForm().windowState = 2;
    Fire("", EventKind::Resize);
    EXPECT_EQ(-1, g_MainMaximized);
    EXPECT_EQ(1, g_DisplaySizeClass);
}

TEST_F(MainWindowLifeCycleTest, CtrlSSavesUnlessAnotherCommandIsAtWork)
{
    struct Case {
        const char* name;
        int shift;
        bool busy;
        bool saved;
    };
    const Case cases[] = {
        {"CtrlS", kCtrlMask, false, true},
        {"CtrlShiftS", kCtrlMask | kShiftMask, false, false},
        {"PlainS", 0, false, false},
        {"CtrlSWhileBusy", kCtrlMask, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saves into the test folder, so the file's presence shows whether a save ran.
        g_ProjectDir = Path("");
        g_FileName = g_ProjectName = c.name;   // a project never saved would go through Save As
        g_ProjectDirty = -1;
        if (c.busy) BeginBusy();
        Fire("", EventKind::KeyDown, 'S', c.shift);
        EXPECT_EQ(c.saved, std::filesystem::exists(Path(std::string(c.name) + ".prm")));
        // A save clears the busy flag it set. When the test holds the guard, the flag stays -1.
        EXPECT_EQ(c.busy ? -1 : 0, g_BusyFlag);   // a running command keeps its guard
        // Only a save that ran clears the dirty flag.
        EXPECT_EQ(c.saved ? 0 : -1, g_ProjectDirty);
        EndBusy();
    }
    EXPECT_EQ(kMainCaller, g_CallerForm);
}

TEST_F(MainWindowLifeCycleTest, TooltipShowsAfterARestAndHidesLater)
{
    struct Case {
        const char* name;
        const char* text;
        int ticks;          // timer ticks after the arming
        bool shown;
        bool timerOn;
    };
    // The tip appears on the third 200 ms tick after arming and is gone, with the timer stopped,
    // by the ninth tick. An empty text is never shown.
    const Case cases[] = {
        {"TooSoon", "Insert Task", 2, false, true},
        {"AtTheThirdTick", "Insert Task", 3, true, true},
        {"StillShown", "Insert Task", 8, true, true},
        {"EmptyTextNeverShows", "", 5, false, true},
        {"GoneAtTheNinth", "Insert Task", 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlState& tip = MainForm()["Text1"];
        tip.visible = false;
        tip.text = c.text;
        // Forgetting the last item lets each case arm again for item 1.
        g_TooltipItem = -1;
        ArmTooltipTimer(1);
        EXPECT_EQ(200, MainForm()["Timer2"].interval);
        for (int i = 0; i < c.ticks; ++i) Fire("Timer2", EventKind::Timer);
        EXPECT_EQ(c.shown, tip.visible);
        EXPECT_EQ(c.timerOn, MainForm()["Timer2"].enabled);
    }
    ArmTooltipTimer(1);   // the tip of this item was shown: no second one until another item
    EXPECT_FALSE(MainForm()["Timer2"].enabled);
    ArmTooltipTimer(2);
    EXPECT_TRUE(MainForm()["Timer2"].enabled);
    // Re-arming restarts the count, so only two ticks ever pass and the third-tick show is never
    // reached.
    for (int i = 0; i < 2; ++i) {
        ArmTooltipTimer(2);   // a pointer that keeps moving re-arms before the third tick
        Fire("Timer2", EventKind::Timer);
        Fire("Timer2", EventKind::Timer);
    }
    EXPECT_FALSE(MainForm()["Text1"].visible);
}

TEST_F(MainWindowLifeCycleTest, PointerOnTheBareWindowAndClosingFromOutside)
{
    MainForm()["Label19"].visible = true;
    // A pointer move over the bare form hides Label19.
    Fire("", EventKind::MouseMove);
    EXPECT_FALSE(MainForm()["Label19"].visible);
    Form(kSummaryForm).enabled = false;
    // Unloading from outside re-enables the summary form and shows no message.
    Fire("", EventKind::Unload);
    EXPECT_TRUE(Form(kSummaryForm).enabled);
    EXPECT_TRUE(services->messages.empty());
}

}  // namespace
}  // namespace tw
