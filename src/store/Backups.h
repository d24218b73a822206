// The ten backup archives: every save leaves a copy of the project in
// backup/tk_archive_1.prm (with its .rsc) under the program folder, after the
// older archives moved one place on (archive 10, the oldest, is dropped).
// Shared by every project the program saves. Entry point: BackupProject.
#pragma once

#include <cstdint>

namespace tw {

// Mode 2 (after a save) rotates the archives and writes archive 1; modes 1 (after
// an open, the automatic check) and 3 (at exit) leave every file alone. Nothing
// is reported; the open project's file name is the same afterwards.
void BackupProject(int16_t mode);

}  // namespace tw
