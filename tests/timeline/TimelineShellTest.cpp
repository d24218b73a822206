#include "timeline/TimelineShell.h"

#include "app/BusyGuard.h"
#include "files/FileCommands.h"
#include "store/WorkFiles.h"

#include "TimelineEditingTestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

class TimelineShellTest : public test::TimelineEditingTest {
protected:
    void SetUp() override
    {
        TimelineEditingTest::SetUp();
        Open();
    }
    static void Splitter(EventKind kind, double x)
    {
        ControlEvent mouse;
        mouse.kind = kind;
        mouse.x = x;
        FireEvent(kTimelineForm, "Picture1", mouse);
    }
    static bool Unload()
    {
        ControlEvent unload;
        unload.kind = EventKind::Unload;
        FireEvent(kTimelineForm, "", unload);
        return unload.cancel;
    }
};

TEST_F(TimelineShellTest, LoadsSmallerWithThePercentListAndNoTabStops)
{
    UnloadForm(kTimelineForm);
    FormState& window = Window();
    EXPECT_EQ(9600, window.width);
    EXPECT_EQ(7200, window.height);
    EXPECT_EQ((std::vector<std::string>{"100", "75", "50", "25", "0"}), window["Combo2"].items);
    EXPECT_FALSE(window["Combo2"].enabled);
    EXPECT_FALSE(window["Text1"].tabStop);
    EXPECT_FALSE(window[kTimelineGrid].tabStop);
    EXPECT_TRUE(window.controlBox);   // it ends the program as File Exit does
    EXPECT_EQ(window["PB1(3)"].left + 375 + 60, window["Line1"].x1);
    EXPECT_EQ(3, window["SSTab1"].value);
    EXPECT_EQ("Import", window["Command8(1)"].caption);
}

// Window 9600 twips wide, grid column 0 700 twips: the splitter moves right
// until its left edge is within 1000 twips of the right edge, left until it is
// at or below 700 + 300; the chart panel never gets narrower than 500.
TEST_F(TimelineShellTest, SplitterFollowsTheMouseWithinItsLimits)
{
    FormState& window = Window();
    window.width = 9600;   // narrower than the window opens, by hand
    window["Picture1"].left = 8500;
    Splitter(EventKind::MouseDown, 30);
    Splitter(EventKind::MouseMove, 730);   // one move may pass the limit
    EXPECT_EQ(9200, window["Picture1"].left);
    Splitter(EventKind::MouseMove, 830);
    EXPECT_EQ(9200, window["Picture1"].left);
    EXPECT_EQ(9200, window["Picture5"].width);
    EXPECT_EQ(9230, window[kTimelineGrid].width);
    EXPECT_EQ(9260, window["Picture2"].left);
    EXPECT_EQ(500, window["Picture2"].width);
    EXPECT_EQ(500, window[kTimelineChart].width);
    EXPECT_EQ(500 - 375, window["Command1(1)"].left);

    // The left limit: the Item # column (as wide as its numbers need) and 300
    // twips; a move that starts right of it may pass it.
    const int leftLimit = Grid().ColWidth(0) + 300;
    const int passed = leftLimit - 100;
    window["Picture1"].left = leftLimit + 100;
    Splitter(EventKind::MouseMove, -170);
    EXPECT_EQ(passed, window["Picture1"].left);
    Splitter(EventKind::MouseMove, -500);
    EXPECT_EQ(passed, window["Picture1"].left);
    Splitter(EventKind::MouseUp, 0);
    EXPECT_EQ(0, g_TimelineSplitterDragging);
    Splitter(EventKind::MouseMove, 500);
    EXPECT_EQ(passed, window["Picture1"].left);
    EXPECT_EQ(passed, g_Timeline2PanelWidth);
}

TEST_F(TimelineShellTest, PointerShowsTheSizingArrowOverTheSplitterOnly)
{
    Window().mousePointer = 1;
    Splitter(EventKind::MouseMove, 10);
    EXPECT_EQ(9, Window().mousePointer);
    Fire("Picture5", EventKind::MouseMove);
    EXPECT_EQ(1, Window().mousePointer);
}

TEST_F(TimelineShellTest, ReturnToTheProjectListOnARealSubprojectAndTask)
{
    g_LastSubproject = 1;
    g_CurrentSubproject = 3;
    g_CurrentTask = 0;
    g_CurrentView = "TimeSheet-Month";
    Fire("Command5");
    EXPECT_EQ(1, g_CurrentSubproject);
    EXPECT_EQ(1, g_CurrentTask);
    EXPECT_EQ("TimeSheet-Month", g_CallerForm);
    EXPECT_EQ("entry", g_CurrentView);
    EXPECT_EQ("summary", g_SummaryMode);
    EXPECT_FALSE(Window().visible);
    EXPECT_TRUE(Form(kSummaryForm).visible);
}

TEST_F(TimelineShellTest, ClosingFromOutsideAsksOnlyForAChangedProject)
{
    g_ProjectDirty = -1;
    services->answers = {kAnswerCancel};
    EXPECT_TRUE(Unload());
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Save Changes to Plant ?", services->messages[0].prompt);
    EXPECT_EQ(kYesNoCancel, services->messages[0].buttons);
    EXPECT_EQ("Save?", services->messages[0].title);
    EXPECT_EQ(-1, g_ExitCancelled);
    EXPECT_TRUE(Window().visible);
    EXPECT_EQ(-1, services->endedWithCode);

    services->messages.clear();
    g_ProjectDirty = 0;
    Unload();
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(0, services->endedWithCode);
}

// A command still at work when the window is closed: the window stays, as after Cancel.
TEST_F(TimelineShellTest, ClosingWhileACommandRunsKeepsTheWindow)
{
    g_ProjectDirty = -1;
    BeginBusy();
    EXPECT_TRUE(Unload());
    EndBusy();
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(-1, services->endedWithCode);
}

TEST_F(TimelineShellTest, HelpFileMenusOfBothMainWindows)
{
    ApplyHelpFileMenus();
    EXPECT_FALSE(Window()["m3_QuickStartInstructions"].visible);
    EXPECT_FALSE(Window()["m3_FrequentlyAskedQuestions"].visible);
    EXPECT_EQ("TallowickPlus Help", Window()["m3_TallowickHelp"].caption);
    EXPECT_FALSE(Form(kMainForm)["m1_faq"].visible);
    EXPECT_EQ("TallowickPlus Help", Form(kMainForm)["m1_Contents"].caption);
}

}  // namespace
}  // namespace tw
