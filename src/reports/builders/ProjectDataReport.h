// The Project Data text report: the tasks of the current subproject (or of
// every subproject) in task-number order, grouped by outline row, each with
// its duration and dates and, as the include boxes ask, its times,
// predecessors, personnel, expenditures and notes. Entry point:
// WriteProjectDataReport.
#pragma once

#include "reports/builders/ReportColumn.h"
#include "reports/builders/TextReportSettings.h"
#include "store/Records.h"

#include <string>
#include <vector>

namespace tw {

// Leaves the edited subproject loaded as it found it.
void WriteProjectDataReport(const TextReportSettings& settings);

// A blank line of `length` with a task's start and end times in their columns.
std::string TaskTimesLine(const TaskRecord& task, const ReportColumn& start, const ReportColumn& end, size_t length);
// A task's notes cut into report lines: a line feed ends a line, a carriage
// return is dropped, and past 40 characters a blank ends the line.
std::vector<std::string> ProjectDataNoteLines(const std::string& notes);
// The heading of one subproject's block under "All SubProjects": its name, the
// rule under it and a blank line.
std::vector<std::string> SubprojectHeadingLines(const std::string& name);

}  // namespace tw
