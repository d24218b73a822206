/*
 * Holds the outline row selection; resetting it clears any selection.
 */
#include "app/ScrollPanels.h"

namespace tw {

int16_t g_SelectedRow = 0;

void ResetScrollPanelSelection() { g_SelectedRow = 0; }

}  // namespace tw
