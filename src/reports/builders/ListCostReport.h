// The Cost Summary and Earned Value reports over the project list: one row of
// money figures per project that passes the project filter, in list order, with
// totals over them when "All Projects" is checked. Each reported project is
// renumbered in outline order, as the one-project reports do. Entry points:
// BuildProjectListCostReport, BuildProjectListEarnedValueReport.
#pragma once

#include "reports/builders/ReportSettings.h"

namespace tw {

// Write the report into the report buffer (the builder contract of ReportCatalogue.h).
void BuildProjectListCostReport(const ReportSettings& settings);
void BuildProjectListEarnedValueReport(const ReportSettings& settings);

}  // namespace tw
