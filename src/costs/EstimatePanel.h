// The cost panel Picture7 of the Timeline window, as the window's layout calls
// it. The panel's grids are not built yet: it stays hidden, and only its place
// over the chart panel is kept.
#pragma once

namespace tw {

// Lays the cost panel Picture7 exactly over the chart panel Picture2 (which is
// first widened to 500 twips when narrower).
void LayoutEstimateGrids();
// The panel has no grids to refill yet: nothing happens.
void RefreshEstimateGrids();
// Refills the list grid of the current tab after the lists were read from a file.
void RefillEstimateListGrid();

}  // namespace tw
