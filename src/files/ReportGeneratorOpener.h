// The commands that open the report generator: from the project list (its
// reports cover the list) and from the main and Timeline windows (they cover
// the edited subproject, or the list while the main window shows the list's
// timeline). The window opened holds its caller disabled until its Done.
#pragma once

#include "app/WindowNames.h"

namespace tw {

// From the project list (g_CallerForm kSummaryForm): the project list is held.
void OpenReportGenerator();
// From the main or Timeline window: those of them that show are held. With the
// list's timeline on the main window, the project of the chosen row becomes
// the edited subproject until Done, which loads the summary subproject again.
void OpenReportGeneratorFromMainWindow();

}  // namespace tw
