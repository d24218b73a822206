// The Cost Summary and the Earned Value text reports: per task of the current
// subproject (or of every subproject) its labour and expense costs, or its
// value, percent complete and earned value, with totals. Entry points:
// WriteCostReport, WriteEarnedValueReport.
#pragma once

#include "reports/builders/TextReportSettings.h"

namespace tw {

// Both leave the edited subproject loaded as they found it.
void WriteCostReport(const TextReportSettings& settings);
void WriteEarnedValueReport(const TextReportSettings& settings);

}  // namespace tw
