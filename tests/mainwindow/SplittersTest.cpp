/*
 * Checks the main window's draggable splitter bars: Picture21 beside the planning grid and
 * Picture22 in the TimeLine view. Each drag is a press 50 twips into the bar, one move and a
 * release, all fired through FireEvent. The bar follows the pointer while it is pressed, and the
 * release places it and lays the window out again.
 */
#include "mainwindow/Splitters.h"

#include "app/BusyGuard.h"
#include "mainwindow/Views.h"
#include "planning/PlanningEditFixture.h"
#include "windowmodels/Events.h"
#include "timeline/TimeSheetLayout.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

// One subproject with task A under a title row is opened in the planning view, on a main window
// 9600 twips wide that sets the splitter's limits.
class SplittersTest : public test::PlanningEditTest {
protected:
    void SetUp() override
    {
        PlanningEditTest::SetUp();
        UseSubprojects(1);
        Title(1, 1, "Plan");
        Put("A", 0, 0);
        Open();
        Form(kMainForm).width = 9600;
        EnterPlanningView(true);
    }
    static void Mouse(const char* control, EventKind kind, double x)
    {
        ControlEvent event;
        event.kind = kind;
        event.x = x;
        FireEvent(kMainForm, control, event);
    }
    // A drag of the bar by `distance` twips, grabbed 50 twips into it.
    static void Drag(const char* bar, double distance)
    {
        Mouse(bar, EventKind::MouseDown, 50);
        Mouse(bar, EventKind::MouseMove, 50 + distance);
        Mouse(bar, EventKind::MouseUp, 50 + distance);
    }
};

TEST_F(SplittersTest, PlanningSplitterDropsWithinItsLimitsAndTheThumbsGoBackToTheStart)
{
    struct Case {
        const char* name;
        int dropAt;
        int placed;
    };
    // Drops are held between 2000 and two thirds of the form width. The grid's left edge follows
    // 50 twips right of the bar, the vertical thumb returns to just below its top button, and the
    // first visible row stays as it was.
    const Case cases[] = {
        {"TooFarLeft", 500, 2000},
        {"TooFarRight", 8000, 6400},   // two thirds of 9600
        {"Inside", 3000, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_FirstVisibleRow = 3;
        Main("Command2(2)").top = 900;
        ControlState& bar = Main("Picture21");
        // The distance is taken from the bar's current left, so the drop lands at dropAt.
        Drag("Picture21", c.dropAt - bar.left);
        EXPECT_EQ(0, g_SplitterDragging);
        EXPECT_EQ(c.placed, Main("Picture21").left);
        EXPECT_EQ(Main("Picture21").left + 50, Main("Picture3").left);   // the grid follows the bar
        EXPECT_EQ(Main("Command2(0)").height, Main("Command2(2)").top);
        EXPECT_EQ(3, g_FirstVisibleRow);
    }
}

TEST_F(SplittersTest, BarFollowsThePointerOnlyWhileDraggedAndStaysWhenBusy)
{
    ControlState& bar = Main("Picture21");
    const int left = bar.left;
    Mouse("Picture21", EventKind::MouseMove, 700);
    EXPECT_EQ(left, bar.left);
    Mouse("Picture21", EventKind::MouseDown, 50);
    Mouse("Picture21", EventKind::MouseMove, 650);
    EXPECT_EQ(left + 600, bar.left);
    EXPECT_EQ(Main("Picture4").top, bar.top);
    // While the window is busy the release neither moves the bar nor lays the grid out again;
    // EndBusy closes the busy state opened here.
    BeginBusy();
    Mouse("Picture21", EventKind::MouseUp, 650);
    EXPECT_EQ(left + 600, bar.left);
    EXPECT_NE(left + 650, Main("Picture3").left);   // not laid out again
    EndBusy();
}

// Panel 10000 twips wide; chart of 100 columns, a 5-unit scroll bar.
TEST_F(SplittersTest, TimeLineSplitterGivesTheLegendTheShareWhereItWasDropped)
{
    ShowTimeSheetView();
    Main("PictureHolder2").width = 10000;
    ControlState& bar = Main("Picture22");
    bar.width = 100;
    g_TimelineColumns = 100;
    g_TimelineScrollBarWidth = 5;
    g_TimelineRowHeight = 2;
    g_TimelineVisibleRows = 20;
    bar.left = 0;
    // The legend's share is the bar's centre over the panel width, held at 67 %. The legend width
    // w then solves w / (w + 105) = 0.67, where 105 is the 100 columns plus the 5-unit scroll bar.
    Drag("Picture22", 8950);   // centre at 90 %: taken as 67 %
    EXPECT_EQ(213, g_TimelineLegendWidth);   // Int(6700 * 105 / 3300)
    EXPECT_EQ(6514, bar.left);               // 213 / 318 * 9800 - 50
    // A centre at 30 % is under the cap, so that share is used as it stands.
    bar.left = 2950;                         // centre at 30 %
    Drag("Picture22", 0);
    EXPECT_EQ(45, g_TimelineLegendWidth);    // Int(3000 * 105 / 7000)
}

}  // namespace
}  // namespace tw
