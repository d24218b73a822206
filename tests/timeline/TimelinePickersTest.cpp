/*
 * Checks how clicks on the timeline grid open the date or time picker. It covers which cells open
 * one, the caller key and select-button caption each sets, and the date the picker starts on. It
 * also checks that the main window's boxes are loaded from the clicked row, the Important colour,
 * and the popup end-time item returning to its column. Nothing must open during a code update, in
 * resource modes, or with the option off. SetUp opens the window. ClosePickers shuts any open
 * picker and re-enables the timeline window, which an open picker leaves disabled.
 */
#include "timeline/TimelinePickers.h"

#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/DatePicker.h"
#include "calendarwindows/TimePicker.h"
#include "store/WorkFiles.h"

#include "TimelineEditingTestSupport.h"
#include "app/WindowNames.h"

namespace tw {
namespace {

using test::kMarch3;

class TimelinePickersTest : public test::TimelineEditingTest {
protected:
    void SetUp() override
    {
        TimelineEditingTest::SetUp();
        Open();
    }
    static bool DatePickerOpen() { return Form(kCalendarForm).visible; }
    static bool TimePickerOpen() { return Form(kTimePickerForm).visible; }
    static void ClosePickers()
    {
        if (TimePickerOpen()) TimePickerButtonClick(1);
        if (DatePickerOpen()) CancelDatePick();
        // An open picker disables the timeline window, so it is re-enabled here for the next table
        // row.
        Form(kTimelineForm).enabled = true;
    }
};

// Survey (grid row 2) has no predecessor; Clear site (grid row 3) follows Survey.
TEST_F(TimelinePickersTest, EachDateAndTimeCellOpensItsPickerWithItsKey)
{
    // Columns 2 to 6 are duration, start date, start time, end date and end time. Clear site's
    // start cells open nothing, since it follows Survey, but its end cells do. Grid row 4 is an
    // outline item and never opens a picker.
    struct Row {
        const char* name;
        int row, col;
        bool opens;
        const char* key;
        const char* caption;   // the select button's
    } rows[] = {
        {"StartDate", 2, 3, true, "F_Main1startdate", "Select As Start Date"},
        {"StartTime", 2, 4, true, "F_Main1starthours", "Select As Start Time"},
        {"EndDate", 2, 5, true, "f_Main1enddate", "Select As End Date"},
        {"EndTime", 2, 6, true, "F_Main1endhours", "Select As End Time"},
        {"StartDateOfALinkedTask", 3, 3, false, "", ""},
        {"StartTimeOfALinkedTask", 3, 4, false, "", ""},
        {"EndDateOfALinkedTask", 3, 5, true, "f_Main1enddate", "Select As End Date"},
        {"EndTimeOfALinkedTask", 3, 6, true, "F_Main1endhours", "Select As End Time"},
        {"Duration", 2, 2, false, "", ""},
        {"OutlineItem", 4, 3, false, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g_CallerForm.clear();
        g_ProjectDirty = 0;
        ClickCell(row.row, row.col);
        EXPECT_EQ(row.opens, DatePickerOpen() || TimePickerOpen());
        // Opening a picker disables the timeline window, while a click that opens nothing leaves
        // it enabled.
        EXPECT_EQ(!row.opens, Window().enabled);
        EXPECT_EQ(row.key, g_CallerForm);
        if (row.opens) {
            const std::string caption = DatePickerOpen() ? Form(kCalendarForm)["Command2(2)"].caption
                                                         : Form(kTimePickerForm)["Command1(0)"].caption;
            EXPECT_EQ(row.caption, caption);
        }
        // Whether or not a picker opened, the click handling must leave no grid update bracket
        // open.
        EXPECT_EQ(0, g_Timeline2GridUpdateDepth);
        ClosePickers();
    }
}

TEST_F(TimelinePickersTest, DatePickersOpenOnTheTasksOwnDates)
{
    ClickCell(5, 5);
    // Grid row 5 is task 3, so its end-date cell opens on that task's end date.
    EXPECT_DOUBLE_EQ(Task(3).EndDate, g_PickedDate);
    ClosePickers();
    ClickCell(2, 3);
    EXPECT_DOUBLE_EQ(Task(1).StartDate, g_PickedDate);
}

TEST_F(TimelinePickersTest, WithThePickerOptionOffNothingOpensButTheGridGoesOn)
{
    Form(kMainForm)["m1_DatePicker"].checked = false;
    g_ProjectDirty = 0;
    ClickCell(2, 3);
    EXPECT_FALSE(DatePickerOpen());
    EXPECT_TRUE(Window().enabled);
    EXPECT_EQ(0, g_ProjectDirty) << "a click changes no data";
    EXPECT_EQ(0, g_Timeline2GridUpdating);
    // The click still moves the current task even though no picker opens.
    ClickCell(5, 1);
    EXPECT_EQ(3, g_CurrentTask);
}

TEST_F(TimelinePickersTest, ImportantMarkAndNoTaskOnOtherRows)
{
    TaskRecord brickwork = Task(3);
    brickwork.Important = -1;
    PutTask(g_SubprojectFiles, 3, brickwork);
    ClickCell(5, 1);
    // Task 3 is marked Important, so its row shows pattern 4. The outline row selects no task (0)
    // and shows pattern 1, like the unmarked Survey row.
    EXPECT_EQ(PatternBackColor(4), Window()["Label2"].backColor);
    ClickCell(4, 1);
    EXPECT_EQ(0, g_CurrentTask);
    EXPECT_EQ(PatternBackColor(1), Window()["Label2"].backColor);
    ClickCell(2, 1);
    EXPECT_EQ(PatternBackColor(1), Window()["Label2"].backColor);
}

// The boxes still held another task's values: the picker would commit them.
TEST_F(TimelinePickersTest, MainWindowBoxesHoldTheClickedTask)
{
    FormState& main = Form(kMainForm);
    // After the click, grid columns 2 to 6 land in Text5, Text6, Text3, Text7 and Text8 in that
    // order.
    for (const char* box : {"Text3", "Text5", "Text6", "Text7", "Text8"}) main[box].text = "other";
    ClickCell(5, 6);
    EXPECT_EQ(Grid().Text(5, 2), main["Text5"].text);
    EXPECT_EQ(Grid().Text(5, 3), main["Text6"].text);
    EXPECT_EQ(Grid().Text(5, 4), main["Text3"].text);
    EXPECT_EQ(Grid().Text(5, 5), main["Text7"].text);
    EXPECT_EQ(Grid().Text(5, 6), main["Text8"].text);
}

TEST_F(TimelinePickersTest, PopUpEndTimeComesBackToTheDurationColumn)
{
    ClickCell(5, 2);
    FireEvent(kTimelineForm, "m3_PopEndTime", EventKind::Click);
    // The popup item moves the grid to the end-time column 6 and remembers column 2. Closing the
    // picker puts the grid back there and clears the remembered column to 0.
    EXPECT_EQ(6, Grid().col);
    EXPECT_EQ(2, g_TimelinePickerCol);
    EXPECT_TRUE(TimePickerOpen());
    EXPECT_EQ("F_Main1endhours", g_CallerForm);
    TimePickerButtonClick(1);
    EXPECT_EQ(2, Grid().col);
    EXPECT_EQ(0, g_TimelinePickerCol);
    EXPECT_TRUE(Window().enabled);
}

TEST_F(TimelinePickersTest, PopUpItemDoesNothingWhileCodeChangesTheGrid)
{
    ClickCell(5, 2);
    EnterGridUpdate();
    FireEvent(kTimelineForm, "m3_PopStartDate", EventKind::Click);
    LeaveGridUpdate();
    // While code is updating the grid, the popup item leaves the column, the picker and the
    // remembered column all untouched.
    EXPECT_EQ(2, Grid().col);
    EXPECT_FALSE(DatePickerOpen());
    EXPECT_EQ(0, g_TimelinePickerCol);
}

TEST_F(TimelinePickersTest, NoPickerInTheResourceModes)
{
    g_TimelineMode = "resourcesbytask";
    Open();
    ClickCell(1, 3);
    EXPECT_FALSE(DatePickerOpen());
    EXPECT_FALSE(TimePickerOpen());
}

}  // namespace
}  // namespace tw
