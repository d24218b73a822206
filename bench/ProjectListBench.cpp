// The project list on the largest project (100 projects of 200 tasks): a full
// refresh of the window, the rebuild of the summary subproject, and a key typed
// in the title box. Targets: 16 ms, 50 ms and 2 ms.
#include "BenchSupport.h"

#include "store/Workspace.h"
#include "calendar/Calendar.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "projectlist/SummarySubproject.h"
#include "store/Paging.h"
#include "store/ProjectFileSamples.h"

#include <benchmark/benchmark.h>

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

}  // namespace
