// The Gantt chart of the main window on a QtSurface: the 200-task subproject of
// TimelineBenchProject.h (200 labelled outline rows, a 400-entry row map) in
// the largest size class, 25 rows by 40 periods, with completion marks on, a
// page into the map. One redraw should fit in a frame, 16 ms, on the week scale
// (argument 0) and on the day scale (argument 1).
#include "QtChartServices.h"
#include "TimelineBenchProject.h"

#include "app/Options.h"
#include "charts/GanttChart.h"
#include "mainwindow/GanttView.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

void BM_RedrawGantt(benchmark::State& state)
{
    bench::PrepareTimelineProject("gantt", 1);
    bench::QtChartServices services;
    InstallServices(&services);
    g_GanttScaleDays = state.range(0) == 0 ? 0 : -1;
    g_MarkGanttCompletion = -1;
    g_DisplaySizeClass = 4;
    EnterGanttView();
    g_GanttFirstRow = g_GanttSelRow = 101;
    g_GanttFirstPeriod = 3;
    for (auto _ : state) RedrawGantt();
    state.SetItemsProcessed(state.iterations() * g_GanttPageRows);
    bench::Finish(state);
}
BENCHMARK(BM_RedrawGantt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
