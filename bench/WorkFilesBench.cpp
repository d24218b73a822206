// Writing and reading every task, link and assignment record of a full project
// store (100 subprojects x 200 tasks): a record access must cost a memory copy.
#include "BenchSupport.h"

#include "store/WorkFiles.h"

#include <benchmark/benchmark.h>

namespace {

// 100 subprojects of 200 tasks give 20000 records, numbered 1 to 20000 and passed straight to the
// store as record numbers.
constexpr long kRecords = 100L * 200L;

void BM_WriteFullStore(benchmark::State& state)
{
    tw::bench::PrepareProgramFolder("write");
    tw::OpenProjectWorkFiles();
    tw::TaskRecord task;
    task.Name = "A task";
    tw::TaskLinksRecord links;
    tw::TaskResourceRecord resources;
    for (auto _ : state) {
        for (long n = 1; n <= kRecords; ++n) {
            // The number changes per record, so no two writes in a row are alike: n % 200 runs
            // 1..199, then 0 at record 200.
            task.Number = static_cast<int16_t>(n % 200);
            tw::PutTask(tw::g_StoreFiles, n, task);
            tw::PutLinks(tw::g_StoreFiles, n, links);
            tw::PutTaskResources(tw::g_StoreFiles, n, resources);
        }
    }
    // Three records per task, so each iteration counts 20000 x 3 = 60000 items.
    state.SetItemsProcessed(state.iterations() * kRecords * 3);
    tw::bench::Finish(state);
}
BENCHMARK(BM_WriteFullStore)->Unit(benchmark::kMillisecond);

void BM_ReadFullStore(benchmark::State& state)
{
    tw::bench::PrepareProgramFolder("read");
    tw::OpenProjectWorkFiles();
    tw::TaskRecord task;
    tw::TaskLinksRecord links;
    tw::TaskResourceRecord resources;
    // The records are written once, untimed, so the timed loop reads only records already in the
    // store.
    for (long n = 1; n <= kRecords; ++n) {
        tw::PutTask(tw::g_StoreFiles, n, task);
        tw::PutLinks(tw::g_StoreFiles, n, links);
        tw::PutTaskResources(tw::g_StoreFiles, n, resources);
    }
    // The read fields are summed and passed to DoNotOptimize so the compiler cannot drop the
    // reads.
    long sum = 0;
    for (auto _ : state) {
        for (long n = 1; n <= kRecords; ++n) {
            sum += tw::GetTask(tw::g_StoreFiles, n).Number;
            sum += tw::GetLinks(tw::g_StoreFiles, n).Slot[1];
            sum += tw::GetTaskResources(tw::g_StoreFiles, n).ResourceCount;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRecords * 3);
    tw::bench::Finish(state);
}
BENCHMARK(BM_ReadFullStore)->Unit(benchmark::kMillisecond);

void BM_ReadPercentCompleteField(benchmark::State& state)
{
    tw::bench::PrepareProgramFolder("field");
    tw::OpenProjectWorkFiles();
    tw::TaskResourceRecord resources;
    // Only the assignment records are written, since the percent-complete field is read from them
    // alone.
    for (long n = 1; n <= kRecords; ++n) tw::PutTaskResources(tw::g_StoreFiles, n, resources);
    long sum = 0;
    for (auto _ : state)
        for (long n = 1; n <= kRecords; ++n) sum += tw::GetPercentComplete(tw::g_StoreFiles, n);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRecords);
    tw::bench::Finish(state);
}
// A single field per record takes so little time that microseconds give readable figures.
BENCHMARK(BM_ReadPercentCompleteField)->Unit(benchmark::kMicrosecond);

}  // namespace
