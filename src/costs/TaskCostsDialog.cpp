#include "costs/TaskCostsDialog.h"

namespace tw {

// A caller disabled for a dialog that never shows would stay locked: nothing happens.
void ShowTaskCostsDialog() {}

}  // namespace tw
