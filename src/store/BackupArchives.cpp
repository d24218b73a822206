#include "store/BackupArchives.h"

namespace tw {

// Stand-in until the archives are built: no mode writes anything yet.
void BackupProject(int16_t) {}

}  // namespace tw
