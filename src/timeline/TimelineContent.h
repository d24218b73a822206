// What the Timeline window F_Timeline2 shows: tasks, resources or resources by
// task. Each switch sets g_TimelineMode, the mode's check marks in the three
// windows (SetTimelineMode, which also hides the cost panel), and redraws.
#pragma once

namespace tw {

void ShowTimelineTasks();
void ShowTimelineResources();
void ShowTimelineResourcesByTask();

}  // namespace tw
