/*
 * Drives the main form's task detail boxes through their commit and key handlers: duration
 * (Text5), start date and time (Text6, Text3), end date and time (Text7, Text8) and name (Text4).
 * Each test checks what lands in the store records (GetTask on g_StoreFiles by StoreRecord) and in
 * the edited work set (g_SubprojectFiles), which messages appear, and what the boxes show
 * afterwards. The fixture builds subproject 1 with three one-day tasks, recalculates the schedule,
 * loads the subproject and selects a task before each edit. A refused entry is expected to leave
 * every record byte-for-byte unchanged and to refill its box from the stored value. A second
 * fixture checks WorkTimeBetweenText on the work table, and a last test checks AnyAlapTask across
 * subprojects.
 */
#include "planning/DurationEntry.h"

#include "calendar/TimeTexts.h"
#include "calendar/WorkTable.h"
#include "planning/InfoBarEdits.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "schedule/ScheduleTestSupport.h"
#include "store/Paging.h"
#include "mainwindow/TaskDetails.h"
#include "app/WindowNames.h"

#include <vector>

namespace tw {
namespace {

using test::At;
using test::kMonday;
using test::Point;

// Shared by the duration and end-entry cases; it is compared verbatim with the message prompt.
constexpr const char* kLimitMessage = "Individual Task Duration must be\r\nless than 500 days or 4000 hours.";

// Subproject 1:          Mon        Tue        Wed
// 1 Survey               [=========]
// 2 Dig = Survey                    [=========]
// 3 Notes (no links)     [=========]
class TaskEntryTest : public test::ScheduleTest {
protected:
    void SetUp() override
    {
        ScheduleTest::SetUp();
        AddTask(1, test::Task(1).Named("Survey"));
        AddTask(1, test::Task(1).Named("Dig").After({1}));
        AddTask(1, test::Task(1).Named("Notes"));
        Form(kMainForm).visible = true;
        // The commits redraw whichever view is current, so a view name is set before any edit.
        g_CurrentView = "pert";   // the commits redraw the current view; the PERT chart's is a stand-in
        Open(1);
    }
    // Recalculate must succeed before loading. The schedule it writes to the store is what
    // LoadSubproject copies into the edited set, and Select then fills the detail boxes from it.
    void Open(int16_t task)
    {
        ASSERT_TRUE(Recalculate());
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        Select(task);
    }
    // Messages are cleared after ShowTaskDetails so that each test sees only what its own edit
    // produced.
    void Select(int16_t task)
    {
        g_CurrentTask = task;
        ShowTaskDetails(g_CurrentTask);
        services->messages.clear();
    }
    // Task 3 back to one day from Monday morning, then selected.
    void ResetNotesTask()
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(1, 3));
        task.StartDate = kMonday;
        task.StartSlot = 0;
        task.DurationDays = 1;
        task.DurationSlots = 0;
        PutTask(g_StoreFiles, StoreRecord(1, 3), task);
        Open(3);
    }
    static ControlState& Box(const char* name) { return Form(kMainForm)[name]; }
    // Reads from the store, not the edited set, so the result reflects what the commit wrote back.
    static std::pair<int16_t, int16_t> Duration(int t)
    {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(1, t));
        return {task.DurationDays, task.DurationSlots};
    }
    std::vector<ShownMessage>& Messages() { return services->messages; }
    // Every stored task record of subproject 1 and the edited set, as bytes.
    static std::string AllTaskRecords()
    {
        // Both copies of the first three records are taken as raw bytes, so that a refused entry
        // can be shown to have changed nothing in either place.
        return RawRecords(g_StoreFiles.tasks, 3) + RawRecords(g_SubprojectFiles.tasks, 3);
    }
};

TEST_F(TaskEntryTest, DurationEntriesAreCheckedStoredAndRescheduled)
{
    struct Case {
        const char* name;
        int16_t inHours;
        const char* typed;
        int16_t days, slots;   // stored afterwards
        const char* message;   // "" when none
    };
    // With the 32 working quarters of the default day, "1.5" gives 16 slots, "500.9" gives 28.8
    // rounded to 29, and "1.2.3" reads as 1.2, giving 6.4 rounded to 6. In hours, "8 h" is 8 × 4 =
    // 32 slots and "4000" is 16000 slots, while "4000.25" passes the limit.
    const Case cases[] = {
        {"WholeDays", 0, "3", 3, 0, ""},
        {"FractionOfADay", 0, "1.5", 1, 16, ""},
        {"FiveHundredDays", 0, "500", 500, 0, ""},
        {"FiveHundredAndAFraction", 0, "500.9", 500, 29, ""},
        {"TooManyDays", 0, "501", 1, 0, kLimitMessage},
        {"EmptyIsAMilestone", 0, "", 0, 0, ""},
        {"NoNumberIsRefused", 0, "abc", 1, 0, "Invalid Duration."},
        {"NoNumberWithTheHoursLetterIsRefused", 0, "hush", 1, 0, "Invalid Duration."},
        {"NegativeIsRefused", 0, "-5", 1, 0, "Invalid Duration."},
        {"PlusSignIsRefused", 0, "+5", 1, 0, "Invalid Duration."},
        {"SecondPointEndsTheNumber", 0, "1.2.3", 1, 6, ""},
        {"NumberTooLargeToRead", 0, "99999999", 1, 0, "Invalid Duration."},
        {"HoursLetterSwitchesTheUnit", 0, "8 h", 0, 32, ""},
        {"FourThousandHours", -1, "4000", 0, 16000, ""},
        {"FourThousandHoursAndAQuarter", -1, "4000.25", 1, 0, kLimitMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_DurationInHours = c.inHours;
        // Each case starts from task 1 at one day, so a refused entry can be checked against the
        // stored 1 day, 0 slots.
        TaskRecord first = GetTask(g_StoreFiles, StoreRecord(1, 1));
        first.DurationDays = 1;
        first.DurationSlots = 0;
        PutTask(g_StoreFiles, StoreRecord(1, 1), first);
        Open(1);
        Box("Text5").text = c.typed;
        CommitDurationEntry();
        EXPECT_EQ(std::make_pair(c.days, c.slots), Duration(1));
        if (*c.message) {
            ASSERT_EQ(1u, Messages().size());
            EXPECT_EQ(c.message, Messages()[0].prompt);
            EXPECT_EQ("Error", Messages()[0].title);
            EXPECT_EQ(kOkOnly, Messages()[0].buttons);
            // On a refusal, the box is refilled with the text of the duration that is still
            // stored.
            EXPECT_EQ(DurationText(1, 0), Box("Text5").text);   // the stored duration again
            EXPECT_EQ(c.inHours, g_DurationInHours) << "a refused text switches no unit";
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(DurationText(c.days, c.slots), Box("Text5").text);
        }
    }
    // g_DurationInHours is global and some cases set it to -1, so it is put back for the tests
    // that follow.
    g_DurationInHours = 0;
}

// The project list's TimeLine view: the summary subproject (slot 3) holds one task
// per listed project; project 1 has a detailed schedule, project 2 one task.
TEST_F(TaskEntryTest, ProjectRowsTakeADurationOnlyWithoutADetailedSchedule)
{
    UseSubprojects(2);
    for (int t = 1; t <= 3; ++t) AddTask(1, test::Task(1));
    AddTask(2, test::Task(1).Named("Only"));
    // The summary slot is emptied first, so the two project rows become its records 1 and 2.
    g_Subprojects[3].TaskCount = 0;
    AddTask(3, test::Task(1).Named("Project 1"));
    AddTask(3, test::Task(1).Named("Project 2"));
    ASSERT_TRUE(Recalculate());
    g_CurrentSubproject = 3;
    LoadSubproject(g_CurrentSubproject);
    g_CallerForm = kSummaryForm;
    g_CurrentView = "TimeSheet-Month";
    Select(1);
    Box("Text5").text = "4";
    // Project 1 has tasks of its own in subproject 1, so its duration is refused with a notice
    // that names the row, and the box shows the stored "1" again.
    EditTaskDuration(kKeyReturn);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ("This Project has a detailed schedule.\n\rThe End Date shown here is based on the tasks \n\r"
              "in the detail schedule for; \n\r\n\rItem # 1 - Project 1\n\r\n\r"
              "Please make all edits in the detailled schedule.",
              Messages()[0].prompt);
    EXPECT_EQ("Notice", Messages()[0].title);
    EXPECT_EQ("1", Box("Text5").text);
    EXPECT_EQ(1, GetTask(g_StoreFiles, StoreRecord(3, 1)).DurationDays);

    struct Case {
        const char* typed;
        int16_t days;
        const char* message;
    };
    // Each case types into project 2's row, which has no detailed schedule. A refused entry keeps
    // the 3 days the first case stored.
    const Case cases[] = {
        {"3", 3, ""},
        // The project rows' refusal keeps its own spelling.
        {"501", 3, "Individual Task Duation must be\r\nless than 500 days or 4000 hours."},
        {"99999999", 3, "Invalid Duration."},
        {"abc", 3, "Invalid Duration."},
        {"-5", 3, "Invalid Duration."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Select(2);
        Box("Text5").text = c.typed;
        EditTaskDuration(kKeyReturn);
        EXPECT_EQ(c.days, GetTask(g_StoreFiles, StoreRecord(3, 2)).DurationDays);
        // Scheduled forward from Monday: 3 days end on kMonday + 2, which is why one is
        // subtracted.
        EXPECT_EQ(kMonday + c.days - 1, GetTask(g_StoreFiles, StoreRecord(3, 2)).EndDate);   // scheduled forward
        if (*c.message) {
            ASSERT_EQ(1u, Messages().size());
            EXPECT_EQ(c.message, Messages()[0].prompt);
        } else {
            EXPECT_TRUE(Messages().empty());
        }
    }
}

TEST_F(TaskEntryTest, DurationMovesTheSuccessors)
{
    Box("Text5").text = "3";
    CommitDurationEntry();
    // Dig follows Survey, so stretching Survey to 3 days pushes Dig to the fourth working day.
    EXPECT_EQ(At(3, 0), StartOf(1, 2));
    EXPECT_EQ(kMonday + 3, GetTask(g_SubprojectFiles, 2).StartDate);   // the edited set is reloaded
}

// Two tasks that follow each other, in the edited subproject or in another one:
// no schedule can place them, the entry is taken back whole, and the user is
// told why and where the loop lies.
TEST_F(TaskEntryTest, FailedRescheduleLeavesEveryTaskAsItWasAndSaysWhy)
{
    struct Row {
        const char* name;
        int loopSubproject;
        const char* loopTask;
    } const rows[] = {{"LoopHere", 1, "Survey"}, {"LoopInAnotherSubproject", 2, "Pour"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.loopSubproject == 1) {
            // Task 1 gets task 2 as a predecessor while task 2 already follows task 1, which
            // closes the loop inside subproject 1.
            SetLinks(1, 1, {2});
        } else {
            // The own-subproject loop is removed first. Pour and Cure in subproject 2 then follow
            // each other instead.
            SetLinks(1, 1, {});
            UseSubprojects(2);
            g_Subprojects[1].TaskCount = 3;
            AddTask(2, test::Task(1).Named("Pour").After({2}));
            AddTask(2, test::Task(1).Named("Cure").After({1}));
        }
        LoadSubproject(g_CurrentSubproject);
        Select(1);
        // Taken after loading and before the commit, so both the store and the edited set can be
        // compared against it.
        const std::string before = RawRecords(g_StoreFiles.tasks, 3);
        Box("Text5").text = "4";
        CommitDurationEntry();
        EXPECT_EQ(before, RawRecords(g_StoreFiles.tasks, 3));
        EXPECT_EQ(before, RawRecords(g_SubprojectFiles.tasks, 3));
        // The box is trimmed before comparing, because only the number matters here.
        EXPECT_EQ("1", Trim(Box("Text5").text));
        ASSERT_EQ(1u, Messages().size());
        EXPECT_EQ("Warning", Messages()[0].title);
        const std::string& prompt = Messages()[0].prompt;
        EXPECT_EQ(0u, prompt.find("The new duration was not kept.\r\nThe predecessor links of this project form a loop"))
            << prompt;
        EXPECT_NE(std::string::npos, prompt.find(std::string("Task \"") + row.loopTask + "\"")) << prompt;
    }
}

// Subproject 2 is edited with no task selected: nothing is read or written for a
// task (record 200 of the store, the last of subproject 1's block, keeps what it
// holds), and the whole project is still rescheduled.
TEST_F(TaskEntryTest, NoSelectedTaskStoresNothingButReschedules)
{
    UseSubprojects(2);
    AddTask(1, test::Task(1).Named("Survey"));
    // Record 200 of subproject 1's block gets a recognisable name and duration, so that any stray
    // read or write of it would show.
    TaskRecord last = GetTask(g_StoreFiles, StoreRecord(1, 200));
    last.Name = FixedText("Task two hundred", kTaskNameWidth);
    last.DurationDays = 2;
    PutTask(g_StoreFiles, StoreRecord(1, 200), last);
    // Late depends on subproject 1's first task through an interlock, and its stale start 30 days
    // out shows whether the whole project was rescheduled.
    AddTask(2, test::Task(1).Named("Late").After({static_cast<int16_t>(Interlock(1, 1))}));
    TaskRecord stale = GetTask(g_StoreFiles, StoreRecord(2, 1));
    stale.StartDate = kMonday + 30;
    PutTask(g_StoreFiles, StoreRecord(2, 1), stale);
    g_CurrentSubproject = 2;
    LoadSubproject(g_CurrentSubproject);
    // No task is selected while subproject 2 is loaded; the empty duration is then committed for
    // no task at all.
    g_CurrentTask = 0;
    ShowTaskDetails(g_CurrentTask);
    Box("Text5").text = "";
    const TaskRecord before = GetTask(g_StoreFiles, StoreRecord(1, 200));
    CommitDurationEntry();
    const TaskRecord after = GetTask(g_StoreFiles, StoreRecord(1, 200));
    EXPECT_EQ(before.Name, after.Name);
    EXPECT_EQ(2, after.DurationDays);
    EXPECT_NE(kMonday + 30, GetTask(g_StoreFiles, StoreRecord(2, 1)).StartDate);   // rescheduled
}

// Committing what the box shows, again and again, keeps the duration: a day of
// 96 slots shows 95 slots as " .98", which would read back as 94.
TEST_F(TaskEntryTest, RepeatedCommitsDoNotDriftTheDuration)
{
    struct Case {
        const char* name;
        void (*calendar)();
        int16_t inHours;
        int16_t days, slots;
    };
    // Each case sets up a calendar and a stored duration that must read back unchanged after 100
    // commits of whatever the box shows.
    const Case cases[] = {
        {"TwentyFourHourDay", [] { test::SetStandardDay24Hours(); }, 0, 0, 95},
        {"SevenAndAHalfHourDay",
         [] {
             for (StandardDayTable* table : {&g_StandardDay, &g_StandardDayEdit}) {
                 (*table)[0] = {"08:00 AM", 32};
                 (*table)[1] = {"01:00 PM", 52};
                 (*table)[2] = {"", 0};
                 (*table)[3] = {"11:45 AM", 47};
                 (*table)[4] = {"04:15 PM", 65};
                 (*table)[5] = {"", -1};
             }
         },
         0, 2, 29},
        {"LongTaskInHours", [] {}, -1, 500, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The calendar tables are rebuilt from scratch each case, since the previous case changed
        // the standard day.
        InitializeCalendarTables();
        c.calendar();
        ComputeStandardDaySlots();
        test::RebuildWorkTable();
        g_DurationInHours = c.inHours;
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(1, 3));
        task.DurationDays = c.days;
        task.DurationSlots = c.slots;
        PutTask(g_StoreFiles, StoreRecord(1, 3), task);
        Open(3);
        for (int i = 0; i < 100; ++i) CommitDurationEntry();
        EXPECT_EQ(std::make_pair(c.days, c.slots), Duration(3));
        EXPECT_TRUE(Messages().empty());
    }
    // Reset for the tests that follow, since the last case runs in hours.
    g_DurationInHours = 0;
}

TEST_F(TaskEntryTest, StartEntriesMoveToWorkingTimeOrAreRefused)
{
    struct Case {
        const char* name;
        const char* date;
        const char* time;
        Point start;           // stored afterwards
        const char* message;   // "" when none
        const char* title;
    };
    const std::string saturday = ShortDateText(kMonday + 5);
    const std::string movedNote = saturday + " is not a scheduled working day. \n\rThe date has been moved to next " +
                                  "scheduled working day =" + ShortDateText(kMonday + 7);
    // With the working day starting at 08:00, 10:30 AM lies 2.5 hours in, which is 10 quarters. An
    // empty time takes slot 0 of the day.
    const Case cases[] = {
        {"WorkingDayAndTime", "1/3/2024", "10:30 AM", At(2, 10), "", ""},
        {"EmptyTimeIsTheFirstWorkingQuarter", "1/3/2024", "", At(2, 0), "", ""},
        {"SaturdayMovesToMonday", saturday.c_str(), "08:00 AM", At(7, 0), movedNote.c_str(), "Info"},
        {"NotADate", "next week", "08:00 AM", At(0, 0), "Not a valid date entry.", "Error"},
        {"NotATime", "1/3/2024", "25:00",  At(0, 0),
         "Invalid Entry. The selected time is\n\routside the specified working hours for this day.", "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Task 3 has no links, so its start can be set. It goes back to Monday 08:00 each case so
        // that refusals can be compared with At(0, 0).
        ResetNotesTask();
        Box("Text6").text = c.date;
        Box("Text3").text = c.time;
        EditTaskStartDate(kKeyReturn);
        EXPECT_EQ(c.start, StartOf(1, 3));
        EXPECT_EQ(c.start.date, GetTask(g_SubprojectFiles, 3).StartDate);
        if (*c.message) {
            ASSERT_EQ(1u, Messages().size());
            EXPECT_EQ(c.message, Messages()[0].prompt);
            EXPECT_EQ(c.title, Messages()[0].title);
        } else {
            EXPECT_TRUE(Messages().empty()) << Messages()[0].prompt;
        }
    }
}

TEST_F(TaskEntryTest, TypedYearsFallWithin1980To2079)
{
    struct Case {
        const char* typed;
        int year;
    };
    // The cases show how typed years fold into 1980 to 2079: 2100 becomes 2000, 1945 becomes 2045,
    // and the two-digit 79 becomes 2079.
    const Case cases[] = {{"1/3/2060", 2060}, {"1/3/2100", 2000}, {"1/3/1945", 2045}, {"1/3/79", 2079}};
    for (const Case& c : cases) {
        Open(3);
        Box("Text6").text = c.typed;
        Box("Text3").text = "";
        // CommitStartDateEntry is called directly; unlike the key handler, it needs no key code.
        CommitStartDateEntry();
        int year = 0, month = 0, day = 0;
        DateParts(GetTask(g_StoreFiles, StoreRecord(1, 3)).StartDate, year, month, day);
        EXPECT_EQ(c.year, year) << c.typed;
    }
}

TEST_F(TaskEntryTest, StartOfALinkedTaskIsRefused)
{
    // Dig has Survey as predecessor, so any start entry for it is refused and the date box is
    // refilled from the stored start.
    Select(2);
    const Point before = StartOf(1, 2);
    Box("Text6").text = "1/10/2024";
    EditTaskStartTime(kKeyReturn);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ("Cannot Set Start Date or Time\r\nof a Task Having Predecessors.", Messages()[0].prompt);
    EXPECT_EQ("", Messages()[0].title);
    EXPECT_EQ(before, StartOf(1, 2));
    EXPECT_EQ(ShortDateText(before.date), Box("Text6").text);
}

// A start time after the only shift of a custom working day (this Wednesday works
// mornings only) has no working slot that day: the entry is taken back in both work sets.
TEST_F(TaskEntryTest, StartTimeWithoutWorkingTimeIsTakenBackEverywhere)
{
    // Wednesday works only between slots 32 and 47. A later time that day has no working slot to
    // start in.
    test::AddCustomWorkDay(kMonday + 2, test::Shifts(32, 47));
    test::RebuildWorkTable();
    Open(1);
    const std::string before = AllTaskRecords();
    Box("Text6").text = ShortDateText(kMonday + 2);
    Box("Text3").text = "05:00 PM";
    EditTaskStartTime(kKeyReturn);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ("Invalid Entry. The selected time is\n\routside the specified working hours for this day.",
              Messages().back().prompt);
    EXPECT_EQ(before, AllTaskRecords());
    // The time box is refilled with the stored start time, Monday 08:00.
    EXPECT_EQ("08:00 AM", Box("Text3").text);
}

// A start kept at a time the typed day does not reach (Wednesday works mornings
// only, 16 slots): the date box and the time box refuse it alike.
TEST_F(TaskEntryTest, StartSlotTheTypedDayLacksIsRefused)
{
    // Task 3 is reset to slot 0 of Monday. The cases type Wednesday with a time past its short
    // shift, through the date box or the time box.
    test::AddCustomWorkDay(kMonday + 2, test::Shifts(32, 47));
    test::RebuildWorkTable();
    struct Case {
        const char* name;
        void (*edit)(int);
        const char* time;
    } const cases[] = {
        {"DateBoxWithALaterTime", EditTaskStartDate, "03:00 PM"},
        {"DateBoxWithTheDaysEnd", EditTaskStartDate, "12:00 PM"},
        {"TimeBox", EditTaskStartTime, "03:00 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetNotesTask();
        const std::string before = AllTaskRecords();
        Box("Text6").text = ShortDateText(kMonday + 2);
        Box("Text3").text = c.time;
        c.edit(kKeyReturn);
        ASSERT_EQ(1u, Messages().size());
        EXPECT_EQ("Invalid Entry. The selected time is\n\routside the specified working hours for this day.",
                  Messages()[0].prompt);
        EXPECT_EQ("Error", Messages()[0].title);
        EXPECT_EQ(before, AllTaskRecords());
        // The date box is refilled with the stored start date, which the reset put on Monday.
        EXPECT_EQ(ShortDateText(kMonday), Box("Text6").text);
    }
}

TEST_F(TaskEntryTest, EndEntriesGiveTheDuration)
{
    struct Case {
        const char* name;
        const char* date;
        const char* time;
        int16_t days, slots;   // stored afterwards
        const char* error;     // g_EndEntryError
    };
    const std::string monday = ShortDateText(kMonday), tuesday = ShortDateText(kMonday + 1);
    const std::string friday = ShortDateText(kMonday - 3);
    // Task 3 starts Monday 08:00. Monday 5 PM gives 1 day, Tuesday noon gives 1 day and 16 slots
    // (08:00 to 12:00), 1 PM gives the same 16 because the lunch hour is not worked, and 1:15 PM
    // gives 17. An end before the start, an unreadable time or an over-long span leaves 1 day
    // stored and sets g_EndEntryError.
    const Case cases[] = {
        {"EndOfTheDay", monday.c_str(), "05:00 PM", 1, 0, ""},
        {"AfterTheLastShift", monday.c_str(), "07:00 PM", 1, 0, ""},
        {"NoonNextDay", tuesday.c_str(), "12:00 PM", 1, 16, ""},
        {"BackFromLunchNextDay", tuesday.c_str(), "01:00 PM", 1, 16, ""},
        {"QuarterAfterLunchNextDay", tuesday.c_str(), "01:15 PM", 1, 17, ""},
        {"SameAsTheStartIsAMilestone", monday.c_str(), "08:00 AM", 0, 0, ""},
        {"BeforeTheStart", friday.c_str(), "05:00 PM", 1, 0, "Error - Cannot Set End before Start"},
        {"UnreadableTime", tuesday.c_str(), "soon", 1, 0, "Invalid Entry.\n\rCheck Format and Spelling."},
        {"LongerThanATaskMayBe", "1/6/2027", "05:00 PM", 1, 0, kLimitMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetNotesTask();
        Box("Text7").text = c.date;
        Box("Text8").text = c.time;
        // The "d" argument is passed with Enter; the cases expect the result in days and slots.
        EditTaskEnd(kKeyReturn, "d");
        EXPECT_EQ(std::make_pair(c.days, c.slots), Duration(3));
        EXPECT_EQ(c.days, GetTask(g_SubprojectFiles, 3).DurationDays);
        EXPECT_EQ(c.error, g_EndEntryError);
        if (*c.error) {
            ASSERT_FALSE(Messages().empty());
            EXPECT_EQ(c.error, Messages()[0].prompt);
        }
    }
}

TEST_F(TaskEntryTest, DurationTypedWithoutEnterIsPending)
{
    // A key other than Enter only marks the duration as pending. Enter commits it, clears the flag
    // and marks the project dirty.
    EditTaskDuration('4');
    EXPECT_EQ(-1, g_DurationEditPending);
    EditTaskDuration(kKeyReturn);
    EXPECT_EQ(0, g_DurationEditPending);
    EXPECT_EQ(-1, g_ProjectDirty);
}

TEST_F(TaskEntryTest, NameKeepsItsFirst75PrintableCharacters)
{
    Box("Text4").text = std::string("Pour\tthe\x01 slab ") + std::string(80, 'x');
    CommitTaskDescription();
    const std::string name = GetTask(g_SubprojectFiles, 1).Name;
    EXPECT_EQ(75u, name.size());
    // The tab and the \x01 are dropped, leaving "Pourthe slab " (13 characters), so 62 of the 80
    // x's fit in 75.
    EXPECT_EQ("Pourthe slab " + std::string(62, 'x'), name);
    EXPECT_EQ("Survey", TrimRight(GetTask(g_StoreFiles, StoreRecord(1, 1)).Name));   // the store gets it later
}

// A name typed for one task (work set 1 only) survives a start entry of another,
// which reloads the subproject from the store.
TEST_F(TaskEntryTest, UnstoredNameSurvivesAStartEntryOfAnotherTask)
{
    // The new name goes into the edited set only. The start entry of task 3 reloads the set from
    // the store, and the name must still be there.
    Box("Text4").text = "Survey the site";
    CommitTaskDescription();
    Select(3);
    Box("Text6").text = "1/4/2024";
    Box("Text3").text = "";
    EditTaskStartDate(kKeyReturn);
    EXPECT_EQ("Survey the site", TrimRight(GetTask(g_SubprojectFiles, 1).Name));
}

class WorkTimeBetweenTest : public test::CalendarTest {};

TEST_F(WorkTimeBetweenTest, CountsWorkingQuartersAsDaysOrHours)
{
    struct Case {
        const char* name;
        double endOffset;
        int16_t startSlot, endSlot, zero;
        const char* days;
        const char* hours;
        int16_t outDays, outSlots;   // in days
    };
    // OverAWeekend runs from Monday slot 16 to the next Monday slot 15: five working days, 40
    // hours. One quarter is 1/32 of a day, shown as "0.03". 1400 calendar days span 200 weeks, or
    // 1000 working days, plus the end day, giving 1001.
    const Case cases[] = {
        {"OneWholeDay", 0, 0, 31, 0, "1.00", "8.00", 1, 0},
        {"OneQuarter", 0, 5, 5, 0, "0.03", "0.25", 0, 1},
        {"ZeroFlag", 0, 5, 5, -1, "0.00", "0.00", 0, 0},
        {"OverAWeekend", 7, 16, 15, 0, "5.00", "40.00", 5, 0},
        {"BeyondTheWorkTable", 1400, 0, 31, 0, "1001.00", "8008.00", 1001, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int16_t slots = 0, days = 0;
        // The sixth argument selects days (-1) or hours (0), and the last two arguments receive
        // the span as whole days and leftover slots.
        EXPECT_EQ(c.days, WorkTimeBetweenText(kMonday, c.startSlot, kMonday + c.endOffset, c.endSlot, c.zero, -1, slots, days));
        EXPECT_EQ(c.outDays, days);
        EXPECT_EQ(c.outSlots, slots);
        EXPECT_EQ(c.hours, WorkTimeBetweenText(kMonday, c.startSlot, kMonday + c.endOffset, c.endSlot, c.zero, 0, slots, days));
        // Even a span far past the work table must leave the table's base date at Monday.
        EXPECT_EQ(kMonday, g_WorkTableBaseDate);
    }
}

TEST_F(TaskEntryTest, AnyAlapTaskLooksAtEverySubproject)
{
    UseSubprojects(2);
    AddTask(1, test::Task(1));
    AddTask(2, test::Task(1));
    AddTask(2, test::Task(1));
    // Returns 0 until a task marked with Alap exists in any subproject, here the third task of
    // subproject 2; then it returns -1.
    EXPECT_EQ(0, AnyAlapTask());
    AddTask(2, test::Task(1).Alap());
    EXPECT_EQ(-1, AnyAlapTask());
}

}  // namespace
}  // namespace tw
