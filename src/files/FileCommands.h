// File commands of the windows: Open, Save, Save As, New and Exit of the
// project list and the Timeline window, and the commands of other windows that
// they start. Owns g_CommandLineFile, g_ExitCancelled,
// g_SavedFilePath, g_LeftFileStamp, g_SaveAsDone, g_UntitledProject. The recent-file list is in RecentFiles.h, the
// in-use mark in project/FileInUseMarker.h.
#pragma once

#include "project/FileInUseMarker.h"
#include "project/ProjectFileWriter.h"   // g_OpenFileStamp
#include "platform/TextFiles.h"
#include "store/FileSetCommit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tw {

extern std::string g_CommandLineFile;   // command-line project path, quotes removed; "" once opened
extern int16_t g_ExitCancelled;         // -1 after the user cancelled the exit of a main window
extern std::string g_SavedFilePath;     // the file the last Save As wrote
// The project's own file as the last Save As under another name left it (its
// in-use mark cleared), for a command that goes back to that file; empty when
// the program knew none.
extern std::optional<PairStampRecord> g_LeftFileStamp;
extern int16_t g_SaveAsDone;            // -1 once the last Save As wrote its file, else 0
// -1 while the open project has no file of its own yet (a merge makes one):
// its name names no file, Save asks for one, and no file carries its mark.
extern int16_t g_UntitledProject;

void ResetFileCommandState();
// MarkKnownFile on the open project's file, as the program last knew it: a
// project with no file known as its own (new, imported, untitled) only
// records the mark. This rewrite does not count as a change on disk at the
// next Save; one made by someone else before it does.
void MarkOpenFile(int16_t mark);
// The open project leaves its file and is called `name` without one: the file
// loses its in-use mark, and the next Save runs Save As. The folder stays, for
// the Save As dialog to start in.
void MakeProjectUntitled(const std::string& name);

// Open of the project list: g_CommandLineFile when set (no question, no
// dialog), else the save question, the file dialog and the chosen file; then
// the project list on the opened project. A .csv, .mpx or .qmx file goes to its
// importer, any other to the project file reader. All or nothing: a refused
// file leaves the open project, its name and its in-use mark as they were.
void OpenProjectFile();
// Open of the Timeline window: the same, and the windows stay where they are.
void OpenProjectFromMainWindow();
// Entry n (1 to 4) of the recent-file list, opened as Open opens a file; a
// file no longer there is told as "File Cannot Be Found" with the file looked
// for, and nothing changes.
void OpenRecentProject(int entry);
// Saves the open project under its own name and rotates the backup archives;
// a project never saved ("new_proj") goes through Save As. A read-only file is
// refused; a file or resource list changed on disk since they were opened or
// saved, or a file the project was never opened from nor saved to (an
// import's name, also a resource list standing there alone), is replaced only
// after the user agrees; a failed save keeps the project changed.
void SaveProjectFile();
// Asks for a file name and writes the whole project there; the project then
// carries that name, also when only its resource list could not follow (that
// is said, and the project stays changed). A resource list standing alone at
// the name is replaced only after AskAboutListAtNewName. Cancel, a refused name or a
// project file that could not be written changes nothing. While
// g_SaveAllSubprojects is 0 (deleting chosen subprojects) it writes the
// selected subprojects to xtdel.prm beside the project without asking (to
// xtdel1.prm or the next name whose pair is neither the project's own file or
// list nor a link, when xtdel.prm or xtdel.rsc is one of them), keeps
// the project's name, makes no backup (the deletion makes it), and puts
// g_SaveAllSubprojects back to -1 however it ends.
void SaveProjectAs();
// Save As as the writing step of Export Subproject(s): the same dialog, file
// and questions, but they and its refusals name that command ("the project
// was not exported").
void SaveProjectAsForExport();
// The project file a command writes under a new name, whether one stood there
// when the user chose the name (the dialog or the program asked about it), and
// its resource list as it stood when the user agreed to replace it (exists
// false where none did).
struct NewNameTargetRecord {
    std::string path;
    bool projectStood;
    FileStampRecord list;
    std::string listName;   // the project's list by name, decided when the name was chosen
};
// Before a command writes the project under a new name, at projectFile (where
// its links lead) with its resource list listName (ChooseListAmong; the list
// written is where a link there leads): a list standing there
// alone (no project file stands, whose replacement the dialog or the program
// asked about and whose list goes with it) that is not the project's own
// (IsKnownOwnList) is a file the user has not seen. It is asked about with
// AskToReplaceFile titled `title`, No the default; a list that may stand
// (IsFileThere) counts. Nothing after No.
std::optional<NewNameTargetRecord> AskAboutListAtNewName(const std::string& projectFile, const std::string& listName,
                                                         const std::string& title);
// What a write under a new name came to.
struct NewNameWriteRecord {
    KnownFileSaveRecord save;
    std::string error;   // the writer's reason; "" when written, or kept
    std::string kept;    // the file the user kept when asked again, else ""
};
// WriteKnownProjectFile of the open project to target.path, its list
// target.listName (decided from then on), over what the user agreed to replace: the
// project file as it stands now where one stood when asked (the in-use mark
// of the project's own file is cleared since), none where none did, and the
// list as it stood when asked. Where
// another program changed either by the time the save holds the folder, that
// file is asked about again, titled `title`, No the default: No writes
// nothing and names the file kept.
NewNameWriteRecord WriteUnderNewName(const NewNameTargetRecord& target, const std::string& title);
// After the save question (Cancel keeps everything), the default project with
// one project "Project 1", shown in the project list.
void NewProjectFromList();
// New of the Timeline window: the same, the current view kept.
void NewProjectFromMainWindow();
// File > Exit of the project list: the save question when the project changed
// (not for the untouched default project); ends the program unless Cancel or a
// failed save.
void ExitFromSummary();
// Exit of the main window and of the Timeline window: as ExitFromSummary, but
// a cancel (or a failed save) shows the Timeline window again and sets
// g_ExitCancelled -1; nothing happens while the command busy guard is held.
void ExitFromMainWindow();
// Yes to "Save Changes to ...": writes the project file and confirms. False,
// after the reason is shown, when nothing was saved.
bool SaveProjectBeforeExit();
// The save question that Open asks before the open project is replaced, when
// it changed: true to go on (No, or Yes and saved), false for Cancel or a save
// that failed.
bool SettleChangesBeforeReplacing();
// The main and Timeline windows' caption: the project (ShownProjectName), and
// the edited subproject's stored name when there are several.
std::string ProjectWindowCaption();
// The open project's name as every window's title shows it: with its file's
// extension where that is not the usual "prm", so that plan2.PRM and
// plan2.prm, two projects, never show alike.
std::string ShownProjectName();

// The export commands (ExportCommands.cpp): a Save dialog, the writer, the
// outcome. The writer adds its extension to the name typed; a file standing at
// the name so made is replaced only after MayReplaceUnaskedFile.
void ExportSpreadsheetDialog();
void ExportMpxDialog();
void ExportMSProjectCsvDialog();
void ExportOutlineIntegrationDialog();

// The help contents are not built yet: it says so.
void ShowHelpContents();

}  // namespace tw
