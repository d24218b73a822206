// The Gantt chart's navigation window F_Gantt and the names of its controls.
#pragma once

namespace tw {

constexpr const char* kGanttNavigator = "F_Gantt";
constexpr const char* kGanttNavigatorButton = "Command1";   // array 0..6: < > ^ v Close Print Timescale

}  // namespace tw
