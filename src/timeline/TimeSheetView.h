// The TimeLine view inside the main window: one subproject, or the project
// list's summary subproject, on a time scale in the panel PictureHolder2, with
// rows for tasks, resources or resources by task. This header gathers the entry
// points the rest of the program calls; the view's modules (TimeSheetLayout,
// TimeSheetRows, TimeSheetChart, TimeSheetNavigation, TimeSheetMouse,
// TimeSheetNames, TimeSheetLoadFiles) implement them.
// Owns g_TimelineFirstRow, g_TimelineSelRow and g_TimelineSelCol (reset by
// ResetTimeSheetViewState).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

extern std::vector<std::string> g_TimeSheetRowLabels;   // labels of the view's rows, used from 1
extern int16_t g_TimelineFirstRow;                     // number (from 1) of the row shown first
extern int16_t g_TimelineSelRow;                       // chart y of the selected row: 2 .. visible rows + 1
extern int16_t g_TimelineSelCol;                       // chart column of the last click, at least 1

// Rebuilds the resource-load file of the current scale (resource modes under a
// TimeLine key only), for freshly rebuilt rows, from the view's left date.
void RebuildTimeSheetLoadFiles();
// The same from another left date: a page's.
void RebuildTimeSheetLoadFilesFrom(double leftDate);
// Redraws the view without rebuilding its rows.
void RefreshTimeSheet();
// Shows the panel, sets the geometry of the current key from the first row,
// rebuilds the rows, lays the panel out and draws everything.
void SetupEmbeddedTimeLine();
// Lays the panel out for the main window's size and redraws it; rows,
// scrolling and selection stay.
void FitTimeSheetToWindow();
// Rebuilds the view's rows; allSubprojects -1 lists resources' tasks of every
// listed subproject, 0 only the current subproject's.
void BuildTimeSheetRows(int16_t allSubprojects);
// Tasks are not added in the TimeLine view; says so.
void AddTaskFromTimeSheet();
// Removes the current task after the checks and questions, then redraws.
void DeleteTaskFromTimeSheet();
// A row label without the outline number the view shows in front of it.
std::string StripOutlinePrefix(const std::string& label);
// Paints header texts and bars or loads from a first date (days since 1899-12-30).
void PaintTimeSheetChart(double firstDate);

// The legend column, the name box on the selected row and the task details.
void DrawTimeSheetSelection();
void ShowTimeSheetSelection();
// "Links", "Cost", the Task Links and Assign pictures and the notes picture follow
// whether a task is current.
void ShowTimeSheetTaskButtons(bool shown);
// VScrollT1 from 1 to the row count.
void SetTimeSheetScrollRange();
// The scroll bar moved to value: on release (Change) or while dragged (Scroll).
void ScrollTimeSheetRows(int value, bool dragging);
// Hint of navigation button index over the hint bar.
void ShowTimeSheetButtonHint(int index);
// Wires the view's controls on F_MAIN1 to their handlers.
void RegisterTimeSheetEvents();
void ResetTimeSheetViewState();

}  // namespace tw
