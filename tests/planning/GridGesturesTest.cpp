/*
 * Checks the Planning View grid's mouse and keyboard gestures: left drags that link tasks or add a
 * linked task, right drags that move one, and the drag line and caption. It also checks hover
 * hints, the hover info box, arrow and page keys, typing into the name box and the effect of the
 * grid taking focus. Mouse events carry x and y in cell units, so 0.5, 0.5 is the centre of the
 * top-left cell. The fixture's tasks A, B and C with automatic repositioning off let each test
 * predict exactly where tasks end up. Tests then read the task count, first-predecessor slots,
 * task cells, the selection and any prompts.
 */
#include "planning/GridGestures.h"

#include "PlanningEditFixture.h"
#include "app/Options.h"
#include "costs/Money.h"
#include "windowmodels/Events.h"
#include "app/WindowNames.h"
#include "mainwindow/HintBar.h"

#include <cmath>

namespace tw {
namespace {

// The loop prompt is compared exactly, with its "\r" separators.
const char* const kLoopPrompt = "Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop";

//   row 1   A(0,0)  B(0,1)
//   row 2   C(1,0)
// Automatic repositioning is off, so every task stays where it is put.
class GridGesturesTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        // Repositioning is turned off before the project is built, so tasks stay in the cells they
        // are put in.
        g_AutoRepositionTasks = 0;
        BuildProject();
    }
    // Rebuilds the three-task project; the table test calls it before each case so every case
    // starts from the same layout.
    void BuildProject()
    {
        UseSubprojects(1);
        Put("A", 0, 0);
        Put("B", 0, 1);
        Put("C", 1, 0);
        Open();
    }
    static void Mouse(EventKind kind, int button, double x, double y)
    {
        ControlEvent event;
        event.kind = kind;
        event.button = button;
        event.x = x;
        event.y = y;
        FireEvent(kMainForm, "Picture3", event);
    }
    // Press in one cell, move there and release in another (row, column on the screen).
    static void Drag(int button, GridCell from, GridCell to)
    {
        // Adding 0.5 aims at cell centres; press, move and release come in that order, as a real
        // drag would produce them.
        Mouse(EventKind::MouseDown, button, from.col + 0.5, from.row + 0.5);
        Mouse(EventKind::MouseMove, button, to.col + 0.5, to.row + 0.5);
        Mouse(EventKind::MouseUp, button, to.col + 0.5, to.row + 0.5);
    }
    static void Key(EventKind kind, int keyCode)
    {
        ControlEvent event;
        event.kind = kind;
        event.keyCode = keyCode;
        FireEvent(kMainForm, "Picture3", event);
    }
    // Slot 1 holds a task's first predecessor, 0 when it has none.
    static int16_t FirstPredecessor(int16_t task) { return GetLinks(g_SubprojectFiles, task).Slot[1]; }
    static std::string Hint() { return Main(kHintBar).caption; }
};

TEST_F(GridGesturesTest, GestureTable)
{
    struct Case {
        const char* name;
        int button;
        GridCell from, to;
        int16_t taskCount;     // afterwards
        int16_t linkedTask;    // the task whose first predecessor is checked
        int16_t predecessor;
        int16_t movedTask;     // a task and the cell it stands in afterwards
        GridCell movedTo;
        GridCell selected;
    };
    // Left from A onto C makes A C's predecessor; left from B onto empty (2, 3) adds task 4 there
    // after B; a right drag onto a task or from task 1 moves nothing but selects the drop cell; a
    // press on an empty cell or the middle button only selects.
    const Case cases[] = {
        {"LeftClickOnATaskSelectsIt", kLeftButton, {0, 1}, {0, 1}, 3, 2, 0, 2, {0, 1}, {0, 1}},
        {"LeftDragOntoATaskLinksThem", kLeftButton, {0, 0}, {1, 0}, 3, 3, 1, 3, {1, 0}, {1, 0}},
        {"LeftDragOntoAnEmptyCellAddsALinkedTask", kLeftButton, {0, 1}, {2, 3}, 4, 4, 2, 4, {2, 3}, {2, 3}},
        {"RightDragMovesTheTask", kRightButton, {1, 0}, {3, 2}, 3, 3, 0, 3, {3, 2}, {3, 2}},
        {"RightDragOntoATaskOnlySelects", kRightButton, {1, 0}, {0, 1}, 3, 3, 0, 3, {1, 0}, {0, 1}},
        {"RightDragFromTheFirstTaskIsRefused", kRightButton, {0, 0}, {3, 3}, 3, 1, 0, 1, {0, 0}, {3, 3}},
        {"PressOnAnEmptyCellDragsNothing", kLeftButton, {4, 4}, {1, 0}, 3, 3, 0, 3, {1, 0}, {1, 0}},
        {"OtherButtonOnlySelects", kMiddleButton, {0, 0}, {2, 2}, 3, 1, 0, 1, {0, 0}, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildProject();
        Drag(c.button, c.from, c.to);
        EXPECT_EQ(c.taskCount, g_TaskCount);
        EXPECT_EQ(c.predecessor, FirstPredecessor(c.linkedTask));
        EXPECT_EQ(c.movedTo.row, CellOf(c.movedTask).row);
        EXPECT_EQ(c.movedTo.col, CellOf(c.movedTask).col);
        EXPECT_EQ(c.selected.row, g_SelectedCell.row);
        EXPECT_EQ(c.selected.col, g_SelectedCell.col);
        // Every gesture ends with the drag line hidden, no drag source and no prompt.
        EXPECT_FALSE(Main("Line2").visible);
        EXPECT_EQ(0, g_DragSourceTask);
        EXPECT_TRUE(Prompts().empty());
    }
}

TEST_F(GridGesturesTest, NewLinkedTaskIsCurrentAndNumberedInOutlineOrder)
{
    // Dropping onto (0, 2), right of B, adds task 4, which becomes current with its name in the
    // box.
    Drag(kLeftButton, {0, 1}, {0, 2});
    ASSERT_EQ(4, g_TaskCount);
    EXPECT_EQ("New Task", Name(4));
    EXPECT_EQ(4, g_CurrentTask);
    EXPECT_EQ("New Task", Main("Text4").text);
    EXPECT_EQ(3, GetTask(g_SubprojectFiles, 4).Number);   // A B New / C
}

// With automatic repositioning the new task moves right of its predecessor;
// the selection goes with it instead of staying on the emptied drop cell.
TEST_F(GridGesturesTest, SelectionFollowsARepositionedNewTask)
{
    g_AutoRepositionTasks = -1;
    // Dropped at (2, 3) after A, the new task is moved to column 1, right of A in column 0.
    Drag(kLeftButton, {0, 0}, {2, 3});
    ASSERT_EQ(4, g_TaskCount);
    EXPECT_EQ(1, CellOf(4).col);
    EXPECT_EQ(CellOf(4).row, g_SelectedCell.row);
    EXPECT_EQ(CellOf(4).col, g_SelectedCell.col);
    EXPECT_EQ(4, g_CurrentTask);
}

TEST_F(GridGesturesTest, RelocationKeepsLinksAndRenumbers)
{
    TaskLinksRecord links;
    links.Slot[1] = 1;
    // C is made to follow A before it is moved, so the test can show the move keeps the link.
    PutLinks(g_SubprojectFiles, 3, links);   // C follows A
    // Moving C to row 0, column 3 keeps A as its predecessor, and C's number stays 3 after
    // renumbering.
    Drag(kRightButton, {1, 0}, {0, 3});
    EXPECT_EQ(0, CellOf(3).row);
    EXPECT_EQ(1, FirstPredecessor(3));
    EXPECT_EQ(3, GetTask(g_SubprojectFiles, 3).Number);
    EXPECT_EQ(3, g_CurrentTask);
    EXPECT_EQ("C", Main("Text4").text);
}

TEST_F(GridGesturesTest, LinkRefusalsComeFromTheLinkCommand)
{
    // The second identical drag adds no second predecessor (slot 2 stays 0) and shows no prompt.
    Drag(kLeftButton, {0, 0}, {1, 0});   // A before C
    Drag(kLeftButton, {0, 0}, {1, 0});   // again: nothing more, nothing said
    EXPECT_TRUE(Prompts().empty());
    EXPECT_EQ(0, GetLinks(g_SubprojectFiles, 3).Slot[2]);
    // C before A would close a loop, so the link is refused with an "Error" prompt and A keeps no
    // predecessor.
    Drag(kLeftButton, {1, 0}, {0, 0});   // C before A closes a loop
    ASSERT_EQ((std::vector<std::string>{kLoopPrompt}), Prompts());
    EXPECT_EQ("Error", services->messages[0].title);
    EXPECT_EQ(0, FirstPredecessor(1));
    EXPECT_EQ("Tasks", Main("Label5").caption);
}

// At the task limit a drop on an empty cell creates nothing and links nothing.
TEST_F(GridGesturesTest, DropOnAnEmptyCellAtTheTaskLimitLinksNothing)
{
    // The count is set to the limit and tasks 4 onwards are placed on row 150 at columns t % 90,
    // away from the cells used by the drag.
    g_TaskCount = g_MaxTasks;
    for (int16_t t = 4; t <= g_MaxTasks; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        task.Row = 150;
        task.Col = static_cast<int16_t>(t % 90);
        PutTask(g_SubprojectFiles, t, task);
    }
    Drag(kLeftButton, {0, 1}, {3, 3});
    // The prompt names 200, the limit in this fixture; the drop cell is still selected and no task
    // is current.
    EXPECT_EQ((std::vector<std::string>{"Cannot Add More Tasks.\r\n200 is Max Supported."}), Prompts());
    EXPECT_EQ(0, FirstPredecessor(g_MaxTasks));
    EXPECT_EQ(3, g_SelectedCell.row);
    EXPECT_EQ(0, g_CurrentTask);
}

TEST_F(GridGesturesTest, ReleaseOutsideTheGridCountsAsTheNearestEdgeCell)
{
    Mouse(EventKind::MouseDown, kLeftButton, 1.5, 0.5);
    // Released at x -4, y 30 past the grid, the drop clamps to column 0 and the last grid row,
    // where a linked task is added.
    Mouse(EventKind::MouseMove, kLeftButton, -4, 30);
    Mouse(EventKind::MouseUp, kLeftButton, -4, 30);
    ASSERT_EQ(4, g_TaskCount);
    EXPECT_EQ(g_GridRows - 1, CellOf(4).row);
    EXPECT_EQ(0, CellOf(4).col);
}

TEST_F(GridGesturesTest, MoveWithoutAButtonCancelsTheDrag)
{
    Mouse(EventKind::MouseDown, kLeftButton, 0.5, 0.5);
    EXPECT_TRUE(Main("Line2").visible);
    EXPECT_EQ(1, g_DragSourceTask);
    // A move with no button ends the drag, so the later release only selects column 3 and adds
    // nothing.
    Mouse(EventKind::MouseMove, 0, 3.5, 3.5);
    EXPECT_FALSE(Main("Line2").visible);
    EXPECT_EQ(0, g_DragSourceTask);
    Mouse(EventKind::MouseUp, kLeftButton, 3.5, 3.5);
    EXPECT_EQ(3, g_TaskCount);
    EXPECT_EQ(3, g_SelectedCell.col);
}

TEST_F(GridGesturesTest, DragCaptionSaysWhatTheReleaseWillDo)
{
    TaskRecord c = GetTask(g_SubprojectFiles, 3);
    c.Name = FixedText("Concrete pouring and curing", kTaskNameWidth);
    PutTask(g_SubprojectFiles, 3, c);
    TaskRecord b = GetTask(g_SubprojectFiles, 2);
    b.Name = FixedText("Bricklaying of the north wall", kTaskNameWidth);
    PutTask(g_SubprojectFiles, 2, b);
    struct Case {
        const char* name;
        int button;
        GridCell from, over;
        bool shown;
        std::string caption;
    };
    // Task names in the caption are cut to 20 characters, as "Bricklaying of the n"; in the start
    // cell or over a task with the right button the caption is hidden.
    const Case cases[] = {
        {"LeftOverATaskNamesBothCut", kLeftButton, {0, 1}, {1, 0}, true,
         "Link Task 'Bricklaying of the n\n\r to Task 'Concrete pouring and'"},
        {"LeftOverAnEmptyCell", kLeftButton, {0, 0}, {3, 3}, true, "Link Task 'A'\n\r to New Task."},
        {"LeftStillInTheStartCell", kLeftButton, {0, 0}, {0, 0}, false, "Link Task 'A'"},
        {"RightOverAnEmptyCell", kRightButton, {1, 0}, {3, 3}, true, "Move Task 'Concrete pouring and"},
        {"RightOverATask", kRightButton, {1, 0}, {0, 0}, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Mouse(EventKind::MouseDown, k.button, k.from.col + 0.5, k.from.row + 0.5);
        Mouse(EventKind::MouseMove, k.button, k.over.col + 0.5, k.over.row + 0.5);
        EXPECT_EQ(k.shown, Main("Label19").visible);
        EXPECT_EQ(k.caption, Main("Label19").caption);
        Mouse(EventKind::MouseMove, 0, 9.5, 9.5);   // let go outside the window: the drag ends
    }
    Mouse(EventKind::MouseDown, kLeftButton, 0.5, 0.5);
    Mouse(EventKind::MouseMove, kLeftButton, 2.5, 1.5);
    // Pressing at (0.5, 0.5) and moving to (2.5, 1.5) gives a caption 7 cells by 2 cells whose
    // top-left is one cell right of and below the pointer, at 3.5, 2.5.
    EXPECT_EQ(7 * kCellTwips, Main("Label19").width);
    EXPECT_EQ(2 * kCellTwips, Main("Label19").height);
    EXPECT_EQ(static_cast<int>(3.5 * kCellTwips), Main("Label19").left);
    EXPECT_EQ(static_cast<int>(2.5 * kCellTwips), Main("Label19").top);
}

TEST_F(GridGesturesTest, HintsFollowWhatLiesUnderThePointer)
{
    struct Case {
        const char* name;
        int button;
        GridCell press;   // -1: no press
        GridCell over;
        const char* hint;
    };
    // With no press the hint describes the cell under the pointer; during a drag over an empty
    // cell it depends on the button; over a task it speaks of linking even for a right drag.
    const Case cases[] = {
        {"EmptyCellNoDrag", 0, {-1, -1}, {3, 3}, "Click any empty box then click '+Task' button to add a task"},
        {"TaskNoDrag", 0, {-1, -1}, {0, 1},
         "Use Left Mouse button to start a link between tasks. Right mouse button to drag/relocate a task."},
        {"LeftDragOverEmpty", kLeftButton, {0, 1}, {3, 3}, "Releasing mouse button over an empty box will create a new task."},
        {"RightDragOverEmpty", kRightButton, {0, 1}, {3, 3},
         "Releasing mouse button over an empty box will relocate the selected task."},
        {"DragOverATask", kRightButton, {0, 1}, {1, 0}, "Releasing mouse button over an existing task will link the tasks."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.press.row >= 0) Mouse(EventKind::MouseDown, c.button, c.press.col + 0.5, c.press.row + 0.5);
        Mouse(EventKind::MouseMove, c.button, c.over.col + 0.5, c.over.row + 0.5);
        EXPECT_EQ(c.hint, Hint());
        Mouse(EventKind::MouseMove, 0, 9.5, 9.5);
    }
}

TEST_F(GridGesturesTest, InfoBoxShowsTheChosenFields)
{
    PutPercentComplete(g_SubprojectFiles, 2, 50);
    // Each info-box flag is -1 to show a line and 0 to hide it; with the start-date-time flag on,
    // the start line shows both date and time.
    g_InfoBoxStartDate = 0;
    g_InfoBoxStartDateTime = -1;
    g_InfoBoxEndDate = -1;
    g_InfoBoxDuration = -1;
    g_InfoBoxPercentComplete = -1;
    Mouse(EventKind::MouseMove, 0, 1.5, 0.5);
    EXPECT_TRUE(Main("Label19").visible);
    // Dates and times are right-aligned in 9 characters, and B at 50 percent shows "50% Complete".
    EXPECT_EQ("B\r\nStart = " + FormatRightAligned("01/01/24", 9) + "," + FormatRightAligned("08:00 AM", 9) +
                  "\r\nEnd  = " + FormatRightAligned("01/01/24", 9) + "\r\nDuration = 1 day\r\n50% Complete",
              Main("Label19").caption);
    // With every flag off, the box shows only the task's name.
    g_InfoBoxStartDateTime = g_InfoBoxEndDate = g_InfoBoxDuration = g_InfoBoxPercentComplete = 0;
    Mouse(EventKind::MouseMove, 0, 1.5, 0.5);
    EXPECT_EQ("B", Main("Label19").caption);
    // Over an empty cell the box is hidden.
    Mouse(EventKind::MouseMove, 0, 5.5, 5.5);
    EXPECT_FALSE(Main("Label19").visible);
}

TEST_F(GridGesturesTest, DurationLineInDaysOrHours)
{
    struct Case {
        const char* name;
        int16_t days, slots, hours;
        std::string line;
    };
    // In these cases 16 slots over 1 day show as 1.5 days, and with hours on, 1 day plus 4 slots
    // shows as 9.00 hours.
    const Case cases[] = {
        {"OneAndAHalfDays", 1, 16, 0, "Duration = 1.5 day"},
        {"TwoDays", 2, 0, 0, "Duration = 2 days"},
        {"Hours", 1, 4, -1, "Duration = 9.00 hours"},
    };
    g_InfoBoxStartDate = g_InfoBoxEndDate = 0;
    g_InfoBoxDuration = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_DurationInHours = c.hours;
        TaskRecord task = GetTask(g_SubprojectFiles, 2);
        task.DurationDays = c.days;
        task.DurationSlots = c.slots;
        PutTask(g_SubprojectFiles, 2, task);
        Mouse(EventKind::MouseMove, 0, 1.5, 0.5);
        EXPECT_EQ("B\r\n" + c.line, Main("Label19").caption);
    }
}

//   The box opens to the lower right of the pointer's cell; within the last five
//   columns it opens to the left, within the last five rows above.
TEST_F(GridGesturesTest, InfoBoxFlipsNearTheRightAndBottomEdges)
{
    // C is moved to row 7, column 17, within the last five visible columns and rows, so the box
    // opens above and to the left.
    TaskRecord task = GetTask(g_SubprojectFiles, 3);
    task.Row = 7;
    task.Col = 17;
    PutTask(g_SubprojectFiles, 3, task);
    Mouse(EventKind::MouseMove, 0, 17.5, 7.5);
    const ControlState& box = Main("Label19");
    ASSERT_TRUE(box.visible);
    // The box's right and bottom edges end one cell left of and above the pointer at 17.5, 7.5, to
    // within one unit.
    EXPECT_NEAR(16.5 * kCellTwips, box.left + box.width, 1);
    EXPECT_NEAR(6.5 * kCellTwips, box.top + box.height, 1);
    Mouse(EventKind::MouseMove, 0, 0.5, 0.5);
    // At the top-left cell the box opens one cell right of and below the pointer, at 1.5 cells.
    EXPECT_EQ(static_cast<int>(1.5 * kCellTwips), box.left);
    EXPECT_EQ(static_cast<int>(1.5 * kCellTwips), box.top);
}

TEST_F(GridGesturesTest, KeysMoveTheSelectionAndScroll)
{
    struct Case {
        const char* name;
        int16_t firstRow, firstCol;
        GridCell selected;
        int keyCode;
        int16_t firstRowAfter, firstColAfter;
        GridCell selectedAfter;
    };
    // The screen shows 20 columns and 10 rows of a 100-column, 200-row grid; a page moves 10 rows,
    // but near the end the first row stops at 190 and the selection moves only the same 5 rows.
    const Case cases[] = {
        {"Right", 0, 0, {2, 3}, kKeyRight, 0, 0, {2, 4}},
        {"RightAtTheLastVisibleColumnScrolls", 0, 0, {2, 19}, kKeyRight, 0, 1, {2, 20}},
        {"RightAtTheGridsLastColumnStays", 0, 80, {2, 99}, kKeyRight, 0, 80, {2, 99}},
        {"LeftAtTheFirstColumnStays", 0, 0, {2, 0}, kKeyLeft, 0, 0, {2, 0}},
        {"LeftAtTheFirstVisibleColumnScrolls", 0, 4, {2, 4}, kKeyLeft, 0, 3, {2, 3}},
        {"DownAtTheLastVisibleRowScrolls", 0, 0, {9, 1}, kKeyDown, 1, 0, {10, 1}},
        {"DownAtThe200thRowStays", 190, 0, {199, 1}, kKeyDown, 190, 0, {199, 1}},
        {"UpAtTheFirstVisibleRowScrolls", 5, 0, {5, 1}, kKeyUp, 4, 0, {4, 1}},
        {"PageDownKeepsTheScreenPlace", 0, 0, {3, 1}, kKeyPageDown, 10, 0, {13, 1}},
        {"PageDownStopsAtTheLastPage", 185, 0, {187, 1}, kKeyPageDown, 190, 0, {192, 1}},
        {"PageUpStopsAtTheTop", 4, 0, {6, 1}, kKeyPageUp, 0, 0, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_FirstVisibleRow = c.firstRow;
        g_FirstVisibleCol = c.firstCol;
        g_SelectedCell = c.selected;
        Key(EventKind::KeyUp, c.keyCode);
        EXPECT_EQ(c.firstRowAfter, g_FirstVisibleRow);
        EXPECT_EQ(c.firstColAfter, g_FirstVisibleCol);
        EXPECT_EQ(c.selectedAfter.row, g_SelectedCell.row);
        EXPECT_EQ(c.selectedAfter.col, g_SelectedCell.col);
    }
}

TEST_F(GridGesturesTest, TypingStartsEditingTheTaskName)
{
    // B is selected; key presses 19 and 124 leave the box as "B", while 'x' is appended to the
    // name.
    SelectPlanningCell(1, 0);
    Key(EventKind::KeyPress, 19);
    Key(EventKind::KeyPress, 124);
    EXPECT_EQ("B", Main("Text4").text);
    Key(EventKind::KeyPress, 'x');
    EXPECT_EQ("Bx", Main("Text4").text);
    // Typing moves focus to the name box with the caret after the two characters.
    EXPECT_EQ("Text4", Form(kMainForm).activeControl);
    EXPECT_EQ(2, Main("Text4").selStart);
    SelectPlanningCell(5, 5);   // an empty cell: the name box is off
    Key(EventKind::KeyPress, 'y');
    EXPECT_EQ("", Main("Text4").text);
}

TEST_F(GridGesturesTest, GridFocusTurnsPromoteAndDemoteOff)
{
    Main("Command12(0)").enabled = Main("Command12(1)").enabled = true;
    // When the grid takes focus, the row-title focus flag is cleared and promote and demote are
    // disabled.
    g_RowTitleHasFocus = -1;
    FireEvent(kMainForm, "Picture3", EventKind::GotFocus);
    EXPECT_EQ(0, g_RowTitleHasFocus);
    EXPECT_FALSE(Main("Command12(0)").enabled);
    EXPECT_FALSE(Main("Command12(1)").enabled);
}

}  // namespace
}  // namespace tw
