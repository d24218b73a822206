#include "timeline/TimelineLoadFiles.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "costs/ResourceList.h"
#include "store/Paging.h"
#include "store/RecordFile.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineScale.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {

uint64_t g_LoadFileWrites = 0;
std::map<int16_t, std::vector<StoredTaskLoad>> g_StoredTaskLoads;
std::vector<uint64_t> g_StoredTaskLoadsStamp;

namespace {

constexpr int kQuarterHours = 96;
constexpr int kMaxDayFileDays = 31;
constexpr float kCriticalMark = -3;
constexpr float kTaskMark = -2;
constexpr float kNoResource = -1;

// The Timeline window's rows: a task row names its task by record number in the
// edited subproject, any other row a resource by its description.
LoadFileRows TimelineWindowLoadRows()
{
    std::vector<LoadRowKey> keys(static_cast<size_t>(std::max<int16_t>(g_TimelineRowCount, 0)) + 1);
    // Rows past the row table (a count preset before the rows are built) stay blank.
    int built = std::min<int>(g_TimelineRowCount, static_cast<int>(g_TimelineRows.size()) - 1);
    for (int j = 1; j <= built; ++j) {
        const TimelineRowRecord& row = g_TimelineRows[static_cast<size_t>(j)];
        if (row.Task > 0) keys[static_cast<size_t>(j)] = {{}, g_CurrentSubproject, static_cast<int16_t>(row.Task)};
        else keys[static_cast<size_t>(j)] = {Trim(row.Description), 0, 0};
    }
    return IndexLoadFileRows(keys);
}

// Loads of every row, accumulated in memory: row j holds `width` values from `offset`.
struct LoadTable {
    int width = 0;
    std::vector<float> values;
    float* Row(int j) { return values.data() + static_cast<size_t>(j) * width; }
};

// Adds a task's assignments and sets its marks over the covered positions.
void ApplyTask(LoadTable& table, const LoadFileRows& index, std::pair<int16_t, int16_t> task, bool critical,
               const std::vector<ResourceAssignment>& assignments, const std::vector<int>& positions)
{
    for (const ResourceAssignment& assignment : assignments) {
        auto row = index.resourceRow.find(assignment.name);
        if (row == index.resourceRow.end()) continue;
        float* loads = table.Row(row->second);
        for (int p : positions) loads[p] += assignment.effectiveLoad;
    }
    auto rows = index.taskRows.find(task);
    if (rows == index.taskRows.end()) return;
    for (int j : rows->second) {
        float* loads = table.Row(j);
        for (int p : positions) loads[p] = critical ? kCriticalMark : kTaskMark;
    }
}

// Recreates the file with one record per row, each encoded once and all written as one.
void WriteLoadFile(const char* name, int length, int loadsCount, LoadTable& table, const LoadFileRows& rows)
{
    const std::vector<float>& availability = rows.availability;
    std::vector<uint8_t> image(static_cast<size_t>(rows.count) * length, 0);
    for (int j = 1; j <= rows.count; ++j) {
        uint8_t* record = image.data() + static_cast<size_t>(j - 1) * length;
        WriteSingles(record, table.Row(j), static_cast<size_t>(table.width));
        WriteSingle(record + 4 * loadsCount, availability[static_cast<size_t>(j)]);
    }
    ++g_LoadFileWrites;
    RecordFile file;
    if (!file.Open(ProgramPath(name), length)) return;
    file.Replace(image.data(), rows.count);
    file.Close();
}

// Working-slot index of every clock quarter hour of the days; -1 outside the shifts.
// The working quarter hours of each day: their positions in the record and
// their working-slot numbers, in clock order.
struct WorkingQuarter {
    int position;
    int16_t slot;
};
using WorkingDays = std::vector<std::vector<WorkingQuarter>>;

WorkingDays WorkingQuartersOf(double firstDay, int days)
{
    WorkingDays working(static_cast<size_t>(days));
    for (int d = 0; d < days; ++d) {
        int16_t k = 0;
        for (int c = 0; c < kQuarterHours; ++c)
            if (IsWorkingClockSlot(firstDay + d, static_cast<int16_t>(c))) working[static_cast<size_t>(d)].push_back({d * kQuarterHours + c, k++});
    }
    return working;
}

std::vector<int> CoveredQuarterHours(const StoredTaskLoad& task, double firstDay, const WorkingDays& working)
{
    std::vector<int> positions;
    int days = static_cast<int>(working.size());
    int first = std::max(0, static_cast<int>(task.start - firstDay));
    int last = std::min(days - 1, static_cast<int>(task.end - firstDay));
    for (int d = first; d <= last; ++d) {
        double date = firstDay + d;
        for (const WorkingQuarter& quarter : working[static_cast<size_t>(d)]) {
            if ((date == task.start && quarter.slot < task.startSlot) || (date == task.end && quarter.slot > task.endSlot)) continue;
            positions.push_back(quarter.position);
        }
    }
    return positions;
}

std::vector<int> CoveredDays(const StoredTaskLoad& task, double firstDay, int days)
{
    double start = task.start, end = task.end;
    int first = start < firstDay ? 1 : static_cast<int>(start - firstDay) + 1;
    int last = end > firstDay + days - 1 ? days : static_cast<int>(end - firstDay) + 1;
    std::vector<int> positions;
    for (int k = first; k <= last; ++k) positions.push_back(k);
    return positions;
}

// The assignments of stored task record n, read in two spans (loads, names)
// rather than field by field.
std::vector<ResourceAssignment> ReadStoredAssignments(long n)
{
    uint8_t count[2];
    g_StoreFiles.resources.ReadField(n, 0, 2, count);
    int assigned = std::clamp<int>(ReadInt16(count), 0, TaskResourceRecord::kSlots - 1);
    if (assigned == 0) return {};
    std::vector<uint8_t> loads(static_cast<size_t>(4 * assigned));
    std::vector<uint8_t> names(static_cast<size_t>(ResourceRecord::kLength * assigned));
    g_StoreFiles.resources.ReadField(n, TaskResourceRecord::kLoadOffset + 4, static_cast<int>(loads.size()), loads.data());
    g_StoreFiles.resources.ReadField(n, TaskResourceRecord::kResourcesOffset + ResourceRecord::kLength,
                                     static_cast<int>(names.size()), names.data());
    std::vector<ResourceAssignment> assignments(static_cast<size_t>(assigned));
    for (int k = 0; k < assigned; ++k) {
        assignments[static_cast<size_t>(k)].effectiveLoad = ReadSingle(loads.data() + 4 * k);
        const uint8_t* name = names.data() + ResourceRecord::kLength * k + ResourceRecord::kNameOffset;
        assignments[static_cast<size_t>(k)].name = Trim(ReadText(name, kResourceNameWidth));
    }
    return assignments;
}

}  // namespace

const std::vector<StoredTaskLoad>& CachedTaskLoads(int16_t subproject)
{
    auto [entry, fresh] = g_StoredTaskLoads.try_emplace(subproject);
    if (!fresh) return entry->second;
    for (int t = 1; t <= StoredTaskCount(subproject); ++t) {
        long record = StoreRecord(subproject, t);
        std::vector<ResourceAssignment> assignments = ReadStoredAssignments(record);
        if (assignments.empty()) continue;
        TaskRecord task = GetTask(g_StoreFiles, record);
        entry->second.push_back({static_cast<int16_t>(t), std::floor(task.StartDate), std::floor(task.EndDate),
                                 task.StartSlot, task.EndSlot, task.Critical != 0, std::move(assignments)});
    }
    return entry->second;
}

namespace {

// Whether any row takes a load or a mark of the task: the covered positions are
// worked out only then.
bool HasRowsFor(const LoadFileRows& index, int16_t subproject, const StoredTaskLoad& task)
{
    if (index.taskRows.count({subproject, task.task})) return true;
    return std::any_of(task.assignments.begin(), task.assignments.end(),
                       [&](const ResourceAssignment& a) { return index.resourceRow.count(a.name) != 0; });
}

// Every task of a subproject that has resources and overlaps the days, from the
// project store (which holds the edited subproject's latest edits). Marks go to
// the rows that name the task by subproject and record number.
void AccumulateTasks(LoadTable& table, const LoadFileRows& index, int16_t subproject, double firstDay, int days,
                     const std::function<std::vector<int>(const StoredTaskLoad&)>& covered)
{
    for (const StoredTaskLoad& task : CachedTaskLoads(subproject)) {
        if (task.start > firstDay + days - 1 || task.end < firstDay) continue;
        if (!HasRowsFor(index, subproject, task)) continue;
        ApplyTask(table, index, {subproject, task.task}, task.critical, task.assignments, covered(task));
    }
}

// The year file of the project list's timeline (the summary subproject, kept after
// the last real one, is edited) sums every real subproject; otherwise only the
// edited subproject. Decided from the summary mode, not from which window last
// opened a dialog.
std::vector<int16_t> SummedSubprojects()
{
    bool summary = LowerCase(g_SummaryMode) == "summary" && g_CurrentSubproject > g_SubprojectCount;
    return summary ? EveryRealSubproject() : std::vector<int16_t>{g_CurrentSubproject};
}

// The store holds the latest edits first; the edited subproject is loaded again
// afterwards. The cached task loads stay valid while nothing else writes the
// store or the edited set between two writes.
}  // namespace

void WithStoredTaskLoads(const std::function<void()>& work)
{
    if (g_StoredTaskLoadsStamp != StoredTaskLoadsStamp()) g_StoredTaskLoads.clear();
    int16_t subproject = g_CurrentSubproject;
    StoreSubproject(subproject);
    work();
    LoadSubproject(subproject);
    g_StoredTaskLoadsStamp = StoredTaskLoadsStamp();
}

namespace {

}  // namespace

void DayLoadRecord::Encode(uint8_t* out) const
{
    WriteSingles(out, Loads.data(), kLoads);
    WriteSingle(out + 4 * kLoads, Availability);
}

DayLoadRecord DayLoadRecord::Decode(const uint8_t* in)
{
    DayLoadRecord record;
    ReadSingles(in, record.Loads.data(), kLoads);
    record.Availability = ReadSingle(in + 4 * kLoads);
    return record;
}

void YearLoadRecord::Encode(uint8_t* out) const
{
    WriteSingles(out, Loads.data(), kLoads);
    WriteSingle(out + 4 * kLoads, Availability);
}

YearLoadRecord YearLoadRecord::Decode(const uint8_t* in)
{
    YearLoadRecord record;
    ReadSingles(in, record.Loads.data(), kLoads);
    record.Availability = ReadSingle(in + 4 * kLoads);
    return record;
}

std::vector<uint64_t> StoredTaskLoadsStamp()
{
    return {static_cast<uint64_t>(g_CurrentSubproject), g_StoreFiles.tasks.Generation(), g_StoreFiles.resources.Generation(),
            g_SubprojectFiles.tasks.Generation(), g_SubprojectFiles.resources.Generation()};
}

void ForgetStoredTaskLoads()
{
    g_StoredTaskLoads.clear();
    g_StoredTaskLoadsStamp.clear();
}

void RebuildTimelineLoadFiles()
{
    if (g_TimelineMode != "resources" && g_TimelineMode != "resourcesbytask") return;
    double first = g_TimelineStartDate;
    int16_t days = 0;
    if (!DayFileSpan(first, days)) {
        if (g_CurrentView == kTimeSheetQuarter || g_CurrentView == kTimeSheetYear) WriteTimelineYearLoadFile();
        return;
    }
    WriteTimelineDayLoadFile(first, days);
}

bool DayFileSpan(double& first, int16_t& days)
{
    if (g_CurrentView == kTimeSheetDay) {
        days = 1;
    } else if (g_CurrentView == kTimeSheetWeek) {
        first = SundayOnOrBefore(first);
        days = 7;
    } else if (g_CurrentView == kTimeSheetMonth) {
        days = 31;
    } else {
        return false;
    }
    return true;
}

LoadFileRows IndexLoadFileRows(const std::vector<LoadRowKey>& keys)
{
    LoadFileRows rows;
    rows.count = keys.empty() ? 0 : static_cast<int>(keys.size()) - 1;
    std::map<std::string, float> units;
    for (int r = g_ResourceCount; r >= 1; --r) {
        const ResourceRecord& resource = g_Resources[static_cast<size_t>(r)];
        units[Trim(resource.Name)] = resource.Quantity;   // the first entry of a name wins
    }
    rows.availability.assign(static_cast<size_t>(rows.count) + 1, kNoResource);
    for (int j = 1; j <= rows.count; ++j) {
        const LoadRowKey& key = keys[static_cast<size_t>(j)];
        if (key.task > 0) {
            rows.taskRows[{key.subproject, key.task}].push_back(j);
            continue;
        }
        if (key.resource.empty()) continue;   // a blank row names nothing
        rows.resourceRow.emplace(key.resource, j);   // the first row of a name keeps it
        auto found = units.find(key.resource);
        if (found != units.end()) rows.availability[static_cast<size_t>(j)] = found->second;
    }
    return rows;
}

std::vector<int16_t> EveryRealSubproject()
{
    std::vector<int16_t> subprojects;
    for (int16_t s = 1; s < g_CurrentSubproject; ++s) subprojects.push_back(s);
    return subprojects;
}

void WriteDayLoadFileFor(const LoadFileRows& rows, const std::vector<int16_t>& subprojects, double firstDay, int days)
{
    double first = std::floor(firstDay);
    int count = std::clamp<int>(days, 0, kMaxDayFileDays);
    LoadTable table{count * kQuarterHours, {}};
    table.values.assign(static_cast<size_t>(rows.count + 1) * table.width, 0.0f);
    WorkingDays working = WorkingQuartersOf(first, count);
    WithStoredTaskLoads([&] {
        for (int16_t subproject : subprojects)
            AccumulateTasks(table, rows, subproject, first, count,
                            [&](const StoredTaskLoad& task) { return CoveredQuarterHours(task, first, working); });
    });
    WriteLoadFile(kDayLoadFileName, DayLoadRecord::kLength, DayLoadRecord::kLoads, table, rows);
}

void WriteYearLoadFileFor(const LoadFileRows& rows, const std::vector<int16_t>& subprojects)
{
    int days = std::clamp<int>(YearsToDays(g_YearScaleSpan), 0, YearLoadRecord::kLoads - 1);
    double first = FirstDayOfMonth(g_TimelineStartDate);
    LoadTable table{days + 1, {}};
    table.values.assign(static_cast<size_t>(rows.count + 1) * table.width, 0.0f);
    WithStoredTaskLoads([&] {
        for (int16_t subproject : subprojects)
            AccumulateTasks(table, rows, subproject, first, days,
                            [&](const StoredTaskLoad& task) { return CoveredDays(task, first, days); });
    });
    WriteLoadFile(kYearLoadFileName, YearLoadRecord::kLength, YearLoadRecord::kLoads, table, rows);
}

void WriteTimelineDayLoadFile(double& firstDay, int16_t& days)
{
    WriteDayLoadFileFor(TimelineWindowLoadRows(), {g_CurrentSubproject}, firstDay, days);
}

void WriteTimelineYearLoadFile() { WriteYearLoadFileFor(TimelineWindowLoadRows(), SummedSubprojects()); }

}  // namespace tw
