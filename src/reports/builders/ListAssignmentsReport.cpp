/*
 * Builds the Expenditures and Staffing lists with one routine; a ListReportKind picks the slots,
 * columns and heading words. BuildListAssignments reads every slot of each project in scope once
 * into ListUse values (UsesOf) and groups them with GroupUsesBySharedName. It then writes one
 * subtotalled group for each entry of g_AssignedResourceNames, then every remaining use on its
 * own, then a grand total over both. Nothing here loads a subproject: slots are read from the
 * store through StoreRecord.
 */
#include "reports/builders/ListAssignmentsReport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "costs/AssignmentFields.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ReportFilters.h"
#include "reports/builders/ReportLines.h"
#include "reports/builders/ReportMoney.h"
#include "reports/builders/SharedNameGroups.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <initializer_list>
#include <utility>

namespace tw {

namespace {

// One assignment slot of a reported project.
struct ListUse {
    std::string name;    // trimmed
    std::string title;   // the project's title, trimmed
    float quantity = 0;  // quantity, or the effective load of a resource
    // each is the entry's cost each. For an expenditure, net is quantity × each; for a resource,
    // net is ResourceSlotCost of each, the load and the task's hours.
    double each = 0;
    double net = 0;
};

// What tells the two reports apart: the kind of slot, the column of the
// project's title under a use, and the last column of their lines.
struct ListReportKind {
    // When set, the report uses resource slots, takes each slot's load as its quantity, formats
    // that quantity with FormatReportMoney and costs it by the task's hours; otherwise it uses
    // expenditure slots and quantity × each.
    bool staffing;
    // Staffing titles start at column 2, under the kind heading; expenditure titles start at
    // column 4, under the project heading.
    ReportColumn title;
    ReportColumn edge;   // the closing column of every layout line
    // The heading: its words, and the net column's layout mark, heading and rule.
    const char* kindWords;
    const char* projectWords;
    ReportColumn netMark, netHeading, netRule;
};

// The columns both reports share: a use's line and the totals, the headings
// and the rule below them.
constexpr ReportColumn kKindHeading{2};
constexpr ReportColumn kKindRule{kKindHeading.start, 11};
constexpr ReportColumn kProjectHeading{4};
// The quantity column covers 39 to 42 and the total quantity covers 36 to 42 (36 + 7), so a
// group's total right-aligns under its uses' figures. The each column ends at 55, where the net
// begins. kEachRule (49 + 6) ends with the each column and kGroupNetRule (57 + 11) ends with the
// net column.
constexpr ReportColumn kQuantity{39, 4, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kEach{45, 10, ColumnAlign::Right};
constexpr ReportColumn kNet{55, 13, ColumnAlign::Right};
constexpr ReportColumn kEachHeading{50};
constexpr ReportColumn kEachRule{49, 6};
constexpr ReportColumn kGroupNetRule{57, 11};
constexpr ReportColumn kTotalLabel{28};
constexpr ReportColumn kTotalQuantity{36, 7, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kGrandTotalLabel{22};
// The net column's heading and rule, each report's own; the expenditures
// layout starts the column one before its headings.
constexpr ReportColumn kStaffingNetHeading{63};
// Both net rules end at the same place: 60 + 9 for staffing and 57 + 12 for expenditures.
constexpr ReportColumn kStaffingNetRule{60, 9};
constexpr ReportColumn kExpendituresNetMark{60};
constexpr ReportColumn kExpendituresNetHeading{61};
constexpr ReportColumn kExpendituresNetRule{57, 12};

// Staffing lines close at column 74 and expenditures lines at 71. Staffing puts the net mark and
// the net heading in one column, 63.
constexpr ListReportKind kStaffingList{true, kKindHeading, {74}, "Staffing", "   /Project",
                                      kStaffingNetHeading, kStaffingNetHeading, kStaffingNetRule};
constexpr ListReportKind kExpendituresList{false, kProjectHeading, {71}, "Expenditures  ", "/Project",
                                           kExpendituresNetMark, kExpendituresNetHeading, kExpendituresNetRule};

// Writes three heading lines, each after the layout it needs: the kind words with Cost and Net,
// then the project words with Qty, Each and Cost, then a rule under each column.
void WriteHeading(const ListReportKind& kind)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kKindHeading, kEachHeading, kind.netMark, kind.edge}));
    WriteItemsLine(70, {{kKindHeading, kind.kindWords}, {kEachHeading, "Cost"}, {kind.netHeading, "Net"}});
    WriteLayoutLine(LayoutLine({kLineStartColumn, kProjectHeading, kQuantity, kEachHeading, kind.netMark, kind.edge}));
    WriteItemsLine(70, {{kProjectHeading, kind.projectWords}, {HeadingOf(kQuantity), "Qty"}, {kEachHeading, "Each"},
                        {kind.netHeading, "Cost"}});
    WriteLayoutLine(LayoutLine({kLineStartColumn, kKindRule, kQuantity, kEachRule, kind.netRule, kind.edge}));
    WriteItemsLine(70, {{kKindRule, Rule(kKindRule)}, {kQuantity, Rule(kQuantity)}, {kEachRule, Rule(kEachRule)},
                        {kind.netRule, Rule(kind.netRule)}});
}

// Writes the figures line, then the project's title under it, then writes the figures layout again
// after the title's narrower layout.
void WriteUse(const ListReportKind& kind, const ListUse& use)
{
    // A staffing quantity is a load and goes through FormatReportMoney; an expenditure quantity
    // goes through StrSingle.
    const std::string quantity = kind.staffing ? FormatReportMoney(use.quantity) : StrSingle(use.quantity);
    const ReportColumn useLine[] = {kLineStartColumn, kQuantity, kEach, kNet, kind.edge};
    WriteLayoutLine(LayoutLine(useLine));
    std::string line = ItemsLine(70, {{kQuantity, quantity}, MoneyItem(kEach, use.each)});
    PlaceAmount(line, kNet, use.net, kMoneyWithCents);   // right after the cost each
    WriteReportLine(line);
    // The title's column ends where the Qty column begins: a long title never covers the amounts.
    const ReportColumn titleLine[] = {kLineStartColumn, kind.title, kQuantity};
    WriteLayoutLine(LayoutLine(titleLine));
    WriteColumnTextLine(use.title, ColumnNumber(titleLine, kind.title));
    WriteLayoutLine(LayoutLine(useLine));
}

// Writes the shared name, each use under it, then a rule and a Total line with the summed quantity
// and net. Returns the net sum for the grand total. An empty list still writes the name and a zero
// total.
double WriteGroup(const ListReportKind& kind, const std::string& name, const std::vector<const ListUse*>& uses)
{
    WriteReportLine(" " + name);
    // The quantity is summed as a float, the type ListUse holds it in.
    float quantity = 0;
    double cost = 0;
    for (const ListUse* use : uses) {
        WriteUse(kind, *use);
        quantity += use->quantity;
        cost += use->net;
    }
    WriteLayoutLine(LayoutLine({kLineStartColumn, kQuantity, kGroupNetRule, kind.edge}));
    WriteItemsLine(70, {{kQuantity, Rule(kQuantity)}, {kGroupNetRule, Rule(kGroupNetRule)}});
    WriteLayoutLine(LayoutLine({kLineStartColumn, kTotalLabel, kTotalQuantity, kNet, kind.edge}));
    WriteItemsLine(70, {{kTotalLabel, "Total ="}, {kTotalQuantity, StrSingle(quantity)}, MoneyItem(kNet, cost)});
    WriteReportLine("");
    return cost;
}

// The slots of the kind of project p as the store holds them, tasks and slots in record order.
std::vector<ListUse> UsesOf(const ListReportKind& kind, int16_t subproject)
{
    const EntryKind slotKind = kind.staffing ? EntryKind::Resource : EntryKind::Expenditure;
    const std::string title = Trim(g_ProjectSummaries[static_cast<size_t>(subproject)].Title);
    std::vector<ListUse> uses;
    // Tasks 1..StoredTaskCount are mapped to store records. A task with no slot of the kind adds
    // no use.
    const int tasks = StoredTaskCount(subproject);
    for (int t = 1; t <= tasks; ++t) {
        const long record = StoreRecord(subproject, t);
        const AssignmentFields slots(g_StoreFiles.resources, record);
        const int count = slots.Count(slotKind);
        if (count <= 0) continue;
        // Only staffing needs the task, for its hours. Expenditures pass a default TaskRecord, and
        // the expenditure branch never uses the hours taken from it.
        const TaskRecord task = kind.staffing ? GetTask(g_StoreFiles, record) : TaskRecord{};
        const double hours = TaskHours(task);
        for (int k = 1; k <= count; ++k) {
            const ResourceRecord entry = slots.Entry(slotKind, k);
            const float quantity = kind.staffing ? slots.Load(k) : entry.Quantity;
            const double each = entry.Cost.Value();
            // Example: an expenditure of quantity 3 at 12.50 each gets a net of 37.50.
            uses.push_back({Trim(entry.Name), title, quantity, each, kind.staffing ? ResourceSlotCost(each, quantity, hours) : quantity * each});
        }
    }
    return uses;
}

// Writes, in project then record order, every use whose name IsNameInResourceNameList does not
// report. Each one is written as its name, its use line and a blank line. Returns their net sum.
double WriteSingles(const ListReportKind& kind, const std::vector<std::vector<ListUse>>& uses)
{
    double grand = 0;
    for (const std::vector<ListUse>& project : uses)
        for (const ListUse& use : project) {
            if (IsNameInResourceNameList(use.name)) continue;
            WriteReportLine(" " + use.name);
            WriteUse(kind, use);
            WriteReportLine("");
            grand += use.net;
        }
    return grand;
}

void WriteGrandTotal(const ListReportKind& kind, double grand)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kGrandTotalLabel, kNet, kind.edge}));
    WriteItemsLine(70, {{kNet, Rule(kNet)}});
    WriteItemsLine(70, {{kGrandTotalLabel, "Grand Total ="}, MoneyItem(kNet, grand)});
    WriteReportLine("");
}

void BuildListAssignments(const ReportSettings& settings, const ListReportKind& kind)
{
    BeginReport();
    // The edited subproject is only compared against here, to limit the one-project scope.
    const int16_t edited = g_CurrentSubproject;
    // Staffing passes 0 and expenditures pass kCollectExpenditures. The names are collected over
    // the same scope the loop below reports.
    CollectUsedResourceNames(kind.staffing ? 0 : kCollectExpenditures,
                             settings.oneProjectOnly ? ReportNameScope::CurrentSubproject : ReportNameScope::AllSubprojects);
    WriteHeading(kind);
    std::vector<std::vector<ListUse>> uses;   // by list position of the reported projects
    // Projects are visited in g_ListOrder, so uses follows list position, not subproject number.
    for (int16_t i = 1; i <= g_SubprojectCount; ++i) {
        const int16_t p = g_ListOrder[static_cast<size_t>(i)];
        if (settings.oneProjectOnly && p != edited) continue;
        if (ProjectPassesReportFilter(settings, p)) uses.push_back(UsesOf(kind, p));
    }
    const std::vector<std::vector<const ListUse*>> groups = GroupUsesBySharedName(uses);
    double grand = 0;
    // groups is 0-based while g_AssignedResourceNames is 1-based, hence i - 1. groups must hold at
    // least g_AssignedResourceCount lists.
    for (int16_t i = 1; i <= g_AssignedResourceCount; ++i)
        grand += WriteGroup(kind, g_AssignedResourceNames[static_cast<size_t>(i)], groups[static_cast<size_t>(i - 1)]);
    // The group sums and the singles' sum together make the grand total.
    grand += WriteSingles(kind, uses);
    WriteGrandTotal(kind, grand);
    FinishReportBuffer();
}

}  // namespace

void BuildProjectListExpendituresReport(const ReportSettings& settings) { BuildListAssignments(settings, kExpendituresList); }

void BuildProjectListStaffingReport(const ReportSettings& settings) { BuildListAssignments(settings, kStaffingList); }

}  // namespace tw
