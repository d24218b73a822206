#include "TestDataFolder.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/CostByTaskReport.h"
#include "reports/builders/CostSummaryReport.h"
#include "reports/builders/ExpendituresReport.h"
#include "reports/builders/ListAssignmentsReport.h"
#include "reports/builders/ListCostReport.h"
#include "reports/builders/ListScheduleReport.h"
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
    // The texts of the column on every row that holds `text`.
    static std::vector<std::string> ColumnOfRowsWith(const std::string& text, int start, int width)
    {
        std::vector<std::string> shown;
        for (const std::string& row : Rows())
            if (row.find(text) != std::string::npos) shown.push_back(test::ColumnText(row, {start, width}));
        return shown;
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

// Cement at 10,000.00 on Survey, 100 % complete, and a refund of 9,999.99 on
// Foundations, 50 %: a value of 0.01 with 5,000.005 earned is 50,000,050 %
// complete, too wide for six places, where the cut showed 500000.
TEST_F(ReportBuildersTest, EarnedValuePercentTooWideShowsStars)
{
    MakeFixtureProject();
    Assign(1, 1, {}, {{"Cement", 1, 10000}});
    Assign(1, 2, {}, {{"Refund", 1, -9999.99}});
    LoadCurrent();
    ReportSettings settings = AllTasksSettings();
    BuildEarnedValueReport(settings);
    EXPECT_EQ(ColumnOfRowsWith("Totals =", 46, 6), std::vector<std::string>{"******"}) << ReportText();
}

// Survey and Foundations of 14,814 days, 118,512 hours at 8 hours a day, and
// 1,481 days and 3 quarter hours, 11,848.75 hours, for Wiring:
//
//   Survey       Engineer load 1     118,512 hours      Cement 1234.5
//   Foundations  Engineer load 202.5 23,999,760 hours   Cement 123,456
//   Wiring       Engineer load .5    in hours 11848.75
class WideFiguresTest : public ReportBuildersTest {
protected:
    void SetUp() override
    {
        ReportBuildersTest::SetUp();
        MakeFixtureProject();
        PutStoredTask(1, 1, {.name = "Survey", .start = kMonday, .end = kMonday + 20736, .durationDays = 14814});
        Assign(1, 1, {{"Engineer", 1, 1}}, {{"Cement", 1234.5f, 1}});
        PutStoredTask(1, 2, {.name = "Foundations", .start = kMonday, .end = kMonday + 20736, .durationDays = 14814});
        Assign(1, 2, {{"Engineer", 202.5f, 1}}, {{"Cement", 123456, 1}});
        Link(1, 2, {1});
        PutStoredTask(2, 1, {.name = "Wiring", .start = kMonday + 7, .end = kMonday + 2080, .durationDays = 1481,
                             .durationSlots = 3});
        Assign(2, 1, {{"Engineer", 0.5f, 25.50}}, {});
        LoadCurrent();
    }
};

// A figure too wide for its column shows its decimals rounded away or "*",
// where the cut showed 11851 for 118,512 hours, 1234. for 1234.5, 12345 or
// 1234 for 123,456, 202. for a load of 202.5, 11848. or 1184 for 11,848.75
// hours and 1481 for a predecessor of 14,814 days; 14,814 days at a load of
// 202.5 pass the 16-bit days and showed the most there are, 32767.
TEST_F(WideFiguresTest, FiguresWiderThanTheirColumnsAreNeverCut)
{
    using Shown = std::vector<std::string>;
    const struct {
        const char* name;
        ReportBuilder builder;
        bool inHours;
        const char* rows;   // every row that holds this
        int start, width;
        Shown shown;
    } cases[] = {
        {"cost by task loads", BuildCostByTaskReport, false, "Engineer", 5, 5, {"1.00", "202.5", "0.50"}},
        {"cost by task hours", BuildCostByTaskReport, false, "Engineer", 43, 5, {"*****", "*****", "5924"}},
        {"cost by task quantities", BuildCostByTaskReport, false, "Cement", 5, 5, {"1234", "*****"}},
        {"cost by task durations", BuildCostByTaskReport, true, "  01/", 35, 5, {"*****", "*****", "0.00", "11849", "8.00"}},
        {"expenditures quantities", BuildExpendituresReport, false, "$ 1.00", 39, 5, {"1234", "*****"}},
        {"expenditures total", BuildExpendituresReport, false, "  Total =", 36, 7, {"124690"}},
        {"staffing loads", BuildStaffingCostsReport, false, "$ 1.00", 39, 4, {"1.00", "202"}},
        {"staffing durations", BuildStaffingAssignmentsReport, true, "  01/", 39, 5, {"*****", "*****", "5924", "8.00"}},
        {"staffing durations past 16-bit days", BuildStaffingAssignmentsReport, false, "  01/", 39, 5, {"14814", "*****", "740.6", "1"}},
        {"schedule durations", BuildProjectScheduleReport, true, "  01/", 35, 6, {"118512", "118512", "0.00", "11849", "8.00"}},
        {"schedule predecessors", BuildProjectScheduleReport, false, " 14814 01/", 36, 5, {"14814", "14814", "14814"}},
        {"schedule quantities", BuildProjectScheduleReport, false, "@", 12, 5, {"1234", "*****", "4"}},
        {"list expenditures quantities", BuildProjectListExpendituresReport, false, "$ 1.00", 39, 4, {"1234", "****"}},
        {"list staffing loads", BuildProjectListStaffingReport, false, "$ 1.00", 39, 4, {"1.00", "202"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_DurationInHours = c.inHours ? -1 : 0;
        c.builder(FullSettings());
        EXPECT_EQ(ColumnOfRowsWith(c.rows, c.start, c.width), c.shown) << ReportText();
    }
}

// The project list's schedule shows each project's span as the window logic
// hands it in: 11,848.75 hours in six places as 11849, where the cut showed 11848.
TEST_F(WideFiguresTest, ProjectListDurationIsNeverCut)
{
    ReportSettings settings = FullSettings();
    settings.projectSpan = [](int16_t) { return ReportProjectSpan{"11848.75", "01/01/24", "02/02/29", "", ""}; };
    BuildProjectListScheduleReport(settings);
    EXPECT_EQ(ColumnOfRowsWith("02/02/29", 41, 6), (std::vector<std::string>{"11849", "11849"})) << ReportText();
}

}  // namespace
}  // namespace tw
