// File commands, the recent-file history and the subproject menus, as the
// start-up sequence and the project store call them.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern std::string g_CommandLineFile;   // command-line project path, quotes removed; "" once opened
extern int16_t g_IndicateFileInUse;     // -1: the Indicate File In Use option
extern int16_t g_FileInUseMarked;       // -1 while the open project file is marked in use

void LoadHistoryFile();
void RefreshHistoryMenus();
void RefreshWindowMenus();
// Shows the project list window and hides the main window.
void ShowProjectSummary();
// Opens g_CommandLineFile, or asks for a file.
void OpenProjectFile();
// Saves the open project under its own name and rotates the backup archives.
void SaveProjectFile();
void SetFileInUseMarker(const std::string& fileName, int16_t mark);

}  // namespace tw
