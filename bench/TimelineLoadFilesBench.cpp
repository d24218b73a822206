// The Timeline window's resource-load cache files for the subproject of
// TimelineBenchProject.h: ts_day.dat on the Month scale in both resource modes
// (1000 rows by task) under 20 ms, and ts_year.dat of the project list's
// timeline, summing 100 such subprojects, under 200 ms.
#include "TimelineBenchProject.h"

#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineScale.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

void BM_RebuildTimelineLoadFiles(benchmark::State& state)
{
    bench::PrepareTimelineProject("loadfiles", 1);
    g_TimelineMode = state.range(0) == 0 ? "resources" : "resourcesbytask";
    g_CurrentView = kTimeSheetMonth;
    g_TimelineStartDate = bench::kTimelineProjectStart;
    FillTimelineGridRows(0);
    for (auto _ : state) RebuildTimelineLoadFiles();
    bench::Finish(state, {.rows = static_cast<double>(g_TimelineRowCount)});
}
BENCHMARK(BM_RebuildTimelineLoadFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The summary subproject, after the 100 real ones, is edited: every project's loads are summed.
void BM_RebuildTimelineYearLoadFileOfAllProjects(benchmark::State& state)
{
    bench::PrepareTimelineProject("yearfile", 100);
    g_CurrentSubproject = 101;
    LoadSubproject(g_CurrentSubproject);
    g_SummaryMode = "summary";
    g_TimelineMode = "resources";
    g_CurrentView = kTimeSheetYear;
    g_TimelineStartDate = bench::kTimelineProjectStart;
    FillTimelineGridRows(0);
    for (auto _ : state) RebuildTimelineLoadFiles();
    state.SetItemsProcessed(state.iterations() * 100 * bench::kTimelineTasks);
    bench::Finish(state);
}
BENCHMARK(BM_RebuildTimelineYearLoadFileOfAllProjects)->Unit(benchmark::kMillisecond);

}  // namespace
