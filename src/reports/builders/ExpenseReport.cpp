#include "reports/builders/ExpenseReport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/ProjectDataReport.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ShortDates.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cstdlib>

namespace tw {

namespace {

constexpr size_t kLineWidth = 60;
constexpr size_t kProjectLineWidth = 62;
constexpr int kNoteWidth = 55;

std::string Blank(size_t width = kLineWidth) { return std::string(width, ' '); }

std::string Amount(double amount) { return FormatRightAligned(FormatCurrencyAmount(amount, 0), 10); }

// A caption at `at` and an amount at 46.
std::string AmountLine(int at, const std::string& caption, double amount)
{
    std::string line = Blank();
    PlaceReportText(line, at, static_cast<int>(caption.size()), caption);
    PlaceReportText(line, 46, 10, Amount(amount));
    return line;
}

std::string RuleAt46()
{
    std::string line = Blank();
    PlaceReportText(line, 46, 10, std::string(10, '-'));
    return line;
}

struct CostTotals {
    double headcount = 0, expenses = 0;
};

class ExpenseReportWriter {
public:
    explicit ExpenseReportWriter(const TextReportSettings& settings) : settings_(settings) {}
    void Write();

private:
    void Line(const std::string& text) const { settings_.writeLine(text); }
    void WriteSubproject(int16_t subproject);
    void WriteHeading(int16_t subproject) const;
    void WriteTask(int16_t record);
    void WriteTaskLine(int16_t record, const TaskRecord& task) const;
    void WriteTimes(const TaskRecord& task) const;
    void WriteNotes(int16_t record) const;
    double WriteHeadcount(const TaskResourceRecord& slots, double hours) const;
    double WriteExpenditures(const TaskResourceRecord& slots) const;
    void WriteOverall() const;

    void BreakIfPending();

    const TextReportSettings& settings_;
    CostTotals project_;
    bool breakPending_ = false;   // an entry ended with page breaks asked for; the next output starts a sheet
};

void ExpenseReportWriter::Write()
{
    ForEachReportedSubproject(settings_.allSubprojects, [this](int16_t s) { WriteSubproject(s); });
    if (!settings_.allSubprojects) return;
    BreakIfPending();
    WriteOverall();
}

// The break goes out only when more follows, so the last entry leaves no blank sheet.
void ExpenseReportWriter::BreakIfPending()
{
    if (breakPending_) Line("CHR$(12)");
    breakPending_ = false;
}

void ExpenseReportWriter::WriteSubproject(int16_t subproject)
{
    BreakIfPending();
    if (!settings_.toScreen) WriteHeading(subproject);
    if (settings_.allSubprojects)
        for (const std::string& line : SubprojectHeadingLines(g_Subprojects[static_cast<size_t>(subproject)].Name))
            Line(line);
    Line(" Outline Description              Dur(d)   Start        End    ");
    Line(" ------- ------------------------ ------ ---------- ---------- ");
    TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    for (int16_t record : index.InNumberOrder()) WriteTask(record);
}

void ExpenseReportWriter::WriteHeading(int16_t subproject) const
{
    Line("");
    Line(std::string(25, ' ') + Trim(settings_.title));
    Line("");
    std::string project = Blank(kProjectLineWidth);
    PlaceReportText(project, 1, 9, "Project :");
    // After the caption, as the other cost reports have it, not over it.
    PlaceReportText(project, 11, 40, g_ProjectName + "/" + Trim(g_Subprojects[static_cast<size_t>(subproject)].Name));
    const std::string today = FormatShortDate(settings_.today);
    PlaceReportText(project, 62 - static_cast<int>(today.size()), static_cast<int>(today.size()), today);
    Line(project);
    Line("          ------------------------");
    Line("");
    Line("");
}

void ExpenseReportWriter::WriteTask(int16_t record)
{
    BreakIfPending();
    const TaskRecord task = GetTask(g_SubprojectFiles, record);
    WriteTaskLine(record, task);
    if (settings_.showHours && g_HoursMode) WriteTimes(task);
    if (settings_.notes) WriteNotes(record);
    if (settings_.headcount || settings_.expenditures) {
        const TaskResourceRecord slots = GetTaskResources(g_SubprojectFiles, record);
        const double hours = TaskHours(task);
        CostTotals costs;
        if (settings_.headcount) costs.headcount = WriteHeadcount(slots, hours);
        if (settings_.expenditures) costs.expenses = WriteExpenditures(slots);
        project_.headcount += costs.headcount;
        project_.expenses += costs.expenses;
        if (slots.ResourceCount > 0 || slots.ExpenditureCount > 0) {
            Line(AmountLine(20, "Total Task Costs =", costs.headcount + costs.expenses));
            Line("    " + std::string(51, '-'));
        }
    }
    breakPending_ = settings_.pageBreak;
}

void ExpenseReportWriter::WriteTaskLine(int16_t record, const TaskRecord& task) const
{
    std::string line = Blank();
    PlaceReportText(line, 2, 8, settings_.taskId ? settings_.taskId(record) : std::to_string(task.Number));
    PlaceReportText(line, 10, 20, Trim(task.Name));
    PlaceReportText(line, 35, 5, FormatRightAligned(DaysDurationText(task.DurationDays, task.DurationSlots), 5));
    PlaceReportText(line, 42, 8, FormatShortDate(task.StartDate));
    PlaceReportText(line, 53, 8, FormatShortDate(task.EndDate));
    Line(line);
}

void ExpenseReportWriter::WriteTimes(const TaskRecord& task) const { Line(TaskTimesLine(task, 42, 53, 8, kLineWidth)); }

void ExpenseReportWriter::WriteNotes(int16_t record) const
{
    const std::vector<std::string> lines = ProjectDataNoteLines(GetNotes(g_SubprojectFiles, record).Text);
    if (lines.empty()) return;
    Line("     Notes/Comments");
    Line("     --------------");
    for (const std::string& text : lines) {
        std::string line = Blank();
        PlaceReportText(line, 5, kNoteWidth, text);
        Line(line);
    }
}

double ExpenseReportWriter::WriteHeadcount(const TaskResourceRecord& slots, double hours) const
{
    if (slots.ResourceCount == 0) return 0;
    Line("    Qty   Headcount Resource   Cost/Hr Hours   Cost       ");
    Line("    ----- -------------------- ------- ----- ----------   ");
    double total = 0;
    for (int k = 1; k <= slots.ResourceCount && k < TaskResourceRecord::kSlots; ++k) {
        const float load = slots.EffectiveLoad[static_cast<size_t>(k)];
        const ResourceRecord& entry = slots.Resources[static_cast<size_t>(k)];
        const double cost = ResourceSlotCost(entry.Cost.Value(), load, hours);
        std::string line = Blank();
        PlaceReportText(line, 5, 5, FormatRightAligned(TrimLeft(StrSingle(load)), 5));
        PlaceReportText(line, 11, 20, entry.Name);
        PlaceReportText(line, 32, 7, FormatRightAligned(MoneyUnitsText(entry.Cost), 7));
        PlaceReportText(line, 40, 5, FormatRightAligned(TrimLeft(Str(load * hours)), 5));
        PlaceReportText(line, 46, 10, Amount(cost));
        Line(line);
        total += cost;
    }
    Line(RuleAt46());
    Line(AmountLine(20, "Total Headcount Cost =", total));
    return total;
}

double ExpenseReportWriter::WriteExpenditures(const TaskResourceRecord& slots) const
{
    if (slots.ExpenditureCount == 0) return 0;
    Line("    Qty   Description          Cost Ea         Cost          ");
    Line("    ----- -------------------- ----------    ----------      ");
    double total = 0;
    for (int k = 1; k <= slots.ExpenditureCount && k < TaskResourceRecord::kSlots; ++k) {
        const ResourceRecord& entry = slots.Expenditures[static_cast<size_t>(k)];
        const double cost = entry.Quantity * entry.Cost.Value();
        std::string line = Blank();
        PlaceReportText(line, 5, 5, FormatRightAligned(TrimLeft(StrSingle(entry.Quantity)), 5));
        PlaceReportText(line, 11, 20, entry.Name);
        PlaceReportText(line, 32, 10, FormatRightAligned(MoneyUnitsText(entry.Cost), 7));
        PlaceReportText(line, 46, 10, Amount(cost));
        Line(line);
        total += cost;
    }
    Line(RuleAt46());
    Line(AmountLine(20, "Total Expenses Cost =", total));
    return total;
}

void ExpenseReportWriter::WriteOverall() const
{
    std::string rule = Blank();
    PlaceReportText(rule, 10, 20, std::string(20, '-'));
    Line(rule);
    std::string caption = Blank();
    PlaceReportText(caption, 10, 21, "Overall Project Costs");
    Line(caption);
    if (settings_.headcount) Line(AmountLine(14, "Project Headcount Cost =", project_.headcount));
    if (settings_.expenditures) {
        Line(AmountLine(19, "Project Task Cost =", project_.expenses));
        Line(RuleAt46());
    }
    if (settings_.headcount || settings_.expenditures)
        Line(AmountLine(24, "Project Cost =", project_.headcount + project_.expenses));
}

}  // namespace

std::string MoneyUnitsText(const MoneyRecord& money)
{
    const int cents = std::abs(money.Cents) % 100;
    return StrInt(money.Units).substr(money.Units < 0 ? 0 : 1) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

void WriteTaskDetailReport(const TextReportSettings& settings) { ExpenseReportWriter(settings).Write(); }

}  // namespace tw
