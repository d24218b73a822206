/*
 * Tests the calendar window in its date-picker mode. Each test names a caller key, disables the
 * calling window, opens the picker on a date, presses a cell and a button, then checks the task
 * records, the caller's boxes and focus, any messages shown, and whether the picker stays open.
 * Command2(2) commits the pressed or opening date and Command2(1) closes without storing. The last
 * test reuses the chart-view fixture to check that every main-window view redraws after a pick.
 */
#include "CalendarWindowTestSupport.h"
#include "ChartViewTestSupport.h"
#include "PickerTestSupport.h"

#include "calendarwindows/DatePicker.h"
#include "calendar/WorkingTime.h"
#include "planning/DurationEntry.h"
#include "timeline/TimelineWindowState.h"
#include "app/WindowNames.h"
#include "store/Workspace.h"
#include "calendarwindows/CalendarWindow.h"

namespace tw::test {
namespace {

// The one message for both a cell that holds no date and a start with no working day in reach. The
// "\n\r" pair is part of the expected text as written.
const std::string kNoWorkWarning = "Warning: Selected Date is not a scheduled work day\n\rPlease select another date.";

// Runs on the picker project from PickerTest, using the calendar window helpers for cells, buttons
// and controls.
class DatePickerTest : public PickerTest {
protected:
    // What a date box does when pressed: the caller key, its window disabled,
    // the date to open on, the picker shown.
    static void OpenPicker(const std::string& key, const std::string& caller = kMainForm, double date = kWednesday10)
    {
        // Set before the window is shown: the caption test shows the select button's caption
        // follows this key, and the refusal tests expect the key unchanged while the picker stays
        // open.
        g_CallerForm = key;
        // The tests expect this window enabled again after a commit or cancel, and still disabled
        // while a refused pick keeps the picker open.
        Form(caller).enabled = false;
        // The date the grid opens on. Select with no cell pressed commits it, and it stays
        // unchanged when a pick is refused.
        g_PickedDate = date;
        ShowCalendarForm(0);
    }
    static void PickDate(double date)
    {
        // PressDate fails the test if the date is not in the shown month, so every picked date
        // must fall in January 2024.
        PressDate(date);
        Click("Command2(2)");
    }
    // Open is judged only by the picker form's visibility.
    static bool PickerOpen() { return Form(kCalendarForm).visible; }
};

TEST_F(DatePickerTest, OpensSmallOnThePickedDateWithTheCaptionOfItsKey)
{
    struct {
        const char* key;
        const char* caption;
    } const cases[] = {
        {"F_SummaryStartDate", "Select As Start Date"},       {"F_SummaryEndDate", "Select As End Date"},
        {"F_SummaryTimeLineStartDate", "Select As Start Date"}, {"F_SummaryTimeLineEndDate", "Select As End Date"},
        {"F_Main1enddate", "Select As End Date"},             {"f_Main1enddate", "Select As End Date"},
        {"F_Main1startdate", "Select As Start Date"},         {kMainCaller, "Select As Start Date"},
    };
    // Each pass is closed with Command2(1) so the next key opens a fresh picker.
    for (const auto& c : cases) {
        OpenPicker(c.key, kMainForm, kThursday11);
        const FormState& picker = Form(kCalendarForm);
        EXPECT_EQ(picker.caption, "Date-Picker Calendar");
        EXPECT_EQ(picker.width, 4000);
        // The window ends a margin below its buttons, with no empty band.
        EXPECT_EQ(picker.height, Control("Command2(2)").top + Control("Command2(2)").height + 180);
        EXPECT_EQ(Control("Command2(2)").caption, c.caption) << c.key;
        EXPECT_TRUE(Control("Command2(1)").visible && Control("Command2(2)").visible);
        EXPECT_FALSE(Control(kEditorRule).visible);
        EXPECT_FALSE(Control("Label12").visible) << "no editor label shows through the picker";
        EXPECT_EQ(g_CalendarDate, kThursday11);
        EXPECT_EQ(g_CalendarDaySelected, -1);
        // Thursday 11 lies in the fifth column (Sun=1) of the second week, which is grid row 3
        // because row 1 holds the weekday headings.
        EXPECT_EQ(g_CalendarSelColumn, 5);
        EXPECT_EQ(g_CalendarSelRow, 3);
        Click("Command2(1)");
    }
    // Reopening as the working calendar editor must restore its caption and editor controls and
    // hide the select button, so picker settings do not carry over.
    OpenCalendarWindow(kMainForm);
    EXPECT_EQ(Form(kCalendarForm).caption, "Project Working Calendar");
    EXPECT_FALSE(Control("Command2(2)").visible);
    EXPECT_TRUE(Control(kEditorRule).visible);
    EXPECT_TRUE(Control("Label12").visible);
}

TEST_F(DatePickerTest, OpensUnderTheStartDateBoxThenWhereItWasLastClosed)
{
    FormState& main = Form(kMainForm);
    main.left = 600;
    main.top = 900;
    main["Picture2"].height = 1200;
    main["Picture8"].height = 450;
    main["Text6"].left = 2400;
    OpenPicker("F_Main1startdate");
    // 900 + 1200 + 450 + 300 = 2850: below the main window's top, its two picture bands and a 300
    // margin. The left edge, 600 + 2400 = 3000, lines up with Text6.
    EXPECT_EQ(Form(kCalendarForm).top, 900 + 1200 + 450 + 300);
    EXPECT_EQ(Form(kCalendarForm).left, 600 + 2400);
    Form(kCalendarForm).left = 5000;
    Form(kCalendarForm).top = 3000;
    Click("Command2(1)");
    // The second opening ignores the start box and keeps the position the picker was closed at.
    OpenPicker("F_Main1startdate");
    EXPECT_EQ(Form(kCalendarForm).left, 5000);
    EXPECT_EQ(Form(kCalendarForm).top, 3000);
}

TEST_F(DatePickerTest, PickedStartMovesTheTaskAndItsSuccessor)
{
    OpenPicker("F_Main1startdate");
    PickDate(kFriday12);
    EXPECT_EQ(StartOf(1, 1), At(11, 0));
    // The successor is checked against the first working day after the weekend, not against
    // Saturday.
    EXPECT_EQ(StartOf(1, 2), At(14, 0)) << "Monday, after the weekend";
    EXPECT_EQ(GetTask(g_SubprojectFiles, 1).StartDate, kFriday12);
    // Text6 is the main window's start box: it shows the picked date and takes focus back.
    EXPECT_EQ(Form(kMainForm)["Text6"].text, ShortDateText(kFriday12));
    EXPECT_EQ(g_DefaultStartDate, kFriday12);
    EXPECT_FALSE(PickerOpen());
    EXPECT_TRUE(Form(kMainForm).enabled);
    EXPECT_EQ(Form(kMainForm).activeControl, "Text6");
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DatePickerTest, SelectWithoutAClickTakesTheDateItOpenedOn)
{
    OpenPicker("F_Main1startdate", kMainForm, kSaturday13);
    Click("Command2(2)");
    // Saturday 13 has no work, so this is the same point the Monday start gives above, while
    // g_PickedDate keeps the Saturday itself.
    EXPECT_EQ(StartOf(1, 1), At(14, 0));
    EXPECT_EQ(g_PickedDate, kSaturday13);
    EXPECT_FALSE(PickerOpen());
}

// The picked cell's day is stored when it has working time, else the next day that has.
TEST_F(DatePickerTest, PickedDayMovesToTheNextDayWithWork)
{
    struct {
        const char* name;
        void (*shape)();
        double picked, stored;
    } const cases[] = {
        {"SaturdayMovesToMonday", [] {}, kSaturday13, kMonday15},
        {"HolidayMovesToTheNextDay", [] { AddHoliday(DateSerial(2024, 1, 11)); }, kThursday11, kFriday12},
        {"CustomWorkingSaturdayStays", [] { AddCustomWorkDay(DateSerial(2024, 1, 13), Shifts(32, 47)); },
         kSaturday13, kSaturday13},
        {"PartDaySaturdayStays", [] { MakePartDay(7, Shifts(32, 47)); }, kSaturday13, kSaturday13},
    };
    for (const auto& c : cases) {
        // Each case shapes the calendar before the picker opens. Per the comment on the
        // refused-start-slot test, Shifts(32, 47) is a 16-slot morning (47 - 32 + 1).
        UseCalendar(c.shape);
        OpenPicker("F_Main1startdate");
        PickDate(c.picked);
        EXPECT_EQ(StartOf(1, 1).date, c.stored) << c.name;
        // The picked day survives in g_PickedDate even when a later day is stored, while the
        // default start follows the stored day.
        EXPECT_EQ(g_PickedDate, c.picked) << c.name;
        EXPECT_EQ(g_DefaultStartDate, c.stored) << c.name;
        EXPECT_FALSE(PickerOpen()) << c.name;
    }
}

// The weekday headings and the empty cells after the month's last week hold no date.
TEST_F(DatePickerTest, CellWithoutADateIsRefusedForEveryKey)
{
    struct {
        const char* name;
        int column, row;
    } const cells[] = {{"WeekdayHeading", 4, 1}, {"EmptyCell", 3, 7}};
    const char* keys[] = {"F_Main1startdate", "F_Main1enddate", "F_SummaryStartDate", "F_SummaryEndDate",
                          "F_SummaryTimeLineStartDate", "F_SummaryTimeLineEndDate"};
    for (const auto& cell : cells) {
        for (const char* key : keys) {
            SCOPED_TRACE(std::string(cell.name) + " " + key);
            const std::string before = AllTaskRecords();
            OpenPicker(key);
            PressCell(cell.column, cell.row);
            Click("Command2(2)");
            EXPECT_EQ(TakeMessages(), std::vector<std::string>{kNoWorkWarning});
            EXPECT_EQ(AllTaskRecords(), before);
            EXPECT_EQ(g_PickedDate, kWednesday10);
            EXPECT_TRUE(PickerOpen());
            EXPECT_FALSE(Form(kMainForm).enabled);
            EXPECT_EQ(g_CallerForm, key);
            // Cancel closes the refused picker so the next key starts from a closed window.
            Click("Command2(1)");
        }
    }
}

// Every weekday from Friday 12 on for more than the hundred days that the move looks ahead is a holiday.
TEST_F(DatePickerTest, StartWithoutWorkingTimeInReachIsRefused)
{
    const char* keys[] = {"F_Main1startdate", "F_SummaryStartDate", "F_SummaryTimeLineStartDate"};
    UseCalendar([] {
        // Covers Friday 12 through Friday 12 + 101, 102 days, skipping days whose Weekday is 1 or
        // 7.
        for (double day = kFriday12; day <= kFriday12 + 101; ++day)
            if (Weekday(day) != 1 && Weekday(day) != 7) AddHoliday(day);
    });
    for (const char* key : keys) {
        const std::string before = AllTaskRecords();
        OpenPicker(key);
        PickDate(kFriday12);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{kNoWorkWarning}) << key;
        EXPECT_EQ(AllTaskRecords(), before) << key;
        EXPECT_TRUE(PickerOpen()) << key;
        Click("Command2(1)");
    }
}

// The picked day keeps the task's start slot: a day with fewer working slots
// (Friday works mornings only, 16 slots) has no such slot, and the pick is refused.
TEST_F(DatePickerTest, StartSlotThePickedDayLacksIsRefused)
{
    UseCalendar([] { AddCustomWorkDay(kFriday12, Shifts(32, 47)); });
    // Only the keys that commit a start slot against the day's hours are looped here.
    for (const char* key : {"F_Main1startdate", "F_SummaryTimeLineStartDate"}) {
        PutFirstTaskBack();
        // Slot 20 is written to both the store record and the subproject copy so the two agree
        // before the pick.
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(1, 1));
        task.StartSlot = 20;
        PutTask(g_StoreFiles, StoreRecord(1, 1), task);
        PutTask(g_SubprojectFiles, 1, task);
        const std::string before = AllTaskRecords();
        OpenPicker(key);
        PickDate(kFriday12);
        // The message wraps with the same "\n\r" pair as the no-work warning.
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error: Invalid Entry. The selected time is\n\routside the "
                                                           "specified working hours for this day."})
            << key;
        EXPECT_EQ(AllTaskRecords(), before) << key;
        EXPECT_TRUE(PickerOpen()) << key;
        Click("Command2(1)");
    }
}

TEST_F(DatePickerTest, PickedEndSetsTheDurationAndMovesTheSuccessor)
{
    OpenPicker("F_Main1enddate");
    PickDate(kFriday12);
    EXPECT_EQ(g_EndEntryError, "");
    EXPECT_EQ(EndOf(1, 1), At(11, 31));
    // The end moved from Wednesday to Friday, so the duration becomes three whole days with no
    // extra slots.
    EXPECT_EQ(Fields(1, 1).durationDays, 3);
    EXPECT_EQ(Fields(1, 1).durationSlots, 0);
    EXPECT_EQ(StartOf(1, 2), At(14, 0)) << "the successor follows the new end";
    EXPECT_EQ(Form(kMainForm)["Text7"].text, ShortDateText(kFriday12));
    EXPECT_FALSE(PickerOpen());
    EXPECT_TRUE(Form(kMainForm).enabled);
    EXPECT_EQ(Form(kMainForm).activeControl, "Text7");
}

TEST_F(DatePickerTest, EndBeforeTheStartKeepsThePickerOpen)
{
    const char* keys[] = {"F_Main1enddate", "F_SummaryEndDate", "F_SummaryTimeLineEndDate"};
    for (const char* key : keys) {
        const std::string before = AllTaskRecords();
        OpenPicker(key, kMainForm);
        // Monday 8 is before the task's Wednesday 10 start, so every end key must refuse it,
        // leaving the caller disabled and the key in place.
        PickDate(DateSerial(2024, 1, 8));
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error: Error - Cannot Set End before Start"}) << key;
        EXPECT_EQ(AllTaskRecords(), before) << key;
        EXPECT_TRUE(PickerOpen()) << key;
        EXPECT_FALSE(Form(kMainForm).enabled) << key;
        EXPECT_EQ(g_CallerForm, key);
        Click("Command2(1)");
    }
}

TEST_F(DatePickerTest, ProjectListStartMovesTheProjectsUnlinkedTasks)
{
    // The project's start before the pick is recorded as Wednesday 10, and the pick to Friday
    // moves both tasks.
    g_OldProjectStart = kWednesday10;
    OpenPicker("F_SummaryStartDate", kSummaryForm);
    PickDate(kFriday12);
    EXPECT_EQ(StartOf(1, 1), At(11, 0));
    EXPECT_EQ(StartOf(1, 2), At(14, 0));
    EXPECT_TRUE(Form(kSummaryForm).enabled);
    EXPECT_TRUE(Form(kSummaryForm).visible);
    // The project list keeps its own key and focus: Text6 there, not the main window's box.
    EXPECT_EQ(Form(kSummaryForm).activeControl, "Text6");
    EXPECT_EQ(g_CallerForm, "F_SummaryStartDate");
    EXPECT_FALSE(PickerOpen());
}

// The end commit reads the main window's boxes: the project list's times go there.
TEST_F(DatePickerTest, ProjectListEndTakesTheListsTimes)
{
    // The list's time box holds 12:00 PM. The stored end lands partway through Thursday, so the
    // duration is one day plus 16 slots and the successor starts on the next slot.
    Form(kSummaryForm)["Text10"].text = "12:00 PM";
    OpenPicker("F_SummaryEndDate", kSummaryForm);
    PickDate(kThursday11);
    EXPECT_EQ(EndOf(1, 1), At(10, 15));
    EXPECT_EQ(Fields(1, 1).durationDays, 1);
    EXPECT_EQ(Fields(1, 1).durationSlots, 16);
    EXPECT_EQ(StartOf(1, 2), At(10, 16));
    EXPECT_TRUE(Form(kSummaryForm).enabled);
    EXPECT_EQ(Form(kSummaryForm).activeControl, "Text8");
    EXPECT_FALSE(PickerOpen());
}

// A project bar of the project list's TimeLine view stands for a project of one task.
TEST_F(DatePickerTest, ProjectBarTakesItsDateAndHandsBackToTheList)
{
    struct {
        const char* key;
        Point start, end;
        const char* focus;
    } const cases[] = {
        {"F_SummaryTimeLineStartDate", At(11, 0), At(11, 31), "Text6"},
        {"F_SummaryTimeLineEndDate", At(9, 0), At(11, 31), "Text7"},
    };
    for (const auto& c : cases) {
        // Each case starts from the restored first task so the start case and the end case do not
        // stack.
        PutFirstTaskBack();
        g_CurrentView = "TimeSheet-Week";
        g_ProjectDirty = 0;
        g_DurationEditPending = -1;
        OpenPicker(c.key);
        PickDate(kFriday12);
        // A start pick moves the whole one-day bar to Friday. An end pick keeps the Wednesday
        // start and stretches the bar to Friday.
        EXPECT_EQ(StartOf(1, 1), c.start) << c.key;
        EXPECT_EQ(EndOf(1, 1), c.end) << c.key;
        // After the commit the caller key becomes the project list form, and the project is marked
        // dirty (-1) with no duration edit pending (0).
        EXPECT_EQ(g_CallerForm, kSummaryForm);
        EXPECT_EQ(g_ProjectDirty, -1);
        EXPECT_EQ(g_DurationEditPending, 0);
        EXPECT_TRUE(Form(kMainForm).enabled);
        EXPECT_EQ(Form(kMainForm).activeControl, c.focus);
        EXPECT_FALSE(PickerOpen());
        // The picker reopens where it was last closed, so its position is zeroed for the next
        // case.
        Form(kCalendarForm).left = Form(kCalendarForm).top = 0;
    }
}

TEST_F(DatePickerTest, CancelStoresNothingAndGivesTheCallerBack)
{
    struct {
        const char* key;
        const char* caller;
        const char* callerAfter;
    } const cases[] = {
        {"F_SummaryStartDate", kSummaryForm, "F_SummaryStartDate"},
        {"F_SummaryEndDate", kSummaryForm, "F_SummaryEndDate"},
        {"F_SummaryTimeLineStartDate", kMainForm, kSummaryForm},
        {"F_SummaryTimeLineEndDate", kMainForm, kSummaryForm},
        {"F_Main1enddate", kMainForm, kMainCaller},
        {"F_Main1startdate", kMainForm, kMainCaller},
    };
    // Taken once: all six cancels together, each after a pressed cell, must leave records and the
    // default start untouched.
    const std::string before = AllTaskRecords();
    const double defaultStart = g_DefaultStartDate;
    for (const auto& c : cases) {
        OpenPicker(c.key, c.caller);
        PressDate(kFriday12);
        Click("Command2(1)");
        EXPECT_TRUE(Form(c.caller).enabled) << c.key;
        EXPECT_TRUE(Form(c.caller).visible) << c.key;
        // Summary keys keep their key after cancel, TimeLine bar keys hand back the project list
        // form, and main-window keys hand back kMainCaller.
        EXPECT_EQ(g_CallerForm, c.callerAfter);
        EXPECT_FALSE(PickerOpen());
    }
    EXPECT_EQ(AllTaskRecords(), before);
    EXPECT_EQ(g_DefaultStartDate, defaultStart);
}

// Opened from the Timeline window's start date cell, which the picker makes current again.
TEST_F(DatePickerTest, TimelineGetsItsGridBackAfterAPick)
{
    FormState& timeline = Form(kTimelineForm);
    timeline.visible = true;
    timeline.enabled = false;
    // A 5-by-8 grid gives the picker column 3 set below a cell to return to.
    timeline["MSFlexGrid1"].grid.SetRows(5);
    timeline["MSFlexGrid1"].grid.SetCols(8);
    // Placed as code places it: the grid's cell events do not select another task.
    EnterGridUpdate();
    SetGridRow(kTimelineForm, "MSFlexGrid1", 1);
    SetGridCol(kTimelineForm, "MSFlexGrid1", 2);
    // The depth check below shows the picker leaves the grid's update count back at zero after its
    // own changes.
    LeaveGridUpdate();
    timeline["Text1"].visible = true;
    g_CurrentView = "TimeSheet-Day";
    // The column the Timeline grid gets back after the pick. The picker resets it to 0 afterwards.
    g_TimelinePickerCol = 3;
    OpenPicker("F_Main1startdate");
    PickDate(kThursday11);
    EXPECT_EQ(StartOf(1, 1), At(10, 0));
    EXPECT_TRUE(Form(kTimelineForm).enabled);
    // The commit hides the main window, hides the Timeline's Text1 editor and re-enables the
    // Timeline form.
    EXPECT_FALSE(Form(kMainForm).visible);
    EXPECT_FALSE(Form(kTimelineForm)["Text1"].visible);
    EXPECT_EQ(Form(kTimelineForm)["MSFlexGrid1"].grid.col, 3);
    EXPECT_EQ(g_TimelinePickerCol, 0);
    EXPECT_EQ(g_Timeline2GridUpdateDepth, 0);
}

using DatePickerViewTest = ChartViewTest;

// The view behind the picker shows the picked date at once, not after the next
// scroll or view switch: the Gantt bars, the PERT boxes, the TimeLine bars and
// the Planning View's critical marking follow the new schedule.
TEST_F(DatePickerViewTest, EveryViewShowsThePickedDate)
{
    const Edit edits[] = {
        {"PickedStart",
         [] {
             PressBox(kTaskStartDateBox);
             PressDate(kFriday12);
             Click("Command2(2)");
         }},
        {"PickedEnd",
         [] {
             PressBox(kTaskEndDateBox);
             PressDate(kFriday12);
             Click("Command2(2)");
         }},
    };
    // Runs each edit in each of the four views from a restored schedule, requiring the picture to
    // change and to match a fresh redraw.
    ExpectEveryViewFollows(edits);
}

}  // namespace
}  // namespace tw::test
