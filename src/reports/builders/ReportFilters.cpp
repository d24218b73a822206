/*
 * Decides whether a task or a subproject passes the report's task filter. The facts of a task come
 * from its task record and the first bytes of its assignment record. The same test is applied to
 * the loaded subproject's files and to the store files. Checked boxes combine with AND: critical,
 * important and milestone are each required. At least one checked status must match, and checked
 * assignment kinds must each be present. allTasks bypasses every box.
 */
#include "reports/builders/ReportFilters.h"

#include "calendar/WorkingTime.h"
#include "store/Records.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

bool Checked(const ReportSettings& settings, ReportTaskFilter box)
{
    return settings.taskFilters[static_cast<size_t>(box)];
}

// "2.) And Is ;": at least one checked status matches; "Late" only where it applies.
bool MatchesStatus(const ReportSettings& settings, int16_t percent, bool late, bool lateApplies)
{
    // Percent 0 counts as not started, 1 to 99 as in progress, and 100 as complete. A percent
    // outside 0..100 can match only Late. With no status box checked, nothing passes this test.
    if (Checked(settings, kFilterNotStarted) && percent == 0) return true;
    if (Checked(settings, kFilterInProgress) && percent > 0 && percent < 100) return true;
    if (Checked(settings, kFilterComplete) && percent == 100) return true;
    // Subprojects pass lateApplies false, so the Late box never matches one.
    return lateApplies && Checked(settings, kFilterLate) && late;
}

bool HasRequiredAssignments(const ReportSettings& settings, long resources, long expenditures)
{
    // With Headcount checked, a task with 0 resources fails even when it has expenditures.
    if (Checked(settings, kFilterHeadcount) && resources == 0) return false;
    return !(Checked(settings, kFilterExpenditures) && expenditures == 0);
}

// The three counts at the head of an assignment record: resources, expenditures, percent complete.
TaskFilterFacts FactsOf(const WorkFileSet& set, long record)
{
    const TaskRecord task = GetTask(set, record);
    uint8_t counts[6];
    // The counts occupy six bytes, read as three int16 values: resources, expenditures and percent
    // complete.
    set.resources.ReadField(record, 0, 6, counts);
    TaskFilterFacts facts;
    facts.critical = task.Critical != 0;
    facts.important = task.Important != 0;
    // A task counts as a milestone only when both its day and slot durations are 0 or less.
    facts.milestone = task.DurationDays <= 0 && task.DurationSlots <= 0;
    // Only -1 counts as late; any other nonzero value does not.
    facts.late = task.Late == -1;
    facts.resourceCount = ReadInt16(counts);
    facts.expenditureCount = ReadInt16(counts + 2);
    facts.percentComplete = ReadInt16(counts + 4);
    return facts;
}

}  // namespace

bool TaskFactsPassFilter(const ReportSettings& settings, const TaskFilterFacts& task)
{
    if (settings.allTasks) return true;
    if (Checked(settings, kFilterCritical) && !task.critical) return false;
    if (Checked(settings, kFilterImportant) && !task.important) return false;
    if (Checked(settings, kFilterMilestone) && !task.milestone) return false;
    if (!MatchesStatus(settings, task.percentComplete, task.late, true)) return false;
    return HasRequiredAssignments(settings, task.resourceCount, task.expenditureCount);
}

bool TaskPassesReportFilter(const ReportSettings& settings, int16_t record)
{
    // The record must lie within 1..g_TaskCount of the loaded subproject.
    if (record < 1 || record > g_TaskCount) return false;
    return TaskFactsPassFilter(settings, FactsOf(g_SubprojectFiles, record));
}

bool StoredTaskPassesReportFilter(const ReportSettings& settings, long storeRecord)
{
    // Only the lower bound is checked here.
    if (storeRecord < 1) return false;
    return TaskFactsPassFilter(settings, FactsOf(g_StoreFiles, storeRecord));
}

bool ProjectPassesReportFilter(const ReportSettings& settings, int16_t subproject)
{
    if (subproject < 1 || subproject > g_SubprojectCount) return false;
    // The critical and milestone boxes are not tested for a subproject.
    if (settings.allTasks) return true;
    if (Checked(settings, kFilterImportant) && g_ProjectSummaries[static_cast<size_t>(subproject)].Important == 0)
        return false;
    // Status is taken from the stored percent complete of the whole subproject.
    if (!MatchesStatus(settings, StoredSubprojectPercentComplete(subproject), false, false)) return false;
    long resources = 0, expenditures = 0;
    const int tasks = StoredTaskCount(subproject);
    // The resource and expenditure counts are summed over all stored tasks, so one task with a
    // resource is enough for the Headcount box.
    for (int t = 1; t <= tasks; ++t) {
        uint8_t counts[4];
        g_StoreFiles.resources.ReadField(StoreRecord(subproject, t), 0, 4, counts);
        resources += ReadInt16(counts);
        expenditures += ReadInt16(counts + 2);
    }
    return HasRequiredAssignments(settings, resources, expenditures);
}

}  // namespace tw
