// The rows of the Timeline window: grid row i, chart row i and g_TimelineRows[i]
// describe the same thing, by the content mode g_TimelineMode: a task, an
// outline item or a blank row ("tasks"), a resource ("resources"), or a
// resource followed by the tasks that use it ("resourcesbytask"). Owns the row
// model, the hidden-column table and the shape of the grid MSFlexGrid1 in each mode.
// Entry points: SetUpTimelineGrid, FillTimelineGridRows, FillTimelineGridHeaders.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// One grid row; held in memory only, rebuilt by every FillTimelineGridRows.
struct TimelineRowRecord {
    std::string NumberText;    // number column: indented task number or WBS code
    std::string Description;   // task name, outline label or resource name (75 characters at most)
    std::string Duration;      // a task's duration text; in "resourcesbytask" the task's name
    std::string StartDate;
    std::string StartTime;
    std::string EndDate;
    std::string EndTime;
    int32_t Task = 0;          // record number of the row's task in work set 1; 0 for other rows
    int32_t Row = 0;           // zero-based outline row
    int32_t Col = 0;           // outline column of a task row; 0 otherwise
    std::string Kind;          // "task", "comment" (outline item), "blank"; "" in the resource modes
    int16_t Level = 0;         // outline item: its stored level 0..5; task 9; blank 10; resource modes 0
};

enum TimelineMode : int { kModeTasks = 0, kModeResources = 1, kModeResourcesByTask = 2 };
constexpr int kTimelineMaxColumns = 7;
constexpr int kResourcesByTaskRowLimit = 1000;

extern std::vector<TimelineRowRecord> g_TimelineRows;   // used from 1
extern int16_t g_TimelineRowCount;                      // valid rows
// Columns shown, per content mode and column; Hide Column clears an entry.
extern std::array<std::array<bool, kTimelineMaxColumns>, 3> g_TimelineColumnVisible;

// The rows 1..n that are both counted and held in g_TimelineRows: the count is
// preset before a rebuild fills the table, and a click handled while the rebuild
// yields may read the rows in between.
int HeldTimelineRows();

// The content mode of g_TimelineMode; any other word counts as "tasks".
TimelineMode CurrentTimelineMode();
void ShowEveryTimelineColumn();

// Prepares the grid and the window's fixed controls for a rebuild.
void SetUpTimelineGrid();
// Rebuilds g_TimelineRows for the content mode. allSubprojects 0 lists only the
// edited subproject's tasks under each resource; the window always passes 0.
void FillTimelineGridRows(int16_t allSubprojects);
// Writes MSFlexGrid1 from the rows: shape, widths, headings and cells.
void FillTimelineGridHeaders();
// The heading of the duration column: "Duration (d)" or "Duration (h)".
std::string TimelineDurationHeading();

// The grid panel follows the shown columns again, as a rebuild sizes it (after
// a column is hidden or restored), so no empty band stays beside them.
void FitTimelineGridPanel();

void ResetTimelineRows();

}  // namespace tw
