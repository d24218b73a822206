/*
 * Writes the Cost Summary and Earned Value text reports line by line through the settings'
 * writeLine. A single CostReportWriter serves both kinds, with Earned() and the two column tables
 * choosing what each column shows. Write visits each subproject through ForEachReportedSubproject.
 * WriteSubproject writes the paper heading, each task in number order and a totals line, then adds
 * the subproject's totals into project_. Write prints project_ as the project totals only when all
 * subprojects are reported.
 */
#include "reports/builders/CostReports.h"

#include "app/Values.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ShortDates.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

namespace tw {

namespace {

// Heading, task, rule and totals lines are all 62 places wide.
constexpr size_t kLineWidth = 62;

// The heading block on paper.
constexpr ReportColumn kSummaryTitle{28};
constexpr ReportColumn kEarnedTitle{26};
constexpr ReportColumn kProjectCaption{1};
constexpr ReportColumn kProject{11, 40};
constexpr ReportColumn kToday{54, 8, ColumnAlign::Right};   // mm/dd/yy, ending at 61
constexpr ReportColumn kProjectRule{kProject.start, 24};

// Each report's columns: the outline number, the name and three amounts (the
// Earned Value report's middle one a percent).
//   item {start, width, side, kind}                    heading        over       heading shift, rule shift, rule width
constexpr HeadedColumn kSummaryColumns[] = {
    {{ 1,  8},                                          "Outline"},
    {{10, 23},                                          "Description"},
    {{33,  9, ColumnAlign::Right},                      "Labor",       "",        1, 1},
    {{43,  9, ColumnAlign::Right},                      "Expenses",    "",        1, 1},
    {{53,  9, ColumnAlign::Right},                      "Cost",        "Total",   3, 1},
};
constexpr HeadedColumn kEarnedColumns[] = {
    {{ 2,  8},                                          "Outline"},
    {{12, 20},                                          "Description"},
    {{33,  9, ColumnAlign::Right},                      "Value"},
    {{43,  6, ColumnAlign::Right, ColumnKind::Figure},  "%Complete",   "",        0, 0, 9},
    {{53,  9, ColumnAlign::Right},                      "Value",       "Earned"},
};
// These positions index both column tables, so each table must keep the outline, name and three
// amount columns in this order.
constexpr size_t kOutlineColumn = 0, kNameColumn = 1, kFirstAmountColumn = 2, kAmountColumns = 3;
// The rule over a totals line lies a place right of the amounts, in both reports.
constexpr int kTotalsRuleShift = 1;
// The caption begins at 12, inside the name column, and ends before the first amount at 33.
constexpr ReportColumn kTotalsCaption{12, 16};

enum class CostReportKind { CostSummary, EarnedValue };

// In the Cost Summary, earned stays zero because the percent read for it is zero.
struct CostTotals {
    double labour = 0, expenses = 0, earned = 0;
    void Add(const CostTotals& other)
    {
        labour += other.labour;
        expenses += other.expenses;
        earned += other.earned;
    }
};

// The totals percent is worked out from the summed earned value and summed value, so tasks weigh
// by their value instead of being averaged.
double TotalPercent(const CostTotals& totals) { return EarnedPercent(totals.earned, totals.labour + totals.expenses); }

class CostReportWriter {
public:
    CostReportWriter(const TextReportSettings& settings, CostReportKind kind) : settings_(settings), kind_(kind) {}
    void Write();

private:
    bool Earned() const { return kind_ == CostReportKind::EarnedValue; }
    void Line(const std::string& text) const { settings_.writeLine(text); }
    void WriteSubproject(int16_t subproject);
    std::span<const HeadedColumn> Columns() const { return Earned() ? kEarnedColumns : kSummaryColumns; }
    void WriteHeading(int16_t subproject) const;
    void PlaceAmounts(std::string& line, const CostTotals& costs, double percent) const;
    CostTotals WriteTask(int16_t record) const;
    void WriteTotals(const char* caption, const CostTotals& totals) const;

    // The writer holds a reference to the settings, so it must not outlive them; both entry points
    // use it as a temporary.
    const TextReportSettings& settings_;
    CostReportKind kind_;
    CostTotals project_;
};

void CostReportWriter::Write()
{
    ForEachReportedSubproject(settings_.allSubprojects, [this](int16_t s) { WriteSubproject(s); });
    if (settings_.allSubprojects) WriteTotals("Project Totals =", project_);
}

void CostReportWriter::WriteSubproject(int16_t subproject)
{
    const std::string& name = g_Subprojects[static_cast<size_t>(subproject)].Name;
    // On screen with all subprojects, a "SubProject :" line and a blank line open each section. On
    // paper, the heading block does that instead.
    if (settings_.toScreen && settings_.allSubprojects) {
        Line("SubProject : " + name);
        Line("");
    }
    if (!settings_.toScreen) WriteHeading(subproject);
    CostTotals totals;
    // One pass over the records. A number no record carries is left out, and a
    // task whose number lies beyond the task count after such a gap is still listed.
    TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    // Numbers run up to the index's highest. A number whose record is not positive is skipped, so
    // gaps in the numbering print nothing.
    for (int16_t number = 1; number <= index.Highest(); ++number)
        if (int16_t record = index.At(number); record > 0) totals.Add(WriteTask(record));
    WriteTotals("Totals =", totals);
    // Only the Cost Summary leaves a blank line after each subproject's totals.
    if (!Earned()) Line("");
    project_.Add(totals);
}

void CostReportWriter::WriteHeading(int16_t subproject) const
{
    // The Earned Value heading keeps the project name untrimmed, while the Cost Summary trims it.
    const std::string name = Earned() ? NameAsText(g_ProjectName) : Trim(NameAsText(g_ProjectName));
    const std::string project = name + "/" + Trim(g_Subprojects[static_cast<size_t>(subproject)].Name);
    for (const std::string& line :
         CostHeadingLines(Earned() ? kEarnedTitle : kSummaryTitle, Trim(settings_.title), project, settings_.today))
        Line(line);
    // Each column table yields three heading lines, in this order: the line over the heading, the
    // heading, then the rule.
    for (HeadingPart part : {HeadingPart::Over, HeadingPart::Heading, HeadingPart::Rule})
        Line(HeadingLine(Columns(), part, kLineWidth));
}

// The amounts of a task or a totals line in its last three columns, after its
// name or caption: whole money, with the percent between them in the Earned
// Value report.
void CostReportWriter::PlaceAmounts(std::string& line, const CostTotals& costs, double percent) const
{
    const double value = costs.labour + costs.expenses;
    const std::span<const HeadedColumn> columns = Columns().subspan(kFirstAmountColumn, kAmountColumns);
    // Cost Summary columns show labour, expenses and value. Earned Value columns show value, the
    // percent and earned value, so the expenses entry is never placed in that report.
    const double amounts[kAmountColumns] = {Earned() ? value : costs.labour, costs.expenses, Earned() ? costs.earned : value};
    for (size_t k = 0; k < kAmountColumns; ++k) {
        if (Earned() && k == 1) PlaceItem(line, columns[k].item, Str(percent));
        else PlaceAmount(line, columns[k].item, amounts[k], kWholeMoney);
    }
}

CostTotals CostReportWriter::WriteTask(int16_t record) const
{
    const TaskRecord task = GetTask(g_SubprojectFiles, record);
    CostTotals costs{TaskResourceCost(record), TaskExpenditureCost(record), 0};
    // Only the Earned Value report reads percent complete; the Cost Summary uses 0, which makes
    // its earned amount 0.
    const int16_t percent = Earned() ? GetTaskResources(g_SubprojectFiles, record).PercentComplete : int16_t{0};
    // The multiplication happens in double before dividing by 100, so there is no integer
    // truncation; for example, a value of 1200 at 25 percent earns 300.
    costs.earned = (costs.labour + costs.expenses) * percent / 100;
    std::string line(kLineWidth, ' ');
    // The outline column shows the id from settings_.taskId when that is set, and the plain task
    // number otherwise.
    PlaceItem(line, Columns()[kOutlineColumn].item, settings_.taskId ? settings_.taskId(record) : std::to_string(task.Number));
    PlaceItem(line, Columns()[kNameColumn].item, Trim(task.Name));
    PlaceAmounts(line, costs, percent);
    Line(line);
    return costs;
}

void CostReportWriter::WriteTotals(const char* caption, const CostTotals& totals) const
{
    std::string rules(kLineWidth, ' ');
    // Each amount column's rule starts one place right of its item, with the width its RuleColumn
    // gives.
    for (const HeadedColumn& column : Columns().subspan(kFirstAmountColumn)) {
        const ReportColumn rule = column.RuleColumn();
        PlaceItem(rules, {column.item.start + kTotalsRuleShift, rule.width}, Rule(rule));
    }
    Line(rules);
    std::string line(kLineWidth, ' ');
    PlaceItem(line, kTotalsCaption, caption);
    PlaceAmounts(line, totals, TotalPercent(totals));
    Line(line);
}

}  // namespace

std::vector<std::string> CostHeadingLines(const ReportColumn& title, const std::string& titleText,
                                          const std::string& project, double today)
{
    // Seven lines: a blank, the title, a blank, the project line with the date, the rule under the
    // project text, and two blanks.
    return {"",
            ItemsLine(0, {{title, titleText}}),
            "",
            ItemsLine(kLineWidth, {{kProjectCaption, "Project :"}, {kProject, project}, {kToday, FormatShortDate(today)}}),
            ItemsLine(0, {RuleItem(kProjectRule)}),
            "",
            ""};
}

void WriteCostReport(const TextReportSettings& settings)
{
    CostReportWriter(settings, CostReportKind::CostSummary).Write();
}

void WriteEarnedValueReport(const TextReportSettings& settings)
{
    CostReportWriter(settings, CostReportKind::EarnedValue).Write();
}

}  // namespace tw
