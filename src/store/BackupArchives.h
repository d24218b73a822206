// The ten rotating backup archives of saved projects (backup/tk_archive_1..10).
// Entry point: BackupProject.
#pragma once

#include <cstdint>

namespace tw {

// mode 1 after an open and from the automatic check, 2 after a save (rotates the
// archives and writes archive 1), 3 at exit; only mode 2 touches a file.
void BackupProject(int16_t mode);

}  // namespace tw
