// Saving and opening the largest project the limits allow: 100 subprojects of
// 200 tasks, each with 5 predecessors, notes and assignments. Each should take
// well under 200 ms.
#include "BenchSupport.h"

#include "app/ProgramFolder.h"
#include "store/ProjectFileReader.h"
#include "store/ProjectFileSamples.h"
#include "store/ProjectFileWriter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSubprojects = 100;
constexpr int kTasks = 200;
constexpr int kPredecessors = 5;

void PrepareLargestProject(const char* name)
{
    tw::bench::PrepareProgramFolder(name);
    tw::OpenSubprojectWorkFiles();
    tw::OpenProjectWorkFiles();
    tw::g_ProjectName = tw::g_FileName = "largest";
    tw::g_ProjectDir = tw::g_ProgramFolder + "/";
    tw::test::BuildSampleProject(kSubprojects, kTasks, kPredecessors);
}

void BM_SaveLargestProject(benchmark::State& state)
{
    PrepareLargestProject("save");
    std::string path = tw::ProgramPath("largest.prm");
    for (auto _ : state)
        if (!tw::WriteProjectFile(path).empty()) state.SkipWithError("the save failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    tw::CloseAllWorkFiles();
}
BENCHMARK(BM_SaveLargestProject)->Unit(benchmark::kMillisecond);

void BM_OpenLargestProject(benchmark::State& state)
{
    PrepareLargestProject("open");
    std::string path = tw::ProgramPath("largest.prm");
    if (!tw::WriteProjectFile(path).empty()) state.SkipWithError("the save failed");
    for (auto _ : state)
        if (!tw::ReadProjectFile(path, 0).empty()) state.SkipWithError("the open failed");
    state.SetItemsProcessed(state.iterations() * kSubprojects * kTasks);
    tw::CloseAllWorkFiles();
}
BENCHMARK(BM_OpenLargestProject)->Unit(benchmark::kMillisecond);

}  // namespace
