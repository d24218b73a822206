/*
 * Builds the Cost By Task report into the report buffer. For each listed subproject it loads that
 * subproject and writes the column heading, plus the project title when All Projects is set. It
 * then writes every task that passes the filter, in task-number order: the figures line, the name
 * line, optional times, notes, a headcount table, an expense table and a task total. WriteTask
 * returns each task's costs, and the builder adds them into one running total across all
 * subprojects; WriteOverall prints that total only with All Projects. Each block of lines follows
 * a layout line built from the columns that block uses.
 */
#include "reports/builders/CostByTaskReport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "costs/AssignmentFields.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ReportFilters.h"
#include "reports/builders/ReportLines.h"
#include "reports/builders/ReportMoney.h"
#include "reports/builders/ScheduleLines.h"
#include "reports/builders/ShortDates.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <initializer_list>
#include <utility>

namespace tw {

namespace {

// Every task, item and total line is built on, or padded to, a 70-character row before its items
// are placed.
constexpr int kLineWidth = 70;

// The columns of the task line, its heading and the name below it (the layout
// also starts a column at 8, inside the outline number).
constexpr ReportColumn kId{2, 8};
constexpr ReportColumn kOutlineTail{8};
constexpr ReportColumn kName{10, 20};
constexpr ReportColumn kDuration{35, 5, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kStart{42, 8};
constexpr ReportColumn kEnd{53, 8};
// The start and end times reuse the date columns' spans but sit right-aligned, so they end where
// the dates end.
constexpr ReportColumn kStartTime{kStart.start, kStart.width, ColumnAlign::Right};
constexpr ReportColumn kEndTime{kEnd.start, kEnd.width, ColumnAlign::Right};
// The heading labels start two and four places right of the date columns, so the heading has its
// own layout line while the dashed rule under it uses the date columns.
constexpr ReportColumn kHeadingStart{44};
constexpr ReportColumn kHeadingEnd{57};
// ColumnNumber(kTaskLine, kName) counts positions in this array to find the name's column.
// Inserting or reordering an entry changes which column the name line is written into.
constexpr ReportColumn kTaskLine[] = {kLineStartColumn, kId, kOutlineTail, kName, kDuration, kStart, kEnd};
// The project title.
constexpr ReportColumn kProjectTitle{5};
constexpr ReportColumn kProjectName{14, 20};
// The notes, and the headcount and expense lines under a task with their totals.
constexpr ReportColumn kNotesText{5, 55};
constexpr ReportColumn kQuantity{5, 5, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kEntryName{11, 20};
constexpr ReportColumn kEach{32, 10, ColumnAlign::Right};
constexpr ReportColumn kHours{43, 5, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kCost{49, 13, ColumnAlign::Right};
constexpr ReportColumn kHeadingResource{21};
constexpr ReportColumn kHeadingCost{53};
constexpr ReportColumn kHeadcountTotalLabel{23};
constexpr ReportColumn kTotalLabel{26};
// This layout serves the headcount table's rule and each resource line, and it is written again
// before every resource line.
constexpr ReportColumn kEntryLine[] = {kLineStartColumn, kQuantity, kEntryName, kEach, kHours, kCost};
// The overall costs of a report of all projects.
constexpr ReportColumn kOverallTitle{10};
constexpr ReportColumn kOverallRule{kOverallTitle.start, 20};
constexpr ReportColumn kHeadcountCostLabel{14};
constexpr ReportColumn kTaskCostLabel{19};
constexpr ReportColumn kProjectCostLabel{24};
constexpr ReportColumn kProjectCost{46, 10, ColumnAlign::Right};

// Both sums stay zero for a table that is not written, so a task with the option off or no entries
// adds nothing.
struct TaskCosts {
    double headcount = 0, expenses = 0;
};


// The first layout places the heading words at their heading columns and the second places the
// dashes under the real columns; the Dur(h) or Dur(d) label follows durationInHours.
void WriteColumnHeading(const ReportSettings& settings)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kId, kName, kDuration, kHeadingStart, kHeadingEnd}));
    WriteReportLine(settings.durationInHours ? " Outline Description              Dur(h)   Start        End    "
                                             : " Outline Description              Dur(d)   Start        End    ");
    WriteLayoutLine(LayoutLine({kLineStartColumn, kId, kName, kDuration, kStart, kEnd}));
    WriteReportLine(" ------- ------------------------ ------ ---------- ---------- ");
}

// The subproject number indexes g_Subprojects directly, so it must be one of the listed subproject
// numbers.
void WriteProjectTitle(int16_t subproject)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kProjectTitle, kProjectName}));
    WriteItemsLine(kLineWidth,
                   {{kLineStartColumn, "    Project:"}, {kProjectName, Trim(g_Subprojects[static_cast<size_t>(subproject)].Name)}});
    WriteReportLine("             --------------------");
    WriteReportLine(" ");
}

// The figures line carries the id, duration and dates. The trimmed name goes on its own line
// below, in the name's column, cut to its 20 places unless showFullTaskName is set.
void WriteTaskLines(const ReportSettings& settings, const TaskRecord& task, const std::string& id)
{
    WriteLayoutLine(LayoutLine(kTaskLine));
    std::string line(kLineWidth, ' ');
    PlaceItem(line, kId, id);
    PlaceItem(line, kDuration, DurationText(task.DurationDays, task.DurationSlots));
    PlaceItem(line, kStart, FormatShortDate(task.StartDate));
    PlaceItem(line, kEnd, FormatShortDate(ReportShownEndDate(task)));
    WriteReportLine(line);
    WriteColumnTextLine(FirstNameLine(Trim(task.Name), kName.width, settings.showFullTaskName), ColumnNumber(kTaskLine, kName));
    // The start and end times line is written only when the Show Hours data option is on.
    if (settings.dataOptions[kOptShowHours]) WriteTaskTimesLine(task, kStartTime, kEndTime, kLineWidth);
}

// When ReportNotesLines gives no lines, nothing is written, not even the Notes/Comments heading.
void WriteNotes(const std::string& notes)
{
    const std::vector<std::string> lines = ReportNotesLines(notes);
    if (lines.empty()) return;
    WriteReportLine("     Notes/Comments");
    WriteReportLine("     --------------");
    for (const std::string& text : lines) {
        // A layout line precedes every note line, so each note stays in the 55-place notes column.
        WriteLayoutLine(LayoutLine({kLineStartColumn, kNotesText}));
        WriteItemsLine(kLineWidth, {{kNotesText, text}});
    }
}

// Resource entries are numbered 1 to Count. Each cost comes from ResourceSlotCost with the hourly
// cost, the slot's load and the task's hours. The Hours column shows load × task hours; for
// example, a load of 2 on an 8-hour task shows 16. The sum of the costs is returned to WriteTask.
double WriteHeadcount(const ReportSettings& settings, const TaskRecord& task, const AssignmentFields& slots)
{
    WriteReportLine(" ");
    WriteLayoutLine(LayoutLine({kLineStartColumn, kQuantity, kEntryName, kHeadingResource, kEach, kHours, kHeadingCost}));
    WriteReportLine("    Qty   Headcount Resource   Cost/Hr    Hours     Cost       ");
    WriteLayoutLine(LayoutLine(kEntryLine));
    WriteReportLine("    ----- -------------------- ---------- ----- -------------   ");
    double total = 0;
    const int count = slots.Count(EntryKind::Resource);
    for (int j = 1; j <= count; ++j) {
        const ResourceRecord entry = slots.Entry(EntryKind::Resource, j);
        const float load = slots.Load(j);
        const double cost = ResourceSlotCost(entry.Cost.Value(), load, TaskHours(task));
        total += cost;
        WriteLayoutLine(LayoutLine(kEntryLine));
        WriteItemsLine(kLineWidth, {{kQuantity, FormatReportMoney(load)}, {kEntryName, entry.Name},
                                    MoneyItem(kEach, entry.Cost.Value()),
                                    {kHours, StrSingle(static_cast<float>(load * TaskHours(task)))}, MoneyItem(kCost, cost)});
    }
    WriteLayoutLine(LayoutLine({kLineStartColumn, kHeadcountTotalLabel, kCost}));
    WriteItemsLine(kLineWidth, {{kCost, Rule(kCost)}});
    WriteItemsLine(kLineWidth, {{kHeadcountTotalLabel, "Total Headcount Cost ="}, MoneyItem(kCost, total)});
    // The closing blank line is written only when the expenditure option is off.
    if (!settings.dataOptions[kOptExpenditures]) WriteReportLine(" ");
    return total;
}

// Each expense costs its quantity times its unit cost; for example, 3 × 12.50 gives 37.50. The
// heading line is written before this function's layout line, so it falls under the layout
// WriteTask wrote just before the call.
double WriteExpenses(const ReportSettings& settings, const AssignmentFields& slots)
{
    WriteReportLine(" ");
    WriteReportLine("    Qty   Expenditure          Cost Ea              Cost          ");
    WriteLayoutLine(LayoutLine({kLineStartColumn, kQuantity, kEntryName, kEach, kCost}));
    WriteReportLine("    ----- -------------------- ----------       -------------      ");
    double total = 0;
    const int count = slots.Count(EntryKind::Expenditure);
    // Unlike the headcount lines, these lines get no layout line of their own; all of them use the
    // layout written above the rule.
    for (int k = 1; k <= count; ++k) {
        const ResourceRecord entry = slots.Entry(EntryKind::Expenditure, k);
        const double cost = entry.Quantity * entry.Cost.Value();
        total += cost;
        WriteItemsLine(kLineWidth, {{kQuantity, StrSingle(entry.Quantity)}, {kEntryName, entry.Name},
                                    MoneyItem(kEach, entry.Cost.Value()), MoneyItem(kCost, cost)});
    }
    WriteLayoutLine(LayoutLine({kLineStartColumn, kTotalLabel, kCost}));
    WriteItemsLine(kLineWidth, {{kCost, Rule(kCost)}});
    WriteItemsLine(kLineWidth, {{kTotalLabel, "Total Expenses Cost ="}, MoneyItem(kCost, total)});
    // As in the headcount table, the closing blank line appears only when the other table's option
    // is off.
    if (!settings.dataOptions[kOptHeadcount]) WriteReportLine(" ");
    return total;
}

// Writes one task and returns its costs. Each table needs both its option and at least one entry
// of its kind.
TaskCosts WriteTask(const ReportSettings& settings, int16_t record, const std::string& id)
{
    const auto& options = settings.dataOptions;
    const TaskRecord task = GetTask(g_SubprojectFiles, record);
    WriteTaskLines(settings, task, id);
    if (options[kOptNotes]) WriteNotes(GetNotes(g_SubprojectFiles, record).Text);
    const AssignmentFields slots(g_SubprojectFiles.resources, record);
    const bool resources = slots.Count(EntryKind::Resource) > 0, expenses = slots.Count(EntryKind::Expenditure) > 0;
    TaskCosts costs;
    if (options[kOptHeadcount] && resources) costs.headcount = WriteHeadcount(settings, task, slots);
    // This layout is written even when no expense table follows. It is the layout the expense
    // heading line falls under, and the task-total line uses it when no expenses were written.
    WriteLayoutLine(LayoutLine({kLineStartColumn, kQuantity, kEntryName, kEach, kHeadingCost}));
    if (options[kOptExpenditures] && expenses) costs.expenses = WriteExpenses(settings, slots);
    // The combined task total appears only when both options are on and the task has a resource or
    // an expenditure. A missing table contributes zero to it.
    if (options[kOptHeadcount] && options[kOptExpenditures] && (resources || expenses)) {
        WriteItemsLine(kLineWidth, {{kTotalLabel, "Total Task Costs ="}, MoneyItem(kCost, costs.headcount + costs.expenses)});
        WriteReportLine(" ");
    }
    return costs;
}

// Prints the running sums over every listed subproject in whole money. The headcount line and the
// "Project Task Cost" line each appear only with their own option; the latter shows the expense
// sum. The rule follows only the expense line.
void WriteOverall(const ReportSettings& settings, const TaskCosts& project)
{
    const auto& options = settings.dataOptions;
    WriteLayoutLine(LayoutLine({kLineStartColumn, kOverallTitle}));
    WriteItemsLine(kLineWidth, {{kOverallRule, Rule(kOverallRule)}});
    WriteItemsLine(kLineWidth, {{kOverallTitle, "Overall Project Costs"}});
    if (options[kOptHeadcount]) {
        WriteLayoutLine(LayoutLine({kLineStartColumn, kHeadcountCostLabel, kProjectCost}));
        WriteItemsLine(kLineWidth, {{kHeadcountCostLabel, "Project Headcount Cost ="},
                                    AmountItem(kProjectCost, project.headcount, kWholeMoney)});
    }
    if (options[kOptExpenditures]) {
        WriteLayoutLine(LayoutLine({kLineStartColumn, kTaskCostLabel, kProjectCost}));
        WriteItemsLine(kLineWidth,
                       {{kTaskCostLabel, "Project Task Cost ="}, AmountItem(kProjectCost, project.expenses, kWholeMoney)});
        WriteItemsLine(kLineWidth, {{kProjectCost, Rule(kProjectCost)}});
    }
    // With neither option on, the overall block stops after its title.
    if (!options[kOptHeadcount] && !options[kOptExpenditures]) return;
    WriteLayoutLine(LayoutLine({kLineStartColumn, kProjectCostLabel, kProjectCost}));
    WriteItemsLine(kLineWidth, {{kProjectCostLabel, "Project Cost ="},
                                AmountItem(kProjectCost, project.headcount + project.expenses, kWholeMoney)});
}

}  // namespace

// The project sums start at zero once and grow across every listed subproject. The subproject that
// was current on entry is saved so it can be restored after the loop.
void BuildCostByTaskReport(const ReportSettings& settings)
{
    BeginReport();
    const int16_t edited = g_CurrentSubproject;
    TaskCosts project;
    WriteReportLine(" ");
    for (int16_t s : ReportListedSubprojects(settings)) {
        // While the loop runs, g_CurrentSubproject follows each subproject being written.
        g_CurrentSubproject = s;
        LoadSubproject(s);
        WriteColumnHeading(settings);
        if (settings.allProjects) WriteProjectTitle(s);
        // The ids are indexed by record number and rebuilt for each subproject, because record
        // numbers are per subproject.
        const std::vector<std::string> ids = ReportTaskIds(settings, s);
        const TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
        for (const int16_t record : index.InNumberOrder()) {
            if (!TaskPassesReportFilter(settings, record)) continue;
            // ids must hold an entry for every record number the index yields.
            const TaskCosts costs = WriteTask(settings, record, ids[static_cast<size_t>(record)]);
            project.headcount += costs.headcount;
            project.expenses += costs.expenses;
        }
    }
    if (settings.allProjects) WriteOverall(settings, project);
    g_CurrentSubproject = edited;
    // When the saved number is outside 1 to g_SubprojectCount, no reload happens: the last written
    // subproject stays loaded while g_CurrentSubproject gets the saved number back.
    if (edited >= 1 && edited <= g_SubprojectCount) LoadSubproject(g_CurrentSubproject);
    FinishReportBuffer();
}

}  // namespace tw
