#include "CalendarWindowTestSupport.h"
#include "FileFaults.h"
#include "PourAndCureTestSupport.h"
#include "ReplacedPermissions.h"

#include "app/Options.h"
#include "calendar/CalendarFile.h"
#include "calendar/WorkingTime.h"
#include "files/FileCommands.h"
#include "mainwindow/MainControls.h"
#include "store/Paging.h"
#include "mainwindow/TaskDetails.h"
#include "timeline/TimelineWindowState.h"
#include "app/WindowNames.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"

#include <cerrno>
#include <filesystem>
#include <optional>

namespace tw::test {
namespace {

// Two tasks of one day each in January 2024, the second after the first:
//
//          Tue 9   Wed 10   Thu 11   Fri 12
//   1              [====]
//   2                       [====]
class CalendarDoneTest : public PourAndCureTest {
protected:
    void SetUp() override
    {
        PourAndCureTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenPourAndCure());
        g_DefaultStartDate = kOpeningDate;
    }
    static bool CalendarFileExists() { return std::filesystem::exists(g_ProgramFolder + "/calvb4.dat"); }
    static const double kWednesday10;
};
const double CalendarDoneTest::kWednesday10 = DateSerial(2024, 1, 10);

TEST_F(CalendarDoneTest, DoneStoresTheCalendarAndMovesTheTasks)
{
    OpenCalendarWindow(kMainForm);
    PressDate(kWednesday10);
    ClickDayType(DayKind::NonWorking);
    Click("Command2(0)");
    EXPECT_EQ(StartOf(1, 1), At(10, 0)) << "off the new holiday";
    EXPECT_EQ(StartOf(1, 2), At(11, 0)) << "its successor follows";
    EXPECT_TRUE(CalendarFileExists());
    EXPECT_EQ(g_ProjectDirty, -1);
    EXPECT_EQ(g_ActiveShiftBox, -1);
    EXPECT_EQ(g_CalendarDaySelected, 0);
    EXPECT_FALSE(Marked(DayKind::NonWorking));
    EXPECT_FALSE(Form(kCalendarForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
    EXPECT_TRUE(Form(kMainForm).visible);
    EXPECT_EQ(g_CalendarWindowLeft, Form(kCalendarForm).left);
    EXPECT_EQ(g_CalendarWindowTop, Form(kCalendarForm).top);
    InitializeCalendarTables();
    EXPECT_TRUE(IsHoliday(kWednesday10)) << "the file holds the holiday";
}

TEST_F(CalendarDoneTest, CancelKeepsTheFileAndForgetsTheChanges)
{
    OpenCalendarWindow(kMainForm);
    PressDate(kWednesday10);
    ClickDayType(DayKind::NonWorking);
    MouseDownIn(3);
    Click("Command2(3)");
    EXPECT_FALSE(CalendarFileExists());
    EXPECT_FALSE(IsHoliday(kWednesday10)) << "later recalculations must not see the cancelled holiday";
    int16_t endSlot = 0, error = 0;
    EXPECT_EQ(AddWorkSlots(DateSerial(2024, 1, 9), 0, 2, 0, endSlot, error), kWednesday10);
    EXPECT_EQ(StartOf(1, 1), At(9, 0));
    EXPECT_EQ(g_ProjectDirty, 0);
    EXPECT_EQ(g_ActiveShiftBox, 3);
    EXPECT_FALSE(Form(kCalendarForm).visible);
    EXPECT_TRUE(Form(kMainForm).enabled);
}

// A shift typed into a custom day's boxes, with no Enter before Done.
TEST_F(CalendarDoneTest, DoneCommitsThePendingShiftOfACustomDay)
{
    ShiftSetRecord nineToTen = Shifts(36, 39);
    nineToTen.ShiftStartText[0] = "09:00 AM";
    nineToTen.ShiftEndText[0] = "10:00 AM";
    AddCustomWorkDay(kWednesday10, nineToTen);
    SaveCalendarFile();
    OpenCalendarWindow(kMainForm);
    PressDate(kWednesday10);
    MouseDownIn(9);
    TypeInto(9, "11:00 AM");
    Click("Command2(0)");
    EXPECT_TRUE(services->messages.empty());
    InitializeCalendarTables();
    EXPECT_EQ(WorkSlotsInDay(kWednesday10), 8);
}

// A calendar file that goes on for megabytes after its standard day is read
// whole when the window opens, and Done writes the same calendar back.
TEST_F(CalendarDoneTest, DoneWritesALongCalendarFileBackWhole)
{
    const std::string path = g_ProgramFolder + "/calvb4.dat";
    const std::string largest = FillLargestCalendar();
    std::string blankLines;
    for (int i = 0; i < 1 << 20; ++i) blankLines += "\r\n";
    WriteBytes(path, largest + blankLines);
    OpenCalendarWindow(kMainForm);
    Click("Command2(0)");
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(g_HolidayCount, 100);
    EXPECT_TRUE(ReadBytes(path) == largest) << ReadBytes(path).size() << " bytes written";
}

// The question Done asks before it writes over a calendar file that this run
// could not read, whose first sentence says why.
std::string ReplaceUnreadCalendarQuestion(const std::string& problem)
{
    return problem + "\r\nReplace it with the calendar now in use?\r\nNo keeps that file as it is; the calendar now in "
                     "use stays in use until the program ends.";
}

// A calendar file of the user's that cannot be read when the window opens is
// told once, however often the window opens. Done asks before it writes over
// it: No keeps the file, and the calendar edited stays in use through later
// openings and a Cancel; Yes at the next Done replaces the file, and the Done
// after that asks nothing.
TEST_F(CalendarDoneTest, ACalendarFileNotReadIsReplacedOnlyWhenTheUserSaysSo)
{
    const std::string path = g_ProgramFolder + "/calvb4.dat";
    const std::string users = FillLargestCalendar();
    WriteBytes(path, users);
    std::optional<FailingFileRead> refused(std::in_place, "calvb4.dat", 0, EACCES);
    OpenCalendarWindow(kMainForm);
    Click("Command2(3)");   // Cancel reads the file again
    OpenCalendarWindow(kMainForm);
    EXPECT_EQ(g_HolidayCount, 0);
    PressDate(kWednesday10);
    ClickDayType(DayKind::NonWorking);
    services->answers = {kAnswerNo};
    Click("Command2(0)");
    const std::string problem = "The calendar file " + path + " cannot be read: Permission denied.";
    ASSERT_EQ(services->messages.size(), 2u);
    EXPECT_EQ(services->messages[0].prompt, UnreadCalendarWarning(path, "Permission denied"));
    EXPECT_EQ(services->messages[0].buttons, 0);
    EXPECT_EQ(services->messages[0].title, "Warning");
    EXPECT_EQ(services->messages[1].prompt, ReplaceUnreadCalendarQuestion(problem));
    EXPECT_EQ(services->messages[1].buttons, kYesNo | kDefaultButton2);
    EXPECT_EQ(services->messages[1].title, "Save Calendar");
    EXPECT_TRUE(ReadBytes(path) == users) << "the user's calendar is kept";
    EXPECT_EQ(StartOf(1, 1), At(10, 0)) << "the new holiday is in use";

    OpenCalendarWindow(kMainForm);
    EXPECT_TRUE(IsHoliday(kWednesday10)) << "the window shows the calendar in use";
    Click("Command2(3)");
    EXPECT_TRUE(IsHoliday(kWednesday10)) << "and Cancel goes back to it";
    OpenCalendarWindow(kMainForm);
    services->answers = {kAnswerYes};
    Click("Command2(0)");
    ASSERT_EQ(services->messages.size(), 3u);
    EXPECT_EQ(services->messages[2].prompt, ReplaceUnreadCalendarQuestion(problem));
    const std::string written = ReadBytes(path);
    EXPECT_TRUE(written == CalendarFileText());
    EXPECT_EQ(g_HolidayCount, 1);

    refused.reset();   // the file written in its place is the program's own
    OpenCalendarWindow(kMainForm);
    Click("Command2(0)");
    EXPECT_EQ(services->messages.size(), 3u);
    EXPECT_TRUE(IsHoliday(kWednesday10));
}

// A calendar file no one may read (mode 0000), replaced on the user's Yes, is
// one its owner can read: the next opening of the window reads the calendar
// written, where it would otherwise meet the same refusal again.
TEST_F(CalendarDoneTest, ACalendarFileNoOneMayReadIsReplacedAsOneItsOwnerCanRead)
{
    const std::string path = g_ProgramFolder + "/calvb4.dat";
    WriteBytes(path, FillLargestCalendar());
    ASSERT_EQ(0, ::chmod(path.c_str(), 0000));
    std::optional<FailingFileRead> refused(std::in_place, "calvb4.dat", 0, EACCES);
    OpenCalendarWindow(kMainForm);
    PressDate(kWednesday10);
    ClickDayType(DayKind::NonWorking);
    services->answers = {kAnswerYes};
    Click("Command2(0)");
    ASSERT_EQ(services->messages.size(), 2u);
    EXPECT_EQ(services->messages[1].title, "Save Calendar");
    refused.reset();
    EXPECT_EQ(PermissionsOf(path), 0600u);
    EXPECT_TRUE(ReadBytes(path) == CalendarFileText());
}

// A calendar kept with No, edited again and written with Yes, is in use as
// written: the window's next opening, its Cancel and a new project go back
// to the file, not to the calendar kept before it was written.
TEST_F(CalendarDoneTest, ACalendarWrittenAfterOneKeptStaysInUseAsWritten)
{
    const std::string path = g_ProgramFolder + "/calvb4.dat";
    WriteBytes(path, FillLargestCalendar());
    std::optional<FailingFileRead> refused(std::in_place, "calvb4.dat", 0, EACCES);
    const double thursday11 = DateSerial(2024, 1, 11), friday12 = DateSerial(2024, 1, 12);
    OpenCalendarWindow(kMainForm);
    PressDate(kWednesday10);
    ClickDayType(DayKind::NonWorking);
    services->answers = {kAnswerNo};
    Click("Command2(0)");   // kept
    OpenCalendarWindow(kMainForm);
    PressDate(thursday11);
    ClickDayType(DayKind::NonWorking);
    services->answers = {kAnswerYes};
    Click("Command2(0)");   // written
    ASSERT_EQ(services->messages.size(), 3u) << "the warning, then a question at each Done";
    EXPECT_EQ(services->messages[2].title, "Save Calendar");
    refused.reset();   // the file written in its place is the program's own
    const std::string written = ReadBytes(path);

    // Each reading back shows both holidays of the second edit, and nothing else.
    const auto expectTheSecondEdit = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(IsHoliday(kWednesday10));
        EXPECT_TRUE(IsHoliday(thursday11));
        EXPECT_FALSE(IsHoliday(friday12));
        EXPECT_EQ(g_HolidayCount, 2);
    };
    OpenCalendarWindow(kMainForm);
    expectTheSecondEdit("reopened");
    PressDate(friday12);
    ClickDayType(DayKind::NonWorking);
    Click("Command2(3)");
    expectTheSecondEdit("cancelled");
    int16_t endSlot = 0, error = 0;
    EXPECT_EQ(AddWorkSlots(DateSerial(2024, 1, 9), 0, 2, 0, endSlot, error), friday12) << "cancelled";
    services->answers = {kAnswerNo};   // to saving the project's changes
    NewProjectFromList();
    expectTheSecondEdit("a new project");
    OpenCalendarWindow(kMainForm);
    expectTheSecondEdit("opened in a new project");
    Click("Command2(3)");
    EXPECT_TRUE(ReadBytes(path) == written);
    EXPECT_EQ(services->messages.size(), 4u) << "the save question of the project only";
}

// Whatever kept the file from being read, Done asks before it replaces it,
// naming the file and why.
TEST_F(CalendarDoneTest, DoneAsksBeforeReplacingAFileNotReadForAnyCause)
{
    const std::string path = g_ProgramFolder + "/calvb4.dat";
    const std::string users = FillLargestCalendar();
    std::string tooLong = users;
    tooLong.insert(tooLong.find("--- Holidays"), std::string(1048577, 'x') + "\r\n");
    const struct Case {
        const char* name;
        const std::string& bytes;
        int read, error;   // the fault: error 0 none, read 0 at the opening
        std::string problem;
    } cases[] = {
        {"OpeningRefused", users, 0, EACCES, "cannot be read: Permission denied."},
        {"ReadFails", users, 1, EIO, "cannot be read: Input/output error."},
        {"LineFarTooLong", tooLong, 0, 0, "is damaged: its line 93 is longer than 1048576 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        WriteBytes(path, c.bytes);
        std::optional<FailingFileRead> fault;
        if (c.error != 0) fault.emplace("calvb4.dat", c.read, c.error);
        OpenCalendarWindow(kMainForm);
        services->answers = {kAnswerNo};
        Click("Command2(0)");
        ASSERT_EQ(services->messages.size(), 2u);
        EXPECT_EQ(services->messages[1].prompt, ReplaceUnreadCalendarQuestion("The calendar file " + path + " " + c.problem));
        EXPECT_TRUE(ReadBytes(path) == c.bytes);
        fault.reset();
        std::filesystem::remove(path);
        g_CalendarKeptText.clear();
        g_CalendarFileProblem.clear();
    }
}

TEST_F(CalendarDoneTest, DoneWithoutAPendingEditChecksNoBoxes)
{
    OpenCalendarWindow(kMainForm);
    TypeInto(0, "25:00");
    Click("Command2(0)");
    EXPECT_TRUE(services->messages.empty());
    EXPECT_TRUE(CalendarFileExists());
}

TEST_F(CalendarDoneTest, DoneShowsTheUnitInBothLabels)
{
    g_DurationInHours = -1;
    OpenCalendarWindow(kMainForm);
    Form(kMainForm)[kTaskDurationUnit].caption = "Days";
    Control(kCalculatorUnit).caption = "Days";
    Click("Command2(0)");
    EXPECT_EQ(Form(kMainForm)[kTaskDurationUnit].caption, "Hours");
    EXPECT_EQ(Control(kCalculatorUnit).caption, "Hours");
}

// Where Done and Cancel hand back to, by opener and by what the Timeline window shows.
TEST_F(CalendarDoneTest, ButtonsGiveTheCallerBack)
{
    struct {
        const char* name;
        const char* opener;
        bool timelineShown;
        const char* timelineMode;
        const char* button;
        bool summaryEnabled, mainEnabled, mainVisible, timelineEnabled;
    } const cases[] = {
        {"DoneFromTheMainWindow", kMainForm, false, "tasks", "Command2(0)", true, true, true, true},
        {"DoneFromTheProjectList", kSummaryForm, false, "tasks", "Command2(0)", true, true, false, true},
        {"CancelFromTheProjectList", kSummaryForm, false, "tasks", "Command2(3)", true, true, false, true},
        // The main window stays hidden behind the Timeline window, but enabled: the
        // Timeline window's buttons show it.
        {"DoneFromTheTimelineShowingTasks", kTimelineForm, true, "tasks", "Command2(0)", true, true, false, true},
        {"DoneFromTheTimelineShowingResources", kTimelineForm, true, "resources", "Command2(0)", true, true, false,
         true},
        {"CancelFromTheTimeline", kTimelineForm, true, "resources", "Command2(3)", true, true, false, true},
    };
    for (const auto& c : cases) {
        FormState& timeline = Form(kTimelineForm);
        timeline.visible = c.timelineShown;
        timeline.enabled = true;
        g_TimelineMode = c.timelineMode;
        g_CurrentView = c.timelineShown ? "TimeSheet-Week" : "entry";
        FormState& main = Form(kMainForm);
        main.visible = std::string(c.opener) == kMainForm;
        main.enabled = true;
        Form(kSummaryForm).enabled = true;
        OpenCalendarWindow(c.opener);
        EXPECT_EQ(g_Timeline2GridUpdateDepth, c.timelineShown ? 1 : 0) << c.name;
        Click(c.button);
        EXPECT_EQ(Form(kSummaryForm).enabled, c.summaryEnabled) << c.name;
        EXPECT_EQ(Form(kMainForm).enabled, c.mainEnabled) << c.name;
        EXPECT_EQ(Form(kMainForm).visible, c.mainVisible) << c.name;
        EXPECT_EQ(Form(kTimelineForm).enabled, c.timelineEnabled) << c.name;
        EXPECT_EQ(g_Timeline2GridUpdateDepth, 0) << c.name;
        EXPECT_EQ(g_Timeline2GridUpdating, 0) << c.name;
        EXPECT_FALSE(Form(kCalendarForm).visible) << c.name;
    }
}

TEST_F(CalendarDoneTest, TimelineKeepsItsCurrentCellAndPanelWidth)
{
    FormState& timeline = Form(kTimelineForm);
    timeline.visible = true;
    timeline["MSFlexGrid1"].grid.SetRows(10);
    timeline["MSFlexGrid1"].grid.SetCols(7);
    SetGridRow(kTimelineForm, "MSFlexGrid1", 4);
    SetGridCol(kTimelineForm, "MSFlexGrid1", 3);
    timeline[kGridButtonStrip].width = 4321;
    g_CurrentView = "TimeSheet-Day";
    OpenCalendarWindow(kTimelineForm);
    Click("Command2(0)");
    EXPECT_EQ(Form(kTimelineForm)["MSFlexGrid1"].grid.row, 4);
    EXPECT_EQ(Form(kTimelineForm)["MSFlexGrid1"].grid.col, 3);
    EXPECT_EQ(Form(kTimelineForm)[kGridButtonStrip].width, 4321);
    EXPECT_FALSE(Form(kTimelineForm)["Text1"].visible);
}

TEST_F(CalendarDoneTest, CalendarCommandsOfTheWindowsOpenTheEditor)
{
    struct {
        const char* form;
        const char* control;
        const char* callerKey;
    } const cases[] = {
        {kMainForm, "m1_Calendar", kMainCaller},       {kMainForm, "PB1(9)", kMainCaller},
        {kMainForm, "Picture10(13)", kMainCaller},     {kSummaryForm, "m2_Calendar", kSummaryForm},
        {kTimelineForm, "m3_SetCalendar", kMainCaller}, {kTimelineForm, "PB1(9)", kMainCaller},
    };
    for (const auto& c : cases) {
        Form(c.form).enabled = true;
        Form(kCalendarForm).visible = false;
        g_CallerForm.clear();
        FireEvent(c.form, c.control, EventKind::Click);
        EXPECT_TRUE(Form(kCalendarForm).visible) << c.control;
        EXPECT_FALSE(Form(c.form).enabled) << c.control;
        EXPECT_EQ(g_CallerForm, c.callerKey) << c.control;
        Click("Command2(3)");
    }
}

}  // namespace
}  // namespace tw::test
