#include "planning/DurationEntry.h"

#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "store/TaskSafetyCopy.h"
#include "store/Workspace.h"

namespace tw {

void CommitDurationEntry(int16_t& flag)
{
    StoreSubproject(g_CurrentSubproject);
    if (!BackupTasks()) return;
    if (!RecalculateSchedule(flag)) RestoreTasks();
    LoadSubproject(g_CurrentSubproject);
}

}  // namespace tw
