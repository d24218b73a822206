#include "planning/PlanningView.h"

namespace tw {

void LayoutPlanningView(int16_t) {}
void RedrawPlanningGrid(int16_t) {}
void SelectPlanningCell(int16_t, int16_t) {}
void RefreshOutlineRows() {}
void UpdateRowsInUse() {}
bool RowHasData(int16_t) { return false; }

}  // namespace tw
