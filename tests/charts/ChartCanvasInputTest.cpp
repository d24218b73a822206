/*
 * Tests the mouse and key handling of the main form's chart picture in the PERT and Gantt views.
 * The fixture places four tasks in the PERT grid and enters the PERT view. Events then go to
 * "Picture1", and the tests check the cursor cell, the current task, the drag line and label, the
 * hint bar, task links and positions, and the project's changed flag. Window cells are 100 units
 * wide, and the helpers aim at the centre of a cell. A few tests call the hint and caption
 * functions directly.
 */
#include "charts/ChartCanvasInput.h"

#include "../planning/PlanningEditFixture.h"
#include "app/Options.h"
#include "charts/GanttChart.h"
#include "charts/PertChart.h"
#include "mainwindow/Views.h"
#include "windowmodels/Events.h"
#include "schedulewindows/AddPredecessor.h"
#include "app/WindowNames.h"
#include "mainwindow/HintBar.h"

namespace tw {
namespace {

// The PERT chart of subproject 1 in size class 1: a window of 4 by 4 cells.
//
//          col 0   col 1   col 2   col 3
//   row 0   A       B
//   row 1   C
//   row 2                   D
class ChartCanvasInputTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        // Automatic repositioning is turned off so each task stays in the cell where it was put or
        // dropped.
        g_AutoRepositionTasks = 0;
        UseSubprojects(1);
        Put("A", 0, 0);
        Put("B", 0, 1);
        Put("C", 1, 0);
        Put("D", 2, 2);
        Open();
        // The hint bar is switched on so the hint captions can be checked.
        Form(kMainForm)["m1_ShowHintBar"].checked = true;
        EnterPertView();
        // Setup may raise messages and mark the project changed, so both are cleared and tests see
        // only their own effects.
        services->messages.clear();
        g_ProjectDirty = 0;
    }
    static void Mouse(EventKind kind, int button, double x, double y)
    {
        ControlEvent event;
        event.kind = kind;
        event.button = button;
        event.x = x;
        event.y = y;
        FireEvent(kMainForm, "Picture1", event);
    }
    // Press in window cell (col, row) from 0, move to and release in another.
    static void Drag(int button, int fromCol, int fromRow, int toCol, int toRow)
    {
        // Cell (col, row) from 0 has its centre at col*100+50, row*100+50. For example, cell (2,
        // 2) is at (250, 250).
        Mouse(EventKind::MouseDown, button, fromCol * 100 + 50, fromRow * 100 + 50);
        Mouse(EventKind::MouseMove, button, toCol * 100 + 50, toRow * 100 + 50);
        Mouse(EventKind::MouseUp, button, toCol * 100 + 50, toRow * 100 + 50);
    }
    // Sends a key-up, the event kind the canvas acts on.
    static void Key(int keyCode)
    {
        ControlEvent event;
        event.kind = EventKind::KeyUp;
        event.keyCode = keyCode;
        FireEvent(kMainForm, "Picture1", event);
    }
    // Linear search by exact name over tasks 1 to g_TaskCount. It returns 0 when nothing matches,
    // so the "" entries in the cases stand for no task.
    static int16_t TaskNamed(const std::string& name)
    {
        for (int16_t t = 1; t <= g_TaskCount; ++t)
            if (Name(t) == name) return t;
        return 0;
    }
    // Looks through the five predecessor slots, 1 to 5, of the task's link record.
    static bool HasPredecessor(int16_t task, int16_t predecessor)
    {
        for (int k = 1; k <= 5; ++k)
            if (GetLinks(g_SubprojectFiles, task).Slot[k] == predecessor) return true;
        return false;
    }
};

// Window cells are 100 units; the 10-unit margin lies outside them.
TEST_F(ChartCanvasInputTest, PressSelectsTheCellUnderThePointer)
{
    struct Case {
        const char* name;
        double x, y;
        int16_t selCol, selRow;   // from 1
        const char* current;      // the task made current, "" for none
        bool panelCleared;
    };
    // Worked example: (150, 50) falls in column index 1, row 0, which is the cursor cell (2, 1)
    // counted from 1, where B stands. At (400, 400) the far edge is counted into cell (4, 4). At x
    // = -5, in the margin, the cursor stays at (1, 1) and A stays current, but the task panel is
    // cleared.
    const Case cases[] = {
        {"OnATask", 150, 50, 2, 1, "B", false},
        {"OnAnEmptyCell", 350, 250, 4, 3, "", true},
        {"OnTheFarEdgeBelongsToTheLastCell", 400, 400, 4, 4, "", true},
        {"OnTheLeftEdge", 0, 150, 1, 2, "C", false},
        {"InTheMarginKeepsTheCursor", -5, 150, 1, 1, "A", true},
    };
    for (const Case& c : cases) {
        // Every case starts with the cursor on A's cell and A current.
        g_PertSelCol = g_PertSelRow = 1;
        g_CurrentTask = TaskNamed("A");
        Mouse(EventKind::MouseDown, kLeftButton, c.x, c.y);
        EXPECT_EQ(c.selCol, g_PertSelCol) << c.name;
        EXPECT_EQ(c.selRow, g_PertSelRow) << c.name;
        EXPECT_EQ(TaskNamed(c.current), g_CurrentTask) << c.name;
        EXPECT_EQ(c.panelCleared, Main("Text4").text.empty()) << c.name;
        Mouse(EventKind::MouseUp, kLeftButton, c.x, c.y);
        // Releasing the button always hides the drag line.
        EXPECT_FALSE(Main("Line1").visible) << c.name;
    }
    EXPECT_EQ(0, g_ProjectDirty) << "presses and releases that change nothing leave the project unchanged";
}

TEST_F(ChartCanvasInputTest, KeysMoveTheCursorAndTheWindow)
{
    struct Case {
        const char* name;
        int16_t colsInUse, rowsInUse;
        int16_t firstCol, firstRow, selCol, selRow;   // before
        int key;
        int16_t wantFirstCol, wantFirstRow, wantSelCol, wantSelRow;
    };
    // The window is 4 by 4. In RightScrollsAtTheEdge, with 9 columns in use and the cursor on
    // window column 4, the window shifts to start at column 2 and the cursor moves to column 5.
    // PageDown moves both the window and the cursor four rows. Near row 200 the window's first row
    // is held so that its last row is at most 200. On the first page, PageUp moves the window only
    // back to row 1 and moves the cursor by the same amount.
    const Case cases[] = {
        {"RightInsideTheWindow", 3, 3, 1, 1, 2, 1, kKeyRight, 1, 1, 3, 1},
        {"RightStopsWhenFewerColumnsThanTheWindow", 3, 3, 1, 1, 4, 1, kKeyRight, 1, 1, 4, 1},
        {"RightScrollsAtTheEdge", 9, 3, 1, 1, 4, 1, kKeyRight, 2, 1, 5, 1},
        {"RightStopsAtTheLastColumn", 100, 3, 97, 1, 100, 1, kKeyRight, 97, 1, 100, 1},
        {"LeftScrollsBack", 9, 3, 3, 1, 3, 2, kKeyLeft, 2, 1, 2, 2},
        {"LeftStopsAtColumnOne", 9, 3, 1, 1, 1, 1, kKeyLeft, 1, 1, 1, 1},
        {"DownScrollsAtTheEdge", 3, 9, 1, 1, 1, 4, kKeyDown, 1, 2, 1, 5},
        {"DownStopsAtTheLastRow", 3, 200, 1, 197, 1, 200, kKeyDown, 1, 197, 1, 200},
        {"UpInsideTheWindow", 3, 9, 1, 2, 1, 4, kKeyUp, 1, 2, 1, 3},
        {"PageDown", 3, 20, 1, 1, 2, 2, kKeyPageDown, 1, 5, 2, 6},
        {"PageDownNeverPassesTheLastRow", 3, 200, 1, 195, 1, 196, kKeyPageDown, 1, 197, 1, 197},
        {"PageUp", 3, 20, 1, 9, 2, 10, kKeyPageUp, 1, 5, 2, 6},
        {"PageUpOnTheFirstPageKeepsTheWindowRow", 3, 20, 1, 3, 1, 4, kKeyPageUp, 1, 1, 1, 2},
        {"OtherKeysStay", 3, 3, 1, 1, 2, 2, kKeyF5, 1, 1, 2, 2},
    };
    for (const Case& c : cases) {
        g_ColsInUse = c.colsInUse;
        g_RowsInUse = c.rowsInUse;
        g_PertFirstCol = c.firstCol;
        g_PertFirstRow = c.firstRow;
        g_PertSelCol = c.selCol;
        g_PertSelRow = c.selRow;
        Key(c.key);
        EXPECT_EQ(c.wantFirstCol, g_PertFirstCol) << c.name;
        EXPECT_EQ(c.wantFirstRow, g_PertFirstRow) << c.name;
        EXPECT_EQ(c.wantSelCol, g_PertSelCol) << c.name;
        EXPECT_EQ(c.wantSelRow, g_PertSelRow) << c.name;
    }
}

TEST_F(ChartCanvasInputTest, KeyMakesTheTaskInTheCursorCellCurrent)
{
    // A sits in column 1 of row 1, so one Right reaches B and a second reaches an empty cell.
    // There the current task becomes 0 and the task panel is emptied.
    g_PertSelCol = 1;
    Key(kKeyRight);
    EXPECT_EQ(TaskNamed("B"), g_CurrentTask);
    EXPECT_EQ("B", TrimRight(Main("Text4").text));
    Key(kKeyRight);
    EXPECT_EQ(0, g_CurrentTask);
    EXPECT_EQ("", Main("Text4").text);
}

// A drag from one window cell to another, and the state it should leave: the task count, and one
// task's row, column (from 0) and first predecessor.
struct GestureCase {
    const char* name;
    int button;
    int fromCol, fromRow, toCol, toRow;   // window cells from 0
    int16_t taskCount;                    // afterwards
    const char* task;                     // a task, its cell and first predecessor afterwards
    int16_t row, col;
    const char* predecessor;
    const char* current;
    bool changed;                         // the project is marked changed
};

class ChartCanvasGestureTest : public ChartCanvasInputTest, public ::testing::WithParamInterface<GestureCase> {};

// Besides each case's own outcome, every drag must hide the line and label, clear the drag source,
// and leave the frame on the current task.
TEST_P(ChartCanvasGestureTest, DragOutcome)
{
    const GestureCase& c = GetParam();
    Drag(c.button, c.fromCol, c.fromRow, c.toCol, c.toRow);
    EXPECT_EQ(c.taskCount, g_TaskCount);
    int16_t task = TaskNamed(c.task);
    ASSERT_GT(task, 0);
    EXPECT_EQ(c.row, GetTask(g_SubprojectFiles, task).Row);
    EXPECT_EQ(c.col, GetTask(g_SubprojectFiles, task).Col);
    EXPECT_EQ(TaskNamed(c.predecessor), GetLinks(g_SubprojectFiles, task).Slot[1]);
    EXPECT_EQ(TaskNamed(c.current), g_CurrentTask);
    EXPECT_EQ(c.changed ? -1 : 0, g_ProjectDirty);
    EXPECT_FALSE(Main("Line1").visible);
    EXPECT_FALSE(Main("Label1").visible);
    EXPECT_EQ(0, g_DragSourceTask);
    // The cursor counts from 1 and TaskAtCell from 0, hence the subtraction.
    EXPECT_EQ(g_CurrentTask, TaskAtCell(static_cast<int16_t>(g_PertSelRow - 1), static_cast<int16_t>(g_PertSelCol - 1)))
        << "the frame and the task info bar show the same task";
}

// Worked example: a left drag from B at (1, 0) to the empty cell (3, 1) adds task 5, "New Task",
// at row 1, column 3, with B as its predecessor. Right-dragging C onto D moves nothing and does
// not mark the project changed, but D becomes current. A right drag of A, task 1, is refused.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ChartCanvasGestureTest,
    ::testing::Values(
        GestureCase{"LeftDragOntoATaskLinksThem", kLeftButton, 0, 0, 2, 2, 4, "D", 2, 2, "A", "D", true},
        GestureCase{"LeftDragOntoAnEmptyCellAddsALinkedTask", kLeftButton, 1, 0, 3, 1, 5, "New Task", 1, 3, "B",
                    "New Task", true},
        GestureCase{"RightDragMovesTheTask", kRightButton, 0, 1, 3, 3, 4, "C", 3, 3, "", "C", true},
        GestureCase{"RightDragOntoATaskChangesNothing", kRightButton, 0, 1, 2, 2, 4, "C", 1, 0, "", "D", false},
        GestureCase{"RightDragFromTheFirstTaskIsRefused", kRightButton, 0, 0, 3, 3, 4, "A", 0, 0, "", "A", false},
        GestureCase{"LeftReleaseOnTheSourceChangesNothing", kLeftButton, 1, 0, 1, 0, 4, "B", 0, 1, "", "B", false}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

// With automatic repositioning a moved or linked task may land elsewhere than
// where it was dropped; the frame follows it, so the frame and the task info
// bar show the same task.
//   before:  A  B          right-drag B to row 2, column 0; B follows A, so the
//            C             repositioning puts it right of A again
//                  D
TEST_F(ChartCanvasInputTest, FrameFollowsATaskRepositionedAfterTheDrag)
{
    AddPredecessor(TaskNamed("A"), TaskNamed("B"));
    // -1 turns repositioning on, so B may land away from the cell (0, 2) where it was dropped.
    g_AutoRepositionTasks = -1;
    Drag(kRightButton, 1, 0, 0, 2);
    int16_t b = TaskNamed("B");
    ASSERT_EQ(b, g_CurrentTask);
    const TaskRecord moved = GetTask(g_SubprojectFiles, b);
    // Task records count rows and columns from 0 and the cursor counts from 1.
    EXPECT_EQ(moved.Row + 1, g_PertSelRow);
    EXPECT_EQ(moved.Col + 1, g_PertSelCol);
    EXPECT_EQ(b, TaskAtCell(static_cast<int16_t>(g_PertSelRow - 1), static_cast<int16_t>(g_PertSelCol - 1)));
    EXPECT_EQ("B", TrimRight(Main("Text4").text));
}

// Entering the view makes task 1 current with the frame on its cell, wherever
// task 1 stands (here moved down and right by inserted rows and columns).
TEST_F(ChartCanvasInputTest, EnteringPutsTheFrameOnTaskOne)
{
    // Moves task 1 to row 5, column 6 (from 0), so entering the view must scroll the window to
    // reach it.
    TaskRecord a = GetTask(g_SubprojectFiles, 1);
    a.Row = 5;
    a.Col = 6;
    PutTask(g_SubprojectFiles, 1, a);
    EnterPertView();
    EXPECT_EQ(1, g_CurrentTask);
    EXPECT_EQ(6, g_PertSelRow);
    EXPECT_EQ(7, g_PertSelCol);
    EXPECT_EQ(1, TaskAtCell(static_cast<int16_t>(g_PertSelRow - 1), static_cast<int16_t>(g_PertSelCol - 1)));
    // The frame must fall inside the visible window, not merely on the task's cell.
    EXPECT_GE(g_PertSelRow, g_PertFirstRow);
    EXPECT_LT(g_PertSelRow, g_PertFirstRow + g_PertExtraRows);
    EXPECT_LT(g_PertSelCol, g_PertFirstCol + g_PertExtraCols);
}

TEST_F(ChartCanvasInputTest, DragShowsLineLabelAndHint)
{
    // The press is on B. The line appears at once, and the label only after movement.
    Mouse(EventKind::MouseDown, kLeftButton, 150, 50);
    EXPECT_TRUE(Main("Line1").visible);
    EXPECT_FALSE(Main("Label1").visible);   // not before the pointer moves
    // The point (250, 250) is D's cell, so the label describes a link from B to D.
    Mouse(EventKind::MouseMove, kLeftButton, 250, 250);
    EXPECT_TRUE(Main("Label1").visible);
    EXPECT_EQ("Link Task 'B'\n\rto Task 'D'", Main("Label1").caption);
    EXPECT_EQ("Releasing mouse button over an existing task will link the tasks.", Main(kHintBar).caption);
    EXPECT_GT(Main("Line1").x2, Main("Line1").x1);
    // Past the last window column the pointer counts as over that column's left edge.
    Mouse(EventKind::MouseMove, kLeftButton, 900, 50);
    // The pointer at x = 900 lies far past the window's four columns, but the cursor is clamped to
    // column 4, an empty cell.
    EXPECT_EQ(4, g_PertSelCol);
    EXPECT_EQ("Link Task 'B'\n\r to New Task.", Main("Label1").caption);
    EXPECT_EQ("Releasing mouse button over an empty area will create a new task.", Main(kHintBar).caption);
}

// Links to a task in the same column are never drawn: the hint bar says how
// many there are whenever the chart shows or changes, and over empty cells.
TEST_F(ChartCanvasInputTest, HintBarCountsTheLinksNotDrawn)
{
    const char* const oneLink =
        "1 link is not drawn: a predecessor must stand left of its task. Automatic Reposition places them so.";
    // A and C share column 0, so their new link cannot be drawn and is counted in the hint.
    Drag(kLeftButton, 0, 0, 0, 1);   // A onto C, below it
    ASSERT_TRUE(HasPredecessor(TaskNamed("C"), TaskNamed("A")));
    EXPECT_EQ(oneLink, Main(kHintBar).caption);
    // A move with no button over a task gives the general hint instead of the count.
    Mouse(EventKind::MouseMove, 0, 150, 50);   // over B
    EXPECT_EQ("Use Left Mouse button to link tasks. Right mouse button to relocate a task.", Main(kHintBar).caption);
    Mouse(EventKind::MouseMove, 0, 350, 150);   // over an empty cell
    EXPECT_EQ(oneLink, Main(kHintBar).caption);

    // D at (2, 2) is dropped on A at (0, 0). Entering the view again recounts, now giving two
    // undrawn links.
    Drag(kLeftButton, 2, 2, 0, 0);   // D onto A, two columns to its left: not drawn either
    EnterPertView();
    EXPECT_EQ("2 links are not drawn: a predecessor must stand left of its task. Automatic Reposition places them so.",
              Main(kHintBar).caption);
}

TEST_F(ChartCanvasInputTest, HintsAndCaptionsByButtonAndTarget)
{
    struct Case {
        const char* name;
        int button, source, target;
        const char* hint;
        const char* caption;
        bool keep;
    };
    // Calls the hint and caption functions directly. Source 0 means no drag, and target 0 means an
    // empty cell.
    const int16_t b = TaskNamed("B"), d = TaskNamed("D");
    const Case cases[] = {
        {"NoDragOverEmpty", 0, 0, 0, "Click any empty area then click '+Task' button to add a task", "", false},
        {"NoDragOverTask", 0, 0, d, "Use Left Mouse button to link tasks. Right mouse button to relocate a task.", "",
         false},
        {"LeftOverEmpty", kLeftButton, b, 0, "Releasing mouse button over an empty area will create a new task.",
         "Link Task 'B'\n\r to New Task.", false},
        {"LeftOverItself", kLeftButton, b, b, "Releasing mouse button over an existing task will link the tasks.",
         "Link Task 'B'", false},
        {"RightOverEmpty", kRightButton, b, 0,
         "Releasing mouse button over an empty area will relocate the selected task.", "Move Task 'B'", false},
        {"RightOverTask", kRightButton, b, d, "Releasing mouse button over an existing task will link the tasks.", "",
         false},
        {"MiddleOverEmpty", kMiddleButton, b, 0, "", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hint, PertPointerHint(c.button, c.source, c.target)) << c.name;
        // Without a drag source there is no caption to check.
        if (c.source == 0) continue;
        bool keep = false;
        // keep is an output: only the middle-button case expects it set.
        EXPECT_EQ(c.caption, PertDragCaption(c.button, c.source, c.target, keep)) << c.name;
        EXPECT_EQ(c.keep, keep) << c.name;
    }
}

TEST_F(ChartCanvasInputTest, LinkCaptionIsCutBeforeTheSecondLine)
{
    TaskRecord task = GetTask(g_SubprojectFiles, TaskNamed("B"));
    // Gives the task a name long enough that the link caption's first line must be cut.
    task.Name = FixedText("A rather long task name for the label", kTaskNameWidth);
    PutTask(g_SubprojectFiles, TaskNamed("B"), task);
    bool keep = false;
    // The link caption keeps only the first 20 characters of the name before its second line. The
    // move caption shows the whole name.
    EXPECT_EQ("Link Task 'A rather long task n\n\r to New Task.", PertDragCaption(kLeftButton, 2, 0, keep));
    EXPECT_EQ("Move Task 'A rather long task name for the label'", PertDragCaption(kRightButton, 2, 0, keep));
}

// The window reaches row 200 and column 100 at most: a drop past them (the
// window put there by hand, past what the chart allows) is refused with a
// notice, and so is a new task past the task limit.
TEST_F(ChartCanvasInputTest, NoTaskIsCreatedOrMovedPastTheLimits)
{
    struct Case {
        const char* name;
        int button;
        int16_t firstRow, firstCol, maxTasks;
        const char* notice;
    };
    const Case cases[] = {
        {"CreateBelowRow200", kLeftButton, 199, 1, 200, "Cannot Add More Outline Items.\r\n200 is Max Supported."},
        {"MoveBelowRow200", kRightButton, 199, 1, 200, "Cannot Add More Outline Items.\r\n200 is Max Supported."},
        {"CreatePastColumn100", kLeftButton, 1, 99, 200, "Cannot Add More Tasks In This Row.\r\n100 is Max Supported."},
        {"MovePastColumn100", kRightButton, 1, 99, 200, "Cannot Add More Tasks In This Row.\r\n100 is Max Supported."},
        {"CreateAtTheTaskLimit", kLeftButton, 1, 1, 4, "Cannot Add More Tasks.\r\n4 is Max Supported."},
    };
    for (const Case& c : cases) {
        g_MaxTasks = c.maxTasks;
        // The press is on B; the window is then moved by hand, so the drop cell depends on the new
        // origin. Worked example: window cell (3, 3) with first row 199 is row 202, and with first
        // column 99 it is column 102, both past the limits. With g_MaxTasks at 4 and four tasks
        // already present, any new task is refused.
        Mouse(EventKind::MouseDown, c.button, 150, 50);   // B
        g_PertFirstRow = c.firstRow;
        g_PertFirstCol = c.firstCol;
        Mouse(EventKind::MouseMove, c.button, 350, 350);
        Mouse(EventKind::MouseUp, c.button, 350, 350);
        EXPECT_EQ(4, g_TaskCount) << c.name;
        EXPECT_EQ(0, GetTask(g_SubprojectFiles, TaskNamed("B")).Row) << c.name;
        EXPECT_EQ(1, GetTask(g_SubprojectFiles, TaskNamed("B")).Col) << c.name;
        ASSERT_EQ(1u, services->messages.size()) << c.name;
        EXPECT_EQ(c.notice, services->messages[0].prompt) << c.name;
        // After a refused drop, the window must again fit within 200 rows and 100 columns.
        EXPECT_LE(g_PertFirstRow + g_PertExtraRows - 1, 200) << c.name;   // the redraw put the window back
        EXPECT_LE(g_PertFirstCol + g_PertExtraCols - 1, 100) << c.name;
        services->messages.clear();
        // Resets the window and clears the messages so the next case starts from the top-left with
        // none pending.
        g_PertFirstRow = g_PertFirstCol = 1;
    }
}

TEST_F(ChartCanvasInputTest, GanttPressSelectsTheRowUnderThePointer)
{
    BuildGanttRowMap();
    g_CurrentView = "gantt_n";
    // Row boundaries at y = 0, 20, 50 and 100. The press at y = 35 lies between 20 and 50, so it
    // hits the pane's second row, and y = 150 lies below the last boundary.
    g_CanvasLayout.rowNames = {0, 20, 50, 100};
    g_GanttFirstRow = 1;
    Mouse(EventKind::MouseDown, kLeftButton, 10, 35);   // second row of the pane
    EXPECT_EQ(2, g_GanttSelRow);
    // The selected cell counts rows from 0, while the selected row and Gantt row count from 1.
    EXPECT_EQ(1, g_SelectedCell.row);
    EXPECT_EQ(2, g_SelectedRow);
    GanttRowEntry entry = DisplayRowEntry(2);   // no titled rows: the tasks alone
    // Flag -1 marks a task entry, whose number is the task made current.
    ASSERT_EQ(-1, entry.flag);
    EXPECT_EQ(entry.number, g_CurrentTask);
    Mouse(EventKind::MouseDown, kLeftButton, 10, 150);   // below the pane: nothing
    EXPECT_EQ(2, g_GanttSelRow);
}

TEST_F(ChartCanvasInputTest, GanttKeysMoveTheSelectedRowAndTime)
{
    g_CurrentView = "gantt_n";
    g_ReportRowCount = 25;
    g_GanttPageRows = 10;
    g_GanttScaleDays = -1;
    g_GanttPeriodCount = 60;
    g_GanttStepDays = 30;
    struct Case {
        const char* name;
        int16_t firstRow, selRow, firstPeriod;
        int key;
        int16_t wantFirstRow, wantSelRow, wantFirstPeriod;
    };
    // Worked example: with 10 rows a page, PageDown from first row 1 with row 4 selected moves
    // both by 10, to 11 and 14. Down on the page's last row scrolls the window by one. The period
    // moves right one step at a time and stops at 30.
    const Case cases[] = {
        {"DownInsideThePage", 1, 3, 1, kKeyDown, 1, 4, 1},
        {"DownAtThePageEndScrolls", 1, 10, 1, kKeyDown, 2, 11, 1},
        {"DownStopsAtTheLastPage", 20, 29, 1, kKeyDown, 20, 29, 1},
        {"UpAtTheTopScrolls", 5, 5, 1, kKeyUp, 4, 4, 1},
        {"PageDown", 1, 4, 1, kKeyPageDown, 11, 14, 1},
        {"PageUpOnTheFirstPage", 3, 6, 1, kKeyPageUp, 1, 4, 1},
        {"RightMovesTime", 1, 1, 5, kKeyRight, 1, 1, 6},
        {"RightStopsAtTheEnd", 1, 1, 30, kKeyRight, 1, 1, 30},
        {"LeftStopsAtTheStart", 1, 1, 1, kKeyLeft, 1, 1, 1},
    };
    for (const Case& c : cases) {
        g_GanttFirstRow = c.firstRow;
        g_GanttSelRow = c.selRow;
        g_GanttFirstPeriod = c.firstPeriod;
        Key(c.key);
        EXPECT_EQ(c.wantFirstRow, g_GanttFirstRow) << c.name;
        EXPECT_EQ(c.wantSelRow, g_GanttSelRow) << c.name;
        EXPECT_EQ(c.wantFirstPeriod, g_GanttFirstPeriod) << c.name;
    }
}

}  // namespace
}  // namespace tw
