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

constexpr int kLineWidth = 70;

// One expenditure slot of a reported task.
struct ExpenditureUse {
    std::string id;          // the task's display number
    std::string description; // the task name, with its subproject in a file of several
    std::string name;        // the slot's name, trimmed
    float quantity = 0;
    double each = 0;
    double Net() const { return quantity * each; }
};

std::string Field() { return std::string(kLineWidth, ' '); }

void WriteHeading()
{
    WriteLayoutLine(LayoutLineAt({1, 45, 56}));
    std::string top = Field(), titles = Field(), rule = Field();
    PlaceItem(top, 45, 4, "Cost"), PlaceItem(top, 56, 3, "Net");
    WriteReportLine(top);
    WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 45, 56}));
    PlaceItem(titles, 2, 7, "Outline"), PlaceItem(titles, 13, 11, "Description"), PlaceItem(titles, 39, 3, "Qty");
    PlaceItem(titles, 45, 4, "Each"), PlaceItem(titles, 56, 4, "Cost");
    WriteReportLine(titles);
    WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 45, 53}));
    PlaceItem(rule, 2, 8, std::string(8, '-')), PlaceItem(rule, 13, 25, std::string(25, '-'));
    PlaceItem(rule, 39, 4, std::string(4, '-')), PlaceItem(rule, 45, 6, std::string(6, '-'));
    PlaceItem(rule, 53, 12, std::string(12, '-'));
    WriteReportLine(rule);
}

void WriteUse(const ExpenditureUse& use)
{
    WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 45, 55}));
    std::string line = Field();
    PlaceItem(line, 2, 8, use.id);
    PlaceItem(line, 39, 5, FormatRightAligned(StrSingle(use.quantity), 5));
    PlaceItem(line, 45, 10, MoneyField(use.each, 10));
    PlaceItem(line, 55, 13, MoneyField(use.Net(), 13));
    WriteReportLine(line);
    WriteColumnTextLine(use.description, 3);
}

// A group's uses, its name line and its totals; gives its cost total.
double WriteGroup(const std::string& name, const std::vector<const ExpenditureUse*>& uses)
{
    WriteLayoutLine(LayoutLineAt({1, 2}));
    WriteReportLine(" " + name);
    float quantity = 0;
    double cost = 0;
    for (const ExpenditureUse* use : uses) {
        WriteUse(*use);
        quantity += use->quantity;
        cost += use->Net();
    }
    WriteLayoutLine(LayoutLineAt({1, 39, 57}));
    std::string dashes = Field();
    PlaceItem(dashes, 39, 4, std::string(4, '-')), PlaceItem(dashes, 57, 11, std::string(11, '-'));
    WriteReportLine(dashes);
    WriteLayoutLine(LayoutLineAt({1, 28, 36, 55}));
    std::string total = Field();
    PlaceItem(total, 28, 7, "Total =");
    PlaceItem(total, 36, 7, FormatRightAligned(StrSingle(quantity), 7));
    PlaceItem(total, 55, 13, MoneyField(cost, 13));
    WriteReportLine(total);
    WriteReportLine("");
    return cost;
}

void WriteGrandTotal(double grand)
{
    WriteLayoutLine(LayoutLineAt({1, 22, 55}));
    std::string rule = Field(), total = Field();
    PlaceItem(rule, 55, 13, std::string(13, '-'));
    WriteReportLine(rule);
    PlaceItem(total, 22, 13, "Grand Total =");
    PlaceItem(total, 55, 13, MoneyField(grand, 13));
    WriteReportLine(total);
    WriteReportLine("");
}

bool InScope(const ReportSettings& settings, int16_t subproject)
{
    return !settings.oneProjectOnly || subproject == g_CurrentSubproject;
}

// The expenditure slots of the tasks of s that pass the filter, in record and slot order.
std::vector<ExpenditureUse> UsesOf(const ReportSettings& settings, int16_t subproject)
{
    std::vector<ExpenditureUse> uses;
    const std::vector<std::string> ids = ReportTaskIds(settings, subproject);
    const std::string suffix =
        g_SubprojectCount > 1 ? "[" + Trim(g_Subprojects[static_cast<size_t>(subproject)].Name).substr(0, 9) + "]" : "";
    const int tasks = StoredTaskCount(subproject);
    for (int t = 1; t <= tasks; ++t) {
        const long record = StoreRecord(subproject, t);
        AssignmentFields slots(g_StoreFiles.resources, record);
        const int count = slots.Count(EntryKind::Expenditure);
        if (count <= 0 || !StoredTaskPassesReportFilter(settings, record)) continue;
        const std::string description = Trim(GetTask(g_StoreFiles, record).Name) + suffix;
        for (int e = 1; e <= count; ++e) {
            const ResourceRecord entry = slots.Entry(EntryKind::Expenditure, e);
            uses.push_back({ids[static_cast<size_t>(t)], description, Trim(entry.Name), entry.Quantity, entry.Cost.Value()});
        }
    }
    return uses;
}

// Each shared name's group, its uses from the subprojects in ascending number.
double WriteGroups(const std::vector<std::vector<ExpenditureUse>>& uses)
{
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
        const int16_t s = g_ListOrder[static_cast<size_t>(i)];
        if (!InScope(settings, s)) continue;
        for (const ExpenditureUse& use : uses[static_cast<size_t>(s)]) {
            WriteLayoutLine(LayoutLineAt({1, 2}));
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
    CollectUsedResourceNames(kCollectExpenditures,
                             settings.oneProjectOnly ? ReportNameScope::CurrentSubproject : ReportNameScope::AllSubprojects);
    std::vector<std::vector<ExpenditureUse>> uses(static_cast<size_t>(g_SubprojectCount) + 1);
    for (int16_t s = 1; s <= g_SubprojectCount; ++s)
        if (InScope(settings, s)) uses[static_cast<size_t>(s)] = UsesOf(settings, s);
    WriteHeading();
    double grand = WriteGroups(uses);
    grand += WriteSingles(settings, uses);
    WriteGrandTotal(grand);
    FinishReportBuffer();
}

}  // namespace tw
