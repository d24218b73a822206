/*
 * Writes the Project Schedule list: a fixed heading, then one block for each listed project that
 * passes the filter. A block holds a figures line with the duration and dates from the settings'
 * projectSpan callback, with the title on the line below. Then, as the data options ask, come the
 * start and end times, the four data fields and the notes. Each part writes the layout it needs
 * before its items.
 */
#include "reports/builders/ListScheduleReport.h"

#include "app/Values.h"
#include "costs/Money.h"
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportFilters.h"
#include "reports/builders/ReportLines.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <initializer_list>
#include <utility>

namespace tw {

namespace {

// The columns of a project's line (its title on the line below it), the
// headings above them, its data fields and its notes.
constexpr ReportColumn kTitle{2};
constexpr ReportColumn kDuration{41, 6, ColumnAlign::Right, ColumnKind::Figure};
constexpr ReportColumn kStart{48, 10, ColumnAlign::Right};
constexpr ReportColumn kEnd{59, 10, ColumnAlign::Right};
constexpr ReportColumn kHeadingDuration{40};
constexpr ReportColumn kHeadingStart{50};
constexpr ReportColumn kHeadingEnd{62};
constexpr ReportColumn kFieldLabel{2, 15, ColumnAlign::Right};
constexpr ReportColumn kFieldEquals{17};
constexpr ReportColumn kFieldValue{19, 50};
constexpr ReportColumn kNotesText{12, 58};
constexpr ReportColumn kNotesEdge{67};
constexpr ReportColumn kProjectLine[] = {kLineStartColumn, kTitle, kDuration, kStart, kEnd};

void WriteHeading(const ReportSettings& settings)
{
    WriteLayoutLine(LayoutLine({kLineStartColumn, kTitle, kHeadingDuration, kHeadingStart, kHeadingEnd}));
    WriteReportLine(" ");
    // The heading text is fixed; only the duration unit follows durationInHours.
    WriteReportLine(settings.durationInHours ? " Project                                Dur(h)    Start       End    "
                                             : " Project                                Dur(d)    Start       End    ");
    WriteLayoutLine(LayoutLine(kProjectLine));
    WriteReportLine(" -------------------------------------- ------ ---------- ----------");
}

void WriteDataFields(int16_t subproject)
{
    // Every project's data fields take their labels from summary entry 1 and their values from the
    // project's own entry. Each label is cut to the 15 places of kFieldLabel.
    const ProjectSummaryRecord& labels = g_ProjectSummaries[1];
    const ProjectSummaryRecord& project = g_ProjectSummaries[static_cast<size_t>(subproject)];
    WriteReportLine(" ");
    const std::string ProjectSummaryRecord::* const fields[4][2] = {
        {&ProjectSummaryRecord::FieldLabel1, &ProjectSummaryRecord::FieldValue1},
        {&ProjectSummaryRecord::FieldLabel2, &ProjectSummaryRecord::FieldValue2},
        {&ProjectSummaryRecord::FieldLabel3, &ProjectSummaryRecord::FieldValue3},
        {&ProjectSummaryRecord::FieldLabel4, &ProjectSummaryRecord::FieldValue4}};
    // Walks the table of label and value members, one line for each of the four fields.
    for (const auto& field : fields)
        WriteItemsLine(70, {{kFieldLabel, Trim(labels.*field[0]).substr(0, static_cast<size_t>(kFieldLabel.width))},
                            {kFieldEquals, "="},
                            {kFieldValue, Trim(project.*field[1])}});
    WriteReportLine(" ");
}

void WriteComments(int16_t subproject)
{
    bool first = true;
    // The caption goes on the first notes line only. A project without notes gets only the closing
    // blank line.
    for (const std::string& line : ReportNotesLines(g_ProjectSummaries[static_cast<size_t>(subproject)].Comments)) {
        WriteLayoutLine(LayoutLine({kLineStartColumn, kNotesText, kNotesEdge}));
        if (first) WriteItemsLine(70, {{HeadingOf(kNotesText), "Notes/Comments :"}});
        WriteItemsLine(70, {{kNotesText, line}});
        first = false;
    }
    WriteReportLine(" ");
}

void WriteProject(const ReportSettings& settings, int16_t subproject)
{
    const auto& options = settings.dataOptions;
    ReportProjectSpan span;   // a project without tasks has no duration and no dates
    // span stays empty unless the project has stored tasks and a projectSpan callback is set.
    if (StoredTaskCount(subproject) > 0 && settings.projectSpan) span = settings.projectSpan(subproject);
    WriteLayoutLine(LayoutLine(kProjectLine));
    WriteItemsLine(73, {{kDuration, span.duration}, {kStart, span.startDate}, {kEnd, span.endDate}});
    WriteColumnTextLine(Trim(g_ProjectSummaries[static_cast<size_t>(subproject)].Title), ColumnNumber(kProjectLine, kTitle));
    if (options[kOptShowHours]) WriteItemsLine(68, {{kStart, span.startTime}, {kEnd, span.endTime}});
    // These layout lines are written even when their option is off.
    WriteLayoutLine(LayoutLine({kLineStartColumn, kFieldLabel, kFieldEquals, kFieldValue, kDuration, kStart, kEnd}));
    if (options[kOptDataFields]) WriteDataFields(subproject);
    WriteLayoutLine(LayoutLine({kLineStartColumn, kTitle}));
    if (options[kOptNotes]) WriteComments(subproject);
}

}  // namespace

void BuildProjectListScheduleReport(const ReportSettings& settings)
{
    BeginReport();
    WriteHeading(settings);
    for (int16_t p : ReportListedSubprojects(settings))
        if (ProjectPassesReportFilter(settings, p)) WriteProject(settings, p);
    FinishReportBuffer();
}

}  // namespace tw
