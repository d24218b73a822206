#include "reports/builders/ProjectScheduleReport.h"

#include "app/Values.h"
#include "costs/AssignmentFields.h"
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

#include <map>

namespace tw {

namespace {

constexpr int kNotesLineWidth = 70;
constexpr int kPredecessorSlots = 5;

// What a section needs besides the loaded subproject: display numbers of every
// subproject a predecessor may come from, read once each.
struct ScheduleContext {
    const ReportSettings& settings;
    std::map<int16_t, std::vector<std::string>> ids;

    const std::vector<std::string>& IdsOf(int16_t subproject)
    {
        auto it = ids.find(subproject);
        if (it == ids.end()) it = ids.emplace(subproject, ReportTaskIds(settings, subproject)).first;
        return it->second;
    }
    std::string IdOf(int16_t subproject, int task)
    {
        const std::vector<std::string>& list = IdsOf(subproject);
        return task >= 1 && static_cast<size_t>(task) < list.size() ? list[static_cast<size_t>(task)] : "";
    }
};

std::string Field(int width = kScheduleLineWidth) { return std::string(static_cast<size_t>(width), ' '); }

void WriteItemLine(int at, const std::string& text, int width = kScheduleLineWidth)
{
    std::string line = Field(width);
    PlaceItem(line, at, static_cast<int>(text.size()), text);
    WriteReportLine(line);
}

void WriteSectionHeading(const ReportSettings& settings, int16_t subproject)
{
    WriteLayoutLine(LayoutLineAt({1, 12, 36, 43, 51}));
    if (subproject > 1) WriteReportLine(" ");
    WriteReportLine("           Activity /");
    WriteReportLine(settings.durationInHours ? " Level  ID    Description          Dur(h) Start     End"
                                             : " Level  ID    Description          Dur(d) Start     End");
    WriteItemLine(2, std::string(57, '-'));
    if (settings.allProjects) WriteScheduleProjectTitle(subproject);
}

void WriteSummaryLine(const ReportSettings& settings, const TaskRecord& task)
{
    WriteLayoutLine(LayoutLineAt({1, 2, 12, 36, 43, 52}));
    const OutlineRowRecord row = GetRow(g_SubprojectFiles, task.Row + 1);
    std::string line = Field();
    PlaceItem(line, 2, 8, settings.rowWbsText ? settings.rowWbsText(row) : "");
    PlaceItem(line, 12, 20, Trim(row.Label));
    WriteReportLine(line);
}

// A predecessor slot's whole-project record and its subproject; false for a
// link that leads outside the project (a damaged record).
bool PredecessorPlace(int16_t value, int16_t subproject, long& record, int16_t& owner)
{
    record = value <= kStoreBlock ? StoreRecord(subproject, value) : static_cast<long>(value) - kStoreBlock;
    owner = static_cast<int16_t>((record - 1) / kStoreBlock + 1);
    return owner >= 1 && owner <= g_SubprojectCount;
}

void WritePredecessor(ScheduleContext& context, int16_t value, int16_t subproject)
{
    long record = 0;
    int16_t owner = 0;
    PredecessorPlace(value, subproject, record, owner);
    const TaskRecord task = GetTask(g_StoreFiles, record);
    WriteLayoutLine(LayoutLineAt({1, 3, 36, 42, 51}));
    std::string line = Field();
    PlaceItem(line, 3, 8, context.IdOf(owner, static_cast<int>(record - StoreRecord(owner, 1) + 1)));
    PlaceItem(line, 36, 5, StrInt(task.DurationDays));
    PlaceItem(line, 42, 9, FormatShortDate(task.StartDate));
    PlaceItem(line, 51, 9, FormatShortDate(task.EndDate));
    WriteReportLine(line);
    WriteLayoutLine(LayoutLineAt({1, 12, 36}));
    WriteColumnTextLine(Trim(task.Name), 2);
    if (value <= kStoreBlock) return;
    WriteLayoutLine(LayoutLineAt({1, 14}));
    std::string note = Field();
    PlaceItem(note, 14, 40, " [subproject " + Trim(g_Subprojects[static_cast<size_t>(owner)].Name) + "]");
    WriteReportLine(note);
}

void WritePredecessors(ScheduleContext& context, int16_t record, int16_t subproject)
{
    const TaskLinksRecord links = GetLinks(g_SubprojectFiles, record);
    bool any = false;
    for (int k = 1; k <= kPredecessorSlots; ++k) {
        const int16_t value = links.Slot[static_cast<size_t>(k)];
        long place = 0;
        int16_t owner = 0;
        if (value <= 0 || !PredecessorPlace(value, subproject, place, owner)) continue;
        if (!any) {
            WriteLayoutLine(LayoutLineAt({1, 3}));
            WriteItemLine(3, "Predecessors :");
            any = true;
        }
        WritePredecessor(context, value, subproject);
    }
    if (any) return;
    WriteLayoutLine(LayoutLineAt({1, 12}));
    WriteItemLine(12, "Predecessors : None");
}

void WritePersonnel(const AssignmentFields& slots)
{
    WriteLayoutLine(LayoutLineAt({1, 3, 60}));
    WriteItemLine(3, "Personnel:");
    WriteLayoutLine(LayoutLineAt({1, 12, 18, 60}));
    const int count = slots.Count(EntryKind::Resource);
    for (int j = 1; j <= count; ++j) {
        std::string line = Field();
        PlaceItem(line, 12, 5, Trim(FormatReportMoney(slots.Load(j))));
        PlaceItem(line, 18, 28, slots.Name(EntryKind::Resource, j));
        WriteReportLine(line);
    }
}

void WriteExpenditures(const AssignmentFields& slots)
{
    WriteLayoutLine(LayoutLineAt({1, 3, 60}));
    WriteItemLine(3, "Expenditures :");
    WriteLayoutLine(LayoutLineAt({1, 12, 18, 39, 51}));
    const int count = slots.Count(EntryKind::Expenditure);
    for (int j = 1; j <= count; ++j) {
        const ResourceRecord entry = slots.Entry(EntryKind::Expenditure, j);
        std::string line = Field();
        PlaceItem(line, 12, 5, StrSingle(entry.Quantity));
        PlaceItem(line, 18, 20, entry.Name);
        PlaceItem(line, 39, 1, "@");
        PlaceItem(line, 40, 10, MoneyField(entry.Cost.Value(), 10));
        PlaceItem(line, 51, 4, "each");
        WriteReportLine(line);
    }
}

void WriteNotesLine(const std::string& text, bool first)
{
    WriteLayoutLine(LayoutLineAt({1, 3}));
    if (first) WriteItemLine(3, "Notes/Comments :", kNotesLineWidth);
    WriteLayoutLine(LayoutLineAt({1, 12}));
    std::string line = Field(kNotesLineWidth);
    PlaceItem(line, 12, 58, text);
    WriteReportLine(line);
}

void WriteNotes(const std::string& notes)
{
    bool first = true;
    for (const std::string& line : ReportNotesLines(notes)) {
        WriteNotesLine(line, first);
        first = false;
    }
}

void WriteTaskBlocks(ScheduleContext& context, int16_t record, int16_t subproject)
{
    const auto& options = context.settings.dataOptions;
    AssignmentFields slots(g_SubprojectFiles.resources, record);
    if (options[kOptPredecessors]) WritePredecessors(context, record, subproject);
    if (options[kOptHeadcount] && slots.Count(EntryKind::Resource) > 0) WritePersonnel(slots);
    if (options[kOptExpenditures] && slots.Count(EntryKind::Expenditure) > 0) WriteExpenditures(slots);
    if (options[kOptNotes]) WriteNotes(GetNotes(g_SubprojectFiles, record).Text);
    if (options[kOptHeadcount] || options[kOptNotes] || options[kOptPredecessors] || options[kOptExpenditures] ||
        options[kOptShowHours])
        WriteReportLine(" ");
}

// The section of subproject s, loaded into the edited set.
void WriteSection(ScheduleContext& context, int16_t subproject)
{
    const ReportSettings& settings = context.settings;
    WriteSectionHeading(settings, subproject);
    const std::vector<std::string>& ids = context.IdsOf(subproject);
    const TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    int lastRow = -1;
    for (const int16_t record : index.InNumberOrder()) {
        if (!TaskPassesReportFilter(settings, record)) continue;
        const TaskRecord task = GetTask(g_SubprojectFiles, record);
        if (task.Row + 1 > lastRow) {
            lastRow = task.Row + 1;
            if (settings.dataOptions[kOptSummaryLine]) WriteSummaryLine(settings, task);
        }
        WriteScheduleTaskLines(settings, task, ids[static_cast<size_t>(record)]);
        WriteTaskBlocks(context, record, subproject);
    }
}

}  // namespace

void BuildProjectScheduleReport(const ReportSettings& settings)
{
    BeginReport();
    int16_t edited = g_CurrentSubproject;
    ScheduleContext context{settings, {}};
    for (int16_t s : ReportListedSubprojects(settings)) {
        g_CurrentSubproject = s;
        LoadSubproject(s);
        WriteSection(context, s);
    }
    g_CurrentSubproject = edited;
    if (edited >= 1 && edited <= g_SubprojectCount) LoadSubproject(edited);
    FinishReportBuffer();
}

}  // namespace tw
