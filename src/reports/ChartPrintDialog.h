// The print dialog F_PrinterDialog2 ("Print") of the PERT and Gantt charts:
// the printer (and for the PERT chart BMP pages), the paper size and the
// orientation, a preview for the PERT chart, and the "Now Printing" frame with
// Cancel while pages are made. Print runs the chart's page writer
// (reports/PageWriters.h). Modeless; the main window is disabled while it
// shows; Done hides it and its lists stay for the run.
// Owns g_ChartPrintDialogPrepared, g_LastPaperListPrinter, g_ChartPrintFontName,
// g_ChartPrintFontSize, g_ChartPrintOrientation. Entry points: FillPertPrinterList,
// FillGanttPrinterList, FillPaperSizeNames and the handlers below.
#pragma once

#include <string>

namespace tw {

extern bool g_ChartPrintDialogPrepared;      // the PERT opener's lists are filled (the Gantt opener clears it)
extern std::string g_LastPaperListPrinter;   // the printer whose paper sizes were listed last; "" for none
extern std::string g_ChartPrintFontName;     // the chart printers' font, chosen at Print
extern float g_ChartPrintFontSize;           // points: 8
extern int g_ChartPrintOrientation;          // the printer's orientation at Print: 1 portrait, 2 landscape

// The main window's Print command in the PERT chart: the dialog with the
// printers and the BMP entry, filled at the first use in a run and again after
// the Gantt opener refilled it. "Printer Not Accessible" when the printer lists no paper.
void FillPertPrinterList();
// The same in the Gantt chart: printers only, refilled at every use; no preview.
void FillGanttPrinterList();
// The paper list for the selected target; the position of its last entry, -1 when it is empty.
int FillPaperSizeNames();

// Handlers, by control.
void ChartPrintTargetClick();      // Combo2
void ChartPrintPaperClick();       // Combo1
void ChartPrintOrientationClick(int index);   // Option2(index)
void ChartPrintPrintClick();       // Command1(0)
void ChartPrintDoneClick();        // Command1(1)
void ChartPrintCancelClick();      // Command2
void ChartPrintPreviewClick();     // Command3

void RegisterChartPrintDialog();
void ResetChartPrintDialogState();

}  // namespace tw
