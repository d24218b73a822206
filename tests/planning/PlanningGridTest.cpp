/*
 * Drives PaintGridCell and RedrawPlanningGrid against a RecordingSurface and compares the text
 * calls it records, so each expected string is one drawing call. The single-cell tests fix a
 * TaskRecord and a LinkRouteCellRecord, then check the box colour, the milestone diamond, the
 * completion diagonals, the link lanes and the cell frames. Those tests compare vectors, so the
 * order of calls matters too. The redraw tests lay out three linked tasks in the Planning View and
 * check the whole grid through sets of calls, where only membership and counts matter.
 */
#include "planning/PlanningGrid.h"

#include "app/Options.h"
#include "charts/LinkRouting.h"
#include "planning/PlanningView.h"
#include "platform/RecordingSurface.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"

#include <algorithm>
#include <set>
#include <vector>

namespace tw {
namespace {

constexpr const char* kLightBlue = "FF0000";   // the palette's colours as the recording writes them (BGR)
constexpr const char* kLightRed = "0000FF";
constexpr const char* kWhite = "FFFFFF";
constexpr const char* kLightGreen = "00FF00";
constexpr const char* kGrey = "808080";
constexpr const char* kLightGrey = "C0C0C0";
constexpr const char* kBlack = "000000";

std::string Call(const std::string& kind, const std::string& from, const std::string& to, const char* colour)
{
    return kind + " " + from + "-" + to + " " + colour;
}

// Cells of 100 by 100 pixels: cell (column, row) from 1 spans x from (column - 1) * 100.
class PlanningGridTest : public test::OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        InitPlanningGridGeometry();
        // A 400 by 300 pixel surface scaled to 4 by 3 units makes one unit 100 pixels, the cell
        // size the expected coordinates assume.
        surface.Scale(0, 0, 4, 3);
    }
    // Critical and Important take -1 as true, as the cases pass them.
    static TaskRecord Task(int16_t days, int16_t critical = 0, int16_t important = 0, int16_t number = 1)
    {
        TaskRecord task;
        task.Number = number;
        task.DurationDays = days;
        task.Critical = critical;
        task.Important = important;
        return task;
    }
    // The slots are left as InitLinkSlots sets them and the cell holds the given task, so the
    // expected calls hold the box and its marks alone.
    static LinkRouteCellRecord BoxOf(int16_t task)
    {
        LinkRouteCellRecord route = InitLinkSlots();
        route.CellTask = task;
        return route;
    }
    RecordingSurface surface{400, 300};
};

TEST_F(PlanningGridTest, TaskBoxColourMilestoneAndCompletion)
{
    struct Case {
        const char* name;
        TaskRecord task;
        const char* criticalPathMode;
        int16_t markCompletion;
        int16_t percent;
        std::vector<std::string> calls;
    };
    // Cell (2, 2) spans 100 to 200 on both axes, and the box is its middle half, inset 25 pixels
    // on each side.
    const std::string box = "125,125-175,175";   // the square of cell (2, 2)
    // Red needs Critical in normal mode but Important in important mode. A zero-day task adds a
    // white diamond joining the box's side midpoints. With completion marks on, 1 to 99 percent
    // adds one green diagonal and 100 adds the second; with marks off, nothing is added even at
    // 100.
    const Case cases[] = {
        {"PlainTask", Task(1), "normal", 0, 0, {"rect " + box + " " + kLightBlue + " fill " + kLightBlue}},
        {"CriticalTask", Task(1, -1), "normal", 0, 0, {"rect " + box + " " + kLightRed + " fill " + kLightRed}},
        {"ImportantCountsOnlyWhenIndicated", Task(1, 0, -1), "normal", 0, 0,
         {"rect " + box + " " + kLightBlue + " fill " + kLightBlue}},
        {"IndicatedImportantTask", Task(1, 0, -1), "important", 0, 0,
         {"rect " + box + " " + kLightRed + " fill " + kLightRed}},
        {"IndicatedCriticalButNotImportant", Task(1, -1, 0), "important", 0, 0,
         {"rect " + box + " " + kLightBlue + " fill " + kLightBlue}},
        {"Milestone", Task(0), "normal", 0, 0,
         {"rect " + box + " " + kLightBlue + " fill " + kLightBlue, Call("line", "125,150", "150,125", kWhite),
          Call("line", "150,125", "175,150", kWhite), Call("line", "175,150", "150,175", kWhite),
          Call("line", "150,175", "125,150", kWhite)}},
        {"NotStarted", Task(1), "normal", -1, 0, {"rect " + box + " " + kLightBlue + " fill " + kLightBlue}},
        {"UnderWay", Task(1), "normal", -1, 40,
         {"rect " + box + " " + kLightBlue + " fill " + kLightBlue, Call("line", "125,125", "175,175", kLightGreen)}},
        {"AlmostDone", Task(1), "normal", -1, 99,
         {"rect " + box + " " + kLightBlue + " fill " + kLightBlue, Call("line", "125,125", "175,175", kLightGreen)}},
        {"Done", Task(1), "normal", -1, 100,
         {"rect " + box + " " + kLightBlue + " fill " + kLightBlue, Call("line", "125,125", "175,175", kLightGreen),
          Call("line", "125,175", "175,125", kLightGreen)}},
        {"DoneWithoutMarks", Task(1), "normal", 0, 100, {"rect " + box + " " + kLightBlue + " fill " + kLightBlue}},
    };
    PutTaskAt(1, 1, 1);
    PutTask(g_SubprojectFiles, 1, Task(1));   // the record carrying display number 1 holds the percent
    // The globals are set and the calls cleared before each repaint, so each case compares only
    // its own drawing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CriticalPathMode = c.criticalPathMode;
        g_MarkEntryCompletion = c.markCompletion;
        PutPercentComplete(g_SubprojectFiles, 1, c.percent);
        surface.calls.clear();
        // Column and row count from 1 here; false means the cell is drawn as part of a full redraw
        // rather than repainted alone.
        PaintGridCell(surface, 2, 2, c.task, BoxOf(1), false);
        EXPECT_EQ(c.calls, surface.calls);
    }
}

// Every lane of a cell, where the box would be crossed by a line:
//   top edge      x 0.85
//   LeftStub -- crossing -- BoxStub -- ChannelCross -- RightEdgeStub, at y 0.5,
//   the channel x 0.85 from the top edge through the junction to the bottom edge,
//   and the four corners between the level and the channel.
TEST_F(PlanningGridTest, EveryLaneIsOneBlackLineInDrawingOrder)
{
    // CellTask is -1 and every lane holds the same non-zero value; the expected calls hold lane
    // lines and no box.
    LinkRouteCellRecord route = InitLinkSlots();
    route.CellTask = -1;
    for (int16_t* lane : {&route.ChannelCross, &route.ChannelMid, &route.TurnUp, &route.TopToRight, &route.TurnDown,
                          &route.BottomToRight, &route.ChannelLower, &route.ChannelUpper, &route.LeftStub,
                          &route.RightEdgeStub, &route.BoxStub})
        *lane = 3;
    PaintGridCell(surface, 1, 1, TaskRecord{}, route, false);
    // Twelve black lines in the exact order PaintGridCell draws them: the crossing from 25 to 75
    // first, then the stubs to the left edge, the box and the right edge, the junction's tick at x
    // 85, the four corners, and last the channel down to 100 and up from 0.
    const std::vector<std::string> expected = {
        Call("line", "25,50", "75,50", kBlack),  Call("line", "0,50", "25,50", kBlack),
        Call("line", "75,50", "80,50", kBlack),  Call("line", "80,50", "90,50", kBlack),
        Call("line", "90,50", "100,50", kBlack), Call("line", "85,45", "85,55", kBlack),
        Call("line", "80,50", "85,45", kBlack),  Call("line", "85,45", "90,50", kBlack),
        Call("line", "80,50", "85,55", kBlack),  Call("line", "85,55", "90,50", kBlack),
        Call("line", "85,55", "85,100", kBlack), Call("line", "85,0", "85,45", kBlack),
    };
    EXPECT_EQ(expected, surface.calls);
}

TEST_F(PlanningGridTest, FramesOfSelectedAndRepaintedCells)
{
    struct Case {
        const char* name;
        GridCell selected;
        bool repaintAlone;
        LinkRouteCellRecord route;
        std::vector<std::string> calls;
    };
    // ChannelMid set alone with every other slot as initialised; the case expects it to draw
    // nothing.
    LinkRouteCellRecord midJunctionOnly = InitLinkSlots();
    midJunctionOnly.ChannelMid = 2;
    // CellTask 0 leaves the cell without a task, so only frames can appear.
    LinkRouteCellRecord free = InitLinkSlots();
    free.CellTask = 0;
    // GridCell {1, 1} counts from 0, so it is this screen cell (2, 2) counted from 1.
    const std::string cell = "100,100-200,200";   // screen cell (2, 2)
    // The selected cell gets a light blue w2 frame whether repainted alone or not. An unselected
    // cell repainted alone gets a light grey w2 frame, then its grey grid frame back. In a full
    // redraw an unselected cell draws no frame, because the redraw itself draws the grid lines.
    const Case cases[] = {
        {"SelectedEmptyCellGetsTheBlueFrame", {1, 1}, false, free, {"rect " + cell + " " + kLightBlue + " w2"}},
        {"SelectedRepaintedAloneStaysBlue", {1, 1}, true, free, {"rect " + cell + " " + kLightBlue + " w2"}},
        {"LeftCellRepaintedAloneGetsItsGreyFrameBack", {0, 0}, true, free,
         {"rect " + cell + " " + kLightGrey + " w2", "rect " + cell + " " + kGrey}},
        {"FullRedrawLeavesTheGridLines", {0, 0}, false, free, {}},
        {"OnlyTheJunctionSegmentDrawsNothing", {-1, -1}, false, midJunctionOnly, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_SelectedCell = c.selected;
        surface.calls.clear();
        PaintGridCell(surface, 2, 2, TaskRecord{}, c.route, c.repaintAlone);
        EXPECT_EQ(c.calls, surface.calls);
    }
}

// The Planning View with the grid scaled to 100 pixels a cell:
//
//        col 1        col 2          col 3      col 4
// row 1  <1> -------> [2 critical, done] ---+
// row 2                                     +----> [3]
//
// 1 "Start" is a milestone; 2 follows 1 and is critical and complete; 3 follows 2.
class PlanningRedrawTest : public test::OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        g_DisplaySizeClass = 1;
        LayoutPlanningView(true);
        FormState& main = Form(kMainForm);
        // At 15 twips a pixel this gives 100 pixels a cell; size class 1 has 20 by 10 cells, so
        // the grid is 2000 by 1000 pixels.
        main["Picture3"].width = g_GridCols * 100 * 15;
        main["Picture3"].height = g_GridRows * 100 * 15;
        // Rows and columns count from 0: task 1 at (0, 0) lasts zero days, task 2 at (0, 1) is
        // critical and follows 1, and task 3 at (1, 3) follows 2.
        PlaceTask(1, 0, 0, 0, 0, {});
        PlaceTask(2, 0, 1, 1, -1, {1});
        PlaceTask(3, 1, 3, 1, 0, {2});
        PutPercentComplete(g_SubprojectFiles, 2, 100);
        g_MarkEntryCompletion = -1;
        g_SelectedCell = {0, 0};
    }
    static void PlaceTask(int16_t n, int16_t row, int16_t col, int16_t days, int16_t critical,
                          std::initializer_list<int16_t> predecessors)
    {
        PutTaskAt(n, row, col);
        TaskRecord task = GetTask(g_SubprojectFiles, n);
        task.Number = n;
        task.DurationDays = days;
        task.Critical = critical;
        PutTask(g_SubprojectFiles, n, task);
        PutPredecessors(g_SubprojectFiles, n, predecessors);
    }
    // The recording of the main form's Picture3, where RedrawPlanningGrid draws.
    std::vector<std::string>& Calls() { return services->surfaces["F_MAIN1.Picture3"]->calls; }
};

TEST_F(PlanningRedrawTest, GridBoxesMarksLinksAndSelection)
{
    RedrawPlanningGrid(0);
    const std::vector<std::string>& calls = Calls();
    ASSERT_FALSE(calls.empty());
    // A full redraw first clears the surface to white.
    EXPECT_EQ("cls FFFFFF", calls.front());
    // From here on only which calls were made counts, not their order.
    std::set<std::string> drawn(calls.begin(), calls.end());
    const std::string expected[] = {
        Call("line", "100,0", "100,1000", kGrey), Call("line", "1900,0", "1900,1000", kGrey),
        Call("line", "0,900", "2000,900", kGrey),
        std::string("rect 25,25-75,75 ") + kLightBlue + " fill " + kLightBlue,
        Call("line", "25,50", "50,25", kWhite),
        std::string("rect 125,25-175,75 ") + kLightRed + " fill " + kLightRed,
        Call("line", "125,25", "175,75", kLightGreen), Call("line", "125,75", "175,25", kLightGreen),
        std::string("rect 325,125-375,175 ") + kLightBlue + " fill " + kLightBlue,
        std::string("rect 0,0-100,100 ") + kLightBlue + " w2",
    };
    for (const std::string& call : expected) EXPECT_TRUE(drawn.count(call)) << call;
    // Inner grid lines: x from 100 to 1900 gives 19 vertical lines and y from 100 to 900 gives 9
    // horizontal ones.
    EXPECT_EQ(19 + 9, std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
                  return call.rfind("line ", 0) == 0 && call.find(kGrey) != std::string::npos;
              }));
    // 1 -> 2 along row 1; 2 -> 3 across cell (3, 1), down its channel and into 3 from the left.
    const std::set<std::string> links = {
        Call("line", "75,50", "80,50", kBlack),    Call("line", "80,50", "90,50", kBlack),
        Call("line", "90,50", "100,50", kBlack),   Call("line", "100,50", "125,50", kBlack),
        Call("line", "175,50", "180,50", kBlack),  Call("line", "180,50", "190,50", kBlack),
        Call("line", "190,50", "200,50", kBlack),  Call("line", "225,50", "275,50", kBlack),
        Call("line", "200,50", "225,50", kBlack),  Call("line", "275,50", "280,50", kBlack),
        Call("line", "280,50", "285,55", kBlack),  Call("line", "285,55", "285,100", kBlack),
        Call("line", "285,145", "290,150", kBlack), Call("line", "290,150", "300,150", kBlack),
        Call("line", "285,100", "285,145", kBlack), Call("line", "300,150", "325,150", kBlack),
    };
    // Every black call must be a link segment and every segment must be drawn, so a stray line
    // fails the check and so does a missing one.
    std::set<std::string> black;
    for (const std::string& call : drawn)
        if (call.find(kBlack) != std::string::npos) black.insert(call);
    EXPECT_EQ(links, black);
    EXPECT_EQ(1, g_CurrentTask);   // the selected cell's task
}

TEST_F(PlanningRedrawTest, ScrolledGridDrawsFromTheFirstVisibleCell)
{
    // Scrolled one column right, task 2 in column 1 is drawn in the first screen cell, at 25 to
    // 75.
    g_FirstVisibleCol = 1;
    g_SelectedCell = {-1, -1};
    g_CurrentTask = 3;
    RedrawPlanningGrid(0);
    std::set<std::string> drawn(Calls().begin(), Calls().end());
    EXPECT_TRUE(drawn.count(std::string("rect 25,25-75,75 ") + kLightRed + " fill " + kLightRed));   // task 2 first
    EXPECT_FALSE(drawn.count(Call("line", "25,50", "50,25", kWhite)));   // the milestone is off the screen
    EXPECT_EQ(3, g_CurrentTask);   // no selection: the current task stays
}

}  // namespace
}  // namespace tw
