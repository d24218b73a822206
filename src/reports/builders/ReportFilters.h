// The "Tasks To Report On" filters of the report generator: which tasks of a
// project, and which projects of the list, a report takes. Both predicates read
// the boxes from the settings record and the project from the work files; they
// write nothing. Entry points: TaskPassesReportFilter, StoredTaskPassesReportFilter,
// ProjectPassesReportFilter.
#pragma once

#include "reports/builders/ReportSettings.h"

#include <cstdint>

namespace tw {

// What the task filter looks at of one task.
struct TaskFilterFacts {
    bool critical = false;
    bool important = false;
    bool milestone = false;        // duration days and slots both 0 or less
    bool late = false;             // the Late flag is exactly -1
    int16_t percentComplete = 0;
    int16_t resourceCount = 0;
    int16_t expenditureCount = 0;
};

// "All Tasks" passes every task. Otherwise every checked box of "1.) Only If
// All Of:" must hold, and at least one checked status box of "2.) And Is ;"
// ("Not Started" 0 %, "In Progress" 1 to 99 %, "Complete" 100 %, "Late"); with
// no status box checked no task passes.
bool TaskFactsPassFilter(const ReportSettings& settings, const TaskFilterFacts& task);
// Task record r of the edited subproject (1..g_TaskCount; 0 or any other: false).
bool TaskPassesReportFilter(const ReportSettings& settings, int16_t record);
// The same for a task as the project store holds it.
bool StoredTaskPassesReportFilter(const ReportSettings& settings, long storeRecord);
// Project p (1..g_SubprojectCount) of the list, as the project store holds it:
// "Important" looks at the project's "!" flag, the status boxes at its percent
// complete as the project list shows it (duration-weighted; an empty project
// is 0 % and has no headcount or expenditures), "Has Headcount" and "Has
// Expenditures" at the sums over its tasks. "Critical Path", "Milestone" and
// "Late" do not apply to projects.
bool ProjectPassesReportFilter(const ReportSettings& settings, int16_t subproject);

}  // namespace tw
