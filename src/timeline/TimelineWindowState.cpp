#include "timeline/TimelineWindowState.h"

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

// The Timeline window is not built yet: nothing to refresh or write.
void RefreshTimelineWindow() {}
void SetTimelineGridCell(int16_t, const std::string&) {}
void RedrawTimeline() {}
void RebuildTimelineLoadFiles() {}
void ShowTimelineTaskCompletion() {}

int16_t g_TimelineRefreshEnabled = -1;
int16_t g_Timeline2GridUpdating = 0;
int32_t g_Timeline2GridUpdateDepth = 0;
int16_t g_TimelinePickerCol = 0;

void EnterGridUpdate()
{
    g_Timeline2GridUpdating = -1;
    ++g_Timeline2GridUpdateDepth;
}

void LeaveGridUpdate()
{
    if (--g_Timeline2GridUpdateDepth <= 0) {
        g_Timeline2GridUpdating = 0;
        g_Timeline2GridUpdateDepth = 0;
    }
}

void ResetTimelineWindowGuards()
{
    g_TimelineRefreshEnabled = -1;
    g_Timeline2GridUpdating = 0;
    g_Timeline2GridUpdateDepth = 0;
    g_TimelinePickerCol = 0;
}

}  // namespace tw
