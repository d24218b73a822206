// The report generator, as the main window's Reports menu opens it.
#pragma once

namespace tw {

// Opens the report generator for the main window's subproject (for the selected
// project in the project list's timeline) with the main and Timeline windows
// disabled. Stand-in: the report generator is not built yet, so it says so and
// nothing changes.
void OpenReportGeneratorFromMainWindow();

}  // namespace tw
