/*
 * Builds the Reminders report from the project store without loading any subproject into the
 * edited set. BuildRemindersReport reads each listed project's tasks and task-number index once
 * into ReminderProject values. It then writes the sections that are on, in the order Starting,
 * Ending, In Progress. Each section repeats the column heading, optional project title and section
 * title for every project, then lists that project's filtered tasks whose whole-day dates fall in
 * the range. Display numbers are read lazily and kept across sections. ReminderPresetRange
 * separately turns a preset index and a day into a from/to pair.
 */
#include "reports/builders/RemindersReport.h"

#include "app/Values.h"
#include "calendar/WorkingTime.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportData.h"
#include "reports/builders/ReportFilters.h"
#include "reports/builders/ReportLines.h"
#include "reports/builders/ScheduleLines.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <cmath>
#include <optional>

namespace tw {

namespace {

// The order matches kSectionTitles and the order the sections print in.
enum class Section { Starting, Ending, InProgress };

constexpr const char* kSectionTitles[] = {"Starting tasks", "Ending tasks", "In Progress tasks"};   // by Section

// The title of a section spans the first column; the rest are the headings' own.
constexpr ReportColumn kSectionTitleEdge{22};
constexpr ReportColumn kSectionTitleLine[] = {kLineStartColumn, kSectionTitleEdge, kScheduleHeadingDuration,
                                              kScheduleHeadingStart, kScheduleEnd};

// One project as the store holds it, read once for every section.
struct ReminderProject {
    int16_t subproject = 0;
    std::vector<TaskRecord> tasks;   // [t - 1] for task record t
    // Maps a task number to its record within the project; 0 where a number has no task.
    TaskNumberIndex index;
    std::optional<std::vector<std::string>> ids;   // display numbers, read at the first listed task
};

bool SectionIsOn(const ReportSettings& settings, Section section)
{
    switch (section) {
    case Section::Starting: return settings.remindStarts;
    case Section::Ending: return settings.remindEnds;
    case Section::InProgress: return settings.remindInProgress;
    }
    return false;
}

// With no section on, this returns Starting anyway. The loop then runs once, writing headings and
// layout lines for every project but no title and no tasks.
Section FirstSection(const ReportSettings& settings)
{
    if (settings.remindStarts) return Section::Starting;
    if (settings.remindEnds) return Section::Ending;
    if (settings.remindInProgress) return Section::InProgress;
    return Section::Starting;
}

// Skips sections that are off: from Starting with Ending off it goes straight to In Progress, and
// after In Progress it stops.
std::optional<Section> NextSection(const ReportSettings& settings, Section done)
{
    if (done == Section::Starting && settings.remindEnds) return Section::Ending;
    if (done != Section::InProgress && settings.remindInProgress) return Section::InProgress;
    return std::nullopt;
}

bool IsInRange(const ReportSettings& settings, Section section, const TaskRecord& task)
{
    // Flooring drops the time of day, so a task ending at 17:00 on the range's last day still
    // counts.
    const double from = std::floor(settings.reminderFrom), to = std::floor(settings.reminderTo);
    const double start = std::floor(task.StartDate), end = std::floor(task.EndDate);
    switch (section) {
    case Section::Starting: return from <= start && start <= to;
    case Section::Ending: return from <= end && end <= to;
    // In progress means the task overlaps the range: range days 10 to 12 and task days 8 to 10
    // match, since 8 ≤ 12 and 10 ≥ 10.
    case Section::InProgress: return start <= to && end >= from;
    }
    return false;
}

void WriteProjectHeading(const ReportSettings& settings, int16_t subproject)
{
    WriteLayoutLine(LayoutLine(kScheduleHeadingColumns));
    // The blank line goes by subproject number, so it appears before every project but the first
    // subproject of the file.
    if (subproject > 1) WriteReportLine(" ");
    WriteReportLine("           Activity /                                       ");
    WriteReportLine(settings.durationInHours ? " Level     Description             Dur(h) Start   End       "
                                             : " Level     Description             Dur(d) Start   End       ");
    WriteReportLine(" ---------------------------------------------------------  ");
}

void WriteSectionTitle(const ReportSettings& settings, Section section)
{
    WriteLayoutLine(LayoutLine(kSectionTitleLine));
    // The layout line is written even for a section that is off, to keep the line structure the
    // same.
    if (!SectionIsOn(settings, section)) return;
    WriteReportLine(kSectionTitles[static_cast<int>(section)]);
}

const std::string& TaskId(const ReportSettings& settings, ReminderProject& project, int16_t record)
{
    // Reading is deferred to the first listed task, and the list is then reused by later sections.
    if (!project.ids) project.ids = ReportTaskIds(settings, project.subproject);
    return (*project.ids)[static_cast<size_t>(record)];
}

void WriteSectionTasks(const ReportSettings& settings, Section section, ReminderProject& project)
{
    if (!SectionIsOn(settings, section)) return;
    const int count = static_cast<int>(project.tasks.size());
    // Walks task numbers 1 to count, so tasks print in number order, not record order.
    for (int n = 1; n <= count; ++n) {
        const int16_t record = project.index.At(static_cast<int16_t>(n));
        if (record == 0) continue;
        // The filter takes the whole-store record rather than the project's local one.
        if (!StoredTaskPassesReportFilter(settings, StoreRecord(project.subproject, record))) continue;
        const TaskRecord& task = project.tasks[static_cast<size_t>(record - 1)];
        if (!IsInRange(settings, section, task)) continue;
        WriteScheduleTaskLines(settings, task, TaskId(settings, project, record));
    }
}

ReminderProject ReadProject(int16_t subproject)
{
    const int count = StoredTaskCount(subproject);
    const long first = StoreRecord(subproject, 1);
    // The index covers store records first through first + count - 1.
    ReminderProject project{subproject, {}, TaskNumberIndex(g_StoreFiles, first, count), std::nullopt};
    project.tasks.reserve(static_cast<size_t>(count));
    for (int t = 0; t < count; ++t) project.tasks.push_back(GetTask(g_StoreFiles, first + t));
    return project;
}

// The projects that take part, in the order of the project list.
std::vector<ReminderProject> ReadProjects(const ReportSettings& settings)
{
    std::vector<ReminderProject> projects;
    for (int16_t s : ReportListedSubprojects(settings)) projects.push_back(ReadProject(s));
    return projects;
}

void WriteSection(const ReportSettings& settings, Section section, std::vector<ReminderProject>& projects)
{
    for (ReminderProject& project : projects) {
        WriteProjectHeading(settings, project.subproject);
        if (settings.allProjects) WriteScheduleProjectTitle(project.subproject);
        WriteSectionTitle(settings, section);
        WriteSectionTasks(settings, section, project);
    }
}

}  // namespace

void BuildRemindersReport(const ReportSettings& settings)
{
    BeginReport();
    std::vector<ReminderProject> projects = ReadProjects(settings);
    std::optional<Section> section = FirstSection(settings);
    for (bool first = true; section; section = NextSection(settings, *section), first = false) {
        // Sections after the first are separated by one blank line.
        if (!first) WriteReportLine(" ");
        WriteSection(settings, *section, projects);
    }
    FinishReportBuffer();
}

bool ReminderPresetRange(int index, double today, double& from, double& to)
{
    // Works on whole days, so the time part of today is dropped.
    today = std::floor(today);
    int year = 0, month = 0, day = 0;
    // The date parts are used only by "This Month".
    DateParts(today, year, month, day);
    double next = today;
    switch (index) {
    // "Today" starts from today itself, so it yields today when that is a working day.
    case 0: from = to = NextWorkingDay(next); return true;
    case 1: from = to = PrevWorkingDay(today); return true;
    case 2: next = today + 1; from = to = NextWorkingDay(next); return true;
    case 3:
        // With Weekday giving 1 for Sunday, a day with weekday 4 gives today - 3 through today +
        // 3.
        from = today - Weekday(today) + 1;
        to = today + 7 - Weekday(today);
        return true;
    case 4:
        from = DateSerial(year, month, 1);
        // The month's last day is the day before the first of the next month.
        to = DateSerial(year, month + 1, 1) - 1;
        return true;
    // Any other index leaves from and to unchanged.
    default: return false;
    }
}

}  // namespace tw
