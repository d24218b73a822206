// The user's wait on a typed duration: the program's windows on the largest
// project (100 subprojects of 200 tasks, 5 predecessors each), the top-level
// windows at 1600 x 1000 pixels; the current task's duration typed into its box
// (3 and 4 days in turn, so every task after it moves) and Enter pressed, timed
// from the first key to the loop's first wait after the last paint. The
// "first" measures open the view or subproject again before each edit, outside
// the time. The main thread's CPU time is the counter main_cpu_ms. Under 33 ms
// each, the first edit included.
#include "qt/UserWaitSupport.h"

#include "mainwindow/MainControls.h"
#include "windowmodels/Grid.h"
#include "store/WorkFiles.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineWindow.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace tw;
using bench::UserWait;

using Step = std::function<void()>;

const Step kEnterSubproject = [] { bench::PostMenuChoice(bench::WindowControl(kSummaryForm, "m2_outline")); };
const Step kReturnToList = [] { bench::PostClick(bench::WindowControl(kMainForm, kProjectListButton)); };
const Step kClickPlanning = [] { bench::PostClick(bench::WindowControl(kMainForm, kPlanningViewButton)); };
const Step kClickPert = [] { bench::PostClick(bench::WindowControl(kMainForm, kPertButton)); };
const Step kChooseGantt = [] { bench::PostMenuChoice(bench::WindowControl(kMainForm, kGanttViewEntry)); };
const Step kOpenTimelineWindow = [] { bench::PostClick(bench::WindowControl(kMainForm, kTimelineButton)); };
const Step kLeaveTimelineWindow = [] { bench::PostClick(bench::WindowControl(kTimelineForm, "PB1(8)")); };

constexpr int16_t kTimelineEditedTask = 20;

// Where the duration is typed: the main window's task box, or the Timeline
// window's grid box over the duration cell of the twentieth task.
struct DurationBox {
    const char* form;
    const char* control;
    bool timelineGrid;
};
constexpr DurationBox kTaskBox{kMainForm, kTaskDurationBox, false};
constexpr DurationBox kTimelineBox{kTimelineForm, "Text1", true};

int RowOfTask(int16_t task)
{
    for (int r = 1; r <= g_TimelineRowCount; ++r)
        if (g_TimelineRows[static_cast<size_t>(r)].Task == task) return r;
    return 1;
}

// The box emptied as a user selects its text before typing over it.
void ReadyBox(const DurationBox& box, UserWait& wait)
{
    if (box.timelineGrid) {
        const int row = RowOfTask(kTimelineEditedTask);
        EnterGridUpdate();
        SetGridRow(kTimelineForm, kTimelineGrid, row);
        LeaveGridUpdate();
        MoveGridCell(kTimelineForm, kTimelineGrid, row, 2);
    }
    Form(box.form)[box.control].text.clear();
    wait.Settle();
}

int16_t EditedTask(const DurationBox& box) { return box.timelineGrid ? kTimelineEditedTask : g_CurrentTask; }

struct DurationEdit {
    std::vector<Step> toStart;   // from the project list to the view the edit is typed in
    DurationBox box;
    std::vector<Step> reopen;    // for the first edit: leave the view and open it again
};

void MeasureDurationEdit(benchmark::State& state, const DurationEdit& edit)
{
    bench::WindowServices services;
    UserWait wait;
    bench::WaitTotals totals;
    int days = 3;
    {
        auto windows = std::make_unique<ProgramWindows>();
        bench::OpenLargestProjectInWindows("typed", services, wait);
        for (const Step& step : edit.toStart) wait.Watch([&] { step(); });
        QObject* box = bench::WindowControl(edit.box.form, edit.box.control);
        for (auto _ : state) {
            state.PauseTiming();
            for (const Step& step : edit.reopen) wait.Watch([&] { step(); });
            ReadyBox(edit.box, wait);
            days = 7 - days;
            state.ResumeTiming();
            totals.Add(state, wait.Watch([&] { bench::PostTypedNumber(box, days); }));
        }
        if (GetTask(g_SubprojectFiles, EditedTask(edit.box)).DurationDays != days)
            state.SkipWithError("the typed duration was not stored");
        if (!services.messages.empty()) state.SkipWithError(services.messages.front().prompt.c_str());
        InstallFakeServices();
    }
    bench::Finish(state, totals.Report(state));
}

void BM_TypeDurationInPlanningView(benchmark::State& state) { MeasureDurationEdit(state, {{kEnterSubproject}, kTaskBox, {}}); }
void BM_TypeDurationInPertChart(benchmark::State& state)
{
    MeasureDurationEdit(state, {{kEnterSubproject, kClickPert}, kTaskBox, {}});
}
void BM_TypeDurationInGanttChart(benchmark::State& state)
{
    MeasureDurationEdit(state, {{kEnterSubproject, kChooseGantt}, kTaskBox, {}});
}
void BM_TypeDurationInTimelineWindow(benchmark::State& state)
{
    MeasureDurationEdit(state, {{kEnterSubproject, kOpenTimelineWindow}, kTimelineBox, {}});
}
void BM_FirstDurationAfterSubprojectOpens(benchmark::State& state)
{
    MeasureDurationEdit(state, {{kEnterSubproject}, kTaskBox, {kReturnToList, kEnterSubproject}});
}
void BM_FirstDurationAfterPlanningViewOpens(benchmark::State& state)
{
    MeasureDurationEdit(state, {{kEnterSubproject}, kTaskBox, {kClickPert, kClickPlanning}});
}
void BM_FirstDurationAfterPertChartOpens(benchmark::State& state)
{
    MeasureDurationEdit(state, {{kEnterSubproject, kClickPert}, kTaskBox, {kClickPlanning, kClickPert}});
}
void BM_FirstDurationAfterGanttChartOpens(benchmark::State& state)
{
    MeasureDurationEdit(state, {{kEnterSubproject, kChooseGantt}, kTaskBox, {kClickPlanning, kChooseGantt}});
}
void BM_FirstDurationAfterTimelineWindowOpens(benchmark::State& state)
{
    MeasureDurationEdit(state, {{kEnterSubproject, kOpenTimelineWindow}, kTimelineBox,
                                {kLeaveTimelineWindow, kOpenTimelineWindow}});
}

// Each iteration waits for the loop to rest two to four times; a fixed count keeps a run short.
constexpr int kIterations = 12;
BENCHMARK(BM_TypeDurationInPlanningView)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeDurationInPertChart)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeDurationInGanttChart)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeDurationInTimelineWindow)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDurationAfterSubprojectOpens)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDurationAfterPlanningViewOpens)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDurationAfterPertChartOpens)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDurationAfterGanttChartOpens)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstDurationAfterTimelineWindowOpens)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);

}  // namespace
