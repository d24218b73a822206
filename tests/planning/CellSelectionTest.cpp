/*
 * Checks selecting a cell in the Planning View grid: the globals it sets, how it fills or clears
 * the info bar and the task buttons, and the frames it draws. It also checks coordinates outside
 * the route grid, cells scrolled beyond it and the selection marker. The fixture sizes Picture3 so
 * that a cell spans 100 * 15, making one cell 100 pixels in the surface's recorded drawing calls.
 * It then redraws once and clears the call log, so each test sees only the drawing its own
 * selection causes.
 */
#include "planning/CellSelection.h"

#include "charts/LinkRouting.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"

#include <algorithm>

namespace tw {
namespace {

// The grid at 100 pixels a cell, one-day tasks "Survey" at (0, 0) and "Pour" at (1, 2).
class CellSelectionTest : public test::OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        g_DisplaySizeClass = 1;
        LayoutPlanningView(true);
        FormState& main = Form(kMainForm);
        main.visible = true;
        // The picture is sized to the grid's columns and rows at 100 * 15 each, so cell (column 2,
        // row 1) draws at pixels 200-300 by 100-200.
        main["Picture3"].width = g_GridCols * 100 * 15;
        main["Picture3"].height = g_GridRows * 100 * 15;
        PutTaskAt(1, 0, 0, "Survey");
        PutTaskAt(2, 1, 2, "Pour");
        for (int16_t n = 1; n <= 2; ++n) {
            TaskRecord task = GetTask(g_SubprojectFiles, n);
            task.DurationDays = 1;
            PutTask(g_SubprojectFiles, n, task);
        }
        // No cell starts selected, so the first selection has no old frame to restore.
        g_SelectedCell = {-1, -1};
        RedrawPlanningGrid(0);
        g_ProjectDirty = 0;
        Calls().clear();
    }
    // The drawing calls recorded on the surface behind the main form's Picture3.
    std::vector<std::string>& Calls() { return services->surfaces["F_MAIN1.Picture3"]->calls; }
    bool Drew(const std::string& call) { return std::count(Calls().begin(), Calls().end(), call) > 0; }
    static ControlState& Main(const char* control) { return Form(kMainForm)[control]; }
};

TEST_F(CellSelectionTest, TaskCellBecomesCurrentAndFillsTheInfoBar)
{
    // Column 2, row 1 holds Pour, so task 2 becomes current and the one-based selected row is 2.
    SelectPlanningCell(2, 1);
    EXPECT_EQ(1, g_SelectedCell.row);
    EXPECT_EQ(2, g_SelectedCell.col);
    EXPECT_EQ(2, g_SelectedRow);
    EXPECT_EQ(2, g_CurrentTask);
    EXPECT_EQ(0, g_ProjectDirty) << "a selection changes no data";
    EXPECT_EQ("Pour", Main("Text4").text);
    EXPECT_EQ("-T", Main("Command3(0)").caption);
    EXPECT_TRUE(Main("Command3(1)").enabled);
    EXPECT_TRUE(Main("Picture10(9)").visible);
    // The selected cell gets a frame of colour FF0000 and width 2 at pixels 200,100 to 300,200.
    EXPECT_TRUE(Drew("rect 200,100-300,200 FF0000 w2"));
}

TEST_F(CellSelectionTest, EmptyCellClearsTheBarAndTurnsTheTaskCommandsOff)
{
    SelectPlanningCell(2, 1);
    Calls().clear();
    // Column 3, row 1 is empty.
    SelectPlanningCell(3, 1);
    EXPECT_EQ(0, g_CurrentTask);
    EXPECT_EQ("", Main("Text4").text);
    EXPECT_FALSE(Main("Text4").enabled);
    EXPECT_EQ("+T", Main("Command3(0)").caption);
    EXPECT_TRUE(Main("Command3(0)").enabled);
    EXPECT_FALSE(Main("Command3(1)").enabled);
    for (const char* button : {"Command4(0)", "Command4(1)", "Command4(2)"}) EXPECT_FALSE(Main(button).enabled) << button;
    for (const char* icon : {"Picture10(5)", "Picture10(7)", "Picture10(9)"}) EXPECT_FALSE(Main(icon).visible) << icon;
    // The cell left behind gets its plain frame back and its box on top; the new one the blue frame.
    const std::vector<std::string> expected = {
        "rect 200,100-300,200 C0C0C0 w2", "rect 200,100-300,200 808080", "rect 225,125-275,175 FF0000 fill FF0000",
        "rect 300,100-400,200 FF0000 w2",
    };
    EXPECT_EQ(expected, Calls());
}

TEST_F(CellSelectionTest, SelectedRowCountsFromTheFirstVisibleRow)
{
    // With row 5 first on screen, screen row 0 is absolute row 5 and the one-based selected row is
    // 6.
    g_FirstVisibleRow = 5;
    SelectPlanningCell(0, 0);
    EXPECT_EQ(5, g_SelectedCell.row);
    EXPECT_EQ(6, g_SelectedRow);
}

TEST_F(CellSelectionTest, CoordinatesOutsideTheRouteGridFallBackToTheFirstCell)
{
    struct Case {
        const char* name;
        int16_t column, row;
        GridCell expected;
    };
    // Only the coordinate that is out of range falls back to 0: column -3 gives column 0 and keeps
    // row 1, and row -1 gives row 0 and keeps column 2.
    const Case cases[] = {
        {"LeftOfTheGrid", -3, 1, {1, 0}},
        {"AboveTheGrid", 2, -1, {0, 2}},
        {"BeyondTheRoutedColumns", 500, 1, {1, 0}},
        {"BeyondTheRoutedRows", 1, 500, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectPlanningCell(c.column, c.row);
        EXPECT_EQ(c.expected.row, g_SelectedCell.row);
        EXPECT_EQ(c.expected.col, g_SelectedCell.col);
    }
}

// A screen cell inside the routing's bounds whose absolute cell lies beyond them
// (the grid scrolled far right) has no route record: it is painted as an empty cell.
TEST_F(CellSelectionTest, CellBeyondTheRoutedGridIsPaintedEmpty)
{
    g_FirstVisibleCol = 90;
    // With the grid scrolled to column 90, the last routed screen column is absolute column 90
    // plus that column, where no task stands.
    SelectPlanningCell(g_LinkRouteLastCol, 0);
    EXPECT_EQ(90 + g_LinkRouteLastCol, g_SelectedCell.col);
    EXPECT_EQ(0, g_CurrentTask);
    ASSERT_FALSE(Calls().empty());
    EXPECT_NE(std::string::npos, Calls().back().find("FF0000 w2"));   // only its frame
}

TEST_F(CellSelectionTest, OnlyTheCurrentTaskReachesTheInfoBar)
{
    // Selecting column 0, row 0 shows Survey; the current task is then changed by hand to test
    // ShowCellTaskInfo alone.
    SelectPlanningCell(0, 0);
    g_CurrentTask = 2;
    Main("Text4").text = "kept";
    ShowCellTaskInfo(0, 0);   // the cell's task 1 is not the current one
    EXPECT_EQ("kept", Main("Text4").text);
    g_CurrentTask = 1;
    ShowCellTaskInfo(0, 0);
    EXPECT_EQ("Survey", Main("Text4").text);
}

TEST_F(CellSelectionTest, SelectionMarkerFollowsVisibleCellsOnly)
{
    ControlState& marker = Main("Label22");
    // Cell width in the picture's units, from its width divided by the grid's columns.
    double cellWidth = Main("Picture3").width / static_cast<double>(g_GridCols);
    PlaceSelectionLabel(3, 2);
    // For arguments (3, 2) the marker's left is 2.02 cell widths, rounded to the nearest unit.
    EXPECT_EQ(static_cast<int>(2.02 * cellWidth + 0.5), marker.left);
    marker.left = -1;
    g_FirstVisibleCol = 5;
    PlaceSelectionLabel(3, 2);   // scrolled out of view: left where it was
    EXPECT_EQ(-1, marker.left);
}

}  // namespace
}  // namespace tw
