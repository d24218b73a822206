// The full refresh of the Timeline window F_Timeline2 (grid, headers, chart scale,
// chart, cost panel), as other modules call it after a change.
#pragma once

namespace tw {

void RefreshTimelineWindow();

}  // namespace tw
