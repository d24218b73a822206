/*
 * Builds the Project Schedule report into the report buffer, one section per listed subproject.
 * BuildProjectScheduleReport loads each subproject into the edited set in turn and points
 * g_CurrentSubproject at it. Afterwards it restores and reloads the subproject that was being
 * edited. WriteSection walks the loaded subproject's tasks in task-number order; for each task
 * that passes the filter it writes an optional outline-row summary line, the schedule lines and
 * the blocks the data options ask for. Each group of lines follows a layout line that sets its
 * column starts. A ScheduleContext shared by all sections caches display numbers per subproject,
 * so a predecessor in another subproject can be numbered without loading it.
 */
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

// Both the notes label and the notes text lines are this wide, not kScheduleLineWidth.
constexpr int kNotesLineWidth = 70;
// Slots 1 through 5 of a links record are read; slot 0 is never looked at.
constexpr int kPredecessorSlots = 5;

// The columns besides the task lines' own (ScheduleLines.h): the heading rule,
// the summary line, and the blocks under a task (each a label, then its entries).
constexpr ReportColumn kHeadingRule{2, 57};
constexpr ReportColumn kSummaryWbs{kScheduleId.start, 8};
constexpr ReportColumn kSummaryLabel{kScheduleName.start, 20};
constexpr ReportColumn kSummaryEdge{52};
constexpr ReportColumn kBlockLabel{3};
constexpr ReportColumn kBlockBody{12};
constexpr ReportColumn kBlockEdge{60};
constexpr ReportColumn kPredecessorId{kBlockLabel.start, 8};
// The duration is a left-aligned figure five wide, shared by the predecessor number line and its
// name line.
constexpr ReportColumn kPredecessorDuration{kScheduleHeadingDuration.start, 5, ColumnAlign::Left, ColumnKind::Figure};
constexpr ReportColumn kPredecessorStart{kScheduleStart.start, 9};
constexpr ReportColumn kPredecessorEnd{kScheduleEnd.start, 9};
// Holds the " [subproject name]" note under a predecessor addressed by whole-store record.
constexpr ReportColumn kPredecessorSubproject{14, 40};
constexpr ReportColumn kEntryQuantity{kBlockBody.start, 5, ColumnAlign::Left, ColumnKind::Figure};
constexpr ReportColumn kPersonName{18, 28};
constexpr ReportColumn kExpenditureName{kPersonName.start, 20};
// The "@", right-aligned unit cost and "each" columns make up the tail of an expenditure line.
constexpr ReportColumn kExpenditureAt{39, 1};
constexpr ReportColumn kExpenditureEach{40, 10, ColumnAlign::Right};
constexpr ReportColumn kExpenditureUnit{51, 4};
constexpr ReportColumn kNotesText{kBlockBody.start, 58};

// Column starts of the predecessor's number, duration and dates line; its name goes on a separate
// column-text line.
constexpr ReportColumn kPredecessorLine[] = {kLineStartColumn, kPredecessorId, kPredecessorDuration, kPredecessorStart,
                                             kPredecessorEnd};
constexpr ReportColumn kPredecessorNameLine[] = {kLineStartColumn, kScheduleName, kPredecessorDuration};

// What a section needs besides the loaded subproject: display numbers of every
// subproject a predecessor may come from, read once each.
struct ScheduleContext {
    // Held by reference, so the caller's settings must outlive the context;
    // BuildProjectScheduleReport's parameter does.
    const ReportSettings& settings;
    // Keyed by subproject number; each list is indexed by task number.
    std::map<int16_t, std::vector<std::string>> ids;

    // Reads a subproject's numbers on first request and then returns the cached list. The
    // reference stays valid because std::map never moves its nodes on insert.
    const std::vector<std::string>& IdsOf(int16_t subproject)
    {
        auto it = ids.find(subproject);
        if (it == ids.end()) it = ids.emplace(subproject, ReportTaskIds(settings, subproject)).first;
        return it->second;
    }
    std::string IdOf(int16_t subproject, int task)
    {
        const std::vector<std::string>& list = IdsOf(subproject);
        // Gives "" for task 0, negative numbers or numbers at or past the list's size, rather than
        // indexing out of range.
        return task >= 1 && static_cast<size_t>(task) < list.size() ? list[static_cast<size_t>(task)] : "";
    }
};

std::string Field(int width = kScheduleLineWidth) { return std::string(static_cast<size_t>(width), ' '); }

void WriteItemLine(const ReportColumn& column, const std::string& text, int width = kScheduleLineWidth)
{
    std::string line = Field(width);
    PlaceItem(line, column, text);
    WriteReportLine(line);
}

// The blank line goes by subproject number, not by position: a report listing only subproject 3
// still starts with one.
void WriteSectionHeading(const ReportSettings& settings, int16_t subproject)
{
    WriteLayoutLine(LayoutLine(kScheduleHeadingColumns));
    if (subproject > 1) WriteReportLine(" ");
    WriteReportLine("           Activity /");
    WriteReportLine(settings.durationInHours ? " Level  ID    Description          Dur(h) Start     End"
                                             : " Level  ID    Description          Dur(d) Start     End");
    WriteItemLine(kHeadingRule, Rule(kHeadingRule));
    if (settings.allProjects) WriteScheduleProjectTitle(subproject);
}

void WriteSummaryLine(const ReportSettings& settings, const TaskRecord& task)
{
    WriteLayoutLine(
        LayoutLine({kLineStartColumn, kSummaryWbs, kSummaryLabel, kScheduleHeadingDuration, kScheduleHeadingStart, kSummaryEdge}));
    // Row records are read at task.Row + 1.
    const OutlineRowRecord row = GetRow(g_SubprojectFiles, task.Row + 1);
    std::string line = Field();
    // The WBS column stays blank when the settings carry no rowWbsText callback.
    PlaceItem(line, kSummaryWbs, settings.rowWbsText ? settings.rowWbsText(row) : "");
    PlaceItem(line, kSummaryLabel, Trim(row.Label));
    WriteReportLine(line);
}

// A predecessor slot's whole-project record and its subproject; false for a
// link that leads outside the project (a damaged record).
bool PredecessorPlace(int16_t value, int16_t subproject, long& record, int16_t& owner)
{
    // A value up to kStoreBlock is a task number within the current subproject. A larger value,
    // less kStoreBlock, is already a whole-store record.
    record = value <= kStoreBlock ? StoreRecord(subproject, value) : static_cast<long>(value) - kStoreBlock;
    // Each run of kStoreBlock records is one subproject: records 1 to kStoreBlock give owner 1,
    // and record kStoreBlock + 1 gives owner 2.
    owner = static_cast<int16_t>((record - 1) / kStoreBlock + 1);
    return owner >= 1 && owner <= g_SubprojectCount;
}

void WritePredecessor(ScheduleContext& context, int16_t value, int16_t subproject)
{
    long record = 0;
    int16_t owner = 0;
    // The result is not checked here because WritePredecessors passes only values that returned
    // true.
    PredecessorPlace(value, subproject, record, owner);
    // Read from the whole store, since the owner need not be the loaded subproject.
    const TaskRecord task = GetTask(g_StoreFiles, record);
    WriteLayoutLine(LayoutLine(kPredecessorLine));
    std::string line = Field();
    // Converts the store record back to a task number within its owner to look up that owner's
    // display number.
    PlaceItem(line, kPredecessorId, context.IdOf(owner, static_cast<int>(record - StoreRecord(owner, 1) + 1)));
    PlaceItem(line, kPredecessorDuration, StrInt(task.DurationDays));
    PlaceItem(line, kPredecessorStart, FormatShortDate(task.StartDate));
    PlaceItem(line, kPredecessorEnd, FormatShortDate(task.EndDate));
    WriteReportLine(line);
    WriteLayoutLine(LayoutLine(kPredecessorNameLine));
    // The name becomes a column-text line in kScheduleName's column of the layout just written.
    WriteColumnTextLine(Trim(task.Name), ColumnNumber(kPredecessorNameLine, kScheduleName));
    // Local links get no note. Any value above kStoreBlock gets one, even when it leads back into
    // this subproject.
    if (value <= kStoreBlock) return;
    WriteLayoutLine(LayoutLine({kLineStartColumn, kPredecessorSubproject}));
    std::string note = Field();
    // g_Subprojects is indexed directly by subproject number.
    PlaceItem(note, kPredecessorSubproject, " [subproject " + Trim(g_Subprojects[static_cast<size_t>(owner)].Name) + "]");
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
        // Empty (zero), negative and out-of-project slots are passed over silently.
        if (value <= 0 || !PredecessorPlace(value, subproject, place, owner)) continue;
        // The label is written once, just before the first printable predecessor.
        if (!any) {
            WriteLayoutLine(LayoutLine({kLineStartColumn, kBlockLabel}));
            WriteItemLine(kBlockLabel, "Predecessors :");
            any = true;
        }
        WritePredecessor(context, value, subproject);
    }
    // With no printable slot the block is a single "Predecessors : None" line in the body column.
    if (any) return;
    WriteLayoutLine(LayoutLine({kLineStartColumn, kBlockBody}));
    WriteItemLine(kBlockBody, "Predecessors : None");
}

void WritePersonnel(const AssignmentFields& slots)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kBlockLabel, kBlockEdge}));
    WriteItemLine(kBlockLabel, "Personnel:");
    WriteLayoutLine(LayoutLine({kLineStartColumn, kEntryQuantity, kPersonName, kBlockEdge}));
    const int count = slots.Count(EntryKind::Resource);
    for (int j = 1; j <= count; ++j) {
        std::string line = Field();
        // The load is formatted through the report money formatter and trimmed before placing.
        PlaceItem(line, kEntryQuantity, Trim(FormatReportMoney(slots.Load(j))));
        PlaceItem(line, kPersonName, slots.Name(EntryKind::Resource, j));
        WriteReportLine(line);
    }
}

void WriteExpenditures(const AssignmentFields& slots)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kBlockLabel, kBlockEdge}));
    WriteItemLine(kBlockLabel, "Expenditures :");
    WriteLayoutLine(LayoutLine({kLineStartColumn, kEntryQuantity, kExpenditureName, kExpenditureAt, kExpenditureUnit}));
    const int count = slots.Count(EntryKind::Expenditure);
    for (int j = 1; j <= count; ++j) {
        const ResourceRecord entry = slots.Entry(EntryKind::Expenditure, j);
        std::string line = Field();
        PlaceItem(line, kEntryQuantity, StrSingle(entry.Quantity));
        PlaceItem(line, kExpenditureName, entry.Name);
        PlaceItem(line, kExpenditureAt, "@");
        // MoneyItem builds the placed item from the column and cost, right-aligned within ten
        // characters.
        PlaceItem(line, MoneyItem(kExpenditureEach, entry.Cost.Value()));
        PlaceItem(line, kExpenditureUnit, "each");
        WriteReportLine(line);
    }
}

void WriteNotesLine(const std::string& text, bool first)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kBlockLabel}));
    // Only the first notes line carries the label; later lines repeat just the layout and text.
    if (first) WriteItemLine(kBlockLabel, "Notes/Comments :", kNotesLineWidth);
    WriteLayoutLine(LayoutLine({kLineStartColumn, kNotesText}));
    std::string line = Field(kNotesLineWidth);
    PlaceItem(line, kNotesText, text);
    WriteReportLine(line);
}

void WriteNotes(const std::string& notes)
{
    bool first = true;
    // If ReportNotesLines yields no lines, nothing is written, not even the label.
    for (const std::string& line : ReportNotesLines(notes)) {
        WriteNotesLine(line, first);
        first = false;
    }
}

void WriteTaskBlocks(ScheduleContext& context, int16_t record, int16_t subproject)
{
    const auto& options = context.settings.dataOptions;
    // Read once and shared by the personnel and expenditure checks and blocks.
    AssignmentFields slots(g_SubprojectFiles.resources, record);
    // Predecessors print whenever the option is on, even as "None". Personnel and expenditures
    // print only when the task has such entries.
    if (options[kOptPredecessors]) WritePredecessors(context, record, subproject);
    if (options[kOptHeadcount] && slots.Count(EntryKind::Resource) > 0) WritePersonnel(slots);
    if (options[kOptExpenditures] && slots.Count(EntryKind::Expenditure) > 0) WriteExpenditures(slots);
    if (options[kOptNotes]) WriteNotes(GetNotes(g_SubprojectFiles, record).Text);
    // The closing blank line follows whenever any block option or show-hours is on, even if no
    // block printed for this task.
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
    // Indexes the loaded records 1 to g_TaskCount by task number.
    const TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    // Starting at -1 makes the first listed task always open a summary line.
    int lastRow = -1;
    for (const int16_t record : index.InNumberOrder()) {
        if (!TaskPassesReportFilter(settings, record)) continue;
        const TaskRecord task = GetTask(g_SubprojectFiles, record);
        // A summary opens only when the row number rises. Rows 1, 1, 2, 1 give summaries before
        // the first and third tasks, and the return to row 1 gets none.
        if (task.Row + 1 > lastRow) {
            lastRow = task.Row + 1;
            if (settings.dataOptions[kOptSummaryLine]) WriteSummaryLine(settings, task);
        }
        // The display-number list is indexed by record, as ReportTaskIds returns it.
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
        // The current subproject is set before loading, so the filter and lines read the section's
        // own subproject.
        g_CurrentSubproject = s;
        LoadSubproject(s);
        WriteSection(context, s);
    }
    g_CurrentSubproject = edited;
    // Reloads only a subproject number that still exists; otherwise the last listed subproject
    // stays loaded.
    if (edited >= 1 && edited <= g_SubprojectCount) LoadSubproject(edited);
    // Writes the line count into record 1 of the buffer.
    FinishReportBuffer();
}

}  // namespace tw
