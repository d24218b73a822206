// The print dialog of the PERT chart, as the main window's Print command opens it.
#pragma once

namespace tw {

// Shows the chart print dialog F_PrinterDialog2 for the PERT chart. Stand-in:
// the dialog is not built yet, and a message says so.
void FillPertPrinterList();

}  // namespace tw
