// The Cost Summary and the Earned Value text reports: per task of the current
// subproject (or of every subproject) its labour and expense costs, or its
// value, percent complete and earned value, with totals. Entry points:
// WriteCostReport, WriteEarnedValueReport.
#pragma once

#include "reports/builders/ReportColumn.h"
#include "reports/builders/TextReportSettings.h"

#include <string>
#include <vector>

namespace tw {

// Both leave the edited subproject loaded as they found it.
void WriteCostReport(const TextReportSettings& settings);
void WriteEarnedValueReport(const TextReportSettings& settings);

// The heading block the cost reports print on paper: the title in its column,
// the project text ("project/subproject") and the date, a rule, blank lines.
std::vector<std::string> CostHeadingLines(const ReportColumn& title, const std::string& titleText,
                                          const std::string& project, double today);

}  // namespace tw
