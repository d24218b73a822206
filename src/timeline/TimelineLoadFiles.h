// The resource-load cache files of the timelines, one record per grid row,
// rebuilt from scratch for the current scale whenever the Timeline window shows
// resources: ts_day.dat holds every clock quarter hour of up to 31 days (Day,
// Week and Month scales), ts_year.dat every day of 365 or 730 days (Quarter and
// Year). The writers know the project store; the load painters read only these
// files. Entry points: RebuildTimelineLoadFiles, WriteTimelineDayLoadFile,
// WriteTimelineYearLoadFile.
//
// A load value is 0 for nothing (and for every non-working quarter hour), above 0
// on a resource row for the summed effective loads of the assignments of that
// resource whose tasks cover the quarter hour or day, and on a task row -3 (a
// critical task covers it) or -2 (another task does).
#pragma once

#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/WorkFiles.h"

namespace tw {

constexpr const char* kDayLoadFileName = "ts_day.dat";
constexpr const char* kYearLoadFileName = "ts_year.dat";

// Loads(d * 96 + c): clock quarter hour c of day d from the file's first day;
// indexes past 31 days (2976..3100) stay 0.
struct DayLoadRecord {
    static constexpr int kLength = 12408;
    static constexpr int kLoads = 3101;
    std::array<float, kLoads> Loads{};
    float Availability = 0;   // maximum units of the row's resource; -1 when the row names none

    void Encode(uint8_t* out) const;
    static DayLoadRecord Decode(const uint8_t* in);
};

// Loads(k): day k (1-based) from the file's first day; Loads(0) and indexes past the span stay 0.
struct YearLoadRecord {
    static constexpr int kLength = 4008;
    static constexpr int kLoads = 1001;
    std::array<float, kLoads> Loads{};
    float Availability = 0;

    void Encode(uint8_t* out) const;
    static YearLoadRecord Decode(const uint8_t* in);
};

extern uint64_t g_LoadFileWrites;   // load files written by either timeline, counted from start
extern std::vector<uint8_t> g_LoadFileImage;   // the last few records of the last load file written
// The image's record length and the loads its records were written with; the
// rest of every record is zeros.
struct LoadFileImageLayout {
    int length = 0;
    int width = 0;
};
extern LoadFileImageLayout g_LoadFileImageLayout;

// An assignment as the load files take it: the resource's trimmed name, by its
// number in g_StoredResourceNames, and the effective load.
struct StoredAssignment {
    int32_t name = 0;
    float effectiveLoad = 0;
};
// What the load files take of a stored task with assigned resources: its days
// (whole), slots, critical flag and assignments.
struct StoredTaskLoad {
    int16_t task = 0;           // record number in its subproject
    double start = 0, end = 0;
    int16_t startSlot = 0, endSlot = 0;
    bool critical = false;
    std::vector<StoredAssignment> assignments;
};
// The names the kept task loads' assignments refer to, each held once: a
// project of 20,000 tasks names the same few resources 160,000 times.
struct StoredResourceNames {
    std::vector<std::string> names;
    std::map<std::string, int32_t, std::less<>> numbers;
    int32_t Number(std::string_view name);
};
// Per subproject, read from the store once and kept while the project's
// records and the working time are as the last write left them (the stamp:
// ProjectRecordsStamp, which paging leaves alone, and the working time's
// fingerprint, which the day loads below also depend on).
extern std::map<int16_t, std::vector<StoredTaskLoad>> g_StoredTaskLoads;
extern std::vector<uint64_t> g_StoredTaskLoadsStamp;
extern StoredResourceNames g_StoredResourceNames;   // kept and forgotten with g_StoredTaskLoads
// One day's loads of the day file's rows: of each row that something falls on
// that day, the quarter hours from the day's first working one to its last;
// rows with nothing (most, on a day of a long list) and the hours outside the
// shifts hold no memory and are written as zeros.
struct DayLoads {
    int32_t first = 0;              // the first quarter hour held (0 = midnight)
    int32_t width = 0;              // quarter hours held of each row
    std::vector<int32_t> rowSlot;   // per row from 0: where its quarter hours start in values (x width), -1 for none
    std::vector<float> values;
};
// The day file's loads by date, for the rows and subprojects of the stamp; kept
// for the days of the last window written.
extern std::map<double, DayLoads> g_DayLoads;
extern std::vector<uint64_t> g_DayLoadsStamp;
std::vector<uint64_t> StoredTaskLoadsStamp();
// Empties the task loads, the day loads and the load file images kept above
// (ResetTimelineState).
void ForgetStoredTaskLoads();
// Runs work with the edited subproject stored first and loaded again after;
// inside, CachedTaskLoads gives a subproject's task loads.
void WithStoredTaskLoads(const std::function<void()>& work);
const std::vector<StoredTaskLoad>& CachedTaskLoads(int16_t subproject);

// What one row of a load file stands for: a resource by its trimmed name, or a
// task (task > 0) by its subproject and record number there.
struct LoadRowKey {
    std::string resource;
    int16_t subproject = 0;
    int16_t task = 0;
};
// The rows of a load file, indexed once per write: a resource's loads go to the
// first row of its name; a task's marks to every row naming that task, so two
// tasks of one name never mark each other's rows. Availability of row j (from
// 1) is the maximum units of the first resource of the row's name, else -1.
struct LoadFileRows {
    int count = 0;
    std::map<std::string, int> resourceRow;
    std::map<std::pair<int16_t, int16_t>, std::vector<int>> taskRows;
    std::vector<float> availability;
};
// keys[j] for rows 1..keys.size() - 1; entry 0 is not used.
LoadFileRows IndexLoadFileRows(const std::vector<LoadRowKey>& keys);
// Subprojects 1 to the one before the current (the summary subproject's scope).
std::vector<int16_t> EveryRealSubproject();
// The day file's first day and day count for the current view key; false for
// the keys that use the year file and for any other key.
bool DayFileSpan(double& first, int16_t& days);
// The two files for any chart's rows, summing the tasks of the given subprojects.
void WriteDayLoadFileFor(const LoadFileRows& rows, const std::vector<int16_t>& subprojects, double firstDay, int days);
// The year file counts from the first of leftDate's month.
void WriteYearLoadFileFor(const LoadFileRows& rows, const std::vector<int16_t>& subprojects, double leftDate);

// In the resource modes, writes the cache file of the current scale for the
// current rows; in the "tasks" mode, or for another view key, writes nothing.
void RebuildTimelineLoadFiles();
// ts_day.dat for days days (1, 7 or 31) from firstDay.
void WriteTimelineDayLoadFile(double& firstDay, int16_t& days);
// ts_year.dat for the year span from the first day of the left date's month.
void WriteTimelineYearLoadFile();

}  // namespace tw
