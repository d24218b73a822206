/*
 * Tests the PERT screen chart: how the visible window is clamped, where row titles are drawn above
 * the boxes, and what a full redraw puts on a recording surface. The fixture opens a project,
 * makes the main picture 420 by 420 pixels and sets a four-cell window with small fonts. Redraw
 * sets the columns and rows in use before calling RedrawPertChart, so each test draws the grid it
 * has just built. Assertions read the recorded call strings of the surface named
 * "F_MAIN1.Picture1".
 */
#include "charts/PertChart.h"

#include "app/Options.h"
#include "charts/LinkRouting.h"
#include "planning/PlanningView.h"
#include "platform/RecordingSurface.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"

#include <algorithm>

namespace tw {
namespace {

class PertChartTest : public test::OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        // The size is given in twips so the canvas comes out at 420 pixels; the row-title test
        // halves the height afterwards.
        Form(kMainForm)["Picture1"].width = 420 * kTwipsPerPixel;
        Form(kMainForm)["Picture1"].height = 420 * kTwipsPerPixel;
        g_PertExtraCols = g_PertExtraRows = 4;
        g_PertLargeFonts = 0;
        g_TaskNumberingStyle = 2;
    }
    void Redraw()
    {
        // The columns and rows in use must be updated before the redraw, because the window is
        // clamped against them; a stale count would hide or show the wrong cells.
        g_ColsInUse = LastTaskColumn();
        UpdateRowsInUse();
        RedrawPertChart(0);
    }
    // at() throws if no surface has been recorded under that name, so this is only usable after a
    // redraw.
    std::vector<std::string>& Calls() { return services->surfaces.at("F_MAIN1.Picture1")->calls; }
    std::vector<std::string> TextsContaining(const std::string& part)
    {
        std::vector<std::string> found;
        for (const std::string& call : Calls())
            if (call.rfind("text ", 0) == 0 && call.find(part) != std::string::npos) found.push_back(call);
        return found;
    }
    // The test below shows that only rows with a nonzero level and a nonzero D1 get a title.
    static void PutTitledRow(int16_t row, int16_t level, int16_t d1, const std::string& label)
    {
        OutlineRowRecord record;
        record.Level = level;
        record.D1 = d1;
        record.Label = FixedText(label, kRowLabelWidth);
        PutRow(g_SubprojectFiles, row, record);
    }
};

TEST_F(PertChartTest, WindowIsClampedToTheGridInUseAndTheOutlineLimits)
{
    struct Case {
        const char* name;
        int16_t inUse, window, first, cursor;
        int16_t wantFirst, wantCursor;
    };
    // Traced cases: with 12 columns in use and a window of 7, the first column may reach 12 + 7 -
    // 7 + 1 = 13, so 20 becomes 13 and the cursor, at 22, is pulled back onto it; with 98 in use
    // the window 91..100 ends at column 100.
    const Case cases[] = {
        {"FewerColumnsThanTheWindowGoBackToOne", 3, 7, 5, 6, 1, 1},
        {"PastTheGridInUsePlusAWindow", 12, 7, 20, 22, 13, 13},
        {"InsideStaysWithItsCursor", 12, 7, 4, 6, 4, 6},
        {"NeverPastTheLastColumn", 98, 10, 95, 99, 91, 91},
    };
    for (const Case& c : cases) {
        g_ColsInUse = c.inUse;
        g_PertExtraCols = c.window;
        g_PertFirstCol = c.first;
        g_PertSelCol = c.cursor;
        ClampPertWindow();
        EXPECT_EQ(c.wantFirst, g_PertFirstCol) << c.name;
        EXPECT_EQ(c.wantCursor, g_PertSelCol) << c.name;
    }
    g_RowsInUse = 199;
    g_PertExtraRows = 10;
    g_PertFirstRow = 198;
    ClampPertWindow();
    // 199 rows in use plus a window of 10 would pass the last row, so the window stops at 200 and
    // starts at 191.
    EXPECT_EQ(191, g_PertFirstRow);   // rows 191..200
}

TEST_F(PertChartTest, RowTitlesOnlyInTheFirstGridColumnForNumberedRows)
{
    PutTaskAt(1, 0, 0, "Survey");
    PutTaskAt(2, 2, 5, "Handover");
    // The label's outer blanks are trimmed, and the row number is put in front of it with two
    // spaces.
    PutTitledRow(1, 1, 1, "  Site works ");
    PutTitledRow(2, 0, 1, "Level nought");
    PutTitledRow(3, 1, 0, "No number");
    Redraw();
    std::vector<std::string> titles = TextsContaining("Site works");
    ASSERT_EQ(1u, titles.size());
    EXPECT_NE(std::string::npos, titles[0].find("'1  Site works'"));
    EXPECT_TRUE(TextsContaining("Level nought").empty());
    EXPECT_TRUE(TextsContaining("No number").empty());
    // Once the window starts at grid column 2, the first grid column is off screen and no title is
    // drawn.
    g_PertFirstCol = 2;
    // Clearing first means only the second redraw's calls are counted.
    Calls().clear();
    Redraw();
    EXPECT_TRUE(TextsContaining("Site works").empty());
}

// A canvas of 420 units across 420 pixels but only 210 pixels down: a large
// 8-point title (13 pixels high) would take 26 units, more than the 15 above the box.
TEST_F(PertChartTest, RowTitleShrinksToTheRoomAboveTheBox)
{
    // Halving the height leaves only 15 units above the box, so the title font has to shrink, here
    // to 4.5 points.
    Form(kMainForm)["Picture1"].height = 210 * kTwipsPerPixel;
    g_PertLargeFonts = -1;
    g_PertFontName = "MS Sans Serif";
    PutTaskAt(1, 0, 0, "Survey");
    PutTitledRow(1, 1, 1, "Site works");
    Redraw();
    std::vector<std::string> titles = TextsContaining("Site works");
    ASSERT_EQ(1u, titles.size());
    EXPECT_NE(std::string::npos, titles[0].find("MS Sans Serif 4.5 ")) << titles[0];
}

TEST_F(PertChartTest, RedrawDrawsEveryTaskInTheWindowAndKeepsTheCurrentTask)
{
    PutTaskAt(1, 0, 0, "Survey");
    PutTaskAt(2, 0, 2, "Design");
    PutTaskAt(3, 5, 0, "Outside the window");
    test::OpenProjectTest::PutPredecessors(g_SubprojectFiles, 2, {1});
    Redraw();
    // The current task is set outside the drawn window; drawing every task must not move it.
    g_CurrentTask = 3;
    Calls().clear();
    RedrawPertChart(0);
    EXPECT_EQ(3, g_CurrentTask);
    EXPECT_EQ(1u, TextsContaining("Survey").size());
    EXPECT_EQ(1u, TextsContaining("Design").size());
    EXPECT_TRUE(TextsContaining("Outside").empty());
    // The first call clears the canvas to white before anything is drawn.
    EXPECT_EQ("cls FFFFFF", Calls().front());
    // The link from 1 to 2 crosses the empty cell between them at lane height.
    int crossings = static_cast<int>(std::count_if(Calls().begin(), Calls().end(), [](const std::string& call) {
        // Line calls containing ",62-" are segments that start at y 62, the lane height of the
        // link between tasks 1 and 2.
        return call.rfind("line ", 0) == 0 && call.find(",62-") != std::string::npos;
    }));
    EXPECT_GE(crossings, 4);
}

TEST_F(PertChartTest, RedrawRoutesAgainWhenTheWindowSizeChangedAndNeverYieldsWhileDrawing)
{
    PutTaskAt(1, 0, 0, "Survey");
    Redraw();
    g_PertExtraCols = g_PertExtraRows = 7;   // another size class, not routed for
    Redraw();
    EXPECT_EQ(7 + 7, g_LinkRouteLastCol);   // the window alone (the grid in use is smaller) plus one window
    EXPECT_EQ(7 + 7, g_LinkRouteLastRow);
    // A third redraw at the same size must not raise the yield count.
    int yieldsBefore = services->yields;
    Redraw();
    EXPECT_EQ(yieldsBefore, services->yields);
}

}  // namespace
}  // namespace tw
