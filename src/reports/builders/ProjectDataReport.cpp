#include "reports/builders/ProjectDataReport.h"

#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "costs/Money.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ShortDates.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

constexpr size_t kLineWidth = 60;
constexpr size_t kNoteLineWidth = 70;
constexpr size_t kNoteBreakCount = 40;
constexpr int kPredecessorSlots = 5;
constexpr int kWrapWidth = 20;
constexpr size_t kWrapLines = 4;

std::string Blank(size_t width = kLineWidth) { return std::string(width, ' '); }

// The line with one text placed on it.
std::string LineWith(int at, int width, const std::string& text, size_t length = kLineWidth)
{
    std::string line = Blank(length);
    PlaceReportText(line, at, width, text);
    return line;
}

// A name broken at blanks into lines of at most `width`; a word longer than a
// line is cut. At most four lines.
std::vector<std::string> WrapName(const std::string& text, size_t width)
{
    std::vector<std::string> lines{""};
    size_t at = 0;
    while (at < text.size() && lines.size() <= kWrapLines) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, std::min(end - at, width));
        std::string& line = lines.back();
        if (line.empty()) line = word;
        else if (line.size() + 1 + word.size() <= width) line += " " + word;
        else lines.push_back(word);
        at = end + 1;
    }
    if (lines.size() > kWrapLines) lines.resize(kWrapLines);
    return lines;
}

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
    void WriteTaskLine(int16_t record, const TaskRecord& task) const;
    void WriteTimes(const TaskRecord& task) const;
    void WritePredecessors(int16_t subproject, int16_t record) const;
    void WritePredecessor(long storeRecord, int16_t subproject) const;
    void WritePersonnel(const TaskResourceRecord& slots) const;
    void WriteExpenditures(const TaskResourceRecord& slots) const;
    void WriteNotes(int16_t record) const;

    const TextReportSettings& settings_;
    int16_t subproject_ = 0;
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
    if (!settings_.toScreen) WriteHeading();
    if (settings_.allSubprojects)
        for (const std::string& line : SubprojectHeadingLines(g_Subprojects[static_cast<size_t>(subproject)].Name))
            Line(line);
    Line("           Activity /                                       ");
    Line(" Level     Description             Dur(d) Start   End       ");
    TaskNumberIndex index(g_SubprojectFiles, 1, g_TaskCount);
    for (int16_t record : index.InNumberOrder()) WriteTask(record);
}

void ProjectDataWriter::WriteHeading() const
{
    Line(" ");
    Line(" " + Trim(settings_.title).substr(0, 40));
    std::string project = " Project:                           Date:                   ";
    PlaceReportText(project, 11, 20, g_ProjectName);
    PlaceReportText(project, 43, 20, FormatShortDate(settings_.today));
    Line(project);
    Line("          --------------------            ----------------  ");
    Line(" ");
    Line(std::string(58, '-'));
    Line(" ");
}

void ProjectDataWriter::WriteTask(int16_t record)
{
    const TaskRecord task = GetTask(g_SubprojectFiles, record);
    if (task.Row + 1 > lastRow_) {
        lastRow_ = task.Row + 1;
        if (settings_.pageBreak && lastRow_ >= 2) Line(" Level     Description             Dur(d) Start    End     ");
        Line(" " + std::string(57, '-'));
        if (settings_.summaryLine) {
            std::string summary = LineWith(2, 8, settings_.rowWbs ? settings_.rowWbs(record) : "");
            PlaceReportText(summary, 12, 20, Trim(GetRow(g_SubprojectFiles, lastRow_).Label));
            Line(summary);
        }
    } else if (AnyInclude()) {
        Line("        " + std::string(50, '-'));
    }
    WriteTaskLine(record, task);
    if (settings_.showHours && g_HoursMode) WriteTimes(task);
    if (settings_.predecessors) WritePredecessors(subproject_, record);
    if (settings_.headcount || settings_.expenditures) {
        const TaskResourceRecord slots = GetTaskResources(g_SubprojectFiles, record);
        if (settings_.headcount) WritePersonnel(slots);
        if (settings_.expenditures) WriteExpenditures(slots);
    }
    if (settings_.notes) WriteNotes(record);
}

void ProjectDataWriter::WriteTaskLine(int16_t record, const TaskRecord& task) const
{
    std::string line = Blank();
    PlaceReportText(line, 2, 8, settings_.taskId ? settings_.taskId(record) : std::to_string(task.Number));
    PlaceReportText(line, 12, 20, Trim(task.Name));
    PlaceReportText(line, 35, 6, FormatRightAligned(DaysDurationText(task.DurationDays, task.DurationSlots), 6));
    PlaceReportText(line, 42, 9, FormatRightAligned(FormatShortDate(task.StartDate), 9));
    PlaceReportText(line, 51, 9, FormatRightAligned(FormatShortDate(task.EndDate), 9));
    if (task.Critical) PlaceReportText(line, 1, 1, "*");
    Line(line);
}

void ProjectDataWriter::WriteTimes(const TaskRecord& task) const { Line(TaskTimesLine(task, 42, 51, 9, kLineWidth)); }

void ProjectDataWriter::WritePredecessors(int16_t subproject, int16_t record) const
{
    const TaskLinksRecord links = GetLinks(g_SubprojectFiles, record);
    bool any = false;
    for (int k = 1; k <= kPredecessorSlots; ++k) {
        const int16_t value = links.Slot[static_cast<size_t>(k)];
        if (value <= 0) continue;
        if (!any) Line(LineWith(12, 14, "Predecessors :"));
        any = true;
        WritePredecessor(value <= kStoreBlock ? StoreRecord(subproject, value) : value - kStoreBlock,
                         value <= kStoreBlock ? int16_t{0} : static_cast<int16_t>((value - kStoreBlock - 1) / kStoreBlock + 1));
    }
    if (!any) Line(LineWith(12, 19, "Predecessors : None"));
}

// An interlock names the subproject its predecessor lies in (0: the same one).
void ProjectDataWriter::WritePredecessor(long storeRecord, int16_t subproject) const
{
    const TaskRecord task = GetTask(g_StoreFiles, storeRecord);
    const std::vector<std::string> name = WrapName(Trim(task.Name), kWrapWidth);
    std::string line = Blank();
    PlaceReportText(line, 3, 8, settings_.storedTaskId ? settings_.storedTaskId(storeRecord) : StrInt(task.Number));
    PlaceReportText(line, 12, 20, name[0]);
    PlaceReportText(line, 36, 5, StrInt(task.DurationDays));
    PlaceReportText(line, 42, 9, FormatShortDate(task.StartDate));
    PlaceReportText(line, 51, 9, FormatShortDate(task.EndDate));
    Line(line);
    for (size_t k = 1; k < name.size(); ++k)
        if (!name[k].empty()) Line(LineWith(12, 20, name[k]));
    if (subproject > 0 && subproject <= g_SubprojectCount)
        Line(LineWith(14, 40, " [subproject " + Trim(g_Subprojects[static_cast<size_t>(subproject)].Name) + "]"));
}

void ProjectDataWriter::WritePersonnel(const TaskResourceRecord& slots) const
{
    if (slots.ResourceCount == 0) return;
    Line(LineWith(12, 11, "Personnel :"));
    for (int k = 1; k <= slots.ResourceCount && k < TaskResourceRecord::kSlots; ++k) {
        std::string line = LineWith(12, 5, TrimLeft(StrSingle(slots.EffectiveLoad[static_cast<size_t>(k)])));
        PlaceReportText(line, 18, 28, slots.Resources[static_cast<size_t>(k)].Name);
        Line(line);
    }
}

void ProjectDataWriter::WriteExpenditures(const TaskResourceRecord& slots) const
{
    if (slots.ExpenditureCount == 0) return;
    Line(LineWith(12, 14, "Expenditures :"));
    for (int k = 1; k <= slots.ExpenditureCount && k < TaskResourceRecord::kSlots; ++k) {
        const ResourceRecord& entry = slots.Expenditures[static_cast<size_t>(k)];
        std::string line = LineWith(12, 5, StrSingle(entry.Quantity));
        PlaceReportText(line, 18, 20, entry.Name);
        PlaceReportText(line, 39, 1, "@");
        PlaceReportText(line, 40, 10, FormatRightAligned(FormatCurrencyAmount(entry.Cost.Value(), 1), 10));
        PlaceReportText(line, 51, 4, "each");
        Line(line);
    }
}

void ProjectDataWriter::WriteNotes(int16_t record) const
{
    const std::vector<std::string> lines = ProjectDataNoteLines(GetNotes(g_SubprojectFiles, record).Text);
    if (lines.empty()) return;
    Line(LineWith(12, 16, "Notes/Comments :"));
    for (const std::string& text : lines) Line(LineWith(12, 58, text, kNoteLineWidth));
}

}  // namespace

std::string TaskTimesLine(const TaskRecord& task, int startAt, int endAt, int width, size_t length)
{
    const int16_t milestone = task.DurationDays + task.DurationSlots < 1 ? -1 : 0;
    std::string line = Blank(length);
    const auto time = [width](const std::string& text) { return FormatRightAligned(text, width); };
    PlaceReportText(line, startAt, width, time(WorkSlotToTimeText(task.StartSlot, task.StartDate, 0, milestone)));
    PlaceReportText(line, endAt, width, time(WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, milestone)));
    return line;
}

std::vector<std::string> ProjectDataNoteLines(const std::string& notes)
{
    // A notes record never written holds zero bytes: they end the notes.
    const std::string text = TrimTrailingSpaces(notes.substr(0, notes.find('\0')));
    std::vector<std::string> lines;
    std::string line;
    size_t counted = 0;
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
        if (c == ' ' && (counted >= kNoteBreakCount || i + 1 == text.size())) {
            lines.push_back(line);
            line.clear();
            counted = 0;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> SubprojectHeadingLines(const std::string& name)
{
    std::string heading = " Subproject:" + Blank(kLineWidth - 12);
    PlaceReportText(heading, 14, 20, Trim(name));
    return {heading, "             --------------------                           ", " "};
}

void WriteProjectDataReport(const TextReportSettings& settings) { ProjectDataWriter(settings).Write(); }

}  // namespace tw
