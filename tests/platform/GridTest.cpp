/*
 * Checks the grid model of control MSFlexGrid1 on form F_Test. The tests cover cells kept across
 * reshaping, twip positions mapped to rows and columns under widths, heights and scrolling, and
 * the LeaveCell and EnterCell events raised when the current cell is set. SetUp clears forms and
 * handlers and then gives the grid 10 rows and 4 columns, so each test starts from the same shape.
 */
#include "platform/Events.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "platform/Grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallFakeServices();
        ResetForms();
        ClearEventHandlers();
        GridState& grid = Grid();
        grid.SetRows(10);
        grid.SetCols(4);
    }
    void TearDown() override { ClearEventHandlers(); }
    static GridState& Grid() { return Form("F_Test")["MSFlexGrid1"].grid; }
};

TEST_F(GridTest, ReshapingKeepsTheCellsThatRemain)
{
    Grid().SetText(2, 3, "kept");
    Grid().SetText(9, 0, "dropped");
    // Shrinking to 5 rows drops row 9, so growing back to 10 rows gives it an empty cell.
    Grid().SetRows(5);
    Grid().SetCols(6);
    EXPECT_EQ("kept", Grid().Text(2, 3));
    Grid().SetRows(10);
    EXPECT_EQ("", Grid().Text(9, 0));
    EXPECT_EQ("", Grid().Text(50, 50));   // out of range reads empty
    Grid().SetText(50, 50, "ignored");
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
    // Each column starts where the widths before it end, so col 3 starts at 500 + 0 + 1000 = 1500.
    // The hidden col 1 takes no room, so 600 twips fall in col 2.
    EXPECT_EQ(500, grid.ColPos(1));
    EXPECT_EQ(500, grid.ColPos(2));
    EXPECT_EQ(1500, grid.ColPos(3));
    EXPECT_FALSE(grid.ColIsVisible(1, 5000));
    EXPECT_EQ(2, grid.ColAt(600));
    EXPECT_EQ(300 + 240, grid.RowPos(2));
    grid.topRow = 4;
    // With topRow 4, rows 1 to 3 scroll out of view and row 4 starts right under the fixed row, at
    // 300.
    EXPECT_EQ(300, grid.RowPos(4));
    EXPECT_EQ(0, grid.RowAt(10));
    EXPECT_EQ(4, grid.RowAt(310));
    EXPECT_EQ(5, grid.RowAt(300 + 240 + 1));
    EXPECT_FALSE(grid.RowIsVisible(3, 1000));
    EXPECT_TRUE(grid.RowIsVisible(6, 1000));    // starts at 780, partly inside
    EXPECT_FALSE(grid.RowIsVisible(7, 1000));   // starts at 1020
    // Rows 4 to 9 end at 300 + 6 * 240 = 1740, so that point lies below all of them.
    EXPECT_EQ(-1, grid.RowAt(300 + 6 * 240));   // below the last row
    // 1000 twips hold the heading and 2 whole rows: the last top row is 8.
    EXPECT_EQ(8, grid.MaxTopRow(1000));
    // When every row fits, the top row is the first non-fixed row.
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
    // The first LeaveCell reports 1,1, the cell that was current before. Setting row 3 a second
    // time raises nothing.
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
        // Moving the cell from inside EnterCell raises a second EnterCell, and the later move is
        // the one that stays.
        if (Grid().row == 5) SetGridRow("F_Test", "MSFlexGrid1", 1);
    });
    SetGridRow("F_Test", "MSFlexGrid1", 5);
    EXPECT_EQ(2, entered);
    EXPECT_EQ(1, Grid().row);
}

}  // namespace
}  // namespace tw
