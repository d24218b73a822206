// The whole-project schedule on the largest project the limits allow
// (bench::PrepareLargestSchedule). A recalculation should take under 20 ms, and
// the full road of one edit (safety copy, store, recalculate, reload) under 30 ms.
// It should also take at most twice a plain forward pass over the same network
// held in memory (BM_PlainForwardPass...): the floor any recalculation pays.
#include "BenchSupport.h"

#include "calendar/Calendar.h"
#include "schedule/AlapPass.h"
#include "schedule/ForwardPass.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleNetwork.h"
#include "schedule/TaskLinks.h"
#include "schedule/TaskPlacement.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace {

using namespace tw;

using bench::kProjectStart;
using bench::kSubprojects;
using bench::kTasks;
using bench::PrepareInterlockedSchedule;
using bench::PrepareLargestSchedule;

// The network of the prepared project as arrays, in an order where every
// predecessor comes first, with each task's percent complete.
struct PlainNetwork {
    ScheduleNetwork network;
    std::vector<int32_t> order;
    std::vector<int16_t> percent;
};

PlainNetwork ReadPlainNetwork()
{
    PlainNetwork plain{ReadScheduleNetwork(NetworkFields::WithTaskFields), {}, {}};
    LinkScheduleNetwork(plain.network, LinkSlotLimit());
    std::vector<int32_t> everyTask(static_cast<size_t>(plain.network.Size()));
    std::iota(everyTask.begin(), everyTask.end(), 0);
    plain.order = TopologicalOrder(plain.network, everyTask);
    for (const NetworkTask& task : plain.network.tasks)
        plain.percent.push_back(GetPercentComplete(g_StoreFiles, task.record));
    return plain;
}

// Each task after its latest predecessor, its end and progress point in working
// time: no record read or written, no other pass.
bool PlaceForwardInMemory(PlainNetwork& plain, double referenceDay)
{
    ScheduleNetwork& network = plain.network;
    bool placed = true;
    for (int32_t i : plain.order) {
        ScheduleFields& task = network.tasks[static_cast<size_t>(i)].fields;
        StartCandidate start{task.startDate, task.startSlot, 0};
        if (network.predecessorBegin[i] < network.predecessorBegin[i + 1]) {
            start = StartCandidate{g_ProjectStartDate, 0, 0};
            for (int32_t k = network.predecessorBegin[i]; k < network.predecessorBegin[i + 1]; ++k)
                ConsiderPredecessor(start, network.tasks[static_cast<size_t>(network.predecessors[k])].fields);
        }
        placed = PlaceForward(task, start, plain.percent[static_cast<size_t>(i)], referenceDay) && placed;
    }
    return placed;
}

void RunPlainForwardPass(benchmark::State& state)
{
    PlainNetwork plain = ReadPlainNetwork();
    const double referenceDay = LateReferenceDay();
    for (auto _ : state) {
        if (!PlaceForwardInMemory(plain, referenceDay)) state.SkipWithError("a date could not be computed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state);
}

// The prepared project recalculated again and again, with nothing changed in between.
void RunRecalculation(benchmark::State& state)
{
    for (auto _ : state)
        if (!RecalculateSchedule(g_CurrentTask)) state.SkipWithError("the schedule failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    // How far the dates reach: beyond 1024 days they lie outside the calendar's work table.
    bench::Finish(state, {.spanDays = g_ProjectFinishDate - kProjectStart});
}

void BM_RecalculateLargestProject(benchmark::State& state)
{
    PrepareLargestSchedule("recalculate");
    RunRecalculation(state);
}
BENCHMARK(BM_RecalculateLargestProject)->Unit(benchmark::kMillisecond);

void BM_PlainForwardPassLargestProject(benchmark::State& state)
{
    PrepareLargestSchedule("plainpass");
    RunPlainForwardPass(state);
}
BENCHMARK(BM_PlainForwardPassLargestProject)->Unit(benchmark::kMillisecond);

void BM_RecalculateInterlockedProject(benchmark::State& state)
{
    PrepareInterlockedSchedule("interlocked");
    RunRecalculation(state);
}
BENCHMARK(BM_RecalculateInterlockedProject)->Unit(benchmark::kMillisecond);

void BM_PlainForwardPassInterlockedProject(benchmark::State& state)
{
    PrepareInterlockedSchedule("plaininterlocked");
    RunPlainForwardPass(state);
}
BENCHMARK(BM_PlainForwardPassInterlockedProject)->Unit(benchmark::kMillisecond);

void BM_RecalculateCrossLinkedProject(benchmark::State& state)
{
    bench::PrepareCrossLinkedSchedule("crosslinked");
    RunRecalculation(state);
}
BENCHMARK(BM_RecalculateCrossLinkedProject)->Unit(benchmark::kMillisecond);

void BM_PlainForwardPassCrossLinkedProject(benchmark::State& state)
{
    bench::PrepareCrossLinkedSchedule("plaincrosslinked");
    RunPlainForwardPass(state);
}
BENCHMARK(BM_PlainForwardPassCrossLinkedProject)->Unit(benchmark::kMillisecond);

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

// The same project with every task twelve days longer: its dates run years past
// the work table built from the project start, and the ALAP tasks end out there.
void BM_RecalculateFarBeyondWorkTable(benchmark::State& state)
{
    PrepareLargestSchedule("farbeyond");
    for (int s = 1; s <= kSubprojects; ++s) {
        for (int t = 1; t <= kTasks; ++t) {
            TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
            task.DurationDays = static_cast<int16_t>(task.DurationDays + 12);
            PutTask(g_StoreFiles, StoreRecord(s, t), task);
        }
    }
    LoadSubproject(g_CurrentSubproject);
    for (auto _ : state)
        if (!RecalculateSchedule(g_CurrentTask)) state.SkipWithError("the schedule failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    bench::Finish(state, {.spanDays = g_ProjectFinishDate - kProjectStart});
}
BENCHMARK(BM_RecalculateFarBeyondWorkTable)->Unit(benchmark::kMillisecond);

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
