// The whole-project schedule on the largest project the limits allow: 100
// subprojects of 200 tasks, 5 predecessors each (interlocks into the subproject
// before among them), some ALAP tasks and partly done tasks, critical-path mode
// "normal". A recalculation should take under 20 ms, and the full road of one
// edit (safety copy, store, recalculate, reload) under 30 ms.
#include "BenchSupport.h"

#include "app/Options.h"
#include "app/Values.h"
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

constexpr int kSubprojects = 100;
constexpr int kTasks = 200;
constexpr double kProjectStart = 45719;   // Monday 3 March 2025
// Offsets of the local predecessors; every tenth task names instead, in its
// last slot, the task of the same number in the subproject before.
constexpr int kPredecessorOffsets[5] = {1, 2, 3, 5, 8};

TaskLinksRecord BenchLinks(int s, int t)
{
    TaskLinksRecord links;
    int slot = 1;
    for (int offset : kPredecessorOffsets)
        if (t - offset > 0) links.Slot[slot++] = static_cast<int16_t>(t - offset);
    if (s > 1 && t % 10 == 0) links.Slot[5] = static_cast<int16_t>(kStoreBlock + StoreRecord(s - 1, t));
    return links;
}

TaskRecord BenchTask(int s, int t)
{
    TaskRecord task;
    task.Number = static_cast<int16_t>(t);
    task.Name = FixedText("Task " + std::to_string(s) + "." + std::to_string(t), kTaskNameWidth);
    task.Row = static_cast<int16_t>(t - 1);
    task.StartDate = kProjectStart + (s % 5);
    task.DurationDays = static_cast<int16_t>((s + t) % 3);
    task.DurationSlots = static_cast<int16_t>((t * 7) % 16);
    task.Asap = t % 25 == 7 ? 0 : -1;
    return task;
}

void PrepareLargestSchedule(const char* name)
{
    bench::PrepareProgramFolder(name);
    OpenSubprojectWorkFiles();
    OpenProjectWorkFiles();
    g_WorkTableBaseDate = kProjectStart;
    InitializeCalendarTables();
    g_ProjectStartDate = kProjectStart;
    g_CriticalPathMode = "normal";
    g_SubprojectCount = kSubprojects;
    for (int s = 1; s <= kSubprojects; ++s) {
        for (int t = 1; t <= kTasks; ++t) {
            const long n = StoreRecord(s, t);
            PutTask(g_StoreFiles, n, BenchTask(s, t));
            PutLinks(g_StoreFiles, n, BenchLinks(s, t));
            PutPercentComplete(g_StoreFiles, n, static_cast<int16_t>(t % 3 == 0 ? 40 : 0));
        }
        g_Subprojects[s].Name = FixedText("Sub " + std::to_string(s), kSubprojectNameWidth);
        g_Subprojects[s].TaskCount = kTasks;
        g_Subprojects[s].RowCount = 0;
    }
    g_CurrentSubproject = 1;
    g_CurrentTask = 1;
    LoadSubproject(g_CurrentSubproject);
    RecalculateSchedule(g_CurrentTask);   // the first pass learns the visit order
}

void BM_RecalculateLargestProject(benchmark::State& state)
{
    PrepareLargestSchedule("recalculate");
    for (auto _ : state)
        if (!RecalculateSchedule(g_CurrentTask)) state.SkipWithError("the schedule failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    // How far the dates reach: beyond 1024 days they lie outside the calendar's work table.
    state.counters["span_days"] = g_ProjectFinishDate - kProjectStart;
    CloseAllWorkFiles();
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
    CloseAllWorkFiles();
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
    CloseAllWorkFiles();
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
    CloseAllWorkFiles();
}
BENCHMARK(BM_RecalculateWithNewVisitOrder)->Unit(benchmark::kMillisecond);

}  // namespace
