#include "timeline/TimelineWindow.h"

#include "app/Options.h"
#include "app/Values.h"
#include "windowmodels/Events.h"
#include "planning/NumberingStyle.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineScale.h"

#include "TimelineTestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

using test::kMarch3;

class TimelineWindowLogicTest : public test::TimelineTest {
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        Form(kMainForm)["Label24"].caption = "Days";
        g_TaskNumberingStyle = 1;
        g_TimelineScaleChoice = kScaleByMonth;
        for (int t = 0; t < 5; ++t) AddTask({"Task " + std::to_string(t + 1), t, 0, kMarch3 + t, 0, kMarch3 + t + 2, 31, 3});
        Renumber();
    }
    static FormState& Window() { return Form(kTimelineForm); }
    static GridState& Grid() { return Form(kTimelineForm)[kTimelineGrid].grid; }
};

TEST_F(TimelineWindowLogicTest, OpensHidingTheMainWindowAtTheEarliestStart)
{
    Form(kMainForm).visible = true;
    g_CurrentTask = 3;
    OpenTimelineWindow();
    EXPECT_FALSE(Form(kMainForm).visible);
    EXPECT_TRUE(Window().visible);
    EXPECT_DOUBLE_EQ(kMarch3, g_TimelineStartDate);
    EXPECT_EQ(kTimeSheetMonth, g_CurrentView);
    EXPECT_EQ(0, g_CurrentTask);
    EXPECT_EQ(1, Grid().row);
    EXPECT_EQ(1, Grid().col);
    EXPECT_EQ("Task 1", Grid().Text(1, 1));
    EXPECT_EQ(0, g_Timeline2GridUpdateDepth);
    EXPECT_FALSE(Window()["m3_MultipleProjects"].visible);
    EXPECT_TRUE(Window()["PB1(10)"].enabled);
}

TEST_F(TimelineWindowLogicTest, WithoutTasksItOpensTwentyFiveYearsAhead)
{
    g_TaskCount = 0;
    int year, month, day;
    DateParts(Today(), year, month, day);
    EXPECT_DOUBLE_EQ(DateSerial(year + 25, month, day), EarliestTimelineTaskStart());
}

TEST_F(TimelineWindowLogicTest, CaptionAndContentModeMarks)
{
    struct Row {
        const char* name;
        int16_t subprojects;
        const char* mode;
        const char* caption;
        bool tasks, resources, byTask;
    } rows[] = {
        {"OneSubprojectShowsTheProject", 1, "tasks", "Plant", true, false, false},
        {"SeveralAddTheSubprojectPadded", 2, "resources", "Plant\\Project 1           ", false, true, false},
        {"AnyOtherModeChecksTasks", 1, "gantt", "Plant", true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_SubprojectCount = row.subprojects;
        g_TimelineMode = row.mode;
        RebuildTimelineView();
        EXPECT_EQ(row.caption, Window().caption);
        EXPECT_EQ(row.tasks, Window()["m3_TimelineTasks"].checked);
        EXPECT_EQ(row.resources, Window()["m3_ResourcesSummary"].checked);
        EXPECT_EQ(row.byTask, Window()["m3_ResourcesByTask"].checked);
    }
}

// The layout of the window as it loads (9600 x 7200 twips, grid panel 7200 wide
// after the first redraw, tool strip 495 high, outline strip 345, status bar 300):
// the window widens until the chart panel holds its navigation strip (6900).
TEST_F(TimelineWindowLogicTest, LaysOutGridSplitterAndChartPanel)
{
    OpenTimelineWindow();
    FormState& window = Window();
    EXPECT_EQ(7200, window["Picture5"].width);
    EXPECT_EQ(495 + 345 + 30, window[kTimelineGrid].top);
    EXPECT_EQ(7200 - 495 - 345 - 300 - 700, window[kTimelineGrid].height);
    EXPECT_EQ(7200, window["Picture1"].left);
    EXPECT_EQ(7260, window["Picture2"].left);
    EXPECT_EQ(7260 + 6900 + 200, window.width);
    EXPECT_EQ(6900, window["Picture2"].width);
    EXPECT_EQ(345 + 40, window[kTimelineChart].top);
    EXPECT_EQ(window["Picture2"].width - 375, window["Command1(1)"].left);
    EXPECT_EQ(750, window["Command1(10)"].left);
    EXPECT_EQ(1500, window["Command1(10)"].width);
    EXPECT_EQ(window["Picture2"].left, window["Picture7"].left);   // the cost panel lies over the chart panel
    EXPECT_EQ(0x80FFFF, Grid().backColor);
}

TEST_F(TimelineWindowLogicTest, NarrowWindowWidensOnlyInTheNormalState)
{
    OpenTimelineWindow();
    for (int state : {0, 2}) {
        SCOPED_TRACE(state);
        Window().width = 5000;
        Window().windowState = state;
        RefreshTimelineWindow();
        EXPECT_EQ(state == 0 ? 7200 + 60 + 200 + 6900 : 5000, Window().width);   // grid panel, splitter, navigation strip
        EXPECT_GE(Window()["Picture2"].width, 500);
        if (state != 0) continue;
        // The strip's buttons and read-out lie side by side, none over another.
        FormState& w = Window();
        EXPECT_LE(w["Command1(10)"].left + w["Command1(10)"].width, w["Label1"].left);
        EXPECT_LE(w["Label1"].left + w["Label1"].width, w["Command1(11)"].left);
        EXPECT_GE(w["Label1"].width, 2400);
    }
}

TEST_F(TimelineWindowLogicTest, RefreshHeldBackChangesNothing)
{
    OpenTimelineWindow();
    Window()[kTimelineChart].top = 1;
    g_TimelineRefreshEnabled = 0;
    EnterGridUpdate();
    RefreshTimelineWindow();
    EXPECT_EQ(1, Window()[kTimelineChart].top);
    EXPECT_EQ(1, g_Timeline2GridUpdateDepth);
    g_TimelineRefreshEnabled = -1;
}

TEST_F(TimelineWindowLogicTest, GridUpdateBracketsNestAndNeverGoBelowZero)
{
    EnterGridUpdate();
    EnterGridUpdate();
    LeaveGridUpdate();
    EXPECT_EQ(-1, g_Timeline2GridUpdating);
    LeaveGridUpdate();
    LeaveGridUpdate();
    EXPECT_EQ(0, g_Timeline2GridUpdating);
    EXPECT_EQ(0, g_Timeline2GridUpdateDepth);
    EnterGridUpdate();
    EXPECT_EQ(1, g_Timeline2GridUpdateDepth);
}

// A redraw keeps the grid selection; a column past the mode's last is clamped.
TEST_F(TimelineWindowLogicTest, RedrawKeepsTheSelectionWithinTheColumns)
{
    AddResource("Crane", 1);
    OpenTimelineWindow();
    SetGridRow(kTimelineForm, kTimelineGrid, 3);
    SetGridCol(kTimelineForm, kTimelineGrid, 5);
    RedrawTimeline();
    EXPECT_EQ(3, Grid().row);
    EXPECT_EQ(5, Grid().col);
    g_TimelineMode = "resources";
    RedrawTimeline();
    EXPECT_EQ(0, Grid().col);
}

// Rows counted from the grid's top row as far as they show, the last one perhaps
// cut off (the fraction then negative); when the rows end above the grid's bottom
// the last whole one gives way to a part of a row.
TEST_F(TimelineWindowLogicTest, VisibleRowsFollowTheGridHeight)
{
    OpenTimelineWindow();
    struct Row {
        const char* name;
        int gridRows;   // heading included
        int height;
        int shown;
        float fraction;
    } rows[] = {
        // heading 480, rows 240 twips; 320 twips of the grid hold no row
        {"LastRowCutOff", 400, 480 + 10 * 240 + 100, 11, (100 - 240 - 320) / 240.0f},
        {"RowsEndAboveTheBottom", 6, 480 + 10 * 240, 4, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Grid().SetRows(row.gridRows);
        Window()[kTimelineGrid].height = row.height;
        CountTimelineVisibleRows();
        EXPECT_EQ(row.shown, g_Timeline2GridRowsShown);
        EXPECT_FLOAT_EQ(row.fraction, g_Timeline2RowFraction);
    }
}

TEST_F(TimelineWindowLogicTest, StepButtonClickMovesTheLeftDate)
{
    OpenTimelineWindow();
    ControlEvent click;
    click.kind = EventKind::Click;
    FireEvent(kTimelineForm, "Command1(3)", click);   // ">" in the Month scale: a day
    EXPECT_DOUBLE_EQ(kMarch3 + 1, g_TimelineStartDate);
    EXPECT_EQ("Mar  2025 -> Apr  2025", Window()["Label1"].caption);
}

// The numbers in the grid follow a new numbering style at once.
TEST_F(TimelineWindowLogicTest, NumberingStyleRefillsTheGrid)
{
    SetOutlineRow(1, 1, "Phase");
    OpenTimelineWindow();
    EXPECT_EQ("1", Grid().Text(1, 0));
    SetTaskNumberingStyle(3);
    EXPECT_EQ("1.0", Grid().Text(1, 0));    // the outline item
    EXPECT_EQ("  1.0.1", Grid().Text(2, 0));   // its task
}

// A redraw that changes no setting leaves the preferences file alone.
TEST_F(TimelineWindowLogicTest, PreferencesWrittenOnlyWhenASettingChanged)
{
    OpenTimelineWindow();
    WriteBytes(Path("pelgor.prf"), "unchanged");
    RedrawTimeline();
    EXPECT_EQ("unchanged", ReadBytes(Path("pelgor.prf")));
    g_TimelineShowTaskNotes = -1;
    RedrawTimeline();
    EXPECT_NE(std::string::npos, ReadBytes(Path("pelgor.prf")).find("SHOWTASKINTIMELINENOTEST"));
}

}  // namespace
}  // namespace tw
