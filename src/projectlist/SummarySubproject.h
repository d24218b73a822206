// The summary subproject: one task per project, in the project slot after the
// last one (g_SubprojectCount + 1), task r standing for the project on display
// row r, so that the timeline views can show the whole project list as bars.
// It is rebuilt from scratch by RecalculateProjectSummaries and never written to
// the project file; edits of a summary task go back to its project through
// ApplySummaryTaskToProject. Entry points: those two.
#pragma once

#include <cstdint>

namespace tw {

// Stores the edited subproject, rebuilds the summary subproject from the
// project store and leaves it selected and loaded (g_CurrentSubproject is
// g_SubprojectCount + 1, g_TaskCount the number of projects).
void RecalculateProjectSummaries();
// With the summary subproject loaded: summary task k (a display row) gives its
// project its name as title; a single-task project also takes its dates,
// duration, progress, Important flag, notes, links and assignments into task 1,
// which keeps its row, column, number and ASAP/ALAP. The summary stays loaded.
void ApplySummaryTaskToProject(int16_t& k);

}  // namespace tw
