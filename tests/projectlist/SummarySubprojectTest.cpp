/*
 * Tests of the summary project the project list builds, one summary task per project in display
 * order, stored in the project slot after the last one (count + 1). A fixture helper writes
 * schedules into a project through the edited set and stores them, so both the date aggregates and
 * the rebuild read them from the store. Table-driven cases fix the tie rules of earliest start and
 * latest end, then single tests cover the progress point, milestone and midnight ends, a hundred
 * projects, and applying an edited summary task back to its project. The last test checks that the
 * direct rebuild from the store gives the same stored bytes as paging every project through the
 * edited set.
 */
#include "projectlist/SummarySubproject.h"

#include "calendar/TimeTexts.h"
#include "calendar/WorkingTime.h"
#include "planning/InfoBarEdits.h"
#include "projectlist/ProjectDates.h"

#include "calendar/CalendarTestSupport.h"
#include "projectlist/ProjectListFixture.h"
#include "store/ProjectFileSamples.h"

namespace tw {
namespace {

// In the default calendar a working day has 32 slots: slot 0 starts at 08:00 AM, slot 16 at 01:00
// PM after the break, and slot 31 is the day's last.
constexpr double kMon = 45719;   // Monday 3 March 2025; the default calendar works 8-12 and 13-17

class SummarySubprojectTest : public test::ProjectListTest {
protected:
    // Project s gets these tasks in the store (and in the edited set when selected).
    struct Task {
        double start;
        int16_t startSlot;
        double end;
        int16_t endSlot;
        int16_t days, slots;
    };
    // Loads project s, writes the given tasks as records 1.. in order, then stores it back. A
    // record past the old count is cleared first, so fields left from earlier use cannot leak in.
    // The count is then set to the number given, which also drops any older tasks beyond it; an
    // empty list leaves a count of 0.
    static void GiveTasks(int16_t s, std::initializer_list<Task> tasks)
    {
        Select(s);
        int16_t t = 0;
        for (const Task& task : tasks) {
            if (++t > g_TaskCount) {
                ClearTaskRecords(t);
                g_TaskCount = t;
            }
            PutSchedule(t, task.start, task.startSlot, task.end, task.endSlot, task.days, task.slots);
        }
        g_TaskCount = t;
        // Storing is what makes the tasks visible to the rebuild, which reads the store rather
        // than the edited set.
        StoreSubproject(g_CurrentSubproject);
    }
    // Record r of the summary slot is the summary task on display row r.
    static TaskRecord SummaryTask(int16_t r) { return GetTask(g_StoreFiles, StoreRecord(g_SubprojectCount + 1, r)); }
};

struct SpanCase {
    const char* name;
    std::vector<std::array<double, 6>> tasks;   // start, start slot, end, end slot, days, slots
    // Setting it below the number of tasks written shows that the aggregates stop at this count.
    int taskCount;                              // the project's count (tasks beyond it are not read)
    double earliestStart;
    int16_t earliestSlot;
    double latestEnd;
    int16_t latestSlot;
    int16_t milestone;
    bool zeroLength;
};

// Days of March 2025 from Monday the 3rd (kMon).
const SpanCase kSpanCases[] = {
    // name, tasks, count, earliest start and slot, latest end and slot, milestone, zero-length
    {"EqualStartDatesTakeTheSmallerSlot", {{kMon, 5, kMon + 1, 10, 1, 5}, {kMon, 3, kMon, 20, 0, 17}}, 2, kMon, 3,
     kMon + 1, 10, 0, false},
    {"EarlierDateBeatsASmallerSlot", {{kMon + 1, 0, kMon + 1, 4, 0, 5}, {kMon, 12, kMon, 30, 0, 19}}, 2, kMon, 12,
     kMon + 1, 4, 0, false},
    {"LaterEndSlotOnTheSameDayWinsWithItsMilestone",
     {{kMon, 0, kMon + 2, 10, 2, 11}, {kMon + 2, 20, kMon + 2, 20, 0, 0}}, 2, kMon, 0, kMon + 2, 20, -1, false},
    {"EqualEndsKeepTheFirst", {{kMon, 0, kMon + 2, 20, 2, 21}, {kMon + 2, 20, kMon + 2, 20, 0, 0}}, 2, kMon, 0,
     kMon + 2, 20, 0, false},
    {"OnlyTheCountedTasksAreRead", {{kMon + 1, 0, kMon + 1, 4, 0, 5}, {kMon, 0, kMon + 4, 31, 5, 0}}, 1, kMon + 1, 0,
     kMon + 1, 4, 0, false},
    {"NoTaskStillReadsTaskOne", {{kMon + 1, 2, kMon + 1, 2, 0, 0}}, 0, kMon + 1, 2, kMon + 1, 2, -1, true},
    {"ZeroLengthTasksOnDifferentDays", {{kMon, 4, kMon, 4, 0, 0}, {kMon + 3, 9, kMon + 3, 9, 0, 0}}, 2, kMon, 4,
     kMon + 3, 9, -1, true},
};

TEST_F(SummarySubprojectTest, DateAggregatesAndTheirTieRules)
{
    MakeProjects(1);
    for (const SpanCase& c : kSpanCases) {
        int16_t t = 0;
        for (const auto& v : c.tasks) {
            ++t;
            // g_TaskCount is not raised here, so every record past the edited set's count is
            // cleared before it is written.
            if (t > g_TaskCount) ClearTaskRecords(t);
            PutSchedule(t, v[0], static_cast<int16_t>(v[1]), v[2], static_cast<int16_t>(v[3]),
                        static_cast<int16_t>(v[4]), static_cast<int16_t>(v[5]));
        }
        // The aggregates go by the project entry's count. A count of 0 still reads task 1, as the
        // case NoTaskStillReadsTaskOne shows.
        g_Subprojects[1].TaskCount = static_cast<int16_t>(c.taskCount);
        EXPECT_EQ(c.earliestStart, EarliestTaskStart()) << c.name;
        EXPECT_EQ(c.earliestSlot, EarliestTaskStartTime()) << c.name;
        EXPECT_EQ(c.latestEnd, LatestTaskEnd()) << c.name;
        EXPECT_EQ(c.latestSlot, LatestTaskEndTime()) << c.name;
        EXPECT_EQ(c.milestone, g_LatestEndIsMilestone) << c.name;
        // ScanProjectSpan gets the count passed in explicitly, not read from the project entry.
        EXPECT_EQ(c.zeroLength, ScanProjectSpan(g_SubprojectFiles, 1, c.taskCount).zeroLength) << c.name;
    }
}

TEST_F(SummarySubprojectTest, SummaryTasksFollowTheDisplayOrder)
{
    MakeProjects(3);
    SetOrder({3, 1, 2});   // projects 1, 2, 3 on rows 2, 3, 1
    // With 3 projects the summary becomes project 4 and is left loaded, with one task per project.
    RecalculateProjectSummaries();
    ASSERT_EQ(4, g_CurrentSubproject);
    ASSERT_EQ(3, g_TaskCount);
    // The summary keeps its own place after the last project in both the position and the order
    // tables.
    EXPECT_EQ(4, g_ListPosition[4]);
    EXPECT_EQ(4, g_ListOrder[4]);
    const char* titles[] = {"P3", "P1", "P2"};
    // Row r holds the project on display row r: all summary tasks sit in row 0, one column per row
    // (column r - 1), and are marked ASAP (-1).
    for (int16_t r = 1; r <= 3; ++r) {
        TaskRecord task = GetTask(g_SubprojectFiles, r);
        EXPECT_EQ(titles[r - 1], Trim(task.Name)) << r;
        EXPECT_EQ(r, task.Number) << r;
        EXPECT_EQ(0, task.Row) << r;
        EXPECT_EQ(r - 1, task.Col) << r;
        EXPECT_EQ(-1, task.Asap) << r;
    }
}

//   Mon  |########|        50% done: half of 96 working slots,
//   Tue  |########|        the progress point ends Tuesday's slot 15
//   Wed  |########|
TEST_F(SummarySubprojectTest, ProgressPointFollowsThePercentComplete)
{
    MakeProjects(1);
    GiveTasks(1, {{kMon, 0, kMon + 2, 31, 3, 0}});
    struct {
        int16_t percent;
        double date;
        int16_t slot;
    } rows[] = {{50, kMon + 1, 15}, {0, kMon, 0}, {100, kMon + 2, 31}};
    for (const auto& row : rows) {
        PutPercentComplete(g_StoreFiles, StoreRecord(1, 1), row.percent);
        Select(1);
        RecalculateProjectSummaries();
        TaskRecord task = SummaryTask(1);
        EXPECT_EQ(kMon, task.StartDate) << row.percent;
        EXPECT_EQ(kMon + 2, task.EndDate) << row.percent;
        EXPECT_EQ(3, task.DurationDays) << row.percent;
        EXPECT_EQ(row.date, task.ProgressDate) << row.percent;
        EXPECT_EQ(row.slot, task.ProgressSlot) << row.percent;
        // With one project the summary slot is 2. Its task 1 carries the project's percent
        // complete.
        EXPECT_EQ(row.percent, GetPercentComplete(g_StoreFiles, StoreRecord(2, 1))) << row.percent;
    }
}

TEST_F(SummarySubprojectTest, ZeroLengthProjectOnSeveralDaysHasZeroDuration)
{
    MakeProjects(1);
    // The span runs from Monday slot 4 to Thursday slot 9. Every task has zero length, so the
    // duration is 0 while the end date is still Thursday.
    GiveTasks(1, {{kMon, 4, kMon, 4, 0, 0}, {kMon + 3, 9, kMon + 3, 9, 0, 0}});
    RecalculateProjectSummaries();
    TaskRecord task = SummaryTask(1);
    EXPECT_EQ(0, task.DurationDays);
    EXPECT_EQ(0, task.DurationSlots);
    EXPECT_EQ(kMon + 3, task.EndDate);
}

// Two days that work 4 PM to midnight: a task ending in Monday's last slot
// ends at midnight, which as a date is Tuesday.
TEST_F(SummarySubprojectTest, EndAtMidnightKeepsItsOwnDayInTheSummary)
{
    // Slots 64..95 are 4 PM to midnight on both days. The work table is built from a week earlier
    // so that both custom days are inside it.
    for (double day : {kMon, kMon + 1}) test::AddCustomWorkDay(day, test::Shifts(64, 95));
    double base = kMon - 7;
    BuildCumulativeWorkTable(base);
    MakeProjects(1);
    GiveTasks(1, {{kMon, 0, kMon, 31, 1, 0}});
    // Ending in Monday's last slot ends at midnight, which as a date is Tuesday. The panel shows
    // this, but the stored summary task moves its end back to Monday (see RebuildByPaging).
    EXPECT_EQ(kMon + 1, LatestTaskEnd());
    RefreshProjectList(kRefreshPanel);
    FormState& form = Form(kSummaryForm);
    EXPECT_EQ(ShortDateText(kMon + 1), form[kEndDateBox].text);
    EXPECT_EQ("12:00 AM", form[kEndTimeBox].text);
    EXPECT_EQ("04:00 PM", form[kStartTimeBox].text);
    EXPECT_EQ("1.00", form[kDurationBox].text) << "measured to the end of Monday";
    RecalculateProjectSummaries();
    EXPECT_EQ(kMon, SummaryTask(1).EndDate);
    EXPECT_EQ(1, SummaryTask(1).DurationDays);
}

TEST_F(SummarySubprojectTest, MilestoneEndingInSlotZeroIsTheLatestEnd)
{
    MakeProjects(1);
    // The milestone on Wednesday slot 0 is later than the task ending Tuesday slot 31. The end
    // slot is therefore 0 and the milestone flag is set.
    GiveTasks(1, {{kMon + 2, 0, kMon + 2, 0, 0, 0}, {kMon, 0, kMon + 1, 31, 2, 0}});
    EXPECT_EQ(0, LatestTaskEndTime());
    EXPECT_EQ(-1, g_LatestEndIsMilestone);
    RefreshProjectList(kRefreshPanel);
    EXPECT_EQ("08:00 AM", Form(kSummaryForm)[kEndTimeBox].text) << "a milestone shows its start";
}

// One row per case: the tasks as raw numbers, the end time and duration the panel should show, and
// the summary task's stored duration.
struct MilestoneEndCase {
    const char* name;
    std::vector<std::array<double, 6>> tasks;   // start, start slot, end, end slot, days, slots
    const char* endTime;
    const char* duration;   // in days
    int16_t days, slots;    // of the summary task
};

// A project whose last task is a milestone ends where the milestone stands and
// counts no time for it; a milestone after the lunch break ends the project
// after a task that ends before the break, whichever is read first:
//
//   Mon 3/3 .. Fri 3/7              Mon 3/10
//   |Build.................|        ^ 08:00 AM         5.00 days
//
//   Tue 3/4  08:00       12:00   01:00
//            |Erect..........|
//                                ^ 01:00 PM          0.50 days
const MilestoneEndCase kMilestoneEnds[] = {
    // name, tasks, end time, duration, summary days and slots
    {"MilestoneOnTheNextMorning", {{kMon, 0, kMon + 4, 31, 5, 0}, {kMon + 7, 0, kMon + 7, 0, 0, 0}}, "08:00 AM", "5.00",
     5, 0},
    {"MilestoneAfterTheBreakReadLast", {{kMon + 1, 0, kMon + 1, 15, 0, 16}, {kMon + 1, 16, kMon + 1, 16, 0, 0}},
     "01:00 PM", "0.50", 0, 16},
    {"MilestoneAfterTheBreakReadFirst", {{kMon + 1, 16, kMon + 1, 16, 0, 0}, {kMon + 1, 0, kMon + 1, 15, 0, 16}},
     "01:00 PM", "0.50", 0, 16},
    {"MilestoneLaterInTheAfternoon", {{kMon, 0, kMon + 1, 10, 1, 11}, {kMon + 1, 20, kMon + 1, 20, 0, 0}}, "02:00 PM",
     "1.62", 1, 20},
};

// Worked example for MilestoneLaterInTheAfternoon: Monday slot 0 through the milestone at Tuesday
// slot 20 is 32 + 20 = 52 slots. That is 1 day 20 slots, or 1.625 days, shown as "1.62", with the
// milestone adding nothing.
TEST_F(SummarySubprojectTest, AMilestoneThatEndsTheProjectAddsNoTimeToIt)
{
    MakeProjects(1);
    for (const MilestoneEndCase& c : kMilestoneEnds) {
        SCOPED_TRACE(c.name);
        std::vector<Task> tasks;
        for (const auto& v : c.tasks)
            tasks.push_back({v[0], static_cast<int16_t>(v[1]), v[2], static_cast<int16_t>(v[3]),
                             static_cast<int16_t>(v[4]), static_cast<int16_t>(v[5])});
        // Each case writes exactly two tasks, so the task count is reset between cases.
        GiveTasks(1, {tasks[0], tasks[1]});
        RefreshProjectList(kRefreshPanel);
        FormState& form = Form(kSummaryForm);
        EXPECT_EQ(c.endTime, form[kEndTimeBox].text);
        EXPECT_EQ(c.duration, form[kDurationBox].text);
        RecalculateProjectSummaries();
        EXPECT_EQ(c.days, SummaryTask(1).DurationDays);
        EXPECT_EQ(c.slots, SummaryTask(1).DurationSlots);
    }
}

TEST_F(SummarySubprojectTest, SummaryOfAHundredProjectsFitsTheTables)
{
    // One hundred projects need summary slot 101 in every per-project table.
    MakeProjects(100);
    RecalculateProjectSummaries();
    EXPECT_EQ(101, g_CurrentSubproject);
    EXPECT_EQ(100, g_TaskCount);
    EXPECT_EQ(101, g_ListPosition[101]);
    EXPECT_EQ("P100", Trim(GetTask(g_SubprojectFiles, 100).Name));
}

TEST_F(SummarySubprojectTest, AppliedSummaryTaskGoesToTask1OfASingleTaskProjectOnly)
{
    MakeProjects(2);
    GiveTasks(2, {{kMon, 0, kMon, 31, 1, 0}, {kMon + 1, 0, kMon + 1, 31, 1, 0}});
    Select(1);
    // Gives project 1's own task a row, column and ASAP flag that differ from the summary's, to
    // show that applying keeps them.
    TaskRecord own = GetTask(g_SubprojectFiles, 1);
    own.Row = 3;
    own.Col = 2;
    own.Asap = 0;
    PutTask(g_SubprojectFiles, 1, own);
    StoreSubproject(g_CurrentSubproject);
    RecalculateProjectSummaries();
    // The TimeLine view moved summary task 1 (project 1) and gave it a note, a link and a cost.
    TaskRecord moved = GetTask(g_SubprojectFiles, 1);
    moved.Name = FixedText("  Moved  ", kTaskNameWidth);
    moved.StartDate = kMon + 7;
    moved.EndDate = kMon + 8;
    moved.DurationDays = 2;
    moved.Important = -1;
    PutTask(g_SubprojectFiles, 1, moved);
    PutNotes(g_SubprojectFiles, 1, TaskNotesRecord{"a note"});
    TaskLinksRecord links;
    links.Slot[1] = 250;
    PutLinks(g_SubprojectFiles, 1, links);
    TaskResourceRecord cost;
    cost.ExpenditureCount = 1;
    cost.Expenditures[1].Cost.Units = 9;
    PutTaskResources(g_SubprojectFiles, 1, cost);
    int16_t k = 1;
    // Applying task k copies its name (trimmed, into the title), dates, duration, importance,
    // notes, links and costs to a project with one task. Row, column, ASAP flag and number stay
    // the project's own, and the summary stays loaded.
    ApplySummaryTaskToProject(k);
    EXPECT_EQ(3, g_CurrentSubproject) << "the summary stays loaded";
    TaskRecord second = GetTask(g_SubprojectFiles, 2);
    second.Name = FixedText("Renamed", kTaskNameWidth);
    second.StartDate = kMon + 20;
    PutTask(g_SubprojectFiles, 2, second);
    k = 2;
    // Project 2 has two tasks, so only its title follows the summary task and its task 1 keeps its
    // start date.
    ApplySummaryTaskToProject(k);
    TaskRecord first = GetTask(g_StoreFiles, StoreRecord(1, 1));
    EXPECT_EQ("Moved", Trim(g_ProjectSummaries[1].Title));
    EXPECT_EQ(kMon + 7, first.StartDate);
    EXPECT_EQ(kMon + 8, first.EndDate);
    EXPECT_EQ(2, first.DurationDays);
    EXPECT_EQ(-1, first.Important);
    EXPECT_EQ(3, first.Row);
    EXPECT_EQ(2, first.Col);
    EXPECT_EQ(0, first.Asap);
    EXPECT_EQ(1, first.Number);
    EXPECT_EQ("a note", TrimRight(GetNotes(g_StoreFiles, StoreRecord(1, 1)).Text));
    EXPECT_EQ(250, GetLinks(g_StoreFiles, StoreRecord(1, 1)).Slot[1]);
    EXPECT_EQ(9, GetTaskResources(g_StoreFiles, StoreRecord(1, 1)).Expenditures[1].Cost.Units);
    EXPECT_EQ("Renamed", Trim(g_ProjectSummaries[2].Title));
    EXPECT_EQ(kMon, GetTask(g_StoreFiles, StoreRecord(2, 1)).StartDate) << "a detailed schedule keeps its tasks";
}

// The rebuild reads the project store directly; the result must be the one of
// paging every project through the edited set, as the rebuild was first written.
void RebuildByPaging()
{
    // The edited project is stored first so the paging below reads its latest data.
    StoreSubproject(g_CurrentSubproject);
    int16_t count = g_SubprojectCount, summary = static_cast<int16_t>(count + 1);
    for (int16_t r = 1; r <= count; ++r) {
        int16_t s = g_ListOrder[r];
        g_CurrentSubproject = s;
        LoadSubproject(s);
        // A project counts as zero-length only when every task starts and ends on the same date
        // and slot. That includes one with no tasks, where the loop never runs.
        bool zero = true;
        for (int16_t t = 1; t <= g_Subprojects[s].TaskCount; ++t) {
            TaskRecord task = GetTask(g_SubprojectFiles, t);
            if (task.StartDate != task.EndDate || task.StartSlot != task.EndSlot) zero = false;
        }
        int16_t zeroLength = zero ? -1 : 0;
        TaskRecord task;
        task.Number = s;
        task.Name = g_ProjectSummaries[s].Title;
        task.Col = static_cast<int16_t>(r - 1);
        task.StartDate = EarliestTaskStart();
        task.StartSlot = EarliestTaskStartTime();
        task.EndDate = LatestTaskEnd();
        task.EndSlot = LatestTaskEndTime();
        task.Important = g_ProjectSummaries[s].Important;
        const ProjectSpan paged = ScanProjectSpan(g_SubprojectFiles, 1, g_Subprojects[s].TaskCount);
        // An end at midnight belongs to the previous working day, which is why
        // EndAtMidnightKeepsItsOwnDayInTheSummary expects Monday in the summary.
        if (ProjectEndTimeText(paged) == "12:00 AM") task.EndDate = PrevDayWithWork(task.EndDate);
        // The duration is measured to the last worked slot and not to EndSlot, so a closing
        // milestone adds no time.
        WorkTimeBetweenText(task.StartDate, task.StartSlot, task.EndDate, paged.latestWorkedSlot, zeroLength,
                            g_DurationInHours == 0 ? -1 : 0, task.DurationSlots, task.DurationDays);
        task.Asap = -1;
        TaskNotesRecord notes = GetNotes(g_StoreFiles, StoreRecord(s, 1));
        TaskLinksRecord links = GetLinks(g_StoreFiles, StoreRecord(s, 1));
        TaskResourceRecord assignments = GetTaskResources(g_StoreFiles, StoreRecord(s, 1));
        int16_t pct = SubprojectPercentComplete(s);
        // The project's percent complete is kept in the summary task's resource record.
        assignments.PercentComplete = pct;
        task.ProgressDate = task.StartDate;
        task.ProgressSlot = task.StartSlot;
        if (pct >= 100) {
            task.ProgressDate = task.EndDate;
            task.ProgressSlot = task.EndSlot;
        } else if (pct > 0 && task.DurationDays + task.DurationSlots != 0) {
            int16_t slots = 0, reached = 0, error = 0;
            int16_t days = PercentToWorkSlots(task.DurationDays, task.DurationSlots, pct, slots);
            double date = AddWorkSlots(task.StartDate, task.StartSlot, days, slots, reached, error);
            if (error == 0) {
                task.ProgressDate = date;
                task.ProgressSlot = reached;
            }
        }
        // The edited set holds one project at a time, so each summary row means loading the
        // summary, raising its count to r so that record r is in range, writing the row and
        // storing it.
        LoadSubproject(summary);
        g_TaskCount = r;
        PutTask(g_SubprojectFiles, r, task);
        PutNotes(g_SubprojectFiles, r, notes);
        PutLinks(g_SubprojectFiles, r, links);
        PutTaskResources(g_SubprojectFiles, r, assignments);
        StoreSubproject(summary);
    }
    g_CurrentSubproject = summary;
    g_ListPosition[summary] = g_ListOrder[summary] = summary;
    LoadSubproject(g_CurrentSubproject);
    g_TaskCount = count;
    RenumberTasks();
}

// Collects the raw bytes of every summary row from the task, note, link and resource store files,
// in that order, so two rebuilds can be compared byte for byte.
std::string StoredSummaryBytes()
{
    int16_t summary = static_cast<int16_t>(g_SubprojectCount + 1);
    std::string bytes;
    for (RecordFile* file : {&g_StoreFiles.tasks, &g_StoreFiles.notes, &g_StoreFiles.links, &g_StoreFiles.resources}) {
        std::vector<uint8_t> record(static_cast<size_t>(file->RecordLength()));
        for (int16_t r = 1; r <= g_SubprojectCount; ++r) {
            file->Read(StoreRecord(summary, r), record.data());
            bytes.append(record.begin(), record.end());
        }
    }
    return bytes;
}

// Zeroes the summary slot's task and resource records so both rebuilds start from the same stored
// state.
void ClearSummarySlot()
{
    for (int16_t r = 1; r <= g_SubprojectCount; ++r) {
        long n = StoreRecord(g_SubprojectCount + 1, r);
        PutTask(g_StoreFiles, n, TaskRecord{});
        PutTaskResources(g_StoreFiles, n, TaskResourceRecord{});
    }
}

TEST_F(SummarySubprojectTest, RebuildFromTheStoreEqualsPagingEveryProject)
{
    test::BuildSampleProject(12, 30, 3);
    // Position (s * 5) mod 12 + 1 gives every project its own row, because 5 and 12 share no
    // factor: projects 1..12 go to 6, 11, 4, 9, 2, 7, 12, 5, 10, 3, 8, 1.
    for (int16_t s = 1; s <= 12; ++s) g_ListPosition[s] = static_cast<int16_t>((s * 5) % 12 + 1);
    RebuildProjectOrderIndex();
    // A "Days" resource on task 1 of project 4: its load follows the summary's duration.
    TaskResourceRecord r = GetTaskResources(g_StoreFiles, StoreRecord(4, 1));
    r.ResourceCount = 1;
    r.UsageMode[1] = 3;
    r.Quantity[1] = 5;
    PutTaskResources(g_StoreFiles, StoreRecord(4, 1), r);
    // Both rebuilds run with a current task selected (1) and with none (-1).
    for (int16_t currentTask : {1, -1}) {
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = currentTask;
        ClearSummarySlot();
        RebuildByPaging();
        std::string expected = StoredSummaryBytes();
        g_CurrentSubproject = 1;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = currentTask;
        ClearSummarySlot();
        RecalculateProjectSummaries();
        // After the rebuild, the summary (project 13) is left loaded with one task per project.
        EXPECT_TRUE(expected == StoredSummaryBytes()) << "current task " << currentTask;
        EXPECT_EQ(13, g_CurrentSubproject);
        EXPECT_EQ(12, g_TaskCount);
    }
}

}  // namespace
}  // namespace tw
