// Opening the print dialogs with the machine's own printers (through the
// system's print service; the PDF printer always among them), the dialog's
// window and the progress window mirrored and painted. The first opening in a
// run lists the printers, probes the paper sizes and fonts of the current
// printer under the progress window: under 500 ms. Every later opening keeps
// the lists: under 50 ms. Argument 0: the first opening (the run's lists and
// the printer forgotten before each), 1: an opening after the first.
#include "BenchSupport.h"
#include "qt/WindowBenchSupport.h"

#include "mainwindow/forms/F_Announce.h"
#include "mainwindow/forms/F_MAIN1.h"
#include "windowmodels/Forms.h"
#include "platform/Printer.h"
#include "reports/ChartPrintDialog.h"
#include "reports/PrintDialog.h"
#include "reports/PrintDialogControls.h"
#include "reports/forms/F_PrinterDialog.h"
#include "reports/forms/F_PrinterDialog2.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tw;

// The window services, with the printers of the machine.
struct PrinterServices : bench::WindowServices {
    std::vector<std::string> PrinterNames() override { return QtServices::Instance().PrinterNames(); }
    std::unique_ptr<Printer> OpenPrinter(const std::string& name) override
    {
        return QtServices::Instance().OpenPrinter(name);
    }
};

// Forgets what the run learnt of the printers, as at start-up.
void ForgetPrinters()
{
    g_PrintDialogPrepared = g_ChartPrintDialogPrepared = false;
    g_LastPaperListPrinter.clear();
    ResetPrinter();
}

template <class Open, class Done>
void MeasureOpening(benchmark::State& state, const char* name, Open open, Done done)
{
    bench::PrepareProgramFolder(name);
    PrinterServices services;
    InstallServices(&services);
    const bool first = state.range(0) == 0;
    {
        auto mainWindow = std::make_unique<F_MAIN1>();
        F_Announce announce;
        F_PrinterDialog dialog;
        F_PrinterDialog2 chartDialog;
        Form(kMainForm).visible = true;
        open();
        done();
        bench::FinishEventLoopTurn();
        for (auto _ : state) {
            if (first) {
                state.PauseTiming();
                ForgetPrinters();
                state.ResumeTiming();
            }
            open();
            bench::FinishEventLoopTurn();
            state.PauseTiming();
            done();
            bench::FinishEventLoopTurn();
            state.ResumeTiming();
        }
    }
    bench::Finish(state);
}

void BM_OpenTimeSheetPrintDialog(benchmark::State& state)
{
    MeasureOpening(
        state, "printdialog",
        [] {
            g_CurrentView = "TimeSheet-Week";
            OpenTimeSheetPrintDialog();
        },
        [] { PrintDialogDoneClick(); });
}
BENCHMARK(BM_OpenTimeSheetPrintDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FillPertPrinterList(benchmark::State& state)
{
    MeasureOpening(
        state, "chartprintdialog",
        [] {
            g_CurrentView = "pert";
            FillPertPrinterList();
        },
        [] { ChartPrintDoneClick(); });
}
BENCHMARK(BM_FillPertPrinterList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
