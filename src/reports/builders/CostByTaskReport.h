// The Cost By Task report: for the edited subproject, or every subproject with
// "All Projects", each task that passes the filters in task-number order with
// its dates, notes, a priced line per resource and per expenditure with task
// subtotals, and over all projects the overall costs in whole units.
// Entry point: BuildCostByTaskReport.
#pragma once

#include "reports/builders/ReportSettings.h"

namespace tw {

// Writes the report into the report buffer (the builder contract of ReportCatalogue.h).
void BuildCostByTaskReport(const ReportSettings& settings);

}  // namespace tw
