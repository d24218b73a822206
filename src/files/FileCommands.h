// File commands of the windows: Open, Save, Save As, New and Exit of the
// project list, the recent-file history and the subproject menus, and the
// commands of other windows that the project list starts. Owns
// g_CommandLineFile, g_IndicateFileInUse, g_FileInUseMarked, g_ExitCancelled.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern std::string g_CommandLineFile;   // command-line project path, quotes removed; "" once opened
extern int16_t g_IndicateFileInUse;     // -1: the Indicate File In Use option
extern int16_t g_FileInUseMarked;       // -1 while the open project file is marked in use
extern int16_t g_ExitCancelled;         // -1 after the user cancelled the exit of a main window

void LoadHistoryFile();
void RefreshHistoryMenus();
void RefreshWindowMenus();
// Opens g_CommandLineFile, or asks for a file after the save question, and
// shows the project list on the opened project.
void OpenProjectFile();
// Saves the open project under its own name and rotates the backup archives;
// a project never saved ("new_proj") goes through Save As.
void SaveProjectFile();
// Asks for a file name and writes the whole project there; the project then
// carries that name. Cancel or a refused name changes nothing.
void SaveProjectAs();
// After the save question (Cancel keeps everything), the default project with
// one project "Project 1", shown in the project list.
void NewProjectFromList();
// File > Exit of the project list: the save question when the project changed,
// else no question; ends the program unless Cancel or a failed save.
void ExitFromSummary();
// Exit of the main window and of the Timeline window: the save question only
// when the project changed; ends the program unless the command busy guard is
// held (nothing happens) or the user cancels (the Timeline window shows again,
// g_ExitCancelled -1) or the project could not be saved (the same).
void ExitFromMainWindow();
// Yes to "Save Changes to ...": writes the project file and confirms. False,
// after the writer's reason is shown, when the file could not be written.
bool SaveProjectBeforeExit();
void SetFileInUseMarker(const std::string& fileName, int16_t mark);

// Commands of windows not built yet; each does nothing until its window exists.
void OpenRecentProject(int entry);
void OpenReportGenerator();
// The export commands (ExportCommands.cpp): a Save dialog, the writer, the outcome.
void ExportSpreadsheetDialog();
void ExportMpxDialog();
void ExportMSProjectCsvDialog();
void ExportOutlineIntegrationDialog();
// The help contents command: nothing, as the program has always done.
void ShowHelpContents();

}  // namespace tw
