// The PERT chart on a QtSurface. A full subproject (200 tasks, 5 predecessors
// each, links routed) in the largest size class, 10 by 10 cells, with completion
// marks on: one redraw should fit in a frame, 16 ms. A pointer move during a
// drag moves the drag line and the label: under 2 ms.
#include "BenchSupport.h"
#include "QtChartServices.h"

#include "app/Options.h"
#include "charts/ChartCanvasInput.h"
#include "charts/PertChart.h"
#include "mainwindow/Views.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

void EnterLargestPertChart(bench::QtChartServices& services)
{
    InstallServices(&services);
    bench::BuildLinkedSubproject();
    g_MarkPertCompletion = -1;
    g_DisplaySizeClass = 4;
    EnterPertView();
}

void BM_RedrawPertChart(benchmark::State& state)
{
    bench::PrepareProgramFolder("pert");
    bench::QtChartServices services;
    EnterLargestPertChart(services);
    g_PertSelCol = g_PertSelRow = 3;
    for (auto _ : state) RedrawPertChart(0);
    state.SetItemsProcessed(state.iterations() * g_PertExtraCols * g_PertExtraRows);
    bench::Finish(state);
}
BENCHMARK(BM_RedrawPertChart)->Unit(benchmark::kMillisecond);

// A left drag from the first task sweeps across the window, over tasks and empty cells.
void BM_ChartCanvasMouseMove(benchmark::State& state)
{
    bench::PrepareProgramFolder("pertdrag");
    bench::QtChartServices services;
    EnterLargestPertChart(services);
    ChartCanvasMouseDown(kLeftButton, 50, 50);
    int step = 0;
    for (auto _ : state) {
        step = (step + 37) % 1000;
        ChartCanvasMouseMove(kLeftButton, step, (step * 7) % 1000);
    }
    if (!Form(kMainForm)["Label1"].visible) state.SkipWithError("no drag label");
    state.SetItemsProcessed(state.iterations());
    bench::Finish(state);
}
BENCHMARK(BM_ChartCanvasMouseMove)->Unit(benchmark::kMicrosecond);

}  // namespace
