/*
 * Writes the project data text report through settings.writeLine, and exports helpers for its
 * lines. For each reported subproject, ProjectDataWriter writes an optional paper heading, a
 * subproject caption under All SubProjects and the task column headings. It then writes each task
 * in task-number order. A task starts a row group when its outline row passes the last one seen.
 * Under the task come, as the boxes ask, its times, predecessors, personnel, expenditures and
 * notes. subproject_ and lastRow_ carry state from WriteSubproject to the task writers.
 */
#include "reports/builders/ProjectDataReport.h"

#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "costs/Money.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ShortDates.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

namespace tw {

namespace {

// kLineWidth is where the End column ends (51 + 9). Note lines run to 70, the end of kNote (12 +
// 58).
constexpr size_t kLineWidth = 60;
constexpr size_t kNoteLineWidth = 70;
// A note line breaks at the first blank once 40 characters have been counted.
constexpr size_t kNoteBreakCount = 40;
// Predecessor slots 1..5 are read.
constexpr int kPredecessorSlots = 5;
constexpr int kWrapWidth = 20;
constexpr size_t kWrapLines = 4;

// The heading block on paper. The title is cut at its width but not padded.
constexpr ReportColumn kTitle{2, 40};
constexpr ReportColumn kProjectCaption{2};
constexpr ReportColumn kProject{11, 20};
constexpr ReportColumn kDateCaption{37};
constexpr ReportColumn kToday{43, 18};
constexpr ReportColumn kTodayRule{kToday.start, 16};
constexpr ReportColumn kHeadingRule{1, 58};
// A subproject's block under "All SubProjects".
constexpr ReportColumn kSubprojectCaption{2};
constexpr ReportColumn kSubproject{14, 20};

// The task lines' columns; their heading has no rule.
//                                    item {start, width, side, kind}                    heading         over          heading shift
constexpr HeadedColumn kLevel         {{ 2,  8},                                          "Level"};
constexpr HeadedColumn kActivity      {{12, 20},                                          "Description",  "Activity /"};
constexpr HeadedColumn kDuration      {{35,  6, ColumnAlign::Right, ColumnKind::Figure},  "Dur(d)",       "",           1};
constexpr HeadedColumn kStart         {{42,  9, ColumnAlign::Right},                      "Start",        "",           1};
constexpr HeadedColumn kEnd           {{51,  9, ColumnAlign::Right},                      "End"};
constexpr HeadedColumn kTaskColumns[] = {kLevel, kActivity, kDuration, kStart, kEnd};
// The heading again before a later row group puts "End" a place further right
// on a line a place shorter; kept as the report has always printed it.
constexpr HeadedColumn kEndAgain{kEnd.item, "End", "", 1};
constexpr HeadedColumn kTaskColumnsAgain[] = {kLevel, kActivity, kDuration, kStart, kEndAgain};
// The repeated heading line is one place shorter than a task line: 59.
constexpr size_t kHeadingAgainWidth = kLineWidth - 1;
constexpr ReportColumn kCriticalMark{1};
constexpr ReportColumn kRowGroupRule{2, 57};
constexpr ReportColumn kTaskRule{9, 50};

// The lines under a task: a caption at the detail column, then its entries.
//   predecessors: id, name (wrapped), duration, start, end; an interlock's subproject
constexpr ReportColumn kDetailCaption{12};
constexpr ReportColumn kPredecessorId{3, 8};
// A wrapped predecessor name fills columns 12–31 and ends before the duration at 36.
constexpr ReportColumn kPredecessorName{12, kWrapWidth};
constexpr ReportColumn kPredecessorDuration{36, 5, ColumnAlign::Left, ColumnKind::Figure};
constexpr ReportColumn kPredecessorStart{42, 9};
constexpr ReportColumn kPredecessorEnd{51, 9};
constexpr ReportColumn kInterlock{14, 40};
//   personnel: load, name; expenditures: quantity, name, "@", cost each, "each"; notes
constexpr ReportColumn kLoad{12, 5, ColumnAlign::Left, ColumnKind::Figure};
constexpr ReportColumn kPersonName{18, 28};
constexpr ReportColumn kQuantity{12, 5, ColumnAlign::Left, ColumnKind::Figure};
constexpr ReportColumn kExpenditureName{18, 20};
constexpr ReportColumn kAt{39};
constexpr ReportColumn kCostEach{40, 10, ColumnAlign::Right};
constexpr ReportColumn kEach{51};
constexpr ReportColumn kNote{12, 58};

// A name broken at blanks into lines of at most `width`; a word longer than a
// line is cut. At most four lines.
std::vector<std::string> WrapName(const std::string& text, size_t width)
{
    // The first word fills this empty line. An empty text returns a single empty line.
    std::vector<std::string> lines{""};
    size_t at = 0;
    // The loop may open a fifth line before it stops; that line is cut off below.
    while (at < text.size() && lines.size() <= kWrapLines) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        // Example at width 20: "Install main pump housing" fills 7, then 12, then 17 places. It
        // gives "Install main pump" and "housing", since 17 + 1 + 7 = 25 exceeds 20.
        const std::string word = text.substr(at, std::min(end - at, width));
        std::string& line = lines.back();
        if (line.empty()) line = word;
        else if (line.size() + 1 + word.size() <= width) line += " " + word;
        else lines.push_back(word);
        // Steps past the blank; after the last word this passes the end and stops the loop.
        at = end + 1;
    }
    if (lines.size() > kWrapLines) lines.resize(kWrapLines);
    return lines;
}

// Writes every line through settings.writeLine. WriteSubproject sets subproject_ and lastRow_,
// which WriteTask, WriteRowGroupStart and WritePredecessors then read, so tasks must be written
// through WriteSubproject.
class ProjectDataWriter {
public:
    explicit ProjectDataWriter(const TextReportSettings& settings) : settings_(settings) {}
    void Write();

private:
    void Line(const std::string& text) const { settings_.writeLine(text); }
    bool AnyInclude() const
    {
        return settings_.headcount || settings_.notes || settings_.predecessors || settings_.expenditures;
    }
    void WriteSubproject(int16_t subproject);
    void WriteHeading() const;
    void WriteTask(int16_t record);
    void WriteRowGroupStart(int16_t record, int row);
    void WriteTaskLine(int16_t record, const TaskRecord& task) const;
    void WriteTimes(const TaskRecord& task) const;
    void WritePredecessors(int16_t subproject, int16_t record) const;
    void WritePredecessor(long storeRecord, int16_t subproject) const;
    void WritePersonnel(const TaskResourceRecord& slots) const;
    void WriteExpenditures(const TaskResourceRecord& slots) const;
    void WriteNotes(int16_t record) const;

    const TextReportSettings& settings_;
    int16_t subproject_ = 0;
    // The 1-based outline row of the last row group started. -1 makes the first task of a
    // subproject start a group for any row of -1 or more.
    int lastRow_ = -1;
};

void ProjectDataWriter::Write()
{
    ForEachReportedSubproject(settings_.allSubprojects, [this](int16_t s) { WriteSubproject(s); });
}

void ProjectDataWriter::WriteSubproject(int16_t subproject)
{
    subproject_ = subproject;
    lastRow_ = -1;
    // The paper heading is left out when the report goes to the screen.
    if (!settings_.toScreen) WriteHeading();
    if (settings_.allSubprojects)
        for (const std::string& line : SubprojectHeadingLines(g_Subprojects[static_cast<size_t>(subproject)].Name))
            Line(line);
    Line(HeadingLine(kTaskColumns, HeadingPart::Over, kLineWidth));
    Line(HeadingLine(kTaskColumns, HeadingPart::Heading, kLineWidth));
    // The index spans records 1..g_TaskCount of the loaded subproject, and the tasks go out in
    // task-number order.
    TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    for (int16_t record : index.InNumberOrder()) WriteTask(record);
}

void ProjectDataWriter::WriteHeading() const
{
    Line(" ");
    Line(ItemsLine(0, {{HeadingOf(kTitle), Trim(settings_.title).substr(0, static_cast<size_t>(kTitle.width))}}));
    Line(ItemsLine(kLineWidth, {{kProjectCaption, "Project:"},
                                {kProject, NameAsText(g_ProjectName)},
                                {kDateCaption, "Date:"},
                                {kToday, FormatShortDate(settings_.today)}}));
    // Rules go under the project name and under the date, 16 of the date's 18 places.
    Line(ItemsLine(kLineWidth, {RuleItem(kProject), RuleItem(kTodayRule)}));
    Line(" ");
    Line(ItemsLine(0, {RuleItem(kHeadingRule)}));
    Line(" ");
}

void ProjectDataWriter::WriteTask(int16_t record)
{
    const TaskRecord task = GetTask(g_SubprojectFiles, record);
    // A task whose 1-based row lies past lastRow_ opens a row group. Any other task gets a
    // separating rule, but only when an include box adds lines under tasks.
    if (task.Row + 1 > lastRow_) WriteRowGroupStart(record, task.Row + 1);
    else if (AnyInclude()) Line(ItemsLine(0, {RuleItem(kTaskRule)}));
    WriteTaskLine(record, task);
    // Times need both the box and g_HoursMode.
    if (settings_.showHours && g_HoursMode) WriteTimes(task);
    if (settings_.predecessors) WritePredecessors(subproject_, record);
    // The slots are read once, for both personnel and expenditures.
    if (settings_.headcount || settings_.expenditures) {
        const TaskResourceRecord slots = GetTaskResources(g_SubprojectFiles, record);
        if (settings_.headcount) WritePersonnel(slots);
        if (settings_.expenditures) WriteExpenditures(slots);
    }
    if (settings_.notes) WriteNotes(record);
}

// The lines before the first task of outline row `row` (1-based).
void ProjectDataWriter::WriteRowGroupStart(int16_t record, int row)
{
    lastRow_ = row;
    // With pageBreak, each row group from the second on repeats the column heading.
    if (settings_.pageBreak && lastRow_ >= 2) Line(HeadingLine(kTaskColumnsAgain, HeadingPart::Heading, kHeadingAgainWidth));
    Line(ItemsLine(0, {RuleItem(kRowGroupRule)}));
    if (!settings_.summaryLine) return;
    // The summary line takes its level from the rowWbs callback (blank without one) and its text
    // from the row's label.
    Line(ItemsLine(kLineWidth, {{kLevel.item, settings_.rowWbs ? settings_.rowWbs(record) : ""},
                                {kActivity.item, Trim(GetRow(g_SubprojectFiles, lastRow_).Label)}}));
}

void ProjectDataWriter::WriteTaskLine(int16_t record, const TaskRecord& task) const
{
    // The id comes from the taskId callback when one is set, else from the task number. A critical
    // task gets "*" in column 1.
    Line(ItemsLine(kLineWidth, {{kLevel.item, settings_.taskId ? settings_.taskId(record) : std::to_string(task.Number)},
                                {kActivity.item, Trim(task.Name)},
                                {kDuration.item, DaysDurationText(task.DurationDays, task.DurationSlots)},
                                {kStart.item, FormatShortDate(task.StartDate)},
                                {kEnd.item, FormatShortDate(task.EndDate)},
                                {kCriticalMark, task.Critical ? "*" : ""}}));
}

void ProjectDataWriter::WriteTimes(const TaskRecord& task) const
{
    Line(TaskTimesLine(task, kStart.item, kEnd.item, kLineWidth));
}

void ProjectDataWriter::WritePredecessors(int16_t subproject, int16_t record) const
{
    const TaskLinksRecord links = GetLinks(g_SubprojectFiles, record);
    bool any = false;
    for (int k = 1; k <= kPredecessorSlots; ++k) {
        const int16_t value = links.Slot[static_cast<size_t>(k)];
        if (value <= 0) continue;
        if (!any) Line(ItemsLine(kLineWidth, {{kDetailCaption, "Predecessors :"}}));
        any = true;
        // A slot of kStoreBlock or less is a task number in the same subproject. A larger slot is
        // a store record offset by kStoreBlock, and its subproject comes from blocks of
        // kStoreBlock records. For example, kStoreBlock + 1 gives record 1 in subproject 1, and 2
        // × kStoreBlock + 1 gives record kStoreBlock + 1 in subproject 2.
        WritePredecessor(value <= kStoreBlock ? StoreRecord(subproject, value) : value - kStoreBlock,
                         value <= kStoreBlock ? int16_t{0} : static_cast<int16_t>((value - kStoreBlock - 1) / kStoreBlock + 1));
    }
    // When no slot is positive, the caption itself reads None.
    if (!any) Line(ItemsLine(kLineWidth, {{kDetailCaption, "Predecessors : None"}}));
}

// An interlock names the subproject its predecessor lies in (0: the same one).
void ProjectDataWriter::WritePredecessor(long storeRecord, int16_t subproject) const
{
    const TaskRecord task = GetTask(g_StoreFiles, storeRecord);
    const std::vector<std::string> name = WrapName(Trim(task.Name), kWrapWidth);
    // Only the first wrapped line of the name shares the figures. The duration shows whole days
    // only, unlike the task line.
    Line(ItemsLine(kLineWidth,
                   {{kPredecessorId, settings_.storedTaskId ? settings_.storedTaskId(storeRecord) : StrInt(task.Number)},
                    {kPredecessorName, name[0]},
                    {kPredecessorDuration, StrInt(task.DurationDays)},
                    {kPredecessorStart, FormatShortDate(task.StartDate)},
                    {kPredecessorEnd, FormatShortDate(task.EndDate)}}));
    for (size_t k = 1; k < name.size(); ++k)
        if (!name[k].empty()) Line(ItemsLine(kLineWidth, {{kPredecessorName, name[k]}}));
    // The interlock line is written only for subproject numbers 1..g_SubprojectCount, so 0 writes
    // none.
    if (subproject > 0 && subproject <= g_SubprojectCount)
        Line(ItemsLine(kLineWidth,
                       {{kInterlock, " [subproject " + Trim(g_Subprojects[static_cast<size_t>(subproject)].Name) + "]"}}));
}

void ProjectDataWriter::WritePersonnel(const TaskResourceRecord& slots) const
{
    if (slots.ResourceCount == 0) return;
    Line(ItemsLine(kLineWidth, {{kDetailCaption, "Personnel :"}}));
    // Slots are read from 1 and stop at ResourceCount or below kSlots, whichever comes first.
    for (int k = 1; k <= slots.ResourceCount && k < TaskResourceRecord::kSlots; ++k)
        Line(ItemsLine(kLineWidth, {{kLoad, TrimLeft(StrSingle(slots.EffectiveLoad[static_cast<size_t>(k)]))},
                                    {kPersonName, slots.Resources[static_cast<size_t>(k)].Name}}));
}

void ProjectDataWriter::WriteExpenditures(const TaskResourceRecord& slots) const
{
    if (slots.ExpenditureCount == 0) return;
    Line(ItemsLine(kLineWidth, {{kDetailCaption, "Expenditures :"}}));
    // Uses the same bounds as personnel: ExpenditureCount, and below kSlots.
    for (int k = 1; k <= slots.ExpenditureCount && k < TaskResourceRecord::kSlots; ++k) {
        const ResourceRecord& entry = slots.Expenditures[static_cast<size_t>(k)];
        Line(ItemsLine(kLineWidth, {{kQuantity, StrSingle(entry.Quantity)},
                                    {kExpenditureName, entry.Name},
                                    {kAt, "@"},
                                    AmountItem(kCostEach, entry.Cost.Value(), kMoneyWithCents),
                                    {kEach, "each"}}));
    }
}

void ProjectDataWriter::WriteNotes(int16_t record) const
{
    const std::vector<std::string> lines = ProjectDataNoteLines(GetNotes(g_SubprojectFiles, record).Text);
    // A task with no note lines gets no caption either.
    if (lines.empty()) return;
    Line(ItemsLine(kLineWidth, {{kDetailCaption, "Notes/Comments :"}}));
    for (const std::string& text : lines) Line(ItemsLine(kNoteLineWidth, {{kNote, text}}));
}

}  // namespace

std::string TaskTimesLine(const TaskRecord& task, const ReportColumn& start, const ReportColumn& end, size_t length)
{
    // A task whose days and slots sum to less than one is passed as a milestone (-1). The start
    // passes 0 and the end -1 as the third argument.
    const int16_t milestone = task.DurationDays + task.DurationSlots < 1 ? -1 : 0;
    return ItemsLine(length, {{start, WorkSlotToTimeText(task.StartSlot, task.StartDate, 0, milestone)},
                              {end, WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, milestone)}});
}

std::vector<std::string> ProjectDataNoteLines(const std::string& notes)
{
    // A notes record never written holds zero bytes: they end the notes.
    const std::string text = TrimTrailingSpaces(notes.substr(0, notes.find('\0')));
    std::vector<std::string> lines;
    std::string line;
    size_t counted = 0;
    // A newline ends a line even when that line is empty, so blank note lines are kept. A carriage
    // return counts toward the 40 but is not kept.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            counted = 0;
            continue;
        }
        ++counted;
        if (c != '\r') line += c;
        // Example: in a 50-character line, the first blank at or after the 40th counted character
        // ends the line, and the blank stays at its end.
        if (c == ' ' && (counted >= kNoteBreakCount || i + 1 == text.size())) {
            lines.push_back(line);
            line.clear();
            counted = 0;
        }
    }
    // Keeps a last line that no newline or blank ended.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> SubprojectHeadingLines(const std::string& name)
{
    // Returns three lines: the caption with the trimmed name, a rule under the name's 20 places,
    // and a blank line.
    return {ItemsLine(kLineWidth, {{kSubprojectCaption, "Subproject:"}, {kSubproject, Trim(name)}}),
            ItemsLine(kLineWidth, {RuleItem(kSubproject)}), " "};
}

// Builds a writer bound to these settings and writes every reported subproject.
void WriteProjectDataReport(const TextReportSettings& settings) { ProjectDataWriter(settings).Write(); }

}  // namespace tw
