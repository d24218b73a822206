#include "planning/RowTitles.h"

#include "PlanningEditFixture.h"
#include "app/Options.h"
#include "windowmodels/Events.h"
#include "app/WindowNames.h"

#include <algorithm>

namespace tw {
namespace {

//   row 1 "Plan"     A(0,0)
//   row 2 "Build"    Build(1,0)          one task named like the title
//   row 3 "Test"     T1(2,0) T2(2,1)
//   row 4 ""         (blank, level 1)
//   row 5 "Ship"
class RowTitlesTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        g_TaskNumberingStyle = 2;
        Title(1, 1, "Plan");
        Title(2, 1, "Build");
        Title(3, 1, "Test");
        Title(4, 1, "");
        Title(5, 1, "Ship");
        Put("A", 0, 0);
        Put("build", 1, 0);
        Put("T1", 2, 0);
        Put("T2", 2, 1);
        Open();
    }
    // The user types into title box `box`: the box shows the text, the key is released.
    static void Type(int box, const std::string& text, int keyCode = 'X')
    {
        TitleBox(box).text = text;
        TitleBox(box).selStart = static_cast<int>(text.size());
        Key(box, EventKind::KeyUp, keyCode);
    }
    static void Key(int box, EventKind kind, int keyCode)
    {
        ControlEvent event;
        event.kind = kind;
        event.keyCode = keyCode;
        FireEvent(kMainForm, ControlName("Text2", box), event);
    }
    static void Focus(int box) { FireEvent(kMainForm, ControlName("Text2", box), EventKind::GotFocus); }
    static std::string Number(int box) { return Main(ControlName("Label11", box)).caption; }
};

TEST_F(RowTitlesTest, PanelShowsNumbersAndTitlesOfTheUsedRowsOnly)
{
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"1", "Plan"}, {"2", "Build"}, {"3", "Test"}, {"", ""}, {"4", "Ship"}, {"", ""},
    };
    for (int box = 0; box < static_cast<int>(expected.size()); ++box) {
        SCOPED_TRACE(box);
        EXPECT_EQ(expected[box].first, Number(box));
        EXPECT_EQ(expected[box].second, TitleBox(box).text);
    }
    EXPECT_EQ(0, Level(4));   // neither title nor task: the row lost its level
}

TEST_F(RowTitlesTest, TitleOfAnEmptyRowCreatesItsTaskAndNamesIt)
{
    Focus(3);
    EXPECT_EQ(3, g_SelectedCell.row);
    EXPECT_EQ(0, g_SelectedCell.col);
    Type(3, "D");
    ASSERT_EQ(5, g_TaskCount);
    EXPECT_EQ(3, CellOf(5).row);
    EXPECT_EQ(0, CellOf(5).col);
    EXPECT_EQ("D", Name(5));
    Type(3, "Docs");
    EXPECT_EQ("Docs", Name(5));
    EXPECT_EQ("Docs", Label(4));
    EXPECT_EQ("Docs", Main("Text4").text);
    EXPECT_EQ(-1, g_ProjectDirty);
    Key(3, EventKind::KeyDown, kKeyReturn);   // Enter ends the mirroring; Delete does not start it again
    Type(3, "Doc", kKeyDelete);
    EXPECT_EQ("Docs", Name(5));
    EXPECT_EQ("Doc", Label(4));
    Type(3, "Docs 2");   // the name no longer equals the title: no mirroring
    EXPECT_EQ("Docs", Name(5));
    Type(3, "Docs");
    Type(3, "Docs 3");   // equal again: it mirrors again
    EXPECT_EQ("Docs 3", Name(5));
}

// Titles are Windows-1252 text: accented letters, the euro sign and typographic
// quotes are kept in the title and in the name of the task that mirrors it.
TEST_F(RowTitlesTest, TitlesKeepEveryWindows1252Character)
{
    for (const char* title : {"\xDC" "bergabe", "T\xE2" "che", " Gr\xF6\xDF" "e", "\x93" "Caf\xE9\x94 \x80" "5"}) {
        SCOPED_TRACE(title);
        Type(3, title);
        EXPECT_EQ(Trim(title), Trim(Label(4)));
        EXPECT_EQ(Trim(title), Trim(Name(5)));
    }
}

TEST_F(RowTitlesTest, OnlyTheOneTaskNamedLikeItsTitleFollowsIt)
{
    struct Case {
        const char* name;
        int box;
        int16_t task;
        std::string nameAfter;
    };
    const Case cases[] = {
        {"OneTaskNamedLikeTheTitleInAnotherCase", 1, 2, "Building"},
        {"OneTaskOfAnotherName", 0, 1, "A"},
        {"TwoTasks", 2, 3, "T1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_LabelEdited = 0;
        Focus(c.box);
        Type(c.box, "Building");
        EXPECT_EQ(c.nameAfter, Name(c.task));
        EXPECT_EQ("Building", Label(static_cast<int16_t>(c.box + 1)));
    }
}

TEST_F(RowTitlesTest, EnterInAnEmptyBoxCreatesATaskWithABlankName)
{
    TitleBox(3).text.clear();
    Key(3, EventKind::KeyDown, kKeyReturn);
    ASSERT_EQ(5, g_TaskCount);
    EXPECT_EQ("", Name(5));
    EXPECT_EQ(3, CellOf(5).row);
    EXPECT_EQ("Text2(4)", Form(kMainForm).activeControl);
    // In the first grid row an empty title becomes a point first.
    TitleBox(0).text.clear();
    Key(0, EventKind::KeyDown, kKeyReturn);
    EXPECT_EQ(".", Label(1));
}

TEST_F(RowTitlesTest, TrailingBlankIsKeptAndLongTitlesAreCut)
{
    Type(4, "Ship ");
    EXPECT_EQ(std::string("Ship\x7f"), Label(5));
    EXPECT_EQ("Ship ", TitleBox(4).text);
    TitleBox(4).selStart = 3;   // editing in the middle: the caret stays there
    Key(4, EventKind::KeyUp, kKeyLeft);
    EXPECT_EQ(3, TitleBox(4).selStart);
    Type(4, std::string(70, 'x'));
    EXPECT_EQ(60, TitleBox(4).selStart);   // the stored title is shorter than what was typed
    EXPECT_EQ(std::string(60, 'x'), Label(5));
    EXPECT_EQ(std::string(70, 'x'), Name(5));   // the mirrored name keeps up to 75 characters
}

TEST_F(RowTitlesTest, TitleTypedPastTheRowsInUseExtendsThem)
{
    g_RowsInUse = 5;
    Type(7, "Later");   // grid row 7, outline row 8
    EXPECT_EQ(8, g_RowsInUse);
    EXPECT_EQ("", Label(6));
    EXPECT_EQ(0, Level(6));
    EXPECT_EQ("Later", Label(8));
    EXPECT_EQ(1, Level(8));
    EXPECT_EQ(7, CellOf(g_TaskCount).row);
}

// Window events run while the row's task is made; a key typed then reaches the box.
class TypingServices : public FakeServices {
public:
    std::string typedMeanwhile;   // goes into Text2(3) at the next yield
    void Yield() override
    {
        FakeServices::Yield();
        ControlState& box = Form(kMainForm)["Text2(3)"];
        box.text += typedMeanwhile;
        box.selStart = static_cast<int>(box.text.size());
        typedMeanwhile.clear();
    }
};

TEST_F(RowTitlesTest, KeysTypedWhileTheRowsTaskIsMadeAreKept)
{
    TypingServices typing;
    test::InstallGuard typingInstalled;
    typingInstalled.Install(typing);
    typing.typedMeanwhile = "e";
    Type(3, "D");
    typingInstalled.Restore();
    EXPECT_EQ("De", Label(4));
    EXPECT_EQ("De", Name(5));
    EXPECT_EQ("De", TitleBox(3).text);
    EXPECT_EQ(2, TitleBox(3).selStart);   // the next key goes after the "e"
}

// At the task limit the title is stored but gives no task its name.
TEST_F(RowTitlesTest, TitleAtTheTaskLimitRenamesNoTask)
{
    g_TaskCount = g_MaxTasks;
    TaskRecord last = GetTask(g_SubprojectFiles, g_MaxTasks);
    last.Name = FixedText("Last", kTaskNameWidth);
    last.Row = 150;
    PutTask(g_SubprojectFiles, g_MaxTasks, last);
    Type(3, "Docs");
    EXPECT_EQ("Docs", Label(4));
    EXPECT_EQ("Last", Name(g_MaxTasks));
    EXPECT_EQ(0, g_LabelEdited);
    EXPECT_EQ((std::vector<std::string>{"Cannot Add More Tasks.\r\n200 is Max Supported."}), Prompts());
}

TEST_F(RowTitlesTest, RangeMarkedForAMoveShowsBold)
{
    g_RangeFirstRow = 2;
    g_RangeLastRow = 3;
    RefreshOutlineRows();
    for (int box = 0; box < 4; ++box) {
        SCOPED_TRACE(box);
        int bold = box == 1 || box == 2 ? 1 : 0;
        EXPECT_EQ(bold, Main(ControlName("Label11", box)).fontBold);
        EXPECT_EQ(bold, TitleBox(box).fontBold);
    }
}

TEST_F(RowTitlesTest, KeysMoveBetweenTheBoxesAndScrollWithinTheGrid)
{
    struct Case {
        const char* name;
        int16_t firstRow;   // before
        int box;
        int keyCode;
        int16_t firstRowAfter;
        const char* focus;
    };
    const Case cases[] = {
        {"DownToTheNextBox", 0, 2, kKeyDown, 0, "Text2(3)"},
        {"UpToTheBoxAbove", 0, 2, kKeyUp, 0, "Text2(1)"},
        {"UpInTheTopBoxAtTheFirstRowStays", 0, 0, kKeyUp, 0, "Text2(0)"},
        {"UpInTheTopBoxScrolls", 4, 0, kKeyUp, 3, "Text2(0)"},
        {"DownInTheBottomBoxScrolls", 0, 9, kKeyDown, 1, "Text2(9)"},
        {"DownAtThe200thRowDoesNothing", 190, 9, kKeyDown, 190, ""},
        {"EnterInTheBottomBoxScrolls", 0, 9, kKeyReturn, 1, ""},
        {"PageDownMovesAPage", 0, 4, kKeyPageDown, 10, ""},
        {"PageDownStopsAtTheLastPage", 185, 4, kKeyPageDown, 190, ""},
        {"PageDownOnTheLastPageFocusesTheBottomBox", 190, 4, kKeyPageDown, 190, "Text2(9)"},
        {"PageUpStopsAtTheTop", 4, 4, kKeyPageUp, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_FirstVisibleRow = c.firstRow;
        Form(kMainForm).activeControl.clear();
        Key(c.box, EventKind::KeyDown, c.keyCode);
        EXPECT_EQ(c.firstRowAfter, g_FirstVisibleRow);
        EXPECT_EQ(c.focus, Form(kMainForm).activeControl);
    }
}

TEST_F(RowTitlesTest, EnteringATitleSelectsItsTaskAndSetsPromoteDemote)
{
    struct Case {
        const char* name;
        int16_t style;
        int box;
        GridCell cell;
        int16_t task;
    };
    const Case cases[] = {
        {"TaskNamedLikeTheTitle", 3, 1, {1, 0}, 2},
        {"FirstTaskOfTheRow", 2, 2, {2, 0}, 3},
        {"RowWithoutTaskSelectsTheFirstColumn", 1, 4, {4, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_TaskNumberingStyle = c.style;
        Focus(c.box);
        EXPECT_EQ(-1, g_RowTitleHasFocus);
        EXPECT_EQ(c.cell.row, g_SelectedCell.row);
        EXPECT_EQ(c.cell.col, g_SelectedCell.col);
        EXPECT_EQ(c.task, g_CurrentTask);
        EXPECT_EQ(c.style == 3, Main("Command12(0)").enabled);
        EXPECT_EQ(c.style == 3, Main("Command12(1)").enabled);
        EXPECT_EQ(static_cast<int>(TitleBox(c.box).text.size()), TitleBox(c.box).selStart);
    }
}

// The window may deliver the click into a title box before its focus (the first
// click into an inactive window): the selection moves to the row with its frame.
TEST_F(RowTitlesTest, ClickOnATitleMovesTheSelectionToItsRow)
{
    auto& calls = services->surfaces["F_MAIN1.Picture3"]->calls;
    calls.clear();
    FireEvent(kMainForm, "Text2(2)", EventKind::MouseUp);
    EXPECT_EQ(2, g_SelectedCell.row);
    EXPECT_EQ(3, g_SelectedRow);
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "rect 0,0-100,100 C0C0C0 w2"));
    Focus(3);
    calls.clear();
    FireEvent(kMainForm, "Text2(3)", EventKind::MouseUp);   // after its focus: nothing to move
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(3, g_SelectedCell.row);
}

TEST_F(RowTitlesTest, NumberLabelOpensThePopUpOrFocusesTheTitle)
{
    int popups = 0;
    services->SetHook("F_MAIN1.m1_Popup1", [&popups] { ++popups; });
    g_FirstVisibleRow = 2;
    ControlEvent press;
    press.kind = EventKind::MouseDown;
    press.button = kLeftButton;
    FireEvent(kMainForm, "Label11(1)", press);
    EXPECT_EQ(0, popups);
    press.button = kRightButton;
    FireEvent(kMainForm, "Label11(1)", press);
    EXPECT_EQ(1, popups);
    EXPECT_EQ(4, g_PopupRow);
    FireEvent(kMainForm, "Label11(0)", EventKind::MouseUp);
    EXPECT_EQ("Text2(0)", Form(kMainForm).activeControl);
    EXPECT_EQ(2, g_SelectedCell.row);
    EXPECT_EQ(3, g_CurrentTask);
}

}  // namespace
}  // namespace tw
