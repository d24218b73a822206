/*
 * Builds the Task Detail (expense) text report through the settings' writeLine callback. For each
 * reported subproject, ExpenseReportWriter prints a heading and then every task in task-number
 * order. Each task gets its outline line, with optional time, notes, headcount and expenditure
 * sections, and a task total. Headcount and expense costs are added into project_ as the tasks are
 * written, and with all subprojects one Overall Project Costs block closes the report. Page breaks
 * asked for after an entry are held in breakPending_ and only emitted once more output follows.
 */
#include "reports/builders/ExpenseReport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/CostReports.h"
#include "reports/builders/ProjectDataReport.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ShortDates.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

namespace tw {

namespace {

constexpr size_t kLineWidth = 60;
constexpr ReportColumn kTitle{26};   // in the heading block on paper

// The task lines' columns; the heading lines run three places past the task lines.
//                                    item {start, width, side, kind}                    heading                over  heading shift, rule shift, rule width
constexpr HeadedColumn kOutline       {{ 2,  8},                                          "Outline",             "",   0, 0,  7};
constexpr HeadedColumn kDescription   {{10, 20},                                          "Description",         "",   0, 0, 24};
constexpr HeadedColumn kDuration      {{35,  5, ColumnAlign::Right, ColumnKind::Figure},  "Dur(d)",              "",   0, 0,  6};
constexpr HeadedColumn kStart         {{42,  8},                                          "Start",               "",   2, 0, 10};
constexpr HeadedColumn kEnd           {{53,  8},                                          "End",                 "",   4, 0, 10};
constexpr HeadedColumn kTaskColumns[] = {kOutline, kDescription, kDuration, kStart, kEnd};
// The task headings run three places past the 60-place task lines, giving 63.
constexpr size_t kTaskHeadingWidth = kLineWidth + 3;
// The time line reuses the start and end date columns, right-aligned within them.
constexpr ReportColumn kStartTime{kStart.item.start, kStart.item.width, ColumnAlign::Right};
constexpr ReportColumn kEndTime{kEnd.item.start, kEnd.item.width, ColumnAlign::Right};

// The headcount and the expenditure lines under a task, with their headings'
// line widths; the cost column also takes every total.
//                                    item {start, width, side, kind}                    heading                over  heading shift, rule shift, rule width
constexpr HeadedColumn kQuantity      {{ 5,  5, ColumnAlign::Right, ColumnKind::Figure},  "Qty"};
constexpr HeadedColumn kResource      {{11, 20},                                          "Headcount Resource"};
constexpr HeadedColumn kRate          {{32,  7, ColumnAlign::Right},                      "Cost/Hr"};
constexpr HeadedColumn kHours         {{40,  5, ColumnAlign::Right, ColumnKind::Figure},  "Hours"};
// The cost column also carries every task and project total printed through AmountLine.
constexpr HeadedColumn kCost          {{46, 10, ColumnAlign::Right},                      "Cost",                "",   2};
constexpr HeadedColumn kExpenditure   {{11, 20},                                          "Description"};
constexpr HeadedColumn kCostEach      {{32,  7, ColumnAlign::Right},                      "Cost Ea",             "",   0, 0, 10};
// The notes' heading and rule are as long as their text, a place right of the notes.
constexpr HeadedColumn kNotes         {{ 5, 55},                                          "Notes/Comments",      "",   1, 1, 14};
constexpr HeadedColumn kHeadcountColumns[] = {kQuantity, kResource, kRate, kHours, kCost};
// Each heading width is set by hand to cover its column set's headings and rules.
constexpr size_t kHeadcountHeadingWidth = 58;
constexpr HeadedColumn kExpenditureColumns[] = {kQuantity, kExpenditure, kCostEach, kCost};
constexpr size_t kExpenditureHeadingWidth = 61;
// The rule closing a task's costs, from the quantities to the end of the costs.
constexpr ReportColumn kTaskCostsRule{kQuantity.item.start, kCost.item.start + kCost.item.width - kQuantity.item.start};

// The captions of the totals, whose amounts go in the cost column.
constexpr ReportColumn kTaskTotalCaption{20};
// Its width sets the length of the rule above the Overall Project Costs caption.
constexpr ReportColumn kOverallCaption{10, 20};   // its rule as wide as the column
constexpr ReportColumn kProjectHeadcountCaption{14};
constexpr ReportColumn kProjectTaskCaption{19};
constexpr ReportColumn kProjectCostCaption{24};

// A caption and an amount in the cost column.
std::string AmountLine(const ReportColumn& caption, const std::string& text, double amount)
{
    // Totals are printed as whole money, unlike the rate and cost-each columns, which show cents.
    return ItemsLine(kLineWidth, {{caption, text}, AmountItem(kCost.item, amount, kWholeMoney)});
}

std::string CostRuleLine() { return ItemsLine(kLineWidth, {RuleItem(kCost.item)}); }

struct CostTotals {
    // Used both per task and, in project_, summed over every task written.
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
    void WriteColumnHeadings(std::span<const HeadedColumn> columns, size_t width) const;
    void WriteTask(int16_t record);
    void WriteCosts(const TaskRecord& task, const TaskResourceRecord& slots);
    void WriteTaskLine(int16_t record, const TaskRecord& task) const;
    void WriteNotes(int16_t record) const;
    double WriteHeadcount(const TaskResourceRecord& slots, double hours) const;
    double WriteExpenditures(const TaskResourceRecord& slots) const;
    void WriteOverall() const;

    void BreakIfPending();

    const TextReportSettings& settings_;
    // Never reset between subprojects, so with all subprojects the overall block covers every
    // reported subproject.
    CostTotals project_;
    // Set only at the end of WriteTask and cleared by BreakIfPending.
    bool breakPending_ = false;   // an entry ended with page breaks asked for; the next output starts a sheet
};

void ExpenseReportWriter::Write()
{
    ForEachReportedSubproject(settings_.allSubprojects, [this](int16_t s) { WriteSubproject(s); });
    // A single subproject gets no overall block, and any break still pending from its last task is
    // dropped.
    if (!settings_.allSubprojects) return;
    BreakIfPending();
    WriteOverall();
}

// The break goes out only when more follows, so the last entry leaves no blank sheet.
void ExpenseReportWriter::BreakIfPending()
{
    // Writes the page-break line, then clears the flag so one request yields at most one break.
    if (breakPending_) Line("CHR$(12)");
    breakPending_ = false;
}

void ExpenseReportWriter::WriteSubproject(int16_t subproject)
{
    BreakIfPending();
    // On screen the title block is left out, but the subproject and column headings are still
    // written.
    if (!settings_.toScreen) WriteHeading(subproject);
    if (settings_.allSubprojects)
        for (const std::string& line : SubprojectHeadingLines(g_Subprojects[static_cast<size_t>(subproject)].Name))
            Line(line);
    WriteColumnHeadings(kTaskColumns, kTaskHeadingWidth);
    // The index covers records 1 through g_TaskCount and gives them back by task number, not by
    // record order.
    TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    for (int16_t record : index.InNumberOrder()) WriteTask(record);
}

void ExpenseReportWriter::WriteHeading(int16_t subproject) const
{
    const std::string project =
        NameAsText(g_ProjectName) + "/" + Trim(g_Subprojects[static_cast<size_t>(subproject)].Name);
    for (const std::string& line : CostHeadingLines(kTitle, Trim(settings_.title), project, settings_.today)) Line(line);
}

void ExpenseReportWriter::WriteColumnHeadings(std::span<const HeadedColumn> columns, size_t width) const
{
    Line(HeadingLine(columns, HeadingPart::Heading, width));
    Line(HeadingLine(columns, HeadingPart::Rule, width));
}

void ExpenseReportWriter::WriteTask(int16_t record)
{
    // A break pending from the previous task is written before this task's line, never after the
    // last task.
    BreakIfPending();
    const TaskRecord task = GetTask(g_SubprojectFiles, record);
    WriteTaskLine(record, task);
    // The start and end time line appears only when hours are asked for and the project is in
    // hours mode.
    if (settings_.showHours && g_HoursMode) Line(TaskTimesLine(task, kStartTime, kEndTime, kLineWidth));
    if (settings_.notes) WriteNotes(record);
    // The slots are read only when at least one cost section is shown.
    if (settings_.headcount || settings_.expenditures) WriteCosts(task, GetTaskResources(g_SubprojectFiles, record));
    breakPending_ = settings_.pageBreak;
}

void ExpenseReportWriter::WriteCosts(const TaskRecord& task, const TaskResourceRecord& slots)
{
    CostTotals costs;
    // Task hours feed the cost of every resource slot of this task.
    if (settings_.headcount) costs.headcount = WriteHeadcount(slots, TaskHours(task));
    if (settings_.expenditures) costs.expenses = WriteExpenditures(slots);
    // The totals are added even when zero or when a section is hidden, and the unshown kind stays
    // zero.
    project_.headcount += costs.headcount;
    project_.expenses += costs.expenses;
    // The total line depends on the stored slot counts, not on which sections are shown, so a task
    // with only hidden-kind slots still gets a total line showing 0.
    if (slots.ResourceCount == 0 && slots.ExpenditureCount == 0) return;
    Line(AmountLine(kTaskTotalCaption, "Total Task Costs =", costs.headcount + costs.expenses));
    Line(ItemsLine(0, {RuleItem(kTaskCostsRule)}));
}

void ExpenseReportWriter::WriteTaskLine(int16_t record, const TaskRecord& task) const
{
    // A taskId callback, when set, takes the place of the stored task number.
    Line(ItemsLine(kLineWidth, {{kOutline.item, settings_.taskId ? settings_.taskId(record) : std::to_string(task.Number)},
                                {kDescription.item, Trim(task.Name)},
                                {kDuration.item, DaysDurationText(task.DurationDays, task.DurationSlots)},
                                {kStart.item, FormatShortDate(task.StartDate)},
                                {kEnd.item, FormatShortDate(task.EndDate)}}));
}

void ExpenseReportWriter::WriteNotes(int16_t record) const
{
    const std::vector<std::string> lines = ProjectDataNoteLines(GetNotes(g_SubprojectFiles, record).Text);
    // A task without note text gets no notes heading either.
    if (lines.empty()) return;
    // A zero width leaves the notes heading and rule at the length their column gives them.
    WriteColumnHeadings({&kNotes, 1}, 0);
    for (const std::string& text : lines) Line(ItemsLine(kLineWidth, {{kNotes.item, text}}));
}

double ExpenseReportWriter::WriteHeadcount(const TaskResourceRecord& slots, double hours) const
{
    // Without resource slots, no headings and no total are written, and the task's headcount cost
    // is 0.
    if (slots.ResourceCount == 0) return 0;
    WriteColumnHeadings(kHeadcountColumns, kHeadcountHeadingWidth);
    double total = 0;
    // Slots are numbered from 1; the loop also stops below kSlots.
    for (int k = 1; k <= slots.ResourceCount && k < TaskResourceRecord::kSlots; ++k) {
        const float load = slots.EffectiveLoad[static_cast<size_t>(k)];
        const ResourceRecord& entry = slots.Resources[static_cast<size_t>(k)];
        // The Hours column shows load times task hours; for example, a load of 2 on a 16-hour task
        // shows 32.
        const double cost = ResourceSlotCost(entry.Cost.Value(), load, hours);
        Line(ItemsLine(kLineWidth, {{kQuantity.item, StrSingle(load)},
                                    {kResource.item, entry.Name},
                                    AmountItem(kRate.item, entry.Cost.Value(), kCentsWithoutSymbol),
                                    {kHours.item, Str(load * hours)},
                                    AmountItem(kCost.item, cost, kWholeMoney)}));
        total += cost;
    }
    Line(CostRuleLine());
    Line(AmountLine(kTaskTotalCaption, "Total Headcount Cost =", total));
    return total;
}

double ExpenseReportWriter::WriteExpenditures(const TaskResourceRecord& slots) const
{
    // Without expenditure slots, nothing is written and the task's expense is 0.
    if (slots.ExpenditureCount == 0) return 0;
    WriteColumnHeadings(kExpenditureColumns, kExpenditureHeadingWidth);
    double total = 0;
    for (int k = 1; k <= slots.ExpenditureCount && k < TaskResourceRecord::kSlots; ++k) {
        const ResourceRecord& entry = slots.Expenditures[static_cast<size_t>(k)];
        // Quantity times cost each: 4 at 25.00 gives 100.
        const double cost = entry.Quantity * entry.Cost.Value();
        Line(ItemsLine(kLineWidth, {{kQuantity.item, StrSingle(entry.Quantity)},
                                    {kExpenditure.item, entry.Name},
                                    AmountItem(kCostEach.item, entry.Cost.Value(), kCentsWithoutSymbol),
                                    AmountItem(kCost.item, cost, kWholeMoney)}));
        total += cost;
    }
    Line(CostRuleLine());
    Line(AmountLine(kTaskTotalCaption, "Total Expenses Cost =", total));
    return total;
}

void ExpenseReportWriter::WriteOverall() const
{
    // The rule spans the 20-place caption column, over the caption.
    Line(ItemsLine(kLineWidth, {RuleItem(kOverallCaption)}));
    Line(ItemsLine(kLineWidth, {{HeadingOf(kOverallCaption), "Overall Project Costs"}}));
    if (settings_.headcount) Line(AmountLine(kProjectHeadcountCaption, "Project Headcount Cost =", project_.headcount));
    if (settings_.expenditures) {
        // The expenditure total is captioned as the project's task cost, with a rule under it
        // before the sum.
        Line(AmountLine(kProjectTaskCaption, "Project Task Cost =", project_.expenses));
        Line(CostRuleLine());
    }
    // Each line appears only for the sections that were shown, and the project cost adds whichever
    // totals were collected.
    if (settings_.headcount || settings_.expenditures)
        Line(AmountLine(kProjectCostCaption, "Project Cost =", project_.headcount + project_.expenses));
}

}  // namespace

void WriteTaskDetailReport(const TextReportSettings& settings) { ExpenseReportWriter(settings).Write(); }

}  // namespace tw
