#include "project/SubprojectMerge.h"

#include "schedule/TaskLinks.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

SubprojectTotals SumSubprojectCounts()
{
    SubprojectTotals totals;
    for (int s = 1; s <= g_SubprojectCount; ++s) {
        totals.tasks += g_Subprojects[static_cast<size_t>(s)].TaskCount;
        totals.rows += g_Subprojects[static_cast<size_t>(s)].RowCount;
    }
    return totals;
}

std::vector<int> MergedTaskOffsets()
{
    std::vector<int> offsets(static_cast<size_t>(g_SubprojectCount) + 1, 0);
    for (int s = 2; s <= g_SubprojectCount; ++s)
        offsets[static_cast<size_t>(s)] = offsets[static_cast<size_t>(s - 1)] + StoredTaskCount(s - 1);
    return offsets;
}

int16_t MergedLinkCode(int ownerSubproject, int16_t code, const std::vector<int>& taskOffsets)
{
    if (code <= 0) return code;
    if (LinkedRecord(ownerSubproject, code) == 0) return 0;
    const int subproject = LinkCodeSubproject(ownerSubproject, code);
    const int task = code < kFirstInterlockCode ? code : code - kStoreBlock * subproject;
    return static_cast<int16_t>(task + taskOffsets[static_cast<size_t>(subproject)]);
}

namespace {

// Slots 6 (levelling link, rebuilt by every levelling run) and 7 (scratch mark) stay as they are.
TaskLinksRecord MergedLinks(int ownerSubproject, TaskLinksRecord links, const std::vector<int>& taskOffsets)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot)
        links.Slot[static_cast<size_t>(slot)] =
            MergedLinkCode(ownerSubproject, links.Slot[static_cast<size_t>(slot)], taskOffsets);
    return links;
}

// Record by record: the copy stays within one file, from a block past subproject 1's into it.
void CopyWithinFile(RecordFile& file, long fromFirst, long toFirst, int count)
{
    std::vector<uint8_t> record(static_cast<size_t>(file.RecordLength()));
    for (int i = 0; i < count; ++i) {
        file.Read(fromFirst + i, record.data());
        file.Write(toFirst + i, record.data());
    }
}

void AppendSubproject(int s, int taskOffset, int rowOffset, const std::vector<int>& taskOffsets)
{
    const int tasks = StoredTaskCount(s);
    const int rows = g_Subprojects[static_cast<size_t>(s)].RowCount;
    for (int t = 1; t <= tasks; ++t) {
        TaskRecord task = GetTask(g_StoreFiles, StoreRecord(s, t));
        task.Row = static_cast<int16_t>(task.Row + rowOffset);
        PutTask(g_StoreFiles, taskOffset + t, task);
        PutLinks(g_StoreFiles, taskOffset + t, MergedLinks(s, GetLinks(g_StoreFiles, StoreRecord(s, t)), taskOffsets));
    }
    // Whole records as bytes: nothing else in them names a task or a row.
    CopyWithinFile(g_StoreFiles.rows, StoreRecord(s, 1), rowOffset + 1, rows);
    CopyWithinFile(g_StoreFiles.resources, StoreRecord(s, 1), taskOffset + 1, tasks);
    CopyWithinFile(g_StoreFiles.notes, StoreRecord(s, 1), taskOffset + 1, tasks);
}

}  // namespace

void AppendSubprojectsToFirst()
{
    const std::vector<int> taskOffsets = MergedTaskOffsets();
    // Subproject 1's own links first, while every code still reads against the counts before the merge.
    for (int t = 1; t <= StoredTaskCount(1); ++t)
        PutLinks(g_StoreFiles, t, MergedLinks(1, GetLinks(g_StoreFiles, t), taskOffsets));
    int rowOffset = g_Subprojects[1].RowCount;
    for (int s = 2; s <= g_SubprojectCount; ++s) {
        AppendSubproject(s, taskOffsets[static_cast<size_t>(s)], rowOffset, taskOffsets);
        rowOffset += g_Subprojects[static_cast<size_t>(s)].RowCount;
    }
}

}  // namespace tw
