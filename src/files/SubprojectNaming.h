// Adding a subproject and naming subprojects, with their two windows F_Name1
// and F_WinName1; both commands sit in the hidden subproject menus of the main
// and Timeline windows. Entry points: NewSubprojectWindow, NameNewSubproject
// (F_Name1's "Done" and Enter), RenameSubprojects, CommitSubprojectNames
// (F_WinName1's "Done"), RegisterSubprojectNaming.
#pragma once

#include <string>

namespace tw {

// Adds an empty subproject (one task "First Task") after the last one, makes it
// the edited one and asks for its name in F_Name1, which holds the main and
// Timeline windows until it is named. Refused at g_MaxProjects subprojects.
void NewSubprojectWindow();
// The name typed in F_Name1, blanks around it removed: the subproject's name
// cut or padded to 20 characters, its project list title to 75. An empty text
// gives a blank name.
void NameNewSubproject();
// Shows the names of subprojects 1 to 5 in F_WinName1 for editing; a project
// with more subprojects names only those five there.
void RenameSubprojects();
// The five names typed, blanks around them removed, cut or padded to 20
// characters; each project list title becomes that 20-character name padded
// to 75. A changed name marks the project changed.
void CommitSubprojectNames();

// " 2." for subproject 2, and " *  1." when subproject 1 is the edited one.
std::string SubprojectNumberCaption(int subproject, bool current);

void RegisterSubprojectNaming();

}  // namespace tw
