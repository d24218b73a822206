// The timeline chart of the Timeline window, as the project store calls it.
#pragma once

namespace tw {

// Rebuilds the Timeline window for the current subproject, content mode and scale.
void RebuildTimelineView();

}  // namespace tw
