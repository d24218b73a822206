// Switching the edited subproject on the largest project (100 subprojects of
// 200 tasks, 5 predecessors each): the edited one stored, the other loaded and
// renumbered, and the view showing redrawn on a QtSurface. Under 30 ms, on the
// Planning View (argument 0) and on the PERT chart with its links routed (1).
#include "BenchSupport.h"
#include "QtChartServices.h"

#include "app/Options.h"
#include "files/SubprojectMenus.h"
#include "mainwindow/Views.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

void BM_SwitchToSubproject(benchmark::State& state)
{
    bench::PrepareLargestSchedule("switch");
    bench::QtChartServices services;
    InstallServices(&services);
    Form(kMainForm).visible = true;
    g_DisplaySizeClass = 4;
    const bool pert = state.range(0) == 1;
    if (pert) EnterPertView();
    else EnterPlanningView(true);
    for (auto _ : state) {
        if (g_CurrentSubproject == 1) SwitchToSubproject2();
        else SwitchToSubproject1();
    }
    if (g_TaskCount != bench::kTasks) state.SkipWithError("the subproject loaded lost its tasks");
    state.SetItemsProcessed(state.iterations() * bench::kTasks);
    bench::Finish(state);
}
BENCHMARK(BM_SwitchToSubproject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
