#include "files/ReportGeneratorOpener.h"

namespace tw {

// Windows disabled for a window that never shows would stay locked: nothing happens.
void OpenReportGeneratorFromMainWindow() {}

}  // namespace tw
