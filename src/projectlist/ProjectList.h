// The project list window F_Summary, as the start-up sequence calls it.
#pragma once

#include <cstdint>

namespace tw {

// Stores the title, fields and comments shown in the list into g_ProjectSummaries.
void CommitSummaryEdits();
// Mode 0 refreshes the whole window, 1 its caption and the selected project's
// panel. A stand-in that changes nothing until the list window is built.
void RefreshProjectList(int16_t& mode);

// The summary subproject of the TimeLine view over the project list (one task
// per project in display order) is not built yet: these change nothing.
// The project of the selected summary task takes the main window's task name as its title.
void RenameProjectFromTimeLineView();
// Copies summary task `row` back to its project.
void ApplySummaryTaskToProject(int16_t& row);
void RecalculateProjectSummaries();

}  // namespace tw
