// The commands that pass control between the three top-level windows: the
// project list F_Summary, the main window F_MAIN1 and the Timeline window
// F_Timeline2. Each fixes the order in which windows are disabled, hidden, laid
// out, shown and focused. Entry points: ShowProjectSummary, OpenPlanningView,
// OpenTimeSheetFromSummary.
#pragma once

#include <cstdint>

namespace tw {


// Back to the project list: the main window hidden, the list laid out,
// refreshed and shown with the focus at the end of its title box.
void ShowProjectSummary();
// The selected project in the main window's Planning View (showMainWindow -1),
// or in the Timeline window with the main window kept hidden (0).
void OpenPlanningView(int16_t& showMainWindow);
// The Timeline window on the selected project, in the main window's state
// (maximised or not) and at its saved place, else at the main window's.
void OpenTimelineWindowInPlace();
// The whole project list as the main window's TimeLine view, one bar per
// project (the summary subproject), in the scale whose View entry is checked.
void OpenTimeSheetFromSummary();

}  // namespace tw
