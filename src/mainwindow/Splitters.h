// The two splitter bars of the main window: Picture21 between the row titles
// and the grid of the Planning View, Picture22 between the legend and the chart
// of the TimeLine view. A bar follows the pointer while it is dragged; the panes
// are laid out again only when it is dropped, within its limits.
// Owns g_SplitterDragging, g_SplitterGrabX. Entry points: the gestures below
// and RegisterSplitters.
#pragma once

#include <cstdint>

namespace tw {

extern int16_t g_SplitterDragging;   // -1 between the press on a splitter and its release (both bars)
extern int32_t g_SplitterGrabX;      // the pointer's X within the bar at the press, twips

// x: the pointer's X within the bar, twips.
void PressSplitter(double x);
void DragPlanningSplitter(double x);
void DropPlanningSplitter();
void DragTimeLineSplitter(double x);
void DropTimeLineSplitter();

void RegisterSplitters();
void ResetSplitterState();

}  // namespace tw
