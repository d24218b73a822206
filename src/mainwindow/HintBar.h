// The hint bar: a one-line, translated help text in the status bar (StatusBar1,
// its first panel held as the control's caption) of the project list F_Summary
// or the main window F_MAIN1, and the automatic-backup check that runs after
// every hint. g_AutoBackupEnabled is an option (app/Options.h), g_LastAutoBackup a workspace global.
// Entry points: ShowHintBar, RunAutoBackupTimer.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

constexpr const char* kHintBar = "StatusBar1";   // the status bar of either window

// Mode "show" shows both status bars and writes the text into the visible
// windows' bars, "hide" hides both, any other mode writes the text into the
// project list's bar (when shown) or the main window's, if "Show Hint Bar" is checked.
void ShowHintBar(const std::string& text, const std::string& mode);
// Every 5 minutes of the clock (or when midnight has passed), calls the backup
// with mode 1 inside the busy guard.
void RunAutoBackupTimer();

}  // namespace tw
