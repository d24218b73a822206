/*
 * Tests for the main window's layout functions: canvas size and drawing scale per display size
 * class, the Gantt panes, the row header, the task buttons and icons, the PERT expand button,
 * time-sheet view keys and the placement of the predecessor dialog and notes window. Results land
 * both in control geometry on the main form, measured in twips, and in g_CanvasLayout, whose
 * scales are in drawing units. Each test sets globals such as g_DisplaySizeClass, g_CurrentView,
 * g_CallerForm or g_CurrentTask, calls one layout function and reads what it wrote.
 */
#include "mainwindow/MainLayout.h"

#include "app/Values.h"
#include "charts/PertChart.h"
#include "windowmodels/Forms.h"

#include "TestSupport.h"
#include "app/WindowNames.h"
#include "charts/GanttControls.h"
#include "planning/TaskNotes.h"
#include "schedulewindows/LinkControls.h"
#include "store/Workspace.h"

namespace tw {
namespace {

class MainLayoutTest : public test::ProgramFolderTest {
protected:
    // Shortcut to one control in the main window's form state.
    static ControlState& Main(const std::string& control) { return Form(kMainForm)[control]; }
};

// Canvas = panels' width (1935 + 7500) by window height less margin and header
// (7000 - 800 - 1275), grown by the class's factor; classes 5, 6 and 7 keep the
// size the canvas had.
TEST_F(MainLayoutTest, CanvasSizeAndScalePerSizeClass)
{
    struct Case {
        const char* name;
        int16_t sizeClass;
        int width, height;
    };
    // Class 1 keeps 9435 by 4925. Class 2 multiplies by 1.25, giving 11793.75 and 6156.25, stored
    // as 11794 and 6156. Class 4 multiplies by 1.9, giving 17926.5 and 9357.5, which round half to
    // even to 17926 and 9358.
    const Case cases[] = {
        {"Class1Plain", 1, 9435, 4925},     {"Class2QuarterLarger", 2, 11794, 6156},
        {"Class3", 3, 15096, 7880},         {"Class4HalvesToEven", 4, 17926, 9358},
        {"Class5KeepsSize", 5, 12000, 7000}, {"Class6KeepsSize", 6, 12000, 7000},
        {"Class7KeepsSize", 7, 12000, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The canvas is reset to 12000 by 7000 in each case so that classes 5 to 7 can be seen
        // keeping that size.
        Main("Picture1").width = 12000;
        Main("Picture1").height = 7000;
        g_DisplaySizeClass = c.sizeClass;
        LayoutWindows();
        const ControlState& canvas = Main("Picture1");
        EXPECT_EQ(0, canvas.left);
        EXPECT_EQ(1275, canvas.top);
        EXPECT_EQ(c.width, canvas.width);
        EXPECT_EQ(c.height, canvas.height);
        // The drawing scale runs from -10 to 270 across and from -10 to 160 down, whatever the
        // class.
        EXPECT_EQ(-10, g_CanvasLayout.scaleLeft);
        EXPECT_EQ(-10, g_CanvasLayout.scaleTop);
        EXPECT_EQ(270, g_CanvasLayout.scaleRight);
        EXPECT_EQ(160, g_CanvasLayout.scaleBottom);
    }
}

TEST_F(MainLayoutTest, GanttPanesFollowTheRowNameStep)
{
    // A 32-day step and 20 page rows widen the scale to 390 by 240 units. The row names take 70
    // units, and the date header and bars take the next 180.
    g_GanttStepDays = 32;
    g_GanttPageRows = 20;
    Main("HScroll3").value = 7;
    g_DisplaySizeClass = 1;
    LayoutWindows();
    const CanvasLayout& canvas = g_CanvasLayout;
    EXPECT_EQ(390, canvas.scaleRight);
    EXPECT_EQ(240, canvas.scaleBottom);
    EXPECT_EQ(70, canvas.rowNames.width);
    EXPECT_EQ(70, canvas.dateHeader.left);
    EXPECT_EQ(180, canvas.dateHeader.width);
    EXPECT_EQ(180, canvas.bars.width);
    EXPECT_EQ(20, canvas.bars.top);
    EXPECT_EQ(190, canvas.barsScale.width);   // the panes' own scales stay fixed
    // In twips on the canvas: 9435 twips across 400 units, 4925 down 250.
    EXPECT_EQ(236, Main("Picture5").left);
    // Across, the scale spans 400 units, at 23.5875 twips each: Picture5 starts 10 units in at
    // 236, is 70 units wide at 1651, and Picture6 starts 80 units in at 1887. Down, 4925/250 gives
    // 19.7 twips a unit, so 30 units is 591.
    EXPECT_EQ(591, Main("Picture5").top);
    EXPECT_EQ(1651, Main("Picture5").width);
    EXPECT_EQ(1887, Main("Picture6").left);
    const FormState& gantt = Form(kGanttNavigator);
    // The Gantt navigator is 9600 wide and centred on the 19200 by 15360 screen.
    EXPECT_EQ(9600, gantt.width);
    EXPECT_EQ((19200 - 9600) / 2, gantt.left);
    EXPECT_EQ((15360 - 7200) / 2, gantt.top);
}

TEST_F(MainLayoutTest, RowHeaderWidthsNarrowAndWideColumns)
{
    struct Case {
        const char* name;
        int columnTwips;
        double label, title;
    };
    // The expected label width is 82500/columnTwips units, capped at 30. The title takes the rest
    // of the 100 units, rounded half to even, with at least 80. For example, 6600 gives 12.5 and
    // 87.5, which rounds to 88, and 11000 gives 7.5 and 92.5, which rounds to 92.
    const Case cases[] = {
        {"NarrowColumnOverflows", 2000, 30, 80},   // 110 units in a column of 100
        {"ReferenceColumn", 2750, 30, 80},
        {"WideColumn", 5500, 15, 85},
        {"TitleKeepsItsMinimum", 3000, 27.5, 80},
        {"TitleRoundsHalfToEven", 6600, 12.5, 88},
        {"WiderStill", 11000, 7.5, 92},
    };
    for (const Case& c : cases) {
        // labelWidth and textLeft are expected to be equal, because the title starts where the
        // label ends.
        RowHeaderLayout layout = ComputeRowHeaderLayout(c.columnTwips, 10);
        EXPECT_DOUBLE_EQ(c.label, layout.labelWidth) << c.name;
        EXPECT_DOUBLE_EQ(c.label, layout.textLeft) << c.name;
        EXPECT_DOUBLE_EQ(c.title, layout.textWidth) << c.name;
    }
}

TEST_F(MainLayoutTest, RowHeaderShowsOneLabelAndTitlePerGridRow)
{
    Main("Picture4").width = 5500;
    Main("Picture4").height = 4500;
    // Laying out 15 rows, filling title 12 and then laying out 10 rows checks that rows past the
    // new count are hidden and their text cleared.
    g_GridRows = 15;
    LayoutPlanningHeader();
    Main("Text2(12)").text = "old title";
    g_GridRows = 10;
    LayoutPlanningHeader();

    // 5500 twips across 100 units, 4500 down 10 rows.
    const ControlState& label = Main("Label11(3)");
    EXPECT_EQ(0, label.left);
    // At 450 twips a row (4500/10), row 3 starts at 1350. At 55 twips a unit, the 15-unit label is
    // 825 wide and the 85-unit title is 4675.
    EXPECT_EQ(1350, label.top);
    EXPECT_EQ(825, label.width);
    EXPECT_EQ(450, label.height);
    const ControlState& title = Main("Text2(3)");
    EXPECT_EQ(825, title.left);
    EXPECT_EQ(4675, title.width);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Main(ControlName("Label11", i)).visible) << i;
        EXPECT_TRUE(Main(ControlName("Text2", i)).visible) << i;
    }
    EXPECT_FALSE(Main("Label11(10)").visible);
    EXPECT_FALSE(Main("Text2(12)").visible);
    EXPECT_EQ("", Main("Text2(12)").text);
}

TEST_F(MainLayoutTest, TaskButtonsFollowSelectionViewAndCaller)
{
    struct Case {
        const char* name;
        int16_t flag;
        int16_t task;
        const char* view;
        const char* caller;
        bool startOn;   // the controls before the call: all on, or all off
        bool notes, links, cost;
        bool linksIconOn, linksIconShown, notesIconOn, notesIconShown, costIconOn;
    };
    // Each case starts every control either all on or all off. A flag of -1 with no task leaves
    // the controls as they started, and a flag of 0 turns them all off. The timeline's PB1(5) is
    // expected to follow the notes icon.
    const Case cases[] = {
        {"SelectedTaskInPlanningView", -1, 1, "entry", kMainCaller, false, true, true, true, true, true, true, true, true},
        {"GanttViewLeavesLinksOff", -1, 1, "gantt_n", kMainCaller, false, true, false, true, false, false, true, true,
         true},
        {"ProjectListHidesLinksAndNotesIcons", -1, 1, "entry", "f_SUMMARY", false, true, true, true, true, false,
         false, false, true},
        {"SelectedFlagWithoutTaskChangesNothing", -1, 0, "entry", kMainCaller, true, true, true, true, true, true, true,
         true, true},
        {"NoSelectionTurnsAllOff", 0, 1, "entry", kMainCaller, true, false, false, false, false, false, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"Command4(0)", "Command4(1)", "Command4(2)", "Picture10(5)", "Picture10(7)",
                                 "Picture10(9)", "Command3(0)", "Command3(1)"})
            Main(name).enabled = Main(name).visible = c.startOn;
        Form(kTimelineForm)["PB1(5)"].enabled = c.startOn;
        g_CurrentTask = c.task;
        g_CurrentView = c.view;
        g_CallerForm = c.caller;
        UpdateViewControls(c.flag);
        // g_TaskSelected takes the flag as -1 or 0.
        EXPECT_EQ(c.flag == -1 ? -1 : 0, g_TaskSelected);
        EXPECT_EQ(c.notes, Main("Command4(0)").enabled);
        EXPECT_EQ(c.links, Main("Command4(1)").enabled);
        EXPECT_EQ(c.cost, Main("Command4(2)").enabled);
        EXPECT_EQ(c.linksIconOn, Main("Picture10(5)").enabled);
        EXPECT_EQ(c.linksIconShown, Main("Picture10(5)").visible);
        EXPECT_EQ(c.notesIconOn, Main("Picture10(7)").enabled);
        EXPECT_EQ(c.notesIconShown, Main("Picture10(7)").visible);
        EXPECT_EQ(c.notesIconOn, Form(kTimelineForm)["PB1(5)"].enabled);
        EXPECT_EQ(c.costIconOn, Main("Picture10(9)").enabled);
        EXPECT_EQ(c.costIconOn, Main("Picture10(9)").visible);
    }
}

TEST_F(MainLayoutTest, NoSelectionResetsTheTaskButtons)
{
    // A caption is set first so the change made by the no-selection call can be seen.
    Main("Command3(0)").caption = "-T";
    UpdateViewControls(0);
    EXPECT_EQ("+-T", Main("Command3(0)").caption);
    EXPECT_FALSE(Main("Command3(0)").enabled);
    EXPECT_FALSE(Main("Command3(1)").enabled);
}

//        col 0   col 1   col 2
// row 0  [ 1 ]
// row 1                  [ 2 ]
TEST_F(MainLayoutTest, ExpandButtonFollowsTheTaskUnderThePertCursor)
{
    // The work files are opened so the two task records can be stored. Task 1 keeps row 0 and
    // column 0, and task 2 sits at row 1, column 2.
    ASSERT_TRUE(OpenSubprojectWorkFiles());
    TaskRecord first, second;
    first.Number = 1;
    second.Number = 2;
    second.Row = 1;
    second.Col = 2;
    PutTask(g_SubprojectFiles, 1, first);
    PutTask(g_SubprojectFiles, 2, second);
    g_TaskCount = 2;
    struct Case {
        const char* name;
        int16_t row, col;   // the PERT cursor, 1-based
        const char* caption;
        bool insertOn;
    };
    // The cursor is 1-based, so (2, 3) is row 1, column 2, which holds task 2. That cell gives -T
    // with Command3(1) enabled, while an empty cell or row 0 gives +T with Command3(1) disabled.
    const Case cases[] = {
        {"TaskUnderCursor", 2, 3, "-T", true},
        {"EmptyCell", 2, 2, "+T", false},
        {"CursorAtRowZero", 0, 1, "+T", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main("Command3(0)").enabled = false;
        g_PertSelRow = c.row;
        g_PertSelCol = c.col;
        UpdateTaskExpandButton();
        // The expand button is enabled in every case; only its caption changes.
        EXPECT_TRUE(Main("Command3(0)").enabled);
        EXPECT_EQ(c.caption, Main("Command3(0)").caption);
        EXPECT_EQ(c.insertOn, Main("Command3(1)").enabled);
    }
}

TEST(MainLayoutViews, TimeSheetViewKeys)
{
    struct Case {
        const char* key;
        bool timeSheet;
    };
    // A key must match one of the five time-sheet periods as a whole, without regard to case. A
    // plural, a prefix or the bare word does not match.
    const Case cases[] = {
        {"TimeSheet-Day", true},     {"TimeSheet-Week", true},   {"TimeSheet-Month", true},
        {"TimeSheet-Quarter", true}, {"TimeSheet-Year", true},   {"timesheet-year", true},
        {"TIMESHEET-DAY", true},     {"TimeSheet-Days", false},  {"my TimeSheet-Day", false},
        {"TimeSheet", false},        {"entry", false},           {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.timeSheet, IsTimeSheetView(c.key)) << "'" << c.key << "'";
}

TEST_F(MainLayoutTest, PredecessorDialogAndNotesWindowOpenAtOnePlace)
{
    Form(kPredecessorForm).width = 4200;
    Form(kPredecessorForm).visible = true;
    PlacePredecessorDialog();
    PlaceNotesWindow();
    // Right edge 50 twips inside the right panel's (1920 + 7500); top 0 + 1275 + 600.
    EXPECT_EQ(1920 + 7500 - 50 - 4200, Form(kPredecessorForm).left);
    EXPECT_EQ(1875, Form(kPredecessorForm).top);
    // After placement the dialog is hidden.
    EXPECT_FALSE(Form(kPredecessorForm).visible);
    EXPECT_EQ(Form(kPredecessorForm).left, Form(kNotesForm).left);
    EXPECT_EQ(Form(kPredecessorForm).top, Form(kNotesForm).top);

    // Moving the right panel to 1935 with a top offset of 100 moves the dialog with it, to left
    // 5185 and top 1975.
    g_RightPanelLeft = 1935;
    g_RightPanelTopOffset = 100;
    PlacePredecessorDialog();
    EXPECT_EQ(1935 + 7500 - 50 - 4200, Form(kPredecessorForm).left);
    EXPECT_EQ(1975, Form(kPredecessorForm).top);
}

TEST_F(MainLayoutTest, RefreshLeavesTheTaskPanelLiveInEveryView)
{
    // Refreshing each listed view leaves g_RefillPercentList at -1.
    for (const char* view : {"pert", "gantt_n", "TimeSheet-Week", "entry", "gantt_c", "summary"}) {
        g_CurrentView = view;
        RefreshCurrentView();
        EXPECT_EQ(-1, g_RefillPercentList) << view;
    }
}

}  // namespace
}  // namespace tw
