/*
 * Checks the main window's scroll panels. A scroll panel is a picture box with two end buttons and
 * a dragged thumb, laid over the hidden VScroll1 and HScroll1 bars. Position helpers write a thumb
 * offset straight into the form state. ScrollOutlineVertical and ScrollOutlineHorizontal then turn
 * that offset into a value through ScrollPanelValue. They use the value to move either the PERT
 * chart's first row and column or the planning grid's selection, depending on g_CurrentView.
 * Gesture tests instead fire mouse events through FireEvent, so the panel's own handlers move the
 * thumb, and check both the thumb's twip position and the scroll that follows.
 */
#include "mainwindow/ScrollPanels.h"

#include "mainwindow/MainLayout.h"
#include "app/Values.h"
#include "charts/PertChart.h"
#include "planning/PlanningGridState.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"

#include "TestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

// Panels whose thumb travel (length - 2 x 256) equals their range, so that the
// thumb's offset past the first end button is exactly the position.
constexpr int kSide = 256;
constexpr int kTravel = 1024;

// Each test starts with the subproject work files open; the ASSERT in SetUp ends the test at once
// if they cannot be opened.
class ScrollPanelsTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(OpenSubprojectWorkFiles());
    }

    static ControlState& Main(const std::string& control) { return Form(kMainForm)[control]; }

    // The track is 1024 + 512 twips long and the thumb 256, so the thumb's top is 256 + position
    // and VScroll1's max is 1024. ScrollPanelValue then returns the position itself (20 gives 20),
    // except that 0 gives 1.
    static void SetVerticalPosition(int position)
    {
        Main("Picture14").height = kTravel + 2 * kSide;
        Main("Picture14").width = kSide;
        Main("Command2(2)").height = kSide;
        Main("Command2(2)").top = kSide + position;
        Main("VScroll1").max = kTravel;
    }
    // Same arrangement turned sideways: the offset goes into Command10(2)'s left and the range
    // into HScroll1.
    static void SetHorizontalPosition(int position)
    {
        Main("Picture16").width = kTravel + 2 * kSide;
        Main("Picture16").height = kSide;
        Main("Command10(2)").width = kSide;
        Main("Command10(2)").left = kSide + position;
        Main("HScroll1").max = kTravel;
    }
    // A standard 3675-twip vertical panel with 250-twip buttons over VScroll1.
    static void InitStandardVerticalPanel(int max)
    {
        ControlState& bar = Main("VScroll1");
        bar.left = 9180;
        bar.top = 1275;
        bar.width = 250;
        bar.height = 3675;
        bar.max = max;
        // The bar's place and size are set before the panel is built from them.
        InitVerticalScrollPanel();
    }
    // A mouse event on a control of the main window, x and y in twips from its corner.
    static void Mouse(const char* control, EventKind kind, double x, double y)
    {
        ControlEvent event;
        event.kind = kind;
        // Moves carry no pressed button; presses and releases carry the left one.
        event.button = kind == EventKind::MouseMove ? 0 : kLeftButton;
        event.x = x;
        event.y = y;
        FireEvent(kMainForm, control, event);
    }
    // Task n is placed at the given grid row and column, with its name padded to the fixed width.
    // g_TaskCount is raised so that lookups reach task n.
    static void PutTaskAt(int16_t n, int16_t row, int16_t col)
    {
        TaskRecord task;
        task.Number = n;
        task.Name = FixedText("Task " + std::to_string(n), kTaskNameWidth);
        task.Row = row;
        task.Col = col;
        PutTask(g_SubprojectFiles, n, task);
        g_TaskCount = std::max(g_TaskCount, n);
    }
};

// The value is the thumb's offset past the first end button, over the travel (length less twice
// the thumb), times max. For HalfWay, (625 - 250) / (1250 - 500) * 100 = 50. At the far end, (3175
// - 250) / 3175 * 10 = 9.2, which gives 9. Any case with no travel or no range gives 1.
TEST(ScrollPanelValues, ValueFromThumbOffset)
{
    struct Case {
        const char* name;
        int length, thumb, offset, max;
        int16_t expected;
    };
    const Case cases[] = {
        {"ThumbAtStartIsOne", 3675, 250, 250, 10, 1},
        {"ThumbAtFarEndStaysBelowMax", 3675, 250, 3175, 10, 9},
        {"HalfWay", 1250, 250, 625, 100, 50},
        {"TrackOfTwoButtonsHasNoTravel", 500, 250, 250, 10, 1},
        {"TrackShorterThanTwoButtons", 300, 250, 250, 10, 1},
        {"ThumbBeforeTheStartOfAShortTrack", 600, 250, 100, 10, 1},
        {"NoRange", 3675, 250, 1000, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ScrollPanelValue({c.length, c.thumb, c.offset, c.max})) << c.name;
}

// The vertical panel takes the bar's rectangle. Its end buttons are as tall as the bar is wide
// (250), the lower one sits at 3675 - 250 = 3425, and the thumb starts just below the upper one.
// Horizontally the buttons are 255 wide and the far one sits at 9180 - 255 = 8925. The real bars
// end up hidden and disabled.
TEST_F(ScrollPanelsTest, SetUpLaysButtonsOverTheRangeBars)
{
    InitStandardVerticalPanel(10);
    ControlState& bar = Main("HScroll1");
    bar.left = 0;
    bar.top = 4950;
    bar.width = 9180;
    bar.height = 255;
    InitHorizontalScrollPanel();

    EXPECT_EQ(9180, Main("Picture14").left);
    EXPECT_EQ(1275, Main("Picture14").top);
    EXPECT_EQ(3675, Main("Picture14").height);
    EXPECT_EQ(250, Main("Command2(0)").height);
    EXPECT_EQ(0, Main("Command2(0)").top);
    EXPECT_EQ(3425, Main("Command2(1)").top);
    EXPECT_EQ(250, Main("Command2(2)").top);
    EXPECT_EQ(250, Main("Command2(2)").width);
    EXPECT_EQ(3425, Main("Picture15(1)").top);
    EXPECT_EQ(250, Main("Picture15(1)").height);
    EXPECT_EQ(8925, Main("Command10(1)").left);
    EXPECT_EQ(255, Main("Command10(2)").left);
    EXPECT_EQ(255, Main("Picture17(0)").width);
    for (const char* name : {"VScroll1", "HScroll1"}) {
        EXPECT_FALSE(Main(name).visible) << name;
        EXPECT_FALSE(Main(name).enabled) << name;
    }
    EXPECT_TRUE(Main("Picture14").visible);
    EXPECT_TRUE(Main("Picture17(1)").enabled);
}

TEST_F(ScrollPanelsTest, HideTurnsOffBothPanelsWhole)
{
    // The panels are shown first, so every piece is seen to go from on to off.
    ShowScrollPanels();
    HideScrollPanels();
    for (const char* name : {"Picture14", "Command2(0)", "Command2(1)", "Command2(2)", "Picture15(0)", "Picture15(1)",
                             "Picture16", "Command10(0)", "Command10(1)", "Command10(2)", "Picture17(0)",
                             "Picture17(1)"}) {
        EXPECT_FALSE(Main(name).visible) << name;
        EXPECT_FALSE(Main(name).enabled) << name;
    }
}

TEST_F(ScrollPanelsTest, PertScrollPinsAtRowsAndColumnsInUse)
{
    struct Case {
        const char* name;
        bool vertical;
        int position;
        int16_t inUse, shown;
        int16_t first;
    };
    // Each first value is the position clamped to 1 .. inUse - shown + 1. With 12 rows and 4 shown
    // it pins at 9; with 10 columns and 4 shown, at 7. When more are shown than are in use, the
    // range collapses to 1.
    const Case cases[] = {
        {"RowsPastTheLastScreen", true, 20, 12, 4, 9},
        {"RowsInside", true, 3, 12, 4, 3},
        {"RowsThumbAtStart", true, 0, 12, 4, 1},
        {"MoreRowsShownThanInUse", true, 5, 3, 7, 1},
        {"ColumnsPastTheLastScreen", false, 30, 10, 4, 7},
        {"ColumnsThumbAtStart", false, 0, 10, 4, 1},
    };
    g_CurrentView = "pert";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first and selected row and column start at 2, so any move shows; the selection is
        // expected to follow the first row or column.
        g_PertFirstRow = g_PertSelRow = g_PertFirstCol = g_PertSelCol = 2;
        g_RowsInUse = g_ColsInUse = c.inUse;
        g_PertExtraRows = g_PertExtraCols = c.shown;
        if (c.vertical) {
            SetVerticalPosition(c.position);
            ScrollOutlineVertical();
            EXPECT_EQ(c.first, g_PertFirstRow);
            EXPECT_EQ(c.first, g_PertSelRow);
        } else {
            SetHorizontalPosition(c.position);
            ScrollOutlineHorizontal();
            EXPECT_EQ(c.first, g_PertFirstCol);
            EXPECT_EQ(c.first, g_PertSelCol);
        }
    }
}

TEST_F(ScrollPanelsTest, PertScrollSelectsTheTaskUnderTheCursor)
{
    // Task 2 sits on zero-based row 8, so position 9 makes row 9 the first one and puts that task
    // under the cursor. Position 5 lands on an empty row, which clears the current task and Label9
    // and turns Command3(0) back to "+T".
    PutTaskAt(1, 0, 0);
    PutTaskAt(2, 8, 0);
    g_CurrentView = "pert";
    g_RowsInUse = 20;
    g_PertExtraRows = 4;

    SetVerticalPosition(9);
    ScrollOutlineVertical();
    EXPECT_EQ(2, g_CurrentTask);
    EXPECT_EQ(-1, g_TaskSelected);
    EXPECT_EQ("2", Main("Label9").caption);
    EXPECT_EQ("-T", Main("Command3(0)").caption);

    SetVerticalPosition(5);
    ScrollOutlineVertical();
    EXPECT_EQ(0, g_CurrentTask);
    EXPECT_EQ(0, g_TaskSelected);
    EXPECT_EQ("", Main("Label9").caption);
    EXPECT_EQ("+T", Main("Command3(0)").caption);
}

// The selected cell keeps its screen row (selected - first) while the grid moves.
TEST_F(ScrollPanelsTest, PlanningViewVerticalScroll)
{
    struct Case {
        const char* name;
        int position;
        int16_t selectedBefore, firstBefore;
        int16_t selected, first;
    };
    // The selected row is position - 1, so 21 gives 20. The first row keeps the old screen row
    // (selected - first): 5 - 2 = 3 gives 20 - 3 = 17. A screen row past the 10 g_GridRows is held
    // at 10, giving 20 - 10. A negative first row becomes 0, and 195 pins both rows at 190.
    const Case cases[] = {
        {"BeyondTheLastScreenPinsBoth", 195, 5, 2, 190, 190},
        {"KeepsTheScreenRow", 21, 5, 2, 20, 17},
        {"ScreenRowHeldWithinTheGrid", 21, 50, 2, 20, 10},
        {"FirstRowNotAboveZero", 3, 5, 0, 2, 0},
        {"ThumbAtStartSelectsTheFirstRow", 0, 5, 2, 0, 0},
    };
    g_CurrentView = "entry";
    g_GridRows = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_SelectedCell = GridCell{c.selectedBefore, 0};
        g_FirstVisibleRow = c.firstBefore;
        SetVerticalPosition(c.position);
        ScrollOutlineVertical();
        EXPECT_EQ(c.selected, g_SelectedCell.row);
        EXPECT_EQ(c.first, g_FirstVisibleRow);
        // g_SelectedRow is the one-based form of the selected cell's row.
        EXPECT_EQ(c.selected + 1, g_SelectedRow);
    }
}

TEST_F(ScrollPanelsTest, PlanningViewHorizontalScrollPutsTheSelectionAtTheLeftEdge)
{
    struct Case {
        const char* name;
        int position;
        int16_t column;
    };
    // The column is position - 1 and becomes the first visible column too; 85 is held at 80.
    const Case cases[] = {
        {"BeyondTheLastScreen", 85, 80},
        {"Inside", 12, 11},
        {"ThumbAtStartCountsAsOne", 0, 0},
    };
    // Task 1 sits at row 3, column 11, on the row the selection keeps. Only the Inside case lands
    // on it and makes it current.
    PutTaskAt(1, 3, 11);
    g_CurrentView = "entry";
    g_GridCols = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_SelectedCell = GridCell{3, 40};
        SetHorizontalPosition(c.position);
        ScrollOutlineHorizontal();
        EXPECT_EQ(c.column, g_SelectedCell.col);
        EXPECT_EQ(c.column, g_FirstVisibleCol);
        EXPECT_EQ(c.column == 11 ? 1 : 0, g_CurrentTask);
    }
}

// The TimeLine view scrolls with its own bars; the hidden panels move nothing there.
TEST_F(ScrollPanelsTest, OtherViewsDoNotScroll)
{
    g_CurrentView = "TimeSheet-Month";
    g_SelectedCell = GridCell{3, 4};
    g_FirstVisibleRow = g_FirstVisibleCol = 2;
    g_PertFirstRow = g_PertFirstCol = 2;
    // Setting g_SuppressEvents beforehand shows that these views still clear the flag, even though
    // they scroll nothing.
    g_SuppressEvents = -1;
    SetVerticalPosition(12);
    ScrollOutlineVertical();
    SetHorizontalPosition(12);
    ScrollOutlineHorizontal();
    EXPECT_EQ(3, g_SelectedCell.row);
    EXPECT_EQ(4, g_SelectedCell.col);
    EXPECT_EQ(2, g_FirstVisibleRow);
    EXPECT_EQ(2, g_FirstVisibleCol);
    EXPECT_EQ(2, g_PertFirstRow);
    EXPECT_EQ(0, g_SuppressEvents);
}

TEST_F(ScrollPanelsTest, SuppressedEventsStopOnlyTheHorizontalScroll)
{
    // In the planning view a set g_SuppressEvents swallows one horizontal scroll and is cleared. A
    // vertical scroll still goes ahead (position 12 selects row 11) and clears the flag too.
    g_CurrentView = "entry";
    g_SelectedCell = GridCell{0, 0};
    g_SuppressEvents = -1;
    SetHorizontalPosition(12);
    ScrollOutlineHorizontal();
    EXPECT_EQ(0, g_FirstVisibleCol);
    EXPECT_EQ(0, g_SuppressEvents);

    g_SuppressEvents = -1;
    SetVerticalPosition(12);
    ScrollOutlineVertical();
    EXPECT_EQ(11, g_SelectedCell.row);
    EXPECT_EQ(0, g_SuppressEvents);
}

// Track 3675 twips, buttons 250: the thumb moves between 250 and 3175.
TEST_F(ScrollPanelsTest, DraggedThumbStaysBetweenTheEndButtonsAndScrollsOnRelease)
{
    g_CurrentView = "pert";
    // With 20 rows in use and 4 shown, first rows up to 17 are allowed, so the released value 9 is
    // not clamped.
    g_RowsInUse = 20;
    g_PertExtraRows = 4;
    InitStandardVerticalPanel(10);

    Mouse("Command2(2)", EventKind::MouseMove, 0, 400);   // no drag under way
    EXPECT_EQ(250, Main("Command2(2)").top);
    // The thumb is grabbed 100 twips in; a move to 400 adds the 300-twip difference to its top,
    // taking it from 250 to 550.
    Mouse("Command2(2)", EventKind::MouseDown, 0, 100);
    Mouse("Command2(2)", EventKind::MouseMove, 0, 400);
    EXPECT_EQ(550, Main("Command2(2)").top);
    EXPECT_EQ(1, g_PertFirstRow);   // nothing scrolls before the release
    // Far past the track, the top is held at 3675 - 250 - 250 = 3175.
    Mouse("Command2(2)", EventKind::MouseMove, 0, 9000);
    EXPECT_EQ(3175, Main("Command2(2)").top);
    // The release clears g_VScrollDragging and scrolls; the value at 3175 is 9, which becomes the
    // first row.
    Mouse("Command2(2)", EventKind::MouseUp, 0, 9000);
    EXPECT_EQ(0, g_VScrollDragging);
    EXPECT_EQ(9, g_PertFirstRow);

    Mouse("Command2(1)", EventKind::MouseDown, 0, 100);   // an end button drags nothing
    Mouse("Command2(1)", EventKind::MouseMove, 0, -9000);
    EXPECT_EQ(3175, Main("Command2(2)").top);
    // Dragging upward past the start holds the thumb against the upper button, at 250.
    Mouse("Command2(2)", EventKind::MouseDown, 0, 100);
    Mouse("Command2(2)", EventKind::MouseMove, 0, -9000);
    EXPECT_EQ(250, Main("Command2(2)").top);
}

TEST_F(ScrollPanelsTest, TrackClickMovesATenthTowardsThePointer)
{
    g_CurrentView = "pert";
    InitStandardVerticalPanel(10);
    Mouse("Picture14", EventKind::MouseUp, 10, 250);   // exactly at the thumb's edge: forward
    EXPECT_EQ(618, Main("Command2(2)").top);          // 250 + 367.5, halves to even
    // A click above the thumb, now at 618, moves it back a tenth to 250.5, which lands at 250.
    Mouse("Picture14", EventKind::MouseUp, 10, 100);
    EXPECT_EQ(250, Main("Command2(2)").top);
}

TEST_F(ScrollPanelsTest, ArrowClickMovesOneUnitOfTheRange)
{
    g_CurrentView = "pert";
    g_RowsInUse = 20;
    InitStandardVerticalPanel(10);
    Mouse("Picture15(1)", EventKind::MouseDown, 5, 5);
    Mouse("Picture15(1)", EventKind::MouseUp, 5, 5);
    EXPECT_EQ(568, Main("Command2(2)").top);   // a tenth of the 3175-twip travel
    // The offset past the button is 568 - 250 = 318, and Int(318 / 3175 * 10) = 1, so the chart
    // stays on its first row.
    EXPECT_EQ(1, g_PertFirstRow);

    Main("VScroll1").max = 1;   // one unit is the whole travel
    Mouse("Picture15(1)", EventKind::MouseDown, 5, 5);
    Mouse("Picture15(1)", EventKind::MouseUp, 5, 5);
    // 250 + 3175 passes the far end, so the thumb is held at 3175.
    EXPECT_EQ(3175, Main("Command2(2)").top);
    // A release alone on the upper arrow steps back the whole travel, to 250.
    Mouse("Picture15(0)", EventKind::MouseUp, 5, 5);
    EXPECT_EQ(250, Main("Command2(2)").top);
}

// The horizontal panel turned sideways: positions along it are X.
TEST_F(ScrollPanelsTest, HorizontalGesturesScrollTheColumns)
{
    g_CurrentView = "pert";
    g_ColsInUse = 30;
    g_PertExtraCols = 4;
    ControlState& bar = Main("HScroll1");
    bar.width = 3675;
    bar.height = 250;
    bar.max = 10;
    InitHorizontalScrollPanel();
    // A click at x 3000 is right of the thumb, so the thumb moves a tenth of 3675 forward.
    Mouse("Picture16", EventKind::MouseUp, 3000, 10);
    EXPECT_EQ(618, Main("Command10(2)").left);
    EXPECT_EQ(1, g_PertFirstCol);   // Int(368 / 3175 * 10) = 1
    // A press and release with no move leaves the thumb at 618. The drag of 1900 twips then puts
    // it at 2518, and (2518 - 250) / 3175 * 10 = 7.1 makes 7 the first column.
    Mouse("Command10(2)", EventKind::MouseDown, 100, 0);
    Mouse("Command10(2)", EventKind::MouseUp, 100, 0);
    Mouse("Command10(2)", EventKind::MouseDown, 100, 0);
    Mouse("Command10(2)", EventKind::MouseMove, 2000, 0);
    Mouse("Command10(2)", EventKind::MouseUp, 2000, 0);
    EXPECT_EQ(2518, Main("Command10(2)").left);
    EXPECT_EQ(7, g_PertFirstCol);
}

}  // namespace
}  // namespace tw
