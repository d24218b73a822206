#include "timeline/TimeSheetLayout.h"

#include "timeline/TimeSheetControls.h"

#include "TimeSheetTestSupport.h"

namespace tw {
namespace {

using test::kMarch3;

class TimeSheetLayoutTest : public test::TimeSheetTest {};

// The geometry of each scale and size class after entering the view.
TEST_F(TimeSheetLayoutTest, GeometryByScaleAndSizeClass)
{
    struct Row {
        const char* name;
        const char* key;
        int16_t yearSpan;
        int16_t sizeClass;
        float columns, legend, visibleRows, buttonWidth, scrollWidth;
    };
    const Row rows[] = {
        // name, key, span, class, columns, legend, rows, button, scroll
        {"MonthClass1", kTimeSheetMonth, 1, 1, 31, 10, 15, 2, 1},
        {"WeekClass2", kTimeSheetWeek, 1, 2, 7, 2, 20, 0.5f, 0.3f},
        {"DayDefaultWindowClass3", kTimeSheetDay, 1, 3, 12, 4, 25, 0.75f, 0.3f},
        {"QuarterClass4", kTimeSheetQuarter, 1, 4, 12, 4, 30, 0.75f, 0.3f},
        {"OneYearClass5", kTimeSheetYear, 1, 5, 12, 3, 20, 0.75f, 0.3f},
        {"TwoYearsClass7", kTimeSheetYear, 2, 7, 24, 6, 25, 1.4f, 0.3f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_YearScaleSpan = row.yearSpan;
        g_DisplaySizeClass = row.sizeClass;
        Enter(row.key);
        EXPECT_EQ(row.columns, g_TimelineColumns);
        EXPECT_EQ(row.legend, g_TimelineLegendWidth);
        EXPECT_EQ(row.visibleRows, g_TimelineVisibleRows);
        EXPECT_EQ(row.buttonWidth, g_TimelineButtonWidth);
        EXPECT_EQ(row.scrollWidth, g_TimelineScrollBarWidth);
        EXPECT_EQ(2, g_TimelineSelRow);
        EXPECT_EQ(1, g_TimelineFirstRow);
    }
}

// The panel's controls lie inside it without overlapping: the buttons at the
// ends of the strip, the caption between them, the chart below and the scroll
// bar at its right.
TEST_F(TimeSheetLayoutTest, ControlsShareThePanelWithoutOverlap)
{
    for (const char* key : {kTimeSheetMonth, kTimeSheetWeek, kTimeSheetDay, kTimeSheetQuarter, kTimeSheetYear}) {
        SCOPED_TRACE(key);
        Enter(key);
        FormState& main = Form(kMainForm);
        const ControlState& panel = main[kTimeSheetPanel];
        const ControlState& chart = main[kTimeSheetChart];
        const ControlState& bar = main[kTimeSheetRowBar];
        const ControlState& caption = main[kTimeSheetCaption];
        EXPECT_NEAR(panel.width, chart.width + bar.width, 2);
        EXPECT_NEAR(chart.left + chart.width, bar.left, 2);
        EXPECT_LE(caption.top + caption.height, chart.top + 1);
        const ControlState& back = main["CommandT2(2)"];
        const ControlState& zoomIn = main["CommandT2(10)"];
        const ControlState& zoomOut = main["CommandT2(11)"];
        const ControlState& forward = main["CommandT2(3)"];
        EXPECT_LE(back.left + back.width, zoomIn.left + 1);
        EXPECT_LE(zoomIn.left + zoomIn.width, zoomOut.left + 1);
        EXPECT_LE(zoomOut.left + zoomOut.width, forward.left + 1);
        EXPECT_FALSE(main["CommandT2(4)"].visible);
    }
}

// A Day-scale step to a date with longer shifts widens the hour window, and
// the chart is laid out again for the new columns.
TEST_F(TimeSheetLayoutTest, DayScaleFollowsTheLeftDatesHourWindow)
{
    Enter(kTimeSheetDay);
    EXPECT_EQ(12, g_TimelineColumns);
    g_TimelineStartDate = kMarch3 + 5;   // Saturday: the default window
    RefreshTimeSheet();
    EXPECT_EQ(12, g_TimelineColumns);
    Surface& chart = CurrentServices().ControlSurface(kMainForm, kTimeSheetChart);
    EXPECT_DOUBLE_EQ(g_TimelineLegendWidth + 12, chart.ScaleWidth());
}

}  // namespace
}  // namespace tw
