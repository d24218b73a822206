#include "InstallGuard.h"
#include "windowmodels/Events.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "windowmodels/Grid.h"
#include "FormModelTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

class GridTest : public test::FormModelTest {
protected:
    void SetUp() override
    {
        FormModelTest::SetUp();
        GridState& grid = Grid();
        grid.SetRows(10);
        grid.SetCols(4);
    }
    static GridState& Grid() { return Form("F_Test")["MSFlexGrid1"].grid; }
};

TEST_F(GridTest, ReshapingKeepsTheCellsThatRemain)
{
    Grid().SetText(2, 3, "kept");
    Grid().SetText(9, 0, "dropped");
    Grid().SetRows(5);
    Grid().SetCols(6);
    EXPECT_EQ("kept", Grid().Text(2, 3));
    Grid().SetRows(10);
    EXPECT_EQ("", Grid().Text(9, 0));
    EXPECT_EQ("", Grid().Text(50, 50));   // out of range reads empty
    Grid().SetText(50, 50, "ignored");
}

// A width, height or alignment belongs to its column or row: one dropped and
// added again comes back with the defaults, and the ones that remain keep theirs.
TEST_F(GridTest, ReshapingDropsTheFormatsOfRemovedRowsAndColumns)
{
    GridState& grid = Grid();
    grid.SetColWidth(1, 100);
    grid.SetColWidth(3, 300);
    grid.SetColAlignment(3, kGridRightCenter);
    grid.SetRowHeight(8, 500);
    grid.SetRows(5);
    grid.SetCols(2);
    grid.SetRows(10);
    grid.SetCols(4);
    EXPECT_EQ(100, grid.ColWidth(1));
    EXPECT_EQ(960, grid.ColWidth(3));
    EXPECT_EQ(kGridGeneral, grid.ColAlignment(3));
    EXPECT_EQ(240, grid.RowHeight(8));
    EXPECT_EQ(0, grid.ColWidth(4));   // beyond the last column
}

//  fixed row 0 (300)      | rows 1.. (240 each), topRow scrolls them
//  col 0 (500) | col 1 hidden (0) | col 2 (1000) | col 3 (960 default)
TEST_F(GridTest, GeometryFollowsWidthsHeightsAndScrolling)
{
    GridState& grid = Grid();
    grid.SetRowHeight(0, 300);
    grid.SetColWidth(0, 500);
    grid.SetColWidth(1, 0);
    grid.SetColWidth(2, 1000);
    EXPECT_EQ(500, grid.ColPos(1));
    EXPECT_EQ(500, grid.ColPos(2));
    EXPECT_EQ(1500, grid.ColPos(3));
    EXPECT_FALSE(grid.ColIsVisible(1, 5000));
    EXPECT_EQ(2, grid.ColAt(600));
    EXPECT_EQ(300 + 240, grid.RowPos(2));
    grid.topRow = 4;
    EXPECT_EQ(300, grid.RowPos(4));
    EXPECT_EQ(0, grid.RowAt(10));
    EXPECT_EQ(4, grid.RowAt(310));
    EXPECT_EQ(5, grid.RowAt(300 + 240 + 1));
    EXPECT_FALSE(grid.RowIsVisible(3, 1000));
    EXPECT_TRUE(grid.RowIsVisible(6, 1000));    // starts at 780, partly inside
    EXPECT_FALSE(grid.RowIsVisible(7, 1000));   // starts at 1020
    EXPECT_EQ(-1, grid.RowAt(300 + 6 * 240));   // below the last row
    // 1000 twips hold the heading and 2 whole rows: the last top row is 8.
    EXPECT_EQ(8, grid.MaxTopRow(1000));
    EXPECT_EQ(1, grid.MaxTopRow(100000));
}

TEST_F(GridTest, SettingTheCurrentCellRaisesCellEventsOnlyWhenItChanges)
{
    std::vector<std::string> seen;
    auto record = [&](const char* name) {
        return [&seen, name](ControlEvent&) {
            seen.push_back(std::string(name) + " " + std::to_string(Grid().row) + "," + std::to_string(Grid().col));
        };
    };
    SetEventHandler("F_Test", "MSFlexGrid1", EventKind::LeaveCell, record("leave"));
    SetEventHandler("F_Test", "MSFlexGrid1", EventKind::EnterCell, record("enter"));
    SetGridRow("F_Test", "MSFlexGrid1", 3);
    SetGridRow("F_Test", "MSFlexGrid1", 3);
    SetGridCol("F_Test", "MSFlexGrid1", 2);
    SetGridRow("F_Test", "MSFlexGrid1", 99);   // clamped to the last row
    EXPECT_EQ((std::vector<std::string>{"leave 1,1", "enter 3,1", "leave 3,1", "enter 3,2", "leave 3,2", "enter 9,2"}),
              seen);
}

TEST_F(GridTest, EnterCellHandlerMayMoveTheCellAgain)
{
    int entered = 0;
    SetEventHandler("F_Test", "MSFlexGrid1", EventKind::EnterCell, [&](ControlEvent&) {
        ++entered;
        if (Grid().row == 5) SetGridRow("F_Test", "MSFlexGrid1", 1);
    });
    SetGridRow("F_Test", "MSFlexGrid1", 5);
    EXPECT_EQ(2, entered);
    EXPECT_EQ(1, Grid().row);
}

TEST_F(GridTest, ClearDropsCellFormatsButKeepsTheShape)
{
    GridState& grid = Grid();
    grid.SetColWidth(2, 1500);
    grid.SetColAlignment(2, kGridRightCenter);
    GridCellState* cell = grid.MutableCell(3, 2);
    cell->text = "Design";
    cell->bold = cell->italic = true;
    cell->backColor = 0x00FFFF;
    cell->alignment = kGridLeftTop;
    grid.ClearTexts();
    EXPECT_TRUE(grid.Cell(3, 2).bold);
    grid.Clear();
    const GridCellState& cleared = grid.Cell(3, 2);
    EXPECT_EQ("", cleared.text);
    EXPECT_FALSE(cleared.bold || cleared.italic);
    EXPECT_EQ(-1, cleared.backColor);
    EXPECT_EQ(kGridRightCenter, grid.CellAlignment(3, 2));
    EXPECT_EQ(1500, grid.ColWidth(2));
    EXPECT_EQ(10, grid.Rows());
}

// 10 rows of 240 (2400 twips) and 4 columns of 960 (3840 twips) in the control;
// a bar is 255 thick and takes its room from the other direction.
TEST_F(GridTest, ScrollBarsAppearOnlyWhereTheCellsDoNotFit)
{
    struct Row { const char* name; int width, height; bool vertical, horizontal; int clientWidth, clientHeight; };
    const Row rows[] = {
        {"everything fits", 4000, 2500, false, false, 4000, 2500},
        {"rows overflow", 4200, 2000, true, false, 4200 - 255, 2000},
        {"columns overflow", 3000, 3000, false, true, 3000, 3000 - 255},
        {"the horizontal bar pushes the rows out", 3000, 2500, true, true, 3000 - 255, 2500 - 255},
        {"the vertical bar pushes the columns out", 3900, 2000, true, true, 3900 - 255, 2000 - 255},
    };
    for (const Row& row : rows) {
        ControlState& control = Form("F_Test")["MSFlexGrid1"];
        control.width = row.width;
        control.height = row.height;
        GridClientArea area = GridClient(control);
        EXPECT_EQ(row.vertical, area.verticalBar) << row.name;
        EXPECT_EQ(row.horizontal, area.horizontalBar) << row.name;
        EXPECT_EQ(row.clientWidth, area.width) << row.name;
        EXPECT_EQ(row.clientHeight, area.height) << row.name;
    }
    Grid().scrollBars = false;
    EXPECT_FALSE(GridClient(Form("F_Test")["MSFlexGrid1"]).verticalBar);
}

// Heading row 0 (240), rows 1..9 (240 each, row 4 is 480); a client 1500 high
// holds the heading and 1260 twips of rows from topRow.
TEST_F(GridTest, VisibleRowsFollowTopRowAndTheClientHeight)
{
    GridState& grid = Grid();
    grid.SetRowHeight(4, 480);
    auto visibleFromTop = [&grid] {
        int count = 0;
        for (int r = grid.topRow; r < grid.Rows() && grid.RowIsVisible(r, 1500); ++r) ++count;
        return count;
    };
    struct Row { const char* name; int topRow; int visible; };
    const Row rows[] = {
        {"top: rows 1 to 5, the fifth in part", 1, 5},   // 1,2,3 (720) + 4 (480) end at 1440; row 5 starts there
        {"scrolled past the tall row", 5, 5},           // rows 5..9 take 1200: all five fit
        {"last rows", 8, 2},
    };
    for (const Row& row : rows) {
        grid.topRow = row.topRow;
        EXPECT_EQ(row.visible, visibleFromTop()) << row.name;
    }
    EXPECT_EQ(5, grid.MaxTopRow(1500));   // rows 5..9 fill 1200 of 1260; row 4 would not fit beside them
}

TEST_F(GridTest, CurrentCellGeometryFollowsScrollingAndHiddenColumns)
{
    GridState& grid = Grid();
    grid.SetColWidth(0, 500);
    grid.SetColWidth(1, 0);   // hidden
    grid.SetColWidth(2, 1200);
    grid.row = 6;
    grid.col = 3;
    grid.topRow = 4;
    EXPECT_EQ(500 + 1200, grid.CellLeft());
    EXPECT_EQ(240 + 2 * 240, grid.CellTop());   // heading, rows 4 and 5
    EXPECT_EQ(960, grid.CellWidth());
    EXPECT_EQ(240, grid.CellHeight());
    EXPECT_EQ(3, grid.ColAt(grid.CellLeft() + 1));
    EXPECT_EQ(6, grid.RowAt(grid.CellTop() + 1));
}

// Code that fills or moves the grid sets its own flag first; the grid still
// raises the cell events at once, and the handler returns on the flag.
TEST_F(GridTest, SuppressFlagKeepsProgramMovesFromTheCellEntryStep)
{
    bool suppress = false;
    std::vector<std::string> entered;
    SetEventHandler("F_Test", "MSFlexGrid1", EventKind::EnterCell, [&](ControlEvent&) {
        if (suppress) return;
        entered.push_back(std::to_string(Grid().row) + "," + std::to_string(Grid().col));
    });
    suppress = true;
    SetGridCol("F_Test", "MSFlexGrid1", 1);
    SetGridRow("F_Test", "MSFlexGrid1", 2);
    suppress = false;
    SetGridRow("F_Test", "MSFlexGrid1", 3);
    SetGridRow("F_Test", "MSFlexGrid1", 1);
    EXPECT_EQ((std::vector<std::string>{"3,1", "1,1"}), entered);
}

}  // namespace
}  // namespace tw
