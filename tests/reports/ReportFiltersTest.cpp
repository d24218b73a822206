/*
 * Tests the report filter rules. Filters turns a string of letters into ReportSettings with
 * allTasks off and one task filter box per letter, and Task builds the facts of a task.
 * TaskFactsPassFilter is checked on facts alone. TaskPassesReportFilter and
 * StoredTaskPassesReportFilter are checked on tasks of the loaded subproject and of the store, and
 * ProjectPassesReportFilter on whole projects.
 */
#include "reports/builders/ReportFilters.h"

#include "ReportProjectFixture.h"

namespace tw {
namespace {

using test::ReportProjectTest;
using test::StoredTask;

// Filter boxes as a string over Check2(0..8): C critical, I important, M milestone,
// H headcount, E expenditures, N not started, P in progress, D done (complete), L late.
ReportSettings Filters(const std::string& boxes)
{
    ReportSettings settings;
    settings.allTasks = false;
    const std::string letters = "CIMHENPDL";
    // letters.find gives each letter's box index; a letter outside the nine gives npos, so callers
    // must pass only these letters.
    for (char box : boxes) settings.taskFilters[letters.find(box)] = true;
    return settings;
}

TaskFilterFacts Task(int percent, bool milestone = false, bool late = false)
{
    TaskFilterFacts facts;
    facts.percentComplete = static_cast<int16_t>(percent);
    facts.milestone = milestone;
    facts.late = late;
    return facts;
}

TEST(ReportFilterRulesTest, TasksThatPass)
{
    // The critical task is not started, and the staffed task has one resource and is in progress.
    TaskFilterFacts critical = Task(0);
    critical.critical = true;
    TaskFilterFacts staffed = Task(50);
    staffed.resourceCount = 1;
    struct Case {
        const char* name;
        ReportSettings settings;
        TaskFilterFacts task;
        bool passes;
    };
    ReportSettings all = Filters("");
    all.allTasks = true;
    // The status boxes N, P, D and L are alternatives, matched by percent (0 not started, 40 to 73
    // in progress in these rows, 100 complete) or by late, and with none of them checked nothing
    // passes. Each checked condition among C, I, M, H and E must also hold.
    const Case cases[] = {
        {"AllTasksTakesAny", all, Task(0, false, true), true},
        {"DesignDefaultsTakeEveryPercent", Filters("NPD"), Task(73), true},
        {"NoStatusBoxTakesNothing", Filters("CIMHE"), critical, false},
        {"MilestoneInProgress", Filters("MP"), Task(50, true), true},
        {"MilestoneNotStartedNeedsItsBox", Filters("MP"), Task(0, true), false},
        {"MilestoneWithNotStarted", Filters("MNP"), Task(0, true), true},
        {"DurationIsNoMilestone", Filters("MNPD"), Task(0), false},
        {"LateInProgressByProgress", Filters("P"), Task(40, false, true), true},
        {"LateInProgressByLate", Filters("L"), Task(40, false, true), true},
        {"LateFailsOtherStatuses", Filters("ND"), Task(40, false, true), false},
        {"OffTheCriticalPath", Filters("CNPD"), Task(0), false},
        {"OnTheCriticalPath", Filters("CNPD"), critical, true},
        {"HeadcountWanted", Filters("HNPD"), Task(50), false},
        {"HeadcountPresent", Filters("HNPD"), staffed, true},
        {"ExpendituresWanted", Filters("ENPD"), staffed, false},
        {"ImportantWanted", Filters("INPD"), Task(0), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.passes, TaskFactsPassFilter(c.settings, c.task)) << c.name;
}

// The fixture gives these tests a project store and a loaded subproject.
class ReportFiltersTest : public ReportProjectTest {};

TEST_F(ReportFiltersTest, TaskRecordsOfTheEditedSubproject)
{
    MakeProjects({"Plant"});
    PutStoredTask(1, 1, {.name = "Survey", .percent = 100});
    PutStoredTask(1, 2, {.name = "Dig", .percent = 0, .resources = {"Crane"}});
    LoadCurrent();
    ReportSettings done = Filters("D");
    // Task 1 is 100 % complete and passes D; task 2 is at 0 % and does not.
    EXPECT_TRUE(TaskPassesReportFilter(done, 1));
    EXPECT_FALSE(TaskPassesReportFilter(done, 2));
    ReportSettings all = Filters("");
    all.allTasks = true;
    EXPECT_FALSE(TaskPassesReportFilter(all, 0)) << "no task: no pass, even for All Tasks";
    EXPECT_FALSE(TaskPassesReportFilter(all, 3)) << "beyond the task count";
    // The stored record of task 2 has Crane and is not started, so it passes H together with N.
    EXPECT_TRUE(StoredTaskPassesReportFilter(Filters("HNPD"), StoreRecord(1, 2)));
}

// Projects are judged by the store, by the percent complete the project list
// shows (weighted by duration), not by their first task.
TEST_F(ReportFiltersTest, ProjectsAsTheListShowsThem)
{
    // Project 1 has three one-day tasks at 0, 100 and 100 %, giving (0 + 100 + 100) / 3 = 66.7 %,
    // which is in progress. Project 2 has no task and counts as not started. Project 3's only task
    // is complete and has an expenditure.
    MakeProjects({"Started late", "Empty", "Finished"});
    PutStoredTask(1, 1, {.name = "First", .durationDays = 1, .percent = 0});
    PutStoredTask(1, 2, {.name = "Second", .durationDays = 1, .percent = 100});
    PutStoredTask(1, 3, {.name = "Third", .durationDays = 1, .percent = 100, .resources = {"Crane"}});
    PutStoredTask(3, 1, {.name = "Only", .percent = 100, .expenditures = {"Cement"}});
    // -1 marks project 3 as important in the list's summary.
    g_ProjectSummaries[3].Important = -1;
    struct Case {
        const char* name;
        const char* boxes;
        bool started, empty, finished;
    };
    // Headcount passes project 1 although only its third task has a resource. Late alone passes no
    // project, and the critical box does not narrow projects at all.
    const Case cases[] = {
        {"NotStarted", "N", false, true, false},
        {"InProgress", "P", true, false, false},
        {"Complete", "D", false, false, true},
        {"LateAloneTakesNoProject", "L", false, false, false},
        {"HasHeadcountSumsAllTasks", "HNPD", true, false, false},
        {"HasExpenditures", "ENPD", false, false, true},
        {"ImportantFlagOfTheList", "INPD", false, false, true},
        {"CriticalDoesNotApply", "CNPD", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportSettings settings = Filters(c.boxes);
        EXPECT_EQ(c.started, ProjectPassesReportFilter(settings, 1));
        EXPECT_EQ(c.empty, ProjectPassesReportFilter(settings, 2));
        EXPECT_EQ(c.finished, ProjectPassesReportFilter(settings, 3));
    }
    // Project number 0 never passes.
    EXPECT_FALSE(ProjectPassesReportFilter(Filters("NPD"), 0));
}

}  // namespace
}  // namespace tw
