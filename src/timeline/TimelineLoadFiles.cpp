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

namespace {

constexpr int kQuarterHours = 96;
constexpr int kMaxDayFileDays = 31;
constexpr float kCriticalMark = -3;
constexpr float kTaskMark = -2;
constexpr float kNoResource = -1;

// Which rows a task's loads and marks go to. A resource's loads go to the first
// resource row of its name; a task's marks to every row listing that task, found
// by its record number, so that two tasks of one name never mark each other's rows.
struct LoadRowIndex {
    std::map<std::string, int> resourceRow;
    std::map<int, std::vector<int>> taskRows;
};

LoadRowIndex IndexLoadRows()
{
    LoadRowIndex index;
    for (int j = 1; j <= HeldTimelineRows(); ++j) {
        const TimelineRowRecord& row = g_TimelineRows[static_cast<size_t>(j)];
        if (row.Task > 0) index.taskRows[row.Task].push_back(j);
        else index.resourceRow.emplace(Trim(row.Description), j);   // the first row of a name keeps it
    }
    return index;
}

// Maximum units of the row's resource: the first list entry of the row's name; -1 for none.
std::vector<float> RowAvailability()
{
    std::map<std::string, float> units;
    for (int r = g_ResourceCount; r >= 1; --r) {
        const ResourceRecord& resource = g_Resources[static_cast<size_t>(r)];
        units[Trim(resource.Name)] = resource.Quantity;   // the first entry of a name wins
    }
    std::vector<float> availability(static_cast<size_t>(g_TimelineRowCount) + 1, kNoResource);
    for (int j = 1; j <= HeldTimelineRows(); ++j) {
        const TimelineRowRecord& row = g_TimelineRows[static_cast<size_t>(j)];
        auto found = units.find(Trim(row.Description));
        if (row.Task == 0 && found != units.end()) availability[static_cast<size_t>(j)] = found->second;
    }
    return availability;
}

// Loads of every row, accumulated in memory: row j holds `width` values from `offset`.
struct LoadTable {
    int width = 0;
    std::vector<float> values;
    float* Row(int j) { return values.data() + static_cast<size_t>(j) * width; }
};

// Adds a task's assignments and sets its marks over the covered positions.
void ApplyTask(LoadTable& table, const LoadRowIndex& index, int16_t task, bool critical,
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
void WriteLoadFile(const char* name, int length, int loadsCount, LoadTable& table, const std::vector<float>& availability)
{
    std::vector<uint8_t> image(static_cast<size_t>(g_TimelineRowCount) * length, 0);
    for (int j = 1; j <= g_TimelineRowCount; ++j) {
        uint8_t* record = image.data() + static_cast<size_t>(j - 1) * length;
        WriteSingles(record, table.Row(j), static_cast<size_t>(table.width));
        WriteSingle(record + 4 * loadsCount, availability[static_cast<size_t>(j)]);
    }
    RecordFile file;
    if (!file.Open(ProgramPath(name), length)) return;
    file.Replace(image.data(), g_TimelineRowCount);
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
// to the rows of the edited subproject's tasks only: the rows name no other.
void AccumulateTasks(LoadTable& table, const LoadRowIndex& index, int16_t subproject, double firstDay, int days,
                     const std::function<std::vector<int>(const TaskRecord&)>& covered)
{
    for (int t = 1; t <= StoredTaskCount(subproject); ++t) {
        long record = StoreRecord(subproject, t);
        std::vector<ResourceAssignment> assignments = GetResourceAssignments(g_StoreFiles, record);
        if (assignments.empty()) continue;
        TaskRecord task = GetTask(g_StoreFiles, record);
        if (std::floor(task.StartDate) > firstDay + days - 1 || std::floor(task.EndDate) < firstDay) continue;
        ApplyTask(table, index, static_cast<int16_t>(subproject == g_CurrentSubproject ? t : 0), task.Critical != 0,
                  assignments, covered(task));
    }
}

// The year file of the project list's timeline (the summary subproject, kept after
// the last real one, is edited) sums every real subproject; otherwise only the
// edited subproject. Decided from the summary mode, not from which window last
// opened a dialog.
std::vector<int16_t> SummedSubprojects()
{
    bool summary = LowerCase(g_SummaryMode) == "summary" && g_CurrentSubproject > g_SubprojectCount;
    if (!summary) return {g_CurrentSubproject};
    std::vector<int16_t> subprojects;
    for (int16_t s = 1; s < g_CurrentSubproject; ++s) subprojects.push_back(s);
    return subprojects;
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
    if (g_CurrentView == kTimeSheetDay) {
        days = 1;
    } else if (g_CurrentView == kTimeSheetWeek) {
        first = SundayOnOrBefore(first);
        days = 7;
    } else if (g_CurrentView == kTimeSheetMonth) {
        days = 31;
    } else if (g_CurrentView == kTimeSheetQuarter || g_CurrentView == kTimeSheetYear) {
        WriteTimelineYearLoadFile();
        return;
    } else {
        return;
    }
    WriteTimelineDayLoadFile(first, days);
}

void WriteTimelineDayLoadFile(double& firstDay, int16_t& days)
{
    double first = std::floor(firstDay);
    int count = std::clamp<int>(days, 0, kMaxDayFileDays);
    LoadTable table{count * kQuarterHours, {}};
    table.values.assign(static_cast<size_t>(g_TimelineRowCount + 1) * table.width, 0.0f);
    std::vector<int16_t> slots = WorkingSlotMap(first, count);
    WithStoredSubproject([&] {
        AccumulateTasks(table, IndexLoadRows(), g_CurrentSubproject, first, count,
                        [&](const TaskRecord& task) { return CoveredQuarterHours(task, first, count, slots); });
    });
    WriteLoadFile(kDayLoadFileName, DayLoadRecord::kLength, DayLoadRecord::kLoads, table, RowAvailability());
}

void WriteTimelineYearLoadFile()
{
    int days = std::clamp<int>(YearsToDays(g_YearScaleSpan), 0, YearLoadRecord::kLoads - 1);
    double first = FirstDayOfMonth(g_TimelineStartDate);
    LoadTable table{days + 1, {}};
    table.values.assign(static_cast<size_t>(g_TimelineRowCount + 1) * table.width, 0.0f);
    WithStoredSubproject([&] {
        LoadRowIndex index = IndexLoadRows();
        for (int16_t subproject : SummedSubprojects())
            AccumulateTasks(table, index, subproject, first, days,
                            [&](const TaskRecord& task) { return CoveredDays(task, first, days); });
    });
    WriteLoadFile(kYearLoadFileName, YearLoadRecord::kLength, YearLoadRecord::kLoads, table, RowAvailability());
}

}  // namespace tw
