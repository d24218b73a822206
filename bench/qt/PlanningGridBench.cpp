// The Planning View on a QtSurface. The grid of a full subproject (200 tasks, 5
// predecessors each) in the largest size class with completion marks on: one
// redraw (routing included) should fit in a frame, 16 ms. The edit road of a
// duration typed into the info bar on the largest project (commit, safety copy,
// whole-project recalculation, reload, info bar and grid redrawn): under 30 ms.
#include "BenchSupport.h"

#include "app/Options.h"
#include "mainwindow/Views.h"
#include "planning/InfoBarEdits.h"
#include "planning/PlanningView.h"
#include "windowmodels/Events.h"
#include "platform/FakeServices.h"
#include "windowmodels/Forms.h"
#include "platform/qt/QtSurface.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tw;

// The test double with the grid painted by Qt on an image of the grid's size.
class QtSurfaceServices : public FakeServices {
public:
    Surface& ControlSurface(const std::string& formName, const std::string& control) override
    {
        const ControlState& state = Form(formName)[control];
        int width = state.width / kTwipsPerPixel, height = state.height / kTwipsPerPixel;
        if (!surface || surface->WidthPixels() != width || surface->HeightPixels() != height)
            surface = std::make_unique<QtSurface>(width, height);
        return *surface;
    }
    std::unique_ptr<QtSurface> surface;
};

void BM_RedrawPlanningGrid(benchmark::State& state)
{
    bench::PrepareProgramFolder("grid");
    QtSurfaceServices services;
    InstallServices(&services);
    bench::BuildLinkedSubproject();
    g_MarkEntryCompletion = -1;
    g_DisplaySizeClass = 4;
    EnterPlanningView(true);
    g_SelectedCell = {3, 2};
    for (auto _ : state) RedrawPlanningGrid(0);
    state.SetItemsProcessed(state.iterations() * g_GridCols * g_GridRows);
    bench::Finish(state);
}
BENCHMARK(BM_RedrawPlanningGrid)->Unit(benchmark::kMillisecond);

// The first task's duration alternates between one and two days, so every task
// of every subproject behind it moves on each commit.
void BM_CommitDurationEntry(benchmark::State& state)
{
    bench::PrepareLargestSchedule("commit");
    QtSurfaceServices services;
    InstallServices(&services);
    Form(kMainForm).visible = true;
    g_DisplaySizeClass = 1;
    EnterPlanningView(true);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        Form(kMainForm)["Text5"].text = std::to_string(longer ? 2 : 1);
        EditTaskDuration(kKeyReturn);
    }
    if (GetTask(g_StoreFiles, StoreRecord(1, 1)).DurationDays != (longer ? 2 : 1))
        state.SkipWithError("the duration was not stored");
    state.SetItemsProcessed(state.iterations() * bench::kSubprojects * bench::kTasks);
    bench::Finish(state);
}
BENCHMARK(BM_CommitDurationEntry)->Unit(benchmark::kMillisecond);

}  // namespace
