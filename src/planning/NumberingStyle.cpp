/*
 * Applies a task numbering style to both windows. ShowNumberingStyleChecks sets the checked menu
 * entries, the outline buttons, and the Display Summary Information flag with its two menu checks.
 * SetTaskNumberingStyle calls it, then stores the style, saves the preferences and refreshes
 * whichever view is current.
 */
#include "planning/NumberingStyle.h"

#include "app/Options.h"
#include "start/Preferences.h"
#include "app/Values.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineWindowState.h"
#include "app/WindowNames.h"

namespace tw {

namespace {

// The style entries of both windows, for styles 1, 2 and 3.
constexpr const char* kStyleMarks[2][4] = {
    {kMainForm, "m1_TaskStyleNumbers", "m1_TaskStyleOutline", "m1_TaskStyleOutlineIndented"},
    {kTimelineForm, "m3_TaskStyleNumbers", "m3_TaskStyleOutline", "m3_TaskStyleOutlineIndented"},
};

// The main window's promote and demote buttons are enabled only for the indented style. In the
// Timeline window, outline buttons 0 and 1 follow the same flag, while buttons 2 and 3 are hidden
// whatever the style.
void ShowOutlineButtons(bool indented)
{
    FormState& main = Form(kMainForm);
    main[kPromoteButton].enabled = main[kDemoteButton].enabled = indented;
    FormState& timeline = Form(kTimelineForm);
    timeline[ControlName(kTimelineOutlineButton, 0)].visible = timeline[ControlName(kTimelineOutlineButton, 1)].visible = indented;
    timeline[ControlName(kTimelineOutlineButton, 2)].visible = timeline[ControlName(kTimelineOutlineButton, 3)].visible = false;
}

}  // namespace

void ShowNumberingStyleChecks(int16_t style)
{
    // A style outside 1..3 returns here, before any check or g_DisplaySummaryInfo changes.
    if (style < 1 || style > 3) return;
    for (const auto& marks : kStyleMarks) {
        FormState& form = Form(marks[0]);
        // Entry [0] of each kStyleMarks row is the form name, so s runs 1..3 and only the entry
        // matching the style stays checked. For example, style 2 checks the Outline entry and
        // clears Numbers and Outline Indented in both windows.
        for (int s = 1; s <= 3; ++s) form[marks[s]].checked = s == style;
    }
    ShowOutlineButtons(style == 3);
    // Summary information is off (0) only for plain numbers and on (-1) for both outline styles;
    // the menu checks below mirror it.
    g_DisplaySummaryInfo = style == 1 ? 0 : -1;
    Form(kMainForm)["m1_TimelineDisplaySummaryInformation"].checked = g_DisplaySummaryInfo != 0;
    Form(kTimelineForm)["m3_DisplaySummaryInformation"].checked = g_DisplaySummaryInfo != 0;
}

void SetTaskNumberingStyle(int16_t style)
{
    ShowNumberingStyleChecks(style);
    g_TaskNumberingStyle = style;
    SavePreferences();
    if (g_CurrentView == "entry") {
        RefreshOutlineRows();
        ShowTaskDetails(g_CurrentTask);
    }
    // The grid's numbers follow the style: the rows are refilled, not only repainted.
    if (ContainsNoCase(g_CurrentView, "timesheet")) RedrawTimeline();
}

}  // namespace tw
