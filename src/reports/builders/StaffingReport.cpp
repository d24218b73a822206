/*
 * Builds the two Staffing reports, Assignments and Costs, from one gathering. BuildStaffingReport
 * collects the used resource names, writes the heading, then loads and renumbers each subproject
 * in scope to gather one StaffUse per resource slot of each task that passes the filter, and
 * finally reloads the edited subproject. The uses are grouped by the shared-name list and written
 * group by group, then uses whose name is not in that list are written one by one in project-list
 * order. In the Costs report each line shows quantity, cost each and cost, with group totals and a
 * grand total. In the Assignments report each line shows the load-scaled duration and dates.
 */
#include "reports/builders/StaffingReport.h"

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
#include "reports/builders/SharedNameGroups.h"
#include "reports/builders/ShortDates.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace tw {

namespace {

constexpr int kLineWidth = 70;

// The columns of a use's line (its description on the line below it), in the
// assignments and in the costs, with the headings' and the rules' own places
// beside them, and the totals lines'.
constexpr ReportColumn kId{2, 8};
// Rules keep their columns' starts but have widths of their own, so headings and dashes can differ
// from the data width.
constexpr ReportColumn kIdRule{kId.start, 7};
constexpr ReportColumn kDescription{13, 25};
constexpr ReportColumn kDuration{39, 5, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kStart{47, 9, ColumnAlign::Right};
constexpr ReportColumn kEnd{58, 9, ColumnAlign::Right};
constexpr ReportColumn kDurationRule{kDuration.start, 7};
constexpr ReportColumn kStartRule{kStart.start, 10};
constexpr ReportColumn kEndRule{kEnd.start, 10};
constexpr ReportColumn kStartHeading{48};
constexpr ReportColumn kEndHeading{59};
constexpr ReportColumn kAssignmentsEdge{70};
constexpr ReportColumn kQuantity{39, 4, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kEach{45, 10, ColumnAlign::Right};
constexpr ReportColumn kCost{55, 13, ColumnAlign::Right};
constexpr ReportColumn kEachHeading{50};
constexpr ReportColumn kCostHeading{61};
constexpr ReportColumn kEachRule{49, 6};
constexpr ReportColumn kCostRule{60, 9};
constexpr ReportColumn kGroupCostRule{57, 11};
constexpr ReportColumn kTotalLabel{28};
constexpr ReportColumn kTotalLoad{36, 7, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kGrandTotalLabel{22};
// These sets give each line's layout line, and through ColumnNumber the description's column
// number (3) for the text line below.
constexpr ReportColumn kAssignmentLine[] = {kLineStartColumn, kId, kDescription, kDuration, kStart, kEnd};
constexpr ReportColumn kCostLine[] = {kLineStartColumn, kId, kDescription, kQuantity, kEach, kCost};

// One resource slot of a reported task.
struct StaffUse {
    std::string id;
    std::string description;
    std::string name;   // trimmed
    TaskRecord task;
    float load = 0;
    double perHour = 0;
    // The cost is recomputed on each call from rate, load and the task's hours; the line, the
    // group total and the grand total all use this same value.
    double Cost() const { return ResourceSlotCost(perHour, load, TaskHours(task)); }
};

void WriteHeading(const ReportSettings& settings, bool costs)
{
    if (costs) {
        WriteLayoutLine(LayoutLine({kLineStartColumn, kEachHeading, kCostHeading}));
        // The Costs heading has three lines: title, column names, rules, each after its own layout
        // line.
        WriteItemsLine(kLineWidth, {{kLineStartColumn, " Headcount/"}, {kEachHeading, "Cost"}, {kCostHeading, "Net"}});
        WriteLayoutLine(LayoutLine({kLineStartColumn, kId, kDescription, kQuantity, kEachHeading, kCostHeading}));
        WriteItemsLine(kLineWidth, {{HeadingOf(kId), "Outline"}, {HeadingOf(kDescription), "Description"}, {HeadingOf(kQuantity), "Qty"},
                                    {kEachHeading, "Each"}, {kCostHeading, "Cost"}});
        WriteLayoutLine(LayoutLine({kLineStartColumn, kIdRule, kDescription, kQuantity, kEachRule, kCostRule}));
        WriteItemsLine(kLineWidth, {{kIdRule, Rule(kIdRule)}, {kDescription, Rule(kDescription)}, {kQuantity, Rule(kQuantity)},
                                    {kEachRule, Rule(kEachRule)}, {kCostRule, Rule(kCostRule)}});
        return;
    }
    WriteLayoutLine(LayoutLine({kLineStartColumn, kAssignmentsEdge}));
    WriteItemsLine(kLineWidth, {{kLineStartColumn, " Assignments/"}});
    WriteLayoutLine(LayoutLine({kLineStartColumn, kId, kDescription, kDuration, kStartHeading, kEndHeading}));
    // The duration heading follows the program's duration unit.
    WriteItemsLine(kLineWidth, {{HeadingOf(kId), "Outline"}, {HeadingOf(kDescription), "Description"},
                                {HeadingOf(kDuration), settings.durationInHours ? "Dur(h)" : "Dur(d)"}, {kStartHeading, "Start"},
                                {kEndHeading, "End"}});
    WriteLayoutLine(LayoutLine(kAssignmentLine));
    WriteItemsLine(kLineWidth, {{kIdRule, Rule(kIdRule)}, {kDescription, Rule(kDescription)}, {kDurationRule, Rule(kDurationRule)},
                                {kStartRule, Rule(kStartRule)}, {kEndRule, Rule(kEndRule)}});
}

void WriteAssignment(const ReportSettings& settings, const StaffUse& use)
{
    const TaskRecord& task = use.task;
    WriteLayoutLine(LayoutLine(kAssignmentLine));
    int16_t days = 0, slots = 0;
    // A duration past the 16-bit days has no text of its own: "*", never the most days there are.
    const bool scaled = ScaledDuration(task.DurationDays, task.DurationSlots, use.load, days, slots);
    std::string line(kLineWidth, ' ');
    PlaceItem(line, kId, use.id);
    PlaceItem(line, kDuration, scaled ? DurationText(days, slots) : std::string(static_cast<size_t>(kDuration.width), '*'));
    PlaceItem(line, kStart, FormatShortDate(task.StartDate));
    PlaceItem(line, kEnd, FormatShortDate(ReportShownEndDate(task)));
    WriteReportLine(line);
    WriteColumnTextLine(use.description, ColumnNumber(kAssignmentLine, kDescription));
    if (!settings.dataOptions[kOptShowHours]) return;
    WriteTaskTimesLine(task, kStart, kEnd, kLineWidth);
}

void WriteCostLine(const StaffUse& use)
{
    WriteLayoutLine(LayoutLine(kCostLine));
    std::string line(kLineWidth, ' ');
    PlaceItem(line, kId, use.id);
    // The load is printed with two decimals: a load of 1.5 shows "1.50".
    PlaceItem(line, kQuantity, FormatReportMoney(use.load));
    PlaceItem(line, MoneyItem(kEach, use.perHour));
    PlaceAmount(line, kCost, use.Cost(), kMoneyWithCents);   // right after the cost each
    WriteReportLine(line);
    WriteColumnTextLine(use.description, ColumnNumber(kCostLine, kDescription));
}

void WriteUse(const ReportSettings& settings, bool costs, const StaffUse& use)
{
    if (costs) WriteCostLine(use);
    else WriteAssignment(settings, use);
}

// A shared name's group; gives its cost total.
double WriteGroup(const ReportSettings& settings, bool costs, const std::string& name,
                  const std::vector<const StaffUse*>& uses)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn}));
    WriteReportLine(" " + name);
    // The load total is summed as float and printed with StrSingle.
    float load = 0;
    double cost = 0;
    for (const StaffUse* use : uses) {
        WriteUse(settings, costs, *use);
        load += use->load;
        cost += use->Cost();
    }
    // This layout line is written in both reports; the rule and the "Total =" line only in the
    // Costs report. The cost is returned in both, but the grand total is printed only with costs.
    WriteLayoutLine(LayoutLine({kLineStartColumn, kId, kDescription, kQuantity, kEachRule, kGroupCostRule}));
    if (costs) {
        WriteItemsLine(kLineWidth, {{kQuantity, Rule(kQuantity)}, {kGroupCostRule, Rule(kGroupCostRule)}});
        WriteLayoutLine(LayoutLine({kLineStartColumn, kId, kDescription, kTotalLabel, kTotalLoad, kCost}));
        WriteItemsLine(kLineWidth, {{kTotalLabel, "Total ="}, {kTotalLoad, StrSingle(load)}, MoneyItem(kCost, cost)});
    }
    WriteReportLine("");
    return cost;
}

bool InScope(const ReportSettings& settings, int16_t subproject, int16_t edited)
{
    // With "One Project Only" unchecked, every subproject is in scope.
    return !settings.oneProjectOnly || subproject == edited;
}

// The resource slots of the tasks of s that pass the filter, in task-number
// order after s is loaded and renumbered.
std::vector<StaffUse> UsesOf(const ReportSettings& settings, int16_t subproject)
{
    // This changes the current and loaded subproject; BuildStaffingReport reloads the edited one
    // after all are gathered.
    g_CurrentSubproject = subproject;
    LoadSubproject(subproject);
    RenumberTasks();
    const std::vector<std::string> ids = ReportTaskIds(settings, subproject);
    // With more than one subproject, the description gets "|" and the first nine characters of the
    // trimmed name: "Warehouse Build" adds "|Warehouse".
    const std::string suffix =
        g_SubprojectCount > 1 ? "|" + Trim(Trim(g_Subprojects[static_cast<size_t>(subproject)].Name).substr(0, 9)) : "";
    const TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    std::vector<StaffUse> uses;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        // t walks the task numbers in order; the record it maps to is what the filter, the ids and
        // the assignment fields are keyed by.
        const int16_t record = index.At(t);
        if (!TaskPassesReportFilter(settings, record)) continue;
        const TaskRecord task = GetTask(g_SubprojectFiles, record);
        const AssignmentFields slots(g_SubprojectFiles.resources, record);
        const int count = slots.Count(EntryKind::Resource);
        for (int k = 1; k <= count; ++k) {
            const ResourceRecord entry = slots.Entry(EntryKind::Resource, k);
            uses.push_back({ids[static_cast<size_t>(record)], Trim(task.Name) + suffix, Trim(entry.Name), task, slots.Load(k),
                            entry.Cost.Value()});
        }
    }
    return uses;
}

double WriteSingles(const ReportSettings& settings, bool costs, const std::vector<std::vector<StaffUse>>& uses)
{
    double grand = 0;
    for (int16_t i = 1; i <= g_SubprojectCount; ++i)
        for (const StaffUse& use : uses[static_cast<size_t>(g_ListOrder[static_cast<size_t>(i)])]) {
            // Uses whose name is in the shared list were already written in the groups.
            if (IsNameInResourceNameList(use.name)) continue;
            WriteLayoutLine(LayoutLine({kLineStartColumn}));
            WriteReportLine(" " + use.name);
            WriteUse(settings, costs, use);
            WriteReportLine("");
            grand += use.Cost();
        }
    return grand;
}

void WriteGrandTotal(double grand)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kGrandTotalLabel, kQuantity, kCost}));
    WriteItemsLine(kLineWidth, {{kCost, Rule(kCost)}});
    WriteItemsLine(kLineWidth, {{kGrandTotalLabel, "Grand Total ="}, MoneyItem(kCost, grand)});
    WriteReportLine("");
}

}  // namespace

bool ScaledDuration(int16_t days, int16_t slots, double load, int16_t& scaledDays, int16_t& scaledSlots)
{
    // Slots per day are rounded and at least 1, so the divisions below never divide by zero.
    const auto perDay = static_cast<int64_t>(std::max(1.0, std::round(g_StdDaySlots)));
    // With 8 slots a day, 2 days 3 slots at load 1.5 give (16 + 3) * 1.5 = 28.5, rounded half to
    // even to 28, which is 3 days 4 slots.
    const double whole = RoundBankers((static_cast<double>(days) * static_cast<double>(perDay) + slots) * load);
    const auto total = static_cast<int64_t>(std::clamp(whole, -9e15, 9e15));
    // Integer division truncates toward zero, so the slots keep the sign of the total. When the
    // days are clamped to 16 bits, recombining no longer gives the total and the result is false.
    const int64_t wholeDays = std::clamp<int64_t>(total / perDay, -32768, 32767);
    scaledDays = static_cast<int16_t>(wholeDays);
    scaledSlots = static_cast<int16_t>(std::clamp<int64_t>(total - wholeDays * perDay, 1 - perDay, perDay - 1));
    return wholeDays * perDay + scaledSlots == total;
}

void BuildStaffingReport(const ReportSettings& settings, bool costs)
{
    BeginReport();
    // The edited subproject is taken from g_CurrentSubproject before UsesOf changes it.
    const int16_t edited = g_CurrentSubproject;
    // The shared-name list covers the current subproject or all of them, following "One Project
    // Only".
    CollectUsedResourceNames(0, settings.oneProjectOnly ? ReportNameScope::CurrentSubproject : ReportNameScope::AllSubprojects);
    WriteHeading(settings, costs);
    // Index 0 stays empty; subprojects are numbered from 1.
    std::vector<std::vector<StaffUse>> uses(static_cast<size_t>(g_SubprojectCount) + 1);
    for (int16_t s = 1; s <= g_SubprojectCount; ++s)
        if (InScope(settings, s, edited)) uses[static_cast<size_t>(s)] = UsesOf(settings, s);
    g_CurrentSubproject = edited;
    // The edited subproject is reloaded only when its number is within 1..g_SubprojectCount.
    if (edited >= 1 && edited <= g_SubprojectCount) LoadSubproject(g_CurrentSubproject);
    const std::vector<std::vector<const StaffUse*>> groups = GroupUsesBySharedName(uses);
    double grand = 0;
    for (int16_t i = 1; i <= g_AssignedResourceCount; ++i)
        grand += WriteGroup(settings, costs, g_AssignedResourceNames[static_cast<size_t>(i)], groups[static_cast<size_t>(i - 1)]);
    grand += WriteSingles(settings, costs, uses);
    if (costs) WriteGrandTotal(grand);
    FinishReportBuffer();
}

void BuildStaffingAssignmentsReport(const ReportSettings& settings) { BuildStaffingReport(settings, false); }

void BuildStaffingCostsReport(const ReportSettings& settings) { BuildStaffingReport(settings, true); }

}  // namespace tw
