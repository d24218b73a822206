/*
 * Checks that each report builder honours its data options and its task and project filters, and
 * that list reports agree with their one-project reports. Each test builds the fixture project,
 * edits globals such as g_ProjectSummaries, g_Subprojects or g_SubprojectCount, runs a builder on
 * a ReportSettings, then reads the report buffer back through Rows, HasRow or the layout readers.
 * The edits must come after MakeFixtureProject and before the build, or the fixture overwrites
 * them or the build never sees them. One plain test checks ScaledDuration's rounding and its
 * 16-bit limit against g_StdDaySlots.
 */
#include "reports/builders/CostByTaskReport.h"
#include "reports/builders/CostSummaryReport.h"
#include "reports/builders/ExpendituresReport.h"
#include "reports/builders/ListAssignmentsReport.h"
#include "reports/builders/ListCostReport.h"
#include "reports/builders/ListScheduleReport.h"
#include "reports/builders/ProjectScheduleReport.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/StaffingReport.h"
#include "store/Paging.h"

#include "ReportFixtureProject.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tw {
namespace {

using test::kMonday;

// Every test gets a fresh report buffer, so each build's rows are the only rows HasRow and Rows
// can see.
class ReportBuilderOptionsTest : public test::ReportFixtureTest {
protected:
    void SetUp() override
    {
        ReportFixtureTest::SetUp();
        // ASSERT_TRUE here ends the test before its body runs, so no builder ever writes to a
        // buffer that was not created.
        ASSERT_TRUE(CreateReportBuffer());
    }
    void TearDown() override
    {
        // Runs in the reverse order of SetUp: the buffer is closed before the base fixture is torn
        // down.
        CloseReportBuffer();
        ReportFixtureTest::TearDown();
    }
    // The amount that ends the last row holding the label ("$ 12.50" gives 12.5).
    static double AmountAfter(const std::string& label)
    {
        const std::vector<std::string> rows = Rows();
        // Walking from the end makes the last matching row win, so a grand total printed after
        // per-project totals is the one read.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (it->find(label) != std::string::npos) return Val(it->substr(it->rfind(' ') + 1));
        // A missing row is recorded as a failure, and 0 is returned so the test goes on to report
        // its other checks.
        ADD_FAILURE() << "no row " << label;
        return 0;
    }
};

// Options and filters of every builder: the rows each combination must show and must leave out.
TEST_F(ReportBuilderOptionsTest, OptionAndFilterCombinations)
{
    // The builder runs on AllTasksSettings after set has changed them; every text in shown must
    // appear in some row and no text in hidden may.
    struct Case {
        const char* name;
        ReportBuilder builder;
        std::function<void(ReportSettings&)> set;
        std::vector<std::string> shown, hidden;
    };
    // The lists are copied: an initializer list's elements end with the case table's initialiser.
    auto on = [](std::initializer_list<int> options) {
        return [options = std::vector<int>(options)](ReportSettings& s) {
            // Only sets flags, so every option AllTasksSettings already enables stays on.
            for (int o : options) s.dataOptions[static_cast<size_t>(o)] = true;
        };
    };
    auto only = [](std::initializer_list<int> filters) {
        return [filters = std::vector<int>(filters)](ReportSettings& s) {
            // With allTasks off, only tasks that pass the flagged filters are reported.
            s.allTasks = false;
            for (int f : filters) s.taskFilters[static_cast<size_t>(f)] = true;
        };
    };
    const Case cases[] = {
        {"ScheduleBare", BuildProjectScheduleReport, [](ReportSettings&) {}, {"Survey", "Sign-off"},
         {"Predecessors", "Personnel:", "Notes/Comments", "Groundworks", "08:00 AM", " Project:", "Wiring"}},
        {"ScheduleAllBlocks", BuildProjectScheduleReport, on({kOptPredecessors, kOptHeadcount, kOptNotes, kOptSummaryLine}),
         {"Predecessors : None", "Personnel:", "Notes/Comments :", "Groundworks"}, {"08:00 AM", "Expenditures :"}},
        {"ScheduleCriticalOnly", BuildProjectScheduleReport, only({kFilterCritical, kFilterNotStarted, kFilterInProgress}),
         {"Foundations"}, {"Survey", "Sign-off"}},
        {"ScheduleHoursUnit", BuildProjectScheduleReport, [](ReportSettings& s) { s.durationInHours = true; }, {"Dur(h)"}, {"Dur(d)"}},
        {"CostSummaryOneProject", BuildCostSummaryReport, [](ReportSettings&) {}, {"Totals =", "$ 953.00"},
         {"Project Totals =", " Project:", "Wiring"}},
        {"CostSummaryComplete", BuildCostSummaryReport, only({kFilterComplete}), {"Survey", "$ 433.00"}, {"Foundations"}},
        {"EarnedValueNothingPasses", BuildEarnedValueReport, only({kFilterMilestone, kFilterComplete}), {"Totals =", "$ 0.00"},
         {"Survey", "Sign-off"}},
        {"ExpendituresOneProject", BuildExpendituresReport, [](ReportSettings&) {}, {" Cement", " Rebar", "$ 65.00"},
         {"Cable", "Paint"}},
        {"ExpendituresCementFiltered", BuildExpendituresReport, only({kFilterMilestone, kFilterNotStarted}), {" Cement", "Total ="},
         {"Survey", "Foundations"}},
        {"StaffingOneProjectHasNoGroups", BuildStaffingCostsReport, [](ReportSettings&) {}, {" Engineer", "$ 888.00", "Survey|Site Work"},
         {std::string(27, ' ') + "Total =", "Fit Out"}},
        {"StaffingShowHours", BuildStaffingAssignmentsReport, on({kOptShowHours}), {"08:00 AM", "Dur(d)"}, {"Grand Total"}},
        {"CostByTaskExpensesOnly", BuildCostByTaskReport, on({kOptExpenditures}), {"Total Expenses Cost ="},
         {"Total Headcount Cost =", "Total Task Costs =", "Overall Project Costs"}},
        {"CostByTaskShortNames", BuildCostByTaskReport, on({kOptHeadcount}), {"Total Headcount Cost ="},
         {"Total Expenses Cost =", "Total Task Costs ="}},
        {"ListCostOneProject", BuildProjectListCostReport, [](ReportSettings&) {}, {"Site Works"}, {"Fit Out", "Project Totals ="}},
        {"ListStaffingImportantOnly", BuildProjectListStaffingReport,
         [](ReportSettings& s) {
             s.oneProjectOnly = false;
             s.allTasks = false;
             s.taskFilters[kFilterImportant] = true;
             // Important plus all three status filters, so a task's status never keeps it out and
             // importance alone decides.
             s.taskFilters[kFilterNotStarted] = s.taskFilters[kFilterInProgress] = s.taskFilters[kFilterComplete] = true;
         },
         {" Engineer", "Fit Out"}, {"Site Works"}},
        {"ListCostImportantOnly", BuildProjectListCostReport,
         [](ReportSettings& s) {
             // Sets allProjects where the case above clears oneProjectOnly, so both ways of
             // widening the scope to the list are covered.
             s.allProjects = true;
             s.allTasks = false;
             s.taskFilters[kFilterImportant] = true;
             s.taskFilters[kFilterNotStarted] = s.taskFilters[kFilterInProgress] = s.taskFilters[kFilterComplete] = true;
         },
         {"Fit Out"}, {"Site Works"}},
        {"ListEarnedValueImportantOnly", BuildProjectListEarnedValueReport,
         [](ReportSettings& s) {
             s.allProjects = true;
             s.allTasks = false;
             s.taskFilters[kFilterImportant] = true;
             s.taskFilters[kFilterNotStarted] = s.taskFilters[kFilterInProgress] = s.taskFilters[kFilterComplete] = true;
         },
         {"Fit Out"}, {"Site Works"}},
    };
    MakeFixtureProject();
    // Marks project 2 as important, so the important-only cases expect its "Fit Out" and leave out
    // project 1's "Site Works".
    g_ProjectSummaries[2].Important = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh settings, so one case's setter never carries over into the
        // next.
        ReportSettings settings = AllTasksSettings();
        c.set(settings);
        c.builder(settings);
        for (const std::string& text : c.shown) EXPECT_TRUE(HasRow(text)) << "shows " << text;
        for (const std::string& text : c.hidden) EXPECT_FALSE(HasRow(text)) << "leaves out " << text;
        // Builders that visit other subprojects must leave subproject 1 current when they return.
        EXPECT_EQ(1, g_CurrentSubproject);
    }
}

// With "Expenditures" off a task's headcount block closes with a blank line
// of its own, so the next task's line does not follow the total straight away.
TEST_F(ReportBuilderOptionsTest, CostByTaskHeadcountBlockEndsWithABlankLine)
{
    MakeFixtureProject();
    ReportSettings settings = AllTasksSettings();
    // Headcount on and Expenditures off, the case the blank line depends on.
    settings.dataOptions[kOptHeadcount] = true;
    BuildCostByTaskReport(settings);
    const std::vector<std::string> rows = Rows();
    int totals = 0;
    // Stopping one row short keeps rows[i + 1] in range; a total on the very last row is not
    // checked.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].find("Total Headcount Cost =") == std::string::npos) continue;
        ++totals;
        EXPECT_EQ("", rows[i + 1]) << "after " << rows[i];
    }
    // Guards against passing with no headcount total printed at all.
    EXPECT_GT(totals, 0);
}

// A project title beside a list row ends before the Qty column, so a long title never covers the amounts.
TEST_F(ReportBuilderOptionsTest, ListTitlesEndBeforeTheAmounts)
{
    MakeFixtureProject();
    // A 70-character title, cut or padded to the stored title width, to test how the list rows lay
    // it out.
    g_ProjectSummaries[1].Title = FixedText(std::string(70, 'W'), kSummaryTitleWidth);
    ReportSettings settings = AllTasksSettings();
    settings.oneProjectOnly = false;
    for (ReportBuilder builder : {BuildProjectListExpendituresReport, BuildProjectListStaffingReport}) {
        builder(settings);
        int titles = 0;
        for (int32_t n = 2; n <= ReportLineCount(); ++n) {
            if (KindOfReportLine(ReportLineAt(n)) != ReportLineKind::ColumnText) continue;
            const ReportColumns columns = ReadLayoutLine(ReportLineAt(n - 1), false);
            ASSERT_GE(columns.count, 3);
            // Column 3 must start at 39 whatever the title's length, so the title cannot push the
            // amounts right.
            EXPECT_EQ(39, columns.starts[3]);
            ++titles;
        }
        EXPECT_GT(titles, 0);
    }
}

// The project-list schedule: a row per project with its span, the boxes' blocks,
// and a project without tasks as a row with no duration and no dates.
TEST_F(ReportBuilderOptionsTest, ListScheduleRowsAndBlocks)
{
    MakeFixtureProject();
    // Raising the count to 3 makes the third slot a project the builder visits.
    g_SubprojectCount = 3;   // a third project without tasks
    g_Subprojects[3].Name = FixedText("Empty", kSubprojectNameWidth);
    g_Subprojects[3].TaskCount = g_Subprojects[3].RowCount = 0;
    g_ProjectSummaries[3].Title = FixedText("Empty", kSummaryTitleWidth);
    // Both list position and order are 3, so the empty project comes last.
    g_ListPosition[3] = g_ListOrder[3] = 3;
    g_ProjectSummaries[3].Comments = "Waiting for the permit.";
    g_ProjectSummaries[1].FieldLabel1 = "Manager";
    // The label is set on project 1's summary and the value on project 2's; the AllBoxes case
    // expects them joined as "Manager= Ann".
    g_ProjectSummaries[2].FieldValue1 = "Ann";
    std::vector<int16_t> asked;
    ReportSettings settings = AllTasksSettings();
    settings.allProjects = true;
    // Records each project asked for its span; the start date carries the project number, so
    // project 1 gives 01/01/2024 and project 2 gives 01/02/2024.
    settings.projectSpan = [&asked](int16_t s) {
        asked.push_back(s);
        return ReportProjectSpan{"5", "01/0" + std::to_string(s) + "/2024", "02/01/2024", "08:00 AM", "05:00 PM"};
    };
    struct Case {
        const char* name;
        std::vector<int> options;
        std::vector<std::string> shown, hidden;
    };
    const Case cases[] = {
        {"Bare", {}, {"01/01/2024", "01/02/2024", "Empty"}, {"08:00 AM", "Manager", "Notes/Comments"}},
        {"AllBoxes", {kOptShowHours, kOptDataFields, kOptNotes}, {"05:00 PM", "Manager= Ann", "Waiting for the permit."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        // The same settings are reused, so the options are cleared before each case turns on its
        // own.
        settings.dataOptions.fill(false);
        for (int o : c.options) settings.dataOptions[static_cast<size_t>(o)] = true;
        BuildProjectListScheduleReport(settings);
        for (const std::string& text : c.shown) EXPECT_TRUE(HasRow(text)) << "shows " << text;
        for (const std::string& text : c.hidden) EXPECT_FALSE(HasRow(text)) << "leaves out " << text;
        // Project 3 has no tasks and must never be asked for a span.
        EXPECT_EQ((std::vector<int16_t>{1, 2}), asked) << "the empty project has no span";
        const std::vector<std::string> rows = Rows();
        // ";2Empty" is the empty project's column-text row; the line just before it is its own
        // row, which must be blank.
        auto empty = std::find(rows.begin(), rows.end(), ";2Empty");
        ASSERT_NE(rows.end(), empty);
        EXPECT_EQ("", Trim(*(empty - 1))) << "its row holds no duration and no dates";
    }
}

// A staffing duration scales the whole duration by the load and rounds once.
TEST(ScaledDurationTest, WholeDurationRoundedOnce)
{
    struct Case {
        int16_t days, slots;
        double load;
        int16_t wantDays, wantSlots;
        bool scaled;
    };
    // With 32 slots a day, 3 days 8 slots is 3 x 32 + 8 = 104 slots; x 0.5 gives 52 = 1 day 20
    // slots.
    const Case cases[] = {
        {3, 8, 0.5, 1, 20, true},      // 104 slots x .5 = 52: not 2 days 4 slots
        {2, 0, 1.5, 3, 0, true},
        {0, 3, 0.5, 0, 2, true},       // 1.5 slots, halves to even
        {0, 5, 0.5, 0, 2, true},       // 2.5 slots: to the even 2, not away to 3
        {0, 0, 4, 0, 0, true},
        {32767, 31, 1, 32767, 31, true},   // the most days there are, scaled by 1
        {500, 0, 100, 32767, 31, false},   // beyond 16 bits: the most days there are, and said so
    };
    // Must be set before the cases run; every expected value above assumes 32 slots a day.
    g_StdDaySlots = 32;
    for (const Case& c : cases) {
        // Starting at -1 means a call that never writes its outputs fails the checks.
        int16_t days = -1, slots = -1;
        // The return value is false only in the overflow case, where the result is held at 32767
        // days 31 slots.
        EXPECT_EQ(c.scaled, ScaledDuration(c.days, c.slots, c.load, days, slots)) << c.days << " " << c.slots << " x " << c.load;
        EXPECT_EQ(c.wantDays, days) << c.days << " " << c.slots << " x " << c.load;
        EXPECT_EQ(c.wantSlots, slots) << c.days << " " << c.slots << " x " << c.load;
    }
}

// A predecessor in another subproject shows the id its own subproject gives it.
TEST_F(ReportBuilderOptionsTest, InterlockedPredecessorTakesItsOwnSubprojectsId)
{
    MakeFixtureProject();
    ReportSettings settings = AllTasksSettings();
    settings.allProjects = true;
    settings.dataOptions[kOptPredecessors] = true;
    // Gives task t of subproject s the id "S<s>-<t>"; index 0 stays empty because tasks count from
    // 1.
    settings.storedTaskIds = [](int16_t s) {
        std::vector<std::string> ids(static_cast<size_t>(StoredTaskCount(s)) + 1);
        for (size_t t = 1; t < ids.size(); ++t) ids[t] = "S" + std::to_string(s) + "-" + std::to_string(t);
        return ids;
    };
    BuildProjectScheduleReport(settings);
    const std::vector<std::string> rows = Rows();
    // "S2-1" marks the first task of subproject 2, Wiring.
    auto wiring = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.find("S2-1") != std::string::npos; });
    ASSERT_NE(rows.end(), wiring);
    // The first row after it beginning "  S" is taken as its predecessor line, whose first 12
    // characters hold the id.
    auto predecessor = std::find_if(wiring, rows.end(), [](const std::string& r) { return r.find("  S") == 0; });
    ASSERT_NE(rows.end(), predecessor);
    // The predecessor is task 2 of subproject 1, shown with subproject 1's own id.
    EXPECT_EQ("S1-2", Trim(predecessor->substr(0, 12)));
}

// Task numbers with a gap, and a zero-duration task whose resource is booked in
// days: every report lists the real tasks only, and prices the milestone at 0.
TEST_F(ReportBuilderOptionsTest, NumberGapsAndZeroDurationLoads)
{
    MakeProjects({"Gaps"});
    PutStoredTask(1, 1, {.name = "First", .start = kMonday, .end = kMonday, .durationDays = 1});
    PutStoredTask(1, 2, {.name = "Milestone", .start = kMonday + 1, .end = kMonday + 1, .durationDays = 0});
    Assign(1, 1, {{"Fitter", 1, 10.00}}, {});
    Assign(1, 2, {{"Fitter", 3, 10.00}}, {});
    // The milestone's assignment is booked in days, the case in which a zero duration could break
    // a per-day load.
    AssignmentFields(g_StoreFiles.resources, StoreRecord(1, 2)).SetMode(1, kUsageDays);
    TaskRecord renumbered = GetTask(g_StoreFiles, StoreRecord(1, 2));
    renumbered.Number = 5;   // numbers 1 and 5: 2 to 4 have no task
    PutTask(g_StoreFiles, StoreRecord(1, 2), renumbered);
    LoadCurrent();
    g_CurrentTask = 1;
    // Storing the subproject makes the program compute the loads itself before the cost is
    // checked.
    StoreSubproject(g_CurrentSubproject);   // the loads as the program computes them
    EXPECT_EQ(0, TaskResourceCost(2));
    ReportSettings settings = AllTasksSettings();
    settings.dataOptions[kOptHeadcount] = true;
    for (ReportBuilder builder : {BuildProjectScheduleReport, BuildCostByTaskReport, BuildStaffingCostsReport}) {
        builder(settings);
        EXPECT_TRUE(HasRow("First"));
        EXPECT_TRUE(HasRow("Milestone"));
        for (const std::string& row : Rows()) {
            // A zero duration must not turn into an infinite or undefined figure in any row.
            EXPECT_EQ(std::string::npos, row.find("inf")) << row;
            EXPECT_EQ(std::string::npos, row.find("nan")) << row;
        }
    }
    // Reads the last report built, the staffing costs report.
    EXPECT_DOUBLE_EQ(80, AmountAfter("Grand Total ="));   // 1 x 10.00 x 8 hours, the milestone nothing
}

// The list reports of a file of 100 projects give what the one-project reports
// of each project add up to.
TEST_F(ReportBuilderOptionsTest, ListTotalsEqualTheProjectsSummed)
{
    constexpr int kProjects = 100;
    std::vector<std::string> names;
    for (int s = 1; s <= kProjects; ++s) names.push_back("P" + std::to_string(s));
    MakeProjects({});
    for (int16_t s = 1; s <= kProjects; ++s) {
        g_Subprojects[s].Name = FixedText(names[static_cast<size_t>(s - 1)], kSubprojectNameWidth);
        g_ProjectSummaries[s].Title = FixedText(names[static_cast<size_t>(s - 1)], kSummaryTitleWidth);
        // Positions run backwards, so project 100 is listed first and the list cannot simply
        // follow storage order.
        g_ListPosition[s] = g_ListOrder[s] = static_cast<int16_t>(kProjects + 1 - s);
        for (int16_t t = 1; t <= 3; ++t) {
            // Task t lasts t days from kMonday and is 25 x t percent complete.
            PutStoredTask(s, t, {.name = "T", .start = kMonday, .end = kMonday + t, .durationDays = t, .percent = 25 * t});
            // Task 1's "Crew" and every task's "Sand" share a name across all projects, other
            // crews are per project, and "Lime" repeats every 7 projects, so the list reports must
            // merge same-named resources.
            Assign(s, t, {{t == 1 ? "Crew" : "Crew " + std::to_string(s), 0.5f * t, 10.25 + s}},
                   {{"Sand", 1.5f * t, 3.10}, {"Lime " + std::to_string(s % 7), 1, 0.99 * t}});
        }
    }
    // Set only after all projects are written, so the loop above fills the slots before the
    // builders count them.
    g_SubprojectCount = kProjects;
    g_CurrentSubproject = 1;
    LoadCurrent();
    struct Sum {
        ReportBuilder one, list;
        const char *oneLabel, *listLabel;
    };
    const Sum sums[] = {
        {BuildCostSummaryReport, BuildProjectListCostReport, "Totals =", "Project Totals ="},
        {BuildEarnedValueReport, BuildProjectListEarnedValueReport, "Totals =", "Project Totals ="},
        {BuildExpendituresReport, BuildProjectListExpendituresReport, "Grand Total =", "Grand Total ="},
        {BuildStaffingCostsReport, BuildProjectListStaffingReport, "Grand Total =", "Grand Total ="},
    };
    for (const Sum& sum : sums) {
        double summed = 0;
        // Each project in turn is made current and loaded, then its one-project report is built
        // and its total added up.
        for (int16_t s = 1; s <= kProjects; ++s) {
            g_CurrentSubproject = s;
            LoadCurrent();
            ReportSettings one = AllTasksSettings();
            sum.one(one);
            summed += AmountAfter(sum.oneLabel);
        }
        // Project 1 is current again before the list build, as the one-project loop left project
        // 100 current.
        g_CurrentSubproject = 1;
        LoadCurrent();
        ReportSettings all = AllTasksSettings();
        all.allProjects = true;
        all.oneProjectOnly = false;
        sum.list(all);
        // Allows up to a cent of rounding per project, 1.00 over the 100.
        EXPECT_NEAR(summed, AmountAfter(sum.listLabel), 0.01 * kProjects) << sum.listLabel;
    }
}

}  // namespace
}  // namespace tw
