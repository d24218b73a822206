// The help text of the Timeline window's cost tabs, shown in F_EstimateHelp.
#pragma once

#include <string>

namespace tw {

// Writes the help of the cost tab selected in F_Timeline2 into F_EstimateHelp's Label1.
void EstimateGridHelp();
// The help of one tab; empty outside 0..3.
std::string CostTabHelpText(int tab);

}  // namespace tw
