/*
 * Finds the span of a run of task records: the earliest start date, the earliest start slot, the
 * latest end date, and the slot and milestone flag of the latest finish. ScanProjectSpan seeds the
 * span from the first record and folds each later one in through TakeTask. The accessors at the
 * end rescan the edited subproject on every call, and LatestTaskEndTime also leaves the milestone
 * flag in g_LatestEndIsMilestone.
 */
#include "projectlist/ProjectDates.h"

#include "calendar/TimeTexts.h"
#include "store/Workspace.h"

namespace tw {

int16_t g_LatestEndIsMilestone = 0;

namespace {

bool IsZeroLength(const TaskRecord& task) { return task.StartDate == task.EndDate && task.StartSlot == task.EndSlot; }

// A task whose last working quarter hour ends at midnight ends, as a date, on the next day.
double CandidateEnd(const TaskRecord& task)
{
    // A task that starts and ends on the same date and slot keeps its end date without the
    // midnight test.
    if (IsZeroLength(task)) return task.EndDate;
    return WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, 0) == "12:00 AM" ? task.EndDate + 1 : task.EndDate;
}

// The slot and milestone flag come from the latest finish, which need not be the task with the
// latest end date.
void TakeLatestFinish(ProjectSpan& span, const TaskRecord& task, TaskFinish& latestFinish)
{
    latestFinish = FinishOf(task);
    span.latestSlot = task.EndSlot;
    span.latestIsMilestone = latestFinish.milestone ? -1 : 0;
    span.latestWorkedSlot = latestFinish.workedSlot;
}

void StartWith(ProjectSpan& span, const TaskRecord& first, TaskFinish& latestFinish)
{
    span.earliestStart = first.StartDate;
    span.earliestSlot = first.StartSlot;
    span.latestEnd = CandidateEnd(first);
    TakeLatestFinish(span, first, latestFinish);
}

void TakeTask(ProjectSpan& span, const TaskRecord& task, TaskFinish& latestFinish, double& earliestSlotDate)
{
    if (task.StartDate < span.earliestStart) span.earliestStart = task.StartDate;
    // A task on an earlier date takes the earliest slot whatever its slot; one on the same date
    // needs a lower slot. Date 10 slot 5 followed by date 10 slot 2 gives slot 2; a later date 9
    // slot 30 gives slot 30.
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
    // Strictly greater, so on equal finishes the earlier record keeps them.
    if (FinishOf(task) > latestFinish) TakeLatestFinish(span, task, latestFinish);
}

ProjectSpan SelectedProjectSpan()
{
    int16_t s = g_CurrentSubproject;
    // A current subproject outside the list gives 0 tasks, so only record 1 is read.
    int n = s >= 1 && s < static_cast<int>(g_Subprojects.size()) ? g_Subprojects[s].TaskCount : 0;
    return ScanProjectSpan(g_SubprojectFiles, 1, n);
}

}  // namespace

ProjectSpan ScanProjectSpan(const WorkFileSet& set, long firstRecord, int taskCount)
{
    if (taskCount > kStoreBlock) taskCount = kStoreBlock;
    ProjectSpan span;
    // The first record seeds the span even when taskCount is 0 or less; only zeroLength is left
    // unset then.
    TaskRecord first = GetTask(set, firstRecord);
    TaskFinish latestFinish;
    double earliestSlotDate = first.StartDate;
    StartWith(span, first, latestFinish);
    if (taskCount >= 1) span.zeroLength = IsZeroLength(first);
    for (int t = 2; t <= taskCount; ++t) {
        TaskRecord task = GetTask(set, firstRecord + t - 1);
        TakeTask(span, task, latestFinish, earliestSlotDate);
        if (!IsZeroLength(task)) span.zeroLength = false;
    }
    return span;
}

std::string ProjectEndTimeText(const ProjectSpan& span)
{
    const bool atSlotStart = span.zeroLength || span.latestIsMilestone == -1;
    return WorkSlotToTimeText(span.latestSlot, span.latestEnd, -1, atSlotStart ? -1 : 0);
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
