/*
 * Builds the Cost Summary or the Earned Value report into the report buffer. BuildCostReport loads
 * each listed subproject renumbered and passes it to WriteSection, then sums the section totals it
 * returns. WriteSection writes the heading, the project title under All Projects, every filtered
 * task in number order, the section totals and a closing dashed line. The grand totals are printed
 * only under All Projects. Lines are FieldWidth wide: 72 for the summary and 70 for earned value.
 */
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

// The columns of the cost summary: the id, the name below it, three amounts.
constexpr ReportColumn kSummaryId{1, 8};
constexpr ReportColumn kSummaryDescription{10, 23};
constexpr ReportColumn kLabour{34, 12, ColumnAlign::Right};
constexpr ReportColumn kExpenses{47, 12, ColumnAlign::Right};
constexpr ReportColumn kCost{60, 12, ColumnAlign::Right};
constexpr ReportColumn kSummaryLine[] = {kSummaryId, kSummaryDescription, kLabour, kExpenses, kCost};
// The columns of the earned value report; its heading and rules keep their
// own places beside the amounts.
constexpr ReportColumn kValueId{2, 8};
constexpr ReportColumn kValueDescription{12, 20};
constexpr ReportColumn kValue{33, 12, ColumnAlign::Right};
constexpr ReportColumn kPercent{46, 6, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kEarned{56, 12, ColumnAlign::Right};
constexpr ReportColumn kEarnedHeading{58};
constexpr ReportColumn kPercentRule{43, 9};
constexpr ReportColumn kValueTotalsRule{34, 12};
constexpr ReportColumn kPercentTotalsRule{44, 9};
constexpr ReportColumn kValueLine[] = {kLineStartColumn, kValueDescription, kValue, kPercent, kEarned};
// The label of a totals line, and the project title.
constexpr ReportColumn kTotalsLabel{12};
constexpr ReportColumn kProjectName{14, 20};

// Value is labour plus expenses. The percent text is recomputed from the sums, so it works for a
// task or a totals line alike.
struct CostTotals {
    double labour = 0, expenses = 0, earned = 0;
    double Value() const { return labour + expenses; }
    void Add(const CostTotals& more)
    {
        labour += more.labour;
        expenses += more.expenses;
        earned += more.earned;
    }
    std::string PercentText() const { return Str(EarnedPercent(earned, Value())); }
};

int FieldWidth(CostReport report) { return report == CostReport::Summary ? 72 : 70; }

void WriteHeading(CostReport report)
{
    // The top line starts 70 wide, so in the summary it stays 70; substr with a count past the end
    // returns the whole string.
    std::string top(70, ' '), titles(72, ' '), rule(72, ' ');
    if (report == CostReport::Summary) {
        WriteLayoutLine(LayoutLine(kSummaryLine));
        PlaceItem(top, HeadingOf(kCost), "Total");
        PlaceItem(titles, HeadingOf(kSummaryId), "Outline"), PlaceItem(titles, HeadingOf(kSummaryDescription), "Description");
        PlaceItem(titles, HeadingOf(kLabour), "Labor"), PlaceItem(titles, HeadingOf(kExpenses), "Expenses");
        PlaceItem(titles, HeadingOf(kCost), "Cost");
        // The summary's rule spans every column of its line, the id and description included.
        for (const ReportColumn& column : kSummaryLine) PlaceItem(rule, column, Rule(column));
    } else {
        WriteLayoutLine(LayoutLine(kValueLine));
        PlaceItem(top, kEarnedHeading, "Earned");
        PlaceItem(titles, HeadingOf(kValueId), "Outline"), PlaceItem(titles, HeadingOf(kValueDescription), "Description");
        PlaceItem(titles, HeadingOf(kValue), "Value"), PlaceItem(titles, HeadingOf(kPercent), "%Complete");
        PlaceItem(titles, kEarnedHeading, "Value");
        // The percent rule uses its own 9-place column instead of kPercent's 6, so it spans the
        // 9-character "%Complete".
        for (const ReportColumn& column : {kValueId, kValueDescription, kValue, kPercentRule, kEarned})
            PlaceItem(rule, column, Rule(column));
    }
    WriteReportLine(top.substr(0, static_cast<size_t>(FieldWidth(report))));
    WriteReportLine(titles.substr(0, static_cast<size_t>(FieldWidth(report))));
    WriteReportLine(rule.substr(0, static_cast<size_t>(FieldWidth(report))));
}

void WriteProjectTitle(CostReport report, int16_t subproject)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kProjectName}));
    // Both reports' project title goes in the same columns, padded to the report's width, with a
    // rule under the name.
    std::string title(static_cast<size_t>(FieldWidth(report)), ' ');
    PlaceItem(title, kLineStartColumn, "    Project:");
    PlaceItem(title, kProjectName, Trim(g_Subprojects[static_cast<size_t>(subproject)].Name));
    WriteReportLine(title);
    std::string dashes(static_cast<size_t>(FieldWidth(report)), ' ');
    PlaceItem(dashes, kProjectName, Rule(kProjectName));
    WriteReportLine(dashes);
    WriteReportLine(" ");
}

// The three amount columns of a task or a totals line, after its label or id.
std::string AmountsLine(CostReport report, const CostTotals& amounts, const std::string& percent)
{
    std::string line(static_cast<size_t>(FieldWidth(report)), ' ');
    // The summary places labour, expenses and value; earned value places value, the given percent
    // text and earned, each as money except the percent.
    if (report == CostReport::Summary) {
        PlaceItem(line, MoneyItem(kLabour, amounts.labour));
        PlaceItem(line, MoneyItem(kExpenses, amounts.expenses));
        PlaceItem(line, MoneyItem(kCost, amounts.Value()));
    } else {
        PlaceItem(line, MoneyItem(kValue, amounts.Value()));
        PlaceItem(line, kPercent, percent);
        PlaceItem(line, MoneyItem(kEarned, amounts.earned));
    }
    return line;
}

void WriteTotalsRule(CostReport report)
{
    std::string rule(static_cast<size_t>(FieldWidth(report)), ' ');
    constexpr ReportColumn kSummaryRules[] = {kLabour, kExpenses, kCost};
    // The earned-value totals rules sit one place right of the value and percent columns, while
    // the summary's rules match its amount columns.
    constexpr ReportColumn kValueRules[] = {kValueTotalsRule, kPercentTotalsRule, kEarned};
    for (const ReportColumn& column : report == CostReport::Summary ? kSummaryRules : kValueRules)
        PlaceItem(rule, column, Rule(column));
    WriteReportLine(rule);
}

void WriteTotals(CostReport report, const std::string& label, const CostTotals& totals)
{
    WriteTotalsRule(report);
    // The label is placed after the amounts, over the blank start of the line.
    std::string line = AmountsLine(report, totals, totals.PercentText());
    PlaceItem(line, kTotalsLabel, label);
    WriteReportLine(line);
}

CostTotals TaskAmounts(int16_t record)
{
    CostTotals amounts{TaskResourceCost(record), TaskExpenditureCost(record), 0};
    // Earned is worked out for both reports, as value × percent complete / 100; the summary just
    // does not show it.
    amounts.earned = amounts.Value() * GetPercentComplete(g_SubprojectFiles, record) / 100;
    return amounts;
}

void WriteTask(CostReport report, int16_t record, const CostTotals& amounts, const std::string& id)
{
    const int16_t percent = GetPercentComplete(g_SubprojectFiles, record);
    // The task line shows the stored percent as an integer, while totals lines show EarnedPercent
    // of the sums.
    std::string line = AmountsLine(report, amounts, std::to_string(percent));
    PlaceItem(line, report == CostReport::Summary ? kSummaryId : kValueId, id);
    WriteReportLine(line);
    // The trimmed name goes on its own line, in the description column of the report's layout.
    WriteColumnTextLine(Trim(GetTask(g_SubprojectFiles, record).Name), report == CostReport::Summary
                                                                           ? ColumnNumber(kSummaryLine, kSummaryDescription)
                                                                           : ColumnNumber(kValueLine, kValueDescription));
}

// The section of the subproject loaded and renumbered into the edited set.
CostTotals WriteSection(const ReportSettings& settings, CostReport report, int16_t subproject)
{
    WriteHeading(report);
    if (settings.allProjects) WriteProjectTitle(report, subproject);
    // An Earned Value report of one project writes no layout line here, so its task lines follow
    // the layout its heading wrote.
    if (report == CostReport::Summary || settings.allProjects)
        WriteLayoutLine(report == CostReport::Summary ? LayoutLine(kSummaryLine) : LayoutLine(kValueLine));
    const std::vector<std::string> ids = ReportTaskIds(settings, subproject);
    const TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    CostTotals section;
    // Numbers run from 1 to g_TaskCount, each mapped to a record through the index. ids must cover
    // every record number used.
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        const int16_t record = index.At(t);
        if (!TaskPassesReportFilter(settings, record)) continue;
        const CostTotals amounts = TaskAmounts(record);
        section.Add(amounts);
        WriteTask(report, record, amounts, ids[static_cast<size_t>(record)]);
    }
    WriteTotals(report, "Totals =", section);
    // The summary closes each section with a blank line and 70 dashes; earned value closes with a
    // space and 57 dashes.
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
        // g_CurrentSubproject is left unchanged during the loop; only the loaded files follow each
        // subproject.
        LoadRenumberedSubproject(s);
        grand.Add(WriteSection(settings, report, s));
    }
    if (settings.allProjects) {
        WriteTotals(report, "Project Totals =", grand);
        if (report == CostReport::Summary) WriteReportLine("");
    }
    // The saved subproject is reloaded only when it lies in 1 to g_SubprojectCount, but
    // g_CurrentSubproject gets its saved value back either way.
    if (edited >= 1 && edited <= g_SubprojectCount) LoadRenumberedSubproject(edited);
    g_CurrentSubproject = edited;
    FinishReportBuffer();
}

}  // namespace

void BuildCostSummaryReport(const ReportSettings& settings) { BuildCostReport(settings, CostReport::Summary); }

void BuildEarnedValueReport(const ReportSettings& settings) { BuildCostReport(settings, CostReport::EarnedValue); }

}  // namespace tw
