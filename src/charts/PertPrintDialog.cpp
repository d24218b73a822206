#include "charts/PertPrintDialog.h"

namespace tw {

// A window disabled for a dialog that never shows would stay locked: nothing happens.
void FillPertPrinterList() {}

}  // namespace tw
