#include "timeline/TimeSheetLayout.h"

namespace tw {

float g_TimelineLegendWidth = 0, g_TimelineColumns = 0, g_TimelineVisibleRows = 0;
float g_TimelineRowHeight = 0, g_TimelineScrollBarWidth = 0, g_TimelineScrollBarHeight = 0;

void ResetTimeSheetLayoutState()
{
    g_TimelineLegendWidth = g_TimelineColumns = g_TimelineVisibleRows = 0;
    g_TimelineRowHeight = g_TimelineScrollBarWidth = g_TimelineScrollBarHeight = 0;
}

}  // namespace tw
