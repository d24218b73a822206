/*
 * Small queries and setters that other windows use on the Timeline window: whether its task view
 * is showing, the notes icon and button it shares with the main window, and writing one cell of
 * the task grid's current row.
 */
#include "timeline/TimelineWindowState.h"

#include "app/Options.h"
#include "app/Values.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"

namespace tw {

bool IsTimelineTaskViewShown()
{
    const FormState* timeline = FindForm(kTimelineForm);
    // FindForm gives null while the window is not loaded, which answers false without touching any
    // control.
    return timeline && timeline->visible && g_TimelineMode == "tasks" && ContainsNoCase(g_CurrentView, "timesheet");
}

void SetNotesButtonState(int16_t flag, int16_t mode)
{
    bool on = flag == -1;
    ControlState& icon = Form(kMainForm)[kNotesIcon];
    icon.enabled = icon.visible = on;
    ControlState& button = Form(kTimelineForm)[kTimelineNotesButton];
    button.enabled = on;
    // Any other mode changes only enabled and visible state and leaves both pictures as they were.
    if (mode == 1 || mode == 2) {
        icon.picture = mode == 1 ? kNoNotesPicture : kHasNotesPicture;
        button.picture = mode == 1 ? kTimelineNoNotesPicture : kTimelineHasNotesPicture;
    }
}

void SetTimelineGridCell(int16_t col, const std::string& text)
{
    GridState& grid = Form(kTimelineForm)[kTimelineGrid].grid;
    // Writes through SetText at the grid's own current row, so the current cell and any cell
    // events stay untouched.
    grid.SetText(grid.row, col, text);
}

}  // namespace tw
