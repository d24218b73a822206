// The Cost Summary and Earned Value reports of one project: per task its labour
// cost, its expenses and their sum, or its value, percent complete and earned
// value, with totals per project and, with "All Projects", over every project.
// Each reported subproject is renumbered in outline order first, so the tasks
// come out in outline order and keep their new numbers. Entry points:
// BuildCostSummaryReport, BuildEarnedValueReport.
#pragma once

#include "reports/builders/ReportSettings.h"

namespace tw {

// Write the report into the report buffer (the builder contract of ReportCatalogue.h).
void BuildCostSummaryReport(const ReportSettings& settings);
void BuildEarnedValueReport(const ReportSettings& settings);

}  // namespace tw
