// RedrawTimeline of the subproject of TimelineBenchProject.h in each content mode,
// the grid filled in its model and the chart painted on a QtSurface of the chart's
// size, as on the screen: under 16 ms, one frame.
#include "TimelineBenchProject.h"

#include "platform/FakeServices.h"
#include "platform/qt/QtSurface.h"
#include "timeline/TimelineWindow.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tw;

// Scripted services whose picture boxes paint with Qt.
struct QtChartServices : FakeServices {
    Surface& ControlSurface(const std::string& form, const std::string& control) override
    {
        const ControlState& state = Form(form)[control];
        int width = std::max(1, state.width / kTwipsPerPixel), height = std::max(1, state.height / kTwipsPerPixel);
        if (!surface || surface->WidthPixels() != width || surface->HeightPixels() != height)
            surface = std::make_unique<QtSurface>(width, height);
        return *surface;
    }
    void FormChanged(const std::string&) override {}
    std::unique_ptr<QtSurface> surface;
};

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
    InstallFakeServices();
    CloseAllWorkFiles();
}
BENCHMARK(BM_RedrawTimeline)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
