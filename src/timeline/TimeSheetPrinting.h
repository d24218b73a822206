// The print dialog of the Planning View and the timelines, as the main window's
// Print command opens it.
#pragma once

namespace tw {

// Shows the print dialog F_PrinterDialog with its printer list. Stand-in: the
// dialog is not built yet; a message says so and the main window stays usable.
void OpenTimeSheetPrintDialog();

}  // namespace tw
