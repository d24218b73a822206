#include "mainwindow/Views.h"

#include "store/Workspace.h"

namespace tw {

void EnterPlanningView(int16_t) { g_CurrentView = "entry"; }
void ShowPlanningView() { g_CurrentView = "entry"; }
void EnterPertView() { g_CurrentView = "pert"; }
void EnterGanttView() { g_CurrentView = "gantt_n"; }
void ShowTimeSheetView() {}

}  // namespace tw
