// The windows that logic all over the program names: the main window, the project list and the
// Timeline window. A window's controls are named in that window's own controls header.
#pragma once

namespace tw {

constexpr const char* kMainForm = "F_MAIN1";          // Planning View, PERT and Gantt charts
constexpr const char* kSummaryForm = "F_Summary";     // the project list
constexpr const char* kTimelineForm = "F_Timeline2";  // the Timeline window, which holds the cost panel

}  // namespace tw
