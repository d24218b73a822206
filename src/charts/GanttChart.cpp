#include "charts/GanttChart.h"

namespace tw {

std::vector<GanttRowEntry> g_DisplayRows(kGanttRowLimit + 1);
int16_t g_GanttSelRow = 0;

// The chart itself is not built yet; these steps draw nothing.
void ComputeGanttSpan() {}
void RedrawGantt() {}
void PlaceGanttRowPointer() {}

void ResetGanttChartState()
{
    g_DisplayRows.assign(kGanttRowLimit + 1, GanttRowEntry{});
    g_GanttSelRow = 0;
}

}  // namespace tw
