// The project list on the largest project (100 projects of 200 tasks): a full
// refresh of the window, the rebuild of the summary subproject, and a key typed
// in the title box. Targets: 16 ms, 50 ms and 2 ms.
//
// Delete on the largest project as planners have it (100 subprojects of 200
// tasks with notes and resources): the other 99 written as the program's
// working copy (about 33 MB), read back in its place and removed. Target: no
// more time or memory than the write and the read-back take together; the
// working copy is read once, and no copy of it is held whole. Counters:
// peak_rss_mb is the highest resident size over a deletion, resident_growth_mb
// what the deletions leave resident beyond what was before the first (memory
// taken for a deletion and kept after it).
#include "BenchSupport.h"

#include "start/Startup.h"
#include "store/Workspace.h"
#include "calendar/Calendar.h"
#include "platform/FakeServices.h"
#include "platform/Services.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "projectlist/ProjectList.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "projectlist/SummarySubproject.h"
#include "store/Paging.h"
#include "store/ProjectFileSamples.h"
#include "store/WorkFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <malloc.h>

namespace {

constexpr int kProjects = 100;
constexpr int kTasks = 200;

void PrepareLargestList(const char* name)
{
    tw::bench::PrepareProgramFolder(name);
    tw::OpenSubprojectWorkFiles();
    tw::OpenProjectWorkFiles();
    tw::InitializeCalendarTables();
    tw::test::BuildSampleProject(kProjects, kTasks, 5);
    tw::RebuildProjectOrderIndex();
    tw::g_CurrentTask = 1;
    tw::LayoutSummaryForm();
}

void BM_RefreshProjectList(benchmark::State& state)
{
    PrepareLargestList("refresh");
    int16_t mode = tw::kRefreshAll;
    for (auto _ : state) tw::RefreshProjectList(mode);
    tw::bench::Finish(state);
}
BENCHMARK(BM_RefreshProjectList)->Unit(benchmark::kMillisecond);

void BM_RecalculateProjectSummaries(benchmark::State& state)
{
    PrepareLargestList("summaries");
    for (auto _ : state) {
        state.PauseTiming();
        tw::g_CurrentSubproject = 1;
        tw::LoadSubproject(tw::g_CurrentSubproject);
        state.ResumeTiming();
        tw::RecalculateProjectSummaries();
    }
    tw::bench::Finish(state);
}
BENCHMARK(BM_RecalculateProjectSummaries)->Unit(benchmark::kMillisecond);

// One key released in the title box: the title stored and the project with it.
void BM_TitleBoxKey(benchmark::State& state)
{
    PrepareLargestList("titlekey");
    tw::RefreshProjectList(tw::kRefreshAll);
    tw::ControlEvent key;
    key.kind = tw::EventKind::KeyUp;
    key.keyCode = 'K';
    for (auto _ : state) tw::FireEvent(tw::kSummaryForm, tw::kTitleBox, key);
    tw::bench::Finish(state);
}
BENCHMARK(BM_TitleBoxKey)->Unit(benchmark::kMillisecond);

// One key released in a field value box.
void BM_FieldValueKey(benchmark::State& state)
{
    PrepareLargestList("fieldkey");
    tw::RefreshProjectList(tw::kRefreshAll);
    tw::ControlEvent key;
    key.kind = tw::EventKind::KeyUp;
    key.keyCode = 'K';
    for (auto _ : state) tw::FireEvent(tw::kSummaryForm, "Text3(1)", key);
    tw::bench::Finish(state);
}
BENCHMARK(BM_FieldValueKey)->Unit(benchmark::kMillisecond);

// Each deletion starts from the whole project, built again untimed, its first
// subproject selected and Yes answered to the question.
void BM_DeleteSubproject(benchmark::State& state)
{
    tw::bench::PrepareProgramFolder("delete");
    tw::OpenSubprojectWorkFiles();
    tw::InitializeWorkspace();
    tw::LayoutSummaryForm();
    auto& services = static_cast<tw::FakeServices&>(tw::CurrentServices());
    tw::bench::BuildPlannersProject();
    // What earlier runs in this process left free in the heap goes back to the
    // system first, so that every run starts as a program that just opened it.
    ::malloc_trim(0);
    const double before = tw::bench::ResidentMegabytes();
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tw::bench::BuildPlannersProject();
        services.answers = {tw::kAnswerYes};
        tw::bench::ResetPeakResident();
        state.ResumeTiming();
        tw::DeleteSubproject();
        state.PauseTiming();
        peak = std::max(peak, tw::bench::PeakResidentMegabytes());
        // Only the question: a deletion that fails says so.
        if (tw::g_SubprojectCount != tw::bench::kSubprojects - 1 || services.messages.size() != 1)
            state.SkipWithError("the deletion failed");
        services.messages.clear();
        state.ResumeTiming();
    }
    tw::bench::BuildPlannersProject();
    const double after = tw::bench::ResidentMegabytes();
    tw::bench::Finish(state, {.peakRssMb = peak, .residentGrowthMb = after - before});
}
BENCHMARK(BM_DeleteSubproject)->Unit(benchmark::kMillisecond);

}  // namespace
