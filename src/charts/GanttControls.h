// The controls the Gantt chart uses on the main window F_MAIN1 and on its
// navigation window F_Gantt, named once here for what they do.
#pragma once

namespace tw {

constexpr const char* kGanttWindow = "F_MAIN1";
constexpr const char* kGanttCanvas = "Picture1";        // the drawing surface, shared with the PERT chart
constexpr const char* kGanttTitlePane = "Picture5";     // hidden: the row-title column's place
constexpr const char* kGanttHeaderPane = "Picture6";    // hidden: the time-scale header's place
constexpr const char* kGanttBarPane = "Picture7";       // hidden: the bar area's place
constexpr const char* kGanttRowPointer = "Label21";     // "->" left of the selected row
constexpr const char* kGanttTitleColumns = "HScroll3";  // width of the row titles in period columns
constexpr const char* kGanttPeriodBar = "HScroll1";     // range bar of the periods
constexpr const char* kGanttRowBar = "VScroll1";        // range bar of the rows
constexpr const char* kGanttViewEntry = "m1_Gantt_norm";
constexpr const char* kGanttOptionsMenu = "m1_GanttChartOptions";
constexpr const char* kGanttScaleEntry = "M1_TimeScale";
constexpr const char* kGanttCompletionEntry = "m1_MarkGanttCompletion";

constexpr const char* kGanttNavigator = "F_Gantt";
constexpr const char* kGanttNavigatorButton = "Command1";   // array 0..6: < > ^ v Close Print Timescale

}  // namespace tw
