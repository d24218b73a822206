// The lines the schedule-like reports share (Project Schedule, Reminders): the
// project title of a section and the lines of one task (its flag, id,
// duration, dates, name and, with "Show Hours", its start and end times).
// Entry points: WriteScheduleProjectTitle, WriteScheduleTaskLines.
#pragma once

#include "reports/builders/ReportSettings.h"
#include "store/Records.h"

#include <cstdint>
#include <string>

namespace tw {

constexpr int kScheduleLineWidth = 60;

// " Project:" and the subproject's name, its dashes and a blank line.
void WriteScheduleProjectTitle(int16_t subproject);
// The task line, the name as a column-text line and, with "Show Hours", the times line.
void WriteScheduleTaskLines(const ReportSettings& settings, const TaskRecord& task, const std::string& id);
// The start and end times of the task, right-aligned in timeWidth at the two positions.
void WriteTaskTimesLine(const TaskRecord& task, int startAt, int endAt, int width, int timeWidth = 9);
// The end date a report shows: a task that ends at midnight ends on the next day.
double ReportShownEndDate(const TaskRecord& task);
// Duration days and slots both 0 or less.
bool IsReportMilestone(const TaskRecord& task);

}  // namespace tw
