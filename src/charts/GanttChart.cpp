#include "charts/GanttChart.h"

#include "app/Options.h"
#include "planning/PlanningView.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

std::vector<GanttRowEntry> g_DisplayRows(kGanttRowLimit + 1);
int16_t g_ReportRowCount = 0;
int16_t g_GanttSelRow = 0;
int g_GanttPeriodCount = 0;

namespace {

constexpr int kPassLimit = 10000;

// Builds the map as the placing passes leave it: every pass j places outline row
// j (while there are rows to show) and then the tasks of g_OutlineOrder that sit
// on row j, from where the previous pass stopped.
void PlaceRowsAndTasks(int rowsShown, int tasks)
{
    int entry = 1, nextRow = 1, order = 1;
    auto put = [&](int16_t flag, int number) {
        if (entry <= kGanttRowLimit) g_DisplayRows[entry] = {flag, static_cast<int16_t>(number)};
    };
    for (int pass = 1; pass <= kPassLimit && entry <= rowsShown + tasks; ++pass) {
        if (nextRow <= rowsShown) {
            put(0, nextRow++);
            ++entry;
        } else {
            put(0, 0);   // a blank the next task writes over
        }
        while (tasks > 0) {
            int task = order < static_cast<int>(g_OutlineOrder.size()) ? g_OutlineOrder[order].task : 0;
            // An entry outside the tasks (an order table older than the tasks) ends the collection.
            if (task < 1 || task > tasks || GetTask(g_SubprojectFiles, task).Row + 1 != pass) break;
            put(-1, task);
            ++entry;
            if (order >= tasks) break;   // the last task never matches a later pass
            ++order;
        }
    }
}

void KeepOnlyTasks(int entries)
{
    std::vector<GanttRowEntry> tasks;
    for (int n = 1; n <= entries && n <= kGanttRowLimit; ++n)
        if (g_DisplayRows[n].flag == -1) tasks.push_back(g_DisplayRows[n]);
    g_DisplayRows.assign(kGanttRowLimit + 1, GanttRowEntry{});
    for (size_t n = 0; n < tasks.size(); ++n) g_DisplayRows[n + 1] = tasks[n];
    g_ReportRowCount = static_cast<int16_t>(tasks.size());
}

}  // namespace

void BuildGanttRowMap()
{
    g_DisplayRows.assign(kGanttRowLimit + 1, GanttRowEntry{});
    int rowsShown = g_TaskNumberingStyle == 1 ? 0 : LastLabelRow();
    int tasks = g_TaskCount > 0 ? g_TaskCount : 0;
    g_ReportRowCount = static_cast<int16_t>(rowsShown + tasks);
    PlaceRowsAndTasks(rowsShown, tasks);
    if (g_TimeSheetFromSummary != 0 || g_DisplaySummaryInfo == 0) KeepOnlyTasks(rowsShown + tasks);
}

GanttRowEntry DisplayRowEntry(int n)
{
    if (n < 1 || n > g_ReportRowCount || n >= static_cast<int>(g_DisplayRows.size())) return {};
    return g_DisplayRows[static_cast<size_t>(n)];
}

// The chart itself is not built yet; these steps draw nothing.
void ComputeGanttSpan() {}
void RedrawGantt() {}
void PlaceGanttRowPointer() {}

void ResetGanttChartState()
{
    g_DisplayRows.assign(kGanttRowLimit + 1, GanttRowEntry{});
    g_ReportRowCount = 0;
    g_GanttSelRow = 0;
    g_GanttPeriodCount = 0;
}

}  // namespace tw
