/*
 * Builds the Cost Summary and Earned Value list reports with one loop; a flag chooses the heading,
 * row and closing writers. For each listed project that passes the filter, BuildListCosts loads it
 * renumbered, sums its tasks with SumTasks, adds those sums to the grand totals and writes one
 * row. The closing writes totals only when settings.allProjects is set. Because each project is
 * loaded in turn, the edited subproject is loaded again at the end and g_CurrentSubproject is set
 * back.
 */
#include "reports/builders/ListCostReport.h"

#include "app/Values.h"
#include "costs/Costs.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ReportFilters.h"
#include "reports/builders/ReportLines.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <initializer_list>
#include <utility>

namespace tw {

namespace {

// The columns of the cost report: the title and its rule, three amounts, the
// layout's closing column.
constexpr ReportColumn kTitleRule{1, 9};
constexpr ReportColumn kDescriptionRule{10, 23};
constexpr ReportColumn kLabour{34, 12, ColumnAlign::Right};
constexpr ReportColumn kExpenses{47, 12, ColumnAlign::Right};
// Labour covers 34–45, expenses 47–58 and cost 60–71, 12 places each. 60 + 12 = 72 is the width
// every cost-report items line is written to.
constexpr ReportColumn kCost{60, 12, ColumnAlign::Right};
constexpr ReportColumn kCostEdge{75};
constexpr ReportColumn kTotalHeadingEdge{70};
constexpr ReportColumn kCostLine[] = {kLineStartColumn, kLabour, kExpenses, kCost, kCostEdge};
// The columns of the earned value report; its heading and totals rule keep
// their own places beside the amounts.
constexpr ReportColumn kValueTitle{2, 10};
constexpr ReportColumn kValue{33, 12, ColumnAlign::Right};
constexpr ReportColumn kEarned{56, 12, ColumnAlign::Right};
// The Earned heading starts two places into the earned column, which starts at 56, so it sits over
// the right-aligned figures.
constexpr ReportColumn kEarnedHeading{58};
constexpr ReportColumn kValueTotalsRule{34, 12};
constexpr ReportColumn kValueEdge{70};
constexpr ReportColumn kValueLine[] = {kLineStartColumn, kValueTitle, kValue, kEarned, kValueEdge};
// The label of the totals line, in both.
constexpr ReportColumn kTotalsLabel{12};
constexpr ReportColumn kValueTotalsLine[] = {kLineStartColumn, kValueTitle, kTotalsLabel, kValue, kEarned, kValueEdge};

// Value is labour plus expenses. Earned is summed task by task, so it cannot be derived from the
// other two.
struct ProjectCosts {
    double labour = 0, expenses = 0, earned = 0;
    double Value() const { return labour + expenses; }
};

// The sums over the tasks of the subproject loaded and renumbered in the edited set.
ProjectCosts SumTasks()
{
    ProjectCosts sums;
    const TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    for (int16_t n = 1; n <= g_TaskCount; ++n) {
        // A task number with no record (0) is skipped.
        const int16_t record = index.At(n);
        if (record == 0) continue;
        const double labour = TaskResourceCost(record), expenses = TaskExpenditureCost(record);
        sums.labour += labour;
        sums.expenses += expenses;
        // Each task earns its cost times its percent complete. Example: labour 800 and expenses
        // 200 at 25 % earn 250.
        sums.earned += (labour + expenses) * GetPercentComplete(g_SubprojectFiles, record) / 100;
    }
    return sums;
}

void WriteCostHeading()
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kCost, kTotalHeadingEdge}));
    WriteItemsLine(72, {{HeadingOf(kCost), "Total"}});
    WriteLayoutLine(LayoutLine(kCostLine));
    WriteItemsLine(72, {{kLineStartColumn, "Project"}, {HeadingOf(kLabour), "Labor  "}, {HeadingOf(kExpenses), "Expenses"},
                        {HeadingOf(kCost), "Cost"}});
    WriteItemsLine(72, {{kTitleRule, Rule(kTitleRule)}, {kDescriptionRule, Rule(kDescriptionRule)}, {kLabour, Rule(kLabour)},
                        {kExpenses, Rule(kExpenses)}, {kCost, Rule(kCost)}});
}

// The title goes to the first column; the layout lets it reach position 33,
// as nothing else stands between it and the labour column.
void WriteCostRow(int16_t subproject, const ProjectCosts& sums)
{
    // Relies on the kCostLine layout left by WriteCostHeading, since a row writes no layout of its
    // own. The amounts go out before the title line.
    WriteItemsLine(72, {MoneyItem(kLabour, sums.labour), MoneyItem(kExpenses, sums.expenses), MoneyItem(kCost, sums.Value())});
    WriteColumnTextLine(Trim(g_ProjectSummaries[static_cast<size_t>(subproject)].Title), ColumnNumber(kCostLine, kLineStartColumn));
}

void WriteCostClosing(bool totals, const ProjectCosts& grand)
{
    // This layout line is written even when no totals follow.
    WriteLayoutLine(LayoutLine(kCostLine));
    if (!totals) return;
    WriteItemsLine(72, {{kLabour, Rule(kLabour)}, {kExpenses, Rule(kExpenses)}, {kCost, Rule(kCost)}});
    WriteItemsLine(72, {{kTotalsLabel, "Project Totals ="}, MoneyItem(kLabour, grand.labour),
                        MoneyItem(kExpenses, grand.expenses), MoneyItem(kCost, grand.Value())});
    WriteReportLine("");
}

void WriteValueHeading()
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kValueTitle, kValue, kEarnedHeading, kValueEdge}));
    WriteItemsLine(70, {{kEarnedHeading, "Earned"}});
    WriteItemsLine(70, {{HeadingOf(kValueTitle), "Project"}, {HeadingOf(kValue), "Value"}, {kEarnedHeading, "Value"}});
    WriteLayoutLine(LayoutLine(kValueTotalsLine));
    WriteItemsLine(70, {{kValueTitle, Rule(kValueTitle)}, {kValue, Rule(kValue)}, {kEarned, Rule(kEarned)}});
}

void WriteValueRow(int16_t subproject, const ProjectCosts& sums)
{
    // Unlike the cost row, each value row writes its own layout first.
    WriteLayoutLine(LayoutLine(kValueLine));
    WriteItemsLine(70, {MoneyItem(kValue, sums.Value()), MoneyItem(kEarned, sums.earned)});
    WriteColumnTextLine(Trim(g_ProjectSummaries[static_cast<size_t>(subproject)].Title), ColumnNumber(kValueLine, kValueTitle));
}

void WriteValueClosing(bool totals, const ProjectCosts& grand)
{
    // Without All Projects, the earned value report ends with its last row and writes no layout
    // line, unlike the cost report.
    if (!totals) return;
    WriteLayoutLine(LayoutLine({kLineStartColumn, kValueTitle, kValueTotalsRule, kEarned, kValueEdge}));
    WriteItemsLine(70, {{kValueTotalsRule, Rule(kValueTotalsRule)}, {kEarned, Rule(kEarned)}});
    WriteLayoutLine(LayoutLine(kValueTotalsLine));
    WriteItemsLine(70, {{kTotalsLabel, "Project Totals ="}, MoneyItem(kValue, grand.Value()), MoneyItem(kEarned, grand.earned)});
}

void BuildListCosts(const ReportSettings& settings, bool earnedValue)
{
    BeginReport();
    const int16_t edited = g_CurrentSubproject;
    if (earnedValue) WriteValueHeading();
    else WriteCostHeading();
    ProjectCosts grand;
    for (int16_t p : ReportListedSubprojects(settings)) {
        if (!ProjectPassesReportFilter(settings, p)) continue;
        // Loading renumbers the project so SumTasks can walk it by task number.
        LoadRenumberedSubproject(p);
        const ProjectCosts sums = SumTasks();
        // Adds all three sums to the grand totals in one statement.
        grand.labour += sums.labour, grand.expenses += sums.expenses, grand.earned += sums.earned;
        if (earnedValue) WriteValueRow(p, sums);
        else WriteCostRow(p, sums);
    }
    if (earnedValue) WriteValueClosing(settings.allProjects, grand);
    else WriteCostClosing(settings.allProjects, grand);
    // The edited subproject is loaded back only when its number lies in 1..g_SubprojectCount;
    // g_CurrentSubproject is set back in every case.
    if (edited >= 1 && edited <= g_SubprojectCount) LoadRenumberedSubproject(edited);
    g_CurrentSubproject = edited;
    FinishReportBuffer();
}

}  // namespace

void BuildProjectListCostReport(const ReportSettings& settings) { BuildListCosts(settings, false); }

void BuildProjectListEarnedValueReport(const ReportSettings& settings) { BuildListCosts(settings, true); }

}  // namespace tw
