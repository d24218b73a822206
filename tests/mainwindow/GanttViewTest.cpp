#include "mainwindow/GanttView.h"

#include "mainwindow/MainLayout.h"
#include "app/Options.h"
#include "charts/GanttChart.h"
#include "charts/GanttPainters.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/Views.h"
#include "windowmodels/Events.h"

#include "../timeline/TimelineTestSupport.h"
#include "app/WindowNames.h"
#include "charts/GanttControls.h"
#include "reports/PrintDialogControls.h"

namespace tw {
namespace {

using test::kMarch3;

// Outline rows 1 and 2 labelled; tasks A and B on row 1, C on row 2:
// the map is row 1, A, B, row 2, C.
class GanttViewTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        SetOutlineRow(1, 1, "Design");
        SetOutlineRow(2, 1, "Build");
        AddTask({"A", 0, 0, kMarch3, 0, kMarch3 + 4});
        AddTask({"B", 0, 1, kMarch3 + 5, 0, kMarch3 + 9});
        AddTask({"C", 1, 0, kMarch3 + 10, 0, kMarch3 + 60});
        Renumber();
        g_TaskNumberingStyle = 2;
        g_DisplaySummaryInfo = -1;
        g_DisplaySizeClass = 1;
        Main().visible = true;
    }
    static FormState& Main() { return Form(kMainForm); }
    static void Click(const char* form, const std::string& control) { FireEvent(form, control, EventKind::Click); }
};

// The pointer is one chart row high at every size class, so it stays beside the
// row it names however many rows the page has.
TEST_F(GanttViewTest, RowPointerIsOneRowHighAtEverySizeClass)
{
    for (int16_t sizeClass = 1; sizeClass <= 7; ++sizeClass) {
        SCOPED_TRACE(sizeClass);
        g_DisplaySizeClass = sizeClass;
        EnterGanttView();
        g_GanttSelRow = 3;   // two rows below the first
        PlaceGanttRowPointer();
        const CanvasLayout& canvas = g_CanvasLayout;
        double twipsPerUnit = canvas.height / (canvas.scaleBottom - canvas.scaleTop);
        const ControlState& pointer = Main()["Label21"];
        EXPECT_TRUE(pointer.visible);
        EXPECT_NEAR(10 * twipsPerUnit, pointer.height, 1);
        EXPECT_NEAR((20 + 20 - canvas.scaleTop) * twipsPerUnit, pointer.top, 1);
        EXPECT_EQ(0, pointer.left);   // in the margin left of the titles
    }
}

// Entering again (a resize, a wider title column) takes the title columns from
// the class's step, never from the step of the entry before, and never below 1.
TEST_F(GanttViewTest, PeriodColumnsDoNotShrinkOnEveryEntry)
{
    struct Case {
        const char* name;
        int16_t sizeClass;
        int titleColumns;
        int16_t step;
    } cases[] = {
        {"ClassOneStartWidth", 1, 5, 20}, {"ClassOneWiderTitles", 1, 8, 17}, {"ClassFiveKeepsClassOneStep", 5, 8, 17},
        {"ClassSixAgain", 6, 8, 17},      {"TitlesWiderThanTheChart", 7, 20, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_DisplaySizeClass = c.sizeClass;
        Main()["HScroll3"].value = c.titleColumns;
        EnterGanttView();
        EnterGanttView();
        EXPECT_EQ(c.step, g_GanttStepDays);
        EXPECT_GT(g_GanttPeriodCount, 0);
    }
    EXPECT_EQ(1, GanttStepAfterTitles(5, 20));
}

// The selected entry names the current task; an outline row, or a place past
// the map, leaves none.
TEST_F(GanttViewTest, SelectionMakesTheTaskCurrent)
{
    EnterGanttView();
    struct Case {
        const char* name;
        int16_t row;
        int16_t task;
    } cases[] = {{"OutlineRow", 1, 0}, {"TaskB", 3, 2}, {"TaskC", 5, 3}, {"PastTheMap", 6, 0}, {"PastTheLimit", 401, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_GanttSelRow = c.row;
        ApplyGanttSelection();
        EXPECT_EQ(c.task, g_CurrentTask);
        EXPECT_EQ(c.task != 0, Main()["Picture2"].enabled);
    }
}

TEST_F(GanttViewTest, EnteringDrawsFromTheFirstPeriodWithTheRowMapRanges)
{
    g_GanttScaleDays = -1;
    EnterGanttView();
    EXPECT_EQ("gantt_n", g_CurrentView);
    EXPECT_EQ(0, g_CurrentTask);   // entry 1 is an outline row
    EXPECT_EQ(5, g_ReportRowCount);
    EXPECT_EQ(80, g_GanttPeriodCount);   // 61 days from task 1's start in steps of 20
    EXPECT_EQ(60, Main()["HScroll1"].max);
    EXPECT_EQ(5, Main()["VScroll1"].max);
    EXPECT_TRUE(Main()["Picture14"].visible);
    EXPECT_TRUE(Main()["Picture16"].visible);
    EXPECT_TRUE(Main()["Picture1"].visible);
    EXPECT_FALSE(Main()["m1_Gantt_norm"].enabled);
    EnterPlanningView(true);
    EXPECT_FALSE(Main()["Label21"].visible);
}

// The scale switches both ways from the first period and row; the selection
// moves back onto the page with it.
TEST_F(GanttViewTest, TimeScaleCommandSwitchesDaysAndWeeks)
{
    g_GanttScaleDays = -1;
    EnterGanttView();
    g_GanttFirstPeriod = 9;
    g_GanttFirstRow = g_GanttSelRow = 4;
    Click(kMainForm, "M1_TimeScale");
    EXPECT_EQ(0, g_GanttScaleDays);
    EXPECT_EQ("Gantt TimeScale = Weeks", Main()["M1_TimeScale"].caption);
    EXPECT_EQ(1, g_GanttFirstPeriod);
    EXPECT_EQ(1, g_GanttFirstRow);
    EXPECT_EQ(4, g_GanttSelRow);   // still on the page of 12 rows
    EXPECT_EQ(1, Main()["HScroll1"].max);   // 80 days are 11 weeks, fewer than the 20 columns
    Click(kMainForm, "M1_TimeScale");
    EXPECT_EQ(-1, g_GanttScaleDays);
    EXPECT_EQ("Gantt TimeScale = Days", Main()["M1_TimeScale"].caption);
    EnterPlanningView(true);
    int rows = Main()["VScroll1"].max;
    ASSERT_NE(g_ReportRowCount, rows);
    Click(kMainForm, "M1_TimeScale");   // from another view: the scale alone
    EXPECT_EQ(0, g_GanttScaleDays);
    EXPECT_EQ(rows, Main()["VScroll1"].max);
    EXPECT_EQ("entry", g_CurrentView);
}

// The chart has the scroll panels of the other charts along its right and
// bottom edges: they move the first row (the selection keeps its place on the
// page) and the first period, and their thumbs follow the keys.
TEST_F(GanttViewTest, ScrollPanelsMoveTheChartAndFollowItsKeys)
{
    for (int n = 4; n <= 40; ++n) AddTask({"T" + std::to_string(n), 1 + n, 0, kMarch3, 0, kMarch3 + 1});
    Renumber();
    g_GanttScaleDays = -1;
    EnterGanttView();
    const ControlState& canvas = Main()["Picture1"];
    const ControlState& vertical = Main()["Picture14"];
    const ControlState& horizontal = Main()["Picture16"];
    EXPECT_EQ(canvas.left + canvas.width, vertical.left);
    EXPECT_EQ(canvas.top + canvas.height, horizontal.top);
    EXPECT_EQ(canvas.width, horizontal.width);
    g_GanttSelRow = 3;
    ClickScrollTrack(ScrollAxis::Vertical, vertical.height);   // a page of the track down
    EXPECT_GT(g_GanttFirstRow, 1);
    EXPECT_LE(g_GanttFirstRow, g_ReportRowCount - g_GanttPageRows + 1);
    EXPECT_EQ(g_GanttFirstRow + 2, g_GanttSelRow);
    ClickScrollTrack(ScrollAxis::Horizontal, horizontal.width);
    EXPECT_GT(g_GanttFirstPeriod, 1);
    ControlEvent home;
    home.kind = EventKind::KeyUp;
    home.keyCode = kKeyPageUp;
    for (int i = 0; i < 10; ++i) FireEvent(kMainForm, "Picture1", home);
    EXPECT_EQ(1, g_GanttFirstRow);
    EXPECT_EQ(Main()["Command2(0)"].height, Main()["Command2(2)"].top);   // the thumb back at the start
}

// The menu and the navigator's Print open the chart print dialog, whose Print
// prints the chart (to the PDF file asked for) and closes it.
TEST_F(GanttViewTest, PrintOpensTheChartPrintDialog)
{
    EnterGanttView();
    for (const auto& [form, control] : {std::pair{kMainForm, "M1_PrintPrinter"}, {kGanttNavigator, "Command1(5)"}}) {
        SCOPED_TRACE(control);
        services->messages.clear();
        services->fileAnswers = {Path("gantt.pdf")};
        Click(form, control);
        EXPECT_TRUE(Form(kChartPrintDialog).visible);
        Click(kChartPrintDialog, "Command1(0)");
        EXPECT_TRUE(services->messages.empty());
        EXPECT_TRUE(services->fileAnswers.empty());   // the PDF printer asked for its file
        EXPECT_FALSE(Form(kChartPrintDialog).visible);
    }
}

// The navigation window pages the chart by whole pages of periods and rows,
// and back to the first where less than a page lies before.
TEST_F(GanttViewTest, NavigationWindowPagesTheChart)
{
    for (int n = 4; n <= 40; ++n) AddTask({"T" + std::to_string(n), 1 + n, 0, kMarch3, 0, kMarch3 + 1});
    Renumber();
    g_GanttScaleDays = -1;
    EnterGanttView();
    OpenGanttNavigator();
    EXPECT_FALSE(Main().enabled);
    struct Step {
        const char* name;
        int button;
        int16_t firstPeriod, firstRow;
    } steps[] = {
        // 80 days in steps of 20 columns; 79 map entries in pages of 12 rows
        {"NextPeriods", 1, 21, 1}, {"NextPeriodsAgain", 1, 41, 1}, {"NextPeriodsAtTheEnd", 1, 61, 1},
        {"NoFurther", 1, 61, 1},   {"PeriodsBack", 0, 41, 1},      {"RowsDown", 3, 41, 13},
        {"RowsUp", 2, 41, 1},      {"NoRowsAbove", 2, 41, 1},      {"Timescale", 6, 1, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Click(kGanttNavigator, ControlName("Command1", step.button));
        EXPECT_EQ(step.firstPeriod, g_GanttFirstPeriod);
        EXPECT_EQ(step.firstRow, g_GanttFirstRow);
        EXPECT_GE(g_GanttSelRow, g_GanttFirstRow);
        EXPECT_LT(g_GanttSelRow, g_GanttFirstRow + g_GanttPageRows);
    }
    EXPECT_EQ(0, g_GanttScaleDays);
    g_GanttFirstPeriod = 5;
    Click(kGanttNavigator, "Command1(0)");
    EXPECT_EQ(1, g_GanttFirstPeriod);   // less than a page before: back to the first
    Click(kGanttNavigator, "Command1(4)");
    EXPECT_TRUE(Main().enabled);
    EXPECT_FALSE(Form(kGanttNavigator).visible);
}

}  // namespace
}  // namespace tw
