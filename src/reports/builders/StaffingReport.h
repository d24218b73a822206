// The Staffing-Assignments and Staffing-Costs reports of one project: the
// resource assignments of the tasks, a group for each resource name that two or
// more slots carry, then every other assignment on its own. The Assignments
// report shows each task's duration scaled by the load and its dates; the Costs
// report the load, the cost per hour, the cost and the totals. "One Project
// Only" limits them to the edited subproject. Each subproject read is
// renumbered in outline order first, once. Entry points: BuildStaffingReport,
// BuildStaffingAssignmentsReport, BuildStaffingCostsReport, ScaledDuration.
#pragma once

#include "reports/builders/ReportSettings.h"

#include <cstdint>

namespace tw {

// costs false: "Staffing-Assignments"; true: "Staffing-Costs".
void BuildStaffingReport(const ReportSettings& settings, bool costs);
void BuildStaffingAssignmentsReport(const ReportSettings& settings);
void BuildStaffingCostsReport(const ReportSettings& settings);

// The duration of days and slots scaled by a load: the whole duration in slots
// times the load, rounded once (halves to even), split again into days and
// slots of the standard day; days kept within the 16-bit range. False where
// they had to be kept: the days and slots are then the most there are, not the
// scaled duration.
bool ScaledDuration(int16_t days, int16_t slots, double load, int16_t& scaledDays, int16_t& scaledSlots);

}  // namespace tw
