#include "planning/PlanningLayout.h"

#include "charts/PertChart.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

class PlanningLayoutTest : public test::OpenProjectTest {};

constexpr TwipsRect kSplitter{0, 0, 100, 0};   // the form's splitter is 100 twips wide

// Between the band of the toolbar and the info bar (1275 twips) and the scroll panels:
//
//   | Label4 (<)(>) Project Outline |#| Label5 Tasks           |C2|
//   | Picture4 row titles           |#| Picture3 grid           |V |
//   | C1 (hidden)                   |#| HScroll1               |C0|
//                                splitter
TEST_F(PlanningLayoutTest, PanelsPerSizeClass)
{
    struct Case {
        const char* name;
        int16_t sizeClass;
        int16_t cols, rows, rowHeight;
        int splitterLeft;   // reset to the default centre less half the splitter
        int gridWidth;      // K - splitter left + half the splitter
        int height;         // rows x row height + 300, grid and titles alike
    };
    const Case cases[] = {
        {"Class1", 1, 20, 10, 385, 2460, 6690, 4150},   {"Class2", 2, 25, 15, 350, 3965, 7685, 5550},
        {"Class5", 5, 30, 15, 385, 3965, 8085, 6075},   {"Class3", 3, 35, 20, 392, 3965, 10985, 8140},
        {"Class6", 6, 40, 25, 368, 3970, 12680, 9500},  {"Class7", 7, 40, 25, 402, 3970, 13680, 10350},
        {"Class4", 4, 50, 30, 385, 3970, 14680, 11850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanningLayout layout = ComputePlanningLayout(c.sizeClass, true, kSplitter, 400, 255, 255);
        EXPECT_EQ(c.cols, layout.gridCols);
        EXPECT_EQ(c.rows, layout.gridRows);
        EXPECT_EQ(c.rowHeight, layout.rowHeight);
        EXPECT_EQ(c.splitterLeft, layout.splitter.left);
        EXPECT_EQ(c.splitterLeft + 50, layout.grid.left);
        EXPECT_EQ(c.gridWidth, layout.grid.width);
        EXPECT_EQ(c.height, layout.grid.height);
        EXPECT_EQ(c.height, layout.titles.height);
        EXPECT_EQ(layout.grid.left, layout.titles.width);   // titles end at the splitter's centre
        EXPECT_EQ(layout.titles.top, layout.splitter.top);
        EXPECT_EQ(layout.grid.Right(), layout.verticalBar.left);
        EXPECT_EQ(layout.grid.Bottom(), layout.horizontalBar.top);
        EXPECT_EQ(layout.verticalBar.left, layout.corner.left);
        EXPECT_EQ(layout.horizontalBar.top, layout.corner.top);
        EXPECT_EQ(layout.gridHeader.Right(), layout.headerEnd.left);
    }
}

TEST_F(PlanningLayoutTest, FirstLayoutPutsTheGridBelowTheDesignedHeaderThenBothAtOneTop)
{
    g_DisplaySizeClass = 1;
    FormState& main = Form(kMainForm);
    ASSERT_EQ(495, main["Label4"].height);   // as designed
    LayoutPlanningView(true);
    EXPECT_EQ(1770, main["Picture3"].top);
    EXPECT_EQ(1675, main["Picture4"].top);
    LayoutPlanningView(true);
    EXPECT_EQ(1675, main["Picture3"].top);
    EXPECT_EQ(1675, main["Picture4"].top);
    EXPECT_EQ(9200, main["Picture3"].left + main["Picture3"].width);
    const ControlState& promote = main["Command12(0)"];
    const ControlState& demote = main["Command12(1)"];
    EXPECT_EQ(64, promote.left);
    EXPECT_EQ(384, demote.left);
    EXPECT_EQ(1315, promote.top);   // 40 twips below the header's top
    EXPECT_EQ(320, promote.width);
    EXPECT_EQ(320, demote.height);
    EXPECT_FALSE(main["Label22"].visible);
    EXPECT_TRUE(main["Command7(0)"].visible);
    EXPECT_FALSE(main["Command7(1)"].visible);
    EXPECT_TRUE(main["Picture14"].visible);   // the scroll panels lie over the hidden bars
    EXPECT_FALSE(main["VScroll1"].visible);
    EXPECT_EQ(main["Picture3"].left + main["Picture3"].width, main["Picture14"].left);
    EXPECT_FALSE(main["M1_Save"].visible);
    EXPECT_FALSE(main["M1_Save"].enabled);
    EXPECT_EQ("TallowickPlus Help", main["m1_Contents"].caption);
}

TEST_F(PlanningLayoutTest, SplitterMovedByTheUserKeepsTheGridsRightEdge)
{
    g_DisplaySizeClass = 1;
    FormState& main = Form(kMainForm);
    LayoutPlanningView(true);
    main["Picture21"].left = 3000;
    LayoutPlanningView(false);
    EXPECT_EQ(3000, main["Picture21"].left);
    EXPECT_EQ(3050, main["Picture3"].left);
    EXPECT_EQ(9200, main["Picture3"].left + main["Picture3"].width);   // K + the splitter's width
    EXPECT_EQ(3050, main["Picture4"].width);
    LayoutPlanningView(true);
    EXPECT_EQ(2460, main["Picture21"].left);
}

// The widest class puts its splitter back like the others (its default centre is 4020).
TEST_F(PlanningLayoutTest, ClassSevenResetsTheSplitterToo)
{
    g_DisplaySizeClass = 7;
    FormState& main = Form(kMainForm);
    main["Picture21"].left = 6000;
    LayoutPlanningView(true);
    EXPECT_EQ(3970, main["Picture21"].left);
    EXPECT_EQ(4020, main["Picture3"].left);
}

TEST_F(PlanningLayoutTest, LayoutRecountsTheGridAndResetsThePertWindow)
{
    PutTaskAt(1, 4, 6);
    g_PertFirstCol = g_PertSelRow = 9;
    g_DisplaySizeClass = 2;
    LayoutPlanningView(true);
    EXPECT_EQ(7, g_ColsInUse);
    EXPECT_EQ(5, g_RowsInUse);
    EXPECT_EQ(25, g_PertExtraCols);
    EXPECT_EQ(15, g_PertExtraRows);
    EXPECT_EQ(1, g_PertFirstCol);
    EXPECT_EQ(1, g_PertSelRow);
}

}  // namespace
}  // namespace tw
