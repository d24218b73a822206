#include "store/Paging.h"

#include "costs/Costs.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

PagedSubproject g_PagedSubproject;

void ResetPaging() { g_PagedSubproject = PagedSubproject{}; }

namespace {

// Whole records are copied as bytes: nothing in them is interpreted.
void CopyTasks(const WorkFileSet& from, long fromFirst, WorkFileSet& to, long toFirst, int count)
{
    to.tasks.CopyRecords(from.tasks, fromFirst, toFirst, count);
    to.notes.CopyRecords(from.notes, fromFirst, toFirst, count);
    to.links.CopyRecords(from.links, fromFirst, toFirst, count);
    to.resources.CopyRecords(from.resources, fromFirst, toFirst, count);
}

void CopyRows(const WorkFileSet& from, long fromFirst, WorkFileSet& to, long toFirst, int count)
{
    to.rows.CopyRecords(from.rows, fromFirst, toFirst, count);
}

std::array<uint64_t, 10> WorkFileGenerations()
{
    std::array<uint64_t, 10> generations{};
    size_t i = 0;
    for (const WorkFileSet* set : {&g_SubprojectFiles, &g_StoreFiles})
        for (const RecordFile* file : {&set->tasks, &set->rows, &set->notes, &set->links, &set->resources})
            generations[i++] = file->Generation();
    return generations;
}

// True when the edited set already holds subproject s with these counts, exactly as the store does.
bool IsPagedAlike(int16_t subproject, int16_t tasks, int16_t rows)
{
    const PagedSubproject& paged = g_PagedSubproject;
    return paged.subproject == subproject && paged.tasks == tasks && paged.rows == rows &&
           paged.generations == WorkFileGenerations();
}

void RememberPagedAlike(int16_t subproject, int16_t tasks, int16_t rows)
{
    g_PagedSubproject = PagedSubproject{subproject, tasks, rows, WorkFileGenerations()};
}

}  // namespace

void LoadSubproject(int16_t& subproject)
{
    g_TaskCount = g_Subprojects[subproject].TaskCount;
    g_RowsInUse = g_Subprojects[subproject].RowCount;
    if (IsPagedAlike(subproject, g_TaskCount, g_RowsInUse)) return;
    CopyTasks(g_StoreFiles, StoreRecord(subproject, 1), g_SubprojectFiles, 1, g_TaskCount);
    CopyRows(g_StoreFiles, StoreRecord(subproject, 1), g_SubprojectFiles, 1, g_RowsInUse);
    RememberPagedAlike(subproject, g_TaskCount, g_RowsInUse);
}

void StoreSubproject(int16_t& subproject)
{
    ComputeAllResourceLoads();
    g_Subprojects[subproject].TaskCount = g_TaskCount;
    g_Subprojects[subproject].RowCount = g_RowsInUse;
    if (IsPagedAlike(subproject, g_TaskCount, g_RowsInUse)) return;
    CopyTasks(g_SubprojectFiles, 1, g_StoreFiles, StoreRecord(subproject, 1), g_TaskCount);
    CopyRows(g_SubprojectFiles, 1, g_StoreFiles, StoreRecord(subproject, 1), g_RowsInUse);
    RememberPagedAlike(subproject, g_TaskCount, g_RowsInUse);
}

void SettleEditedSubproject()
{
    if (g_CurrentSubproject > g_SubprojectCount) {
        g_CurrentSubproject = g_LastSubproject;
        LoadSubproject(g_CurrentSubproject);
        g_CurrentTask = 1;
    }
    if (g_CurrentSubproject < 1) {
        g_CurrentSubproject = 1;
        g_CurrentTask = 1;
    }
    if (g_CurrentTask == 0) g_CurrentTask = 1;
}

}  // namespace tw
