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
std::vector<int16_t> WorkingSlotMap(double firstDay, int days)
{
    std::vector<int16_t> map(static_cast<size_t>(days) * kQuarterHours, -1);
    for (int d = 0; d < days; ++d) {
        int16_t k = 0;
        for (int c = 0; c < kQuarterHours; ++c)
            if (IsWorkingClockSlot(firstDay + d, static_cast<int16_t>(c))) map[static_cast<size_t>(d * kQuarterHours + c)] = k++;
    }
    return map;
}

std::vector<int> CoveredQuarterHours(const TaskRecord& task, double firstDay, int days, const std::vector<int16_t>& slots)
{
    double start = std::floor(task.StartDate), end = std::floor(task.EndDate);
    std::vector<int> positions;
    for (int d = 0; d < days; ++d) {
        double date = firstDay + d;
        if (date < start || date > end) continue;
        for (int c = 0; c < kQuarterHours; ++c) {
            int p = d * kQuarterHours + c;
            int16_t slot = slots[static_cast<size_t>(p)];
            if (slot < 0 || (date == start && slot < task.StartSlot) || (date == end && slot > task.EndSlot)) continue;
            positions.push_back(p);
        }
    }
    return positions;
}

std::vector<int> CoveredDays(const TaskRecord& task, double firstDay, int days)
{
    double start = std::floor(task.StartDate), end = std::floor(task.EndDate);
    int first = start < firstDay ? 1 : static_cast<int>(start - firstDay) + 1;
    int last = end > firstDay + days - 1 ? days : static_cast<int>(end - firstDay) + 1;
    std::vector<int> positions;
    for (int k = first; k <= last; ++k) positions.push_back(k);
    return positions;
}

// Every task of a subproject that has resources and overlaps the days, read from
// the project store (which holds the edited subproject's latest edits). Marks go
// to the rows that name the task by subproject and record number.
void AccumulateTasks(LoadTable& table, const LoadFileRows& index, int16_t subproject, double firstDay, int days,
                     const std::function<std::vector<int>(const TaskRecord&)>& covered)
{
    for (int t = 1; t <= StoredTaskCount(subproject); ++t) {
        long record = StoreRecord(subproject, t);
        std::vector<ResourceAssignment> assignments = GetResourceAssignments(g_StoreFiles, record);
        if (assignments.empty()) continue;
        TaskRecord task = GetTask(g_StoreFiles, record);
        if (std::floor(task.StartDate) > firstDay + days - 1 || std::floor(task.EndDate) < firstDay) continue;
        ApplyTask(table, index, {subproject, static_cast<int16_t>(t)}, task.Critical != 0, assignments, covered(task));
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

// The store holds the latest edits first; the edited subproject is loaded again afterwards.
void WithStoredSubproject(const std::function<void()>& work)
{
    int16_t subproject = g_CurrentSubproject;
    StoreSubproject(subproject);
    work();
    LoadSubproject(subproject);
}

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
    std::vector<int16_t> slots = WorkingSlotMap(first, count);
    WithStoredSubproject([&] {
        for (int16_t subproject : subprojects)
            AccumulateTasks(table, rows, subproject, first, count,
                            [&](const TaskRecord& task) { return CoveredQuarterHours(task, first, count, slots); });
    });
    WriteLoadFile(kDayLoadFileName, DayLoadRecord::kLength, DayLoadRecord::kLoads, table, rows);
}

void WriteYearLoadFileFor(const LoadFileRows& rows, const std::vector<int16_t>& subprojects)
{
    int days = std::clamp<int>(YearsToDays(g_YearScaleSpan), 0, YearLoadRecord::kLoads - 1);
    double first = FirstDayOfMonth(g_TimelineStartDate);
    LoadTable table{days + 1, {}};
    table.values.assign(static_cast<size_t>(rows.count + 1) * table.width, 0.0f);
    WithStoredSubproject([&] {
        for (int16_t subproject : subprojects)
            AccumulateTasks(table, rows, subproject, first, days,
                            [&](const TaskRecord& task) { return CoveredDays(task, first, days); });
    });
    WriteLoadFile(kYearLoadFileName, YearLoadRecord::kLength, YearLoadRecord::kLoads, table, rows);
}

void WriteTimelineDayLoadFile(double& firstDay, int16_t& days)
{
    WriteDayLoadFileFor(TimelineWindowLoadRows(), {g_CurrentSubproject}, firstDay, days);
}

void WriteTimelineYearLoadFile() { WriteYearLoadFileFor(TimelineWindowLoadRows(), SummedSubprojects()); }

}  // namespace tw
