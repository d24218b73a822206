// What a report covers and shows: the scope of the report generator and the
// settings record every builder reads instead of the window's boxes, filled by
// the report refresh from the boxes as they stand when the report is built.
#pragma once

#include "store/Records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tw {

// One project: the window was opened from a main window or the Timeline window;
// the project list: from the project list or over its timeline.
enum class ReportScope { OneProject, ProjectList };

constexpr int kReportDataOptions = 9;   // Check1(0..8)
constexpr int kReportTaskFilters = 9;   // Check2(0..8)

// The span of one project as the project-list Schedule report shows it.
struct ReportProjectSpan {
    std::string duration, startDate, endDate, startTime, endTime;
};

// What a report covers and shows, as the window's boxes stood when it was built.
struct ReportSettings {
    ReportScope scope = ReportScope::OneProject;
    int16_t editedSubproject = 1;   // the current project: the one a one-project report covers
    bool allProjects = false;       // Check5(1) "All Projects"
    bool oneProjectOnly = true;     // Check5(0) "One Project Only"
    std::array<bool, kReportDataOptions> dataOptions{};   // Check1(0..8): "Headcount" .. "Data Fields"
    bool allTasks = true;           // Check4(0) "All Tasks" (the filters below are not applied)
    std::array<bool, kReportTaskFilters> taskFilters{};   // Check2(0..8): "Critical Path" .. "Late"
    bool showFullTaskName = true;   // Check6
    bool remindStarts = true, remindEnds = true, remindInProgress = true;   // Check9(0..2)
    double reminderFrom = 0, reminderTo = 0;   // whole days
    bool durationInHours = false;   // the program's duration unit
    // Display numbers of the tasks of a subproject as the project store holds
    // them ([t] for task record t, [0] unused): the outline numbering is not
    // part of the model, so the window logic hands its routine in.
    std::function<std::vector<std::string>(int16_t subproject)> storedTaskIds;
    // The WBS code an outline row shows by the numbering style ("" when none),
    // handed in for the same reason.
    std::function<std::string(const OutlineRowRecord& row)> rowWbsText;
    // The duration, dates and times of a project of the list as the project
    // store holds it (its earliest start to its latest end), in the duration unit.
    std::function<ReportProjectSpan(int16_t subproject)> projectSpan;
};

// Indexes of the boxes as the settings hold them.
enum ReportDataOption : int { kOptHeadcount, kOptNotes, kOptPredecessors, kOptExpenditures, kOptSummaryLine,
                              kOptShowHours, kOptDataFields };
enum ReportTaskFilter : int { kFilterCritical, kFilterImportant, kFilterMilestone, kFilterHeadcount,
                              kFilterExpenditures, kFilterNotStarted, kFilterInProgress, kFilterComplete,
                              kFilterLate };

}  // namespace tw
