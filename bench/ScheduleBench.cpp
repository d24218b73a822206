// The whole-project schedule on the largest project the limits allow
// (bench::PrepareLargestSchedule). A recalculation should take under 20 ms, and
// the full road of one edit (safety copy, store, recalculate, reload) under 30 ms.
#include "BenchSupport.h"

#include "calendar/Calendar.h"
#include "schedule/AlapPass.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

using bench::kProjectStart;
using bench::kSubprojects;
using bench::kTasks;
using bench::PrepareLargestSchedule;

void BM_RecalculateLargestProject(benchmark::State& state)
{
    PrepareLargestSchedule("recalculate");
    for (auto _ : state)
        if (!RecalculateSchedule(g_CurrentTask)) state.SkipWithError("the schedule failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    // How far the dates reach: beyond 1024 days they lie outside the calendar's work table.
    bench::Finish(state, {.spanDays = g_ProjectFinishDate - kProjectStart});
}
BENCHMARK(BM_RecalculateLargestProject)->Unit(benchmark::kMillisecond);

// The first task's duration alternates between one and two days: every task of
// every subproject behind it moves on each edit.
void BM_EditRoadLargestProject(benchmark::State& state)
{
    PrepareLargestSchedule("editroad");
    int16_t days = 1;
    for (auto _ : state) {
        TaskRecord first = GetTask(g_SubprojectFiles, 1);
        first.DurationDays = days = static_cast<int16_t>(3 - days);
        PutTask(g_SubprojectFiles, 1, first);
        if (!BackupTasks()) state.SkipWithError("the safety copy failed");
        StoreSubproject(g_CurrentSubproject);
        if (!RecalculateSchedule(g_CurrentTask)) RestoreTasks();
        LoadSubproject(g_CurrentSubproject);
    }
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state);
}
BENCHMARK(BM_EditRoadLargestProject)->Unit(benchmark::kMillisecond);

// The same project with the work table ending before the project starts: every
// date is counted over whole weeks instead of looked up in the table.
void BM_RecalculateOutsideWorkTable(benchmark::State& state)
{
    PrepareLargestSchedule("outside");
    g_WorkTableBaseDate = kProjectStart - 2000;
    BuildCumulativeWorkTable(g_WorkTableBaseDate);
    for (auto _ : state)
        if (!RecalculateSchedule(g_CurrentTask)) state.SkipWithError("the schedule failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state);
}
BENCHMARK(BM_RecalculateOutsideWorkTable)->Unit(benchmark::kMillisecond);

// After a project file is read the visit order is built afresh.
void BM_RecalculateWithNewVisitOrder(benchmark::State& state)
{
    PrepareLargestSchedule("neworder");
    for (auto _ : state) {
        g_ScheduleOrder[1][2] = 0;
        if (!RecalculateSchedule(g_CurrentTask)) state.SkipWithError("the schedule failed");
    }
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state);
}
BENCHMARK(BM_RecalculateWithNewVisitOrder)->Unit(benchmark::kMillisecond);

}  // namespace
