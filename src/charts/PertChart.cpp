#include "charts/PertChart.h"

#include "platform/Services.h"
#include "platform/Surface.h"

namespace tw {

int16_t g_PertFirstRow = 1, g_PertFirstCol = 1;
int16_t g_PertSelRow = 1, g_PertSelCol = 1;
int16_t g_PertExtraRows = 4, g_PertExtraCols = 4;

// The chart painter is not built yet: the canvas says so instead of showing an empty chart.
void RedrawPertChart(int16_t)
{
    Surface& canvas = CurrentServices().ControlSurface("F_MAIN1", "Picture1");
    canvas.ScaleTwips();
    canvas.Cls();
    canvas.currentX = canvas.currentY = 300;
    canvas.Print("The PERT chart is not available in this version.");
}

void ResetPertChartState()
{
    g_PertFirstRow = g_PertFirstCol = 1;
    g_PertSelRow = g_PertSelCol = 1;
    g_PertExtraRows = g_PertExtraCols = 4;
}

}  // namespace tw
