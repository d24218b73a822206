// The timeline on pages, on the largest project (100 subprojects of
// TimelineBenchProject.h, 100 resources): the current subproject's resources by
// task (1000 rows) on the Week scale over one year ("Select" of 52 weeks), at
// the dialog's first choices (size "8", landscape: 30 rows a page), printed to
// a PDF file with Qt. BM_PrintTimeSheet: the whole job, under 2 s, with the
// peak resident size over the job (peak_rss_mb) under 80 MB.
// BM_DrawTimeSheetPage: one page, under 50 ms, each the first of a new week
// (its load file written for that week, as the job does once a date page).
#include "TimelineBenchProject.h"
#include "qt/QtChartServices.h"

#include "app/ProgramFolder.h"
#include "platform/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "reports/PageWriters.h"
#include "reports/PrintDialog.h"
#include "reports/PrintDialogControls.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetPages.h"
#include "timeline/TimeSheetPrintSetup.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineScale.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace tw;

using bench::QtChartServices;

constexpr int kResources = 100;

// The current subproject's resources by task on the Week scale, with the
// dialog's range "Select" from the project's start over a year.
void PrepareYearOfWeeks(const char* name)
{
    bench::PrepareTimelineProject(name, 100);
    for (int r = 1; r <= kResources; ++r) {
        g_Resources[static_cast<size_t>(r)].Name = FixedText("Resource " + std::to_string(r), kResourceNameWidth);
        g_Resources[static_cast<size_t>(r)].Quantity = 2;
    }
    g_ResourceCount = kResources;
    g_CallerForm = "F_Main1";
    g_TimelineMode = "resourcesbytask";
    g_CurrentView = kTimeSheetWeek;
    g_TimelineStartDate = bench::kTimelineProjectStart;
    g_DisplaySizeClass = 1;
    g_LeftPanelWidth = 3000;
    g_RightPanelWidth = 12000;
    g_MainHeight = 11000;
    g_HeaderHeight = 1200;
    SetupEmbeddedTimeLine();
    FormState& dialog = Form(kPrintDialog);
    PrintDialogRangeClick(2);
    dialog[kFromBox].text = ShortDateText(bench::kTimelineProjectStart);
    dialog[kToBox].text = ShortDateText(bench::kTimelineProjectStart + 363);
    dialog[kPortraitButton].checked = false;
    dialog[kLandscapeButton].checked = true;
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    g_Printer->SetOutputFile(ProgramPath("year.pdf"));
}

double PdfMegabytes() { return static_cast<double>(std::filesystem::file_size(ProgramPath("year.pdf"))) / 1e6; }

void BM_PrintTimeSheet(benchmark::State& state)
{
    QtChartServices services;
    InstallServices(&services);
    PrepareYearOfWeeks("pages");
    bench::ResetPeakResident();
    for (auto _ : state) {
        g_Printer->SetOutputFile(ProgramPath("year.pdf"));
        if (RunPageWriter(PageView::Timeline, PageTarget::Printer, 1) != PageRunEnd::Done)
            return bench::Stop(state, "the job did not end well");
    }
    const double pages = Val(Form(kPrintDialog)[kPageCountLabel].caption);
    const double peak = bench::PeakResidentMegabytes();
    const double megabytes = PdfMegabytes();
    ResetPrinter();
    bench::Finish(state, {.peakRssMb = peak, .fileMb = megabytes, .rows = pages});
}
BENCHMARK(BM_PrintTimeSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawTimeSheetPage(benchmark::State& state)
{
    QtChartServices services;
    InstallServices(&services);
    PrepareYearOfWeeks("page");
    RegisterPageWriter(PageView::Timeline, PageTarget::Printer, [&state](PageRun& run) {
        TimeSheetFrame frame = ScreenTimeSheetFrame();
        PrinterRowsFromDialog(run.Settings(), frame);
        int week = 0;
        for (auto _ : state) {
            Surface* page = run.NextPage(1, ++week);
            if (!page) break;
            frame.startDate = NextTimeSheetPageDate(frame.startDate, frame.columns);
            RebuildTimeSheetLoadFilesFrom(frame.startDate);
            DrawTimeSheetPage(*page, true, run.Settings(), frame, 1, week);
        }
        return true;
    });
    RunPageWriter(PageView::Timeline, PageTarget::Printer, 1);
    RegisterTimeSheetPageWriters();
    const double megabytes = PdfMegabytes();
    ResetPrinter();
    bench::Finish(state, {.fileMb = megabytes, .rows = static_cast<double>(g_TimeSheetRowCount)});
}
BENCHMARK(BM_DrawTimeSheetPage)->Unit(benchmark::kMillisecond);

}  // namespace
