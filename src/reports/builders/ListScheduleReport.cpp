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

std::string Right(const std::string& text, int width) { return FormatRightAligned(text, static_cast<int16_t>(width)); }

void WriteHeading(const ReportSettings& settings)
{
    WriteLayoutLine(LayoutLineAt({1, 2, 40, 50, 62}));
    WriteReportLine(" ");
    WriteReportLine(settings.durationInHours ? " Project                                Dur(h)    Start       End    "
                                             : " Project                                Dur(d)    Start       End    ");
    WriteLayoutLine(LayoutLineAt({1, 2, 41, 48, 59}));
    WriteReportLine(" -------------------------------------- ------ ---------- ----------");
}

void WriteDataFields(int16_t subproject)
{
    const ProjectSummaryRecord& labels = g_ProjectSummaries[1];
    const ProjectSummaryRecord& project = g_ProjectSummaries[static_cast<size_t>(subproject)];
    WriteReportLine(" ");
    const std::string ProjectSummaryRecord::* const fields[4][2] = {
        {&ProjectSummaryRecord::FieldLabel1, &ProjectSummaryRecord::FieldValue1},
        {&ProjectSummaryRecord::FieldLabel2, &ProjectSummaryRecord::FieldValue2},
        {&ProjectSummaryRecord::FieldLabel3, &ProjectSummaryRecord::FieldValue3},
        {&ProjectSummaryRecord::FieldLabel4, &ProjectSummaryRecord::FieldValue4}};
    for (const auto& field : fields)
        WriteItemsLine(70, {{2, Right(Trim(labels.*field[0]).substr(0, 15), 15)}, {17, "="}, {19, Trim(project.*field[1]).substr(0, 50)}});
    WriteReportLine(" ");
}

void WriteComments(int16_t subproject)
{
    bool first = true;
    for (const std::string& line : ReportNotesLines(g_ProjectSummaries[static_cast<size_t>(subproject)].Comments)) {
        WriteLayoutLine(LayoutLineAt({1, 12, 67}));
        if (first) WriteItemsLine(70, {{12, "Notes/Comments :"}});
        WriteItemsLine(70, {{12, line.substr(0, 58)}});
        first = false;
    }
    WriteReportLine(" ");
}

void WriteProject(const ReportSettings& settings, int16_t subproject)
{
    const auto& options = settings.dataOptions;
    ReportProjectSpan span;   // a project without tasks has no duration and no dates
    if (StoredTaskCount(subproject) > 0 && settings.projectSpan) span = settings.projectSpan(subproject);
    WriteLayoutLine(LayoutLineAt({1, 2, 41, 48, 59}));
    WriteItemsLine(73, {{41, Right(span.duration, 6)}, {48, Right(span.startDate, 10)}, {59, Right(span.endDate, 10)}});
    WriteColumnTextLine(Trim(g_ProjectSummaries[static_cast<size_t>(subproject)].Title), 2);
    if (options[kOptShowHours]) WriteItemsLine(68, {{48, Right(span.startTime, 10)}, {59, Right(span.endTime, 10)}});
    WriteLayoutLine(LayoutLineAt({1, 2, 17, 19, 41, 48, 59}));
    if (options[kOptDataFields]) WriteDataFields(subproject);
    WriteLayoutLine(LayoutLineAt({1, 2}));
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
