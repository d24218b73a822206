// The Planning View grid of a full subproject (200 tasks, 5 predecessors each)
// drawn on a QtSurface, in the largest size class with completion marks on:
// one redraw (routing included) should fit in a frame, 16 ms.
#include "BenchSupport.h"

#include "app/Options.h"
#include "mainwindow/Views.h"
#include "planning/PlanningView.h"
#include "platform/FakeServices.h"
#include "platform/Forms.h"
#include "platform/qt/QtSurface.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

#include <memory>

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
    CloseAllWorkFiles();
    InstallFakeServices();
}
BENCHMARK(BM_RedrawPlanningGrid)->Unit(benchmark::kMillisecond);

}  // namespace
