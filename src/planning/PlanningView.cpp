#include "planning/PlanningView.h"

namespace tw {

void LayoutPlanningView(int16_t) {}

}  // namespace tw
