// The ten rotating backup archives of saved projects (backup/tk_archive_1..10
// under the program folder, each .prm with its .rsc): every save moves the older
// archives one place on (archive 10, the oldest, is dropped) and writes the
// project anew as archive 1. Shared by every project the program saves.
// The rotation and the new archive are committed together (FileSetCommit).
// Entry points: BackupProject, BackupUnsavedProject, RecoverBackupFolder.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

// mode 1 after an open and from the automatic check, 2 after a save (rotates the
// archives and writes archive 1), 3 at exit; only mode 2 touches a file. A
// backup that could not be made is told in one Warning with the system's
// reason; the open project's file name is the same afterwards.
void BackupProject(int16_t mode);
// Mode 2's backup for a command that writes through the save but saves no
// project file (a deletion's working copy), which tells it in its own words:
// shows nothing, and gives "" when made, else "A backup of the project in
// <folder>/backup could not be made: <the system's reason>."
std::string BackupUnsavedProject();
// At start: finishes or drops a rotation that a killed program left part-way
// and removes the temporary files it left in backup/.
void RecoverBackupFolder();

}  // namespace tw
