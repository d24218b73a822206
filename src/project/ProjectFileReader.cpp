#include "project/ProjectFileReader.h"

#include "app/FileNames.h"
#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkingTime.h"
#include "costs/EntryNames.h"
#include "costs/ResourceList.h"
#include "costs/ResourcePropagation.h"
#include "platform/Services.h"
#include "schedule/LevelledStarts.h"
#include "schedule/Schedule.h"
#include "project/FileInUseMarker.h"
#include "project/ProjectFileWriter.h"
#include "store/FileSetCommit.h"
#include "store/Paging.h"
#include "store/ProjectFileFormat.h"
#include "project/ProjectFileParser.h"
#include "project/StagedSubprojects.h"
#include "project/TaskOperations.h"
#include "platform/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>

namespace tw {

int16_t g_FileOpenFailed = 0;
PairStampRecord g_ReadFileStamp;
std::string g_ReadListProblem;
int16_t g_ReadingWorkingCopy = 0;

void ResetProjectFileReader()
{
    g_FileOpenFailed = 0;
    g_ReadFileStamp = PairStampRecord{};
    g_ReadListProblem.clear();
    g_ReadingWorkingCopy = 0;
}

namespace {

// A project start before this day (2080-01-01) is lowered to the earliest task
// start; a later one is kept as the file gives it.
constexpr double kKeptStartDateFrom = 65746;

constexpr const char* kInUsePrompt[] = {
    "This File Is Already Being Edited By Another User.",
    "Multiple User Edits May Conflict or Be Lost.",
    "",
    "Do You Wish To Open File Anyway?",
};

constexpr const char* kAlapWarning[] = {
    "This project contains one or more tasks marked As Late As Possible (ALAP)",
    " Resource Leveling is also enabled.",
    " ",
    " These two features are contradictory. It is recommended that you either;",
    " ",
    " a.) In the Planning View shut off Resource Leveling using the Menu entries for Options and Overall",
    " ",
    " or",
    " ",
    " b.) Set all tasks to ASAP using the menu entries for Options and Overall and Select ASAP/ALAP",
    "     and then selecting 'Set All Tasks to ASAP' and click the Execute button.",
    " ",
};

template <size_t N>
std::string JoinedLines(const char* const (&lines)[N])
{
    std::string text;
    for (size_t i = 0; i < N; ++i) text += (i ? "\r\n" : "") + std::string(lines[i]);
    return text;
}

std::string Refusal(const std::string& reason)
{
    g_FileOpenFailed = -1;
    return reason + "\r\nThe open project is unchanged.";
}

// The file read as the refusals name it, after "the": the project file, or
// the program's working copy (g_ReadingWorkingCopy).
std::string ReadFileText(const std::string& path)
{
    return (g_ReadingWorkingCopy ? "program's working copy " : "project file ") + path;
}

// What a refusal says became of the file read.
const char* NotOpenedText() { return g_ReadingWorkingCopy ? " could not be read back" : " was not opened"; }

// The in-use question, when the option is on and line 1 carries the marker.
// True when the user declined: nothing is read.
bool DeclinesFileInUse(const std::string& firstLine)
{
    if (LowerCase(firstLine).find(kFileInUseText) == std::string::npos) return false;
    if (ShowMessage(JoinedLines(kInUsePrompt), kYesNoCancel, "Warning") == kAnswerYes) return false;
    g_FileOpenFailed = -1;
    CurrentServices().Yield();
    return true;
}

// The read subprojects take the list rows after the kept ones, in the order of
// their stored positions (equal positions in slot order): positions that repeat,
// leave gaps or lie beyond the list still give every row a subproject of the file.
void SettleListPositions(std::vector<FileDescription>& descriptions, int16_t firstSlot)
{
    std::vector<size_t> order(descriptions.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return descriptions[a].position < descriptions[b].position; });
    for (size_t row = 0; row < order.size(); ++row)
        descriptions[order[row]].position = static_cast<int16_t>(firstSlot + row + 1);
}

// The project file open for reading.
class ProjectFileInput {
public:
    ProjectFileInput() = default;
    ~ProjectFileInput()
    {
        if (source_ >= 0) ::close(source_);
    }
    ProjectFileInput(const ProjectFileInput&) = delete;
    ProjectFileInput& operator=(const ProjectFileInput&) = delete;

    // False with errno when the file cannot be opened (*notRegular: it is no regular file).
    bool OpenFile(const std::string& path, bool& notRegular)
    {
        source_ = OpenFileToRead(path, &notRegular);
        return source_ >= 0;
    }
    std::string FirstLine()
    {
        std::string_view line;
        std::string first = FileLineReader(source_, kLongestProjectFileLine).Next(line) ? std::string(line) : "";
        ::lseek(source_, 0, SEEK_SET);
        return first;
    }
    FileLineReader Reading() { return FileLineReader(source_, kLongestProjectFileLine); }
    FileStampRecord Stamp() const { return FileStampOfOpenFile(source_); }

private:
    int source_ = -1;
};

// Room for every record the file will fill, in both sets, is made before the
// first is written, so that storing the file cannot fail half-way for want of
// disk space.
struct BlockSize {
    int16_t tasks = 0, rows = 0;
};

bool MakeRoomInSet(WorkFileSet& set, long first, int tasks, int rows)
{
    return set.tasks.MakeRoom(first, tasks) && set.notes.MakeRoom(first, tasks) && set.links.MakeRoom(first, tasks) &&
           set.resources.MakeRoom(first, tasks) && set.rows.MakeRoom(first, rows);
}

// The last block first: the room for all of them is made at once, so that the
// files and the copies kept of their records grow once instead of once a block
// (each growth holds the old and the new copy together).
bool MakeRoomForFile(const std::vector<BlockSize>& blocks, int16_t firstSlot)
{
    for (size_t k = blocks.size(); k-- > 0;) {
        int slot = firstSlot + static_cast<int>(k) + 1;
        if (!MakeRoomInSet(g_SubprojectFiles, 1, blocks[k].tasks, blocks[k].rows) ||
            !MakeRoomInSet(g_StoreFiles, StoreRecord(slot, 1), blocks[k].tasks, blocks[k].rows))
            return false;
    }
    return true;
}

// ---- storing the file ----

// Each subproject goes through the edited set into its slot of the store.
void StoreStagedSubproject(StagedSubprojects& staged, double startDate, int16_t tasks, int16_t rows, int16_t slot)
{
    g_ProjectStartDate = startDate;
    g_TaskCount = tasks;
    g_RowsInUse = rows;
    staged.PutInto(g_SubprojectFiles);
    StoreSubproject(slot);
}

// The subprojects kept while the file was read are stored as they come back:
// the file is not read again. A store computes the loads from the quantities
// and modes only while a task of the subproject is current, so the read takes
// the first task as current before its stores (as it leaves it after them):
// left to the project open before, which may have had no task selected, the
// same file would give its loads now as computed, now as the file's 7-digit
// texts read back, one unit of the last place apart.
void StoreProjectFile(StagedSubprojects& staged, const ProjectFileContents& file, int16_t firstSlot)
{
    if (file.slotLines) g_DurationInHours = file.hoursUnit ? -1 : 0;
    g_CurrentTask = 1;
    g_SubprojectCount = static_cast<int16_t>(firstSlot + file.subprojectCount);
    for (size_t k = 0; k < file.windows.size(); ++k) g_Subprojects[firstSlot + k + 1] = file.windows[k];
    double startDate = 0;
    int16_t tasks = 0, rows = 0;
    for (int k = 1; staged.Next(startDate, tasks, rows); ++k)
        StoreStagedSubproject(staged, startDate, tasks, rows, static_cast<int16_t>(firstSlot + k));
    for (int i = firstSlot + 1; i <= g_MaxProjects; ++i) g_ListPosition[i] = g_ListOrder[i] = static_cast<int16_t>(i);
    for (size_t k = 0; k < file.descriptions.size(); ++k) {
        g_ProjectSummaries[firstSlot + k + 1] = file.descriptions[k].summary;
        g_ListPosition[firstSlot + k + 1] = file.descriptions[k].position;
    }
}

// ---- finishing steps ----

// The file's start stays unless a task starts before it, so that a file opened
// and saved again keeps its Start line.
void RebuildWorkTable(const ProjectFileContents& file)
{
    if (g_ProjectStartDate < kKeptStartDateFrom && file.tasksRead && file.earliestTaskStart < g_ProjectStartDate)
        g_ProjectStartDate = file.earliestTaskStart;
    g_WorkTableBaseDate = g_ProjectStartDate;
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
}

void LoadCompanionLists(int16_t firstSlot, const std::string& companion, const ListFileRecord& read)
{
    // A file added to the open project only adds to the open lists: however
    // little its list holds (none, an empty one, expenditures alone), no entry
    // of the open project is taken away or replaced.
    const std::string cutShort = ReadResourceList(companion, read, firstSlot > 0 ? -1 : 0);
    // A file holding lines not read is kept from the lists in use, which hold
    // less: the open's save asks before it replaces that file. A file added
    // to the open project is not the one its save writes.
    g_ReadListProblem = IsListReadWhole(read) ? "" : cutShort;
    if (!g_ReadListProblem.empty() && firstSlot == 0)
        ShowMessage(cutShort + "\r\nA save asks before it replaces that file.", kOkOnly, "Warning");
    else if (!cutShort.empty())
        ShowMessage(cutShort, kOkOnly, "Warning");
}

void LoadFirstSubproject()
{
    g_CurrentSubproject = 1;
    LoadSubproject(g_CurrentSubproject);
}

// True when the schedule of every task could be computed.
bool RecalculateReadProject()
{
    LoadFirstSubproject();
    SnapStoredUnlinkedTasksToWorkdays();
    LoadFirstSubproject();
    g_CurrentTask = 1;
    g_ScheduleOrder[1][2] = 0;   // the schedule pass builds its visiting order afresh
    const bool scheduled = RecalculateSchedule(g_CurrentTask);
    int16_t first = 1;
    LoadSubproject(first);
    g_SelectedRow = 1;
    g_SelectedCell = GridCell{0, 0};
    RenumberTasks();
    return scheduled;
}

void RefreshAfterReading()
{
    RemapAndPropagateAllSubprojects();
    g_TimelineStartDate = g_ProjectStartDate;
    RebuildProjectOrderIndex();
}

// One reading of the project file and of the resource list of its save.
struct PairRead {
    StagedSubprojects staged;
    ProjectFileContents file;
    std::vector<BlockSize> blocks;
    FileStampRecord read;      // the project file read
    ListFileRecord companion;   // the resource list of the save the project file came from
    std::string unfinished;    // why a save waiting to replace the project file could not be finished
    std::string keptWaitingList;   // what the open says of a waiting list cut off that could not be removed
};

// Said once the project shows: the file opened is the one before a save that
// was cut off, and that save shows at the next open that can finish it.
void TellUnfinishedSave(const std::string& path, const std::string& reason)
{
    ShowMessage("A save of " + path + " was cut off before it was finished, and it cannot be finished now: " + reason +
                    ".\r\nThe project opens as it was before that save; the next open of the project finishes that " +
                    "save and shows it.",
                kOkOnly, "Warning");
}

void FinishReading(const std::string& path, const std::string& companion, const PairRead& pair, int16_t firstSlot)
{
    RebuildWorkTable(pair.file);
    LoadCompanionLists(firstSlot, companion, pair.companion);
    const bool scheduled = RecalculateReadProject();
    RefreshAfterReading();
    if (!pair.unfinished.empty()) TellUnfinishedSave(path, pair.unfinished);
    if (!pair.keptWaitingList.empty()) ShowMessage(pair.keptWaitingList, kOkOnly, "Warning");
    // Once, for the list file and the task copies both.
    TellRenamedEntries();
    if (g_IndicateFileInUse && g_FileOpenFailed == 0)
        if (std::optional<FileStampRecord> marked = MarkKnownFile(path, -1, g_ReadFileStamp.project))
            g_ReadFileStamp.project = *marked;
    // The file opens all the same: the link repair utility works on it.
    if (!scheduled) ReportLinkLoop();
    if (pair.file.alapSeen && g_ResourceLevelling) ShowMessage(JoinedLines(kAlapWarning), kOkOnly, "Warning");
    // A cut file opens, but a save would make the blank titles and comments permanent: say so.
    if (pair.file.descriptionsMissing)
        ShowMessage("The project file " + path + " ends before its project descriptions.\r\n"
                    "The titles, fields and comments of its projects are missing.", kOkOnly, "Warning");
}

// The file as it stands, open for reading; "" or why it was refused.
std::string OpenProjectFile(ProjectFileInput& input, const std::string& path)
{
    bool notRegular = false;
    if (input.OpenFile(path, notRegular)) return "";
    if (notRegular)
        return Refusal(std::string(kCannotOpenFileText) + "\r\nThe " + ReadFileText(NotRegularFileText(path)) + ".");
    return Refusal("The " + ReadFileText(path) + " cannot be opened: " + std::strerror(errno) + ".");
}

// The in-use question, asked before the folder is waited for; "" or why the
// file was refused, `declined` when the user said No.
std::string AskAboutFileInUse(const std::string& path, bool& declined)
{
    ProjectFileInput input;
    if (std::string refused = OpenProjectFile(input, path); !refused.empty()) return refused;
    // Line 1 is read only for the question: reading it fills a whole piece of the file.
    declined = g_IndicateFileInUse && DeclinesFileInUse(input.FirstLine());
    return "";
}

std::string NoRoomRefusal(const std::string& path)
{
    return Refusal("The " + ReadFileText(path) + NotOpenedText() + ": the work files cannot grow in the program " +
                   "folder (the disk may be full).");
}

// A save of the file was cut off, and the record of its renames cannot be
// read: which list goes with the project file there is unknown, so neither is
// read, and the files of that save stay for an open that can read it.
std::string CommitNotReadRefusal(const std::string& path, const std::string& reason)
{
    return Refusal("The " + ReadFileText(path) + NotOpenedText() + ": a save of it was cut off, and its record " +
                   CommitFileFor(path) + " cannot be read: " + reason + ".\r\nThe files of that save are kept, so " +
                   "that an open that can read the record finishes it.");
}

// Something other than a regular file stands where the file's saves keep
// their record (a FIFO, a link to a device): no save wrote it, and it was not
// waited on. Whether a save was cut off before it was put there is not known,
// so neither file is read; the user is told what stands there, to take it away.
std::string RecordNotRegularRefusal(const std::string& path, const std::string& reason)
{
    return Refusal("The project file " + path + " was not opened: " + reason + "; the project's saves keep their " +
                   "record under that name, so whether one of them was cut off is not known.\r\nRemove " +
                   CommitFileFor(path) + " to open the project.");
}

// A save of the file was cut off between its renames, and the record of its
// renames is damaged: the project file there is that save's, its list waits
// staged, and whether that list is whole is not known, so neither is read.
// Both hidden names are given in full, with the steps that finish that save
// by hand: the open dialog shows neither file.
std::string DamagedCommitRefusal(const std::string& path, const std::string& companion, const std::string& waitingList)
{
    return Refusal("The " + ReadFileText(path) + NotOpenedText() + ": a save of it was cut off, and its record " +
                   CommitFileFor(path) + " is damaged, so which resource list goes with the project file there is " +
                   "not known.\r\nThe files of that save are kept; its resource list waits as " + waitingList +
                   ".\r\nTo open the project as that save left it, rename " + waitingList + " to " + companion +
                   ", then remove " + CommitFileFor(path) + ".");
}

// The record of a save beside the file names a file other than the pair's
// two (another project's list or project file, a file elsewhere): no save of
// this pair wrote it so. Finishing it would replace that file and dropping it
// would remove the bytes staged for it, so nothing it names is touched, and
// neither file of the pair is read, as the record may hold a save of them
// too. The user is told which file it names, and that the record goes by hand.
std::string RecordNamingOtherFileRefusal(const std::string& path, const std::string& other)
{
    return Refusal("The " + ReadFileText(path) + NotOpenedText() + ": a save of it was cut off, and its record " +
                   CommitFileFor(path) + " is damaged: it names " + other + ", which is neither the project file " +
                   "nor its resource list.\r\nEvery file the record names is kept as it is. Remove " +
                   CommitFileFor(path) + " to open the project.");
}

// A list file as a save stages it: both lists whole and the file read whole.
// A save writes its record only once its staged files are whole, so a waiting
// list that is anything less was cut off before any save of it could finish.
bool IsCompleteListFile(const ListFileRecord& file)
{
    return file.reading.outcome == BoundedReadRecord::Read && !file.empty &&
           file.resources.end == ListFileSectionRecord::Whole &&
           file.expenditures.end == ListFileSectionRecord::Whole && IsListReadWhole(file);
}

// A waiting list whose bytes could not all be read may be a whole one: only
// the user can tell.
bool IsUnreadListFile(const std::string& path, const ListFileRecord& file)
{
    return !UnreadListText(path, file).empty() || file.errorAfterLists != 0;
}

// What a list file at path holds, as a sentence, for the user to choose
// between two lists knowing that.
std::string ListHoldingText(const std::string& path, const ListFileRecord& file)
{
    if (!file.stamp.exists || file.notRegular) return "No resource list stands at " + path + ".";
    if (std::string unread = UnreadListText(path, file); !unread.empty()) return unread;
    const std::string entries = ListCountsText(file.resources.read, file.expenditures.read);
    if (IsCompleteListFile(file)) return path + " holds " + entries + ".";
    return path + " does not read whole: " + entries + " were read from it.";
}

// A resource list waits staged beside the project file and no record names
// it, and it reads whole or cannot be read: that of a save cut off between its
// renames whose record is gone, or a write of the list, cut off. Only the
// user can tell which, so neither file is read, and the waiting list is
// neither put in place nor removed; the message says what each list holds,
// and either step it gives opens one pair the user chose.
std::string UnrecordedListRefusal(const std::string& path, const std::string& companion, const std::string& waitingList,
                                  const ListFileRecord& waiting)
{
    const ListFileRecord there = ReadListFile(companion);
    const std::string keep = FileStampOf(companion).exists ? "with the resource list " + companion + " holds now"
                                                           : "without a resource list";
    return Refusal("The " + ReadFileText(path) + NotOpenedText() + ": a resource list waits as " + waitingList +
                   ", left by a save of the project or a write of its resource list that was cut off, and whether " +
                   "it goes with the project file there is not known.\r\n" + ListHoldingText(waitingList, waiting) +
                   " " + ListHoldingText(companion, there) + "\r\nTo open the project with that list, rename " +
                   waitingList + " to " + companion + "; to open it " + keep + ", remove " + waitingList + ".");
}

// What an open says of a waiting list that does not read whole and could not
// be removed (reason: the system's): it is no list of any save, so the pair
// was read as it stands all the same, and the file stays. A file added to the
// open project (firstSlot above 0) is told as added, by its name: the project
// that stays open is another, and its lists took the entries of the file's.
// What was read is a sentence of its own, before the one of the waiting list.
std::string KeptWaitingListText(const std::string& path, const std::string& companion, const std::string& waitingList,
                                const std::string& reason, int16_t firstSlot)
{
    const bool listed = FileStampOf(companion).exists;
    const std::string read =
        firstSlot > 0 ? "The project file " + path +
                            (listed ? " was added, with the entries of its resource list " + companion
                                    : " was added without a resource list")
                      : "The project opened " + (listed ? "with the resource list " + companion
                                                        : std::string("without a resource list"));
    return read + ". The file " + waitingList + " beside it, a resource list cut off before any save of it finished, " +
           "could not be removed (" + reason + ") and is left where it is.";
}

// A list waiting with no record beside it, looked at with the folder held:
// one that does not read whole was cut off before any save could finish, and
// goes, as the files of a save killed while staging go; the pair opens as it
// stands. Only the very file read goes, never one put there since: one that
// changed since it was read may be another program's write under way, and is
// left to the user. One that cannot be removed (a folder the user may not
// write, a disk mounted read-only) keeps the pair from opening no more than
// its removal would: it stays, and `kept` says so for the open to tell once
// the project shows. "" or the refusal that leaves the choice to the user.
std::string SettleUnrecordedList(const std::string& path, const std::string& companion, const std::string& waitingList,
                                 int16_t firstSlot, std::string& kept)
{
    const ListFileRecord waiting = ReadListFile(waitingList);
    if (IsCompleteListFile(waiting) || IsUnreadListFile(waitingList, waiting) ||
        !(FileStampOf(waitingList) == waiting.stamp))
        return UnrecordedListRefusal(path, companion, waitingList, waiting);
    // A name gone meanwhile is as removed.
    if (MayTakeFileStep() && (::unlink(DiskName(waitingList).c_str()) == 0 || errno == ENOENT))
        SyncFolderOf(waitingList);
    else
        kept = KeptWaitingListText(path, companion, waitingList, std::strerror(errno), firstSlot);
    return "";
}

// The refusal for what an open found of a save left unfinished that keeps it
// from reading the pair; "" when it may read it.
std::string InterruptedSaveRefusal(const std::string& path, const std::string& companion,
                                   const InterruptedSaveRecord& save)
{
    if (SaysNotRegularFile(save.commitNotRead)) return RecordNotRegularRefusal(path, save.commitNotRead);
    if (!save.commitNotRead.empty()) return CommitNotReadRefusal(path, save.commitNotRead);
    if (!save.commitNamesOther.empty()) return RecordNamingOtherFileRefusal(path, save.commitNamesOther);
    if (!save.damagedCommitList.empty()) return DamagedCommitRefusal(path, companion, save.damagedCommitList);
    return "";
}

// The project's list by the name the project gives it, a link not followed,
// where `companion` is the file that name leads to (CompanionListFile); any
// other list (one a save left staged) by its own name.
std::string ListAsNamed(const std::string& companion)
{
    const std::string named = OwnListName();
    return companion == ListThroughLinks(named) ? named : companion;
}

// Reads the project file as it stands and the list at companionSource into
// pair; "" or why the file was refused.
std::string ReadPairOnce(const std::string& path, const std::string& companionSource, int16_t firstSlot, PairRead& pair)
{
    ProjectFileInput input;
    if (std::string refused = OpenProjectFile(input, path); !refused.empty()) return refused;
    pair.read = input.Stamp();
    if (!pair.staged.Open()) return NoRoomRefusal(path);
    bool kept = true;
    auto keep = [&pair, &kept](int, const FileSubproject& sub) {
        pair.blocks.push_back({static_cast<int16_t>(sub.tasks.size()), static_cast<int16_t>(sub.rows.size())});
        kept = pair.staged.Add(sub) && kept;
    };
    FileLineReader lines = input.Reading();
    std::string reason;
    if (!ParseProjectFile(lines, firstSlot, keep, pair.file, reason)) {
        const std::string why = lines.Error() ? " cannot be read" : std::string(" is damaged and") + NotOpenedText();
        return Refusal("The " + ReadFileText(path) + why + ":\r\n" + reason + ".");
    }
    if (!kept) return NoRoomRefusal(path);
    pair.companion = ReadListFile(companionSource);
    // Opened without its entries, the project's next save would write an empty
    // list over them; opened without a list where something else stands at
    // its name, it would show lists that are not its own.
    std::string unread = UnreadListText(companionSource, pair.companion);
    if (unread.empty() && pair.companion.notRegular)
        unread = NotRegularListText(ListAsNamed(companionSource), pair.companion);
    if (!unread.empty()) return Refusal("The " + ReadFileText(path) + NotOpenedText() + ".\r\n" + unread);
    return "";
}

// The pair read with the folder held, as a save holds it, from the project
// file's read to its list's read. A save killed part-way is finished (or
// dropped) first; `companionSource` says where the list of the save that
// the project file holds stands.
std::string ReadHeldPair(const std::string& path, const std::string& companion, int16_t firstSlot,
                         const FolderLock& lock, std::unique_ptr<PairRead>& pair)
{
    const InterruptedSaveRecord save = FinishInterruptedSave(path, companion, lock);
    std::string keptWaitingList;
    const std::string refused =
        save.unrecordedList.empty()
            ? InterruptedSaveRefusal(path, companion, save)
            : SettleUnrecordedList(path, companion, save.unrecordedList, firstSlot, keptWaitingList);
    if (!refused.empty()) return refused;
    pair = std::make_unique<PairRead>();
    pair->unfinished = save.unfinished;
    pair->keptWaitingList = keptWaitingList;
    return ReadPairOnce(path, save.companion, firstSlot, *pair);
}

constexpr int kUnheldReadAttempts = 10;
constexpr auto kUnheldReadPause = std::chrono::milliseconds(20);

// Another program has held the folder past the open's wait, its save stuck
// between two steps or still going on. The pair is read without the folder
// and kept only when nothing of that save's names changed from before the
// reads to after them, so that it is one save's pair, never the project file
// of one save beside the list of another; otherwise it is read again. A list
// waiting with no record of a save beside it may be that program's write of
// it, under way: it is looked at again too, and the open is refused as for a
// program still at work while it waits.
std::string ReadUnheldPair(const std::string& path, const std::string& companion, int16_t firstSlot,
                           const FolderLock& lock, std::unique_ptr<PairRead>& pair)
{
    for (int attempt = 0; attempt < kUnheldReadAttempts; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(kUnheldReadPause);
        const InterruptedSaveRecord save = FinishInterruptedSave(path, companion, lock);
        if (!save.unrecordedList.empty()) continue;
        if (std::string refused = InterruptedSaveRefusal(path, companion, save); !refused.empty()) return refused;
        const std::string staged = save.companion == companion ? "" : save.companion;
        const SaveNamesRecord before = SaveNamesOf(path, companion, staged);
        pair = std::make_unique<PairRead>();
        if (std::string refused = ReadPairOnce(path, save.companion, firstSlot, *pair); !refused.empty()) return refused;
        const FileStampRecord& list = staged.empty() ? before.list : before.staged;
        if (pair->read == before.project && pair->companion.stamp == list && SaveNamesOf(path, companion, staged) == before)
            return "";
    }
    pair.reset();
    // The working copy is no file the user opens: the deletion that reads it back is tried again.
    const char* again = g_ReadingWorkingCopy ? "Try the deletion again" : "Open it again";
    return Refusal("Another program is saving files in " + FolderNameOf(path) + ", so the " + ReadFileText(path) +
                   NotOpenedText() + ".\r\n" + again + " when that program is done.");
}

}  // namespace

std::string ReadProjectFile(const std::string& named, int16_t firstSlot, const std::function<void()>& beforeChange)
{
    // Read where a link leads, with that file's folder held, as a save of it holds it.
    const std::string through = FileThroughLinks(named);
    const std::string& path = through.empty() ? named : through;
    g_FileOpenFailed = 0;
    if (firstSlot < 0 || firstSlot >= g_MaxProjects)
        return Refusal("The project file " + path + " cannot be added: the project already has " +
                       std::to_string(firstSlot) + " subprojects.");
    bool declined = false;
    if (std::string refused = AskAboutFileInUse(path, declined); !refused.empty() || declined) return refused;
    // The list of the file read, named once for the whole read.
    const std::string companion = CompanionListFile();
    std::unique_ptr<PairRead> pair;
    {
        // A live save holds the folder for a moment, from its first temporary
        // file to its last rename: the open waits for it.
        FolderLock lock(FolderOf(path));
        const std::string refused = lock.Held() ? ReadHeldPair(path, companion, firstSlot, lock, pair)
                                                : ReadUnheldPair(path, companion, firstSlot, lock, pair);
        if (!refused.empty()) return refused;
    }
    // The pair is read: the folder was let go before anything is shown or marked.
    SettleListPositions(pair->file.descriptions, firstSlot);
    if (!MakeRoomForFile(pair->blocks, firstSlot)) return NoRoomRefusal(path);
    if (beforeChange) beforeChange();
    if (firstSlot == 0) ForgetStartsBeforeLevelling();
    StoreProjectFile(pair->staged, pair->file, firstSlot);
    g_ReadFileStamp = {pair->read, pair->companion.stamp};
    FinishReading(path, companion, *pair, firstSlot);
    return "";
}

}  // namespace tw
