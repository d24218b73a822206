/*
 * Builds the Expenditures (or Headcount) Summary text report through the settings' writeLine
 * callback. Write first fills the shared name list with the names two or more slots carry, then
 * collects one SlotUse per slot of every reported task into uses_. It prints the optional paper
 * heading, then one group per listed name via WriteGroups, then every remaining use on its own.
 * Each detail line is formatted once, at collection time, and reused verbatim when printed. The
 * grand total is the group nets plus the singles' nets.
 */
#include "reports/builders/ExpenditureSummaryReport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/ReportColumn.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ShortDates.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

namespace tw {

namespace {

// Every padded line is built this many places wide; the date column ends at place 65, inside it.
constexpr size_t kLineWidth = 66;
// Places kept for the task name before the subproject name in a detail line's description.
constexpr size_t kTaskNameColumn = 15;
constexpr size_t kSubprojectNameColumn = 9;

// The heading block on paper.
constexpr ReportColumn kTitle{26};
constexpr ReportColumn kProjectCaption{1};
constexpr ReportColumn kProject{17, 11};
// The right edge is 58 + 8 - 1 = 65.
constexpr ReportColumn kToday{58, 8, ColumnAlign::Right};   // mm/dd/yy, ending at 65
constexpr ReportColumn kProjectRule{11, 24};

// The detail lines' columns; the headcount variant's outline rule is a place shorter.
//                                    item {start, width, side, kind}                    heading         over    heading shift, rule shift, rule width
constexpr HeadedColumn kOutline       {{ 2,  8},                                          "Outline"};
constexpr HeadedColumn kResourceOutline{kOutline.item,                                    "Outline",      "",     0, 0, 7};
constexpr HeadedColumn kDescription   {{13, 25},                                          "Description"};
constexpr HeadedColumn kQuantity      {{39,  4, ColumnAlign::Right, ColumnKind::Figure},  "Qty"};
constexpr HeadedColumn kEach          {{45, 10, ColumnAlign::Right},                      "Each",         "Cost", 5, 4, 6};
constexpr HeadedColumn kNet           {{55, 10, ColumnAlign::Right},                      "Cost",         "Net",  6, 5, 6};
constexpr HeadedColumn kExpenditureColumns[] = {kOutline, kDescription, kQuantity, kEach, kNet};
constexpr HeadedColumn kHeadcountColumns[] = {kResourceOutline, kDescription, kQuantity, kEach, kNet};
// A group's name over its lines, and its totals: the quantities' and the net costs' rules, the sums.
constexpr ReportColumn kGroupName = HeadingOf(kOutline.item);
// Starts two places into the net column (55 + 2 = 57), so it is narrower than the net amounts.
constexpr ReportColumn kGroupNetRule{kNet.item.start + 2, 8};
constexpr ReportColumn kGroupTotalCaption{28};
constexpr ReportColumn kGroupQuantity{36, 7, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kGrandTotalCaption{22};

// One slot of one task, as the report lists it.
struct SlotUse {
    std::string name;      // trimmed
    std::string detail;    // the detail line
    double quantity = 0, net = 0;
};

class ExpenditureSummaryWriter {
public:
    explicit ExpenditureSummaryWriter(const TextReportSettings& settings) : settings_(settings) {}
    void Write();

private:
    void Line(const std::string& text) const { settings_.writeLine(text); }
    void WriteHeading() const;
    void CollectSubproject(int16_t subproject);
    std::string DetailLine(int16_t record, const TaskRecord& task, int16_t subproject, double q, double each,
                           double net) const;
    double WriteGroups() const;

    const TextReportSettings& settings_;
    // Both WriteGroups and the singles loop in Write scan this list; each use is printed by
    // exactly one of them, depending on whether its name is in the shared list.
    std::vector<SlotUse> uses_;   // in subproject, task record and slot order
};

void ExpenditureSummaryWriter::Write()
{
    const ReportNameScope scope =
        settings_.allSubprojects ? ReportNameScope::AllSubprojects : ReportNameScope::CurrentSubproject;
    // Must run before the groups and singles are written, because both read the name list it
    // fills. A zero kind selects the resource slots in the headcount variant.
    CollectUsedResourceNames(settings_.headcountVariant ? int16_t{0} : kCollectExpenditures, scope);
    ForEachReportedSubproject(settings_.allSubprojects, [this](int16_t s) { CollectSubproject(s); });
    // On screen the report starts straight at the groups, without title or column headings.
    if (!settings_.toScreen) WriteHeading();
    double grand = WriteGroups();
    for (const SlotUse& use : uses_) {
        // Names in the shared list have already been printed in their groups; skipping them here
        // keeps each use in exactly one place and counts it only once in the grand total.
        if (IsNameInResourceNameList(use.name)) continue;
        Line(ItemsLine(0, {{kGroupName, use.name}}));
        Line(use.detail);
        Line("");
        grand += use.net;
    }
    Line(ItemsLine(kLineWidth, {RuleItem(kNet.item)}));
    Line(ItemsLine(kLineWidth, {{kGrandTotalCaption, "Grand Total ="}, AmountItem(kNet.item, grand, kWholeMoney)}));
    Line("");
}

void ExpenditureSummaryWriter::WriteHeading() const
{
    Line("");
    Line(ItemsLine(0, {{kTitle, Trim(settings_.title)}}));
    Line("");
    Line(ItemsLine(kLineWidth,
                   {{kProjectCaption, "Project :"}, {kProject, NameAsText(g_ProjectName)}, {kToday, FormatShortDate(settings_.today)}}));
    Line(ItemsLine(0, {RuleItem(kProjectRule)}));
    Line("");
    Line("");
    // Both column sets share every column except the first, whose rule is one place shorter in the
    // headcount variant.
    const std::span<const HeadedColumn> columns = settings_.headcountVariant ? kHeadcountColumns : kExpenditureColumns;
    for (HeadingPart part : {HeadingPart::Over, HeadingPart::Heading, HeadingPart::Rule})
        Line(HeadingLine(columns, part, kLineWidth));
}

void ExpenditureSummaryWriter::CollectSubproject(int16_t subproject)
{
    // Task records are read in record order from the subproject files, whatever the task numbers
    // are.
    for (int16_t record = 1; record <= g_TaskCount; ++record) {
        const TaskResourceRecord slots = GetTaskResources(g_SubprojectFiles, record);
        const int16_t count = settings_.headcountVariant ? slots.ResourceCount : slots.ExpenditureCount;
        // Tasks without slots of the chosen kind add nothing and are never read in full.
        if (count <= 0) continue;
        const TaskRecord task = GetTask(g_SubprojectFiles, record);
        const double hours = TaskHours(task);
        // Slots are numbered from 1, and the loop also stops below kSlots, so a stored count
        // larger than the record holds reads no further.
        for (int k = 1; k <= count && k < TaskResourceRecord::kSlots; ++k) {
            const auto slot = static_cast<size_t>(k);
            const ResourceRecord& entry = settings_.headcountVariant ? slots.Resources[slot] : slots.Expenditures[slot];
            const float quantity = settings_.headcountVariant ? slots.EffectiveLoad[slot] : entry.Quantity;
            const double q = quantity, each = entry.Cost.Value();
            // In the headcount variant the quantity is the slot's effective load and the cost is
            // worked out from rate, load and task hours; for expenditures it is quantity times
            // cost each, so 3 at 12.50 gives 37.50.
            const double net = settings_.headcountVariant ? ResourceSlotCost(each, quantity, hours) : q * each;
            uses_.push_back({Trim(entry.Name), DetailLine(record, task, subproject, q, each, net), q, net});
        }
    }
}

std::string ExpenditureSummaryWriter::DetailLine(int16_t record, const TaskRecord& task, int16_t subproject,
                                                 double q, double each, double net) const
{
    // The padding makes sure the name fills at least kTaskNameColumn places before it is cut.
    std::string description = Trim(task.Name) + std::string(kTaskNameColumn, ' ');
    // With several subprojects, "Pour slab" becomes "Pour slab      |" followed by at most 9
    // characters of the subproject name, so readers can tell same-named tasks apart.
    if (g_SubprojectCount >= 2)
        description = description.substr(0, kTaskNameColumn) + "|" +
                      Trim(g_Subprojects[static_cast<size_t>(subproject)].Name).substr(0, kSubprojectNameColumn);
    // A taskId callback, when set, takes the place of the stored task number in the outline
    // column.
    std::string line = ItemsLine(kLineWidth, {{kOutline.item, settings_.taskId ? settings_.taskId(record) : StrInt(task.Number)},
                                              {kDescription.item, description},
                                              {kQuantity.item, StrSingle(static_cast<float>(q))},
                                              AmountItem(kEach.item, each, kMoneyWithCents)});
    // The net amount is placed after the other items are laid out, so it sits directly right of
    // the cost each.
    PlaceAmount(line, kNet.item, net, kWholeMoney);   // right after the cost each
    return line;
}

double ExpenditureSummaryWriter::WriteGroups() const
{
    double grand = 0;
    // Groups follow the order of the shared name list, starting at index 1. The heading, detail
    // lines and totals are printed for every listed name.
    for (int16_t k = 1; k <= g_AssignedResourceCount; ++k) {
        const std::string& name = g_AssignedResourceNames[static_cast<size_t>(k)];
        double quantity = 0, net = 0;
        Line(ItemsLine(0, {{kGroupName, name}}));
        for (const SlotUse& use : uses_) {
            if (use.name != name) continue;
            Line(use.detail);
            quantity += use.quantity;
            net += use.net;
        }
        // The rules go under the quantity column and the narrower net-rule column, over the sums
        // written on the next line.
        Line(ItemsLine(kLineWidth, {RuleItem(kQuantity.RuleColumn()), RuleItem(kGroupNetRule)}));
        Line(ItemsLine(kLineWidth, {{kGroupTotalCaption, "Total ="},
                                    {kGroupQuantity, StrSingle(static_cast<float>(quantity))},
                                    AmountItem(kNet.item, net, kWholeMoney)}));
        Line("");
        // Only group nets are added here; Write adds the single uses after this returns.
        grand += net;
    }
    return grand;
}

}  // namespace

void WriteExpenditureReport(const TextReportSettings& settings) { ExpenditureSummaryWriter(settings).Write(); }

}  // namespace tw
