#include "project/ProjectFileWriter.h"

#include "app/FileNames.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "costs/ResourceList.h"
#include "platform/Services.h"
#include "project/FileInUseMarker.h"
#include "project/ProjectFileReader.h"
#include "store/FileSetCommit.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "store/ProjectFileFormat.h"
#include "platform/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tw {

std::optional<PairStampRecord> g_OpenFileStamp;
UnreadListRecord g_UnreadOwnList;
UnreadListRecord g_UnreadNewProjectList;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& out, std::string_view key, std::string_view value = {})
{
    out.append(key);
    out.append(value);
    out.append(kLineEnd);
}

// A one-line field never carries a line break into the file: each CR and LF
// becomes a blank, so every later line keeps its place. Fields are appended in
// place, not copied first: a save writes over a thousand of them.
void AppendOneLine(std::string& out, std::string_view text)
{
    for (size_t from = 0;;) {
        const size_t end = FindLineEnd(text, from);
        out.append(text.substr(from, end - from));
        if (end == text.size()) return;
        out += ' ';
        from = end + 1;
    }
}

// The key, then a one-line field cut or padded with blanks to its width.
void AppendFixedLine(std::string& out, std::string_view key, std::string_view text, size_t width)
{
    out.append(key);
    AppendOneLine(out, text.substr(0, width));
    out.append(width - std::min(width, text.size()), ' ');
    out.append(kLineEnd);
}

// A one-line field without the blanks around it (a line break at either end
// becomes a blank, so it goes too).
void AppendTrimmedLine(std::string& out, std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
    size_t start = 0, end = WithoutTrailingBlanks(text).size();   // most of a padded field at once
    while (end > start && blank(text[end - 1])) --end;
    while (start < end && blank(text[start])) ++start;
    AppendOneLine(out, text.substr(start, end - start));
    out.append(kLineEnd);
}

// The key, then a multi-line field as it will be read back: every line break
// becomes CR LF, a line that would read as the block's terminator gets a
// leading blank so the block cannot end early, and blanks at line ends go, as
// reading drops them. The field is fitted to its width again (a cut never
// leaves half a line break), so saving what was opened writes the same bytes.
void AppendMultiLineField(std::string& out, std::string_view key, std::string_view text, std::string_view terminator,
                          size_t width)
{
    out.append(key);
    const size_t base = out.size();
    for (size_t i = 0; i <= text.size() && out.size() - base < width;) {
        size_t end = std::min(FindLineEnd(text, i), text.size());
        if (i > 0) {
            out.append(kLineEnd);
            if (text.substr(i, terminator.size()) == terminator) out += ' ';
        }
        out.append(WithoutTrailingBlanks(text.substr(i, end - i)));
        if (end == text.size()) break;
        i = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    if (out.size() - base > width) out.resize(base + width);
    if (out.size() > base && out.back() == '\r') out.back() = ' ';
    out.resize(base + width, ' ');
    out.append(kLineEnd);
}

std::string NumberText(long long value) { return StrInt(value); }

// A date as the number text of its day count, rounded to the nearest whole day.
std::string DayNumberText(double date)
{
    if (!std::isfinite(date) || std::fabs(date) > 1e9) return NumberText(0);
    return NumberText(static_cast<long long>(RoundBankers(date)));
}

std::string_view CriticalPathText(const TaskRecord& task)
{
    for (const CriticalPathCode& entry : kCriticalPathCodes)
        if (entry.important == (task.Important != 0) && entry.critical == (task.Critical != 0) &&
            entry.asap == (task.Asap != 0))
            return entry.code;
    return "0";
}

std::string PositionText(int16_t position)
{
    int shown = position < 0 ? 0 : (position > 999 ? 999 : position);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%03d", shown);
    return buffer;
}

bool IsWritten(int slot) { return slot >= 1 && slot <= g_MaxProjects && g_ExportFlags[slot] != 0; }

// The subproject slots written, in ascending order.
std::vector<int16_t> WrittenSlots()
{
    std::vector<int16_t> slots;
    for (int s = 1; s <= g_SubprojectCount && s <= g_MaxProjects; ++s)
        if (IsWritten(s)) slots.push_back(static_cast<int16_t>(s));
    return slots;
}

// An interlock names 200 + the store record of a task in another subproject; in
// the file it must name that subproject's place among the written ones, and a
// link to a subproject left out is dropped.
int16_t LinkValueInFile(int16_t value)
{
    if (value <= kStoreBlock) return value;
    int storeRecord = value - kStoreBlock;
    int linked = (storeRecord - 1) / kStoreBlock + 1;
    if (!IsWritten(linked)) return 0;
    int place = 0;
    for (int s = 1; s <= linked; ++s)
        if (IsWritten(s)) ++place;
    return static_cast<int16_t>(value + (place - linked) * kStoreBlock);
}

// ---- header ----

void AppendWindowGroups(std::string& out, const std::vector<int16_t>& written)
{
    int count = static_cast<int>(written.size());
    int lines = count < 5 ? 5 : count;
    auto slotOf = [&](int n) { return n <= count ? written[n - 1] : n; };
    auto key = [](int n, std::string_view tail) { return "W" + std::to_string(n) + std::string(tail); };
    for (int n = 1; n <= lines; ++n)
        AppendFixedLine(out, key(n, kWindowNameTail), g_Subprojects[slotOf(n)].Name, kSubprojectNameWidth);
    for (int n = 1; n <= lines; ++n) AppendLine(out, key(n, kWindowTasksTail), NumberText(g_Subprojects[slotOf(n)].TaskCount));
    for (int n = 1; n <= lines; ++n) AppendLine(out, key(n, kWindowRowsTail), NumberText(g_Subprojects[slotOf(n)].RowCount));
}

void AppendHeader(std::string& out, const std::vector<int16_t>& written)
{
    AppendLine(out, ProjectFileFirstLine());
    AppendLine(out, kRevisionKey, g_VersionText);
    if (g_SubprojectCount == 1) g_Subprojects[1].Name = FixedText(NameAsText(g_ProjectName), kSubprojectNameWidth);
    AppendLine(out, kWindowCountKey, NumberText(static_cast<long long>(written.size())));
    AppendWindowGroups(out, written);
}

// ---- subproject block, from the edited set ----

void AppendTask(std::string& out, int16_t t)
{
    TaskRecord task = GetTask(g_SubprojectFiles, t);
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, t);
    AppendLine(out, kIdKey, NumberText(task.Number));
    AppendFixedLine(out, kNameKey, task.Name, kTaskNameWidth);
    AppendLine(out, kRowKey, NumberText(task.Row));
    AppendLine(out, kColKey, NumberText(task.Col));
    AppendLine(out, kStartDateKey, DayNumberText(task.StartDate));
    AppendLine(out, kStartSlotKey, NumberText(task.StartSlot));
    AppendLine(out, kEndDateKey, DayNumberText(task.EndDate));
    AppendLine(out, kEndSlotKey, NumberText(task.EndSlot));
    AppendLine(out, kDurationDaysKey, NumberText(task.DurationDays));
    AppendLine(out, kDurationSlotsKey, NumberText(task.DurationSlots));
    for (int p = 1; p <= kPredecessorSlots; ++p)
        AppendLine(out, kPredecessorKeys[p - 1], NumberText(LinkValueInFile(links.Slot[p])));
    AppendLine(out, kCriticalPathKey, CriticalPathText(task));
}

void AppendRows(std::string& out)
{
    AppendLine(out, kLabelSection);
    UpdateRowsInUse();
    AppendLine(out, kRowCountKey, NumberText(g_RowsInUse));
    for (int16_t r = 1; r <= g_RowsInUse; ++r) {
        OutlineRowRecord row = GetRow(g_SubprojectFiles, r);
        AppendLine(out, kLevelKey, NumberText(row.Level));
        const int16_t parts[5] = {row.D1, row.D2, row.D3, row.D4, row.D5};
        for (int d = 0; d < 5; ++d) AppendLine(out, kWbsKeys[d], NumberText(parts[d]));
        AppendFixedLine(out, kLabelKey, row.Label, kRowLabelWidth);
    }
}

// A subproject without tasks still gets one empty note block: readers always
// read at least one.
void AppendNotes(std::string& out)
{
    AppendLine(out, kNotesSection);
    int blocks = g_TaskCount > 0 ? g_TaskCount : 1;
    for (int16_t t = 1; t <= blocks; ++t) {
        std::string text = t <= g_TaskCount ? GetNotes(g_SubprojectFiles, t).Text : "";
        AppendMultiLineField(out, kNoteKey, text, kNoteEnd, kNotesWidth);
        AppendLine(out, kNoteEnd);
    }
}

void AppendEntry(std::string& out, const ResourceRecord& entry)
{
    AppendLine(out, StrSingle(entry.Quantity));
    AppendFixedLine(out, {}, entry.Name, kResourceNameWidth);
    AppendLine(out, NumberText(entry.Cost.Units));
    AppendLine(out, NumberText(entry.Cost.Cents));
}

// Only the used slots of a TaskResourceRecord are read: the record is 9702 bytes.
constexpr int kSlots = TaskResourceRecord::kSlots;
constexpr int kLoadOffset = TaskResourceRecord::kLoadOffset;
constexpr int kQuantityOffset = TaskResourceRecord::kQuantityOffset;
constexpr int kUsageModeOffset = TaskResourceRecord::kUsageModeOffset;
constexpr int kResourcesOffset = TaskResourceRecord::kResourcesOffset;
constexpr int kExpendituresOffset = TaskResourceRecord::kExpendituresOffset;

class AssignmentReader {
public:
    explicit AssignmentReader(int16_t task) : task_(task) {}
    int16_t Integer(int offset) const
    {
        uint8_t bytes[2];
        g_SubprojectFiles.resources.ReadField(task_, offset, 2, bytes);
        return ReadInt16(bytes);
    }
    std::string Single(int offset) const
    {
        uint8_t bytes[4];
        g_SubprojectFiles.resources.ReadField(task_, offset, 4, bytes);
        return StrSingle(ReadSingle(bytes));
    }
    std::string Long(int offset) const
    {
        uint8_t bytes[4];
        g_SubprojectFiles.resources.ReadField(task_, offset, 4, bytes);
        return NumberText(ReadInt32(bytes));
    }
    ResourceRecord Entry(int offset) const
    {
        uint8_t bytes[ResourceRecord::kLength];
        g_SubprojectFiles.resources.ReadField(task_, offset, ResourceRecord::kLength, bytes);
        return ResourceRecord::Decode(bytes);
    }

private:
    int16_t task_;
};

// A count beyond the record's slots is written as it stands, but only the slots
// the record has are written after it.
int SlotsOf(int16_t count) { return count < 0 ? 0 : (count > kSlots - 1 ? kSlots - 1 : count); }

void AppendTaskAssignments(std::string& out, int16_t t)
{
    AssignmentReader record(t);
    int16_t resources = record.Integer(0), expenditures = record.Integer(2);
    AppendLine(out, NumberText(resources));
    AppendLine(out, NumberText(expenditures));
    AppendLine(out, NumberText(record.Integer(TaskResourceRecord::kPercentCompleteOffset)));
    for (int i = 1; i <= SlotsOf(resources); ++i) {
        AppendLine(out, record.Single(kLoadOffset + 4 * i));
        AppendLine(out, record.Single(kQuantityOffset + 4 * i));
        AppendLine(out, record.Long(kUsageModeOffset + 4 * i));
        AppendEntry(out, record.Entry(kResourcesOffset + ResourceRecord::kLength * i));
    }
    for (int i = 1; i <= SlotsOf(expenditures); ++i) AppendEntry(out, record.Entry(kExpendituresOffset + ResourceRecord::kLength * i));
}

void AppendAssignments(std::string& out)
{
    AppendLine(out, kResourceSection);
    for (int16_t t = 1; t <= g_TaskCount; ++t) AppendTaskAssignments(out, t);
}

void AppendSubprojectBlock(std::string& out, int blockNumber, int16_t slot)
{
    LoadSubproject(slot);
    AppendLine(out, kBlockOpening, NumberText(blockNumber) + std::string(kBlockClosing));
    AppendLine(out, kStartKey, DayNumberText(g_ProjectStartDate));
    AppendLine(out, kTaskCountKey, NumberText(g_TaskCount));
    AppendLine(out, kTaskSection);
    for (int16_t t = 1; t <= g_TaskCount; ++t) AppendTask(out, t);
    AppendRows(out);
    AppendNotes(out);
    AppendAssignments(out);
    StoreSubproject(slot);
}

// ---- description block ----

// A description block up to its position line.
void AppendDescriptionFields(std::string& out, const ProjectSummaryRecord& summary)
{
    AppendLine(out, kDescriptionSection);
    AppendTrimmedLine(out, summary.Title);
    for (const std::string* field : {&summary.FieldLabel1, &summary.FieldLabel2, &summary.FieldLabel3, &summary.FieldLabel4,
                                     &summary.FieldValue1, &summary.FieldValue2, &summary.FieldValue3, &summary.FieldValue4})
        AppendTrimmedLine(out, *field);
    AppendLine(out, kFlagsKey, summary.Important == -1 ? kImportantTrue : kImportantFalse);
    AppendMultiLineField(out, kCommentsKey, summary.Comments, kCommentsEnd, kSummaryCommentsWidth);
    AppendLine(out, kCommentsEnd, " " + std::string(kMoreData));
}

// Every slot of the list gets a description block, most of them empty and
// alike: a block whose summary is the one before's repeats that one's text.
class DescriptionWriter {
public:
    void Append(std::string& out, int slot, bool singleWritten)
    {
        const ProjectSummaryRecord& summary = g_ProjectSummaries[slot];
        if (!previous_ || !(summary == *previous_)) {
            fields_.clear();
            AppendDescriptionFields(fields_, summary);
            previous_ = &summary;
        }
        out.append(fields_);
        AppendLine(out, kPositionKey, singleWritten ? "001" : PositionText(g_ListPosition[slot]));
    }

private:
    const ProjectSummaryRecord* previous_ = nullptr;
    std::string fields_;
};

// The edited subproject, the current subproject number and the selection flags
// are put back however the write ends.
class EditedSubprojectGuard {
public:
    EditedSubprojectGuard() : remembered_(g_CurrentSubproject)
    {
        StoreSubproject(g_CurrentSubproject);
        g_CurrentSubproject = 1;
    }
    ~EditedSubprojectGuard()
    {
        g_CurrentSubproject = remembered_;
        LoadSubproject(g_CurrentSubproject);
        for (int i = 1; i <= g_MaxProjects; ++i) g_ExportFlags[i] = -1;
    }
    EditedSubprojectGuard(const EditedSubprojectGuard&) = delete;
    EditedSubprojectGuard& operator=(const EditedSubprojectGuard&) = delete;

private:
    int16_t remembered_;
};

// Description blocks are written out once this many bytes gather: a hundred of
// them, each with its 2000-byte comments, would otherwise be held whole and the
// text grown and copied again and again.
constexpr size_t kDescriptionBytesPerWrite = 1 << 16;

// Written out a block at a time: the file is never held whole in memory.
void WriteProjectText(ReplacementFile& file)
{
    std::vector<int16_t> written = WrittenSlots();
    // Room for what gathers before a write, taken once instead of grown by doubling.
    file.Text().reserve(kDescriptionBytesPerWrite + kDescriptionBytesPerWrite / 4);
    AppendHeader(file.Text(), written);
    int blockNumber = 0;
    for (int16_t slot : written) {
        AppendSubprojectBlock(file.Text(), ++blockNumber, slot);
        file.Write();
    }
    DescriptionWriter descriptions;
    for (int i = 1; i <= g_MaxProjects; ++i) {
        if (!IsWritten(i)) continue;
        descriptions.Append(file.Text(), i, written.size() == 1);
        if (file.Text().size() >= kDescriptionBytesPerWrite) file.Write();
    }
}

}  // namespace

std::string ProjectFileFirstLine()
{
    std::string line(kEnvironmentLine);
    line += g_DurationInHours ? kHoursUnitMarker : kDaysUnitMarker;
    line += kResourceUsageMarker;
    if (g_IndicateFileInUse == -1 && g_FileInUseMarked == -1) line += kFileInUseMarker;
    return line;
}

std::string StageProjectFile(const std::string& path, FileSetCommit& commit)
{
    std::string reason;
    // Before a temporary name is taken: another program's save, or one that a
    // killed program left and that could not be finished, may hold files
    // staged under the very names.
    if (std::string refused = commit.Refusal(); !refused.empty()) return refused;
    {
        EditedSubprojectGuard guard;
        ReplacementFile file(path);
        // Taken as the text passes: the file is never read back for it.
        if (commit.TakesDigests()) file.TakeDigest();
        WriteProjectText(file);
        reason = commit.Add(file);
    }
    if (!reason.empty()) return reason;
    ReplacementFile companion(CompanionListFile());
    if (commit.TakesDigests()) companion.TakeDigest();
    companion.Text() = ResourceFileText();
    return commit.Add(companion);
}

namespace {

// Renaming over a file needs only the folder's permission: a file the user
// made read-only is kept by refusing it here. "" when neither is.
std::string ReadOnlyRefusal(const std::string& path, const std::string& companion, KnownFileSaveRecord& save)
{
    for (const std::string& file : {path, companion})
        if (IsReadOnlyFile(file)) {
            save.readOnlyText = ReadOnlyFileText(file);
            return save.readOnlyText + ", so the project was not saved.\r\nUse Save As to save it under another name.";
        }
    return "";
}

// Another program's save is under way there and has held the folder for
// longer than a save takes: its files are left alone, and this project
// stays changed.
std::string FolderHeldRefusal(const std::string& path)
{
    return "Another program is saving files in " + FolderNameOf(path) + ", so the project was not saved to " + path +
           ".\r\nSave again when that program is done, or use Save As to save the project in another folder.";
}

// Nothing of the save was renamed into place: the project file is as it
// was. A step for another file (its resource list, or one that a killed save
// left to be renamed into place) names that file, so that the user looks there;
// a file in the way of that step's write is the one named, as it is what the
// user must take away.
std::string UnsavedText(const std::string& path, const std::string& reason, const std::string& failed = "")
{
    const bool other = !failed.empty() && failed != path;
    const std::string because = SaysFileInTheWay(reason) ? "" : failed + " could not be written: ";
    return "The project could not be saved to " + path + (other ? ", because " + because : ": ") + reason + ".\r\n" +
           (other ? "The project file there is unchanged" : "The file there is unchanged");
}

// What a commit that failed with `reason` left on disk, said to the user;
// `listWasThere` when a resource list stood at companion before the save
// (readable or not: a list that cannot be read still holds the one saved
// before), `projectWasThere` likewise for a project file at path. A list that
// stood there alone was no list saved with a project file there: the one the
// user agreed to replace, or one left behind.
std::string FailedSaveText(const std::string& path, const std::string& companion, const FileSetCommit& commit,
                           const std::string& reason, bool listWasThere, bool projectWasThere)
{
    if (const std::string& changed = commit.ChangedByAnotherProgram(); !changed.empty())
        return "Another program changed " + changed + " while the project was being saved to " + path +
               ", so that file does not hold this save.\r\nSave again to write the project there.";
    // The project file is renamed first: once it is in place, only its resource
    // list is behind, and the commit file left for it lets the next open finish it.
    if (!commit.Replaced().empty()) {
        if (!listWasThere)
            return "The project was saved to " + path + ", but its resource list " + companion +
                   " could not be written: " + reason + ".\r\nThat file is not there yet; opening the project " +
                   "puts it in place.";
        if (!projectWasThere)
            return "The project was saved to " + path + ", but its resource list " + companion +
                   " could not be replaced: " + reason + ".\r\nThat file still holds the resource list that stood " +
                   "there alone before this save; opening the project puts this save's list in its place.";
        return "The project was saved to " + path + ", but its resource list " + companion +
               " could not be replaced: " + reason + ".\r\nThat file still holds the resource list saved before; " +
               "opening the project brings it up to date.";
    }
    const std::string saved = UnsavedText(path, reason, commit.FailedFile());
    if (commit.CommitFileLeft()) return saved + ", but opening the project completes this save.";
    return saved + ".";
}

std::string OwnProjectPath() { return g_ProjectDir + g_FileName + "." + ProjectExtensionOf(g_FileExt); }

// The list the folder gives the project now, `known` the file the program
// knows as its list: the decision confirmed, or made again, with why it
// moved ("" where it did not), and what stands at the list decided.
struct OwnListCheckRecord {
    DecidedListRecord decided;
    std::string moved;
    FileStampRecord found;
    bool knownFile = false;   // found is the list known, under a new name
};
OwnListCheckRecord CheckOwnList(const FileStampRecord& known, const FileStampRecord* listNow = nullptr)
{
    ListChoiceRecord made;
    made.list = OwnListName();
    OwnListCheckRecord check;
    // A list at its own name holds while something stands there: where the
    // caller has looked at it already, that look is the one needed.
    const std::string named = g_ProjectDir + g_FileName + "." + ListExtensionOf(ProjectExtensionOf(g_FileExt));
    if (listNow && listNow->exists && made.list == named) {
        check.decided = {OwnProjectPath(), named, {}, 0};
        return check;
    }
    if (g_DecidedList.projectFile == OwnProjectPath()) {
        made.folder = g_DecidedList.folder;
        made.madeAt = g_DecidedList.decidedAt;
    }
    const ListChoiceRecord choice = ConfirmResourceList(made, g_ProjectDir, g_FileName, g_FileExt, check.moved);
    check.decided = {OwnProjectPath(), choice.list, choice.folder, choice.madeAt};
    if (check.moved.empty()) return check;
    check.found = FileStampOf(ListThroughLinks(choice.list));
    // The same file under a new name (a rename by hand or by a sync) is still the project's list.
    check.knownFile = known.exists && IsSameList(check.found, known);
    if (check.knownFile && !FileStampOf(made.list).exists) check.moved = made.list + " is now named " + choice.list;
    check.moved += ", so " + choice.list + " is now the resource list of " + OwnProjectPath();
    return check;
}

// Where the folder no longer gives the project the list decided for it: the
// list it gives now is taken where nothing stands there yet, or where that
// is the very list the program knows, renamed, and `want` then expects it.
// Any other file there is one the user has not seen, asked about first: true,
// with nothing staged (save.changedOnDisk, that file in save.stamp).
bool FollowOwnList(PairStampRecord& want, KnownFileSaveRecord& save, const FileStampRecord& listNow)
{
    const OwnListCheckRecord check = CheckOwnList(want.list, &listNow);
    if (!check.moved.empty()) {
        save.listMoved = check.moved;
        if (check.found.exists && !check.knownFile) {
            save.movedTo = check.decided;
            save.changedOnDisk = true;
            save.stamp = {want.project, check.found};
            return true;
        }
        if (!check.found.exists) want.list = FileStampRecord{};
    }
    g_DecidedList = check.decided;
    return false;
}

// True when, of `found` (what stands at the project file's name and its
// list's), a project file stands and it or its list is not the pair
// `expected`, or, where no project file stands, a list stands there that is
// not the one expected: a list alone at the name is a file the save would
// replace as much as a pair is.
bool IsChangedFrom(const PairStampRecord& found, const PairStampRecord& expected)
{
    if (found.project.exists) return !IsSamePair(found, expected);
    return found.list.exists && !IsSameList(found.list, expected.list);
}

// The list as this save left it: in place, or staged until the commit file it
// kept is finished; unknown when another program took its staged file.
FileStampRecord ListLeftBy(const FileSetCommit& commit, const std::string& companion)
{
    const std::vector<std::string>& replaced = commit.Replaced();
    if (std::find(replaced.begin(), replaced.end(), companion) != replaced.end()) return FileStampOf(companion);
    if (commit.CommitFileLeft()) return FileStampOf(TemporaryNameFor(companion));
    return FileStampRecord{};
}

// Keeps what stopped the write for a caller that words it itself, and gives
// back the save's own words.
std::string KeepFailure(KnownFileSaveRecord& save, const std::string& file, const std::string& reason, std::string text)
{
    save.failedFile = file;
    save.reason = reason;
    return text;
}

// The same for a commit that failed with `reason`: the file it stopped at,
// and which of its files wait for the next open (the record it left has that
// open put them in place).
void KeepCommitFailure(KnownFileSaveRecord& save, const std::string& path, const FileSetCommit& commit,
                       const std::string& reason)
{
    save.listWaits = save.projectFileReplaced && commit.CommitFileLeft();
    save.projectFileWaits = !save.projectFileReplaced && commit.CommitFileLeft();
    const std::string& changed = commit.ChangedByAnotherProgram();
    const std::string& failed = commit.FailedFile().empty() ? path : commit.FailedFile();
    save.failedFile = changed.empty() ? failed : changed;
    save.reason = changed.empty() ? reason : "another program changed it meanwhile";
}

// The save of both files, checked against `expected` (when given) once the
// folder is held and before anything is staged; `record` says how long its
// commit file stands.
std::string WriteHeldProjectFile(const std::string& named, const PairStampRecord* expected, KnownFileSaveRecord& save,
                                 CommitRecord record = CommitRecord::UntilRenamed)
{
    // A link is written where it leads, with that file's folder held, so that
    // a program saving through the link and one using the file's own name
    // keep out of each other's way; one that points nowhere is refused.
    const std::string path = FileThroughLinks(named);
    if (path.empty()) {
        const std::string reason = std::strerror(errno);
        return KeepFailure(save, named, reason, UnsavedText(named, reason) + ".");
    }
    std::string companion = CompanionListFile();
    if (std::string refused = ReadOnlyRefusal(path, companion, save); !refused.empty()) return refused;
    FileSetCommit commit(PairNamesRecord{path, companion}, record);
    if (!commit.HoldsFolder()) return KeepFailure(save, path, kFolderHeldReason, FolderHeldRefusal(path));
    // Only now is the question of another program's save settled: a save that
    // held the folder until a moment ago has landed, and one that was killed
    // has just been finished by this commit (one that could not be finished
    // stops the save below, with its reason, and nothing is asked). The list
    // is settled first, as the folder gives it now.
    const bool checked = expected && commit.Refusal().empty();
    if (checked) {
        PairStampRecord want = *expected;
        const std::string decided = OwnListName();
        PairStampRecord found = PairStampOf(path, companion);
        if (FollowOwnList(want, save, found.list)) return "";
        // Looked up again only where the list moved: a confirmed one is the companion already.
        if (OwnListName() != decided) {
            companion = CompanionListFile();
            if (std::string refused = ReadOnlyRefusal(path, companion, save); !refused.empty()) return refused;
            found.list = FileStampOf(companion);
        }
        if (IsChangedFrom(found, want)) {
            save.stamp = found;
            save.changedOnDisk = true;
            return "";
        }
    }
    const bool listWasThere = IsFileThere(companion), projectWasThere = IsFileThere(path);
    save.listStood = listWasThere;
    std::string reason = StageProjectFile(path, commit);
    if (reason.empty()) reason = commit.Commit();
    save.projectFileReplaced = !commit.Replaced().empty();
    if (save.projectFileReplaced) save.stamp = {FileStampOf(path), ListLeftBy(commit, companion)};
    // Still held since the list was confirmed: the save's own files moved nothing else there.
    if (checked) KeepOwnListDecided();
    if (reason.empty()) return "";
    KeepCommitFailure(save, path, commit, reason);
    return FailedSaveText(path, companion, commit, reason, listWasThere, projectWasThere);
}

}  // namespace

std::string WriteProjectFile(const std::string& path, KnownFileSaveRecord* save)
{
    KnownFileSaveRecord written;
    return WriteHeldProjectFile(path, nullptr, save ? *save : written);
}

std::string WriteKnownProjectFile(const std::string& path, const PairStampRecord& expected, KnownFileSaveRecord& save)
{
    save = KnownFileSaveRecord{};
    return WriteHeldProjectFile(path, &expected, save);
}

std::string WriteWorkingProjectFile(const std::string& path, KnownFileSaveRecord& save)
{
    return WriteHeldProjectFile(path, nullptr, save, CommitRecord::UntilFilesRemoved);
}

std::string FailedWriteText(const KnownFileSaveRecord& save)
{
    if (!save.readOnlyText.empty()) return save.readOnlyText;
    return save.failedFile + " could not be written: " + save.reason;
}

namespace {


// The new project's list in the program folder is the program's own: read at
// start, written at every exit. Any name that leads to that file is it.
bool IsNewProjectList(const std::string& listPath) { return IsSameFileName(listPath, ProgramPath("new_proj.rsc")); }

// The known pair's list written with the folder held, after a killed save
// there was finished, and only while the pair there is the one known. A list
// name where no regular file stands is never written, whatever the pair.
OwnListWriteRecord WriteKnownList(const std::string& projectPath, const std::string& listPath)
{
    FileSetCommit commit(PairNamesRecord{projectPath, listPath});
    if (!commit.Refusal().empty()) return {OwnListWrite::Failed, listPath, ""};
    if (std::string refused = NotRegularFileReason(listPath); !refused.empty())
        return {OwnListWrite::Failed, listPath, refused};
    // Only a save moves the project to another list, saying why.
    const OwnListCheckRecord check = CheckOwnList(g_OpenFileStamp->list);
    if (!check.moved.empty()) return {OwnListWrite::ListMoved, listPath, "", check.moved, check.decided.list};
    g_DecidedList = check.decided;
    if (!IsSamePair(PairStampOf(projectPath, listPath), *g_OpenFileStamp)) return {OwnListWrite::ChangedOnDisk, listPath, ""};
    if (IsReadOnlyFile(listPath)) return {OwnListWrite::Failed, listPath, ""};
    if (const std::string reason = WriteResourceFile(listPath); !reason.empty())
        return {OwnListWrite::Failed, listPath, reason};
    g_OpenFileStamp->list = FileStampOf(listPath);
    KeepOwnListDecided();
    return {OwnListWrite::Written, listPath, ""};
}

}  // namespace

OwnListWriteRecord WriteOwnResourceList()
{
    if (g_OpenFileStamp) {
        const std::string projectPath = FileThroughLinks(OwnProjectPath());
        if (projectPath.empty()) return {OwnListWrite::Failed, CompanionListFile(), ""};
        return WriteKnownList(projectPath, CompanionListFile());
    }
    const std::string listPath = OwnListName();
    if (!IsNewProjectList(listPath)) return {OwnListWrite::NoFileOfItsOwn, listPath, ""};
    const std::string reason = WriteResourceFile(listPath);
    return {reason.empty() ? OwnListWrite::Written : OwnListWrite::Failed, listPath, reason};
}

bool IsOwnListFile(const std::string& path)
{
    if (g_OpenFileStamp) return IsSameFileName(path, CompanionListFile());
    // A project without a file of its own owns the new project's list only while it is that project.
    return IsNewProjectList(OwnListName()) && IsNewProjectList(path);
}

namespace {

bool IsOwnProjectFile(const std::string& file) { return IsSameFileName(file, OwnProjectPath()); }

// Where the project has no file of its own, its list is still named beside its name.
bool IsOwnListFileByName(const std::string& file)
{
    return IsSameFileName(file, CompanionListFile()) || IsOwnListFile(file);
}

}  // namespace

std::string OwnFileRefusal(const std::string& named, const std::string& file)
{
    if (IsOwnProjectFile(file)) return OwnFileRefusalText(named, false);
    if (IsOwnListFileByName(file)) return OwnFileRefusalText(named, true);
    return "";
}

std::string CrossedPairRefusal(const std::string& file, const std::string& list)
{
    if (IsOwnListFileByName(file)) return OwnFileRefusalText(file, true);
    if (IsOwnProjectFile(list)) return OwnFileRefusalText(list, false);
    return "";
}

namespace {

// "another program is saving files in <folder><whose>; try again when it is done".
std::string FolderHeldText(const std::string& path, const std::string& whose)
{
    return "another program is saving files in " + FolderNameOf(path) + whose + "; try again when it is done";
}

// The named file landing where it may change which list a project file
// beside it reads (MayChangeWhichListIsRead): checked again with its folder
// held, as the saves there hold it, so that no project file or list comes or
// goes there between the check and the write. That folder is held already
// where it is the open project's.
std::string LandBesideProjectFiles(const std::string& file, const std::string& project,
                                   const std::function<std::string()>& land)
{
    std::optional<FolderLock> lock;
    const std::string folder = FolderOf(file);
    if (!IsSameFileName(folder.empty() ? "." : folder, FolderOf(project).empty() ? "." : FolderOf(project))) {
        lock.emplace(folder);
        if (!lock->Held()) return FolderHeldText(file, "");
    }
    if (std::string refused = ListChangeRefusalAt(file); !refused.empty()) return refused;
    return land();
}

}  // namespace

std::string GuardNamedFile(const std::string& named, const std::string& file, const std::function<std::string()>* land)
{
    if (land == nullptr) {
        std::string refused = OwnFileRefusal(named, file);
        return refused.empty() ? ListChangeRefusalAt(file) : refused;
    }
    // Held where the project's saves hold it: the folder of the file its links lead to.
    std::string project = FileThroughLinks(OwnProjectPath());
    if (project.empty()) project = OwnProjectPath();
    const FolderLock lock(FolderOf(project));
    if (!lock.Held()) return FolderHeldText(project, ", the open project's folder");
    if (std::string refused = OwnFileRefusal(named, file); !refused.empty()) return refused;
    if (!MayChangeWhichListIsRead(file)) return (*land)();
    return LandBesideProjectFiles(file, project, *land);
}

namespace {

// "Replace it with the lists now in use?", No the default, after what was
// said of the file when it was read.
bool AsksToReplaceUnreadList(const std::string& listPath, const std::string& when, const std::string& problem,
                             const std::string& title, const std::string& notDone)
{
    return ShowMessage(listPath + " could not be read whole " + when + ":\r\n" + problem +
                           "\r\nReplace it with the lists now in use?\r\nNo keeps that file as it is, and " + notDone + ".",
                       kYesNo | kDefaultButton2, title) == kAnswerYes;
}

}  // namespace

bool MayReplaceUnreadOwnList(const std::string& listPath, const std::string& title, const std::string& notDone)
{
    if (!g_OpenFileStamp && IsNewProjectList(listPath)) return MayReplaceUnreadNewProjectList(title, notDone);
    // Only the very file read: one the program wrote since, or another
    // program's, is no longer it (the save asks about another program's).
    if (g_UnreadOwnList.problem.empty() || !g_OpenFileStamp || !IsOwnListFile(listPath) ||
        !IsSameList(g_OpenFileStamp->list, g_UnreadOwnList.stamp) ||
        !IsSameList(FileStampOf(listPath), g_UnreadOwnList.stamp))
        return true;
    return AsksToReplaceUnreadList(listPath, "when the project was opened", g_UnreadOwnList.problem, title, notDone);
}

void TakeReadPairAsOwn()
{
    g_OpenFileStamp = g_ReadFileStamp;
    g_UnreadOwnList = {g_ReadListProblem, g_ReadFileStamp.list};
}

bool MayReplaceUnreadNewProjectList(const std::string& title, const std::string& notDone)
{
    const std::string listPath = ProgramPath("new_proj.rsc");
    // A file written since, by this program or another, is no longer the one the start could not read.
    if (g_UnreadNewProjectList.problem.empty() || !IsSameList(FileStampOf(listPath), g_UnreadNewProjectList.stamp))
        return true;
    if (!AsksToReplaceUnreadList(listPath, "when the program started", g_UnreadNewProjectList.problem, title, notDone))
        return false;
    g_UnreadNewProjectList = UnreadListRecord{};
    return true;
}

bool IsKnownOwnList(const std::string& path)
{
    if (g_OpenFileStamp) return IsOwnListFile(path) && IsSameList(FileStampOf(path), g_OpenFileStamp->list);
    const std::string named = OwnListName();
    return IsNewProjectList(named) && IsSameFileName(path, named);
}

std::string OwnListName()
{
    if (g_DecidedList.projectFile == OwnProjectPath()) return g_DecidedList.list;
    return ResourceListNameOf(g_ProjectDir, g_FileName, g_FileExt);
}

void DecideOwnList(const std::string& list) { DecideOwnList(ListChosenNow(g_ProjectDir, list)); }

void DecideOwnList(const ListChoiceRecord& choice)
{
    g_DecidedList = {OwnProjectPath(), choice.list, choice.folder, choice.madeAt};
}

bool IsOwnListDecisionCurrent()
{
    return g_DecidedList.projectFile == OwnProjectPath() && g_DecidedList.folder.exists &&
           FolderStampConfirms(FileStampOf(g_ProjectDir.empty() ? "." : g_ProjectDir), g_DecidedList.folder,
                               g_DecidedList.decidedAt);
}

void KeepOwnListDecided()
{
    if (g_DecidedList.projectFile != OwnProjectPath() || !g_DecidedList.folder.exists) return;
    const ListChoiceRecord now = ListChosenNow(g_ProjectDir, g_DecidedList.list);
    g_DecidedList.folder = now.folder;
    g_DecidedList.decidedAt = now.madeAt;
}

std::string CompanionListFile() { return ListThroughLinks(OwnListName()); }

std::string ListThroughLinks(const std::string& named)
{
    const std::string file = FileThroughLinks(named);
    return file.empty() ? named : file;
}

std::string FileKindFromExtension(const std::string& name)
{
    if (name.size() < 4) return name;
    std::string ending = LowerCase(name.substr(name.size() - 4));
    if (ending == "..pr" || ending == "..cs") return name.substr(0, name.size() - 4);
    return name;
}

}  // namespace tw
