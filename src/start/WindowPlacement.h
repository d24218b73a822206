// Saved sizes and positions of the Timeline window, the main window and the
// project list window (app/Options.h, store/Workspace.h) applied to their models.
// Entry points: RestoreTimelineWindowPlacement, RestoreProjectListPlacement.
#pragma once

namespace tw {

// Applies the Timeline window's width, height, top and left and the main window's
// top and left, each only while the ones before it were valid (sizes above 100,
// positions 0 or more); when any is not, both windows go back to 9600 x 7200
// twips, centred. A valid saved grid panel width is given back to Picture5.
void RestoreTimelineWindowPlacement();
// F_Summary: the saved size, or 9600 x 7200 when either was never saved; centred.
void RestoreProjectListPlacement();

}  // namespace tw
