// The Planning View outline grid of the main window.
#pragma once

#include <cstdint>

namespace tw {

void LayoutPlanningView(int16_t startup);

}  // namespace tw
