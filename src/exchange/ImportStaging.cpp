#include "exchange/ImportStaging.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/CalendarFile.h"
#include "calendar/WorkTable.h"
#include "calendar/WorkingTime.h"
#include "costs/Costs.h"
#include "costs/EntryNames.h"
#include "costs/ResourceList.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/Windows1252.h"
#include "schedule/LevelledStarts.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

std::string g_CsvImportError;
std::string g_SheetImportError;
std::string g_MpxImportError;
void (*g_RenumberImportedTasks)() = nullptr;
void (*g_PlaceImportedTasks)() = nullptr;

void ResetImportState()
{
    g_CsvImportError.clear();
    g_SheetImportError.clear();
    g_MpxImportError.clear();
}

int16_t FindLinkLoop(const StagedSubproject& staged)
{
    // Depth-first walk over predecessor links: 0 unvisited, 1 on the path, 2 done.
    const size_t count = staged.tasks.size();
    std::vector<uint8_t> state(count + 1, 0);
    std::vector<std::pair<size_t, size_t>> path;   // task, next slot to follow
    for (size_t root = 1; root <= count; ++root) {
        if (state[root] != 0) continue;
        path.push_back({root, 1});
        state[root] = 1;
        while (!path.empty()) {
            auto& [task, slot] = path.back();
            if (slot > 5) {
                state[task] = 2;
                path.pop_back();
                continue;
            }
            int16_t next = staged.tasks[task - 1].predecessors[slot++];
            if (next < 1 || static_cast<size_t>(next) > count) continue;
            if (state[static_cast<size_t>(next)] == 1) return next;
            if (state[static_cast<size_t>(next)] == 0) {
                state[static_cast<size_t>(next)] = 1;
                path.push_back({static_cast<size_t>(next), 1});
            }
        }
    }
    return 0;
}

namespace {

constexpr const char* kListsQuestion =
    "Replace Resources/Expenditures Lists?\r\n\r\n"
    "There are existing defined Resources and/or Expenditures\r\n\r\n"
    "Click 'Yes' to Replace the existing list.\r\n\r\n"
    "Click 'No' to add imported resources to the existing List.\r\n";

// Asked only when the import is added to the project: an open replaces the lists.
bool AskToReplaceLists(const StagedSubproject& staged)
{
    if (staged.resources.empty() && staged.expenditures.empty()) return false;
    if (g_ResourceCount == 0 && g_ExpenditureCount == 0) return false;
    if (g_SubprojectCount >= 2 || g_TaskCount >= 2) return false;
    return ShowMessage(kListsQuestion, kYesNo, "Please Choose") == kAnswerYes;
}

bool SameShiftSlots(const ShiftSetRecord& a, const ShiftSetRecord& b)
{
    for (size_t k = 0; k < 3; ++k) {
        const bool usedA = a.ShiftEndSlot[k] >= a.ShiftStartSlot[k] && !a.ShiftStartText[k].empty();
        const bool usedB = b.ShiftEndSlot[k] >= b.ShiftStartSlot[k] && !b.ShiftStartText[k].empty();
        if (usedA != usedB) return false;
        if (usedA && (a.ShiftStartSlot[k] != b.ShiftStartSlot[k] || a.ShiftEndSlot[k] != b.ShiftEndSlot[k])) return false;
    }
    return true;
}

// The week the file brings is the one the program already works.
bool IsCurrentCalendar(const StagedCalendar& calendar)
{
    for (size_t k = 0; k < 3; ++k)
        if (calendar.standardStarts[k] != g_StandardDayEdit[k].ShiftTimeSlot ||
            calendar.standardEnds[k] != g_StandardDayEdit[k + 3].ShiftTimeSlot)
            return false;
    for (size_t day = 1; day <= 7; ++day) {
        const WeekdayRecord& now = g_WeekdayCalendar[day];
        const WeekdayRecord& read = calendar.weekdays[day];
        if (now.NonWorkingFlag != read.NonWorkingFlag || now.PartDayFlag != read.PartDayFlag) return false;
        if (now.PartDayFlag == -1 && !SameShiftSlots(now.Shifts, read.Shifts)) return false;
    }
    return true;
}

bool AskToUseCalendar(const StagedSubproject& staged)
{
    if (!staged.calendar || IsCurrentCalendar(*staged.calendar)) return false;
    return ShowMessage("The imported file includes a calendar.\r\nUse it to replace existing calendar?", kYesNo,
                       "Note") == kAnswerYes;
}

std::string RenameNote(const std::string& name, const std::string& renamed, bool resource)
{
    const char* kind = resource ? "Resource" : "Expenditure";
    return std::string("Imported ") + kind + " Name " + Trim(name) + " is already in use.\r\n\r\n" +
           "To avoid redundancy, the imported " + kind + " has been renamed\r\n[ " + renamed + " ]";
}

// How many assignments of the staged tasks name each imported entry of one list.
std::vector<size_t> AssignmentsOfEachEntry(const StagedSubproject& staged, bool expenditure)
{
    std::vector<size_t> assignments((expenditure ? staged.expenditures : staged.resources).size(), 0);
    for (const StagedTask& task : staged.tasks)
        for (const StagedAssignment& assignment : task.assignments)
            if (assignment.expenditure == expenditure) ++assignments[assignment.entry];
    return assignments;
}

// "\r\n3 assignments of the resources left out were not imported.", "" when
// the entries left out had none.
std::string AssignmentsLeftOutLine(size_t assignments, size_t entries, bool resource)
{
    if (assignments == 0) return "";
    const std::string kind = std::string(resource ? "resource" : "expenditure") + (entries == 1 ? "" : "s");
    return "\r\n" + std::to_string(assignments) + (assignments == 1 ? " assignment" : " assignments") + " of the " +
           kind + " left out " + (assignments == 1 ? "was" : "were") + " not imported.";
}

// Adds the imported entries to one list; the list position of each, 0 when the
// list was full. Renamed entries and skipped ones are told in notes, the
// skipped ones with the assignments (assignmentsOf, by entry) that go with them.
std::vector<int16_t> MergeList(std::vector<ResourceRecord>& list, int16_t& count, int limit,
                               const std::vector<ResourceRecord>& imported, const std::vector<size_t>& assignmentsOf,
                               bool resource, std::vector<std::string>& notes)
{
    std::vector<int16_t> positions;
    size_t skipped = 0, assignmentsSkipped = 0;
    for (size_t i = 0; i < imported.size(); ++i) {
        const ResourceRecord& entry = imported[i];
        if (count >= limit) {
            positions.push_back(0);
            ++skipped;
            assignmentsSkipped += assignmentsOf[i];
            continue;
        }
        ResourceRecord added = entry;
        const std::string name = ListEntryName(entry.Name);
        // Its numbers start at the list's count, as imports always named them.
        added.Name = UniqueListName(name, count, [&](const std::string& held) { return IsNameListed(list, count, held); });
        if (added.Name != Trim(name)) notes.push_back(RenameNote(name, added.Name, resource));
        if (resource) added.Quantity = ListAvailability(entry.Quantity);
        list[static_cast<size_t>(++count)] = added;
        positions.push_back(count);
    }
    if (skipped > 0)
        notes.push_back("Only the first " + std::to_string(imported.size() - skipped) + " imported " +
                        (resource ? "resources" : "expenditures") + " were added:\r\nthe list holds at most " +
                        std::to_string(limit) + "." + AssignmentsLeftOutLine(assignmentsSkipped, skipped, resource));
    return positions;
}

// Names made only of control characters that the list took and keeps blank:
// one it named apart from a blank name is blank no longer.
size_t BlankNamesKept(const std::vector<ResourceRecord>& imported, const std::vector<int16_t>& positions,
                      const std::vector<ResourceRecord>& list)
{
    size_t blank = 0;
    for (size_t i = 0; i < imported.size(); ++i)
        if (positions[i] != 0 && !imported[i].Name.empty() && Trim(list[static_cast<size_t>(positions[i])].Name).empty())
            ++blank;
    return blank;
}

// The notes of the list's rule in their place among the staged notes: the
// first availability brought in, under the name the list gave its resource,
// with the others counted, then the names kept blank. A resource the full list
// left out is none of the list's, and is not told.
void InsertListRuleNotes(StagedSubproject& staged, const std::vector<int16_t>& resourceAt,
                         const std::vector<int16_t>& expenditureAt)
{
    if (!staged.listRuleNotes) return;
    std::vector<std::string> notes;
    const ListRuleNotesRecord::BroughtIn* first = nullptr;
    size_t others = 0;
    for (const ListRuleNotesRecord::BroughtIn& brought : staged.listRuleNotes->availabilities) {
        if (resourceAt[brought.entry] == 0) continue;
        if (first) ++others;
        else first = &brought;
    }
    if (first) {
        const ResourceRecord& entry = g_Resources[static_cast<size_t>(resourceAt[first->entry])];
        notes.push_back(AvailabilityBroughtInText(first->read, Trim(entry.Name), entry.Quantity, others));
    }
    const size_t blank = BlankNamesKept(staged.resources, resourceAt, g_Resources) +
                         BlankNamesKept(staged.expenditures, expenditureAt, g_CommonExpenditures);
    if (blank > 0)
        notes.push_back(std::to_string(blank) +
                        (blank == 1 ? " resource name made only of control characters was imported blank."
                                    : " resource names made only of control characters were imported blank."));
    const size_t at = std::min(staged.listRuleNotes->at, staged.notes.size());
    staged.notes.insert(staged.notes.begin() + static_cast<std::ptrdiff_t>(at), notes.begin(), notes.end());
}

void ApplyCalendar(const StagedCalendar& calendar)
{
    for (int day = 1; day <= 7; ++day) g_WeekdayCalendar[static_cast<size_t>(day)] = calendar.weekdays[static_cast<size_t>(day)];
    for (size_t k = 0; k < 3; ++k) {
        for (StandardDayTable* table : {&g_StandardDay, &g_StandardDayEdit}) {
            (*table)[k] = {calendar.standardTexts[k], calendar.standardStarts[k]};
            (*table)[k + 3] = {calendar.standardTexts[k + 3], calendar.standardEnds[k]};
        }
    }
    ComputeStandardDaySlots();
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
    SaveCalendarFile();
}

// Assignments past the slots a task holds of each list, over all tasks.
struct BeyondTaskSlots {
    size_t resources = 0;
    size_t expenditures = 0;
};

TaskResourceRecord AssignmentRecord(const StagedTask& staged, const TaskRecord& task,
                                    const std::vector<int16_t>& resourceAt, const std::vector<int16_t>& expenditureAt,
                                    BeyondTaskSlots& beyond)
{
    TaskResourceRecord record;
    record.PercentComplete = staged.percentComplete;
    for (const StagedAssignment& assignment : staged.assignments) {
        int16_t position = assignment.expenditure ? expenditureAt[assignment.entry] : resourceAt[assignment.entry];
        if (position == 0) continue;   // left out of the full list, and counted in its Note (MergeList)
        if (!assignment.expenditure && record.ResourceCount >= g_MaxResourcesPerTask) {
            ++beyond.resources;
        } else if (!assignment.expenditure) {
            const int m = ++record.ResourceCount;
            const size_t slot = static_cast<size_t>(m);
            record.Resources[slot] = g_Resources[static_cast<size_t>(position)];
            record.Quantity[slot] = assignment.quantity;
            record.UsageMode[slot] = assignment.usageMode;
            record.EffectiveLoad[slot] = static_cast<float>(AssignedLoad(record, m, task));
        } else if (record.ExpenditureCount >= g_MaxExpendituresPerTask) {
            ++beyond.expenditures;
        } else {
            size_t m = static_cast<size_t>(++record.ExpenditureCount);
            record.Expenditures[m] = g_CommonExpenditures[static_cast<size_t>(position)];
            record.Expenditures[m].Quantity = assignment.quantity;
        }
    }
    return record;
}

// "Resources limited to 100 on one task:\r\n5 assignments were not imported."
void NoteBeyondTaskSlots(size_t assignments, const char* entries, int limit, std::vector<std::string>& notes)
{
    if (assignments == 0) return;
    notes.push_back(std::string(entries) + " limited to " + std::to_string(limit) + " on one task:\r\n" +
                    CountText(assignments, "assignment was", "assignments were") + " not imported.");
}

}  // namespace

TaskRecord ResolveStagedTask(const StagedTask& staged)
{
    TaskRecord task = staged.task;
    WorkPoint start = staged.start ? StartPointOf(staged.start->date, staged.start->hasTime, staged.start->clockSlot)
                                   : StartPointOf(Today(), false, 0);
    const int32_t dayLength = std::max(1, static_cast<int32_t>(g_StdDaySlots));
    int32_t total = 0;
    WorkPoint end = start;
    if (staged.finish) end = EndPointOf(staged.finish->date, staged.finish->hasTime, staged.finish->clockSlot);
    bool endBeforeStart = end.date < start.date || (end.date == start.date && end.slot < start.slot);
    if (staged.start && staged.finish && staged.start->date == staged.finish->date &&
        staged.start->clockSlot == staged.finish->clockSlot && staged.start->hasTime && staged.finish->hasTime)
        endBeforeStart = true;
    if (staged.duration) {
        total = *staged.duration;
    } else if (staged.finish && !endBeforeStart) {
        total = static_cast<int32_t>(std::clamp<long>(WorkSlotsFromTo(start, end), 0, 1000000));
    }
    // A finish before the start makes a milestone, unless the file states how long the task lasts.
    if (staged.finish && endBeforeStart && !staged.duration) total = 0;
    task.StartDate = start.date;
    task.StartSlot = start.slot;
    task.DurationDays = static_cast<int16_t>(total / dayLength);
    task.DurationSlots = static_cast<int16_t>(total % dayLength);
    if (total == 0) {
        end = start;
    } else if (staged.duration || !staged.finish) {
        int16_t error = 0, endSlot = start.slot;
        double endDate = AddWorkSlots(start.date, start.slot, task.DurationDays, task.DurationSlots, endSlot, error);
        if (error == 0) end = {endDate, endSlot};
    }
    task.EndDate = end.date;
    task.EndSlot = end.slot;
    return task;
}

namespace {

// Writes the staged tasks, their links, notes and assignments and the rows
// into work set 1; the assignments past a task's slots are counted.
BeyondTaskSlots WriteWorkSet(const StagedSubproject& staged, const std::vector<int16_t>& resourceAt,
                             const std::vector<int16_t>& expenditureAt)
{
    BeyondTaskSlots beyond;
    for (size_t i = 0; i < staged.tasks.size(); ++i) {
        const long n = static_cast<long>(i + 1);
        const StagedTask& task = staged.tasks[i];
        const TaskRecord resolved = ResolveStagedTask(task);
        PutTask(g_SubprojectFiles, n, resolved);
        TaskLinksRecord links;
        for (size_t slot = 1; slot <= 5; ++slot) links.Slot[slot] = task.predecessors[slot];
        PutLinks(g_SubprojectFiles, n, links);
        PutNotes(g_SubprojectFiles, n, TaskNotesRecord{});
        PutTaskResources(g_SubprojectFiles, n, AssignmentRecord(task, resolved, resourceAt, expenditureAt, beyond));
    }
    const size_t rows = std::max(staged.rows.size(), static_cast<size_t>(std::max<int16_t>(g_RowsInUse, 0)));
    for (size_t r = 0; r < rows; ++r)
        PutRow(g_SubprojectFiles, static_cast<long>(r + 1), r < staged.rows.size() ? staged.rows[r] : OutlineRowRecord{});
    g_TaskCount = static_cast<int16_t>(staged.tasks.size());
    g_RowsInUse = static_cast<int16_t>(std::max<size_t>(staged.rows.size(), 1));
    return beyond;
}

// Nothing of the project that was open stays with the one opened: its levelling
// starts, its name and description, its list order (the open command lets the
// notes window forget its task).
void StartCleanProject()
{
    ForgetStartsBeforeLevelling();
    g_Subprojects[1] = SubprojectRecord{};
    g_Subprojects[1].Name = FixedText("Project 1", kSubprojectNameWidth);
    g_ProjectSummaries[1] = DefaultProjectSummary();
    ResetProjectOrder();
}

double EarliestStart(const StagedSubproject& staged)
{
    double earliest = GetTask(g_SubprojectFiles, 1).StartDate;
    for (long n = 2; n <= static_cast<long>(staged.tasks.size()); ++n)
        earliest = std::min(earliest, GetTask(g_SubprojectFiles, n).StartDate);
    return earliest;
}

void PlaceAsOnlySubproject(const StagedSubproject& staged)
{
    g_CurrentSubproject = g_SubprojectCount = 1;
    g_ProjectStartDate = EarliestStart(staged);
    g_RenumberImportedTasks();
    StoreSubproject(g_CurrentSubproject);
    g_CurrentTask = 1;
    g_ScheduleOrder[1][2] = 0;   // the schedule pass learns its visiting order afresh
    if (staged.recalculate) RecalculateSchedule(g_CurrentTask);
    LoadSubproject(g_CurrentSubproject);
    g_SelectedCell = {0, 0};
    g_RenumberImportedTasks();
    g_TimelineStartDate = g_ProjectStartDate;
}

// The new subproject is numbered and scheduled like every other, and the
// subproject that was being edited stays the edited one.
void AppendAsLastSubproject(int16_t editedTask)
{
    int16_t added = static_cast<int16_t>(g_SubprojectCount + 1);
    g_SubprojectCount = added;
    g_Subprojects[static_cast<size_t>(added)] = SubprojectRecord{};
    g_CurrentSubproject = added;
    g_RenumberImportedTasks();
    StoreSubproject(added);
    g_ListPosition[static_cast<size_t>(added)] = added;
    g_CurrentSubproject = g_LastSubproject;
    g_CurrentTask = editedTask;
    g_ScheduleOrder[1][2] = 0;
    RecalculateSchedule(g_CurrentTask);
    LoadSubproject(g_CurrentSubproject);
}

bool SameTiming(const TaskRecord& a, const TaskRecord& b)
{
    return a.StartDate == b.StartDate && a.StartSlot == b.StartSlot && a.EndDate == b.EndDate && a.EndSlot == b.EndSlot;
}

// The tasks as written, before the schedule pass.
std::vector<TaskRecord> WrittenTasks(const StagedSubproject& staged)
{
    std::vector<TaskRecord> written;
    for (size_t i = 0; i < staged.tasks.size(); ++i) written.push_back(GetTask(g_SubprojectFiles, static_cast<long>(i + 1)));
    return written;
}

// A task that starts before its predecessor ends is moved by the schedule pass;
// the user is told how many the file's own dates did not hold.
void NoteMovedTasks(StagedSubproject& staged, const std::vector<TaskRecord>& written, const WorkFileSet& set,
                    long firstRecord)
{
    if (!staged.noteMovedTasks) return;
    size_t moved = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        if (!staged.tasks[i].start) continue;
        const long n = static_cast<long>(i + 1);
        moved += SameTiming(written[i], GetTask(set, firstRecord + n)) ? 0 : 1;
    }
    if (moved > 0)
        staged.notes.push_back(std::to_string(moved) + (moved == 1 ? " task was" : " tasks were") +
                               " moved by the schedule from the dates the file gives.");
}

}  // namespace

std::string ApplyStagedSubproject(StagedSubproject& staged, int16_t mode)
{
    if (mode != 0 && g_SubprojectCount >= g_MaxProjects)
        return "Import Terminated.\r\nThe project already holds " + std::to_string(g_MaxProjects) + " subprojects.";
    if (int16_t loop = FindLinkLoop(staged); loop != 0)
        return "Import Terminated.\r\nThe links of task " + Trim(staged.tasks[static_cast<size_t>(loop - 1)].task.Name) +
               " form a loop:\r\na task cannot follow itself.";
    const bool replaceLists = mode == 0 || AskToReplaceLists(staged);
    const bool useCalendar = AskToUseCalendar(staged);
    const int16_t editedTask = g_CurrentTask;
    g_LastSubproject = g_CurrentSubproject;
    StoreSubproject(g_CurrentSubproject);
    if (mode == 0) StartCleanProject();
    if (replaceLists) g_ResourceCount = g_ExpenditureCount = 0;
    std::vector<int16_t> resourceAt = MergeList(g_Resources, g_ResourceCount, g_MaxResources, staged.resources,
                                                AssignmentsOfEachEntry(staged, false), true, staged.notes);
    std::vector<int16_t> expenditureAt =
        MergeList(g_CommonExpenditures, g_ExpenditureCount, g_MaxExpenditures, staged.expenditures,
                  AssignmentsOfEachEntry(staged, true), false, staged.notes);
    InsertListRuleNotes(staged, resourceAt, expenditureAt);
    if (useCalendar) ApplyCalendar(*staged.calendar);
    const BeyondTaskSlots beyond = WriteWorkSet(staged, resourceAt, expenditureAt);
    NoteBeyondTaskSlots(beyond.resources, "Resources", g_MaxResourcesPerTask, staged.notes);
    NoteBeyondTaskSlots(beyond.expenditures, "Expenditures", g_MaxExpendituresPerTask, staged.notes);
    const std::vector<TaskRecord> written = WrittenTasks(staged);
    g_ProjectDirty = -1;
    if (staged.autoReposition && g_AutoRepositionTasks == -1) g_PlaceImportedTasks();
    if (mode == 0) {
        PlaceAsOnlySubproject(staged);
        NoteMovedTasks(staged, written, g_SubprojectFiles, 0);
    } else {
        AppendAsLastSubproject(editedTask);
        NoteMovedTasks(staged, written, g_StoreFiles, StoreRecord(g_SubprojectCount, 0));
    }
    RebuildProjectOrderIndex();
    for (const std::string& note : staged.notes) ShowMessage(note, kOkOnly, "Note");
    return "";
}

namespace {

// A CSV or outline file takes at most 200 tasks, some tens of KB; other
// programs' files may carry more columns and longer texts, so the bound is
// generous, but a disk image or one endless line is refused as soon as that shows.
constexpr TextBoundsRecord kImportedFileBounds = {16 * 1024 * 1024, 1024 * 1024};

}  // namespace

std::string CountText(size_t count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

bool ImportedStartLines(std::string_view start, std::string& converted, std::string_view& lines)
{
    start = Utf8MarkedToWindows1252(start, converted);
    if (start.find('\0') != std::string_view::npos) return false;
    lines = CompleteLinesOf(start);
    return true;
}

std::string ImportStagedFile(const std::string& path, int16_t mode,
                             std::string (*read)(std::string_view bytes, StagedSubproject& staged),
                             std::string (*refuseStart)(std::string_view start))
{
    std::string bytes;
    TextBoundsRecord bounds = kImportedFileBounds;
    bounds.refuseStart = refuseStart;
    bool notRegular = false;
    const BoundedReadRecord reading = ReadBoundedFile(path, bounds, bytes, &notRegular);
    if (reading.outcome == BoundedReadRecord::NotRead)
        return IsUnreadableFile(reading.error, notRegular) ? FileNotReadText(path, reading.error) : kCannotOpenFileText;
    if (reading.outcome == BoundedReadRecord::NotOfItsKind) return reading.refusal;
    if (reading.outcome != BoundedReadRecord::Read)
        return "Import Terminated.\r\n" + OutOfBoundsText(reading, kImportedFileBounds);
    StagedSubproject staged;
    std::string error = read(bytes, staged);
    return error.empty() ? ApplyStagedSubproject(staged, mode) : error;
}

}  // namespace tw
