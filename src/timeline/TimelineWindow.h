// The spine of the Timeline window F_Timeline2: the entry points through which
// the program opens it, rebuilds it for another subproject, mode or scale,
// redraws it after a change, and lays it out and repaints it; the guard that
// keeps the grid's own events quiet while code changes the grid; and the window's
// design and event wiring. Owns the g_Timeline2... window state below.
// Entry points: OpenTimelineWindow, RebuildTimelineView, RedrawTimeline,
// RefreshTimelineWindow, EnterGridUpdate / LeaveGridUpdate, RegisterTimelineWindow.
//
// The window always shows the subproject being edited (work set 1); it is loaded
// hidden at start-up, shown by OpenTimelineWindow and RebuildTimelineView, hidden
// on the return to the project list, and never closed by the user.
#pragma once

#include "timeline/TimelineControls.h"

#include <cstdint>
#include <string>

namespace tw {

extern int16_t g_TimelineRefreshEnabled;     // 0: RefreshTimelineWindow does nothing
extern bool g_Timeline2Rebuilding;           // true while RebuildTimelineView shows the window
extern int16_t g_Timeline2GridUpdating;      // -1 while code changes the grid: its handlers ignore their events
extern int32_t g_Timeline2GridUpdateDepth;   // nesting depth of EnterGridUpdate
extern int32_t g_Timeline2GridRowLimit;      // rows of MSFlexGrid1, heading included
extern int32_t g_Timeline2GridRowsShown;     // grid rows visible from its top row
extern float g_Timeline2RowFraction;         // part of a further row below them, at most 1 (negative: cut off)
extern int32_t g_Timeline2PanelWidth;        // grid panel width chosen with the splitter, twips (1 after a rebuild)
extern int16_t g_TimelinePickerCol;          // grid column an open date or time picker returns to, 0 none
extern bool g_LinkDragActive;                // a bar is being dragged onto another to link them
extern bool g_NewTaskDragActive;             // a new task is being dragged on the chart
extern int16_t g_TimelinePaintDepth;         // painters running; only the outermost one lets events run

// Hides the main window and opens this one at the subproject's earliest task
// start in the stored scale.
void OpenTimelineWindow();
// Shows the window and rebuilds caption, mode marks, geometry and grid, then redraws.
void RebuildTimelineView();
// Refills the grid, keeps its selection, rebuilds the load cache in the resource
// modes and runs the full refresh.
void RedrawTimeline();
// Lays the window out and repaints the chart; nothing while g_TimelineRefreshEnabled is 0.
void RefreshTimelineWindow();
// Redraws after a change made from another window: rebuilds the load cache and
// redraws with the grid's current cell and panel width kept, the edit box hidden.
void RedrawTimelineWindowInPlace();
// Counts the grid rows visible from its top row (g_Timeline2GridRowsShown, g_Timeline2RowFraction).
void CountTimelineVisibleRows();
// Bracket code that moves the grid's selection or refills it; brackets nest.
void EnterGridUpdate();
void LeaveGridUpdate();
// The earliest task start of the edited subproject; today plus 25 years without tasks.
double EarliestTimelineTaskStart();
// The task grid's edit box keeps its own context menu here: nothing to undo.
void UnhookTimelineEditBox();

// The window's design-time states and its event handlers.
void RegisterTimelineWindow();
// Every timeline global back to its start value (InitializeGlobals).
void ResetTimelineState();
// Shows the cost panel on its tab of the current task's resources.
void OpenTaskResources();
// Shows the cost panel on its tab of the project-wide resource list.
void OpenProjectResources();

}  // namespace tw
