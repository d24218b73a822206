#include "store/Paging.h"

#include "costs/Costs.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <vector>

namespace tw {

namespace {

// Whole records are copied as bytes: nothing in them is interpreted.
void CopyRecords(const RecordFile& from, long fromFirst, RecordFile& to, long toFirst, int count)
{
    std::vector<uint8_t> buffer(static_cast<size_t>(from.RecordLength()));
    for (int n = 0; n < count; ++n) {
        from.Read(fromFirst + n, buffer.data());
        to.Write(toFirst + n, buffer.data());
    }
}

void CopyTasks(const WorkFileSet& from, long fromFirst, WorkFileSet& to, long toFirst, int count)
{
    CopyRecords(from.tasks, fromFirst, to.tasks, toFirst, count);
    CopyRecords(from.notes, fromFirst, to.notes, toFirst, count);
    CopyRecords(from.links, fromFirst, to.links, toFirst, count);
    CopyRecords(from.resources, fromFirst, to.resources, toFirst, count);
}

}  // namespace

void LoadSubproject(int16_t& subproject)
{
    g_TaskCount = g_Subprojects[subproject].TaskCount;
    g_RowsInUse = g_Subprojects[subproject].RowCount;
    CopyTasks(g_StoreFiles, StoreRecord(subproject, 1), g_SubprojectFiles, 1, g_TaskCount);
    CopyRecords(g_StoreFiles.rows, StoreRecord(subproject, 1), g_SubprojectFiles.rows, 1, g_RowsInUse);
}

void StoreSubproject(int16_t& subproject)
{
    ComputeAllResourceLoads();
    g_Subprojects[subproject].TaskCount = g_TaskCount;
    g_Subprojects[subproject].RowCount = g_RowsInUse;
    CopyTasks(g_SubprojectFiles, 1, g_StoreFiles, StoreRecord(subproject, 1), g_TaskCount);
    CopyRecords(g_SubprojectFiles.rows, 1, g_StoreFiles.rows, StoreRecord(subproject, 1), g_RowsInUse);
}

}  // namespace tw
