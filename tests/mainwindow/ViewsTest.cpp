/*
 * Checks how switching the main window among the Planning View, the PERT chart and the time sheet
 * sets the visibility and enabling of panels, buttons and menus. It also checks what each view
 * resets when entered and the arithmetic that sizes the PERT canvas for a display size class and
 * screen height. The fixture holds two tasks and uses display size class 1. The table tests list
 * only the controls a view must set; kAny marks flags the view leaves alone.
 */
#include "mainwindow/Views.h"

#include "app/Options.h"
#include "charts/PertChart.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "store/OpenProjectFixture.h"
#include "app/WindowNames.h"
#include "store/Workspace.h"

namespace tw {
namespace {

class ViewsTest : public test::OpenProjectTest {
protected:
    void SetUp() override
    {
        OpenProjectTest::SetUp();
        PutTaskAt(1, 0, 0, "Survey");
        PutTaskAt(2, 2, 3, "Pour");
        g_DisplaySizeClass = 1;
    }
    static ControlState& Main(const char* control) { return Form(kMainForm)[control]; }
};

constexpr int kAny = -1;   // a state the view leaves as it was

// Each non-kAny field is compared as "== 1" with the control's flag, so 0 means the flag must be
// off.
struct ControlExpectation {
    const char* control;
    int visible;   // 1, 0 or kAny
    int enabled;
};

// One view entered with a given caller form and timeline mode, and the control states expected
// afterwards.
struct ViewCase {
    const char* name;
    MainView view;
    const char* caller;
    const char* timelineMode;
    std::vector<ControlExpectation> controls;
};

TEST_F(ViewsTest, EveryViewSetsItsPanelsButtonsAndMenus)
{
    // The Planning View disables its own menu item and PB1(8) and enables the PERT ones, and the
    // PERT chart does the reverse; the time line opened from "f_SUMMARY" disables all four view
    // switches; the resources time line disables the four info-bar boxes.
    const ViewCase cases[] = {
        {"PlanningView", MainView::Planning, kMainCaller, "tasks",
         {{"Picture3", 1, kAny}, {"Picture4", 1, kAny}, {"Label5", 1, kAny}, {"Picture21", 1, 1},
          {"Picture1", 0, kAny}, {"PictureHolder2", 0, 0}, {"Command12(0)", 1, kAny}, {"Command7(2)", 1, kAny},
          {"PB1(8)", 1, 0}, {"PB1(11)", 1, 1}, {"PB1(10)", 1, 1}, {"m1_Entry", 1, 0}, {"m1_Pert", 1, 1},
          {"M1_Edit", 1, 1}, {"M1_PrintGraphicsFile", kAny, 0}, {"Text5", kAny, 1}}},
        {"PertChart", MainView::Pert, kMainCaller, "tasks",
         {{"Picture3", 0, kAny}, {"Label4", 0, kAny}, {"Picture21", 0, 0}, {"Picture1", 1, kAny},
          {"Command7(0)", 1, kAny}, {"Command7(2)", 0, kAny}, {"Picture10(3)", 0, 0}, {"PB1(8)", kAny, 1},
          {"PB1(11)", kAny, 0}, {"m1_Entry", kAny, 1}, {"m1_Pert", kAny, 0}, {"M1_Edit", 1, 1},
          {"Command3(0)", kAny, 1}, {"Command6(3)", kAny, 1}, {"M1_PrintGraphicsFile", 0, 0}}},
        {"TimeLineFromTheMainWindow", MainView::TimeSheet, kMainCaller, "tasks",
         {{"PictureHolder2", 1, 1}, {"Picture22", 1, 1}, {"Picture3", 0, kAny}, {"Label5", 0, kAny},
          {"M1_Edit", 0, 0}, {"Command3(0)", kAny, 0}, {"Command3(1)", kAny, 0}, {"Command6(0)", kAny, 0},
          {"PB1(8)", kAny, 1}, {"PB1(11)", kAny, 1}, {"PB1(10)", kAny, 0}, {"m1_Entry", kAny, 1},
          {"m1_Pert", kAny, 1}, {"Text4", kAny, 1}, {"Picture14", 0, 0}, {"m1_TaskNumberingStyle", 1, kAny}}},
        {"TimeLineOfTheProjectList", MainView::TimeSheet, "f_SUMMARY", "tasks",
         {{"PB1(8)", kAny, 0}, {"PB1(11)", kAny, 0}, {"m1_Entry", kAny, 0}, {"m1_Pert", kAny, 0}}},
        {"TimeLineOfResources", MainView::TimeSheet, kMainCaller, "resources",
         {{"Text3", kAny, 0}, {"Text4", kAny, 0}, {"Text5", kAny, 0}, {"Text6", kAny, 0}}},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_CallerForm = c.caller;
        g_TimelineMode = c.timelineMode;
        // Any view other than Planning and Pert is treated as the time sheet.
        if (c.view == MainView::Planning) EnterPlanningView(true);
        else if (c.view == MainView::Pert) EnterPertView();
        else ShowTimeSheetView();
        for (const ControlExpectation& e : c.controls) {
            const ControlState& control = Main(e.control);
            if (e.visible != kAny) {
                EXPECT_EQ(e.visible == 1, control.visible) << e.control;
            }
            if (e.enabled != kAny) {
                EXPECT_EQ(e.enabled == 1, control.enabled) << e.control;
            }
        }
    }
}

TEST_F(ViewsTest, EnteringThePertChartAgainSelectsTaskOneAtTheFirstCell)
{
    EnterPertView();
    // Scroll, cursor row and current task are moved off their defaults so the second entry can be
    // seen to reset them.
    g_PertFirstCol = g_PertSelRow = 3;
    g_CurrentTask = 2;
    EnterPlanningView(true);
    EXPECT_EQ("entry", g_CurrentView);
    EnterPertView();
    EXPECT_EQ("pert", g_CurrentView);
    // Entering the PERT chart again makes task 1 current and shows its name in the name box.
    EXPECT_EQ(1, g_CurrentTask);
    EXPECT_EQ(1, g_PertFirstCol);
    EXPECT_EQ(1, g_PertSelRow);
    EXPECT_EQ(4, g_PertExtraCols);   // the class's PERT cells
    EXPECT_EQ("Survey", Main("Text4").text);
    EXPECT_EQ(4, Main("HScroll1").max);   // the columns in use
}

TEST_F(ViewsTest, EnteringThePlanningViewKeepsTheScrollButSelectsTheFirstCell)
{
    // The first visible row is kept at 1, the selection moves to that row and column 0, and the
    // one-based selected row is 2.
    g_FirstVisibleRow = 1;
    g_SelectedCell = {5, 5};
    g_OpenedFromSummary = "True";
    g_StartView = "pert";
    g_MainMaximized = -1;
    EnterPlanningView(true);
    EXPECT_EQ(1, g_FirstVisibleRow);
    EXPECT_EQ(1, g_SelectedCell.row);   // the first visible row, column 0
    EXPECT_EQ(0, g_SelectedCell.col);
    EXPECT_EQ(2, g_SelectedRow);
    // Entering the Planning View also makes it the start view and, with the maximized flag -1,
    // sets window state 2.
    EXPECT_EQ("entry", g_StartView);
    EXPECT_EQ(2, Form(kMainForm).windowState);
    EXPECT_EQ(20, g_PertExtraCols);   // the Planning View's own columns
}

TEST_F(ViewsTest, PertCanvasPerSizeClassAndScreen)
{
    struct Case {
        const char* name;
        int16_t sizeClass;
        int screenHeight;
        int width, height;   // the canvas, after the bar's width is taken off
    };
    // The canvas width loses the 255 given as the bar's width, as in 9435 - 255; class 2 on a
    // 15750 screen is scaled by 15750 / 15360.
    const Case cases[] = {
        {"Class1AnyScreen", 1, 21600, 9435 - 255, 4625},
        {"Class4NominalScreen", 4, 15360, 18870 - 255, 11625},
        {"Class2ScreenOf1050", 2, 15750, 11794 - 255, 6597},   // f = 15750 / 15360
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PertCanvasPlacement canvas = ComputePertCanvas(c.sizeClass, c.screenHeight, 255);
        EXPECT_EQ(c.width, canvas.width);
        EXPECT_EQ(c.height, canvas.height);
        // Every layout puts the canvas top at 1275 and the bars at the canvas's right and bottom
        // edges.
        EXPECT_EQ(1275, canvas.top);
        EXPECT_EQ(canvas.left + canvas.width, canvas.barLeft);
        EXPECT_EQ(canvas.top + canvas.height, canvas.barTop);
    }
    EnterPertView();
    // The entered view uses class 1, so the canvas is 9435 - 255 = 9180 wide.
    EXPECT_EQ(9180, Main("Picture1").width);
    EXPECT_EQ(9180, Main("Picture14").left);   // the vertical panel along the canvas's right edge
    // Picture16 sits at the canvas bottom, 1275 + 4625 = 5900.
    EXPECT_EQ(1275 + 4625, Main("Picture16").top);
    EXPECT_EQ(Main("Picture16").top, Main("Command7(0)").top);
}

TEST(ScreenHeightFactor, NearOneOrOne)
{
    struct Case {
        const char* name;
        int screenHeight;
        float factor;
    };
    // Near the nominal height the factor is screen height / 15360, but 11520 and 12500 give
    // exactly 1, 21600 is too far and also gives 1, and 6000 gives 6000 / 7200.
    const Case cases[] = {
        {"Nominal768", 11520, 1.0f},         {"Screen1050", 15750, 15750.0f / 15360.0f},
        {"Screen1200", 18000, 18000.0f / 15360.0f}, {"Screen1440TooFar", 21600, 1.0f},
        {"BandEdge", 12500, 1.0f},           {"SmallScreen", 6000, 6000.0f / 7200.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.factor, ScreenHeightFactorOf(c.screenHeight)) << c.name;
}

}  // namespace
}  // namespace tw
