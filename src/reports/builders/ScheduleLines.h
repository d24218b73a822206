// The lines the schedule-like reports share (Project Schedule, Reminders): the
// project title of a section and the lines of one task (its flag, id,
// duration, dates, name and, with "Show Hours", its start and end times).
// Entry points: WriteScheduleProjectTitle, WriteScheduleTaskLines.
#pragma once

#include "reports/builders/ReportLines.h"
#include "reports/builders/ReportSettings.h"
#include "store/Records.h"

#include <cstdint>
#include <string>

namespace tw {

constexpr int kScheduleLineWidth = 60;

// The columns of a task's lines: the marker, id, duration, start and end on
// the task line, the name on the line below it; and the heading columns above.
constexpr ReportColumn kScheduleMarker{1, 1};
constexpr ReportColumn kScheduleId{2, 8};
constexpr ReportColumn kScheduleName{12};
constexpr ReportColumn kScheduleDuration{35, 6, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kScheduleStart{42, 9, ColumnAlign::Right};
constexpr ReportColumn kScheduleEnd{51, 9, ColumnAlign::Right};
constexpr ReportColumn kScheduleHeadingDuration{36};
constexpr ReportColumn kScheduleHeadingStart{43};
// The column headings of a section: "Activity /", the titles and their rule.
constexpr ReportColumn kScheduleHeadingColumns[] = {kLineStartColumn, kScheduleName, kScheduleHeadingDuration,
                                                    kScheduleHeadingStart, kScheduleEnd};

// " Project:" and the subproject's name, its dashes and a blank line.
void WriteScheduleProjectTitle(int16_t subproject);
// The task line, the name as a column-text line and, with "Show Hours", the times line.
void WriteScheduleTaskLines(const ReportSettings& settings, const TaskRecord& task, const std::string& id);
// The start and end times of the task, in the two columns.
void WriteTaskTimesLine(const TaskRecord& task, const ReportColumn& start, const ReportColumn& end, int width);
// The end date a report shows: a task that ends at midnight ends on the next day.
double ReportShownEndDate(const TaskRecord& task);
// Duration days and slots both 0 or less.
bool IsReportMilestone(const TaskRecord& task);

}  // namespace tw
