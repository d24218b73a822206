#include "store/TaskSafetyCopy.h"

namespace tw {

// Stand-in until the project store's safety copies are built.
void BackupTasks() {}

}  // namespace tw
