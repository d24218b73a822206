/*
 * Lays the Timeline window's cost panel over its chart panel; the two refresh routines do nothing
 * yet.
 */
#include "costs/EstimatePanel.h"

#include "platform/Forms.h"

#include <algorithm>

namespace tw {

void LayoutEstimateGrids()
{
    FormState& window = Form("F_Timeline2");
    ControlState& chartPanel = window["Picture2"];
    // The chart panel itself is widened first, so the cost panel takes on the widened size.
    chartPanel.width = std::max(chartPanel.width, 500);
    ControlState& panel = window["Picture7"];
    panel.left = chartPanel.left;
    panel.top = chartPanel.top;
    panel.width = chartPanel.width;
    panel.height = chartPanel.height;
}

void RefreshEstimateGrids() {}

}  // namespace tw
namespace tw { void RefillEstimateListGrid() {} }
