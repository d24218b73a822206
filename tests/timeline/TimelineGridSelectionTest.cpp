/*
 * Tests how the timeline grid answers presses and clicks: which shown column a pointer x lies in,
 * which pop-up menu appears and which insert/delete items it enables, where the cell edit box is
 * placed, and how the current task, percent combo, notes window and promote buttons follow the
 * selected row. The fixture hooks the three pop-up menus so every menu shown is appended to
 * `shown`, and a test must call CapturePopUps before pressing. Table-driven tests set the
 * numbering and summary globals, then reopen the window for each row, so each row starts from a
 * freshly built grid.
 */
#include "timeline/TimelineGridSelection.h"

#include "mainwindow/TaskDetails.h"
#include "store/WorkFiles.h"

#include "TimelineEditingTestSupport.h"
#include "planning/TaskNotes.h"

#include <vector>

namespace tw {
namespace {

// Columns of 700, 1500, 0 (hidden), 1000 twips from the grid's left edge:
//   0        700             2200  3200
//   |  col 0  |     col 1      |col 3|
TEST(TimelineColumnUnderPointer, WalksTheShownColumns)
{
    GridState grid;
    grid.fixedCols = 1;
    grid.SetCols(4);
    const int widths[] = {700, 1500, 0, 1000};
    for (int c = 0; c < 4; ++c) grid.SetColWidth(c, widths[c]);
    // Column 0 is also the answer when no shown column holds x, so x = 0 and x = 5000 expect 0
    // alongside real column-0 hits. Right edges are inclusive (700 gives 0, 701 gives 1), and
    // 2200, column 1's right edge where the zero-width column 2 sits, stays in column 1.
    struct Row {
        const char* name;
        double x;
        int16_t col;
    } rows[] = {
        {"LeftEdgeBelongsToNone", 0, 0}, {"InsideTheFirst", 350, 0},  {"RightEdgeOfTheFirst", 700, 0},
        {"JustPastTheFirst", 701, 1},    {"HiddenColumnSkipped", 2200, 1}, {"AfterTheHidden", 2300, 3},
        {"RightOfTheLast", 5000, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.col, TimelineColumnUnderPointer(grid, row.x));
    }
}

class TimelineGridSelectionTest : public test::TimelineEditingTest {
protected:
    // Each hook copies the menu name into its lambda and appends it to shown, so a test can
    // compare the exact order and count of menus shown.
    void CapturePopUps()
    {
        for (const char* menu : {"m2a_PopUp", "m2a_PopUp2", "m2a_PopUp3"}) {
            std::string name = menu;
            services->SetHook(std::string("F_Timeline2.") + menu, [this, name] { shown.push_back(name); });
        }
    }
    // The order here matches Row::states in the test below: insert task, delete task, insert item,
    // delete item.
    static std::vector<bool> InsertDeleteStates()
    {
        FormState& w = Window();
        return {w["m3_PopInsertTask"].enabled, w["m3_PopDeleteTask"].enabled, w["m3_PopInsertComment"].enabled,
                w["m3_PopDeleteComment"].enabled};
    }
    std::vector<std::string> shown;
};

TEST_F(TimelineGridSelectionTest, InsertDeleteMenuFollowsThePressedRow)
{
    CapturePopUps();
    struct Row {
        const char* name;
        bool outlineShown;
        int row;
        std::vector<bool> states;   // insert task, delete task, insert item, delete item
        bool popUp;
    } rows[] = {
        {"FirstRowOffersNothing", true, 1, {true, false, true, true}, false},
        {"TaskRow", true, 2, {true, true, false, false}, true},
        {"OutlineItemRow", true, 4, {true, false, true, true}, true},
        {"BelowTheLastRow", true, 12, {true, false, true, false}, true},
        {"BelowTheLastRowWithItemsHidden", false, 12, {true, false, false, false}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Style 3 with summary -1 shows outline-item rows in the grid; style 1 with summary 0
        // hides them, which is why the two BelowTheLastRow cases differ in the insert-item state.
        g_TaskNumberingStyle = row.outlineShown ? 3 : 1;
        g_DisplaySummaryInfo = row.outlineShown ? -1 : 0;
        Open();
        shown.clear();
        Press(kTimelineGrid, kRightButton, 100, 300, row.row);
        EXPECT_EQ(row.states, InsertDeleteStates());
        // Task and item rows both raise m2a_PopUp2; row 1 raises nothing, yet its press still
        // moves the grid row, as the next check shows.
        EXPECT_EQ(row.popUp ? std::vector<std::string>{"m2a_PopUp2"} : std::vector<std::string>{}, shown);
        EXPECT_EQ(row.row, Grid().row);
    }
}

TEST_F(TimelineGridSelectionTest, HeaderPressOffersTheColumnMenuInTheTasksModeOnly)
{
    CapturePopUps();
    Open();
    // Row 0 is the header: the press at x = 1000 leaves HideColumn disabled while
    // RestoreAllColumns is enabled; the press inside column 2 enables HideColumn and selects
    // column 2, so m2a_PopUp3 is recorded twice.
    Press(kTimelineGrid, kRightButton, 1000, 100, 0);
    EXPECT_FALSE(Window()["m3_HideColumn"].enabled);
    EXPECT_TRUE(Window()["m3_RestoreAllColumns"].enabled);
    Press(kTimelineGrid, kRightButton, Grid().ColPos(2) + 100, 100, 0);
    EXPECT_TRUE(Window()["m3_HideColumn"].enabled);
    EXPECT_EQ(2, Grid().col);
    EXPECT_EQ((std::vector<std::string>{"m2a_PopUp3", "m2a_PopUp3"}), shown);
    shown.clear();
    // In resources mode the same header press shows no menu at all.
    g_TimelineMode = "resources";
    Open();
    Press(kTimelineGrid, kRightButton, 1000, 100, 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(TimelineGridSelectionTest, PressRightOfTheLastColumnSelectsColumnZero)
{
    Open();
    // x = 20000 lies right of every column, so, as in the column table above, the selected column
    // is 0 while the row still follows the press.
    Press(kTimelineGrid, kLeftButton, 20000, 300, 5);
    EXPECT_EQ(5, Grid().row);
    EXPECT_EQ(0, Grid().col);
}

TEST_F(TimelineGridSelectionTest, EditBoxStandsOverNameAndDurationCellsOnly)
{
    Open();
    // The box sits over column 2 of row 5, offset by the grid's own left and top, holds the cell
    // text with all of its trimmed text selected, and takes focus; a click on column 4 hides and
    // empties it.
    ClickCell(5, 2);
    const ControlState& grid = Window()[kTimelineGrid];
    EXPECT_TRUE(EditBox().visible);
    EXPECT_EQ(grid.left + Grid().ColPos(2), EditBox().left);
    EXPECT_EQ(grid.top + Grid().RowPos(5), EditBox().top);
    EXPECT_EQ(Grid().Text(5, 2), EditBox().text);
    EXPECT_EQ(0, EditBox().selStart);
    EXPECT_EQ(static_cast<int>(Trim(EditBox().text).size()), EditBox().selLength);
    EXPECT_EQ("Text1", Window().activeControl);
    ClickCell(5, 4);
    EXPECT_FALSE(EditBox().visible);
    EXPECT_EQ("", EditBox().text);
}

TEST_F(TimelineGridSelectionTest, EditBoxStopsShortOfTheChart)
{
    Open();
    // Picture2 starts 500 twips right of column 2's left edge, and the box is expected to come out
    // 200 wide.
    Window()["Picture2"].left = Window()[kTimelineGrid].left + Grid().ColPos(2) + 500;
    ClickCell(5, 2);
    EXPECT_EQ(200, EditBox().width);
}

TEST_F(TimelineGridSelectionTest, OutlineRowSelectsNoTask)
{
    struct Row {
        const char* name;
        int16_t style;
        bool promote;
    } rows[] = {{"IndentedStyleOffersPromote", 3, true}, {"OutlineStyleDoesNot", 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_TaskNumberingStyle = row.style;
        Open();
        // Row 5 is a task row, so Combo2 is enabled before the outline-item row 4 is clicked;
        // there the current task drops to 0, and only style 3 enables Command4(0) and Command4(1).
        ClickCell(5, 1);
        EXPECT_TRUE(Window()["Combo2"].enabled);
        ClickCell(4, 1);
        EXPECT_EQ(0, g_CurrentTask);
        EXPECT_FALSE(Window()["Combo2"].enabled);
        EXPECT_EQ("", Window()["Combo2"].text);
        EXPECT_FALSE(Window()["PB1(5)"].enabled);
        EXPECT_EQ(row.promote, Window()["Command4(0)"].enabled);
        EXPECT_EQ(row.promote, Window()["Command4(1)"].enabled);
        EXPECT_FALSE(Window()["Command4(2)"].enabled);
    }
}

TEST_F(TimelineGridSelectionTest, TaskRowShowsItsPercentAndNotesState)
{
    PutPercentComplete(g_SubprojectFiles, 3, 75);
    PutNotes(g_SubprojectFiles, 3, TaskNotesRecord{"Order the bricks"});
    Open();
    ClickCell(5, 1);
    EXPECT_EQ(3, g_CurrentTask);
    EXPECT_EQ("75", Window()["Combo2"].text);
    EXPECT_EQ(75, g_PercentComplete);
    EXPECT_TRUE(Window()["PB1(5)"].enabled);
    // A task with stored notes shows the Command3(1) picture; the task of row 2 has none, so its
    // picture is Command3(0).
    EXPECT_EQ("Command3(1)", Window()["PB1(5)"].picture);
    EXPECT_FALSE(Window()["Command4(0)"].enabled);
    ClickCell(2, 1);
    EXPECT_EQ("Command3(0)", Window()["PB1(5)"].picture);
}

TEST_F(TimelineGridSelectionTest, NotesWindowFollowsTheSelection)
{
    TaskRecord long30 = Task(1);
    // A 31-character name: the caption keeps 30 characters and adds "...".
    long30.Name = FixedText(std::string(31, 'x'), kTaskNameWidth);
    PutTask(g_SubprojectFiles, 1, long30);
    Open();
    FormState& notes = Form(kNotesForm);
    notes.visible = true;
    ClickCell(2, 1);
    EXPECT_EQ("Task: " + std::string(30, 'x') + "...", notes.caption);
    notes["Text1"].text = "Check the boundary";
    // Moving the selection saves the text typed into the notes window to the task it was showing
    // (task 1) before the window switches to task 3.
    ClickCell(5, 1);
    EXPECT_EQ("Check the boundary", Trim(GetNotes(g_SubprojectFiles, 1).Text));
    EXPECT_EQ("Task: Brickwork", notes.caption);
    EXPECT_EQ(3, g_NotesTask);
    ClickCell(4, 1);
    EXPECT_EQ("Task: (None Selected)", notes.caption);
    EXPECT_FALSE(notes.enabled);
    EXPECT_EQ(0, g_NotesTask);
}

TEST_F(TimelineGridSelectionTest, ScrollingTheSelectedRowToTheTopHidesTheEditBox)
{
    Open();
    ClickCell(5, 1);
    ASSERT_TRUE(EditBox().visible);
    // With topRow 3, row 5 is still below the top and the box follows it; once topRow equals the
    // selected row the box is hidden.
    Grid().topRow = 3;
    Fire(kTimelineGrid, EventKind::Scroll);
    EXPECT_TRUE(EditBox().visible);
    EXPECT_EQ(Window()[kTimelineGrid].top + Grid().RowPos(5), EditBox().top);
    Grid().topRow = 5;
    Fire(kTimelineGrid, EventKind::Scroll);
    EXPECT_FALSE(EditBox().visible);
}

TEST_F(TimelineGridSelectionTest, WhileCodeMovesTheGridAClickDoesNothing)
{
    Open();
    ClickCell(5, 1);
    // A grid move made by code between EnterGridUpdate and LeaveGridUpdate, even with the grid
    // event fired, leaves the current task at 3.
    EnterGridUpdate();
    MoveGridCell(kTimelineForm, kTimelineGrid, 2, 1);
    Fire(kTimelineGrid);
    LeaveGridUpdate();
    EXPECT_EQ(3, g_CurrentTask);
}

}  // namespace
}  // namespace tw
