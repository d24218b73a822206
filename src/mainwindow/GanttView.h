// The Gantt view of the main window ("gantt_n"): entering it, the "Gantt
// TimeScale" command, the stand-in of its printing and the navigation window
// F_Gantt, and the chart's scroll ranges and scroll panels. The chart itself and its selection
// are charts/GanttChart's; the canvas's mouse and keys are charts/ChartCanvasInput's.
// Entry points: EnterGanttView, ShowGanttView, SetGanttScrollRanges, the commands below and
// RegisterGanttView.
#pragma once

#include <cstdint>

namespace tw {

// Switches the window's panels, buttons and menus to the Gantt view and lays the canvas out.
void ShowGanttView();
// Sizes the chart for the display size class, shows the view, starts at the
// first period and row, builds the row map and draws.
void EnterGanttView();
// HScroll1: 1 .. the span in periods less the period columns (at least 1);
// VScroll1: 1 .. the rows of the row map; both hold the chart's place, and the
// scroll panels' thumbs show it.
void SetGanttScrollRanges();
// The scroll panels moved to a position: the first row shown (the selection
// keeps its place on the page) or the first period shown, then the redraw.
void ScrollGanttRows(int16_t position);
void ScrollGanttPeriods(int16_t position);
// "Gantt TimeScale": days to weeks and back, from the first period and row.
void ToggleGanttTimeScale();
// The chart's print dialog, from the navigator's Print.
void PrintGanttChart();

// F_Gantt: shows it over a disabled main window, from the first period and row.
void OpenGanttNavigator();
// Its buttons 0 "<", 1 ">", 2 "^", 3 "v", 4 "Close", 5 "Print", 6 "Timescale".
void ClickGanttNavigator(int index);

void RegisterGanttView();

}  // namespace tw
