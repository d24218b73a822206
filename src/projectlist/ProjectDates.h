// The date aggregates of one project: its earliest start and latest end with
// their working slots, read from its tasks. The four routines below act on
// the selected project g_CurrentSubproject, reading its tasks 1..n from
// the edited subproject (n its task count in g_Subprojects; task 1 is read even
// when n is 0); ScanProjectSpan reads any block of task records, so the summary
// rebuild can read the project store without paging. Owns g_LatestEndIsMilestone.
#pragma once

#include "store/WorkFiles.h"

#include <cstdint>
#include <string>

namespace tw {

extern int16_t g_LatestEndIsMilestone;   // -1 when the task that ends last has zero duration

// All four aggregates of one pass, with the same tie rules: a later task takes
// over only when strictly earlier (start) or strictly later (end, by FinishOf:
// the slot its work fills last, then a milestone after a task that works the
// slot before it).
struct ProjectSpan {
    double earliestStart = 0;     // EarliestTaskStart
    int16_t earliestSlot = 0;     // EarliestTaskStartTime
    double latestEnd = 0;         // LatestTaskEnd: an end at midnight counts as the next day
    int16_t latestSlot = 0;       // LatestTaskEndTime
    int16_t latestIsMilestone = 0;
    int16_t latestWorkedSlot = 0; // LastWorkedSlot of the task that ends last, on its end date
    bool zeroLength = true;       // every task of 1..n starts where it ends (true for n = 0)
};

// Tasks firstRecord .. firstRecord + n - 1 of a work file set (the first one
// even when n is 0).
ProjectSpan ScanProjectSpan(const WorkFileSet& set, long firstRecord, int taskCount);

// The time a project ends, as its schedule shows it: the end of the quarter
// hour worked last, or the start of the slot where a milestone that ends the
// project stands (every task's start for a zero-length project). Its duration
// ends with latestWorkedSlot, so a milestone at the end adds no time.
std::string ProjectEndTimeText(const ProjectSpan& span);

// Days since 1899-12-30 and working slots of the selected project.
double EarliestTaskStart();
double LatestTaskEnd();
int16_t EarliestTaskStartTime();
// Also sets g_LatestEndIsMilestone.
int16_t LatestTaskEndTime();

}  // namespace tw
