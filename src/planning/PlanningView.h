// The Planning View outline grid of the main window, as the other modules call
// it: its layout, grid painter and selection, the outline rows and columns in
// use, and the row titles beside the grid (all included here).
#pragma once

#include "planning/CellSelection.h"
#include "planning/OutlineRows.h"
#include "planning/PlanningGrid.h"
#include "planning/PlanningGridState.h"
#include "planning/PlanningLayout.h"
#include "planning/RowTitles.h"
