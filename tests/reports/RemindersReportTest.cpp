/*
 * Checks how the Reminders builder picks its date range from a preset and what it writes into the
 * report buffer. Preset ranges are worked out against the calendar, and holidays move the result
 * to a working day. Report cases build a plan, set a reminder window with ReportSettings, and read
 * back the buffer's lines with layout lines skipped. Each report test creates the buffer in SetUp
 * and closes it in TearDown, so every case starts from an empty buffer.
 */
#include "reports/builders/RemindersReport.h"

#include "calendar/Calendar.h"
#include "reports/builders/ReportBuffer.h"

#include "ReportProjectFixture.h"

#include <algorithm>

namespace tw {
namespace {

using test::kMonday;   // Monday 1 January 2024
using test::ReportProjectTest;
using test::StoredTask;

class ReminderPresetTest : public test::CalendarTest {};

// Presets 0 to 4 are today, yesterday, tomorrow, this week and this month. Weekend days move to a
// working day: "today" on Saturday gives the next Monday, and "yesterday" on Monday gives Friday.
// The week runs Sunday to Saturday, and the month runs from its first to its last day, including
// 29 February 2024.
TEST_F(ReminderPresetTest, RangesOfThePresets)
{
    struct Case {
        const char* name;
        int preset;
        double today;
        double from, to;
    };
    const double wednesday = kMonday + 2, saturday = kMonday + 5, sunday = kMonday + 6;
    const Case cases[] = {
        {"TodayOnAWorkday", 0, wednesday, wednesday, wednesday},
        {"TodayOnSaturdayIsMonday", 0, saturday, kMonday + 7, kMonday + 7},
        {"YesterdayOnMondayIsFriday", 1, kMonday + 7, kMonday + 4, kMonday + 4},
        {"TomorrowOnFridayIsMonday", 2, kMonday + 4, kMonday + 7, kMonday + 7},
        {"ThisWeekOnSunday", 3, sunday, sunday, sunday + 6},
        {"ThisWeekOnSaturday", 3, saturday, saturday - 6, saturday},
        {"ThisMonth", 4, wednesday, kMonday, DateSerial(2024, 1, 31)},
        {"ThisMonthOnItsLastDay", 4, DateSerial(2024, 2, 29), DateSerial(2024, 2, 1), DateSerial(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double from = 0, to = 0;
        ASSERT_TRUE(ReminderPresetRange(c.preset, c.today, from, to));
        // Compared as date text, so a failure shows readable dates rather than serial numbers.
        EXPECT_EQ(ShortDateText(c.from), ShortDateText(from));
        EXPECT_EQ(ShortDateText(c.to), ShortDateText(to));
    }
    // An unknown preset returns false and leaves the range untouched.
    double from = 7, to = 7;
    EXPECT_FALSE(ReminderPresetRange(5, wednesday, from, to));
    EXPECT_EQ(7, from);
}

// Fixture whose report buffer is created before each test and closed after it.
class RemindersReportTest : public ReportProjectTest {
protected:
    void SetUp() override
    {
        ReportProjectTest::SetUp();
        // ASSERT in SetUp stops the test if the buffer cannot be created.
        ASSERT_TRUE(CreateReportBuffer());
    }
    void TearDown() override
    {
        CloseReportBuffer();
        ReportProjectTest::TearDown();
    }
    // Settings for all tasks, restricted to the reminder window from..to.
    ReportSettings Range(double from, double to) const
    {
        ReportSettings settings = AllTasksSettings();
        settings.reminderFrom = from;
        settings.reminderTo = to;
        return settings;
    }
    // The report's lines without layout lines, blanks cut at the right.
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        // Report lines are numbered from 1; layout lines are left out and trailing blanks are
        // trimmed.
        for (int32_t n = 1; n <= ReportLineCount(); ++n)
            if (KindOfReportLine(ReportLineAt(n)) != ReportLineKind::Layout) rows.push_back(TrimRight(ReportLineAt(n)));
        return rows;
    }
    static bool Lists(const std::vector<std::string>& rows, const std::string& text)
    {
        return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; });
    }
};

// A holiday on Wednesday makes "today" resolve to Thursday for both ends of the range.
TEST_F(ReminderPresetTest, HolidayTodayGivesTheNextWorkingDay)
{
    AddHoliday(kMonday + 2);
    double from = 0, to = 0;
    ReminderPresetRange(0, kMonday + 2, from, to);
    EXPECT_EQ(kMonday + 3, from);
    EXPECT_EQ(kMonday + 3, to);
}

// Sections follow the kinds checked; a task is listed in each section whose rule it meets:
//
//            Mon Tue Wed Thu Fri     range Wed..Thu
//   Across    [=================]    starts before, ends after: in progress only
//   Inside            [===]          starts and ends in it: every section
TEST_F(RemindersReportTest, SectionsAndRanges)
{
    MakeProjects({"Site"});
    PutStoredTask(1, 1, {.name = "Across", .start = kMonday, .end = kMonday + 4, .durationDays = 5});
    PutStoredTask(1, 2, {.name = "Inside", .start = kMonday + 2, .end = kMonday + 3, .durationDays = 2});
    struct Case {
        const char* name;
        bool starts, ends, inProgress;
        std::vector<std::string> titles;
        int acrossListed, insideListed;
    };
    // "Across" meets only the in-progress rule, so it appears once when that kind is checked and
    // never otherwise. "Inside" appears once for each kind that is checked.
    const Case cases[] = {
        {"AllKinds", true, true, true, {"Starting tasks", "Ending tasks", "In Progress tasks"}, 1, 3},
        {"EndsAndInProgress", false, true, true, {"Ending tasks", "In Progress tasks"}, 1, 2},
        {"StartsOnly", true, false, false, {"Starting tasks"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportSettings settings = Range(kMonday + 2, kMonday + 3);
        settings.remindStarts = c.starts;
        settings.remindEnds = c.ends;
        settings.remindInProgress = c.inProgress;
        BuildRemindersReport(settings);
        std::vector<std::string> rows = Rows();
        std::vector<std::string> titles;
        // Section titles are found as rows containing "tasks"; neither task name contains it.
        for (const std::string& row : rows)
            if (row.find("tasks") != std::string::npos) titles.push_back(row);
        EXPECT_EQ(c.titles, titles);
        // Counted in the raw buffer records, where each task name is a column-2 text line padded
        // to 80 characters.
        EXPECT_EQ(c.acrossListed, std::count(g_ReportLines.begin(), g_ReportLines.end(), FixedText(";2Across", 80)));
        EXPECT_EQ(c.insideListed, std::count(g_ReportLines.begin(), g_ReportLines.end(), FixedText(";2Inside", 80)));
    }
}

// A task that works to midnight is shown ending on the next day; a milestone keeps its day.
TEST_F(RemindersReportTest, EndAtMidnightShowsTheNextDay)
{
    // Standard day set to 24 hours before any task is stored, so slot 95 is the end slot of the
    // task.
    test::SetStandardDay24Hours();
    MakeProjects({"Site"});
    PutStoredTask(1, 1, {.name = "Pour", .start = kMonday, .end = kMonday, .durationDays = 1, .startSlot = 0, .endSlot = 95});
    PutStoredTask(1, 2, {.name = "Sign", .start = kMonday, .end = kMonday, .durationDays = 0, .startSlot = 0, .endSlot = 95});
    ReportSettings settings = Range(kMonday, kMonday);
    // Only the Starting section is built.
    settings.remindEnds = settings.remindInProgress = false;
    settings.dataOptions[kOptShowHours] = true;
    BuildRemindersReport(settings);
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(10u, rows.size());
    // Task 1 ends on 01/02/24, a day after its stored end day, while milestone task 2 on the next
    // task row keeps 01/01/24.
    EXPECT_EQ(" 1                                     1  01/01/24 01/02/24", rows[4]);
    EXPECT_EQ("                                          12:00 AM 12:00 AM", rows[6]) << "the hours line";
    EXPECT_EQ(" 2                                     0  01/01/24 01/01/24", rows[7]);
}

// With "All Projects" each project is written in every pass, in the order of the
// list, with its name; a project other than number 1 starts with a blank line.
TEST_F(RemindersReportTest, ProjectsInListOrder)
{
    MakeProjects({"Site", "Roof"});
    // The list order is swapped: position 1 holds Roof (subproject 2) and position 2 holds Site.
    g_ListOrder[1] = 2;
    g_ListOrder[2] = 1;
    PutStoredTask(1, 1, {.name = "Dig", .start = kMonday, .end = kMonday});
    PutStoredTask(2, 1, {.name = "Tile", .start = kMonday, .end = kMonday});
    ReportSettings settings = Range(kMonday, kMonday);
    settings.remindEnds = settings.remindInProgress = false;
    // Without "All Projects", only the edited subproject is written.
    settings.editedSubproject = 1;
    BuildRemindersReport(settings);
    std::vector<std::string> rows = Rows();
    EXPECT_FALSE(Lists(rows, "Tile")) << "one project: the edited one only";
    EXPECT_EQ("           Activity /", rows[0]) << "subproject 1 has no blank line before its heading";
    settings.allProjects = true;
    BuildRemindersReport(settings);
    rows = Rows();
    ASSERT_GE(rows.size(), 6u);
    // Roof comes first in the list, so the report opens with Roof's blank line.
    EXPECT_EQ("", rows[0]) << "the blank line of subproject 2, first in the list";
    EXPECT_EQ(" Project: Roof", rows[4]);
    EXPECT_LT(std::find(rows.begin(), rows.end(), " Project: Roof"), std::find(rows.begin(), rows.end(), " Project: Site"));
}

}  // namespace
}  // namespace tw
