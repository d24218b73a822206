#include "store/Paging.h"

#include "costs/Costs.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

PagedSubproject g_PagedSubproject;

void ResetPaging() { g_PagedSubproject = PagedSubproject{}; }

namespace {

// The five kinds of records, in the order of PagedSubproject::generations (the
// edited set's five, then the store's five).
constexpr RecordFile WorkFileSet::* kKinds[5] = {&WorkFileSet::tasks, &WorkFileSet::rows, &WorkFileSet::notes,
                                                 &WorkFileSet::links, &WorkFileSet::resources};

std::array<uint64_t, 10> WorkFileGenerations()
{
    std::array<uint64_t, 10> generations{};
    for (size_t k = 0; k < 5; ++k) {
        generations[k] = (g_SubprojectFiles.*kKinds[k]).Generation();
        generations[5 + k] = (g_StoreFiles.*kKinds[k]).Generation();
    }
    return generations;
}

// Copies subproject s between the two sets, kind by kind; a kind whose two
// files neither side changed since they were last made alike for s with these
// counts is not copied again, so that its store file is left unchanged (an edit
// of the task records does not rewrite the 9702-byte assignment records, nor
// make the passes that keep what they read of them read it all again). A copy
// that fails leaves nothing remembered as alike.
// Whole records are copied as bytes: nothing in them is interpreted.
void CopyWhereUnlike(const WorkFileSet& from, long fromFirst, WorkFileSet& to, long toFirst, int16_t subproject)
{
    const PagedSubproject& paged = g_PagedSubproject;
    const bool sameBlock = paged.subproject == subproject && paged.tasks == g_TaskCount && paged.rows == g_RowsInUse;
    const std::array<uint64_t, 10> now = WorkFileGenerations();
    bool copied = true;
    for (size_t k = 0; k < 5; ++k) {
        if (sameBlock && now[k] == paged.generations[k] && now[5 + k] == paged.generations[5 + k]) continue;
        const int count = kKinds[k] == &WorkFileSet::rows ? g_RowsInUse : g_TaskCount;
        copied = (to.*kKinds[k]).CopyRecords(from.*kKinds[k], fromFirst, toFirst, count) && copied;
    }
    g_PagedSubproject = PagedSubproject{};
    if (copied) g_PagedSubproject = PagedSubproject{subproject, g_TaskCount, g_RowsInUse, WorkFileGenerations()};
}

}  // namespace

void LoadSubproject(int16_t& subproject)
{
    g_TaskCount = g_Subprojects[subproject].TaskCount;
    g_RowsInUse = g_Subprojects[subproject].RowCount;
    CopyWhereUnlike(g_StoreFiles, StoreRecord(subproject, 1), g_SubprojectFiles, 1, subproject);
}

void StoreSubproject(int16_t& subproject)
{
    ComputeAllResourceLoads();
    g_Subprojects[subproject].TaskCount = g_TaskCount;
    g_Subprojects[subproject].RowCount = g_RowsInUse;
    CopyWhereUnlike(g_SubprojectFiles, 1, g_StoreFiles, StoreRecord(subproject, 1), subproject);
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
