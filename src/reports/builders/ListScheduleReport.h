// The Project Schedule report over the project list: one row per project that
// passes the project filter, in list order, with its duration, start and end,
// its title beside them and, as the boxes ask, its times, its four data fields
// and its comments. A project without tasks is a row with no duration and no
// dates. Entry point: BuildProjectListScheduleReport.
#pragma once

#include "reports/builders/ReportSettings.h"

namespace tw {

// Writes the report into the report buffer (the builder contract of ReportCatalogue.h).
void BuildProjectListScheduleReport(const ReportSettings& settings);

}  // namespace tw
