/*
 * Tests how predecessor links are routed across a grid of task cells. Each case places tasks with
 * their predecessors, runs the router, then reads back the lane fields of chosen routed cells and
 * the per-task link-slot marks. A Placement gives its cell counted from 0, while routed cells and
 * expectations count from 1, so a task stored at row 0, column 1 is read back at (2, 1). Route has
 * to run after Place, because the span it routes comes from the columns and rows in use when it is
 * called. Every test also checks that routing leaves the current task as it found it.
 */
#include "charts/LinkRouting.h"

#include "charts/PertChart.h"
#include "planning/PlanningView.h"
#include "store/OpenProjectFixture.h"

#include <tuple>
#include <vector>

namespace tw {
namespace {

// One task to lay out: its stored cell and the task numbers of its predecessors.
struct Placement {
    int16_t task, row, col;   // stored cell, from 0
    // Written into link slots 1, 2, … in this order.
    std::vector<int16_t> predecessors;
};

class LinkRoutingTest : public test::OpenProjectTest {
protected:
    // Each task is put at its cell, its record is read back and rewritten with Number set to its
    // own index, and its predecessors go into a fresh links record.
    static void Place(const std::vector<Placement>& tasks)
    {
        for (const Placement& p : tasks) {
            PutTaskAt(p.task, p.row, p.col);
            TaskRecord record = GetTask(g_SubprojectFiles, p.task);
            record.Number = p.task;
            PutTask(g_SubprojectFiles, p.task, record);
            TaskLinksRecord links;
            // Slots are filled from 1, so the first predecessor lands in Slot[1].
            for (size_t k = 0; k < p.predecessors.size(); ++k) links.Slot[k + 1] = p.predecessors[k];
            PutLinks(g_SubprojectFiles, p.task, links);
        }
    }

    // Both extra counts take the window, and the columns and rows in use are refreshed before
    // RouteTaskLinks. With nothing placed and a window of 4, the last routed column and row both
    // come out as 8.
    static void Route(int16_t window = 4)
    {
        g_PertExtraCols = g_PertExtraRows = window;
        g_ColsInUse = LastTaskColumn();
        UpdateRowsInUse();
        RouteTaskLinks();
    }

    // The fields of a routed cell (column, row from 1) that carry something, in record order.
    static std::string Lanes(int col, int row)
    {
        // A cell outside the routed grid reads as an all-zero record, so it prints as "".
        const LinkRouteCellRecord cell = RouteCellAt(col, row);
        using R = LinkRouteCellRecord;
        // Member pointers in record order keep the output order fixed whatever the routing did.
        constexpr std::pair<const char*, int16_t R::*> kLanes[] = {
            {"ChannelCross", &R::ChannelCross}, {"ChannelMid", &R::ChannelMid},
            {"TurnUp", &R::TurnUp},             {"TopToRight", &R::TopToRight},
            {"TurnDown", &R::TurnDown},         {"BottomToRight", &R::BottomToRight},
            {"ChannelLower", &R::ChannelLower}, {"ChannelUpper", &R::ChannelUpper},
            {"LeftStub", &R::LeftStub},         {"RightEdgeStub", &R::RightEdgeStub},
            {"BoxStub", &R::BoxStub},
        };
        std::string out;
        // Joins the items with single spaces, with no leading space before the first.
        auto add = [&](const std::string& text) { out += (out.empty() ? "" : " ") + text; };
        // CellTask and HiddenLinkMark print whenever they are nonzero, because both use -1 as a
        // mark (-1 for a free cell a line crosses). The lanes print only when they are positive,
        // e.g. "CellTask=1 ChannelCross=1 RightEdgeStub=1 BoxStub=1".
        if (cell.CellTask != 0) add("CellTask=" + std::to_string(cell.CellTask));
        for (const auto& [name, lane] : kLanes)
            if (cell.*lane > 0) add(std::string(name) + "=" + std::to_string(cell.*lane));
        if (cell.HiddenLinkMark != 0) add("HiddenLinkMark=" + std::to_string(cell.HiddenLinkMark));
        return out;
    }
};

TEST_F(LinkRoutingTest, EmptySubprojectRoutesFreeCellsOverTheWindowAndItsMargin)
{
    g_CurrentTask = 7;
    Route(4);
    EXPECT_EQ(8, g_LinkRouteLastCol);   // 4 routed + a window of 4
    EXPECT_EQ(8, g_LinkRouteLastRow);
    // The record a routed free cell starts from, used as the reference for cells 1 to 4 each way.
    const LinkRouteCellRecord fresh = InitLinkSlots();
    // Runs from 0 to 8 so that the unrouted row and column 0 and the window margin from 5 to 8 are
    // checked as well.
    for (int c = 0; c <= 8; ++c)
        for (int r = 0; r <= 8; ++r) {
            const LinkRouteCellRecord cell = RouteCellAt(c, r);
            // Only the four routed columns and rows get the fresh lanes; the margin stays zero.
            bool routed = c >= 1 && c <= 4 && r >= 1 && r <= 4;
            EXPECT_EQ(0, cell.CellTask) << c << "," << r;
            EXPECT_EQ(routed ? fresh.ChannelCross : 0, cell.ChannelCross) << c << "," << r;
            EXPECT_EQ(routed ? fresh.BoxStub : 0, cell.BoxStub) << c << "," << r;
            EXPECT_EQ(0, cell.HiddenLinkMark) << c << "," << r;
        }
    EXPECT_EQ(0, RouteCellAt(9, 1).ChannelCross);   // outside the grid: an empty record
    EXPECT_EQ(0, RouteCellAt(-1, 1).BoxStub);
    EXPECT_EQ(7, g_CurrentTask);
}

// Expected lanes of one routed cell, in the form Lanes prints them.
struct CellExpectation {
    int col, row;   // routed, from 1
    const char* lanes;
};
// Expected value of g_TaskLinkSlots[task][slot]: -1 where the link was drawn, 0 where it was
// skipped.
struct SlotExpectation {
    int16_t task;
    int slot;
    int16_t value;
};
// One layout with the cells and slot marks it must produce.
struct RoutingCase {
    const char* name;
    std::vector<Placement> tasks;
    std::vector<CellExpectation> cells;
    std::vector<SlotExpectation> slots;
};

// Cells are drawn (column, row) from 1, a task box as its number:
//
// LeftNeighbour       UpperLeftNeighbour   LowerLeftNeighbour   SameRowAcrossAFreeCell
//   1 -> 2              1                    . 2                  1 --------> 2
//                       . 2                  1
//
// SameRowBlockedByABox    SecondSuccessorJoinsTheFirstLine    RisingDiagonalUnderATakenChannel
//   1 -> [2] -> 3           1 --------> 2                       3   2 (after 1: hidden)
//   (2 is not linked)        `--------> 3                       1   4 (after 3)
//
// ChannelMovesLeftPastAnotherLine: 3 at (1,1), 4 at (4,3) after 3; 2 at (4,2)
// after 1 at (1,5), whose line runs down column 3 first, so 4's line takes
// column 2 and crosses the empty cell (3,3).
TEST_F(LinkRoutingTest, LinksTakeTheirLanes)
{
    // Drawn cases mark slot 1 of the successor with -1. Cases that leave slot 1 at 0 are a
    // predecessor in the same column, one to the right, one numbered 401, and a line blocked by a
    // box.
    const RoutingCase cases[] = {
        {"LeftNeighbour",
         {{1, 0, 0, {}}, {2, 0, 1, {1}}},
         {{1, 1, "CellTask=1 ChannelCross=1 RightEdgeStub=1 BoxStub=1"}, {2, 1, "CellTask=2 LeftStub=1"}},
         {{2, 1, -1}}},
        {"UpperLeftNeighbour",
         {{1, 0, 0, {}}, {2, 1, 1, {1}}},
         {{1, 1, "CellTask=1 TurnDown=1 ChannelLower=1 BoxStub=1"},
          {1, 2, "TopToRight=1 ChannelUpper=1 RightEdgeStub=1"},
          {2, 2, "CellTask=2 LeftStub=1"}},
         {{2, 1, -1}}},
        {"LowerLeftNeighbour",
         {{1, 1, 0, {}}, {2, 0, 1, {1}}},
         {{1, 2, "CellTask=1 TurnUp=1 ChannelUpper=1 BoxStub=1"},
          {1, 1, "BottomToRight=1 ChannelLower=1 RightEdgeStub=1"},
          {2, 1, "CellTask=2 LeftStub=1"}},
         {{2, 1, -1}}},
        {"SameRowAcrossAFreeCell",
         {{1, 0, 0, {}}, {2, 0, 2, {1}}},
         {{1, 1, "CellTask=1 ChannelCross=1 RightEdgeStub=1 BoxStub=1"},
          {2, 1, "CellTask=-1 ChannelCross=1 LeftStub=1 RightEdgeStub=1 BoxStub=1"},
          {3, 1, "CellTask=2 LeftStub=1"},
          {2, 2, ""}},
         {{2, 1, -1}}},
        {"SameRowBlockedByABoxIsDrawnThroughIt",
         {{1, 0, 0, {}}, {2, 0, 1, {}}, {3, 0, 2, {1}}},
         {{1, 1, "CellTask=1 ChannelCross=1 RightEdgeStub=1 BoxStub=1"},
          {2, 1, "CellTask=2 ChannelCross=1 LeftStub=1 RightEdgeStub=1 BoxStub=1"},
          {3, 1, "CellTask=3 LeftStub=1"},
          {2, 2, ""}},   // the failed tries down the channel left nothing behind
         {{3, 1, 0}}},
        {"PredecessorInTheSameColumnIsNotDrawn",
         {{1, 0, 0, {}}, {2, 3, 0, {1}}},
         {{1, 1, "CellTask=1"}, {1, 4, "CellTask=2"}, {0, 4, ""}, {1, 3, ""}},
         {{2, 1, 0}}},
        {"PredecessorToTheRightIsNotDrawn",
         {{1, 0, 2, {}}, {2, 0, 0, {1}}},
         {{1, 1, "CellTask=2"}, {2, 1, ""}, {3, 1, "CellTask=1"}},
         {{2, 1, 0}}},
        {"InterlockIsNotDrawn",
         {{1, 0, 0, {}}, {2, 0, 1, {401}}},
         {{1, 1, "CellTask=1"}, {2, 1, "CellTask=2"}},
         {{2, 1, 0}}},
        {"SecondSuccessorJoinsTheFirstLine",
         {{1, 0, 0, {}}, {2, 0, 2, {1}}, {3, 1, 2, {1}}},
         {{2, 1, "CellTask=-1 ChannelCross=1 TurnDown=1 ChannelLower=1 LeftStub=1 RightEdgeStub=1 BoxStub=1"},
          {2, 2, "TopToRight=1 ChannelUpper=1 RightEdgeStub=1"},
          {3, 2, "CellTask=3 LeftStub=1"},
          {3, 1, "CellTask=2 LeftStub=1"}},
         {{3, 1, -1}}},
        {"RisingDiagonalUnderATakenChannel",
         {{3, 0, 0, {}}, {2, 0, 1, {1}}, {1, 1, 0, {}}, {4, 1, 1, {3}}},
         {{2, 1, "CellTask=2 HiddenLinkMark=-1"},
          {1, 2, "CellTask=1 TopToRight=3 ChannelUpper=3 RightEdgeStub=3"},
          {1, 1, "CellTask=3 TurnDown=3 ChannelLower=3 BoxStub=3"}},
         {{2, 1, -1}}},
        {"ChannelMovesLeftPastAnotherLine",
         {{1, 4, 0, {}}, {2, 1, 3, {1}}, {3, 0, 0, {}}, {4, 2, 3, {3}}},
         {{3, 3, "CellTask=-1 ChannelCross=3 ChannelMid=1 ChannelLower=1 ChannelUpper=1 LeftStub=3 RightEdgeStub=3 "
                 "BoxStub=3"},
          {2, 3, "TopToRight=3 ChannelUpper=3 RightEdgeStub=3"},
          {2, 2, "ChannelMid=3 ChannelLower=3 ChannelUpper=3"},
          {2, 1, "CellTask=-1 TurnDown=3 ChannelLower=3 LeftStub=3 BoxStub=3"},
          {1, 1, "CellTask=3 ChannelCross=3 RightEdgeStub=3 BoxStub=3"},
          {4, 3, "CellTask=4 LeftStub=3"}},
         {{4, 1, -1}, {2, 1, -1}}},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case places its own tasks, so tasks 1 to 4 are first moved far outside the window
        // and cannot leave boxes in the next case's grid.
        for (int16_t n = 1; n <= 4; ++n) PutTaskAt(n, 150, 90);   // earlier rows' tasks out of the way
        // Resets the task count before each case places its own tasks.
        g_TaskCount = 0;
        Place(c.tasks);
        g_CurrentTask = 2;
        Route();
        for (const CellExpectation& cell : c.cells) EXPECT_EQ(cell.lanes, Lanes(cell.col, cell.row)) << cell.col << "," << cell.row;
        // Slot 1 is the first predecessor as Place stored it.
        for (const SlotExpectation& slot : c.slots) EXPECT_EQ(slot.value, g_TaskLinkSlots[slot.task][slot.slot]) << slot.task;
        EXPECT_EQ(2, g_CurrentTask);
    }
}

// 1 ----------> 2 with the row extending past the window: the span covers the
// columns in use plus one window, so the line and its cells are routed.
TEST_F(LinkRoutingTest, SpanGrowsWithTheGridInUse)
{
    // Task 2, stored at column 5, is routed at column 6, past the window of 4, so the span grows
    // to 6 + 4 + 4.
    Place({{1, 0, 0, {}}, {2, 0, 5, {1}}});
    Route(4);
    EXPECT_EQ(6 + 4 + 4, g_LinkRouteLastCol);   // C = 6 in use + 4, then the margin of 4
    EXPECT_EQ(4 + 4, g_LinkRouteLastRow);       // R = 4: one row in use is below the window
    EXPECT_EQ("CellTask=-1 ChannelCross=1 LeftStub=1 RightEdgeStub=1 BoxStub=1", Lanes(4, 1));
    EXPECT_EQ("CellTask=2 LeftStub=1", Lanes(6, 1));
}

}  // namespace
}  // namespace tw
