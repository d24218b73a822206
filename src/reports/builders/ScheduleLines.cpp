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
    if (WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, 0) == "12:00 AM") return task.EndDate + 1;
    return task.EndDate;
}

void WriteTaskTimesLine(const TaskRecord& task, int startAt, int endAt, int width, int timeWidth)
{
    const int16_t milestone = IsReportMilestone(task) ? -1 : 0;
    std::string hours(static_cast<size_t>(width), ' ');
    const auto w = static_cast<int16_t>(timeWidth);
    PlaceItem(hours, startAt, w, FormatRightAligned(WorkSlotToTimeText(task.StartSlot, task.StartDate, 0, milestone), w));
    PlaceItem(hours, endAt, w, FormatRightAligned(WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, milestone), w));
    WriteReportLine(hours);
}

void WriteScheduleProjectTitle(int16_t subproject)
{
    WriteLayoutLine(LayoutLineAt({1, 2}));
    std::string line(kScheduleLineWidth, ' ');
    PlaceItem(line, 1, 9, " Project:");
    PlaceItem(line, 11, 20, Trim(g_Subprojects[static_cast<size_t>(subproject)].Name));
    WriteReportLine(line);
    WriteLayoutLine(LayoutLineAt({1, 11}));
    std::string dashes(kScheduleLineWidth, ' ');
    PlaceItem(dashes, 11, 23, std::string(23, '-'));
    WriteReportLine(dashes);
    WriteReportLine(" ");
}

void WriteScheduleTaskLines(const ReportSettings& settings, const TaskRecord& task, const std::string& id)
{
    WriteLayoutLine(LayoutLineAt({1, 2, 35, 42, 51}));
    std::string line(kScheduleLineWidth, ' ');
    line[0] = TaskMarker(task);
    PlaceItem(line, 2, 8, id);
    PlaceItem(line, 35, 6, FormatRightAligned(DurationText(task.DurationDays, task.DurationSlots), 6));
    PlaceItem(line, 42, 9, FormatRightAligned(FormatShortDate(task.StartDate), 9));
    PlaceItem(line, 51, 9, FormatRightAligned(FormatShortDate(ReportShownEndDate(task)), 9));
    WriteReportLine(line);
    WriteLayoutLine(LayoutLineAt({1, 12, 35, 42, 51}));
    WriteColumnTextLine(Trim(task.Name), 2);
    if (!settings.dataOptions[kOptShowHours]) return;
    WriteTaskTimesLine(task, 42, 51, kScheduleLineWidth);
}

}  // namespace tw
