// View switching of the main window F_MAIN1 between the Planning View, the PERT
// chart, the Gantt chart and the TimeLine view.
#pragma once

#include <cstdint>

namespace tw {

void EnterPlanningView(int16_t startup);
void ShowPlanningView();
void EnterPertView();
void EnterGanttView();
// Switches to the TimeLine view whose key g_CurrentView holds (stand-in: the
// view is not built yet, nothing is drawn).
void ShowTimeSheetView();

}  // namespace tw
