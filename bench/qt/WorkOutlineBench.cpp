// The work outline of a full subproject: 200 tasks of 5 predecessors each in 10
// titled rows, spread over 1, 2 or 5 bands of 20 columns (the argument: the
// tiles), with hours lines, so that the lists go on on further sheets (8, 8 and
// 10 pages). To a PDF: under 1 s for every page together; to the preview's BMP
// pages: under 1.5 s; the time per page (items) stays level as the tiles grow.
#include "BenchSupport.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "platform/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "reports/PageTiles.h"
#include "reports/PageWriters.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "ui/PageOutput.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace tw;

constexpr int kRows = 10;
constexpr int kTasks = 200;
// The neighbours in the slot before (above, beside, below), one further down and two slots back.
constexpr int kPredecessorOffsets[5] = {10, 9, 11, 13, 20};

void BuildSpreadSubproject(int tiles)
{
    OpenSubprojectWorkFiles();
    OpenProjectWorkFiles();
    for (int t = 1; t <= kTasks; ++t) {
        TaskRecord task;
        task.Number = static_cast<int16_t>(t);
        task.Name = FixedText("Task " + std::to_string(t) + " of the outline benchmark", kTaskNameWidth);
        task.Row = static_cast<int16_t>((t - 1) % kRows);
        task.Col = static_cast<int16_t>((t - 1) / kRows * tiles);
        task.DurationDays = static_cast<int16_t>(t % 4);
        task.Critical = t % 7 == 0 ? -1 : 0;
        task.StartDate = task.EndDate = bench::kProjectStart;
        PutTask(g_SubprojectFiles, t, task);
        TaskLinksRecord links;
        int slot = 1;
        for (int offset : kPredecessorOffsets)
            if (t - offset >= 1) links.Slot[static_cast<size_t>(slot++)] = static_cast<int16_t>(t - offset);
        PutLinks(g_SubprojectFiles, t, links);
    }
    for (int16_t r = 1; r <= kRows; ++r) {
        OutlineRowRecord row;
        row.Level = 1;
        row.Label = FixedText("Outline row " + std::to_string(r), kRowLabelWidth);
        PutRow(g_SubprojectFiles, r, row);
    }
    g_TaskCount = kTasks;
    g_RowsInUse = kRows;
    g_CurrentView = "entry";
    g_OutlinePrintHours = -1;
}

int PagesOfTheLastRun()
{
    int pages = 0;
    for (int c = 1; c <= g_PrintTileCols; ++c)
        for (int r = 1; r <= g_PrintTileRows; ++r) pages += TileSheets(r, c);
    return pages;
}

void MeasureWorkOutline(benchmark::State& state, const char* name, PageTarget target)
{
    bench::PrepareProgramFolder(name);
    test::PictureServices services;
    InstallServices(&services);
    BuildSpreadSubproject(static_cast<int>(state.range(0)));
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    std::string pdf = g_ProgramFolder + "/outline.pdf";
    for (auto _ : state) {
        CurrentPrinter().SetOutputFile(pdf);
        if (RunPageWriter(PageView::WorkOutline, target, 1) != PageRunEnd::Done) {
            bench::Stop(state, "the work outline was not made");
            return;
        }
    }
    bench::Counters counters;
    std::error_code ec;
    if (target == PageTarget::Printer) counters.fileMb = static_cast<double>(std::filesystem::file_size(pdf, ec)) / 1e6;
    counters.rows = kRows;
    state.SetItemsProcessed(state.iterations() * PagesOfTheLastRun());
    ResetPrinter();
    bench::Finish(state, counters);
}

void BM_PrintWorkOutline(benchmark::State& state) { MeasureWorkOutline(state, "outlinepdf", PageTarget::Printer); }
BENCHMARK(BM_PrintWorkOutline)->Arg(1)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_RenderOutlineBitmaps(benchmark::State& state) { MeasureWorkOutline(state, "outlinebmp", PageTarget::Preview); }
BENCHMARK(BM_RenderOutlineBitmaps)->Arg(1)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
