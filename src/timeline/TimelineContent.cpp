/*
 * Switches the Timeline window between tasks, resources and resources by task: it sets
 * g_TimelineMode, passes the mode to SetTimelineMode and redraws.
 */
#include "timeline/TimelineContent.h"

#include "app/Options.h"
#include "projectlist/ProjectListCommands.h"
#include "timeline/TimelineWindow.h"

#include <string>

namespace tw {

namespace {

void ShowContent(const char* mode)
{
    g_TimelineMode = mode;
    SetTimelineMode(mode);
    RedrawTimeline();
}

}  // namespace

void ShowTimelineTasks() { ShowContent("tasks"); }
void ShowTimelineResources() { ShowContent("resources"); }
void ShowTimelineResourcesByTask() { ShowContent("resourcesbytask"); }

}  // namespace tw
