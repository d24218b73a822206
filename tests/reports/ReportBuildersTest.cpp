#include "TestDataFolder.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/CostByTaskReport.h"
#include "reports/builders/CostSummaryReport.h"
#include "reports/builders/ExpendituresReport.h"
#include "reports/builders/ListAssignmentsReport.h"
#include "reports/builders/ListCostReport.h"
#include "reports/builders/ProjectScheduleReport.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportCatalogue.h"
#include "reports/builders/StaffingReport.h"

#include "ReportFixtureProject.h"
#include "ShownAmounts.h"

#include <algorithm>

namespace tw {
namespace {

using test::kMonday;

class ReportBuildersTest : public test::ReportFixtureTest {
protected:
    void SetUp() override
    {
        ReportFixtureTest::SetUp();
        ASSERT_TRUE(CreateReportBuffer());
    }
    void TearDown() override
    {
        CloseReportBuffer();
        ReportFixtureTest::TearDown();
    }
    // Every data option on, every project in scope.
    static ReportSettings FullSettings()
    {
        ReportSettings settings = AllTasksSettings();
        settings.allProjects = true;
        settings.oneProjectOnly = false;
        settings.dataOptions.fill(true);
        return settings;
    }
    // The report as a text: every line as the buffer holds it, blanks and all.
    static std::string ReportText()
    {
        std::string text;
        for (int32_t n = 1; n <= ReportLineCount(); ++n) text += ReportLineAt(n) + "\n";
        return text;
    }
    // Byte for byte: a report that differs is kept beside the test's other files, for a diff
    // against the reference.
    static void ExpectReference(const std::string& actual, const std::string& name)
    {
        const std::string reference = tw::test::TestDataFolder() + "/reports/builders/" + name;
        if (actual == ReadBytes(reference)) return;
        const std::string kept = (std::filesystem::temp_directory_path() / ("builders." + name)).string();
        WriteBytes(kept, actual);
        ADD_FAILURE() << name << " differs from the reference; compare: diff " << reference << " " << kept;
    }
};

// Each builder over the fixture with every option: the whole text against its
// reference, and the worked values of the reports in it.
TEST_F(ReportBuildersTest, FixtureReportsMatchTheirReferences)
{
    struct Case {
        const char* file;
        ReportBuilder builder;
        std::vector<std::string> worked;
    };
    const Case cases[] = {
        {"schedule.txt", BuildProjectScheduleReport,
         {"Predecessors : None", " [subproject Site Works]", "Notes/Comments :", "Personnel:", "*2 ", ">3 "}},
        {"cost-summary.txt", BuildCostSummaryReport, {"Project Totals ="}},
        {"earned-value.txt", BuildEarnedValueReport, {"Project Totals ="}},
        {"expenditures.txt", BuildExpendituresReport, {" Cement", "Grand Total ="}},
        {"staffing-assignments.txt", BuildStaffingAssignmentsReport, {" Engineer", " Labourer"}},
        {"staffing-costs.txt", BuildStaffingCostsReport, {"1.00", "25.50", "408.00", "Grand Total ="}},
        {"cost-by-task.txt", BuildCostByTaskReport,
         {"1.50", "480.00", "Total Headcount Cost =", "Total Task Costs =", "Project Task Cost ="}},
        {"list-cost-summary.txt", BuildProjectListCostReport, {"$ 1379.50", "$ 214.99", "$ 1594.49"}},
        {"list-earned-value.txt", BuildProjectListEarnedValueReport, {"$ 693.00"}},
        {"list-expenditures.txt", BuildProjectListExpendituresReport, {" Cement", "$ 214.99"}},
        {"list-staffing.txt", BuildProjectListStaffingReport, {" Engineer", "$ 1379.50"}},
    };
    MakeFixtureProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        c.builder(FullSettings());
        ExpectReference(ReportText(), c.file);
        for (const std::string& value : c.worked) EXPECT_TRUE(HasRow(value)) << value;
        EXPECT_EQ(1, g_CurrentSubproject);
        EXPECT_EQ(3, g_TaskCount) << "the edited subproject is loaded again";
    }
}

// A load of 3.3 is held in single precision as 3.29999995: at 10,000.00 an hour
// over Survey's 16 hours it costs 527,999.99, and every report, one project or
// the whole list, prices it so, as the task's own cost does.
TEST_F(ReportBuildersTest, EveryReportPricesAStoredLoadToTheSameCent)
{
    MakeFixtureProject();
    Assign(1, 1, {{"Engineer", 3.3f, 10000}}, {});
    LoadCurrent();
    g_CurrentTask = 1;
    EXPECT_EQ("$ 527999.99", FormatCurrencyAmount(TaskResourceCost(1), -1));
    const struct {
        ReportBuilder builder;
        const char* figure;
    } cases[] = {
        {BuildCostSummaryReport, "$ 527999.99"},
        {BuildStaffingCostsReport, "$ 527999.99"},
        {BuildCostByTaskReport, "$ 527999.99"},
        {BuildProjectListCostReport, "$ 528971.49"},
        {BuildProjectListStaffingReport, "$ 528971.49"},
    };
    for (const auto& c : cases) {
        c.builder(FullSettings());
        EXPECT_TRUE(HasRow(c.figure)) << c.figure << "\n" << ReportText();
    }
}

// The fixture with costs past ten million and ten thousand million: Crew and
// Steel shared by Survey and Foundations (16 hours each), the Roofer and the
// Slate on Wiring (26 hours).
//
//   Survey       Crew 1 @ 10,000,000/h  = 160,000,000    Steel    1 @  10,000,000 =      10,000,000
//   Foundations  Crew 1 @ 10,000,000/h  = 160,000,000    Steel    9 @ 100,000,000 =     900,000,000
//   Wiring       Roofer 1 @ 1,000,000,000/h = 26,000,000,000   Slate 1000 @ 10,000,000 = 10,000,000,000
class WideAmountsTest : public ReportBuildersTest {
protected:
    void SetUp() override
    {
        ReportBuildersTest::SetUp();
        MakeFixtureProject();
        Assign(1, 1, {{"Crew", 1, 10000000}}, {{"Steel", 1, 10000000}});
        Assign(1, 2, {{"Crew", 1, 10000000}}, {{"Steel", 9, 100000000}});
        Assign(2, 1, {{"Roofer", 1, 1000000000}}, {{"Slate", 1000, 10000000}});
        Assign(2, 2, {}, {});
        LoadCurrent();
    }
    // The rows that hold a line of their own (column texts left out).
    static std::vector<std::string> LineRows()
    {
        std::vector<std::string> rows;
        for (const std::string& row : Rows())
            if (row.empty() || row[0] != ';') rows.push_back(row);
        return rows;
    }
};

// Twelve or thirteen places with cents: 160,000,000.00 shows as "$ 160000000"
// (cut, "$ 160000000."), 36,000,000,000.00 as 36000000000 (cut, "$ 3600000000"),
// and every report's lines still add up to its totals.
TEST_F(WideAmountsTest, AmountsWiderThanTheirColumnsStillAddUp)
{
    using test::AmountColumn;
    const struct {
        const char* name;
        ReportBuilder builder;
        std::vector<AmountColumn> columns;
        const char* total;
        const char* grand;
        std::vector<std::string> figures;
    } cases[] = {
        {"cost summary", BuildCostSummaryReport, {{34, 12}, {47, 12}, {60, 12}}, "Totals =", "Project Totals =",
         {"$ 160000000", "$ 1230000000", "36000000000", "37230000000"}},
        {"earned value", BuildEarnedValueReport, {{33, 12}, {56, 12}}, "Totals =", "Project Totals =",
         {"$ 170000000", "$ 700000000", "37230000000"}},
        {"list cost summary", BuildProjectListCostReport, {{34, 12}, {47, 12}, {60, 12}}, "Totals =", "Project Totals =",
         {"$ 1230000000", "26320000000", "10910000000"}},
        {"list earned value", BuildProjectListEarnedValueReport, {{33, 12}, {56, 12}}, "Totals =", "Project Totals =",
         {"$ 700000000", "36000000000"}},
        {"expenditures", BuildExpendituresReport, {{55, 13}}, "Total =", "Grand Total =",
         {"$ 900000000", "$ 910000000", "$ 10000000000", "$ 10910000000"}},
        {"staffing costs", BuildStaffingCostsReport, {{55, 13}}, "Total =", "Grand Total =",
         {"1000000000", "$ 320000000", "$ 26000000000", "$ 26320000000"}},
        {"list expenditures", BuildProjectListExpendituresReport, {{55, 13}}, "Total =", "Grand Total =",
         {"$ 910000000", "$ 10910000000"}},
        {"list staffing", BuildProjectListStaffingReport, {{55, 13}}, "Total =", "Grand Total =",
         {"1000000000", "$ 26320000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.builder(FullSettings());
        const std::vector<std::string> rows = LineRows();
        test::ExpectColumnsAddUp(rows, c.columns, c.total, c.grand);
        for (const std::string& figure : c.figures) EXPECT_TRUE(HasRow(figure)) << figure << "\n" << ReportText();
    }
}

// The lists under each task and the task totals add up in thirteen places; the
// overall costs, whole in ten places, are too wide even without "$" and show "*".
TEST_F(WideAmountsTest, CostByTaskAmountsWiderThanTheirColumnsStillAddUp)
{
    BuildCostByTaskReport(FullSettings());
    test::ExpectTaskCostsAddUp(LineRows(), {49, 13}, {46, 10});
    for (const char* figure : {"$ 160000000", "$ 900000000", "$ 1060000000", "$ 10000000000", "$ 36000000000"})
        EXPECT_TRUE(HasRow(figure)) << figure;
    EXPECT_TRUE(HasRow("Project Cost =        **********")) << ReportText();
}

// A cost each of 100,000,000.00 in ten places: 100000000, where the cut showed "$ 10000000".
TEST_F(WideAmountsTest, ProjectScheduleShowsAWideCostEachWhole)
{
    BuildProjectScheduleReport(FullSettings());
    EXPECT_TRUE(HasRow("Steel                @ 100000000 each")) << ReportText();
}

}  // namespace
}  // namespace tw
