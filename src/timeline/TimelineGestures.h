// The mouse on the Timeline window's chart Picture4: a press below the last grid
// row ("tasks" mode) starts the new-task band (TimelineNewTask.h); a press on a
// bar and a release on another links the first bar's task before the second's;
// every release selects the grid row under it. Bars cannot be moved or resized
// here. Owns g_LinkDragSourceTask and g_LinkDragStart.
// Entry points: the three chart handlers, AddLinkByDrag, ChartRowAt.
#pragma once

#include <cstdint>

namespace tw {

extern int16_t g_LinkDragSourceTask;     // task whose bar the link drag started on; 0 none
extern double g_LinkDragStartX, g_LinkDragStartY;   // the press point, chart units

// The grid row of a point y chart units down: header rows give 0 or less.
int ChartRowAt(double y, int topRow);

// Makes `source` a predecessor of `target` in the target's lowest empty slot,
// unless it would be the sixth or close a loop (each refused with its
// message); then recalculates the whole project and redraws.
void AddLinkByDrag(int16_t& source, int16_t& target);

void TimelineChartMouseDown(double x, double y);
void TimelineChartMouseMove(double x, double y);
void TimelineChartMouseUp(double x, double y);

void RegisterTimelineGestures();
void ResetTimelineGestureState();

}  // namespace tw
