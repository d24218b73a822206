/*
 * Restores the saved sizes and positions of the Timeline, main and project list windows from the
 * global settings into their form models. ApplySavedPlacement copies saved values one at a time
 * and stops at the first unsaved or negative one. The caller then gives both windows the centred
 * default size and position, so a partial copy never survives.
 */
#include "start/WindowPlacement.h"

#include "app/WindowNames.h"
#include "app/Options.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"

namespace tw {

namespace {

constexpr int kDefaultWidth = 9600;
constexpr int kDefaultHeight = 7200;
constexpr int kDefaultDividerWidth = 3525;
constexpr int kUnsavedSize = 100;   // a size of 100 or less was never saved

void CentreOnScreen(FormState& form, int width, int height)
{
    form.width = width;
    form.height = height;
    // This is half the spare screen space, truncated: a 19200-twip screen and a 9600-twip window
    // give a left of 4800, and a window wider than the screen gets a negative left.
    form.left = static_cast<int>((CurrentServices().ScreenWidthTwips() - width) * 0.5);
    form.top = static_cast<int>((CurrentServices().ScreenHeightTwips() - height) * 0.5);
}

// Each step applies its value only while every step before it was applied.
bool ApplySavedPlacement(FormState& timeline, FormState& main)
{
    if (g_TimelineWidth <= kUnsavedSize) return false;
    timeline.width = g_TimelineWidth;
    if (g_TimelineHeight <= kUnsavedSize) return false;
    timeline.height = g_TimelineHeight;
    if (g_TimelineTop < 0) return false;
    timeline.top = g_TimelineTop;
    if (g_TimelineLeft < 0) return false;
    timeline.left = g_TimelineLeft;
    if (g_MainTop < 0) return false;
    main.top = g_MainTop;
    if (g_MainLeft < 0) return false;
    main.left = g_MainLeft;
    return true;
}

}  // namespace

void RestoreTimelineWindowPlacement()
{
    FormState& timeline = Form(kTimelineForm);
    FormState& main = Form(kMainForm);
    if (ApplySavedPlacement(timeline, main)) {
        // An unsaved divider width leaves the strip's width as it was, not at the 3525 default.
        if (g_TimelineDividerWidth > kUnsavedSize) timeline[kGridButtonStrip].width = g_TimelineDividerWidth;
        return;
    }
    // A window saved off the screen or minimised (negative position) lands here too.
    CentreOnScreen(timeline, kDefaultWidth, kDefaultHeight);
    timeline[kGridButtonStrip].width = kDefaultDividerWidth;
    CentreOnScreen(main, kDefaultWidth, kDefaultHeight);
}

void RestoreProjectListPlacement()
{
    FormState& summary = Form(kSummaryForm);
    // Only the size is saved for this window; its position is always centred.
    if (g_SummaryWidth <= kUnsavedSize || g_SummaryHeight <= kUnsavedSize)
        CentreOnScreen(summary, kDefaultWidth, kDefaultHeight);
    else
        CentreOnScreen(summary, g_SummaryWidth, g_SummaryHeight);
}

}  // namespace tw
