// The user's wait on a change of window or view: the program's windows on the
// largest project (100 subprojects of 200 tasks, 5 predecessors each), the
// top-level windows at 1600 x 1000 pixels; the button clicked or the menu entry
// chosen as the user does it, timed from the event to the loop's first wait
// after the last paint, with nothing left that would paint. The main thread's
// CPU time over the same stretch is the counter main_cpu_ms. Under 50 ms each,
// the peak resident size over the switches (peak_rss_mb) under 80 MB.
#include "qt/UserWaitSupport.h"

#include "mainwindow/MainControls.h"
#include "timeline/TimelineWindow.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using namespace tw;
using bench::UserWait;

using Step = std::function<void()>;

void ChooseListEntry(const char* entry) { bench::PostMenuChoice(bench::WindowControl(kSummaryForm, entry)); }
void ChooseMainEntry(const char* entry) { bench::PostMenuChoice(bench::WindowControl(kMainForm, entry)); }
void ClickMain(const char* button) { bench::PostClick(bench::WindowControl(kMainForm, button)); }
void ClickTimeline(const char* button) { bench::PostClick(bench::WindowControl(kTimelineForm, button)); }

struct WindowSwitch {
    std::vector<Step> toStart;   // from the project list to where the switch starts
    Step measured;
    std::vector<Step> back;      // from where it ends to where it starts
};

void MeasureSwitch(benchmark::State& state, const WindowSwitch& change)
{
    bench::WindowServices services;
    UserWait wait;
    bench::WaitTotals totals;
    double peak = 0;
    {
        auto windows = std::make_unique<ProgramWindows>();
        bench::OpenLargestProjectInWindows("switch", services, wait);
        for (const Step& step : change.toStart) wait.Watch([&] { step(); });
        bench::ResetPeakResident();
        for (auto _ : state) {
            totals.Add(state, wait.Watch([&] { change.measured(); }));
            state.PauseTiming();
            for (const Step& step : change.back) wait.Watch([&] { step(); });
            state.ResumeTiming();
        }
        peak = bench::PeakResidentMegabytes();
        if (!services.messages.empty()) state.SkipWithError(services.messages.front().prompt.c_str());
        InstallFakeServices();
    }
    bench::Counters counters = totals.Report(state);
    counters.peakRssMb = peak;
    bench::Finish(state, counters);
}

const Step kEnterSubproject = [] { ChooseListEntry("m2_outline"); };
const Step kReturnToList = [] { ClickMain(kProjectListButton); };
const Step kClickPlanning = [] { ClickMain(kPlanningViewButton); };
const Step kClickPert = [] { ClickMain(kPertButton); };

void BM_EnterSubprojectFromProjectList(benchmark::State& state)
{
    MeasureSwitch(state, {{}, kEnterSubproject, {kReturnToList}});
}
void BM_ReturnToProjectList(benchmark::State& state)
{
    MeasureSwitch(state, {{kEnterSubproject}, kReturnToList, {kEnterSubproject}});
}
void BM_OpenTimelineWindow(benchmark::State& state)
{
    MeasureSwitch(state, {{kEnterSubproject}, [] { ClickMain(kTimelineButton); },
                          {[] { ClickTimeline("PB1(8)"); }}});
}
void BM_EnterPertChart(benchmark::State& state)
{
    MeasureSwitch(state, {{kEnterSubproject}, kClickPert, {kClickPlanning}});
}
void BM_EnterPlanningView(benchmark::State& state)
{
    MeasureSwitch(state, {{kEnterSubproject, kClickPert}, kClickPlanning, {kClickPert}});
}
void BM_EnterGanttChart(benchmark::State& state)
{
    MeasureSwitch(state, {{kEnterSubproject}, [] { ChooseMainEntry(kGanttViewEntry); },
                          {kClickPlanning}});
}
// Within a subproject, View > Timeline > Tasks opens the Timeline window (only
// the whole project has a TimeLine view in the main window).
void BM_OpenTimelineWindowFromViewMenu(benchmark::State& state)
{
    MeasureSwitch(state, {{kEnterSubproject}, [] { ChooseMainEntry("m1_TimeSheetTasks"); },
                          {kClickPlanning}});
}
// The whole project's TimeLine view, from the project list's View > Timeline > Tasks.
void BM_EnterProjectTimeLineView(benchmark::State& state)
{
    MeasureSwitch(state, {{}, [] { ChooseListEntry("m2_Timeline"); }, {kReturnToList}});
}

// Each iteration waits for the loop to rest three times; a fixed count keeps a run short.
constexpr int kIterations = 12;
BENCHMARK(BM_EnterSubprojectFromProjectList)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReturnToProjectList)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTimelineWindow)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterPertChart)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterPlanningView)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterGanttChart)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTimelineWindowFromViewMenu)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterProjectTimeLineView)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);

}  // namespace
