/*
 * Gathers the names at least two slots share, walks the subprojects a text report covers, and maps
 * task numbers to task records. CollectUsedResourceNames fills g_AssignedResourceNames(1..count)
 * and g_AssignedResourceCount, which IsNameInResourceNameList reads later. Both it and
 * ForEachReportedSubproject store the edited subproject first, because the names are read from the
 * store files rather than from the loaded copy. ForEachReportedSubproject also switches
 * g_CurrentSubproject and loads each subproject in turn, then loads the remembered one again.
 */
#include "reports/builders/ReportData.h"

#include "app/Values.h"
#include "costs/AssignmentFields.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "store/Workspace.h"

#include <algorithm>
#include <unordered_map>

namespace tw {

int16_t g_AssignedResourceCount = 0;
int16_t g_AssignedResourceLimit = 100;

namespace {

struct NameUse {
    int uses = 0;
    size_t firstUse = 0;   // place in the visiting order
};

std::vector<int16_t> SubprojectsInScope(ReportNameScope scope)
{
    // With g_SubprojectCount 0, the all-subprojects scope gives an empty list and nothing is
    // counted.
    if (scope == ReportNameScope::CurrentSubproject) return {g_CurrentSubproject};
    std::vector<int16_t> subprojects;
    for (int16_t s = 1; s <= g_SubprojectCount; ++s) subprojects.push_back(s);
    return subprojects;
}

// One pass over the slots in visiting order counts each trimmed name and keeps
// its first use: a name is shared when it is used twice, and it takes its
// place in the list where it was first used, as a search for a second use
// from each candidate in turn would list it.
std::vector<std::string> SharedNamesInOrder(int16_t mode, ReportNameScope scope)
{
    // Any mode but kCollectExpenditures reads the resource slots.
    const EntryKind kind = mode == kCollectExpenditures ? EntryKind::Expenditure : EntryKind::Resource;
    std::unordered_map<std::string, NameUse> uses;
    std::vector<std::string> order;
    for (int16_t s : SubprojectsInScope(scope)) {
        const int tasks = StoredTaskCount(s);
        for (int t = 1; t <= tasks; ++t) {
            AssignmentFields slots(g_StoreFiles.resources, StoreRecord(s, t));
            const int count = slots.Count(kind);
            for (int k = 1; k <= count; ++k) {
                std::string name = Trim(slots.Name(kind, k));
                // For the names A, B, A, C, B, order becomes A, B, C with uses 2, 2 and 1, so the
                // shared list is A, B.
                NameUse& use = uses[name];
                if (use.uses++ == 0) {
                    use.firstUse = order.size();
                    order.push_back(std::move(name));
                }
            }
        }
    }
    std::vector<std::string> shared;
    for (const std::string& name : order)
        if (uses[name].uses >= 2) shared.push_back(name);
    return shared;
}

}  // namespace

void CollectUsedResourceNames(int16_t mode, ReportNameScope scope)
{
    // The limit is set back to 100 on every call.
    g_AssignedResourceLimit = 100;
    g_AssignedResourceCount = 0;
    StoreSubproject(g_CurrentSubproject);
    std::vector<std::string> shared = SharedNamesInOrder(mode, scope);
    // Index 0 of g_AssignedResourceNames is not used, so one place less than its size is free.
    const size_t limit = std::min<size_t>(static_cast<size_t>(g_AssignedResourceLimit), g_AssignedResourceNames.size() - 1);
    if (shared.size() > limit) shared.resize(limit);
    // Entries above the new count keep their old text. Readers stop at g_AssignedResourceCount.
    for (size_t i = 0; i < shared.size(); ++i) g_AssignedResourceNames[i + 1] = shared[i];
    g_AssignedResourceCount = static_cast<int16_t>(shared.size());
}

void ForEachReportedSubproject(bool allSubprojects, const std::function<void(int16_t)>& visit)
{
    const int16_t remembered = g_CurrentSubproject;
    StoreSubproject(g_CurrentSubproject);
    for (int16_t s = 1; s <= g_SubprojectCount; ++s) {
        // When the remembered subproject is outside 1..g_SubprojectCount, the edited-only walk
        // visits nothing.
        if (!allSubprojects && s != remembered) continue;
        g_CurrentSubproject = s;
        LoadSubproject(g_CurrentSubproject);
        visit(s);
    }
    // This restores the subproject even when visit changed g_CurrentSubproject.
    g_CurrentSubproject = remembered;
    LoadSubproject(g_CurrentSubproject);
}

bool IsNameInResourceNameList(const std::string& name)
{
    // The loop compares against 1..count only, exactly and untrimmed, so " A" does not match the
    // collected "A".
    const int16_t count = g_AssignedResourceCount;
    for (int16_t i = 1; i <= count; ++i)
        if (g_AssignedResourceNames[static_cast<size_t>(i)] == name) return true;
    return false;
}

int16_t FindTaskById(int16_t number) { return FindRecordByTaskNumber(number); }

TaskNumberIndex::TaskNumberIndex(const WorkFileSet& set, long first, int count)
{
    // Walking down means the lowest record is written last. If records 3 and 5 both carry number
    // 7, then 5 is set first and 3 overwrites it. Numbers below 1 are skipped.
    for (int t = count; t >= 1; --t) {   // the lowest record wins where two share a number
        const int16_t number = GetTask(set, first + t - 1).Number;
        if (number < 1) continue;
        // The vector grows to the highest number plus one, which is what Highest reads back.
        if (records_.size() <= static_cast<size_t>(number)) records_.resize(static_cast<size_t>(number) + 1, 0);
        records_[static_cast<size_t>(number)] = static_cast<int16_t>(t);
    }
}

int16_t TaskNumberIndex::At(int16_t number) const
{
    // Numbers below 1 or past the highest give 0, like an unused number.
    if (number < 1 || static_cast<size_t>(number) >= records_.size()) return 0;
    return records_[static_cast<size_t>(number)];
}

std::vector<int16_t> TaskNumberIndex::InNumberOrder() const
{
    std::vector<int16_t> records;
    // Ascending by number, with gaps skipped.
    for (int16_t record : records_)
        if (record != 0) records.push_back(record);
    return records;
}

void ResetReportData()
{
    g_AssignedResourceCount = 0;
    g_AssignedResourceLimit = 100;
}

}  // namespace tw
