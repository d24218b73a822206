// Adding an interlock (AddInterlockPredecessor) on the largest project the
// limits allow (bench::PrepareLargestSchedule): the first task of subproject 1
// is linked after the first task of subproject 2, so the loop test runs over
// every link and the recalculation moves every task of every subproject (each
// subproject follows the one before through its every tenth task). It should
// take under 50 ms.
#include "BenchSupport.h"

#include "files/Interlocks.h"
#include "schedule/AlapPass.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

// Takes the interlock out again and schedules without it, so that every add
// moves the tasks anew.
void RemoveFirstLink()
{
    TaskLinksRecord links = GetLinks(g_StoreFiles, StoreRecord(1, 1));
    links.Slot[1] = 0;
    PutLinks(g_StoreFiles, StoreRecord(1, 1), links);
    RecalculateSchedule(g_CurrentTask);
    LoadSubproject(g_CurrentSubproject);
}

void BM_AddInterlock(benchmark::State& state)
{
    bench::PrepareLargestSchedule("interlock");
    const double firstStart = GetTask(g_StoreFiles, StoreRecord(1, 1)).StartDate;
    double linkedStart = 0;
    for (auto _ : state) {
        g_CurrentTask = 1;
        int16_t code = kStoreBlock * 2 + 1;
        AddInterlockPredecessor(code);
        state.PauseTiming();
        linkedStart = GetTask(g_StoreFiles, StoreRecord(1, 1)).StartDate;
        RemoveFirstLink();
        state.ResumeTiming();
    }
    if (linkedStart <= firstStart) state.SkipWithError("the interlock did not move its task");
    state.SetItemsProcessed(state.iterations() * bench::kSubprojects * bench::kTasks);
    bench::Finish(state, {.spanDays = g_ProjectFinishDate - bench::kProjectStart});
}
BENCHMARK(BM_AddInterlock)->Unit(benchmark::kMillisecond);

}  // namespace
