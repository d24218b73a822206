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
        const int16_t record = index.At(n);
        if (record == 0) continue;
        const double labour = TaskResourceCost(record), expenses = TaskExpenditureCost(record);
        sums.labour += labour;
        sums.expenses += expenses;
        sums.earned += (labour + expenses) * GetPercentComplete(g_SubprojectFiles, record) / 100;
    }
    return sums;
}

void WriteCostHeading()
{
    WriteLayoutLine(LayoutLineAt({1, 60, 70}));
    WriteItemsLine(72, {{60, "Total"}});
    WriteLayoutLine(LayoutLineAt({1, 34, 47, 60, 75}));
    WriteItemsLine(72, {{1, "Project"}, {34, "Labor  "}, {47, "Expenses"}, {60, "Cost"}});
    WriteItemsLine(72, {{1, Dashes(9)}, {10, Dashes(23)}, {34, Dashes(12)}, {47, Dashes(12)}, {60, Dashes(12)}});
}

// The title goes to the first column; the layout lets it reach position 33,
// as nothing else stands between it and the labour column.
void WriteCostRow(int16_t subproject, const ProjectCosts& sums)
{
    WriteItemsLine(72, {{34, MoneyField(sums.labour, 12)}, {47, MoneyField(sums.expenses, 12)}, {60, MoneyField(sums.Value(), 12)}});
    WriteColumnTextLine(Trim(g_ProjectSummaries[static_cast<size_t>(subproject)].Title), 1);
}

void WriteCostClosing(bool totals, const ProjectCosts& grand)
{
    WriteLayoutLine(LayoutLineAt({1, 34, 47, 60, 75}));
    if (!totals) return;
    WriteItemsLine(72, {{34, Dashes(12)}, {47, Dashes(12)}, {60, Dashes(12)}});
    WriteItemsLine(72, {{12, "Project Totals ="}, {34, MoneyField(grand.labour, 12)}, {47, MoneyField(grand.expenses, 12)},
                    {60, MoneyField(grand.Value(), 12)}});
    WriteReportLine("");
}

void WriteValueHeading()
{
    WriteLayoutLine(LayoutLineAt({1, 2, 33, 58, 70}));
    WriteItemsLine(70, {{58, "Earned"}});
    WriteItemsLine(70, {{2, "Project"}, {33, "Value"}, {58, "Value"}});
    WriteLayoutLine(LayoutLineAt({1, 2, 12, 33, 56, 70}));
    WriteItemsLine(70, {{2, Dashes(10)}, {33, Dashes(12)}, {56, Dashes(12)}});
}

void WriteValueRow(int16_t subproject, const ProjectCosts& sums)
{
    WriteLayoutLine(LayoutLineAt({1, 2, 33, 56, 70}));
    WriteItemsLine(70, {{33, MoneyField(sums.Value(), 12)}, {56, MoneyField(sums.earned, 12)}});
    WriteColumnTextLine(Trim(g_ProjectSummaries[static_cast<size_t>(subproject)].Title), 2);
}

void WriteValueClosing(bool totals, const ProjectCosts& grand)
{
    if (!totals) return;
    WriteLayoutLine(LayoutLineAt({1, 2, 34, 56, 70}));
    WriteItemsLine(70, {{34, Dashes(12)}, {56, Dashes(12)}});
    WriteLayoutLine(LayoutLineAt({1, 2, 12, 33, 56, 70}));
    WriteItemsLine(70, {{12, "Project Totals ="}, {33, MoneyField(grand.Value(), 12)}, {56, MoneyField(grand.earned, 12)}});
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
        LoadRenumberedSubproject(p);
        const ProjectCosts sums = SumTasks();
        grand.labour += sums.labour, grand.expenses += sums.expenses, grand.earned += sums.earned;
        if (earnedValue) WriteValueRow(p, sums);
        else WriteCostRow(p, sums);
    }
    if (earnedValue) WriteValueClosing(settings.allProjects, grand);
    else WriteCostClosing(settings.allProjects, grand);
    if (edited >= 1 && edited <= g_SubprojectCount) LoadRenumberedSubproject(edited);
    g_CurrentSubproject = edited;
    FinishReportBuffer();
}

}  // namespace

void BuildProjectListCostReport(const ReportSettings& settings) { BuildListCosts(settings, false); }

void BuildProjectListEarnedValueReport(const ReportSettings& settings) { BuildListCosts(settings, true); }

}  // namespace tw
