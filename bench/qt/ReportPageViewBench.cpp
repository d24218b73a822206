// Scrolling the report generator's page view through a report of 30,000 lines,
// each step drawn on a QtSurface of the page view's size: under 5 ms a step.
#include "BenchSupport.h"
#include "qt/QtChartServices.h"

#include "reports/ReportGenerator.h"
#include "reports/ReportGeneratorControls.h"
#include "reports/ReportPageView.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportCatalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tw;

constexpr int kBodyLines = 30000;

// Five columns and a column text every line, as the schedule reports have them.
void BuildLongReport(const ReportSettings&)
{
    BeginReport();
    WriteLayoutLine(".          .                       .      .       .");
    for (int i = 1; i <= 3; ++i) WriteReportLine(" Heading line " + std::to_string(i));
    for (int i = 1; i <= kBodyLines; ++i) {
        WriteLayoutLine("..                                .      .        .");
        WriteReportLine(" " + std::to_string(i) + "                                  3.00 03/03/25 03/05/25");
        WriteLayoutLine(".          .                      .      .        .");
        WriteColumnTextLine("Task number " + std::to_string(i) + " of the long report", 2);
    }
    FinishReportBuffer();
}

void BM_ScrollReportPage(benchmark::State& state)
{
    bench::PrepareProgramFolder("report-scroll");
    bench::QtChartServices services;
    InstallServices(&services);
    g_ReportBuilders[{ReportScope::OneProject, "Project Schedule"}] = BuildLongReport;
    ShowReportGenerator({}, ReportScope::OneProject);
    int value = 1;
    for (auto _ : state) {
        value = value + 997 > kBodyLines ? 1 : value + 997;
        ScrollReportPage(value);
    }
    bench::Counters counters;
    counters.rows = ReportLineCount();
    ReportGeneratorDone();
    bench::Finish(state, counters);
}
BENCHMARK(BM_ScrollReportPage)->Unit(benchmark::kMillisecond);

}  // namespace
