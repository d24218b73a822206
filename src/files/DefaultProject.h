// The default project: subproject "Project 1" with the outline row "Start
// Project" and the task "First Task", built at start-up, by New and for every
// subproject the user adds. Entry points: CreateDefaultProject,
// NewProjectCommand, InitNewSubproject.
#pragma once

namespace tw {

// Writes the default content into subproject g_CurrentSubproject (edited set and
// store), names the project "new_proj" in the program folder, selects cell (0, 0).
void CreateDefaultProject();
// The common part of New: the Planning View with the default project.
void NewProjectCommand();
// Fills the newly chosen g_CurrentSubproject with the default content; the open
// project keeps its file name, folder and resource list.
void InitNewSubproject();

}  // namespace tw
