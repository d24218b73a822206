#include "timeline/TimeSheetView.h"

#include "mainwindow/Views.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"

namespace tw {

std::vector<std::string> g_TimeSheetRowLabels;
int16_t g_TimelineFirstRow = 1, g_TimelineSelRow = 1;

// The TimeLine view is not built yet: it has no rows, no load files, no current
// position and no labels of its own, so there is nothing to rebuild, draw, add,
// delete or strip.
void RebuildTimeSheetLoadFiles() {}
void RefreshTimeSheet() {}
// Its panel says so instead of leaving the window empty.
void SetupEmbeddedTimeLine()
{
    FormState& main = Form("F_MAIN1");
    PertCanvasPlacement place = ComputePertCanvas(g_DisplaySizeClass, CurrentServices().ScreenHeightTwips(), 0);
    ControlState& holder = main["PictureHolder2"];
    holder.left = place.left;
    holder.top = place.top;
    holder.width = place.width;
    holder.height = place.height;
    holder.visible = holder.enabled = true;
    // Its splitter has no panes to divide yet: it stays in the panel, one twip high
    // (no pixel), where the view's control states cannot make it lie over the
    // rest of the window.
    ControlState& splitter = main["Picture22"];
    splitter.left = holder.left;
    splitter.top = holder.top;
    splitter.height = 1;
    Surface& panel = CurrentServices().ControlSurface("F_MAIN1", "PictureHolder2");
    panel.ScaleTwips();
    panel.Cls();
    panel.currentX = 300;
    panel.currentY = 600;   // below the Project Outline tab
    panel.Print("The TimeLine view is not available in this version.");
}
void BuildTimeSheetRows(int16_t) { g_TimeSheetRowLabels.clear(); }
void AddTaskFromTimeSheet() {}
void DeleteTaskFromTimeSheet() {}
std::string StripOutlinePrefix(const std::string& label) { return label; }
void PaintTimeSheetChart(double) {}

void ResetTimeSheetViewState()
{
    g_TimeSheetRowLabels.clear();
    g_TimelineFirstRow = g_TimelineSelRow = 1;
}

}  // namespace tw
