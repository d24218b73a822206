// The main window's TimeLine view on the largest project (100 subprojects of
// TimelineBenchProject.h, 100 resources), painted on a QtSurface of the
// chart's size as on the screen. BM_ShowTimeSheetViewAfterReset is the view's
// own work with nothing kept from an earlier entry (rows, task loads and the
// load file built again) in resources by task over the project list; it
// leaves out the list's command and the window's own paint, which
// BM_EnterProjectListTimeLine (ProjectListTimeLineBench.cpp) measures as the
// user waits. A navigation step or a key in the name box in the resource
// modes under 16 ms to the redrawn chart; the chart of 200 task rows on each
// scale under 16 ms.
#include "TimelineBenchProject.h"
#include "qt/QtChartServices.h"

#include "mainwindow/Views.h"
#include "timeline/TimeSheetChart.h"
#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimeSheetNames.h"
#include "timeline/TimeSheetNavigation.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineScale.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

using bench::QtChartServices;

constexpr int kSubprojects = 100;
constexpr const char* kScales[5] = {kTimeSheetDay, kTimeSheetWeek, kTimeSheetMonth, kTimeSheetQuarter, kTimeSheetYear};

// The project list's timeline: the summary subproject after the real ones is edited.
void OpenProjectListTimeLine(const char* mode)
{
    bench::PrepareTimelineProject("timesheet", kSubprojects);
    bench::UseHundredResources();
    for (int k = 1; k <= kSubprojects; ++k) g_ListOrder[static_cast<size_t>(k)] = g_ListPosition[static_cast<size_t>(k)] = static_cast<int16_t>(k);
    g_CurrentSubproject = kSubprojects + 1;
    LoadSubproject(g_CurrentSubproject);
    g_SummaryMode = "summary";
    g_CallerForm = kSummaryForm;
    g_TimeSheetFromSummary = -1;
    g_TimelineMode = mode;
    g_CurrentView = kTimeSheetMonth;
    g_TimelineStartDate = bench::kTimelineProjectStart;
    g_DisplaySizeClass = 1;
    g_LeftPanelWidth = 3000;
    g_RightPanelWidth = 12000;
    g_MainHeight = 11000;
    g_HeaderHeight = 1200;
}

void BM_ShowTimeSheetViewAfterReset(benchmark::State& state)
{
    QtChartServices services;
    InstallServices(&services);
    OpenProjectListTimeLine("resourcesbytask");
    for (auto _ : state) {
        ResetTimeSheetViewState();   // nothing kept from the last entry
        ForgetStoredTaskLoads();
        ShowTimeSheetView();
    }
    const double rows = g_TimeSheetRowCount;
    bench::Finish(state, {.rows = rows});
}
BENCHMARK(BM_ShowTimeSheetViewAfterReset)->Unit(benchmark::kMillisecond);

constexpr const char* kResourceModes[2] = {"resources", "resourcesbytask"};

void BM_NavigateTimeSheet(benchmark::State& state)
{
    QtChartServices services;
    InstallServices(&services);
    OpenProjectListTimeLine(kResourceModes[state.range(0)]);
    ShowTimeSheetView();
    int16_t step = 2;
    for (auto _ : state) {
        int16_t code = step;
        NavigateTimeSheet(code);
        step = step == 2 ? 3 : 2;   // back one day, forward one day
    }
    bench::Finish(state);
}
BENCHMARK(BM_NavigateTimeSheet)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_HandleTimeSheetNameEditKey(benchmark::State& state)
{
    QtChartServices services;
    InstallServices(&services);
    OpenProjectListTimeLine(kResourceModes[state.range(0)]);
    ShowTimeSheetView();
    for (auto _ : state) HandleTimeSheetNameEditKey('A');
    bench::Finish(state);
}
BENCHMARK(BM_HandleTimeSheetNameEditKey)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// One subproject's 200 tasks on 200 outline rows, the chart at size class 4 (30 rows shown).
void BM_PaintTimeSheetChart(benchmark::State& state)
{
    QtChartServices services;
    InstallServices(&services);
    bench::PrepareTimelineProject("paint", 1);
    g_TimelineMode = "tasks";
    g_CurrentView = kScales[state.range(0)];
    g_TimelineStartDate = bench::kTimelineProjectStart + 7;
    g_DisplaySizeClass = 4;
    g_LeftPanelWidth = 3000;
    g_RightPanelWidth = 12000;
    g_MainHeight = 11000;
    g_HeaderHeight = 1200;
    SetupEmbeddedTimeLine();
    g_TimelineFirstRow = 150;   // rows among the tasks rather than the first outline rows
    for (auto _ : state) {
        DrawTimeSheetHeaderDates();
        PaintTimeSheetChart(g_TimelineStartDate);
    }
    state.SetLabel(g_CurrentView);
    const bench::Counters counters{.pixelsAcross = static_cast<double>(Form(kMainForm)["PictureGrid1"].width / kTwipsPerPixel),
                                   .task = static_cast<double>(g_CurrentTask)};
    bench::Finish(state, counters);
}
BENCHMARK(BM_PaintTimeSheetChart)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
