// The Expenditures and Staffing reports over the project list: every
// expenditure, or every resource, assigned to a task of the projects in scope
// that pass the project filter, each row followed by its project's title; a
// group with a subtotal for each name that two or more slots share, then the
// other assignments one by one, then a grand total. Each project is read once.
// Entry points: BuildProjectListExpendituresReport, BuildProjectListStaffingReport.
#pragma once

#include "reports/builders/ReportSettings.h"

namespace tw {

// Write the report into the report buffer (the builder contract of ReportCatalogue.h).
void BuildProjectListExpendituresReport(const ReportSettings& settings);
void BuildProjectListStaffingReport(const ReportSettings& settings);

}  // namespace tw
