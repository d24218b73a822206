// RedrawTimeline of the subproject of TimelineBenchProject.h in each content mode,
// the grid filled in its model and the chart painted on a QtSurface of the chart's
// size, as on the screen: under 16 ms, one frame.
#include "TimelineBenchProject.h"
#include "qt/QtChartServices.h"

#include "timeline/TimelineWindow.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tw;

using bench::QtChartServices;

constexpr const char* kModes[3] = {"tasks", "resources", "resourcesbytask"};

void BM_RedrawTimeline(benchmark::State& state)
{
    bench::PrepareTimelineProject("redraw", 1);
    QtChartServices services;
    InstallServices(&services);
    g_TimelineScaleChoice = kScaleByMonth;
    g_TimelineMode = kModes[state.range(0)];
    OpenTimelineWindow();
    for (auto _ : state) RedrawTimeline();
    state.SetLabel(g_TimelineMode);
    bench::Finish(state);
}
BENCHMARK(BM_RedrawTimeline)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
