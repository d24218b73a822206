// The text reports of the edited subproject of the largest project (200
// tasks), written as the windows write them for the screen with every include
// box ticked; each should take under 50 ms.
#include "BenchSupport.h"

#include "reports/builders/CostReports.h"
#include "reports/builders/ExpenditureSummaryReport.h"
#include "reports/builders/ExpenseReport.h"
#include "reports/builders/ProjectDataReport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tw::bench {
namespace {

// Writer is any report function taking the settings. The largest schedule is prepared once before
// the loop, so only the report writes are timed, all against the same scheduled project.
template <void (*Writer)(const TextReportSettings&)>
void WriteReport(benchmark::State& state)
{
    PrepareLargestSchedule("CostReportsBench");
    size_t lines = 0;
    TextReportSettings settings;
    // The task column shows the record number as decimal text: record 42 prints as "42".
    settings.taskId = [](int16_t record) { return std::to_string(record); };
    // Every include box is ticked so that each report writes all its optional parts.
    settings.headcount = settings.notes = settings.predecessors = settings.expenditures = true;
    settings.summaryLine = settings.showHours = true;
    // No line is kept. The callback only counts, so the timing covers building the text but not
    // storing or printing it.
    settings.writeLine = [&lines](const std::string&) { ++lines; };
    for (auto _ : state) Writer(settings);
    // The count has grown over every iteration. Passing it here keeps the writes from being
    // optimized away.
    benchmark::DoNotOptimize(lines);
}

void BM_WriteCostReport(benchmark::State& state) { WriteReport<WriteCostReport>(state); }
void BM_WriteEarnedValueReport(benchmark::State& state) { WriteReport<WriteEarnedValueReport>(state); }

void BM_WriteProjectDataReport(benchmark::State& state) { WriteReport<WriteProjectDataReport>(state); }
void BM_WriteTaskDetailReport(benchmark::State& state) { WriteReport<WriteTaskDetailReport>(state); }
void BM_WriteExpenditureReport(benchmark::State& state) { WriteReport<WriteExpenditureReport>(state); }

BENCHMARK(BM_WriteProjectDataReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTaskDetailReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteExpenditureReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCostReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteEarnedValueReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench
