// The program folder: where the work files, settings, backups and pictures live.
// Fixed once at start-up: the executable's folder, or $XDG_DATA_HOME/TallowickPlus
// (~/.local/share/TallowickPlus) when that is not writable. Tests point it at a
// fresh temporary folder. One running program owns the folder through a lock.
#pragma once

#include <string>

namespace tw {

extern std::string g_ProgramFolder;   // absolute path, no trailing "/"

// The path of a file in the program folder: ProgramPath("pwork1.dat").
std::string ProgramPath(const std::string& name);
// The same for a file the user may have put there under another case of its
// name ("help.pdf" for "Help.PDF"); the exact path when none matches.
std::string ProgramFileAnyCase(const std::string& name);
// Chooses the program folder from the executable's path; false with a reason
// when no writable folder can be had.
bool ChooseProgramFolder(const std::string& executablePath, std::string& reason);
// Takes the folder's lock; false when another running program holds it.
bool LockProgramFolder();
void UnlockProgramFolder();
// True when the folder exists and a file can be created in it.
bool IsFolderWritable(const std::string& folder);

}  // namespace tw
