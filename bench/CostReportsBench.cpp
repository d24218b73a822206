// The Cost Summary and Earned Value reports of the edited subproject of the
// largest project (200 tasks), written as the window writes them for the
// screen; each should take under 50 ms.
#include "BenchSupport.h"

#include "reports/builders/CostReports.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tw::bench {
namespace {

template <void (*Writer)(const TextReportSettings&)>
void WriteReport(benchmark::State& state)
{
    PrepareLargestSchedule("CostReportsBench");
    size_t lines = 0;
    TextReportSettings settings;
    settings.taskId = [](int16_t record) { return std::to_string(record); };
    settings.writeLine = [&lines](const std::string&) { ++lines; };
    for (auto _ : state) Writer(settings);
    benchmark::DoNotOptimize(lines);
}

void BM_WriteCostReport(benchmark::State& state) { WriteReport<WriteCostReport>(state); }
void BM_WriteEarnedValueReport(benchmark::State& state) { WriteReport<WriteEarnedValueReport>(state); }

BENCHMARK(BM_WriteCostReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteEarnedValueReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench
