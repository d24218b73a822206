#include "store/TaskSafetyCopy.h"

#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "platform/Services.h"
#include "store/RecordFile.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

#include <filesystem>
#include <vector>

namespace tw {

uint64_t g_SafetyCopyGeneration = kNoSafetyCopy;
std::vector<int> g_SafetyCopyCounts;

namespace {

constexpr const char* kSafetyCopyName = "pback1.dat";

std::vector<int> StoredTaskCounts()
{
    std::vector<int> counts;
    for (int s = 1; s <= g_SubprojectCount; ++s) counts.push_back(StoredTaskCount(s));
    return counts;
}

void Stamp(bool copied)
{
    g_SafetyCopyGeneration = copied ? g_StoreFiles.tasks.Generation() : kNoSafetyCopy;
    g_SafetyCopyCounts = copied ? StoredTaskCounts() : std::vector<int>{};
}

// The file still holds every task record of the store as it stands: writing it again would change nothing.
bool CopyIsCurrent()
{
    // Generation 0 is a store not written since it was opened, whichever project it holds.
    if (g_SafetyCopyGeneration == 0 || g_SafetyCopyGeneration != g_StoreFiles.tasks.Generation() ||
        g_SafetyCopyCounts != StoredTaskCounts())
        return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(DiskName(ProgramPath(kSafetyCopyName)), error);
    return !error && size >= static_cast<std::uintmax_t>(HighestStoreTask()) * TaskRecord::kLength;
}

// Every subproject's records at their store record numbers, zeros between, in
// one system write: copied piece by piece, a copy costs an edit more than its
// recalculation.
bool WriteWholeCopy(RecordFile& copy)
{
    const long count = HighestStoreTask();
    std::vector<uint8_t> records(static_cast<size_t>(count) * TaskRecord::kLength, 0);
    for (int s = 1; s <= g_SubprojectCount; ++s) {
        const long first = StoreRecord(s, 1), tasks = StoredTaskCount(s);
        if (tasks > 0)
            g_StoreFiles.tasks.ReadRecords(first, tasks, records.data() + static_cast<size_t>(first - 1) * TaskRecord::kLength);
    }
    return copy.Replace(records.data(), count);
}

}  // namespace

void ResetSafetyCopyState() { Stamp(false); }

bool BackupTasks()
{
    if (CopyIsCurrent()) return true;
    Stamp(false);
    RecordFile copy;
    // The whole file replaced: records of an earlier copy must never be restored as this one.
    bool written = copy.Open(ProgramPath(kSafetyCopyName), TaskRecord::kLength) && WriteWholeCopy(copy);
    if (!written && copy.IsOpen()) copy.Truncate();
    copy.Close();
    if (!written)
        ShowMessage("Cannot Write the Safety Copy of the Tasks (pback1.dat).\r\nThe Change Was Not Made.", kOkOnly,
                    "Error");
    Stamp(written);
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
    bool restored = CopyStoreTaskRecords(copy, g_StoreFiles.tasks);
    // The store now holds what the copy holds.
    Stamp(restored);
    return restored;
}

}  // namespace tw
