#include "timeline/TimeSheetPrinting.h"

namespace tw {

// A window disabled for a dialog that never shows would stay locked: nothing happens.
void OpenTimeSheetPrintDialog() {}

}  // namespace tw
