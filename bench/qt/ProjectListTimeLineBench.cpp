// The project list's View > Timeline entries (Tasks, Resources Summary,
// Resources by Task) on the largest project (100 subprojects of 200 tasks, each
// task with 8 of 20 resources, a resource list of 100), with the project list
// and the main window as real Qt windows offscreen, the main window maximised
// on 1920 x 1080. Measured from the list's menu command (the routine the menu
// calls) to the main window mirrored and painted, as one turn of the event loop
// does: under 100 ms in every mode. Between entries the user goes back to the
// list (not measured). Argument 1 is the first entry after something the view
// depends on changed (a task's end moved in a subproject); argument 0 an entry
// with nothing changed since the last one.
#include "BenchSupport.h"
#include "TimelineBenchProject.h"
#include "qt/WindowBenchSupport.h"

#include "app/Options.h"
#include "files/WindowHandOver.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "projectlist/forms/F_Summary.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimelineLoadFiles.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tw;
using bench::FinishEventLoopTurn;

constexpr int kScreenPixels = 1920;
// The list's menu entry of each mode.
constexpr const char* kModeEntries[3] = {"m2_Timeline", "m2_TimelineResources", "m2_TimelineResourcesByTask"};

void PrepareProjectList()
{
    bench::PrepareTimelineProject("listtimeline", bench::kSubprojects);
    bench::UseHundredResources();
    ResetProjectOrder();
    for (int s = 1; s <= bench::kSubprojects; ++s)
        g_ProjectSummaries[static_cast<size_t>(s)].Title = FixedText("Project " + std::to_string(s), kSummaryTitleWidth);
    g_TimelineStartDate = bench::kTimelineProjectStart;
}

void ShowWindowsAsAtStart(bench::WindowServices& services)
{
    FormState& main = Form(kMainForm);
    main.windowState = 2;
    g_MainMaximized = -1;
    g_MainWindowReady = true;
    g_DisplaySizeClass = SizeClassOfScreenHeight(services.ScreenHeightTwips());
    Form(kSummaryForm).enabled = true;
    ShowProjectSummary();
    FinishEventLoopTurn();
}

// A change the view must show: a stored task of a subproject ends one day later or earlier.
void MoveStoredTaskEnd(int iteration)
{
    long record = StoreRecord(static_cast<int16_t>(1 + iteration % bench::kSubprojects), 20);
    TaskRecord task = GetTask(g_StoreFiles, record);
    task.EndDate += iteration % 2 == 0 ? 1 : -1;
    PutTask(g_StoreFiles, record, task);
}

void BM_EnterProjectListTimeLine(benchmark::State& state)
{
    PrepareProjectList();
    bench::WindowServices services;
    InstallServices(&services);
    const char* entry = kModeEntries[state.range(0)];
    const bool changed = state.range(1) == 1;
    double peak = 0;
    {
        auto list = std::make_unique<F_Summary>();
        auto mainWindow = std::make_unique<F_MAIN1>();
        ShowWindowsAsAtStart(services);
        ForwardEvent(kSummaryForm, entry, EventKind::Click);   // the first entry builds what later ones keep
        FinishEventLoopTurn();
        bench::PaintCounter counter;
        for (QWidget* widget : mainWindow->findChildren<QWidget*>()) widget->installEventFilter(&counter);
        bench::ResetPeakResident();
        int iteration = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ForwardEvent(kMainForm, "m1_Exit", EventKind::Click);
            if (changed) MoveStoredTaskEnd(iteration++);
            FinishEventLoopTurn();
            counter.paints = 0;
            state.ResumeTiming();
            ForwardEvent(kSummaryForm, entry, EventKind::Click);
            FinishEventLoopTurn();
        }
        peak = bench::PeakResidentMegabytes();
        if (!IsTimeSheetView(g_CurrentView) || !Form(kMainForm).visible) state.SkipWithError("the TimeLine view was not entered");
        if (counter.paints == 0) state.SkipWithError("the window painted nothing");
        if (!services.messages.empty()) state.SkipWithError(services.messages.front().prompt.c_str());
        InstallFakeServices();
    }
    bench::Finish(state, {.peakRssMb = peak, .rows = static_cast<double>(g_TimeSheetRowCount), .pixelsAcross = kScreenPixels});
}
BENCHMARK(BM_EnterProjectListTimeLine)
    ->ArgNames({"mode", "changed"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
