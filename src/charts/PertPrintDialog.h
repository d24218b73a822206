// The print dialog of the PERT chart, as the main window's Print command opens it.
#pragma once

namespace tw {

// Shows the chart print dialog F_PrinterDialog2 for the PERT chart with the main
// window disabled. Stand-in: the dialog is not built yet, so nothing opens and
// the main window stays usable.
void FillPertPrinterList();

}  // namespace tw
