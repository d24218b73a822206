// The main window F_MAIN1 and the names of its controls, named once here for
// what they do; the window and its logic use these constants.
#pragma once

namespace tw {

constexpr const char* kMainForm = "F_MAIN1";
constexpr const char* kChartCanvas = "Picture1";      // the PERT and Gantt charts' drawing surface
constexpr const char* kChartDragLine = "Line1";       // on the canvas: from the dragged task to the pointer
constexpr const char* kChartDragLabel = "Label1";     // on the canvas: what releasing the button will do
constexpr const char* kGanttRowTitles = "Picture5";   // the Gantt chart's row-title pane inside the canvas
constexpr const char* kTaskInfoBar = "Picture2";
constexpr const char* kTaskNameBox = "Text4";         // in the task info bar
constexpr const char* kTooltipBox = "Text1";

}  // namespace tw
