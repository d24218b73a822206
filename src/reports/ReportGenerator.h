// The report generator window F_ReportGenerator: the report list, the page
// view with its title, header and footer, the filters of the "Filters" tab, the
// margins of the "Layout" tab, the Reminders date range, and Done, which gives
// back the windows it held. Every control that changes the report ends in
// UpdateGeneratedReport (ReportRefresh.h). Owns the window's globals below.
// Entry points: ShowReportGenerator, the handlers registered by
// RegisterReportGeneratorWindow.
#pragma once

#include "reports/builders/ReportCatalogue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

extern int16_t g_ReportGeneratorReady;      // -1 once Load has filled the report list; 0 before
extern int16_t g_ReportRefreshSuppressed;   // -1 while code sets the boxes: their clicks build nothing
// Check marks kept from the last Done of the run (1 checked, 0 not): Check1(0..8),
// Check2(0..7), Check4(0..1), Check5(0..1).
extern std::array<int16_t, 9> g_ReportDataOptions;
extern std::array<int16_t, 8> g_ReportTaskFilters;
extern std::array<int16_t, 2> g_ReportTaskScope;
extern std::array<int16_t, 2> g_ReportProjectScope;
// -1 while the window was opened over the project list's timeline: Done loads
// the summary subproject again, with g_ReportSummaryTask as its current task.
extern ReportScope g_ReportScope;           // what the open window's reports cover
extern int16_t g_ReportOverSummary;
extern int16_t g_ReportSummaryTask;

struct FormState;

// The window's load (its registered design): the controls as designed, the
// report list of the scope, the boxes of the last Done, the Reminders range,
// the text styles and margins, the header and footer texts.
void LoadReportGenerator(FormState& window);
// Loads the window afresh and shows it, holding the caller windows disabled
// until Done, then creates the report buffer and builds the first report.
// A buffer that cannot be created is said once; the window stays usable, but
// builds, files and prints nothing.
void ShowReportGenerator(const std::vector<std::string>& callers, ReportScope scope);
// The Done button: the header and footer lines into the preferences' lines,
// the buffer closed, the boxes remembered for the next opening, the window
// unloaded and its callers enabled again.
void ReportGeneratorDone();

// The check-box rules, each ending in a rebuild where the window says so.
void ReportListClick();
void TaskFilterClick();
void TaskScopeClick(int index);
void ProjectScopeClick(int index);
void FullTaskNameClick();
void GridLinesClick();
void RemindKindClick();
// The tab strip: lays the window out and shows the tab's panel; the "Data" tab rebuilds.
void ReportTabClick();
// The Reminders range: the preset option or the own range, a preset chosen,
// a date field changed (the text of the field, m/d/yyyy).
void RangeOptionClick(int index);
void PresetListClick();
void FromDateChange();
void ToDateChange();
// Sets the From and To fields from the chosen preset while the preset option is selected.
void ApplyReportDateRange();
// A margin box's hundredths changed (0 top, 1 bottom, 2 left, 3 right): a whole
// number of at least 0 that leaves a printable area on the current paper is
// taken; anything else is refused and the box shows the old value again.
bool CommitMargin(int which, const std::string& text);
// A margin spinner moved to a new value.
void MarginSpinnerChange(int which);
// A key in a shown margin box: Up and Down move the margin as the spinner's
// upper and lower arrows do, and are kept from the box; other keys pass.
void MarginBoxKeyDown(int which, int& keyCode);
// The window resized: it is kept at least 9600 by 7200 twips, then laid out.
void ReportGeneratorResized();

// The progress window over the report generator while a report is built,
// printed or filed: the report's name as caption, the text (translated) below,
// the report generator disabled until EndReportProgress.
void BeginReportProgress(const std::string& text);
void EndReportProgress();

void RegisterReportGeneratorWindow();
// The globals of the report generator window, its page view, text styles and
// filing, as at start-up (InitializeGlobals; the report buffer and the builders
// are the model's, reset with it).
void ResetReportGeneratorGlobals();

}  // namespace tw
