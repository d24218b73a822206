#include "store/ProjectFileReader.h"

#include "app/CommonHelpers.h"
#include "app/MainLayout.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkingTime.h"
#include "costs/ResourceList.h"
#include "costs/ResourcePropagation.h"
#include "files/FileCommands.h"
#include "planning/PlanningGridState.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "schedule/LevelledStarts.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/ProjectFileFormat.h"
#include "store/ProjectFileParser.h"
#include "store/TaskDetails.h"
#include "store/TaskOperations.h"
#include "store/TextFiles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tw {

int16_t g_FileOpenFailed = 0;

void ResetProjectFileReader() { g_FileOpenFailed = 0; }

namespace {

// A project start before this day (2080-01-01) is replaced by the earliest task
// start or today; a later one is kept as the file gives it.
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

// The in-use question, when the option is on and line 1 carries the marker.
// True when the user declined: nothing is read.
bool DeclinesFileInUse(std::string_view bytes)
{
    if (!g_IndicateFileInUse) return false;
    std::string_view firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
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

// Grows a work file to hold record `highest` (rewriting that record as it is),
// so that applying the file later cannot fail half-way for want of disk space.
bool ReserveRecords(RecordFile& file, long highest)
{
    if (highest < 1 || highest <= file.RecordCount()) return true;
    std::vector<uint8_t> buffer(static_cast<size_t>(file.RecordLength()));
    file.Read(highest, buffer.data());
    return file.Write(highest, buffer.data());
}

bool ReserveSet(WorkFileSet& set, long tasks, long rows)
{
    return ReserveRecords(set.tasks, tasks) && ReserveRecords(set.notes, tasks) && ReserveRecords(set.links, tasks) &&
           ReserveRecords(set.resources, tasks) && ReserveRecords(set.rows, rows);
}

bool ReserveWorkFileSpace(const ProjectFileContents& file, int16_t firstSlot)
{
    long tasks = 0, rows = 0, storeTasks = 0, storeRows = 0;
    for (size_t k = 0; k < file.subprojects.size(); ++k) {
        long t = static_cast<long>(file.subprojects[k].tasks.size());
        long r = static_cast<long>(file.subprojects[k].rows.size());
        int slot = firstSlot + static_cast<int>(k) + 1;
        tasks = std::max(tasks, t);
        rows = std::max(rows, r);
        if (t > 0) storeTasks = std::max(storeTasks, StoreRecord(slot, static_cast<int>(t)));
        if (r > 0) storeRows = std::max(storeRows, StoreRecord(slot, static_cast<int>(r)));
    }
    return ReserveSet(g_SubprojectFiles, tasks, rows) && ReserveSet(g_StoreFiles, storeTasks, storeRows);
}

// ---- applying the parsed file ----

void ApplyDurationUnit(bool hours)
{
    g_DurationInHours = hours ? -1 : 0;
    FormState& calendar = Form("F_Calendar");
    calendar[ControlName("Option1", 0)].checked = !hours;
    calendar[ControlName("Option1", 1)].checked = hours;
    const char* unit = hours ? "Hours" : "Days";
    calendar["Label4"].caption = unit;
    Form("F_MAIN1")["Label24"].caption = unit;
}

// One record serves every task (its 202 entries are costly to build afresh): the
// slots a task filled are cleared again once it is written.
void PutAssignments(int16_t t, const FileTask& task, TaskResourceRecord& scratch)
{
    scratch.ResourceCount = static_cast<int16_t>(task.resources.size());
    scratch.ExpenditureCount = static_cast<int16_t>(task.expenditures.size());
    scratch.PercentComplete = task.percentComplete;
    for (size_t i = 0; i < task.resources.size(); ++i) {
        scratch.EffectiveLoad[i + 1] = task.resources[i].load;
        scratch.Quantity[i + 1] = task.resources[i].quantity;
        scratch.UsageMode[i + 1] = task.resources[i].usageMode;
        scratch.Resources[i + 1] = task.resources[i].entry;
    }
    for (size_t i = 0; i < task.expenditures.size(); ++i) scratch.Expenditures[i + 1] = task.expenditures[i];
    PutTaskResources(g_SubprojectFiles, t, scratch);
    for (size_t i = 1; i <= task.resources.size(); ++i) {
        scratch.EffectiveLoad[i] = scratch.Quantity[i] = 0;
        scratch.UsageMode[i] = 0;
        scratch.Resources[i] = ResourceRecord{};
    }
    for (size_t i = 1; i <= task.expenditures.size(); ++i) scratch.Expenditures[i] = ResourceRecord{};
}

void PutFileTask(int16_t t, const FileTask& task, TaskResourceRecord& scratch)
{
    PutTask(g_SubprojectFiles, t, task.task);
    TaskLinksRecord links;
    for (int p = 0; p < kPredecessorSlots; ++p) links.Slot[p + 1] = task.predecessors[p];
    PutLinks(g_SubprojectFiles, t, links);
    PutNotes(g_SubprojectFiles, t, TaskNotesRecord{FixedText(task.notes, kNotesWidth)});
    PutAssignments(t, task, scratch);
}

// Each subproject goes through the edited set into its slot of the store.
void StoreFileSubproject(const FileSubproject& sub, int16_t slot, TaskResourceRecord& scratch)
{
    g_ProjectStartDate = sub.startDate;
    g_TaskCount = static_cast<int16_t>(sub.tasks.size());
    for (int16_t t = 1; t <= g_TaskCount; ++t) PutFileTask(t, sub.tasks[t - 1], scratch);
    g_RowsInUse = static_cast<int16_t>(sub.rows.size());
    for (int16_t r = 1; r <= g_RowsInUse; ++r) PutRow(g_SubprojectFiles, r, sub.rows[r - 1]);
    StoreSubproject(slot);
}

void ApplyProjectFile(const ProjectFileContents& file, int16_t firstSlot)
{
    if (file.slotLines) ApplyDurationUnit(file.hoursUnit);
    g_SubprojectCount = static_cast<int16_t>(firstSlot + file.subprojectCount);
    for (size_t k = 0; k < file.windows.size(); ++k) g_Subprojects[firstSlot + k + 1] = file.windows[k];
    TaskResourceRecord scratch;
    for (size_t k = 0; k < file.subprojects.size(); ++k)
        StoreFileSubproject(file.subprojects[k], static_cast<int16_t>(firstSlot + k + 1), scratch);
    for (int i = firstSlot + 1; i <= g_MaxProjects; ++i) g_ListPosition[i] = g_ListOrder[i] = static_cast<int16_t>(i);
    for (size_t k = 0; k < file.descriptions.size(); ++k) {
        g_ProjectSummaries[firstSlot + k + 1] = file.descriptions[k].summary;
        g_ListPosition[firstSlot + k + 1] = file.descriptions[k].position;
    }
}

// ---- finishing steps ----

void RebuildWorkTable(double earliestDate)
{
    if (g_ProjectStartDate < kKeptStartDateFrom) g_ProjectStartDate = earliestDate;
    g_WorkTableBaseDate = g_ProjectStartDate;
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
}

void LoadCompanionLists(int16_t firstSlot)
{
    std::string companion = g_ProjectDir + g_FileName + ".rsc";
    LoadResourceFile(companion, firstSlot > 0 ? -1 : 0);
    if (g_ResourceCount == 0) LoadResourceFile(companion, 0);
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
    SnapUnlinkedTasksToWorkdays();
    LoadFirstSubproject();
    g_CurrentTask = 1;
    UpdateViewControls(0);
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
    RemapTaskResourcesAllSubprojects();
    PropagateExpenditureChange();
    ShowTaskDetails(g_CurrentTask);
    RefreshWindowMenus();
    g_TimelineStartDate = g_ProjectStartDate;
    RebuildProjectOrderIndex();
}

void FinishReading(const std::string& path, const ProjectFileContents& file, int16_t firstSlot)
{
    RebuildWorkTable(file.earliestDate);
    LoadCompanionLists(firstSlot);
    const bool scheduled = RecalculateReadProject();
    RefreshAfterReading();
    if (g_IndicateFileInUse && g_FileOpenFailed == 0) SetFileInUseMarker(path, -1);
    // The file opens all the same: the link repair utility works on it.
    if (!scheduled) ReportLinkLoop();
    if (file.alapSeen && g_ResourceLevelling) ShowMessage(JoinedLines(kAlapWarning), kOkOnly, "Warning");
}

}  // namespace

std::string ReadProjectFile(const std::string& path, int16_t firstSlot)
{
    g_FileOpenFailed = 0;
    if (firstSlot < 0 || firstSlot >= g_MaxProjects)
        return Refusal("The project file " + path + " cannot be added: the project already has " +
                       std::to_string(firstSlot) + " subprojects.");
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return Refusal("The project file " + path + " cannot be opened: " + std::strerror(errno) + ".");
    if (DeclinesFileInUse(bytes)) return "";
    ProjectFileContents file;
    std::string reason;
    if (!ParseProjectFile(bytes, firstSlot, Today(), file, reason))
        return Refusal("The project file " + path + " is damaged and was not opened:\r\n" + reason + ".");
    SettleListPositions(file.descriptions, firstSlot);
    if (!ReserveWorkFileSpace(file, firstSlot))
        return Refusal("The project file " + path + " was not opened: the work files cannot grow in the program folder " +
                       "(the disk may be full).");
    // Notes typed for the open project go with it: kept when subprojects are
    // added to it, dropped when it is replaced (its commands have saved them).
    if (firstSlot > 0) FlushNotesWindow();
    ForgetNotesTask();
    if (firstSlot == 0) ForgetStartsBeforeLevelling();
    ApplyProjectFile(file, firstSlot);
    FinishReading(path, file, firstSlot);
    return "";
}

}  // namespace tw
