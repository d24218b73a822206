// The one entry every window calls to recompute every task of every subproject.
#pragma once

#include <cstdint>

namespace tw {

// True when every link resolved; false when the links are circular or inconsistent.
bool RecalculateSchedule(int16_t& currentTask);

}  // namespace tw
