// The help text of the Timeline window's cost tabs, shown in F_EstimateHelp.
// Stand-in: the cost panel that owns this routine is not built yet.
#pragma once

namespace tw {

// Writes the help of the cost tab selected in F_Timeline2 into F_EstimateHelp's Label1.
void EstimateGridHelp();

}  // namespace tw
