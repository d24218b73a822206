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

// Calls `visit` with the store record number of every task of every subproject.
template <class Visit>
bool ForEachStoreTask(Visit visit)
{
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int n = 1; n <= g_Subprojects[s].TaskCount; ++n)
            if (!visit(StoreRecord(s, n))) return false;
    return true;
}

long HighestStoreTask()
{
    long highest = 0;
    ForEachStoreTask([&highest](long record) {
        highest = record;
        return true;
    });
    return highest;
}

bool CopyStoreTasks(const RecordFile& from, RecordFile& to)
{
    std::vector<uint8_t> buffer(TaskRecord::kLength);
    return ForEachStoreTask([&](long record) {
        from.Read(record, buffer.data());
        return to.Write(record, buffer.data());
    });
}

}  // namespace

bool BackupTasks()
{
    RecordFile copy;
    bool written = copy.Open(ProgramPath(kSafetyCopyName), TaskRecord::kLength);
    // Emptied first: records of an earlier copy must never be restored as this one.
    written = written && copy.Truncate() && CopyStoreTasks(g_StoreFiles.tasks, copy);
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
    return CopyStoreTasks(copy, g_StoreFiles.tasks);
}

}  // namespace tw
