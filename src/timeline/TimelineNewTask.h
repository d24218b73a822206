// Creating a task by dragging on the Timeline window's chart below the last grid
// row: a band (Label3) follows the mouse along the row where the drag began, a
// read-out (Label4) tells the start and end the task would get, and letting go
// appends a "New Task" with those dates. The chart's mouse handlers
// (TimelineGestures.h) drive it. Owns the g_NewTask... drag state below.
// Entry points: StartNewTaskBand, FollowNewTaskBand, FinishNewTaskBand,
// TrackNewTaskDrag, CreateTaskFromDrag; ComputeNewTaskSpan and NewTaskReadout
// compute what the read-out shows.
#pragma once

#include "timeline/TimelineBarHits.h"
#include "timeline/TimelineScale.h"

#include <cstdint>
#include <string>

namespace tw {

extern float g_NewTaskBandWidth;     // columns: the band's width when it is first shown
extern float g_NewTaskMinWidth;      // columns the band must pass before the read-out shows and a task is made
extern bool g_NewTaskReady;          // the band has once been wider than the minimum while the read-out showed
extern double g_NewTaskStartDate;    // days since 1899-12-30
extern int16_t g_NewTaskStartSlot;   // working slot within the start date, 0 = the first
extern double g_NewTaskEndDate;
extern int16_t g_NewTaskEndSlot;     // the last working quarter hour of the task
extern ChartBox g_NewTaskBand;       // Label3, chart units
extern ChartBox g_NewTaskReadoutBox; // Label4, chart units

// Start and end of a band from column left to column right of the chart.
struct NewTaskSpan {
    double startDate = 0;
    int16_t startSlot = 0;
    double endDate = 0;
    int16_t endSlot = 0;
};
// leftDate is the chart's left date; quarterDays the Quarter scale's days. The
// end never lies before the start.
NewTaskSpan ComputeNewTaskSpan(TimelineScale scale, double leftDate, double left, double right, int quarterDays);
// The five lines of the read-out; "" when the start lies on non-working time.
std::string NewTaskReadout(const NewTaskSpan& span);

// The band widths of the current scale, set at every press on the chart.
void SetNewTaskBandWidths();
// Mouse-down at (x, y) below the last row: the band appears there.
void StartNewTaskBand(double x, double y);
// Mouse-move while the band is active: it follows, the read-out appears and is tracked.
void FollowNewTaskBand(double x);
// Mouse-up: both labels go; a band that was once ready becomes a task.
void FinishNewTaskBand();
// Hides the band and the read-out.
void HideNewTaskBand();
// Recomputes the drag values from the band and writes the read-out; a start on
// non-working time is refused and the band cancelled.
void TrackNewTaskDrag();
// Appends the task of the drag after the last grid row and redraws.
void CreateTaskFromDrag();

void ResetNewTaskState();

}  // namespace tw
