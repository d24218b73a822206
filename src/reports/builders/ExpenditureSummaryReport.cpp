#include "reports/builders/ExpenditureSummaryReport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ShortDates.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr size_t kLineWidth = 66;
constexpr size_t kTaskNameColumn = 15;
constexpr size_t kSubprojectNameColumn = 9;

std::string Blank() { return std::string(kLineWidth, ' '); }

std::string Amount(double amount, int16_t withCents)
{
    return FormatRightAligned(FormatCurrencyAmount(amount, withCents), 10);
}

void Place(std::string& line, int at, const std::string& text)
{
    PlaceReportText(line, at, static_cast<int>(text.size()), text);
}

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
    std::vector<SlotUse> uses_;   // in subproject, task record and slot order
};

void ExpenditureSummaryWriter::Write()
{
    const ReportNameScope scope =
        settings_.allSubprojects ? ReportNameScope::AllSubprojects : ReportNameScope::CurrentSubproject;
    CollectUsedResourceNames(settings_.headcountVariant ? int16_t{0} : kCollectExpenditures, scope);
    ForEachReportedSubproject(settings_.allSubprojects, [this](int16_t s) { CollectSubproject(s); });
    if (!settings_.toScreen) WriteHeading();
    double grand = WriteGroups();
    for (const SlotUse& use : uses_) {
        if (IsNameInResourceNameList(use.name)) continue;
        Line(" " + use.name);
        Line(use.detail);
        Line("");
        grand += use.net;
    }
    std::string rule = Blank(), total = Blank();
    Place(rule, 55, "----------");
    Place(total, 22, "Grand Total =");
    Place(total, 55, Amount(grand, 0));
    for (const std::string* line : {&rule, &total}) Line(*line);
    Line("");
}

void ExpenditureSummaryWriter::WriteHeading() const
{
    Line("");
    Line(std::string(25, ' ') + Trim(settings_.title));
    Line("");
    std::string project = Blank();
    Place(project, 1, "Project :");
    PlaceReportText(project, 17, 11, g_ProjectName);
    const std::string today = FormatShortDate(settings_.today);
    Place(project, 66 - static_cast<int>(today.size()), today);
    Line(project);
    Line("          ------------------------");
    Line("");
    Line("");
    std::string top = Blank(), names = Blank(), rules = Blank();
    Place(top, 50, "Cost       Net");
    for (auto [at, text] : {std::pair{2, "Outline"}, {13, "Description"}, {39, "Qty"}, {50, "Each"}, {61, "Cost"}})
        Place(names, at, text);
    Place(rules, 2, std::string(settings_.headcountVariant ? 7 : 8, '-'));
    Place(rules, 13, std::string(25, '-'));
    for (auto [at, text] : {std::pair{39, "----"}, {49, "------"}, {60, "------"}}) Place(rules, at, text);
    for (const std::string* line : {&top, &names, &rules}) Line(*line);
}

void ExpenditureSummaryWriter::CollectSubproject(int16_t subproject)
{
    for (int16_t record = 1; record <= g_TaskCount; ++record) {
        const TaskResourceRecord slots = GetTaskResources(g_SubprojectFiles, record);
        const int16_t count = settings_.headcountVariant ? slots.ResourceCount : slots.ExpenditureCount;
        if (count <= 0) continue;
        const TaskRecord task = GetTask(g_SubprojectFiles, record);
        const double hours = TaskHours(task);
        for (int k = 1; k <= count && k < TaskResourceRecord::kSlots; ++k) {
            const auto slot = static_cast<size_t>(k);
            const ResourceRecord& entry = settings_.headcountVariant ? slots.Resources[slot] : slots.Expenditures[slot];
            const float quantity = settings_.headcountVariant ? slots.EffectiveLoad[slot] : entry.Quantity;
            const double q = quantity, each = entry.Cost.Value();
            const double net = settings_.headcountVariant ? ResourceSlotCost(each, quantity, hours) : q * each;
            uses_.push_back({Trim(entry.Name), DetailLine(record, task, subproject, q, each, net), q, net});
        }
    }
}

std::string ExpenditureSummaryWriter::DetailLine(int16_t record, const TaskRecord& task, int16_t subproject,
                                                 double q, double each, double net) const
{
    std::string description = Trim(task.Name) + std::string(kTaskNameColumn, ' ');
    if (g_SubprojectCount >= 2)
        description = description.substr(0, kTaskNameColumn) + "|" +
                      Trim(g_Subprojects[static_cast<size_t>(subproject)].Name).substr(0, kSubprojectNameColumn);
    std::string line = Blank();
    PlaceReportText(line, 2, 8, settings_.taskId ? settings_.taskId(record) : StrInt(task.Number));
    PlaceReportText(line, 13, 25, description);
    PlaceReportText(line, 39, 4, FormatRightAligned(TrimLeft(StrSingle(static_cast<float>(q))), 4));
    PlaceReportText(line, 45, 10, Amount(each, 1));
    PlaceReportText(line, 55, 10, Amount(net, 0));
    return line;
}

double ExpenditureSummaryWriter::WriteGroups() const
{
    double grand = 0;
    for (int16_t k = 1; k <= g_AssignedResourceCount; ++k) {
        const std::string& name = g_AssignedResourceNames[static_cast<size_t>(k)];
        double quantity = 0, net = 0;
        Line(" " + name);
        for (const SlotUse& use : uses_) {
            if (use.name != name) continue;
            Line(use.detail);
            quantity += use.quantity;
            net += use.net;
        }
        std::string rule = Blank(), total = Blank();
        Place(rule, 39, "----");
        Place(rule, 57, "--------");
        Place(total, 28, "Total =");
        PlaceReportText(total, 36, 7, FormatRightAligned(TrimLeft(StrSingle(static_cast<float>(quantity))), 7));
        PlaceReportText(total, 55, 10, Amount(net, 0));
        for (const std::string* line : {&rule, &total}) Line(*line);
        Line("");
        grand += net;
    }
    return grand;
}

}  // namespace

void WriteExpenditureReport(const TextReportSettings& settings) { ExpenditureSummaryWriter(settings).Write(); }

}  // namespace tw
