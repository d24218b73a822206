// The selection state of the outline scroll panels of the main window.
#pragma once

#include <cstdint>

namespace tw {

extern int16_t g_SelectedRow;   // 1-based outline row the row commands act on, 0 none

void ResetScrollPanelSelection();

}  // namespace tw
