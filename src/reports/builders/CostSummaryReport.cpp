#include "reports/builders/CostSummaryReport.h"

#include "app/Values.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ReportFilters.h"
#include "reports/builders/ReportLines.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

enum class CostReport { Summary, EarnedValue };

struct CostTotals {
    double labour = 0, expenses = 0, earned = 0;
    double Value() const { return labour + expenses; }
    void Add(const CostTotals& more)
    {
        labour += more.labour;
        expenses += more.expenses;
        earned += more.earned;
    }
    // Earned over value, a whole percent (halves to even); 0 without value.
    std::string PercentText() const
    {
        const double value = Value();
        const double percent = value == 0 ? 0 : RoundBankers(earned * 100 / value);
        return FormatRightAligned(StrInt(static_cast<long long>(percent)), 6);
    }
};

int FieldWidth(CostReport report) { return report == CostReport::Summary ? 72 : 70; }

void WriteHeading(CostReport report)
{
    std::string top(70, ' '), titles(72, ' '), rule(72, ' ');
    if (report == CostReport::Summary) {
        WriteLayoutLine(LayoutLineAt({1, 10, 34, 47, 60}));
        PlaceItem(top, 60, 5, "Total");
        PlaceItem(titles, 1, 7, "Outline"), PlaceItem(titles, 10, 11, "Description"), PlaceItem(titles, 34, 5, "Labor");
        PlaceItem(titles, 47, 8, "Expenses"), PlaceItem(titles, 60, 4, "Cost");
        PlaceItem(rule, 1, 8, std::string(8, '-')), PlaceItem(rule, 10, 23, std::string(23, '-'));
        for (int at : {34, 47, 60}) PlaceItem(rule, at, 12, std::string(12, '-'));
    } else {
        WriteLayoutLine(LayoutLineAt({1, 12, 33, 46, 56}));
        PlaceItem(top, 58, 6, "Earned");
        PlaceItem(titles, 2, 7, "Outline"), PlaceItem(titles, 12, 11, "Description"), PlaceItem(titles, 33, 5, "Value");
        PlaceItem(titles, 46, 9, "%Complete"), PlaceItem(titles, 58, 5, "Value");
        PlaceItem(rule, 2, 8, std::string(8, '-')), PlaceItem(rule, 12, 20, std::string(20, '-'));
        PlaceItem(rule, 33, 12, std::string(12, '-')), PlaceItem(rule, 43, 9, std::string(9, '-'));
        PlaceItem(rule, 56, 12, std::string(12, '-'));
    }
    WriteReportLine(top.substr(0, static_cast<size_t>(FieldWidth(report))));
    WriteReportLine(titles.substr(0, static_cast<size_t>(FieldWidth(report))));
    WriteReportLine(rule.substr(0, static_cast<size_t>(FieldWidth(report))));
}

void WriteProjectTitle(CostReport report, int16_t subproject)
{
    WriteLayoutLine(LayoutLineAt({1, 14}));
    std::string title(static_cast<size_t>(FieldWidth(report)), ' ');
    PlaceItem(title, 1, 12, "    Project:");
    PlaceItem(title, 14, 20, Trim(g_Subprojects[static_cast<size_t>(subproject)].Name));
    WriteReportLine(title);
    std::string dashes(static_cast<size_t>(FieldWidth(report)), ' ');
    PlaceItem(dashes, 14, 20, std::string(20, '-'));
    WriteReportLine(dashes);
    WriteReportLine(" ");
}

// The three money columns of a task or a totals line, after `label` at 12 (totals) or the id.
std::string AmountsLine(CostReport report, const CostTotals& amounts, const std::string& percent)
{
    std::string line(static_cast<size_t>(FieldWidth(report)), ' ');
    if (report == CostReport::Summary) {
        PlaceItem(line, 34, 12, MoneyField(amounts.labour, 12));
        PlaceItem(line, 47, 12, MoneyField(amounts.expenses, 12));
        PlaceItem(line, 60, 12, MoneyField(amounts.Value(), 12));
    } else {
        PlaceItem(line, 33, 12, MoneyField(amounts.Value(), 12));
        PlaceItem(line, 46, 6, percent);
        PlaceItem(line, 56, 12, MoneyField(amounts.earned, 12));
    }
    return line;
}

void WriteTotalsRule(CostReport report)
{
    std::string rule(static_cast<size_t>(FieldWidth(report)), ' ');
    if (report == CostReport::Summary) {
        for (int at : {34, 47, 60}) PlaceItem(rule, at, 12, std::string(12, '-'));
    } else {
        PlaceItem(rule, 34, 12, std::string(12, '-')), PlaceItem(rule, 44, 9, std::string(9, '-'));
        PlaceItem(rule, 56, 12, std::string(12, '-'));
    }
    WriteReportLine(rule);
}

void WriteTotals(CostReport report, const std::string& label, const CostTotals& totals)
{
    WriteTotalsRule(report);
    std::string line = AmountsLine(report, totals, totals.PercentText());
    PlaceItem(line, 12, static_cast<int>(label.size()), label);
    WriteReportLine(line);
}

CostTotals TaskAmounts(int16_t record)
{
    CostTotals amounts{TaskResourceCost(record), TaskExpenditureCost(record), 0};
    amounts.earned = amounts.Value() * GetPercentComplete(g_SubprojectFiles, record) / 100;
    return amounts;
}

void WriteTask(CostReport report, int16_t record, const CostTotals& amounts, const std::string& id)
{
    const int16_t percent = GetPercentComplete(g_SubprojectFiles, record);
    std::string line = AmountsLine(report, amounts, FormatRightAligned(std::to_string(percent), 6));
    PlaceItem(line, report == CostReport::Summary ? 1 : 2, 8, id);
    WriteReportLine(line);
    WriteColumnTextLine(Trim(GetTask(g_SubprojectFiles, record).Name), 2);
}

// The section of the subproject loaded and renumbered into the edited set.
CostTotals WriteSection(const ReportSettings& settings, CostReport report, int16_t subproject)
{
    WriteHeading(report);
    if (settings.allProjects) WriteProjectTitle(report, subproject);
    if (report == CostReport::Summary || settings.allProjects)
        WriteLayoutLine(report == CostReport::Summary ? LayoutLineAt({1, 10, 34, 47, 60}) : LayoutLineAt({1, 12, 33, 46, 56}));
    const std::vector<std::string> ids = ReportTaskIds(settings, subproject);
    const TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    CostTotals section;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        const int16_t record = index.At(t);
        if (!TaskPassesReportFilter(settings, record)) continue;
        const CostTotals amounts = TaskAmounts(record);
        section.Add(amounts);
        WriteTask(report, record, amounts, ids[static_cast<size_t>(record)]);
    }
    WriteTotals(report, "Totals =", section);
    if (report == CostReport::Summary) {
        WriteReportLine("");
        WriteReportLine(std::string(70, '-'));
    } else {
        WriteReportLine(" " + std::string(57, '-'));
    }
    return section;
}

void BuildCostReport(const ReportSettings& settings, CostReport report)
{
    BeginReport();
    const int16_t edited = g_CurrentSubproject;
    CostTotals grand;
    for (int16_t s : ReportListedSubprojects(settings)) {
        LoadRenumberedSubproject(s);
        grand.Add(WriteSection(settings, report, s));
    }
    if (settings.allProjects) {
        WriteTotals(report, "Project Totals =", grand);
        if (report == CostReport::Summary) WriteReportLine("");
    }
    if (edited >= 1 && edited <= g_SubprojectCount) LoadRenumberedSubproject(edited);
    g_CurrentSubproject = edited;
    FinishReportBuffer();
}

}  // namespace

void BuildCostSummaryReport(const ReportSettings& settings) { BuildCostReport(settings, CostReport::Summary); }

void BuildEarnedValueReport(const ReportSettings& settings) { BuildCostReport(settings, CostReport::EarnedValue); }

}  // namespace tw
