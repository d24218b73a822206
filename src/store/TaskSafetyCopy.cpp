#include "store/TaskSafetyCopy.h"

#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "platform/Services.h"
#include "store/RecordFile.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <vector>

namespace tw {

namespace {

constexpr const char* kSafetyCopyName = "pback1.dat";

}  // namespace

bool BackupTasks()
{
    RecordFile copy;
    bool written = copy.Open(ProgramPath(kSafetyCopyName), TaskRecord::kLength);
    // Emptied first: records of an earlier copy must never be restored as this one.
    written = written && copy.Truncate() && CopyStoreTaskRecords(g_StoreFiles.tasks, copy);
    if (!written && copy.IsOpen()) copy.Truncate();
    copy.Close();
    if (!written)
        ShowMessage("Cannot Write the Safety Copy of the Tasks (pback1.dat).\r\nThe Change Was Not Made.", kOkOnly,
                    "Error");
    return written;
}

bool RestoreTasks()
{
    RecordFile copy;
    if (!copy.Open(ProgramPath(kSafetyCopyName), TaskRecord::kLength) || copy.RecordCount() < HighestStoreTask()) {
        ShowMessage("Cannot Read the Safety Copy of the Tasks (pback1.dat).\r\nThe Tasks Were Not Restored.", kOkOnly,
                    "Error");
        return false;
    }
    return CopyStoreTaskRecords(copy, g_StoreFiles.tasks);
}

}  // namespace tw
