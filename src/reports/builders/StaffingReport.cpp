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

// One resource slot of a reported task.
struct StaffUse {
    std::string id;
    std::string description;
    std::string name;   // trimmed
    TaskRecord task;
    float load = 0;
    double perHour = 0;
    double Cost() const { return ResourceSlotCost(perHour, load, TaskHours(task)); }
};

void WriteHeading(const ReportSettings& settings, bool costs)
{
    if (costs) {
        WriteLayoutLine(LayoutLineAt({1, 50, 61}));
        WriteItemsLine(kLineWidth, {{1, " Headcount/"}, {50, "Cost"}, {61, "Net"}});
        WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 50, 61}));
        WriteItemsLine(kLineWidth, {{2, "Outline"}, {13, "Description"}, {39, "Qty"}, {50, "Each"}, {61, "Cost"}});
        WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 49, 60}));
        WriteItemsLine(kLineWidth, {{2, Dashes(7)}, {13, Dashes(25)}, {39, Dashes(4)}, {49, Dashes(6)}, {60, Dashes(9)}});
        return;
    }
    WriteLayoutLine(LayoutLineAt({1, 70}));
    WriteItemsLine(kLineWidth, {{1, " Assignments/"}});
    WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 48, 59}));
    WriteItemsLine(kLineWidth, {{2, "Outline"}, {13, "Description"}, {39, settings.durationInHours ? "Dur(h)" : "Dur(d)"}, {48, "Start"},
                {59, "End"}});
    WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 47, 58}));
    WriteItemsLine(kLineWidth, {{2, Dashes(7)}, {13, Dashes(25)}, {39, Dashes(7)}, {47, Dashes(10)}, {58, Dashes(10)}});
}

void WriteAssignment(const ReportSettings& settings, const StaffUse& use)
{
    const TaskRecord& task = use.task;
    WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 47, 58}));
    int16_t days = 0, slots = 0;
    ScaledDuration(task.DurationDays, task.DurationSlots, use.load, days, slots);
    std::string line(kLineWidth, ' ');
    PlaceItem(line, 2, 8, use.id);
    PlaceItem(line, 39, 5, FormatRightAligned(DurationText(days, slots), 5));
    PlaceItem(line, 47, 9, FormatRightAligned(FormatShortDate(task.StartDate), 9));
    PlaceItem(line, 58, 9, FormatRightAligned(FormatShortDate(ReportShownEndDate(task)), 9));
    WriteReportLine(line);
    WriteColumnTextLine(use.description, 3);
    if (!settings.dataOptions[kOptShowHours]) return;
    WriteTaskTimesLine(task, 47, 58, kLineWidth);
}

void WriteCostLine(const StaffUse& use)
{
    WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 45, 55}));
    std::string line(kLineWidth, ' ');
    PlaceItem(line, 2, 8, use.id);
    PlaceItem(line, 39, 4, FormatRightAligned(FormatReportMoney(use.load), 4));
    PlaceItem(line, 45, 10, MoneyField(use.perHour, 10));
    PlaceItem(line, 55, 13, MoneyField(use.Cost(), 13));
    WriteReportLine(line);
    WriteColumnTextLine(use.description, 3);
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
    WriteLayoutLine(LayoutLineAt({1}));
    WriteReportLine(" " + name);
    float load = 0;
    double cost = 0;
    for (const StaffUse* use : uses) {
        WriteUse(settings, costs, *use);
        load += use->load;
        cost += use->Cost();
    }
    WriteLayoutLine(LayoutLineAt({1, 2, 13, 39, 49, 57}));
    if (costs) {
        WriteItemsLine(kLineWidth, {{39, Dashes(4)}, {57, Dashes(11)}});
        WriteLayoutLine(LayoutLineAt({1, 2, 13, 28, 36, 55}));
        WriteItemsLine(kLineWidth, {{28, "Total ="}, {36, FormatRightAligned(StrSingle(load), 7)}, {55, MoneyField(cost, 13)}});
    }
    WriteReportLine("");
    return cost;
}

bool InScope(const ReportSettings& settings, int16_t subproject, int16_t edited)
{
    return !settings.oneProjectOnly || subproject == edited;
}

// The resource slots of the tasks of s that pass the filter, in task-number
// order after s is loaded and renumbered.
std::vector<StaffUse> UsesOf(const ReportSettings& settings, int16_t subproject)
{
    g_CurrentSubproject = subproject;
    LoadSubproject(subproject);
    RenumberTasks();
    const std::vector<std::string> ids = ReportTaskIds(settings, subproject);
    const std::string suffix =
        g_SubprojectCount > 1 ? "|" + Trim(Trim(g_Subprojects[static_cast<size_t>(subproject)].Name).substr(0, 9)) : "";
    const TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    std::vector<StaffUse> uses;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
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
            if (IsNameInResourceNameList(use.name)) continue;
            WriteLayoutLine(LayoutLineAt({1}));
            WriteReportLine(" " + use.name);
            WriteUse(settings, costs, use);
            WriteReportLine("");
            grand += use.Cost();
        }
    return grand;
}

void WriteGrandTotal(double grand)
{
    WriteLayoutLine(LayoutLineAt({1, 22, 39, 55}));
    WriteItemsLine(kLineWidth, {{55, Dashes(13)}});
    WriteItemsLine(kLineWidth, {{22, "Grand Total ="}, {55, MoneyField(grand, 13)}});
    WriteReportLine("");
}

}  // namespace

void ScaledDuration(int16_t days, int16_t slots, double load, int16_t& scaledDays, int16_t& scaledSlots)
{
    const auto perDay = static_cast<int64_t>(std::max(1.0, std::round(g_StdDaySlots)));
    const double whole = RoundBankers((static_cast<double>(days) * static_cast<double>(perDay) + slots) * load);
    const auto total = static_cast<int64_t>(std::clamp(whole, -9e15, 9e15));
    const int64_t wholeDays = std::clamp<int64_t>(total / perDay, -32768, 32767);
    scaledDays = static_cast<int16_t>(wholeDays);
    scaledSlots = static_cast<int16_t>(std::clamp<int64_t>(total - wholeDays * perDay, 1 - perDay, perDay - 1));
}

void BuildStaffingReport(const ReportSettings& settings, bool costs)
{
    BeginReport();
    const int16_t edited = g_CurrentSubproject;
    CollectUsedResourceNames(0, settings.oneProjectOnly ? ReportNameScope::CurrentSubproject : ReportNameScope::AllSubprojects);
    WriteHeading(settings, costs);
    std::vector<std::vector<StaffUse>> uses(static_cast<size_t>(g_SubprojectCount) + 1);
    for (int16_t s = 1; s <= g_SubprojectCount; ++s)
        if (InScope(settings, s, edited)) uses[static_cast<size_t>(s)] = UsesOf(settings, s);
    g_CurrentSubproject = edited;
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
