// The PERT and Gantt charts printed to a PDF file through Qt, the whole job
// from the first page to the written document. A 200-task subproject (20 rows
// by 10 columns, 5 predecessors each) as a PERT chart on landscape Letter: under
// 1 s. The Gantt chart of the largest project's current subproject over a year
// on the week scale, on landscape Letter: under 1 s.
#include "BenchSupport.h"
#include "QtChartServices.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "charts/GanttChart.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Forms.h"
#include "platform/qt/QtPrinter.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PageWriters.h"
#include "project/TaskOperations.h"
#include "store/Workspace.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tw;

constexpr int kYearOfDays = 380;   // the span a year of weeks takes: whole steps of 20 days past 365

// The PDF printer on landscape Letter, writing to the program folder.
void UsePdfPrinter()
{
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    g_Printer->SetPaperSize(kPaperLetter);
    g_Printer->SetOrientation(kLandscape);
    g_Printer->SetOutputFile(ProgramPath("chart.pdf"));
    g_ChartPrintOrientation = kLandscape;
    g_ChartPrintFontName = "Arial";
    g_ChartPrintFontSize = 8;
}

template <typename Prepare>
void MeasureJob(benchmark::State& state, const char* name, PageView view, Prepare prepare)
{
    bench::QtChartServices services;
    prepare(name);
    InstallServices(&services);
    for (auto _ : state) {
        UsePdfPrinter();
        if (RunPageWriter(view, PageTarget::Printer, 1) != PageRunEnd::Done) state.SkipWithError("the job failed");
    }
    ResetPrinter();
    bench::Finish(state);
}

void BM_PrintPertChart(benchmark::State& state)
{
    MeasureJob(state, "pertpages", PageView::Pert, [](const char* name) {
        bench::PrepareProgramFolder(name);
        bench::BuildLinkedSubproject();
    });
}
BENCHMARK(BM_PrintPertChart)->Unit(benchmark::kMillisecond);

void BM_PrintGantt(benchmark::State& state)
{
    MeasureJob(state, "ganttpages", PageView::Gantt, [](const char* name) {
        bench::PrepareLargestSchedule(name);
        g_GanttScaleDays = 0;
        Form(kMainForm)[kGanttTitleColumns].value = 5;
        RenumberTasks();
        BuildGanttRowMap();
        g_GanttPeriodCount = kYearOfDays;
    });
}
BENCHMARK(BM_PrintGantt)->Unit(benchmark::kMillisecond);

}  // namespace
