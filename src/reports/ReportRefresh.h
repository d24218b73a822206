// Building the report chosen in the report generator window: the settings
// record read from the window's boxes, the builder of the catalogue run under
// the progress window, the "Data To Include" boxes enabled by the report's
// mask, and the page view and its scroll bar set to the new report.
// Entry points: UpdateGeneratedReport, ReadReportSettings.
#pragma once

#include "reports/builders/ReportCatalogue.h"

namespace tw {

// The scope of the open window (g_ReportScope).
ReportScope CurrentReportScope();
// What the window's boxes say, as the builders take it.
ReportSettings ReadReportSettings();
// (Re)builds the chosen report and shows its first page. Does nothing while
// the boxes are being set by code, before the report list is filled, or
// without a report buffer. A build that fails loads the edited subproject
// again, leaves an empty report and says so once with "Error".
void UpdateGeneratedReport();

}  // namespace tw
