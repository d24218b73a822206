// EnterPlanningView in the main window itself, maximised on a screen of 1920 x
// 1080 pixels (offscreen), on the largest project (100 subprojects of 200
// tasks, 5 predecessors each) whose first subproject, loaded, holds 200 linked
// tasks in 20 rows by 10 columns, completion marks on: the user picks View >
// Planning View while the PERT chart is shown. Measured to the repainted
// window (layout, grid painted, the window mirrored and painted, as one turn of
// the event loop does): under 50 ms.
#include "BenchSupport.h"
#include "qt/WindowBenchSupport.h"

#include "app/Options.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tw;
using bench::FinishEventLoopTurn;

void ChooseView(const char* menuEntry)
{
    ForwardEvent(kMainForm, menuEntry, EventKind::Click);
    FinishEventLoopTurn();
}

void BM_EnterPlanningView(benchmark::State& state)
{
    bench::PrepareLargestSchedule("planview");
    bench::BuildLinkedSubproject();
    g_MarkEntryCompletion = -1;
    bench::WindowServices services;
    InstallServices(&services);
    {
        auto window = std::make_unique<F_MAIN1>();
        FormState& main = Form(kMainForm);
        main.visible = true;
        main.windowState = 2;
        g_MainMaximized = -1;
        g_MainWindowReady = true;
        g_DisplaySizeClass = SizeClassOfScreenHeight(services.ScreenHeightTwips());
        ChooseView("m1_Pert");
        bench::PaintCounter counter;
        for (QWidget* widget : window->findChildren<QWidget*>()) widget->installEventFilter(&counter);
        for (auto _ : state) {
            state.PauseTiming();
            ChooseView("m1_Pert");
            counter.paints = 0;
            state.ResumeTiming();
            ChooseView("m1_Entry");
        }
        if (g_CurrentView != "entry") state.SkipWithError("the Planning View was not entered");
        if (counter.paints == 0) state.SkipWithError("the window painted nothing");
        if (!services.messages.empty()) state.SkipWithError(services.messages.front().prompt.c_str());
        InstallFakeServices();
    }
    bench::Finish(state, {.pixelsAcross = 1920});
}
BENCHMARK(BM_EnterPlanningView)->Unit(benchmark::kMillisecond);

}  // namespace
