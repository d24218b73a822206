// The Project Schedule report of one project: for the edited subproject, or
// every subproject with "All Projects", each task that passes the filters in
// task-number order, with an optional summary line per outline row and the
// blocks of times, predecessors, headcount, expenditures and notes that the
// "Data To Include" boxes ask for. Entry point: BuildProjectScheduleReport.
#pragma once

#include "reports/builders/ReportSettings.h"

namespace tw {

// Writes the report into the report buffer (the builder contract of ReportCatalogue.h).
void BuildProjectScheduleReport(const ReportSettings& settings);

}  // namespace tw
