// A template move of a project of 200 tasks (5 predecessors each where the
// sample gives them): the unlinked tasks shift by working days, the schedule
// pass places the rest. Target: under 50 ms per move.
#include "BenchSupport.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "projectlist/ProjectDates.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/ProjectTemplates.h"
#include "store/Paging.h"
#include "store/ProjectFileSamples.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MoveTemplateStart(benchmark::State& state)
{
    tw::bench::PrepareProgramFolder("templatemove");
    tw::OpenSubprojectWorkFiles();
    tw::OpenProjectWorkFiles();
    tw::InitializeCalendarTables();
    tw::test::BuildSampleProject(1, 200, 5);
    tw::RebuildProjectOrderIndex();
    tw::g_CurrentSubproject = 1;
    tw::LoadSubproject(tw::g_CurrentSubproject);
    tw::g_CurrentTask = 1;
    tw::LayoutSummaryForm();
    // Alternate between two Wednesdays a week apart, so every move shifts the project.
    const double first = tw::DateSerial(2026, 3, 4);
    int k = 0;
    for (auto _ : state) tw::MoveTemplateStart(first + 7 * (k++ % 2));
    if (tw::EarliestTaskStart() < first) state.SkipWithError("the project did not move");
    tw::bench::Finish(state);
}
BENCHMARK(BM_MoveTemplateStart)->Unit(benchmark::kMillisecond);

}  // namespace
