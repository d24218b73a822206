// The main window's Gantt chart: its row map and selected row, the chart state,
// the span, the redraw and the row pointer. The row map (outline rows, each
// followed by the tasks placed on it, in outline order) is also what the
// timelines and the outline export list their rows by.
// Owns g_DisplayRows, g_ReportRowCount, g_GanttSelRow, g_GanttRowMapEnd,
// g_GanttPeriodCount, g_GanttBaseStepDays, g_GanttFontName, g_GanttRowsFlag and
// the seven drawing anchors. Entry points: BuildGanttRowMap, ComputeGanttSpan,
// RedrawGantt, RedrawGanttAfterEdit, PlaceGanttRowPointer, FindSubprojectTaskById.
//
// The chart is drawn on F_MAIN1's canvas in its user scale: one period column
// (a day or a week) and one chart row are 10 units. The chart state that the
// layout and the keys share (g_GanttStepDays, g_GanttPageRows,
// g_GanttFirstPeriod, g_GanttFirstRow) lives in store/Workspace.h, the time
// scale and the completion mark in app/Options.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// One row of the chart: a task (flag -1, task record number), an outline row
// (flag 0, row number) or a blank line (0, 0).
struct GanttRowEntry {
    int16_t flag = 0;
    int16_t number = 0;
};

constexpr int kGanttRowLimit = 400;
extern std::vector<GanttRowEntry> g_DisplayRows;   // 1..400: the rows in display order
extern int16_t g_ReportRowCount;                   // entries of g_DisplayRows in use, from 1
extern int16_t g_GanttSelRow;                      // selected row, an index into g_DisplayRows
extern int16_t g_GanttRowMapEnd;                   // one past the last entry the placing passes wrote
extern int g_GanttPeriodCount;                     // the chart's span in days, a multiple of g_GanttStepDays
extern int16_t g_GanttBaseStepDays;                // period columns of the size class, before the row titles take theirs
extern std::string g_GanttFontName;                // font of titles, week header and month labels (size 8)
extern int16_t g_GanttRowsFlag;                    // -1 while the Gantt view shows: rows come from the row map
// Where the last redraw put the row titles, the header and the bars, in canvas units.
extern int g_GanttTitleLeft, g_GanttTitleWidth, g_GanttTitleTop;
extern int g_GanttHeaderLeft, g_GanttHeaderTop;
extern int g_GanttBarsLeft, g_GanttBarsTop;

constexpr double kGanttCellUnits = 10;   // one period column and one chart row

// Rebuilds the row map of the edited subproject from g_OutlineOrder (as
// RenumberTasks left it): outline rows 1 to the last labelled one (none in
// numbering style 1), each followed by its tasks, then the tasks of the rows
// below. Only the task entries remain, moved to the front, unless outline rows
// show as summary lines (g_DisplaySummaryInfo) outside the project list's timeline.
void BuildGanttRowMap();
// Entry n of the row map; a blank entry for an index outside 1..g_ReportRowCount.
GanttRowEntry DisplayRowEntry(int n);
// The record i (1..g_TaskCount) of subproject s in the project store whose task
// number is n; 0 when none is. The caller sets g_TaskCount to that subproject's count.
int16_t FindSubprojectTaskById(int16_t n, int16_t s);

// The first day of the chart: the earliest start of the subproject's tasks.
double GanttStartDate();
// g_GanttPeriodCount := the smallest multiple of g_GanttStepDays days that
// reaches from the chart's first day past g_ProjectLastDate (ComputeLatestTaskEnd first).
void ComputeGanttSpan();
// The period columns after the row titles took theirs: the base step less the
// title columns beyond 5, at least 1.
int16_t GanttStepAfterTitles(int16_t baseStep, int titleColumns);
// The date of period 1: the chart's first day (days) or the Sunday on or before it (weeks).
double GanttFirstPeriodDate(bool days);

// Repaints the whole chart on F_MAIN1's canvas; the row pointer stays where it is.
void RedrawGantt();
// After an edit that may have moved dates: the latest end and the span first,
// then the chart; first period, first row and selection stay.
void RedrawGanttAfterEdit();
// Shows the pointer "->" left of the selected row.
void PlaceGanttRowPointer();
// The span in periods: days, or whole weeks on the week scale.
int GanttSpanInPeriods();
// The selected entry's task becomes the current task; any other entry (an
// outline row, a blank, a place past the map) leaves no task current.
void ApplyGanttSelection();
void ResetGanttChartState();

}  // namespace tw
