#include "projectlist/SummarySubproject.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "calendar/WorkingTime.h"
#include "planning/InfoBarEdits.h"
#include "projectlist/ProjectDates.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <vector>

namespace tw {

namespace {

void CopyRecord(const RecordFile& from, long fromRecord, RecordFile& to, long toRecord)
{
    std::vector<uint8_t> buffer(static_cast<size_t>(from.RecordLength()));
    from.Read(fromRecord, buffer.data());
    to.Write(toRecord, buffer.data());
}

// An end that falls on midnight belongs, as a date, to the last day with work.
double SummaryEndDate(const ProjectSpan& span)
{
    return ProjectEndTimeText(span) == "12:00 AM" ? PrevDayWithWork(span.latestEnd) : span.latestEnd;
}

// Up to the quarter hour worked last: a milestone that ends the project adds no time to it.
void SetSummaryDuration(TaskRecord& task, int16_t workedSlot, int16_t zeroLength)
{
    int16_t days = 0, slots = 0;
    WorkTimeBetweenText(task.StartDate, task.StartSlot, task.EndDate, workedSlot, zeroLength,
                        g_DurationInHours == 0 ? -1 : 0, slots, days);
    task.DurationDays = days;
    task.DurationSlots = slots;
}

// The point percent complete reaches; the start when it cannot be placed.
void SetProgressPoint(TaskRecord& task, int16_t percent)
{
    task.ProgressDate = task.StartDate;
    task.ProgressSlot = task.StartSlot;
    if (percent >= 100) {
        task.ProgressDate = task.EndDate;
        task.ProgressSlot = task.EndSlot;
    }
    if (percent <= 0 || percent >= 100 || task.DurationDays + task.DurationSlots == 0) return;
    int16_t doneSlots = 0, reachedSlot = task.StartSlot, error = 0;
    int16_t doneDays = PercentToWorkSlots(task.DurationDays, task.DurationSlots, percent, doneSlots);
    double reached = AddWorkSlots(task.StartDate, task.StartSlot, doneDays, doneSlots, reachedSlot, error);
    if (error != 0) return;
    task.ProgressDate = reached;
    task.ProgressSlot = reachedSlot;
}

TaskRecord SummaryTaskOf(int16_t project, int16_t row)
{
    ProjectSpan span = ScanProjectSpan(g_StoreFiles, StoreRecord(project, 1), g_Subprojects[project].TaskCount);
    int16_t zeroLength = span.zeroLength ? -1 : 0;
    TaskRecord task;
    task.Number = project;
    task.Name = FixedText(g_ProjectSummaries[project].Title, kTaskNameWidth);
    task.Row = 0;
    task.Col = static_cast<int16_t>(row - 1);
    task.StartDate = span.earliestStart;
    task.StartSlot = span.earliestSlot;
    task.EndDate = SummaryEndDate(span);
    task.EndSlot = span.latestSlot;
    task.Important = g_ProjectSummaries[project].Important;
    SetSummaryDuration(task, span.latestWorkedSlot, zeroLength);
    task.Critical = 0;
    task.Asap = -1;
    task.Late = 0;
    return task;
}

// Task r of the summary slot, written straight into the project store; each
// project is read there, without paging it through the edited subproject.
void WriteSummaryTask(int16_t summary, int16_t row, int16_t project)
{
    TaskRecord task = SummaryTaskOf(project, row);
    int16_t percent = StoredSubprojectPercentComplete(project);
    SetProgressPoint(task, percent);
    long from = StoreRecord(project, 1), to = StoreRecord(summary, row);
    PutTask(g_StoreFiles, to, task);
    CopyRecord(g_StoreFiles.notes, from, g_StoreFiles.notes, to);
    CopyRecord(g_StoreFiles.links, from, g_StoreFiles.links, to);
    CopyRecord(g_StoreFiles.resources, from, g_StoreFiles.resources, to);
    PutPercentComplete(g_StoreFiles, to, percent);
}

// Task 1 of a single-task project takes what the summary task carries.
TaskRecord MergedFirstTask(const TaskRecord& own, const TaskRecord& summary)
{
    TaskRecord task = own;
    task.Name = summary.Name;
    task.StartDate = summary.StartDate;
    task.StartSlot = summary.StartSlot;
    task.EndDate = summary.EndDate;
    task.EndSlot = summary.EndSlot;
    task.ProgressDate = summary.ProgressDate;
    task.ProgressSlot = summary.ProgressSlot;
    task.DurationDays = summary.DurationDays;
    task.DurationSlots = summary.DurationSlots;
    task.Important = summary.Important;
    return task;
}

void RebuildSummarySubproject()
{
    StoreSubproject(g_CurrentSubproject);
    int16_t count = g_SubprojectCount;
    int16_t summary = static_cast<int16_t>(count + 1);
    for (int16_t r = 1; r <= count; ++r) {
        int16_t project = g_ListOrder[r];
        if (project >= 1 && project <= count) WriteSummaryTask(summary, r, project);
    }
    g_Subprojects[summary].TaskCount = count;
    g_CurrentSubproject = summary;
    g_ListPosition[summary] = g_ListOrder[summary] = summary;
    LoadSubproject(g_CurrentSubproject);
    g_TaskCount = count;
    // Numbers the tasks 1..count along the row and stores the slot, which also
    // derives the loads of the copied assignments.
    RenumberTasks();
}

}  // namespace

void RecalculateProjectSummaries()
{
    // Rebuilt from the projects each time: the same projects give the same
    // block, and what was built from the records before stays good.
    RebuildStoreBlock(static_cast<int16_t>(g_SubprojectCount + 1), RebuildSummarySubproject);
}

void ApplySummaryTaskToProject(int16_t& k)
{
    if (k < 1 || k > g_TaskCount || k > g_SubprojectCount) return;
    int16_t project = g_ListOrder[k];
    if (project < 1 || project > g_SubprojectCount) return;
    TaskRecord summaryTask = GetTask(g_SubprojectFiles, k);
    g_ProjectSummaries[project].Title = FixedText(Trim(summaryTask.Name), kSummaryTitleWidth);
    if (g_Subprojects[project].TaskCount == 1) {
        // Read before the project's own task 1 takes the record's place in the edited set.
        TaskNotesRecord notes = GetNotes(g_SubprojectFiles, k);
        TaskLinksRecord links = GetLinks(g_SubprojectFiles, k);
        TaskResourceRecord assignments = GetTaskResources(g_SubprojectFiles, k);
        LoadSubproject(project);
        PutTask(g_SubprojectFiles, 1, MergedFirstTask(GetTask(g_SubprojectFiles, 1), summaryTask));
        PutNotes(g_SubprojectFiles, 1, notes);
        PutLinks(g_SubprojectFiles, 1, links);
        PutTaskResources(g_SubprojectFiles, 1, assignments);
        StoreSubproject(project);
    }
    LoadSubproject(g_CurrentSubproject);
}

}  // namespace tw
