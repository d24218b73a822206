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
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

uint64_t g_LoadFileWrites = 0;
std::vector<uint8_t> g_LoadFileImage;
LoadFileImageLayout g_LoadFileImageLayout;
std::map<int16_t, std::vector<StoredTaskLoad>> g_StoredTaskLoads;
std::vector<uint64_t> g_StoredTaskLoadsStamp;
StoredResourceNames g_StoredResourceNames;
std::map<double, DayLoads> g_DayLoads;
std::vector<uint64_t> g_DayLoadsStamp;

namespace {

constexpr int kQuarterHours = 96;
constexpr int kMaxDayFileDays = 31;
constexpr float kCriticalMark = -3;
constexpr float kTaskMark = -2;
constexpr float kNoResource = -1;
// Records of a load file encoded and written together: 32 day records are 381 KB.
constexpr int kLoadRecordsAWrite = 32;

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

// Consecutive positions of a record, from first up to (not including) end.
struct PositionRun {
    int first;
    int end;
};

// Loads of every row, accumulated in memory: row j holds `width` values from `offset`.
struct LoadTable {
    int width = 0;
    std::vector<float> values;
    float* Row(int j) { return values.data() + static_cast<size_t>(j) * width; }
};

// A day's loads while they are worked out: a row's quarter hours are made when
// the first load or mark falls on it; positions count from the day's first held one.
struct DayTable {
    DayLoads* loads = nullptr;
    float* Row(int j)
    {
        int32_t& slot = loads->rowSlot[static_cast<size_t>(j)];
        const size_t width = static_cast<size_t>(loads->width);
        if (slot < 0) {
            slot = static_cast<int32_t>(loads->values.size() / width);
            loads->values.resize(loads->values.size() + width, 0.0f);
        }
        return loads->values.data() + static_cast<size_t>(slot) * width;
    }
};

// Adds a task's assignments and sets its marks over the covered positions, given
// as runs [first, end) so that each run is one tight loop.
// The rows a task touches: the resource row of each assignment (0 for none)
// and the rows that list the task.
struct TaskRows {
    std::vector<int> resourceRows;
    const std::vector<int>* taskRows = nullptr;
    bool Any() const
    {
        return taskRows || std::any_of(resourceRows.begin(), resourceRows.end(), [](int row) { return row > 0; });
    }
};

TaskRows RowsOfTask(const LoadFileRows& index, int16_t subproject, const StoredTaskLoad& task)
{
    TaskRows rows;
    for (const StoredAssignment& assignment : task.assignments) {
        auto row = index.resourceRow.find(g_StoredResourceNames.names[static_cast<size_t>(assignment.name)]);
        rows.resourceRows.push_back(row == index.resourceRow.end() ? 0 : row->second);
    }
    auto listed = index.taskRows.find({subproject, task.task});
    if (listed != index.taskRows.end()) rows.taskRows = &listed->second;
    return rows;
}

template <class Table>
void ApplyTask(Table& table, const TaskRows& rows, bool critical, const std::vector<StoredAssignment>& assignments,
               const std::vector<PositionRun>& runs)
{
    for (size_t k = 0; k < assignments.size(); ++k) {
        if (rows.resourceRows[k] == 0) continue;
        float* loads = table.Row(rows.resourceRows[k]);
        float load = assignments[k].effectiveLoad;
        for (const PositionRun& run : runs)
            for (int p = run.first; p < run.end; ++p) loads[p] += load;
    }
    if (!rows.taskRows) return;
    float mark = critical ? kCriticalMark : kTaskMark;
    for (int j : *rows.taskRows) {
        float* loads = table.Row(j);
        for (const PositionRun& run : runs) std::fill(loads + run.first, loads + run.end, mark);
    }
}

// Recreates the file with one record per row, each encoded once (encodeLoads
// writes all `width` loads of row j at the start of its record) and written a few records at a time.
void WriteLoadFile(const char* name, int length, int loadsCount, const LoadFileRows& rows, int width,
                   const std::function<void(int, uint8_t*)>& encodeLoads)
{
    const std::vector<float>& availability = rows.availability;
    // Kept between writes: a page run writes a file of several megabytes for
    // each date page, and fresh memory for each costs more than the write. It
    // holds a few records, the file going to disk that many at a time: an image
    // of the whole file would stay in memory as large as the file. Every record
    // is written over the same bytes each time (its loads and its availability)
    // and is zeros elsewhere: an image of records of the same length only has
    // the loads cleared that the last write had beyond this one's.
    std::vector<uint8_t>& image = g_LoadFileImage;
    const int slice = std::min(rows.count, kLoadRecordsAWrite);
    LoadFileImageLayout& last = g_LoadFileImageLayout;
    const bool sameRecords = image.size() == static_cast<size_t>(slice) * length && last.length == length;
    if (!sameRecords) image.assign(static_cast<size_t>(slice) * length, 0);
    const int stale = sameRecords ? std::max(0, last.width - width) : 0;
    last = {length, width};
    auto nextRecords = [&](size_t at) {
        const int first = static_cast<int>(at / static_cast<size_t>(length)) + 1;
        const int count = std::min(slice, rows.count - first + 1);
        for (int k = 0; k < count; ++k) {
            uint8_t* record = image.data() + static_cast<size_t>(k) * length;
            encodeLoads(first + k, record);
            if (stale > 0) std::memset(record + 4 * width, 0, 4 * static_cast<size_t>(stale));
            WriteSingle(record + 4 * loadsCount, availability[static_cast<size_t>(first + k)]);
        }
        return std::span<const uint8_t>(image.data(), static_cast<size_t>(count) * length);
    };
    ++g_LoadFileWrites;
    ReplaceRecordsOfFile(ProgramPath(name), static_cast<size_t>(rows.count) * length, nextRecords);
}

// Working-slot index of every clock quarter hour of the days; -1 outside the shifts.
// The working quarter hours of each day: their positions in the record and
// their working-slot numbers, in clock order, and the runs they make.
struct WorkingQuarter {
    int position;
    int16_t slot;
};
struct WorkingDay {
    std::vector<WorkingQuarter> quarters;
    std::vector<PositionRun> runs;
};
using WorkingDays = std::vector<WorkingDay>;

void AddToRuns(std::vector<PositionRun>& runs, int position)
{
    if (!runs.empty() && runs.back().end == position) ++runs.back().end;
    else runs.push_back({position, position + 1});
}

WorkingDays WorkingQuartersOf(double firstDay, int days)
{
    WorkingDays working(static_cast<size_t>(days));
    for (int d = 0; d < days; ++d) {
        WorkingDay& day = working[static_cast<size_t>(d)];
        int16_t k = 0;
        for (int c = 0; c < kQuarterHours; ++c) {
            if (!IsWorkingClockSlot(firstDay + d, static_cast<int16_t>(c))) continue;
            day.quarters.push_back({d * kQuarterHours + c, k++});
            AddToRuns(day.runs, d * kQuarterHours + c);
        }
    }
    return working;
}

// A day inside the task takes its whole working runs; the first and last days
// only the quarters from the start slot and up to the end slot.
std::vector<PositionRun> CoveredQuarterHours(const StoredTaskLoad& task, double firstDay, const WorkingDays& working)
{
    std::vector<PositionRun> runs;
    int days = static_cast<int>(working.size());
    int first = std::max(0, static_cast<int>(task.start - firstDay));
    int last = std::min(days - 1, static_cast<int>(task.end - firstDay));
    for (int d = first; d <= last; ++d) {
        double date = firstDay + d;
        const WorkingDay& day = working[static_cast<size_t>(d)];
        if (date != task.start && date != task.end) {
            runs.insert(runs.end(), day.runs.begin(), day.runs.end());
            continue;
        }
        for (const WorkingQuarter& quarter : day.quarters) {
            if ((date == task.start && quarter.slot < task.startSlot) || (date == task.end && quarter.slot > task.endSlot)) continue;
            AddToRuns(runs, quarter.position);
        }
    }
    return runs;
}

std::vector<PositionRun> CoveredDays(const StoredTaskLoad& task, double firstDay, int days)
{
    int first = task.start < firstDay ? 1 : static_cast<int>(task.start - firstDay) + 1;
    int last = task.end > firstDay + days - 1 ? days : static_cast<int>(task.end - firstDay) + 1;
    if (last < first) return {};
    return {{first, last + 1}};
}

// The assignments of stored task record n, read in two spans (loads, names)
// rather than field by field.
std::vector<StoredAssignment> ReadStoredAssignments(long n)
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
    std::vector<StoredAssignment> assignments(static_cast<size_t>(assigned));
    for (int k = 0; k < assigned; ++k) {
        assignments[static_cast<size_t>(k)].effectiveLoad = ReadSingle(loads.data() + 4 * k);
        const uint8_t* name = names.data() + ResourceRecord::kLength * k + ResourceRecord::kNameOffset;
        assignments[static_cast<size_t>(k)].name =
            g_StoredResourceNames.Number(Trim(std::string_view(reinterpret_cast<const char*>(name), kResourceNameWidth)));
    }
    return assignments;
}

}  // namespace

int32_t StoredResourceNames::Number(std::string_view name)
{
    auto found = numbers.find(name);
    if (found != numbers.end()) return found->second;
    names.emplace_back(name);
    return numbers.emplace(names.back(), static_cast<int32_t>(names.size()) - 1).first->second;
}

const std::vector<StoredTaskLoad>& CachedTaskLoads(int16_t subproject)
{
    auto [entry, fresh] = g_StoredTaskLoads.try_emplace(subproject);
    if (!fresh) return entry->second;
    for (int t = 1; t <= StoredTaskCount(subproject); ++t) {
        long record = StoreRecord(subproject, t);
        std::vector<StoredAssignment> assignments = ReadStoredAssignments(record);
        if (assignments.empty()) continue;
        TaskRecord task = GetTask(g_StoreFiles, record);
        entry->second.push_back({static_cast<int16_t>(t), std::floor(task.StartDate), std::floor(task.EndDate),
                                 task.StartSlot, task.EndSlot, task.Critical != 0, std::move(assignments)});
    }
    return entry->second;
}

namespace {

// Every task of a subproject that has resources and overlaps the days, from the
// project store (which holds the edited subproject's latest edits). Marks go to
// the rows that name the task by subproject and record number.
void AccumulateTasks(LoadTable& table, const LoadFileRows& index, int16_t subproject, double firstDay, int days,
                     const std::function<std::vector<PositionRun>(const StoredTaskLoad&)>& covered)
{
    for (const StoredTaskLoad& task : CachedTaskLoads(subproject)) {
        if (task.start > firstDay + days - 1 || task.end < firstDay) continue;
        TaskRows rows = RowsOfTask(index, subproject, task);
        if (!rows.Any()) continue;   // no row takes it: its positions are not worked out
        ApplyTask(table, rows, task.critical, task.assignments, covered(task));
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
    if (g_StoredTaskLoadsStamp != StoredTaskLoadsStamp()) {
        g_StoredTaskLoads.clear();
        g_StoredResourceNames = {};
        g_DayLoads.clear();
    }
    int16_t subproject = g_CurrentSubproject;
    StoreSubproject(subproject);
    work();
    LoadSubproject(subproject);
    g_StoredTaskLoadsStamp = StoredTaskLoadsStamp();
}

namespace {

// What one day's loads depend on besides the stored tasks: the rows and the
// subprojects summed.
std::vector<uint64_t> DayLoadsStamp(const LoadFileRows& rows, const std::vector<int16_t>& subprojects)
{
    std::hash<std::string> hash;
    std::vector<uint64_t> stamp(subprojects.begin(), subprojects.end());
    stamp.push_back(static_cast<uint64_t>(rows.count));
    for (const auto& [name, row] : rows.resourceRow) stamp.insert(stamp.end(), {hash(name), static_cast<uint64_t>(row)});
    for (const auto& [task, listed] : rows.taskRows) {
        stamp.insert(stamp.end(), {static_cast<uint64_t>(task.first), static_cast<uint64_t>(task.second)});
        stamp.insert(stamp.end(), listed.begin(), listed.end());
    }
    return stamp;
}

// The loads of every row by day (96 quarter hours a row), worked out once while
// rows, subprojects and stored tasks stay as they are: a step of one day works
// out one new day. Each position sums the same loads in the same order as a
// whole window would, so the file is the same.
void FillMissingDays(const LoadFileRows& rows, const std::vector<int16_t>& subprojects, double first, int count)
{
    std::vector<DayLoads> loads(static_cast<size_t>(count));
    std::vector<DayTable> days(static_cast<size_t>(count));
    int low = count, high = -1;   // the missing days lie from low to high
    for (int d = 0; d < count; ++d) {
        if (g_DayLoads.count(first + d)) continue;
        loads[static_cast<size_t>(d)].rowSlot.assign(static_cast<size_t>(rows.count) + 1, -1);
        days[static_cast<size_t>(d)].loads = &loads[static_cast<size_t>(d)];
        low = std::min(low, d);
        high = d;
    }
    if (high < 0) return;
    double from = first + low;
    int span = high - low + 1;
    WorkingDays working = WorkingQuartersOf(from, span);
    // Every load or mark of a day falls on its working quarter hours.
    for (int d = 0; d < span; ++d) {
        const std::vector<WorkingQuarter>& quarters = working[static_cast<size_t>(d)].quarters;
        DayLoads& day = loads[static_cast<size_t>(low + d)];
        if (quarters.empty()) continue;
        day.first = quarters.front().position - d * kQuarterHours;
        day.width = quarters.back().position - quarters.front().position + 1;
    }
    for (int16_t subproject : subprojects) {
        for (const StoredTaskLoad& task : CachedTaskLoads(subproject)) {
            if (task.start > from + span - 1 || task.end < from) continue;
            TaskRows taskRows = RowsOfTask(rows, subproject, task);
            if (!taskRows.Any()) continue;
            // The task's runs over the missing days, cut at midnight into each day's own positions.
            std::vector<std::vector<PositionRun>> byDay(static_cast<size_t>(span));
            for (PositionRun run : CoveredQuarterHours(task, from, working)) {
                while (run.first < run.end) {
                    int d = run.first / kQuarterHours;
                    int end = std::min(run.end, (d + 1) * kQuarterHours);
                    if (days[static_cast<size_t>(low + d)].loads) {
                        const int dayStart = d * kQuarterHours + loads[static_cast<size_t>(low + d)].first;
                        byDay[static_cast<size_t>(d)].push_back({run.first - dayStart, end - dayStart});
                    }
                    run.first = end;
                }
            }
            for (int d = 0; d < span; ++d)
                if (!byDay[static_cast<size_t>(d)].empty())
                    ApplyTask(days[static_cast<size_t>(low + d)], taskRows, task.critical, task.assignments,
                              byDay[static_cast<size_t>(d)]);
        }
    }
    for (int d = low; d <= high; ++d)
        if (days[static_cast<size_t>(d)].loads) g_DayLoads[first + d] = std::move(loads[static_cast<size_t>(d)]);
}

// Row j's quarter hours of each day, one after another from the record's start;
// the days' loads go straight into the file's records, with no copy of the window between.
void EncodeDays(const std::vector<const DayLoads*>& days, int j, uint8_t* record)
{
    for (size_t d = 0; d < days.size(); ++d) {
        const DayLoads& day = *days[d];
        uint8_t* quarters = record + 4 * d * kQuarterHours;
        // The record may hold an earlier write's loads: a day without this row writes zeros.
        const int32_t slot = static_cast<size_t>(j) < day.rowSlot.size() ? day.rowSlot[static_cast<size_t>(j)] : -1;
        std::memset(quarters, 0, 4 * kQuarterHours);
        if (slot < 0) continue;
        const size_t width = static_cast<size_t>(day.width);
        WriteSingles(quarters + 4 * day.first, day.values.data() + static_cast<size_t>(slot) * width, width);
    }
}

// Both load records lay out the same way: the loads, then the availability.
template <typename LoadRecord>
void EncodeLoads(const LoadRecord& record, uint8_t* out)
{
    WriteSingles(out, record.Loads.data(), LoadRecord::kLoads);
    WriteSingle(out + 4 * LoadRecord::kLoads, record.Availability);
}

template <typename LoadRecord>
LoadRecord DecodeLoads(const uint8_t* in)
{
    LoadRecord record;
    ReadSingles(in, record.Loads.data(), LoadRecord::kLoads);
    record.Availability = ReadSingle(in + 4 * LoadRecord::kLoads);
    return record;
}

}  // namespace

void DayLoadRecord::Encode(uint8_t* out) const { EncodeLoads(*this, out); }
DayLoadRecord DayLoadRecord::Decode(const uint8_t* in) { return DecodeLoads<DayLoadRecord>(in); }

void YearLoadRecord::Encode(uint8_t* out) const { EncodeLoads(*this, out); }
YearLoadRecord YearLoadRecord::Decode(const uint8_t* in) { return DecodeLoads<YearLoadRecord>(in); }

std::vector<uint64_t> StoredTaskLoadsStamp()
{
    return {static_cast<uint64_t>(g_CurrentSubproject), ProjectRecordsStamp(), WorkingTimeFingerprint()};
}

void ForgetStoredTaskLoads()
{
    g_StoredTaskLoads.clear();
    g_StoredResourceNames = {};
    g_StoredTaskLoadsStamp.clear();
    g_DayLoads.clear();
    g_DayLoadsStamp.clear();
    g_LoadFileImage = {};
    g_LoadFileImageLayout = {};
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
    WithStoredTaskLoads([&] {
        std::vector<uint64_t> stamp = DayLoadsStamp(rows, subprojects);
        if (stamp != g_DayLoadsStamp) g_DayLoads.clear();
        g_DayLoadsStamp = stamp;
        FillMissingDays(rows, subprojects, first, count);
    });
    // Only the days of the window are kept for the next write.
    std::erase_if(g_DayLoads, [&](const auto& day) { return day.first < first || day.first >= first + count; });
    std::vector<const DayLoads*> window;
    for (int d = 0; d < count; ++d) window.push_back(&g_DayLoads[first + d]);
    WriteLoadFile(kDayLoadFileName, DayLoadRecord::kLength, DayLoadRecord::kLoads, rows, count * kQuarterHours,
                  [&](int j, uint8_t* record) { EncodeDays(window, j, record); });
}

void WriteYearLoadFileFor(const LoadFileRows& rows, const std::vector<int16_t>& subprojects, double leftDate)
{
    int days = std::clamp<int>(YearsToDays(g_YearScaleSpan), 0, YearLoadRecord::kLoads - 1);
    double first = FirstDayOfMonth(leftDate);
    LoadTable table{days + 1, {}};
    table.values.assign(static_cast<size_t>(rows.count + 1) * table.width, 0.0f);
    WithStoredTaskLoads([&] {
        for (int16_t subproject : subprojects)
            AccumulateTasks(table, rows, subproject, first, days,
                            [&](const StoredTaskLoad& task) { return CoveredDays(task, first, days); });
    });
    WriteLoadFile(kYearLoadFileName, YearLoadRecord::kLength, YearLoadRecord::kLoads, rows, table.width, [&](int j, uint8_t* record) {
        WriteSingles(record, table.Row(j), static_cast<size_t>(table.width));
    });
}

void WriteTimelineDayLoadFile(double& firstDay, int16_t& days)
{
    WriteDayLoadFileFor(TimelineWindowLoadRows(), {g_CurrentSubproject}, firstDay, days);
}

void WriteTimelineYearLoadFile()
{
    WriteYearLoadFileFor(TimelineWindowLoadRows(), SummedSubprojects(), g_TimelineStartDate);
}

}  // namespace tw
