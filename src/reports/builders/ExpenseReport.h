// The Customized Expense text report: the tasks of the current subproject (or
// of every subproject) in task-number order, each with its duration and dates
// and, as the include boxes ask, its times, notes, costed headcount and
// expenditures and the task's total; overall costs close an every-subproject
// report. Entry point: WriteTaskDetailReport.
#pragma once

#include "reports/builders/TextReportSettings.h"

namespace tw {

// Leaves the edited subproject loaded as it found it. Uses headcount (the
// "HeadCount Info" box), expenditures, notes, showHours and pageBreak.
void WriteTaskDetailReport(const TextReportSettings& settings);

}  // namespace tw
