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
    double each = 0;
    double net = 0;
};

// What tells the two reports apart: the kind of slot, and the last column of their lines.
struct ListReportKind {
    bool staffing;
    int edge;   // the closing column of every layout line: 71 or 74
};

void WriteHeading(const ListReportKind& kind)
{
    if (kind.staffing) {
        WriteLayoutLine(LayoutLineAt({1, 2, 50, 63, 74}));
        WriteItemsLine(70, {{2, "Staffing"}, {50, "Cost"}, {63, "Net"}});
        WriteLayoutLine(LayoutLineAt({1, 4, 39, 50, 63, 74}));
        WriteItemsLine(70, {{4, "   /Project"}, {39, "Qty"}, {50, "Each"}, {63, "Cost"}});
        WriteLayoutLine(LayoutLineAt({1, 2, 39, 49, 60, 74}));
        WriteItemsLine(70, {{2, Dashes(11)}, {39, Dashes(4)}, {49, Dashes(6)}, {60, Dashes(9)}});
        return;
    }
    WriteLayoutLine(LayoutLineAt({1, 2, 50, 60, 71}));
    WriteItemsLine(70, {{2, "Expenditures  "}, {50, "Cost"}, {61, "Net"}});
    WriteLayoutLine(LayoutLineAt({1, 4, 39, 50, 60, 71}));
    WriteItemsLine(70, {{4, "/Project"}, {39, "Qty"}, {50, "Each"}, {61, "Cost"}});
    WriteLayoutLine(LayoutLineAt({1, 2, 39, 49, 57, 71}));
    WriteItemsLine(70, {{2, Dashes(11)}, {39, Dashes(4)}, {49, Dashes(6)}, {57, Dashes(12)}});
}

void WriteUse(const ListReportKind& kind, const ListUse& use)
{
    const std::string quantity = kind.staffing ? FormatReportMoney(use.quantity) : StrSingle(use.quantity);
    WriteLayoutLine(LayoutLineAt({1, 39, 45, 55, kind.edge}));
    WriteItemsLine(70, {{39, FormatRightAligned(quantity, 4)}, {45, MoneyField(use.each, 10)}, {55, MoneyField(use.net, 13)}});
    // The title's column ends where the Qty column begins: a long title never covers the amounts.
    WriteLayoutLine(kind.staffing ? LayoutLineAt({1, 2, 39}) : LayoutLineAt({1, 4, 39}));
    WriteColumnTextLine(use.title, 2);
    WriteLayoutLine(LayoutLineAt({1, 39, 45, 55, kind.edge}));
}

double WriteGroup(const ListReportKind& kind, const std::string& name, const std::vector<const ListUse*>& uses)
{
    WriteReportLine(" " + name);
    float quantity = 0;
    double cost = 0;
    for (const ListUse* use : uses) {
        WriteUse(kind, *use);
        quantity += use->quantity;
        cost += use->net;
    }
    WriteLayoutLine(LayoutLineAt({1, 39, 57, kind.edge}));
    WriteItemsLine(70, {{39, Dashes(4)}, {57, Dashes(11)}});
    WriteLayoutLine(LayoutLineAt({1, 28, 36, 55, kind.edge}));
    WriteItemsLine(70, {{28, "Total ="}, {36, FormatRightAligned(StrSingle(quantity), 7)}, {55, MoneyField(cost, 13)}});
    WriteReportLine("");
    return cost;
}

// The slots of the kind of project p as the store holds them, tasks and slots in record order.
std::vector<ListUse> UsesOf(const ListReportKind& kind, int16_t subproject)
{
    const EntryKind slotKind = kind.staffing ? EntryKind::Resource : EntryKind::Expenditure;
    const std::string title = Trim(g_ProjectSummaries[static_cast<size_t>(subproject)].Title);
    std::vector<ListUse> uses;
    const int tasks = StoredTaskCount(subproject);
    for (int t = 1; t <= tasks; ++t) {
        const long record = StoreRecord(subproject, t);
        const AssignmentFields slots(g_StoreFiles.resources, record);
        const int count = slots.Count(slotKind);
        if (count <= 0) continue;
        const TaskRecord task = kind.staffing ? GetTask(g_StoreFiles, record) : TaskRecord{};
        const double hours = TaskHours(task);
        for (int k = 1; k <= count; ++k) {
            const ResourceRecord entry = slots.Entry(slotKind, k);
            const float quantity = kind.staffing ? slots.Load(k) : entry.Quantity;
            const double each = entry.Cost.Value();
            uses.push_back({Trim(entry.Name), title, quantity, each, kind.staffing ? ResourceSlotCost(each, quantity, hours) : quantity * each});
        }
    }
    return uses;
}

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
    WriteLayoutLine(LayoutLineAt({1, 22, 55, kind.edge}));
    WriteItemsLine(70, {{55, Dashes(13)}});
    WriteItemsLine(70, {{22, "Grand Total ="}, {55, MoneyField(grand, 13)}});
    WriteReportLine("");
}

void BuildListAssignments(const ReportSettings& settings, const ListReportKind& kind)
{
    BeginReport();
    const int16_t edited = g_CurrentSubproject;
    CollectUsedResourceNames(kind.staffing ? 0 : kCollectExpenditures,
                             settings.oneProjectOnly ? ReportNameScope::CurrentSubproject : ReportNameScope::AllSubprojects);
    WriteHeading(kind);
    std::vector<std::vector<ListUse>> uses;   // by list position of the reported projects
    for (int16_t i = 1; i <= g_SubprojectCount; ++i) {
        const int16_t p = g_ListOrder[static_cast<size_t>(i)];
        if (settings.oneProjectOnly && p != edited) continue;
        if (ProjectPassesReportFilter(settings, p)) uses.push_back(UsesOf(kind, p));
    }
    const std::vector<std::vector<const ListUse*>> groups = GroupUsesBySharedName(uses);
    double grand = 0;
    for (int16_t i = 1; i <= g_AssignedResourceCount; ++i)
        grand += WriteGroup(kind, g_AssignedResourceNames[static_cast<size_t>(i)], groups[static_cast<size_t>(i - 1)]);
    grand += WriteSingles(kind, uses);
    WriteGrandTotal(kind, grand);
    FinishReportBuffer();
}

}  // namespace

void BuildProjectListExpendituresReport(const ReportSettings& settings) { BuildListAssignments(settings, {false, 71}); }

void BuildProjectListStaffingReport(const ReportSettings& settings) { BuildListAssignments(settings, {true, 74}); }

}  // namespace tw
