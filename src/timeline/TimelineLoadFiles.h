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
#include <cstdint>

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

// In the resource modes, writes the cache file of the current scale for the
// current rows; in the "tasks" mode, or for another view key, writes nothing.
void RebuildTimelineLoadFiles();
// ts_day.dat for days days (1, 7 or 31) from firstDay.
void WriteTimelineDayLoadFile(double& firstDay, int16_t& days);
// ts_year.dat for the year span from the first day of the left date's month.
void WriteTimelineYearLoadFile();

}  // namespace tw
