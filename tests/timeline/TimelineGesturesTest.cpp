/*
 * Exercises the Timeline chart's mouse gestures and the arithmetic behind them. The span tests
 * call ComputeNewTaskSpan and NewTaskReadout directly on a bare TimelineTest. They turn a band's
 * left and right column positions into start and end dates with slot numbers, then check the text
 * shown while dragging. The gesture tests fire MouseDown, MouseMove and MouseUp at the chart over
 * the outlined subproject of TimelineEditingTest, then read back links, task records, grid
 * position and messages. Dragging one bar onto another links the two tasks, while a band drawn in
 * the empty area below the last row creates a task.
 */
#include "timeline/TimelineGestures.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "store/WorkFiles.h"
#include "timeline/TimelineBarHits.h"
#include "timeline/TimelineNewTask.h"

#include "TimelineEditingTestSupport.h"

#include <array>

namespace tw {
namespace {

using test::kMarch3;

// Both dates fall on a weekend, so spans measured from them show how a start on non-working time
// moves on to Monday.
const double kSunday2 = kMarch3 - 1;     // 2 March 2025
const double kMarch1 = kMarch3 - 2;      // a Saturday

class TimelineNewTaskSpanTest : public test::TimelineTest {};

// The standard day 8:00-12:00 and 13:00-17:00 (32 slots); the Day scale's hour
// window starts at 6:00, so column x is the hour from 6 + x.
TEST_F(TimelineNewTaskSpanTest, BandGivesStartAndEndOnEachScale)
{
    const double customDay = kMarch3 + 26;   // Saturday 29 March, working 8:00-12:00 and 13:00-17:00
    test::AddCustomWorkDay(customDay, test::Shifts(32, 47, 52, 67));
    // Each row gives the scale, the date of the chart's first column, the band's left and right
    // positions in columns, and the expected start and end as a date plus a slot of the working
    // day.
    struct Row {
        const char* name;
        TimelineScale scale;
        double leftDate, left, right;
        double start;
        int startSlot;
        double end;
        int endSlot;
    } rows[] = {
        {"MonthWholeDaysFromTheFirstWorkingDay", TimelineScale::Month, kMarch1, 2.4, 5.1, kMarch3, 0, kMarch3 + 3, 31},
        {"MonthStartOnAWeekendMovesOn", TimelineScale::Month, kMarch1, 0.5, 0.9, kMarch3, 0, kMarch3, 31},
        {"WeekPartOfADayInProportion", TimelineScale::Week, kSunday2, 1.5, 1.75, kMarch3, 16, kMarch3, 24},
        // Late Sunday into early Monday: both land on Monday, the end no earlier than the start.
        {"WeekSundayIntoMondayNeverEndsBeforeItStarts", TimelineScale::Week, kSunday2, 0.9, 1.1, kMarch3, 28, kMarch3, 28},
        {"DayHalfPastEightToOnePm", TimelineScale::Day, kMarch3, 2.5, 7.0, kMarch3, 2, kMarch3, 16},
        {"DayFivePmIsTheLastQuarterHour", TimelineScale::Day, kMarch3, 11.2, 12.0, kMarch3, 31, kMarch3, 31},
        {"DayOfOwnHoursEndsAtTheQuarterAfterTheEdge", TimelineScale::Day, customDay, 3.0, 4.0, customDay, 4, customDay, 8},
        {"QuarterSevenTwelfthsOfItsDaysAWeek", TimelineScale::Quarter, kMarch3, 1.0, 2.0, kMarch3 + 7, 0, kMarch3 + 14, 31},
        {"YearThirtyDaysAColumn", TimelineScale::Year, kMarch3 + 7, 1.0, 1.5, kMarch1 + 30, 0, kMarch1 + 45, 31},
    };
    // For example, the Month row starts from kMarch1. At 2.4 columns it lands on Monday 3 March,
    // taken from slot 0, and at 5.1 columns on kMarch3 + 3, ending at slot 31, the last of 32. On
    // the Week scale, 1.5 columns from Sunday is half way through Monday, slot 16, and 1.75 is
    // slot 24. On the Day scale, 2.5 is 8:30, two quarters past 8:00, giving slot 2, and 7.0 is
    // 13:00, giving slot 16 once the morning fills slots 0 to 15.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewTaskSpan span = ComputeNewTaskSpan(row.scale, row.leftDate, row.left, row.right, 92);
        EXPECT_DOUBLE_EQ(row.start, span.startDate);
        EXPECT_EQ(row.startSlot, span.startSlot);
        EXPECT_DOUBLE_EQ(row.end, span.endDate);
        EXPECT_EQ(row.endSlot, span.endSlot);
        // Every span in this table starts on working time, so each readout must have text; an
        // empty readout is kept for refusals.
        EXPECT_FALSE(NewTaskReadout(span).empty());
    }
}

TEST_F(TimelineNewTaskSpanTest, ReadoutRefusesAStartOnNonWorkingTime)
{
    const double customDay = kMarch3 + 5;
    test::AddCustomWorkDay(customDay, test::Shifts(32, 47, 52, 67));
    AddHoliday(kMarch3 + 1);
    struct Row {
        const char* name;
        double leftDate, left;
    } rows[] = {{"AfterTheLastQuarterOfADayOfOwnHours", customDay, 11.0}, {"OnAHoliday", kMarch3 + 1, 3.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ("", NewTaskReadout(ComputeNewTaskSpan(TimelineScale::Day, row.leftDate, row.left, row.left + 1, 92)));
    }
}

TEST_F(TimelineNewTaskSpanTest, ReadoutLinesEndWithLineFeedAndReturn)
{
    // From Sunday, 1.5 columns is half way through Monday, slot 16, shown as 1:00 PM because the
    // morning shift holds slots 0 to 15. 2.25 columns is a quarter into Tuesday, slot 8, and the
    // end time shows that slot's close, 10:15 AM. The lines are joined by line feed first, then
    // return.
    NewTaskSpan span = ComputeNewTaskSpan(TimelineScale::Week, kSunday2, 1.5, 2.25, 92);
    EXPECT_EQ("Create Task\n\rStart Date = " + ShortDateText(kMarch3) + "\n\rStart Time = 01:00 PM\n\rEnd Date   = " +
                  ShortDateText(kMarch3 + 1) + "\n\rEnd Time   = 10:15 AM",
              NewTaskReadout(span));
}

class TimelineGesturesTest : public test::TimelineEditingTest {
protected:
    // Sends a left-button event to the chart in the chart's own coordinates, the same units as
    // g_TimelineBarBoxes.
    static void Mouse(EventKind kind, double x, double y)
    {
        ControlEvent mouse;
        mouse.kind = kind;
        mouse.button = kLeftButton;
        mouse.x = x;
        mouse.y = y;
        FireEvent(kTimelineForm, kTimelineChart, mouse);
    }
    // The drag passes through the midpoint, so the chart sees at least one move between the press
    // and the release.
    static void Drag(double x1, double y1, double x2, double y2)
    {
        Mouse(EventKind::MouseDown, x1, y1);
        Mouse(EventKind::MouseMove, (x1 + x2) / 2, (y1 + y2) / 2);
        Mouse(EventKind::MouseMove, x2, y2);
        Mouse(EventKind::MouseUp, x2, y2);
    }
    // The middle of the bar drawn in a grid row.
    static std::array<double, 2> BarOf(int gridRow)
    {
        // A grid row's bar lies on y = row - topRow + 2.5, so with the grid at its top, row 5 sits
        // at 6.5. The first box spanning that y is taken as the bar, and x is its middle.
        double y = gridRow - Grid().topRow + 2.5;
        for (const ChartBox& box : g_TimelineBarBoxes)
            if (box.y <= y && y <= box.y + box.height) return {box.x + box.width / 2, y};
        ADD_FAILURE() << "no bar in row " << gridRow;
        return {0, 0};
    }
    // Slots 1 to 5 hold the predecessors in order. This reads the working copy in the subproject
    // files.
    static std::array<int16_t, 5> Predecessors(int16_t task)
    {
        TaskLinksRecord links = GetLinks(g_SubprojectFiles, task);
        return {links.Slot[1], links.Slot[2], links.Slot[3], links.Slot[4], links.Slot[5]};
    }
    // Reads the same record from the store copy, keyed by subproject and task, so a refusal can be
    // checked in both copies.
    static std::array<int16_t, 5> StoredPredecessors(int16_t task)
    {
        TaskLinksRecord links = GetLinks(g_StoreFiles, StoreRecord(g_CurrentSubproject, task));
        return {links.Slot[1], links.Slot[2], links.Slot[3], links.Slot[4], links.Slot[5]};
    }
    // Chart y of the first row below the last grid row.
    static double BelowTheRows() { return g_TimelineRowCount - Grid().topRow + 3.5; }
};

TEST_F(TimelineGesturesTest, DraggingOneBarOntoAnotherLinksAndReschedules)
{
    Open();
    // Brickwork ends on kMarch3 + 7. Once it becomes Tiles' second predecessor beside Rafters,
    // Tiles is pushed to start on kMarch3 + 8, and the grid's date column shows it.
    auto brickwork = BarOf(5), tiles = BarOf(8);
    Drag(brickwork[0], brickwork[1], tiles[0], tiles[1]);
    EXPECT_EQ((std::array<int16_t, 5>{4, 3, 0, 0, 0}), Predecessors(5));
    EXPECT_DOUBLE_EQ(kMarch3 + 8, Task(5).StartDate);
    EXPECT_EQ(ShortDateText(kMarch3 + 8), Grid().Text(8, 3));
    EXPECT_EQ(8, Grid().row);
    EXPECT_FALSE(Window()["LinkLine"].visible);
    // After the release the link line is hidden and the drag source is cleared to 0, so the next
    // press starts without a source.
    EXPECT_EQ(0, g_LinkDragSourceTask);
    EXPECT_EQ(-1, g_ProjectDirty);
    EXPECT_TRUE(services->messages.empty());
}

// The edit box shows a name while the grid's name column is current: the link's
// recalculation commits the selected task's duration, not that name.
TEST_F(TimelineGesturesTest, LinkWhileANameIsInTheEditBoxShowsNoDurationError)
{
    Open();
    // Column 1 of grid row 2 puts Survey's name into the edit box before the drag links Rafters,
    // grid row 7, ahead of Clear site, grid row 3.
    ClickCell(2, 1);
    ASSERT_EQ("Survey", EditBox().text);
    auto rafters = BarOf(7), clear = BarOf(3);
    Drag(rafters[0], rafters[1], clear[0], clear[1]);
    EXPECT_EQ((std::array<int16_t, 5>{1, 4, 0, 0, 0}), Predecessors(2));
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(1, Task(4).DurationDays);
}

TEST_F(TimelineGesturesTest, LinkByDragRefusals)
{
    struct Row {
        const char* name;
        int16_t source, target;
        const char* message;
        const char* title;
    } rows[] = {
        {"LoopBack", 5, 4, "Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop", "Error"},
        {"SixthPredecessor", 1, 3, "A Task Cannot Have More Than 5 Predecessors", "Warning"},
        {"OntoItself", 3, 3, nullptr, nullptr},
        {"NoSource", 0, 3, nullptr, nullptr},
    };
    // Brickwork's slot 1 already holds Clear site, so filling slots 2 to 5 with Rafters leaves it
    // no free slot. LoopBack asks for Tiles before Rafters, while Rafters is already Tiles'
    // predecessor.
    for (int slot = 2; slot <= 5; ++slot) Link(3, 4, slot);
    Renumber();
    Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        services->messages.clear();
        const auto before = Predecessors(row.target);
        int16_t source = row.source, target = row.target;
        // Each refusal must leave the target's slots unchanged in both copies. OntoItself and
        // NoSource, where source 0 means no bar was picked, are refused without any message.
        AddLinkByDrag(source, target);
        EXPECT_EQ(before, Predecessors(row.target));
        EXPECT_EQ(before, StoredPredecessors(row.target));
        if (!row.message) {
            EXPECT_TRUE(services->messages.empty());
            continue;
        }
        ASSERT_EQ(1u, services->messages.size());
        EXPECT_EQ(row.message, services->messages[0].prompt);
        EXPECT_EQ(row.title, services->messages[0].title);
    }
}

TEST_F(TimelineGesturesTest, ReleaseBetweenBarsLinksNothingAndSelectsTheRow)
{
    Open();
    auto survey = BarOf(2);
    // The release at x 20 on row 5's line finds no bar, so Clear site keeps only Survey and row 5
    // becomes current.
    Drag(survey[0], survey[1], 20, 5 - Grid().topRow + 2.5);
    EXPECT_EQ((std::array<int16_t, 5>{2, 0, 0, 0, 0}), Predecessors(3));
    EXPECT_EQ(5, Grid().row);
    // A click at y 1, above the first row's line at 2.5, still selects row 1.
    Mouse(EventKind::MouseDown, 20, 1);
    Mouse(EventKind::MouseUp, 20, 1);
    EXPECT_EQ(1, Grid().row);
    // y 8.5 is row 7's line with the grid at its top.
    Mouse(EventKind::MouseDown, 25, 8.5);
    Mouse(EventKind::MouseUp, 25, 8.5);
    EXPECT_EQ(7, Grid().row);
}

TEST_F(TimelineGesturesTest, BandBelowTheLastRowCreatesATaskWithItsDates)
{
    Open();
    // One row under the last task row there is no bar, so the press starts a new-task band and
    // shows Label3.
    const double y = BelowTheRows();
    Mouse(EventKind::MouseDown, 3.2, y);
    EXPECT_TRUE(Window()["Label3"].visible);
    // A move of 0.1 column is too small for the readout in Label4. At 7.5 the readout appears and
    // begins with its "Create Task" line.
    Mouse(EventKind::MouseMove, 3.3, y);
    EXPECT_FALSE(Window()["Label4"].visible);
    Mouse(EventKind::MouseMove, 7.5, y);
    EXPECT_TRUE(Window()["Label4"].visible);
    EXPECT_EQ(0u, Window()["Label4"].caption.find("Create Task"));
    Mouse(EventKind::MouseMove, 1.0, y);   // pulled back: the band never reaches left
    // Released after being pulled back, the band covers one day, kMarch3 + 3. That day becomes
    // both the start and end of task 6, placed in outline row 2, column 2, after Tiles.
    EXPECT_DOUBLE_EQ(0.25, g_NewTaskBand.width);
    Mouse(EventKind::MouseUp, 1.0, y);
    ASSERT_EQ(6, g_TaskCount);
    EXPECT_EQ("New Task", Name(6));
    EXPECT_EQ((std::array<int, 2>{2, 2}), (std::array<int, 2>{Task(6).Row, Task(6).Col}));
    EXPECT_DOUBLE_EQ(kMarch3 + 3, Task(6).StartDate);
    EXPECT_DOUBLE_EQ(kMarch3 + 3, Task(6).EndDate);
    EXPECT_FALSE(Window()["Label3"].visible);
    EXPECT_FALSE(Window()["Label4"].visible);
    // The grid then stands on the new task's name cell, with all eight characters of "New Task"
    // selected so typing replaces them.
    EXPECT_EQ(g_TimelineRowCount, Grid().row);
    EXPECT_EQ(1, Grid().col);
    EXPECT_EQ("New Task", EditBox().text);
    EXPECT_EQ(8, EditBox().selLength);
    EXPECT_EQ(-1, g_ProjectDirty);
}

TEST_F(TimelineGesturesTest, BandThatNeverGrewCreatesNothing)
{
    Open();
    // A band from 3.2 to 3.25 never grows past its starting width, so the release adds no task.
    Drag(3.2, BelowTheRows(), 3.25, BelowTheRows());
    EXPECT_EQ(5, g_TaskCount);
}

TEST_F(TimelineGesturesTest, BandStartingOnNonWorkingTimeIsCancelled)
{
    // On the Day scale with the chart starting on a Saturday, the band's start is non-working
    // time. The drop is refused with a Note, and Label3 is hidden again.
    g_TimelineScaleChoice = kScaleByDay;
    Open();
    g_TimelineStartDate = kMarch3 + 5;   // a Saturday
    RedrawTimeline();
    Drag(3, BelowTheRows(), 6, BelowTheRows());
    EXPECT_EQ(5, g_TaskCount);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Cannot start a task at a non-working time.", services->messages[0].prompt);
    EXPECT_EQ("Note", services->messages[0].title);
    EXPECT_FALSE(Window()["Label3"].visible);
}

TEST_F(TimelineGesturesTest, BandInAFullSubprojectShowsTheLimit)
{
    // Tasks 6 up to g_MaxTasks fill outline rows 3 and on, 90 columns to a row. The grid is then
    // scrolled near its end and the chart rescaled, so the area below the last row is in view.
    for (int t = 6; t <= g_MaxTasks; ++t) AddTask({"Task", 3 + t / 90, t % 90, kMarch3, 0, kMarch3, 31, 1});
    Renumber();
    Open();
    Grid().topRow = g_TimelineRowCount - 3;
    ScaleTimelineChart();
    Drag(3.2, BelowTheRows(), 6, BelowTheRows());
    EXPECT_EQ(g_MaxTasks, g_TaskCount);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Notice", services->messages[0].title);
}

TEST_F(TimelineGesturesTest, NoBandInTheResourceModes)
{
    // In "resources" mode a press at y 12.5 starts no band. The release selects grid row 11, whose
    // line lies at 12.5 with the grid at its top.
    g_TimelineMode = "resources";
    Open();
    Mouse(EventKind::MouseDown, 3, 12.5);
    EXPECT_FALSE(Window()["Label3"].visible);
    EXPECT_FALSE(g_NewTaskDragActive);
    Mouse(EventKind::MouseUp, 3, 12.5);
    EXPECT_EQ(11, Grid().row);
}

}  // namespace
}  // namespace tw
