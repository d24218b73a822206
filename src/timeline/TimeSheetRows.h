// The rows of the main window's TimeLine view, by the content mode
// g_TimelineMode: the outline rows and tasks of the edited subproject (or the
// projects of the summary subproject), the resources, or each resource followed
// by the tasks assigned to it. Owns g_TimeSheetRowLabels, g_TimeSheetRowCount
// and g_TimeSheetRowKeys. Entry point: BuildTimeSheetRows (declared in
// TimeSheetView.h, which every caller includes).
#pragma once

#include "timeline/TimelineLoadFiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

constexpr int kTimeSheetRowLimit = 1000;   // resources by task lists no more rows

extern std::vector<std::string> g_TimeSheetRowLabels;   // labels of the rows, used from 1
extern int16_t g_TimeSheetRowCount;                     // rows built; 100 before the first build
// What each row (from 1) stands for in the resource modes: a resource by name,
// or a task by subproject and record number, as the row was built; the load
// files mark and load rows by these, never by label text.
extern std::vector<LoadRowKey> g_TimeSheetRowKeys;

// What the last build read, stamped: work-file generations, the resource list,
// the list order and the options that shape the labels. Cleared by every reset.
extern std::vector<uint64_t> g_TimeSheetRowsStamp;
// The same for the load file the view wrote last, with its dates and window.
extern std::vector<uint64_t> g_TimeSheetLoadStamp;
// Builds the rows unless nothing they are made from changed since the last build.
void EnsureTimeSheetRows(int16_t allSubprojects);
// The stamp of what a build reads now; RestampTimeSheetRows takes it as the
// rows' own after a pass that paged subprojects without changing them.
std::vector<uint64_t> TimeSheetRowsStamp(int16_t allSubprojects);
void RestampTimeSheetRows(int16_t allSubprojects);

// The label of row n (from 1); "" outside the rows built.
std::string TimeSheetRowLabel(int n);

}  // namespace tw

namespace tw {

// The task of the selected row in the "tasks" mode: the row map's entry of
// that row when it is a task of the edited subproject, else 0 (an outline or
// blank row, or a row beyond the rows built or the map).
int16_t SelectedTimeSheetTask();
// The task of row n (from 1) of the row map, with the same limits.
int16_t TimeSheetRowTask(int n);
// The view shows the project list's rows: one task per project.
bool ShowsProjectListRows();

}  // namespace tw
