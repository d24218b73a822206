/*
 * Tests for the main window's info bar boxes and the date and time pickers that a mouse press on
 * them opens. A press on a task's box stores the duration box into the task record, marks the
 * project dirty, opens the picker on the shown value, disables the main window and records a
 * caller key in g_CallerForm. Each picker's select button is captioned for the value being picked.
 * The picker stays shut when no task is selected, for a linked task's start, or when the
 * DatePicker menu item is unchecked. For a project-list row whose project has a detailed schedule,
 * the press shows a notice instead and stores nothing.
 */
#include "mainwindow/InfoBarPickers.h"

#include "calendarwindows/DatePicker.h"
#include "calendarwindows/PickerTestSupport.h"
#include "calendarwindows/TimePicker.h"
#include "windowmodels/Events.h"
#include "app/WindowNames.h"
#include "calendarwindows/CalendarWindow.h"
#include "store/Workspace.h"

namespace tw {
namespace {

class InfoBarPickersTest : public test::PickerTest {
protected:
    // Shortcut to one control in the main window's form state.
    static ControlState& Main(const char* control) { return Form(kMainForm)[control]; }
    // Any button opens a picker: the right one is used here and there.
    static void Press(const char* box, int button = kLeftButton)
    {
        // Builds a mouse-down event with the chosen button and fires it at the named box.
        ControlEvent event;
        event.kind = EventKind::MouseDown;
        event.button = button;
        FireEvent(kMainForm, box, event);
    }
    // A picker counts as open when its form is visible; the date picker uses the calendar form.
    static bool DatePickerOpen() { return Form(kCalendarForm).visible; }
    static bool TimePickerOpen() { return Form(kTimePickerForm).visible; }
    // Reads a task's stored duration from the store files, so a test can tell whether the duration
    // box was committed.
    static int16_t StoredDays(int16_t task) { return GetTask(g_StoreFiles, StoreRecord(1, task)).DurationDays; }
};

TEST_F(InfoBarPickersTest, StartDateOfATaskWithoutPredecessorsTakesTheDurationAndOpensTheDatePicker)
{
    // The duration box is filled before the press so the test can see the value reach the stored
    // task.
    Main("Text5").text = "2";
    Press("Text6", kRightButton);
    EXPECT_EQ(2, StoredDays(1));
    // -1 marks the project as changed after the duration is stored.
    EXPECT_EQ(-1, g_ProjectDirty);
    ASSERT_TRUE(DatePickerOpen());
    // The calendar's select button caption and the caller key tell the picker what it is choosing.
    EXPECT_EQ("Select As Start Date", Form(kCalendarForm)["Command2(2)"].caption);
    EXPECT_EQ("F_Main1startdate", g_CallerForm);
    // The picker opens on the task's start date, which is kWednesday10 in the fixture.
    EXPECT_EQ(kWednesday10, g_PickedDate);
    // The main window is disabled while the picker is open.
    EXPECT_FALSE(Form(kMainForm).enabled);
}

TEST_F(InfoBarPickersTest, EndTimeOfATaskWithPredecessorsOpensTheTimePickerOnTheShownTime)
{
    // Task 2 has predecessors. ShowTaskDetails fills the info bar before the shown end time is
    // replaced.
    g_CurrentTask = 2;
    ShowTaskDetails(g_CurrentTask);
    Main("Text8").text = "03:15 PM";
    Press("Text8");
    ASSERT_TRUE(TimePickerOpen());
    EXPECT_EQ("F_Main1endhours", g_CallerForm);
    EXPECT_EQ("Select As End Time", Form(kTimePickerForm)["Command1(0)"].caption);
    // 03:15 PM selects index 2 of the hour list, so index 0 is 1 o'clock, and index 1, PM, of the
    // half-day list.
    EXPECT_EQ(2, Form(kTimePickerForm)["Combo1"].listIndex);   // 3 o'clock
    EXPECT_EQ(1, Form(kTimePickerForm)["Combo3"].listIndex);   // PM
    EXPECT_FALSE(Form(kMainForm).enabled);
}

TEST_F(InfoBarPickersTest, PickersStayShutWhereTheyMayNotOpen)
{
    // Each case chooses a box, the selected task (0 for none) and the state of the DatePicker menu
    // check.
    struct Case {
        const char* name;
        const char* box;
        int16_t task;
        bool pickerOn;
    };
    const Case cases[] = {
        {"EndWithoutTask", "Text7", 0, true},
        {"StartWithoutTask", "Text6", 0, true},
        {"StartOfALinkedTask", "Text3", 2, true},
        {"PickersTurnedOff", "Text7", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dirty flag is cleared in each case so that any stray commit would show.
        g_ProjectDirty = 0;
        g_CurrentTask = c.task;
        ShowTaskDetails(g_CurrentTask);
        Main("m1_DatePicker").checked = c.pickerOn;
        Press(c.box);
        EXPECT_FALSE(DatePickerOpen());
        EXPECT_FALSE(TimePickerOpen());
        EXPECT_TRUE(Form(kMainForm).enabled);
        EXPECT_EQ(0, g_ProjectDirty) << "a press changes no data";
        // A picker that stays shut also shows no message box.
        EXPECT_TRUE(TakeMessages().empty());
    }
}

// Row 1 stands for subproject 2 (one task), row 2 for subproject 1 (two tasks).
TEST_F(InfoBarPickersTest, ProjectRowsOpenPickersOnlyForAProjectWithoutADetailedSchedule)
{
    // Subproject 1 gets two tasks and a padded title, and the notice shows that title trimmed.
    UseSubprojects(2);
    g_Subprojects[1].TaskCount = 2;
    g_Subprojects[2].TaskCount = 1;
    g_ProjectSummaries[1].Title = FixedText("  Bridge ", kSummaryTitleWidth);
    g_ListOrder[1] = 2;
    g_ListOrder[2] = 1;
    // With the project list as caller, g_CurrentTask counts list rows rather than tasks.
    g_CallerForm = kSummaryForm;
    g_CurrentView = "TimeSheet-Year";
    for (const char* box : {"Text6", "Text3", "Text7", "Text8"}) {
        SCOPED_TRACE(box);
        // Row 2 is subproject 1, whose two tasks make a detailed schedule. Every box answers with
        // the same notice naming item 2 and leaves the main window enabled.
        g_CurrentTask = 2;
        Main("Text5").text = "4";
        Press(box);
        EXPECT_EQ((std::vector<std::string>{
                      "Notice: This Project has a detailed schedule.\n\rThe End Date shown here is based on the tasks "
                      "\n\rin the detail schedule for; \n\r\n\rItem # 2 - Bridge\n\r\n\rPlease make all edits in the "
                      "detailled schedule."}),
                  TakeMessages());
        EXPECT_TRUE(Form(kMainForm).enabled);
        // StoredDays(2) stays at 1, so the 4 typed into the box is not stored.
        EXPECT_EQ(1, StoredDays(2));
    }
    // Row 1 is subproject 2, which has a single task. The date picker opens with the project-list
    // start date caller key.
    g_CurrentTask = 1;
    Press("Text6");
    EXPECT_TRUE(DatePickerOpen());
    EXPECT_EQ("F_SummaryTimeLineStartDate", g_CallerForm);
    EXPECT_EQ(1, StoredDays(1));   // nothing committed first
}

TEST_F(InfoBarPickersTest, DurationBoxIsTakenOnlyWhereTasksAreEdited)
{
    struct Case {
        const char* name;
        const char* caller;
        const char* view;
        const char* mode;
        int16_t days;
    };
    // Only the planning view, with the main window as caller, stores the typed 3 days. The
    // resources timeline and the project-list timeline leave the stored value at 1.
    const Case cases[] = {
        {"ResourcesTimeLine", kMainCaller, "TimeSheet-Week", "resources", 1},
        {"ProjectListTimeLine", kSummaryForm, "TimeSheet-Week", "tasks", 1},
        {"PlanningView", kMainCaller, "entry", "tasks", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CallerForm = c.caller;
        g_CurrentView = c.view;
        g_TimelineMode = c.mode;
        g_CurrentTask = 1;
        Main("Text5").text = "3";
        Press("Text5");
        EXPECT_EQ(c.days, StoredDays(1));
    }
}

}  // namespace
}  // namespace tw
