// The Expenditures/Headcount Summary text report: every use of an expenditure
// (or every resource assignment) of the current subproject or of every
// subproject with quantity, cost each and net cost; names two or more slots
// share grouped with subtotals, the others one by one, and a grand total.
// Entry point: WriteExpenditureReport.
#pragma once

#include "reports/builders/TextReportSettings.h"

namespace tw {

// Leaves the edited subproject loaded as it found it. headcountVariant chooses
// the resources (load x rate x task hours) over the expenditures (quantity x cost each).
void WriteExpenditureReport(const TextReportSettings& settings);

}  // namespace tw
