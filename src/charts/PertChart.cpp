#include "charts/PertChart.h"

namespace tw {

int16_t g_PertFirstRow = 1, g_PertFirstCol = 1;
int16_t g_PertSelRow = 1, g_PertSelCol = 1;
int16_t g_PertExtraRows = 4, g_PertExtraCols = 4;

// The chart painter is not built yet; the redraw draws nothing.
void RedrawPertChart(int16_t) {}
// No link lanes without the chart.
void RouteTaskLinks(int16_t) {}

void ResetPertChartState()
{
    g_PertFirstRow = g_PertFirstCol = 1;
    g_PertSelRow = g_PertSelCol = 1;
    g_PertExtraRows = g_PertExtraCols = 4;
}

}  // namespace tw
