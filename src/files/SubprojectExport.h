// Exporting and deleting chosen subprojects through the window F_Export: the
// user ticks subprojects 1 to 5, and either the ticked ones become a project
// file of their own that is then the open project, or the others are written
// to xtdel.prm beside the project and read back in its place. Uses the Save As
// mode g_SaveAllSubprojects and the writer's g_ExportFlags, both back to "all"
// whenever the window closes. Entry points: ExportSubprojectsDialog,
// DeleteSubprojectsDialog, ChoiceWindowButtonClick, RegisterExportWindow.
#pragma once

namespace tw {

// Open F_Export for an export (the current subproject ticked) or a deletion;
// a project of one subproject is refused. The visible main and Timeline
// windows are disabled while it shows.
void ExportSubprojectsDialog();
void DeleteSubprojectsDialog();
// Labels and boxes for the mode in g_SaveAllSubprojects.
void SetUpSubprojectChoiceDialog();
// "Continue": checks the ticks, then writes and reads back. An export asks the
// save question first when the project changed; it is unchanged afterwards
// only once its new file was read back. A deletion leaves the project changed:
// its own file still holds every subproject until it is saved.
void ExportOrDeleteSelectedSubprojects();
// Command1(0) "Continue", Command1(1) "Cancel": either closes the window.
void ChoiceWindowButtonClick(int index);
void RegisterExportWindow();

}  // namespace tw
