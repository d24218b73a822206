/*
 * Checks the time picker window as it is opened from the main window's time boxes, the summary
 * list's boxes and the Timeline grid. A time text becomes three list indexes, and the caller key
 * picks the caption, the starting time and where a picked time is committed. Helpers mirror a box
 * press: they set g_CallerForm, disable the caller and show the picker, and a pick sets the hour,
 * quarter and half lists and fires the set button. Other tests cover the picker's position, moving
 * a successor, rejected times that keep the picker open with records unchanged, and Cancel. A last
 * fixture checks that every chart view shows a picked time.
 */
#include "ChartViewTestSupport.h"
#include "PickerTestSupport.h"

#include "calendarwindows/TimePicker.h"
#include "windowmodels/Events.h"
#include "planning/DurationEntry.h"
#include "timeline/TimelineWindowState.h"
#include "app/WindowNames.h"

namespace tw::test {
namespace {

// Compared with the shown message exactly, "\r\n" breaks included.
const std::string kInvalidTimeWarning =
    "Warning: Invalid Time Selection.\r\nFormat may be incorrect, or\r\nTime may not be part of\r\nthis workday's "
    "schedule.";

class TimePickerTest : public PickerTest {
protected:
    // What a time box does when pressed: the caller key, its window disabled, the picker shown.
    static void OpenPicker(const std::string& key, const std::string& caller = kMainForm)
    {
        // Set before ShowTimePicker, which chooses the caption and the starting time from this
        // key.
        g_CallerForm = key;
        Form(caller).enabled = false;
        ShowTimePicker();
        Form(kTimePickerForm).visible = true;
    }
    static ControlState& List(const char* name) { return Form(kTimePickerForm)[name]; }
    // Hour 1..12, minutes item 0..3, "AM" or "PM", then the set button.
    static void Pick(int hour, int minutes, const char* half)
    {
        // List indexes are zero-based: hour 1 is item 0. Minutes items 0..3 are :00, :15, :30 and
        // :45, and half item 0 is AM, 1 is PM.
        List("Combo1").listIndex = hour - 1;
        List("Combo2").listIndex = minutes;
        List("Combo3").listIndex = std::string(half) == "PM" ? 1 : 0;
        FireEvent(kTimePickerForm, kSetTimeButton, EventKind::Click);
    }
    static void Cancel() { FireEvent(kTimePickerForm, kTimePickerCancelButton, EventKind::Click); }
    static bool PickerOpen() { return Form(kTimePickerForm).visible; }
    static std::vector<int> Chosen()
    {
        return {List("Combo1").listIndex, List("Combo2").listIndex, List("Combo3").listIndex};
    }
};

// "08:00 AM" gives hour item 7, minutes 0 and AM. Surrounding spaces are ignored. A text that is
// not a time, or an hour outside 1..12, gives hour -1, while "00:15 AM" still gives minutes item
// 1. A minute that is not a quarter, such as :20, gives item 0.
TEST_F(TimePickerTest, TimeTextChoosesTheListItems)
{
    struct {
        const char* text;
        int hour, minutes, half;
    } const cases[] = {
        {"08:00 AM", 7, 0, 0}, {"05:00 PM", 4, 0, 1}, {"12:00 PM", 11, 0, 1}, {"10:45 AM", 9, 3, 0},
        {" 09:30 AM ", 8, 2, 0}, {"01:15 PM", 0, 1, 1}, {"Error", -1, 0, 0}, {"", -1, 0, 0},
        {"13:00", -1, 0, 0},    {"00:15 AM", -1, 1, 0}, {"08:20 AM", 7, 0, 0},
    };
    for (const auto& c : cases) {
        const TimeChoice choice = TimeChoiceOf(c.text);
        EXPECT_EQ(choice.hour, c.hour) << c.text;
        EXPECT_EQ(choice.minutes, c.minutes) << c.text;
        EXPECT_EQ(choice.half, c.half) << c.text;
    }
}

TEST_F(TimePickerTest, OpensOnTheTimeOfTheCallersBoxWithTheCaptionOfItsKey)
{
    // The summary keys read Text9/Text10. The timeline and main keys read the main window's Text3
    // (start) and Text8 (end), so 03:15 PM gives {2, 1, 1}.
    Form(kSummaryForm)["Text9"].text = "01:00 PM";
    Form(kSummaryForm)["Text10"].text = "02:00 PM";
    Form(kMainForm)["Text3"].text = "03:15 PM";
    Form(kMainForm)["Text8"].text = "04:30 AM";
    struct {
        const char* key;
        const char* caption;
        std::vector<int> chosen;
    } const cases[] = {
        {"f_summarystarthours", "Select As Start Time", {0, 0, 1}},
        {"F_Summaryendhours", "Select As End Time", {1, 0, 1}},
        {"F_SummaryTimeLineStartHours", "Select As Start Time", {2, 1, 1}},
        {"F_SummaryTimelineEndHours", "Select As End Time", {3, 2, 0}},
        {"F_Main1endhours", "Select As End Time", {3, 2, 0}},
        {"F_Main1starthours", "Select As Start Time", {2, 1, 1}},
    };
    for (const auto& c : cases) {
        OpenPicker(c.key);
        EXPECT_EQ(List(kSetTimeButton).caption, c.caption) << c.key;
        EXPECT_EQ(Chosen(), c.chosen) << c.key;
        EXPECT_EQ(List("Combo1").items.size(), 12u);
        EXPECT_EQ(List("Combo1").items[0], " 1");
        // The hour list shows the text of the chosen item; hours are padded to two characters, as
        // in " 1".
        EXPECT_EQ(List("Combo1").text, List("Combo1").items[static_cast<size_t>(c.chosen[0])]);
        Cancel();
    }
}

// While the Timeline window is shown the lists open on its current row's time cells.
TEST_F(TimePickerTest, OpensOnTheTimelineRowsTimeCell)
{
    // With the Timeline shown, a start key reads column 4 of the current grid row and an end key
    // reads column 6. 11:00 AM gives {10, 0, 0} and 03:45 PM gives {2, 3, 1}. Opening leaves the
    // grid on column 1 and g_Timeline2GridUpdateDepth at 0.
    FormState& timeline = Form(kTimelineForm);
    timeline.visible = true;
    GridState& grid = timeline["MSFlexGrid1"].grid;
    grid.SetRows(4);
    grid.SetCols(8);
    grid.SetText(2, 4, "11:00 AM");
    grid.SetText(2, 6, "03:45 PM");
    SetGridRow(kTimelineForm, "MSFlexGrid1", 2);
    SetGridCol(kTimelineForm, "MSFlexGrid1", 1);
    OpenPicker("F_Main1starthours", kTimelineForm);
    EXPECT_EQ(Chosen(), (std::vector<int>{10, 0, 0}));
    Cancel();
    OpenPicker("F_Main1endhours", kTimelineForm);
    EXPECT_EQ(Chosen(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Form(kTimelineForm)["MSFlexGrid1"].grid.col, 1) << "the grid keeps its current cell";
    EXPECT_EQ(g_Timeline2GridUpdateDepth, 0);
}

TEST_F(TimePickerTest, OpensUnderTheStartTimeBoxThenWhereItWasLastClosed)
{
    FormState& main = Form(kMainForm);
    main.left = 600;
    main.top = 900;
    main["Picture2"].height = 1200;
    main["Picture8"].height = 450;
    main["Text3"].left = 3600;
    OpenPicker("F_Main1starthours");
    // The first placement is below the start box: 900 + 1200 + 450 + 300 = 2850 down and 600 +
    // 3600 = 4200 across. After a close, the next open keeps the last position.
    EXPECT_EQ(Form(kTimePickerForm).top, 900 + 1200 + 450 + 300);
    EXPECT_EQ(Form(kTimePickerForm).left, 600 + 3600);
    Form(kTimePickerForm).left = 5000;
    Form(kTimePickerForm).top = 3000;
    Cancel();
    OpenPicker("F_Main1starthours");
    EXPECT_EQ(Form(kTimePickerForm).left, 5000);
    EXPECT_EQ(Form(kTimePickerForm).top, 3000);
}

// Each key writes the picked time where it belongs and gives its caller back.
TEST_F(TimePickerTest, PickedTimeIsCommittedByItsKey)
{
    // The picked time is 10:30 AM as a start or 12:00 PM as an end. After the commit, g_CallerForm
    // is left as the case lists: the main-window keys and the summary end key keep their key,
    // while the summary start key and both timeline keys leave kSummaryForm.
    struct {
        const char* key;
        const char* caller;
        int hour, minutes;
        const char* half;
        Point start, end;
        const char* callerAfter;
    } const cases[] = {
        {"F_Main1starthours", kMainForm, 10, 2, "AM", At(9, 10), At(10, 9), "F_Main1starthours"},
        {"f_summarystarthours", kSummaryForm, 10, 2, "AM", At(10, 10), At(11, 9), kSummaryForm},
        {"F_SummaryTimeLineStartHours", kMainForm, 10, 2, "AM", At(9, 10), At(10, 9), kSummaryForm},
        {"F_Main1endhours", kMainForm, 12, 0, "PM", At(9, 0), At(9, 15), "F_Main1endhours"},
        {"F_Summaryendhours", kSummaryForm, 12, 0, "PM", At(9, 0), At(10, 15), "F_Summaryendhours"},
        {"F_SummaryTimelineEndHours", kMainForm, 12, 0, "PM", At(9, 0), At(9, 15), kSummaryForm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Puts task 1 back on Wednesday 10 for each case, so each case starts from the same task.
        PutFirstTaskBack();
        // The list's refresh after a pick shows the project's own dates again.
        Form(kSummaryForm)["Text6"].text = Form(kSummaryForm)["Text8"].text = ShortDateText(kThursday11);
        OpenPicker(c.key, c.caller);
        Pick(c.hour, c.minutes, c.half);
        EXPECT_EQ(StartOf(1, 1), c.start);
        EXPECT_EQ(EndOf(1, 1), c.end);
        EXPECT_TRUE(TakeMessages().empty());
        EXPECT_FALSE(PickerOpen());
        EXPECT_TRUE(Form(c.caller).enabled);
        EXPECT_EQ(g_CallerForm, c.callerAfter);
    }
}

// A task's new start or end moves its successor.
TEST_F(TimePickerTest, SuccessorFollowsAPickedTime)
{
    // Moving task 1's end moves task 2's start; moving task 1's start to 1:00 PM then pushes task
    // 2 later still.
    OpenPicker("F_Main1endhours");
    Pick(12, 0, "PM");
    EXPECT_EQ(StartOf(1, 2), At(9, 16));
    OpenPicker("F_Main1starthours");
    Pick(1, 0, "PM");
    EXPECT_EQ(StartOf(1, 1), At(9, 16));
    EXPECT_EQ(StartOf(1, 2), At(10, 0));
}

// This Wednesday works mornings only: 05:00 PM has no working quarter hour.
TEST_F(TimePickerTest, StartOutsideTheDaysHoursKeepsThePickerOpen)
{
    // Slots 32..47 are 08:00–12:00, so a 05:00 PM start is not on Wednesday's schedule.
    UseCalendar([] { AddCustomWorkDay(kWednesday10, Shifts(32, 47)); });
    RebuildWorkTable();
    PutFirstTaskBack();
    struct {
        const char* key;
        const char* caller;
    } const cases[] = {{"F_Main1starthours", kMainForm}, {"f_summarystarthours", kSummaryForm}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Byte snapshot of every task record in both work sets, compared after the refused pick.
        const std::string before = AllTaskRecords();
        const std::string startBox = Form(kMainForm)["Text3"].text, endBox = Form(kMainForm)["Text8"].text;
        OpenPicker(c.key, c.caller);
        Pick(5, 0, "PM");
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{kInvalidTimeWarning});
        EXPECT_EQ(AllTaskRecords(), before) << "no task keeps a start its day does not have";
        EXPECT_EQ(Form(kMainForm)["Text3"].text, startBox);
        EXPECT_EQ(Form(kMainForm)["Text8"].text, endBox);
        // A refused pick keeps the picker open, the caller disabled and g_CallerForm on the key,
        // so another time can be picked.
        EXPECT_TRUE(PickerOpen());
        EXPECT_FALSE(Form(c.caller).enabled);
        EXPECT_EQ(g_CallerForm, c.key);
        Cancel();
    }
}

TEST_F(TimePickerTest, EndBeforeTheStartKeepsThePickerOpen)
{
    // Monday 15 − 7 is Monday 8, before the task's Wednesday start. Both end-date boxes get that
    // date, so a 3:00 PM end falls before the start.
    Form(kSummaryForm)["Text8"].text = ShortDateText(kMonday15 - 7);
    struct {
        const char* key;
        const char* caller;
    } const cases[] = {{"F_Main1endhours", kMainForm}, {"F_Summaryendhours", kSummaryForm}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Form(kMainForm)["Text7"].text = ShortDateText(kMonday15 - 7);
        const std::string before = AllTaskRecords();
        const std::string startBox = Form(kMainForm)["Text3"].text, endBox = Form(kMainForm)["Text8"].text;
        OpenPicker(c.key, c.caller);
        Pick(3, 0, "PM");
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Error: Error - Cannot Set End before Start"});
        // The refusal also leaves g_EndEntryError set.
        EXPECT_NE(g_EndEntryError, "");
        EXPECT_EQ(AllTaskRecords(), before);
        EXPECT_EQ(Form(kMainForm)["Text3"].text, startBox);
        EXPECT_EQ(Form(kMainForm)["Text8"].text, endBox);
        EXPECT_TRUE(PickerOpen());
        EXPECT_FALSE(Form(c.caller).enabled);
        Cancel();
    }
}

TEST_F(TimePickerTest, CancelGivesTheCallerBackWithTheCaretInItsBox)
{
    struct {
        const char* key;
        const char* caller;
        const char* box;
        const char* callerAfter;
    } const cases[] = {
        {"f_summarystarthours", kSummaryForm, "Text9", "f_summarystarthours"},
        {"F_Summaryendhours", kSummaryForm, "Text10", "F_Summaryendhours"},
        {"F_SummaryTimeLineStartHours", kMainForm, "Text3", kSummaryForm},
        {"F_SummaryTimelineEndHours", kMainForm, "Text8", kSummaryForm},
        {"F_Main1endhours", kMainForm, "Text8", "F_Main1endhours"},
        {"F_Main1starthours", kMainForm, "Text3", "F_Main1starthours"},
    };
    const std::string before = AllTaskRecords();
    for (const auto& c : cases) {
        OpenPicker(c.key, c.caller);
        // Changing a list before Cancel checks that Cancel commits nothing; the records are
        // compared after all cases.
        List("Combo1").listIndex = 0;
        Cancel();
        EXPECT_FALSE(PickerOpen()) << c.key;
        EXPECT_TRUE(Form(c.caller).enabled) << c.key;
        EXPECT_TRUE(Form(c.caller).visible) << c.key;
        EXPECT_EQ(Form(c.caller).activeControl, c.box) << c.key;
        // The caret is placed after the last character of the caller's box.
        EXPECT_EQ(Form(c.caller)[c.box].selStart, static_cast<int>(Form(c.caller)[c.box].text.size())) << c.key;
        EXPECT_EQ(g_CallerForm, c.callerAfter);
    }
    EXPECT_EQ(AllTaskRecords(), before);
}

// The Timeline window's time commands open the picker on a grid column, made current again on close.
TEST_F(TimePickerTest, TimelineGetsItsTaskViewAndColumnBack)
{
    FormState& timeline = Form(kTimelineForm);
    timeline.visible = true;
    timeline["MSFlexGrid1"].grid.SetRows(4);
    timeline["MSFlexGrid1"].grid.SetCols(8);
    SetGridRow(kTimelineForm, "MSFlexGrid1", 1);
    // g_TimelinePickerCol is set before opening; after the pick, the grid is back on column 6, the
    // variable is 0 and the main window is hidden.
    g_CurrentView = "TimeSheet-Day";
    g_TimelinePickerCol = 6;
    OpenPicker("F_Main1endhours", kTimelineForm);
    Pick(3, 0, "PM");
    EXPECT_EQ(EndOf(1, 1), At(9, 23));
    EXPECT_TRUE(Form(kTimelineForm).enabled);
    EXPECT_FALSE(Form(kMainForm).visible);
    EXPECT_EQ(Form(kTimelineForm)["MSFlexGrid1"].grid.col, 6);
    EXPECT_EQ(g_TimelinePickerCol, 0);
    EXPECT_EQ(g_Timeline2GridUpdateDepth, 0);
}

// Gives the chart view fixture the same pick helper as TimePickerTest.
class TimePickerViewTest : public ChartViewTest {
protected:
    // Hour 1..12, minutes item 0..3, "AM" or "PM", then the set button.
    static void PickTime(int hour, int minutes, const char* half)
    {
        FormState& picker = Form(kTimePickerForm);
        picker["Combo1"].listIndex = hour - 1;
        picker["Combo2"].listIndex = minutes;
        picker["Combo3"].listIndex = std::string(half) == "PM" ? 1 : 0;
        FireEvent(kTimePickerForm, kSetTimeButton, EventKind::Click);
    }
};

// A later start time pushes Cure past Sign; an earlier end pulls it before Sign.
TEST_F(TimePickerViewTest, EveryViewShowsThePickedTime)
{
    // Each edit opens the picker by pressing the task's start or end time box and then picks a
    // time; ExpectEveryViewFollows runs the edits and checks the views.
    const Edit edits[] = {
        {"PickedStartTime",
         [] {
             PressBox(kTaskStartTimeBox);
             PickTime(10, 2, "AM");
         }},
        {"PickedEndTime",
         [] {
             PressBox(kTaskEndTimeBox);
             PickTime(12, 0, "PM");
         }},
    };
    ExpectEveryViewFollows(edits);
}

}  // namespace
}  // namespace tw::test
