#include "timeline/TimelineWindowState.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Values.h"
#include "platform/Forms.h"
#include "store/Workspace.h"

namespace tw {


bool IsTimelineTaskViewShown()
{
    const FormState* timeline = FindForm("F_Timeline2");
    return timeline && timeline->visible && g_TimelineMode == "tasks" && ContainsNoCase(g_CurrentView, "timesheet");
}

void SetNotesButtonState(int16_t flag, int16_t mode)
{
    bool on = flag == -1;
    ControlState& icon = Form("F_MAIN1")["Picture10(7)"];
    icon.enabled = icon.visible = on;
    ControlState& button = Form("F_Timeline2")["PB1(5)"];
    button.enabled = on;
    if (mode == 1 || mode == 2) {
        icon.picture = mode == 1 ? "Picture20(0)" : "Picture20(1)";
        button.picture = mode == 1 ? "Command3(0)" : "Command3(1)";
    }
}

int16_t g_TimelineRefreshEnabled = -1;
int16_t g_GridUpdateDepth = 0;

// The Timeline window is not built yet: nothing to refresh, redraw or write.
void RefreshTimelineWindow() {}
void RedrawTimeline() {}
void RebuildTimelineLoadFiles() {}
void SetTimelineGridCell(int16_t, const std::string&) {}

void EnterGridUpdate()
{
    g_BusyFlag = -1;
    ++g_GridUpdateDepth;
}

void ResetTimelineWindowState()
{
    g_TimelineRefreshEnabled = -1;
    g_GridUpdateDepth = 0;
}

void LeaveGridUpdate()
{
    if (g_GridUpdateDepth > 0) --g_GridUpdateDepth;
    if (g_GridUpdateDepth == 0) g_BusyFlag = 0;
}


}  // namespace tw
