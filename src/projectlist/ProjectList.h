// The project list: the projects of the open file in the user's display order,
// and the operations that change it. Projects are numbered 1..g_SubprojectCount
// in file order (their slot in the project store); g_ListPosition(s) is the
// display row of project s and g_ListOrder(r) the project on row r, kept so that
// g_ListOrder(g_ListPosition(s)) = s: every operation changes the positions and
// then rebuilds the order (RebuildProjectOrderIndex). Only record 1's four field
// labels are shown and edited; they serve every project.
// Entry points: AddSubproject, DeleteSubproject, MoveProjectUp, MoveProjectDown,
// CommitSummaryEdits, StoreSummaryFields, StoreChangesProject,
// RenameProjectFromTimeLineView.
#pragma once

#include <cstdint>
#include <functional>

namespace tw {

// Adds an empty project (one task, record 1's labels, no title) on the row
// below the selected one and selects it; refused at g_MaxProjects projects.
void AddSubproject();
// Deletes the selected project after the question "Delete Project [...] ?".
// The remaining projects are written to a private temporary project file and
// read back as the open project; the resource lists stay as they are in memory
// and the temporary files are removed. A failed write or read is reported and
// changes nothing: false then, for the caller to leave the project's changed
// mark as it was; true otherwise (also where nothing was asked or No was
// answered). Project 1 is selected afterwards.
bool DeleteSubproject();
// Exchange the rows of project s and of the project above (below) it; nothing
// at the top (bottom) of the list.
void MoveProjectUp(int16_t& s);
void MoveProjectDown(int16_t& s);
// Stores the title, field labels, field values and comments that the window
// shows, then the edited subproject.
void CommitSummaryEdits();
// The same texts into the records and the program-wide label copies, without
// storing the subproject.
void StoreShownSummaryTexts();
// The selected project's stored title becomes its 20-character name, unless it
// is empty or still "Project Name 1".
void StoreNameFromTitleCopy();
// Shows ":" in empty labels, stores the same texts as CommitSummaryEdits (not
// the subproject) and writes the preferences when a label changed.
void StoreSummaryFields();
// Runs store, which stores what the window shows, and tells whether that
// changed the selected project's name or texts or record 1's labels: a key
// that only moves about changes nothing.
bool StoreChangesProject(const std::function<void()>& store);
// The main window's TimeLine view over the list: the project of the selected
// summary task takes the title typed in the task-name box, and the summary
// subproject is rebuilt.
void RenameProjectFromTimeLineView();

}  // namespace tw
