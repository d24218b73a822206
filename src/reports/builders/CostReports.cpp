#include "reports/builders/CostReports.h"

#include "app/Values.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ShortDates.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cmath>

namespace tw {

namespace {

constexpr size_t kLineWidth = 62;

enum class CostReportKind { CostSummary, EarnedValue };

struct CostTotals {
    double labour = 0, expenses = 0, earned = 0;
    void Add(const CostTotals& other)
    {
        labour += other.labour;
        expenses += other.expenses;
        earned += other.earned;
    }
};

std::string Blank() { return std::string(kLineWidth, ' '); }

std::string MoneyColumn(double amount) { return FormatRightAligned(FormatCurrencyAmount(amount, 0), 9); }

// Text ending at column `end`.
void PlaceEndingAt(std::string& line, int end, const std::string& text)
{
    PlaceReportText(line, end - static_cast<int>(text.size()) + 1, static_cast<int>(text.size()), text);
}

// Earned value as a percent of the value, rounded half to even; 0 with no value.
int16_t TotalPercent(const CostTotals& totals)
{
    const double value = totals.labour + totals.expenses;
    if (value == 0) return 0;
    return static_cast<int16_t>(std::nearbyint(totals.earned * 100 / value));
}

class CostReportWriter {
public:
    CostReportWriter(const TextReportSettings& settings, CostReportKind kind) : settings_(settings), kind_(kind) {}
    void Write();

private:
    bool Earned() const { return kind_ == CostReportKind::EarnedValue; }
    void Line(const std::string& text) const { settings_.writeLine(text); }
    void WriteSubproject(int16_t subproject);
    void WriteHeading(int16_t subproject) const;
    void WriteColumnHeadings() const;
    CostTotals WriteTask(int16_t record) const;
    void WriteTotals(const char* caption, int at, const CostTotals& totals) const;

    const TextReportSettings& settings_;
    CostReportKind kind_;
    CostTotals project_;
};

void CostReportWriter::Write()
{
    ForEachReportedSubproject(settings_.allSubprojects, [this](int16_t s) { WriteSubproject(s); });
    if (settings_.allSubprojects) WriteTotals("Project Totals =", 12, project_);
}

void CostReportWriter::WriteSubproject(int16_t subproject)
{
    const std::string& name = g_Subprojects[static_cast<size_t>(subproject)].Name;
    if (settings_.toScreen && settings_.allSubprojects) {
        Line("SubProject : " + name);
        Line("");
    }
    if (!settings_.toScreen) WriteHeading(subproject);
    CostTotals totals;
    // One pass over the records. A number no record carries is left out, and a
    // task whose number lies beyond the task count after such a gap is still listed.
    TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    for (int16_t number = 1; number <= index.Highest(); ++number)
        if (int16_t record = index.At(number); record > 0) totals.Add(WriteTask(record));
    WriteTotals("Totals =", 12, totals);
    if (!Earned()) Line("");
    project_.Add(totals);
}

void CostReportWriter::WriteHeading(int16_t subproject) const
{
    Line("");
    Line(std::string(Earned() ? 25 : 27, ' ') + Trim(settings_.title));
    Line("");
    std::string project = Blank();
    PlaceReportText(project, 1, 9, "Project :");
    const std::string projectName = Earned() ? g_ProjectName : Trim(g_ProjectName);
    PlaceReportText(project, 11, 40, projectName + "/" + Trim(g_Subprojects[static_cast<size_t>(subproject)].Name));
    PlaceEndingAt(project, 61, FormatShortDate(settings_.today));
    Line(project);
    Line("          ------------------------");
    Line("");
    Line("");
    WriteColumnHeadings();
}

void CostReportWriter::WriteColumnHeadings() const
{
    std::string top = Blank(), names = Blank(), rules = Blank();
    if (Earned()) {
        PlaceReportText(top, 53, 6, "Earned");
        for (auto [at, text] : {std::pair{2, "Outline"}, {12, "Description"}, {33, "Value"}, {43, "%Complete"},
                                {53, "Value"}})
            PlaceReportText(names, at, 20, text);
        PlaceReportText(rules, 2, 8, "--------");
        PlaceReportText(rules, 12, 20, std::string(20, '-'));
        for (int at : {33, 43, 53}) PlaceReportText(rules, at, 9, std::string(9, '-'));
    } else {
        PlaceReportText(top, 56, 5, "Total");
        for (auto [at, text] : {std::pair{1, "Outline"}, {10, "Description"}, {34, "Labor  "}, {44, "Expenses"},
                                {56, "Cost"}})
            PlaceReportText(names, at, 20, text);
        PlaceReportText(rules, 1, 8, "--------");
        PlaceReportText(rules, 10, 23, std::string(23, '-'));
        for (int at : {34, 44, 54}) PlaceReportText(rules, at, 9, std::string(9, '-'));
    }
    for (const std::string* line : {&top, &names, &rules}) Line(*line);
}

CostTotals CostReportWriter::WriteTask(int16_t record) const
{
    const TaskRecord task = GetTask(g_SubprojectFiles, record);
    CostTotals costs{TaskResourceCost(record), TaskExpenditureCost(record), 0};
    const double value = costs.labour + costs.expenses;
    std::string line = Blank();
    const std::string id = settings_.taskId ? settings_.taskId(record) : std::to_string(task.Number);
    if (Earned()) {
        const int16_t percent = GetTaskResources(g_SubprojectFiles, record).PercentComplete;
        costs.earned = value * percent / 100;
        PlaceReportText(line, 2, 8, id);
        PlaceReportText(line, 12, 20, Trim(task.Name));
        PlaceReportText(line, 33, 9, MoneyColumn(value));
        PlaceReportText(line, 43, 6, FormatRightAligned(std::to_string(percent), 6));
        PlaceReportText(line, 53, 9, MoneyColumn(costs.earned));
    } else {
        PlaceReportText(line, 1, 8, id);
        PlaceReportText(line, 10, 23, Trim(task.Name));
        PlaceReportText(line, 33, 9, MoneyColumn(costs.labour));
        PlaceReportText(line, 43, 9, MoneyColumn(costs.expenses));
        PlaceReportText(line, 53, 9, MoneyColumn(value));
    }
    Line(line);
    return costs;
}

void CostReportWriter::WriteTotals(const char* caption, int at, const CostTotals& totals) const
{
    std::string rules = Blank();
    for (int column : {34, 44, 54}) PlaceReportText(rules, column, 9, std::string(9, '-'));
    Line(rules);
    std::string line = Blank();
    PlaceReportText(line, at, 16, caption);
    const double value = totals.labour + totals.expenses;
    if (Earned()) {
        PlaceReportText(line, 33, 9, MoneyColumn(value));
        PlaceReportText(line, 43, 6, FormatRightAligned(std::to_string(TotalPercent(totals)), 6));
        PlaceReportText(line, 53, 9, MoneyColumn(totals.earned));
    } else {
        PlaceReportText(line, 33, 9, MoneyColumn(totals.labour));
        PlaceReportText(line, 43, 9, MoneyColumn(totals.expenses));
        PlaceReportText(line, 53, 9, MoneyColumn(value));
    }
    Line(line);
}

}  // namespace

void WriteCostReport(const TextReportSettings& settings)
{
    CostReportWriter(settings, CostReportKind::CostSummary).Write();
}

void WriteEarnedValueReport(const TextReportSettings& settings)
{
    CostReportWriter(settings, CostReportKind::EarnedValue).Write();
}

}  // namespace tw
