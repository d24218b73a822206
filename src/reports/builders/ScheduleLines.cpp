/*
 * Writes the lines of schedule-style sections: a project title, and for each task a task line of
 * marker, id, duration and dates, its name as a column-text line and, with "Show Hours", a line of
 * start and end times. Each text line follows a layout line, written through WriteLayoutLine, that
 * marks its column starts. The end date a line shows comes from ReportShownEndDate, which moves a
 * non-milestone task ending at "12:00 AM" to the next day.
 */
#include "reports/builders/ScheduleLines.h"

#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "costs/Money.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportLines.h"
#include "reports/builders/ShortDates.h"
#include "store/Workspace.h"

namespace tw {

namespace {

// The project title of a section: its label, the subproject's name and their rule.
constexpr ReportColumn kProjectLabel{1, 9};
constexpr ReportColumn kProjectName{11, 20};
// The rule starts where the name does, 23 characters wide.
constexpr ReportColumn kProjectRule{kProjectName.start, 23};

constexpr ReportColumn kTaskLine[] = {kScheduleMarker, kScheduleId, kScheduleDuration, kScheduleStart, kScheduleEnd};
constexpr ReportColumn kTaskNameLine[] = {kScheduleMarker, kScheduleName, kScheduleDuration, kScheduleStart, kScheduleEnd};

// A critical task (-1) gets "*" even when it is not ASAP; otherwise "Asap" 0 gives ">" and
// anything else a blank.
char TaskMarker(const TaskRecord& task)
{
    if (task.Critical == -1) return '*';
    return task.Asap == 0 ? '>' : ' ';
}

}  // namespace

bool IsReportMilestone(const TaskRecord& task) { return task.DurationDays + task.DurationSlots < 1; }

double ReportShownEndDate(const TaskRecord& task)
{
    if (IsReportMilestone(task)) return task.EndDate;
    // When the end slot reads as "12:00 AM", the shown date is the following day; milestones
    // return earlier and keep their date.
    if (WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, 0) == "12:00 AM") return task.EndDate + 1;
    return task.EndDate;
}

void WriteTaskTimesLine(const TaskRecord& task, const ReportColumn& start, const ReportColumn& end, int width)
{
    // The milestone flag goes to WorkSlotToTimeText as -1 or 0, alongside the start and end flags
    // 0 and -1.
    const int16_t milestone = IsReportMilestone(task) ? -1 : 0;
    std::string hours(static_cast<size_t>(width), ' ');
    PlaceItem(hours, start, WorkSlotToTimeText(task.StartSlot, task.StartDate, 0, milestone));
    PlaceItem(hours, end, WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, milestone));
    WriteReportLine(hours);
}

void WriteScheduleProjectTitle(int16_t subproject)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kScheduleId}));
    std::string line(kScheduleLineWidth, ' ');
    PlaceItem(line, kProjectLabel, " Project:");
    PlaceItem(line, kProjectName, Trim(g_Subprojects[static_cast<size_t>(subproject)].Name));
    WriteReportLine(line);
    WriteLayoutLine(LayoutLine({kLineStartColumn, kProjectRule}));
    std::string dashes(kScheduleLineWidth, ' ');
    PlaceItem(dashes, kProjectRule, Rule(kProjectRule));
    WriteReportLine(dashes);
    WriteReportLine(" ");
}

void WriteScheduleTaskLines(const ReportSettings& settings, const TaskRecord& task, const std::string& id)
{
    WriteLayoutLine(LayoutLine(kTaskLine));
    std::string line(kScheduleLineWidth, ' ');
    PlaceItem(line, kScheduleMarker, std::string(1, TaskMarker(task)));
    PlaceItem(line, kScheduleId, id);
    PlaceItem(line, kScheduleDuration, DurationText(task.DurationDays, task.DurationSlots));
    PlaceItem(line, kScheduleStart, FormatShortDate(task.StartDate));
    PlaceItem(line, kScheduleEnd, FormatShortDate(ReportShownEndDate(task)));
    WriteReportLine(line);
    WriteLayoutLine(LayoutLine(kTaskNameLine));
    // The name's column number is its place in kTaskNameLine, 2 here.
    WriteColumnTextLine(Trim(task.Name), ColumnNumber(kTaskNameLine, kScheduleName));
    if (!settings.dataOptions[kOptShowHours]) return;
    WriteTaskTimesLine(task, kScheduleStart, kScheduleEnd, kScheduleLineWidth);
}

}  // namespace tw
