#include "projectlist/ProjectDates.h"

#include "calendar/TimeTexts.h"
#include "store/Workspace.h"

namespace tw {

int16_t g_LatestEndIsMilestone = 0;

namespace {

bool IsZeroLength(const TaskRecord& task) { return task.StartDate == task.EndDate && task.StartSlot == task.EndSlot; }

int16_t ZeroDurationFlag(const TaskRecord& task) { return task.DurationDays == 0 && task.DurationSlots == 0 ? -1 : 0; }

// A task whose last working quarter hour ends at midnight ends, as a date, on the next day.
double CandidateEnd(const TaskRecord& task)
{
    if (IsZeroLength(task)) return task.EndDate;
    return WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, 0) == "12:00 AM" ? task.EndDate + 1 : task.EndDate;
}

void StartWith(ProjectSpan& span, const TaskRecord& first, double& latestSlotDate)
{
    span.earliestStart = first.StartDate;
    span.earliestSlot = first.StartSlot;
    span.latestEnd = CandidateEnd(first);
    latestSlotDate = first.EndDate;
    span.latestSlot = first.EndSlot;
    span.latestIsMilestone = ZeroDurationFlag(first);
    span.latestWorkedSlot = LastWorkedSlot(first);
}

void TakeTask(ProjectSpan& span, const TaskRecord& task, double& latestSlotDate, double& earliestSlotDate)
{
    if (task.StartDate < span.earliestStart) span.earliestStart = task.StartDate;
    if (task.StartDate < earliestSlotDate ||
        (task.StartDate == earliestSlotDate && task.StartSlot < span.earliestSlot)) {
        earliestSlotDate = task.StartDate;
        span.earliestSlot = task.StartSlot;
    }
    // The midnight test costs a time text: only an end that could win asks it.
    if (task.EndDate + 1 > span.latestEnd) {
        double candidate = CandidateEnd(task);
        if (candidate > span.latestEnd) span.latestEnd = candidate;
    }
    const int16_t worked = LastWorkedSlot(task);
    if (task.EndDate > latestSlotDate || (task.EndDate == latestSlotDate && worked > span.latestWorkedSlot)) {
        latestSlotDate = task.EndDate;
        span.latestSlot = task.EndSlot;
        span.latestIsMilestone = ZeroDurationFlag(task);
        span.latestWorkedSlot = worked;
    }
}

ProjectSpan SelectedProjectSpan()
{
    int16_t s = g_CurrentSubproject;
    int n = s >= 1 && s < static_cast<int>(g_Subprojects.size()) ? g_Subprojects[s].TaskCount : 0;
    return ScanProjectSpan(g_SubprojectFiles, 1, n);
}

}  // namespace

ProjectSpan ScanProjectSpan(const WorkFileSet& set, long firstRecord, int taskCount)
{
    if (taskCount > kStoreBlock) taskCount = kStoreBlock;
    ProjectSpan span;
    TaskRecord first = GetTask(set, firstRecord);
    double latestSlotDate = 0, earliestSlotDate = first.StartDate;
    StartWith(span, first, latestSlotDate);
    if (taskCount >= 1) span.zeroLength = IsZeroLength(first);
    for (int t = 2; t <= taskCount; ++t) {
        TaskRecord task = GetTask(set, firstRecord + t - 1);
        TakeTask(span, task, latestSlotDate, earliestSlotDate);
        if (!IsZeroLength(task)) span.zeroLength = false;
    }
    return span;
}

double EarliestTaskStart() { return SelectedProjectSpan().earliestStart; }

double LatestTaskEnd() { return SelectedProjectSpan().latestEnd; }

int16_t EarliestTaskStartTime() { return SelectedProjectSpan().earliestSlot; }

int16_t LatestTaskEndTime()
{
    ProjectSpan span = SelectedProjectSpan();
    g_LatestEndIsMilestone = span.latestIsMilestone;
    return span.latestSlot;
}

}  // namespace tw
