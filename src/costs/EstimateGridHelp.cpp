#include "costs/EstimateGridHelp.h"

namespace tw {

// Stand-in until the cost panel is built: no help text yet.
void EstimateGridHelp() {}

}  // namespace tw
