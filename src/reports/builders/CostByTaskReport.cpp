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

constexpr int kLineWidth = 70;

struct TaskCosts {
    double headcount = 0, expenses = 0;
};


void WriteColumnHeading(const ReportSettings& settings)
{
    WriteLayoutLine(LayoutLineAt({1, 2, 10, 35, 44, 57}));
    WriteReportLine(settings.durationInHours ? " Outline Description              Dur(h)   Start        End    "
                                             : " Outline Description              Dur(d)   Start        End    ");
    WriteLayoutLine(LayoutLineAt({1, 2, 10, 35, 42, 53}));
    WriteReportLine(" ------- ------------------------ ------ ---------- ---------- ");
}

void WriteProjectTitle(int16_t subproject)
{
    WriteLayoutLine(LayoutLineAt({1, 5, 14}));
    WriteItemsLine(kLineWidth, {{1, "    Project:"}, {14, Trim(g_Subprojects[static_cast<size_t>(subproject)].Name).substr(0, 20)}});
    WriteReportLine("             --------------------");
    WriteReportLine(" ");
}

void WriteTaskLines(const ReportSettings& settings, const TaskRecord& task, const std::string& id)
{
    WriteLayoutLine(LayoutLineAt({1, 2, 8, 10, 35, 42, 53}));
    std::string line(kLineWidth, ' ');
    PlaceItem(line, 2, 8, id);
    PlaceItem(line, 35, 5, FormatRightAligned(DurationText(task.DurationDays, task.DurationSlots), 5));
    PlaceItem(line, 42, 8, FormatShortDate(task.StartDate));
    PlaceItem(line, 53, 8, FormatShortDate(ReportShownEndDate(task)));
    WriteReportLine(line);
    WriteColumnTextLine(FirstNameLine(Trim(task.Name), 20, settings.showFullTaskName), 4);
    if (settings.dataOptions[kOptShowHours]) WriteTaskTimesLine(task, 42, 53, kLineWidth, 8);
}

void WriteNotes(const std::string& notes)
{
    const std::vector<std::string> lines = ReportNotesLines(notes);
    if (lines.empty()) return;
    WriteReportLine("     Notes/Comments");
    WriteReportLine("     --------------");
    for (const std::string& text : lines) {
        WriteLayoutLine(LayoutLineAt({1, 5}));
        WriteItemsLine(kLineWidth, {{5, text.substr(0, 55)}});
    }
}

double WriteHeadcount(const ReportSettings& settings, const TaskRecord& task, const AssignmentFields& slots)
{
    WriteReportLine(" ");
    WriteLayoutLine(LayoutLineAt({1, 5, 11, 21, 32, 43, 53}));
    WriteReportLine("    Qty   Headcount Resource   Cost/Hr    Hours     Cost       ");
    WriteLayoutLine(LayoutLineAt({1, 5, 11, 32, 43, 49}));
    WriteReportLine("    ----- -------------------- ---------- ----- -------------   ");
    double total = 0;
    const int count = slots.Count(EntryKind::Resource);
    for (int j = 1; j <= count; ++j) {
        const ResourceRecord entry = slots.Entry(EntryKind::Resource, j);
        const float load = slots.Load(j);
        const double cost = ResourceSlotCost(entry.Cost.Value(), load, TaskHours(task));
        total += cost;
        WriteLayoutLine(LayoutLineAt({1, 5, 11, 32, 43, 49}));
        WriteItemsLine(kLineWidth, {{5, FormatRightAligned(FormatReportMoney(load), 5)}, {11, FixedText(entry.Name, 20)},
                    {32, MoneyField(entry.Cost.Value(), 10)},
                    {43, FormatRightAligned(StrSingle(static_cast<float>(load * TaskHours(task))), 5)},
                    {49, MoneyField(cost, 13)}});
    }
    WriteLayoutLine(LayoutLineAt({1, 23, 49}));
    WriteItemsLine(kLineWidth, {{49, Dashes(13)}});
    WriteItemsLine(kLineWidth, {{23, "Total Headcount Cost ="}, {49, MoneyField(total, 13)}});
    if (!settings.dataOptions[kOptExpenditures]) WriteReportLine(" ");
    return total;
}

double WriteExpenses(const ReportSettings& settings, const AssignmentFields& slots)
{
    WriteReportLine(" ");
    WriteReportLine("    Qty   Expenditure          Cost Ea              Cost          ");
    WriteLayoutLine(LayoutLineAt({1, 5, 11, 32, 49}));
    WriteReportLine("    ----- -------------------- ----------       -------------      ");
    double total = 0;
    const int count = slots.Count(EntryKind::Expenditure);
    for (int k = 1; k <= count; ++k) {
        const ResourceRecord entry = slots.Entry(EntryKind::Expenditure, k);
        const double cost = entry.Quantity * entry.Cost.Value();
        total += cost;
        WriteItemsLine(kLineWidth, {{5, FormatRightAligned(StrSingle(entry.Quantity), 5)}, {11, FixedText(entry.Name, 20)},
                    {32, MoneyField(entry.Cost.Value(), 10)}, {49, MoneyField(cost, 13)}});
    }
    WriteLayoutLine(LayoutLineAt({1, 26, 49}));
    WriteItemsLine(kLineWidth, {{49, Dashes(13)}});
    WriteItemsLine(kLineWidth, {{26, "Total Expenses Cost ="}, {49, MoneyField(total, 13)}});
    if (!settings.dataOptions[kOptHeadcount]) WriteReportLine(" ");
    return total;
}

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
    WriteLayoutLine(LayoutLineAt({1, 5, 11, 32, 53}));
    if (options[kOptExpenditures] && expenses) costs.expenses = WriteExpenses(settings, slots);
    if (options[kOptHeadcount] && options[kOptExpenditures] && (resources || expenses)) {
        WriteItemsLine(kLineWidth, {{26, "Total Task Costs ="}, {49, MoneyField(costs.headcount + costs.expenses, 13)}});
        WriteReportLine(" ");
    }
    return costs;
}

std::string WholeMoney(double amount) { return FormatRightAligned(FormatCurrencyAmount(amount, 0), 10); }

void WriteOverall(const ReportSettings& settings, const TaskCosts& project)
{
    const auto& options = settings.dataOptions;
    WriteLayoutLine(LayoutLineAt({1, 10}));
    WriteItemsLine(kLineWidth, {{10, Dashes(20)}});
    WriteItemsLine(kLineWidth, {{10, "Overall Project Costs"}});
    if (options[kOptHeadcount]) {
        WriteLayoutLine(LayoutLineAt({1, 14, 46}));
        WriteItemsLine(kLineWidth, {{14, "Project Headcount Cost ="}, {46, WholeMoney(project.headcount)}});
    }
    if (options[kOptExpenditures]) {
        WriteLayoutLine(LayoutLineAt({1, 19, 46}));
        WriteItemsLine(kLineWidth, {{19, "Project Task Cost ="}, {46, WholeMoney(project.expenses)}});
        WriteItemsLine(kLineWidth, {{46, Dashes(10)}});
    }
    if (!options[kOptHeadcount] && !options[kOptExpenditures]) return;
    WriteLayoutLine(LayoutLineAt({1, 24, 46}));
    WriteItemsLine(kLineWidth, {{24, "Project Cost ="}, {46, WholeMoney(project.headcount + project.expenses)}});
}

}  // namespace

void BuildCostByTaskReport(const ReportSettings& settings)
{
    BeginReport();
    const int16_t edited = g_CurrentSubproject;
    TaskCosts project;
    WriteReportLine(" ");
    for (int16_t s : ReportListedSubprojects(settings)) {
        g_CurrentSubproject = s;
        LoadSubproject(s);
        WriteColumnHeading(settings);
        if (settings.allProjects) WriteProjectTitle(s);
        const std::vector<std::string> ids = ReportTaskIds(settings, s);
        const TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
        for (const int16_t record : index.InNumberOrder()) {
            if (!TaskPassesReportFilter(settings, record)) continue;
            const TaskCosts costs = WriteTask(settings, record, ids[static_cast<size_t>(record)]);
            project.headcount += costs.headcount;
            project.expenses += costs.expenses;
        }
    }
    if (settings.allProjects) WriteOverall(settings, project);
    g_CurrentSubproject = edited;
    if (edited >= 1 && edited <= g_SubprojectCount) LoadSubproject(g_CurrentSubproject);
    FinishReportBuffer();
}

}  // namespace tw
