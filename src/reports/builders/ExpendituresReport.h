// The Expenditures report of one project: a group with a quantity and cost
// total for each expenditure name that two or more slots carry, then every
// other expenditure on its own, then a grand total. "One Project Only" limits
// it to the edited subproject; otherwise it covers every subproject. It reads
// the project store as it stands, each subproject once. Entry point:
// BuildExpendituresReport.
#pragma once

#include "reports/builders/ReportSettings.h"

namespace tw {

// Writes the report into the report buffer (the builder contract of ReportCatalogue.h).
void BuildExpendituresReport(const ReportSettings& settings);

}  // namespace tw
