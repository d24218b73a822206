// The main window F_MAIN1 and the names of its controls, named once here for
// what they do; the window and its logic use these constants.
#pragma once

namespace tw {

constexpr const char* kMainForm = "F_MAIN1";
constexpr const char* kChartCanvas = "Picture1";      // the PERT and Gantt charts' drawing surface
constexpr const char* kChartDragLine = "Line1";       // on the canvas: from the dragged task to the pointer
constexpr const char* kChartDragLabel = "Label1";     // on the canvas: what releasing the button will do
constexpr const char* kGanttRowTitles = "Picture5";   // the Gantt chart's row-title pane inside the canvas
constexpr const char* kGanttHeaderPane = "Picture6";  // hidden in the canvas: the Gantt time-scale header's place
constexpr const char* kGanttBarPane = "Picture7";     // hidden in the canvas: the Gantt bar area's place
constexpr const char* kGanttRowPointer = "Label21";   // on the canvas: "->" left of the Gantt chart's selected row
constexpr const char* kGanttTitleColumns = "HScroll3";   // width of the Gantt row titles in period columns
constexpr const char* kPlanningGrid = "Picture3";   // the Planning View grid
constexpr const char* kPeriodRangeBar = "HScroll1";   // range of the chart's columns or periods
constexpr const char* kRowRangeBar = "VScroll1";      // range of the chart's rows
constexpr const char* kGanttViewEntry = "m1_Gantt_norm";
constexpr const char* kGanttOptionsMenu = "m1_GanttChartOptions";
constexpr const char* kGanttScaleEntry = "M1_TimeScale";
constexpr const char* kTaskInfoBar = "Picture2";
constexpr const char* kTaskNameBox = "Text4";         // in the task info bar
constexpr const char* kTooltipBox = "Text1";

}  // namespace tw
