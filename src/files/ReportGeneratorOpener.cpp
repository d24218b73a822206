#include "files/ReportGeneratorOpener.h"

#include "files/FileCommands.h"

namespace tw {

// Windows disabled for a window that never shows would stay locked: the
// stand-in only says that the report generator is not there yet.
void OpenReportGeneratorFromMainWindow() { OpenReportGenerator(); }

}  // namespace tw
