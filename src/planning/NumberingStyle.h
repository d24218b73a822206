// The task numbering style of the Planning View and the Timeline window: numbers
// (1), outline (2) or outline with indenting (3), held in g_TaskNumberingStyle
// (app/Options.h). Display Summary Information follows it: off for style 1.
// Entry points: ShowNumberingStyleChecks, SetTaskNumberingStyle.
#pragma once

#include <cstdint>

namespace tw {

// Checks the style's menu entries of F_MAIN1 and F_Timeline2, shows the promote
// and demote buttons only for style 3 and sets g_DisplaySummaryInfo; styles
// other than 1 to 3 change nothing. Saves nothing.
void ShowNumberingStyleChecks(int16_t style);
// Takes the style, saves the preferences and refreshes the rows and task panel
// of the Planning View, or the Timeline window when a timeline view is current.
void SetTaskNumberingStyle(int16_t style);

}  // namespace tw
