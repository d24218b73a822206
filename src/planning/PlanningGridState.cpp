/*
 * Holds the grid's scroll position and drag source; the reset zeroes all three.
 */
#include "planning/PlanningGridState.h"


namespace tw {

int16_t g_FirstVisibleRow = 0, g_FirstVisibleCol = 0, g_DragSourceTask = 0;

void ResetPlanningGridState() { g_FirstVisibleRow = g_FirstVisibleCol = g_DragSourceTask = 0; }

}  // namespace tw
