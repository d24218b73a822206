// What the windows show after a project file was read into the store: the
// commands read a file through ReadProjectFileForWindows, which keeps the notes
// window's note with its project, and then call ShowReadProject; a list the
// reading passed over is told in one set of words (TellPassedOverLists).
#pragma once

#include "app/FileNames.h"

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

// ReadProjectFileForWindows of the project file at path, named by the file
// identity (g_ProjectDir, g_FileName, g_FileExt), added after the open
// subprojects (firstSlot above 0): its resource list is decided as an open
// decides it (ChooseResourceList, the folder read at most once), and a list
// passed over is told as the open tells it.
std::string AddProjectFileForWindows(const std::string& path, int16_t firstSlot);

// A list beside a project file in other capitals that its reading did not
// take, since another project file or another such list could claim it too:
// said once, naming them, instead of lists shown without its entries and
// without a word. `project` begins the words: "The project" for the open one,
// "The project file <path>" for one added to it.
void TellPassedOverLists(const std::string& project, const ListChoiceRecord& choice);

// The task controls start disabled, the task panel shows the current task and
// the window menus list the subprojects read.
void ShowReadProject();

}  // namespace tw
