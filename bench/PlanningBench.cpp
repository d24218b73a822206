// Link routing of a full subproject (200 tasks, 5 predecessors each) for the
// largest Planning View window: every redraw of the grid routes first, so a
// routing should take under 5 ms.
#include "BenchSupport.h"

#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

void BM_RouteTaskLinks(benchmark::State& state)
{
    bench::PrepareProgramFolder("route");
    bench::BuildLinkedSubproject();
    g_PertExtraCols = 51;   // the Planning View's routing window in the largest size class
    g_PertExtraRows = 31;
    for (auto _ : state) RouteTaskLinks();
    state.SetItemsProcessed(state.iterations() * g_TaskCount);
    bench::Finish(state);
}
BENCHMARK(BM_RouteTaskLinks)->Unit(benchmark::kMillisecond);

}  // namespace
