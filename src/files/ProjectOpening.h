// What the windows show after a project file was read into the store: the
// commands read a file through ReadProjectFileForWindows, which keeps the notes
// window's note with its project, and then call ShowReadProject.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// ReadProjectFile (project/ProjectFileReader.h) for a command. Just before the file
// changes the open project, the note typed in the notes window goes into its task
// when subprojects are added (firstSlot above 0) and is dropped when the project
// is replaced (its commands have saved it); the window then follows no task.
// A file read shows the program-wide duration unit in the windows.
std::string ReadProjectFileForWindows(const std::string& path, int16_t firstSlot);
// The same, replacing the open project, for the working copy a deletion wrote
// and reads back in its place: a refusal calls it the program's working copy
// (g_ReadingWorkingCopy), which the user never opened.
std::string ReadWorkingCopyForWindows(const std::string& path);

// The task controls start disabled, the task panel shows the current task and
// the window menus list the subprojects read.
void ShowReadProject();

}  // namespace tw
