/*
 * Builds the Expenditures report into the report buffer, reading each in-scope subproject from the
 * project store once. BuildExpendituresReport fills the shared name list, collects each
 * subproject's filtered expenditure slots into a list indexed by subproject number, and then
 * writes the heading, one group per shared name, the single uses in project-list order, and the
 * grand total. Each printed line is preceded by a layout line that names the columns it uses. Each
 * use takes two lines: figures on the first, and the task description on the line below.
 */
#include "reports/builders/ExpendituresReport.h"

#include "app/Values.h"
#include "costs/AssignmentFields.h"
#include "costs/Money.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ReportFilters.h"
#include "reports/builders/ReportLines.h"
#include "reports/builders/SharedNameGroups.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

// Each blank field line starts out this many spaces wide before items are placed into it.
constexpr int kLineWidth = 70;

// The columns of a use's line (its description on the line below it), with the
// heading's and the rules' own places beside them, and the totals lines'.
constexpr ReportColumn kId{2, 8};
constexpr ReportColumn kDescription{13, 25};
constexpr ReportColumn kQuantity{39, 5, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kEach{45, 10, ColumnAlign::Right};
constexpr ReportColumn kNet{55, 13, ColumnAlign::Right};
// The net heading is one place right of the net column and shares no width with it.
constexpr ReportColumn kNetHeading{56};
constexpr ReportColumn kQuantityRule{kQuantity.start, 4};
constexpr ReportColumn kEachRule{kEach.start, 6};
constexpr ReportColumn kNetRule{53, 12};
constexpr ReportColumn kGroupNetRule{57, 11};
constexpr ReportColumn kTotalLabel{28};
constexpr ReportColumn kTotalQuantity{36, 7, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kGrandTotalLabel{22};
// kLineStartColumn comes first, so column numbers within this list count from it.
constexpr ReportColumn kUseLine[] = {kLineStartColumn, kId, kDescription, kQuantity, kEach, kNet};

// One expenditure slot of a reported task.
struct ExpenditureUse {
    std::string id;          // the task's display number
    std::string description; // the task name, with its subproject in a file of several
    std::string name;        // the slot's name, trimmed
    float quantity = 0;
    double each = 0;
    // A float quantity times a double cost each: 4 at 25.00 gives 100.00. The same product feeds
    // both the printed line and the totals.
    double Net() const { return quantity * each; }
};

std::string Field() { return std::string(kLineWidth, ' '); }

void WriteHeading()
{
    // The top heading line carries only "Cost" over the each column and "Net" over the net
    // heading.
    WriteLayoutLine(LayoutLine({kLineStartColumn, kEach, kNetHeading}));
    std::string top = Field(), titles = Field(), rule = Field();
    PlaceItem(top, HeadingOf(kEach), "Cost"), PlaceItem(top, kNetHeading, "Net");
    WriteReportLine(top);
    WriteLayoutLine(LayoutLine({kLineStartColumn, kId, kDescription, kQuantity, kEach, kNetHeading}));
    PlaceItem(titles, HeadingOf(kId), "Outline"), PlaceItem(titles, HeadingOf(kDescription), "Description");
    PlaceItem(titles, HeadingOf(kQuantity), "Qty"), PlaceItem(titles, HeadingOf(kEach), "Each");
    PlaceItem(titles, kNetHeading, "Cost");
    WriteReportLine(titles);
    constexpr ReportColumn kRuleLine[] = {kLineStartColumn, kId, kDescription, kQuantityRule, kEachRule, kNetRule};
    WriteLayoutLine(LayoutLine(kRuleLine));
    // subspan(1) skips kLineStartColumn, so only the real columns get dashes.
    for (const ReportColumn& column : std::span(kRuleLine).subspan(1)) PlaceItem(rule, column, Rule(column));
    WriteReportLine(rule);
}

void WriteUse(const ExpenditureUse& use)
{
    WriteLayoutLine(LayoutLine(kUseLine));
    std::string line = Field();
    PlaceItem(line, kId, use.id);
    PlaceItem(line, kQuantity, StrSingle(use.quantity));
    PlaceItem(line, MoneyItem(kEach, use.each));
    // Unlike the totals, each use's net is printed with its cents.
    PlaceAmount(line, kNet, use.Net(), kMoneyWithCents);   // right after the cost each
    WriteReportLine(line);
    // The description gets its own line, placed at kDescription's position in the use-line layout.
    WriteColumnTextLine(use.description, ColumnNumber(kUseLine, kDescription));
}

// A group's uses, its name line and its totals; gives its cost total.
double WriteGroup(const std::string& name, const std::vector<const ExpenditureUse*>& uses)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kId}));
    // The leading space indents the name one place, like the single uses' names.
    WriteReportLine(" " + name);
    // The quantity total is summed as a float, the same type as each use's quantity.
    float quantity = 0;
    double cost = 0;
    for (const ExpenditureUse* use : uses) {
        WriteUse(*use);
        quantity += use->quantity;
        cost += use->Net();
    }
    WriteLayoutLine(LayoutLine({kLineStartColumn, kQuantityRule, kGroupNetRule}));
    std::string dashes = Field();
    PlaceItem(dashes, kQuantityRule, Rule(kQuantityRule)), PlaceItem(dashes, kGroupNetRule, Rule(kGroupNetRule));
    WriteReportLine(dashes);
    WriteLayoutLine(LayoutLine({kLineStartColumn, kTotalLabel, kTotalQuantity, kNet}));
    std::string total = Field();
    PlaceItem(total, kTotalLabel, "Total =");
    PlaceItem(total, kTotalQuantity, StrSingle(quantity));
    PlaceItem(total, MoneyItem(kNet, cost));
    WriteReportLine(total);
    WriteReportLine("");
    return cost;
}

void WriteGrandTotal(double grand)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kGrandTotalLabel, kNet}));
    std::string rule = Field(), total = Field();
    PlaceItem(rule, kNet, Rule(kNet));
    WriteReportLine(rule);
    PlaceItem(total, kGrandTotalLabel, "Grand Total =");
    PlaceItem(total, MoneyItem(kNet, grand));
    WriteReportLine(total);
    WriteReportLine("");
}

// With One Project Only off, every subproject is in scope; with it on, only the edited one.
bool InScope(const ReportSettings& settings, int16_t subproject)
{
    return !settings.oneProjectOnly || subproject == g_CurrentSubproject;
}

// The expenditure slots of the tasks of s that pass the filter, in record and slot order.
std::vector<ExpenditureUse> UsesOf(const ReportSettings& settings, int16_t subproject)
{
    std::vector<ExpenditureUse> uses;
    const std::vector<std::string> ids = ReportTaskIds(settings, subproject);
    // The bracketed suffix, at most 9 characters of the subproject name, is added only when the
    // project has more than one subproject.
    const std::string suffix =
        g_SubprojectCount > 1 ? "[" + Trim(g_Subprojects[static_cast<size_t>(subproject)].Name).substr(0, 9) + "]" : "";
    const int tasks = StoredTaskCount(subproject);
    for (int t = 1; t <= tasks; ++t) {
        const long record = StoreRecord(subproject, t);
        AssignmentFields slots(g_StoreFiles.resources, record);
        const int count = slots.Count(EntryKind::Expenditure);
        // Tasks without expenditures, or rejected by the report filter, add no uses.
        if (count <= 0 || !StoredTaskPassesReportFilter(settings, record)) continue;
        const std::string description = Trim(GetTask(g_StoreFiles, record).Name) + suffix;
        for (int e = 1; e <= count; ++e) {
            const ResourceRecord entry = slots.Entry(EntryKind::Expenditure, e);
            // ids is indexed by the stored task position t, so it must hold an entry for every t
            // up to StoredTaskCount.
            uses.push_back({ids[static_cast<size_t>(t)], description, Trim(entry.Name), entry.Quantity, entry.Cost.Value()});
        }
    }
    return uses;
}

// Each shared name's group, its uses from the subprojects in ascending number.
double WriteGroups(const std::vector<std::vector<ExpenditureUse>>& uses)
{
    // Group i - 1 holds the uses for name i, because the name list counts from 1.
    const std::vector<std::vector<const ExpenditureUse*>> groups = GroupUsesBySharedName(uses);
    double grand = 0;
    for (int16_t i = 1; i <= g_AssignedResourceCount; ++i)
        grand += WriteGroup(g_AssignedResourceNames[static_cast<size_t>(i)], groups[static_cast<size_t>(i - 1)]);
    return grand;
}

// Every other use on its own, subprojects in project-list order.
double WriteSingles(const ReportSettings& settings, const std::vector<std::vector<ExpenditureUse>>& uses)
{
    double grand = 0;
    for (int16_t i = 1; i <= g_SubprojectCount; ++i) {
        // Singles follow project-list order, while groups take their uses in subproject-number
        // order.
        const int16_t s = g_ListOrder[static_cast<size_t>(i)];
        if (!InScope(settings, s)) continue;
        for (const ExpenditureUse& use : uses[static_cast<size_t>(s)]) {
            WriteLayoutLine(LayoutLine({kLineStartColumn, kId}));
            // Uses with a shared name were already written in a group.
            if (IsNameInResourceNameList(use.name)) continue;
            WriteReportLine(" " + use.name);
            WriteUse(use);
            WriteReportLine("");
            grand += use.Net();
        }
    }
    return grand;
}

}  // namespace

void BuildExpendituresReport(const ReportSettings& settings)
{
    BeginReport();
    // The name scope matches InScope, so every shared name is found among the uses collected
    // below.
    CollectUsedResourceNames(kCollectExpenditures,
                             settings.oneProjectOnly ? ReportNameScope::CurrentSubproject : ReportNameScope::AllSubprojects);
    // The list is indexed directly by subproject number; slot 0 and any out-of-scope subproject
    // stay empty.
    std::vector<std::vector<ExpenditureUse>> uses(static_cast<size_t>(g_SubprojectCount) + 1);
    for (int16_t s = 1; s <= g_SubprojectCount; ++s)
        if (InScope(settings, s)) uses[static_cast<size_t>(s)] = UsesOf(settings, s);
    WriteHeading();
    // Groups come before singles, and the grand total adds both.
    double grand = WriteGroups(uses);
    grand += WriteSingles(settings, uses);
    WriteGrandTotal(grand);
    // Everything between BeginReport and this call goes into the same buffer.
    FinishReportBuffer();
}

}  // namespace tw
