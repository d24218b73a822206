// Sorting the project list of the largest project (100 projects of 200
// tasks) by a date, the duration and the percent complete: one "Sort Now",
// with the keys read when the sort window opened. Target: under 10 ms; the
// reading of the keys is measured apart.
#include "BenchSupport.h"

#include "calendar/Calendar.h"
#include "windowmodels/Forms.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/ProjectSorter.h"
#include "store/Paging.h"
#include "store/ProjectFileSamples.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

void PrepareSortedList(const char* name)
{
    tw::bench::PrepareProgramFolder(name);
    tw::OpenSubprojectWorkFiles();
    tw::OpenProjectWorkFiles();
    tw::InitializeCalendarTables();
    tw::test::BuildSampleProject(100, 200, 5);
    tw::RebuildProjectOrderIndex();
    tw::g_CurrentTask = 1;
    tw::LayoutSummaryForm();
    tw::PrepareProjectSort();
}

void BM_SortProjectList(benchmark::State& state)
{
    PrepareSortedList("sort");
    tw::FormState& form = tw::Form(tw::kSortForm);
    form[tw::kSortKeyList].listIndex = static_cast<int>(state.range(0));
    form[tw::kAscendingOption].checked = true;
    for (auto _ : state) tw::SortProjectList();
    tw::bench::Finish(state);
}
BENCHMARK(BM_SortProjectList)
    ->Arg(tw::kSortByStart)
    ->Arg(tw::kSortByDuration)
    ->Arg(tw::kSortByPercent)
    ->Unit(benchmark::kMillisecond);

void BM_PrepareProjectSort(benchmark::State& state)
{
    PrepareSortedList("sortkeys");
    for (auto _ : state) tw::PrepareProjectSort();
    tw::bench::Finish(state);
}
BENCHMARK(BM_PrepareProjectSort)->Unit(benchmark::kMillisecond);

}  // namespace
