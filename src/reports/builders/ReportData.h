// Lookups the reports share: the list of resource or expenditure names that at
// least two task slots carry (the shared-name list), and the lookup of a task
// record by its task number. Owns g_AssignedResourceCount and
// g_AssignedResourceLimit with the names in g_AssignedResourceNames (store/Workspace.h).
// Entry points: CollectUsedResourceNames, IsNameInResourceNameList, FindTaskById,
// TaskNumberIndex.
#pragma once

#include "store/WorkFiles.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tw {

extern int16_t g_AssignedResourceCount;   // names in g_AssignedResourceNames(1..count), 0..100
extern int16_t g_AssignedResourceLimit;   // the most names a collection takes: 100

// The kinds of slot a collection reads.
constexpr int16_t kCollectExpenditures = -1;   // any other mode: resources (headcount)

// Which subprojects a collection reads.
enum class ReportNameScope { CurrentSubproject, AllSubprojects };

// Stores the edited subproject, then fills the list with every name (trimmed,
// compared exactly) that two or more slots of the kind carry in the subprojects
// of the scope, once, in the order of its first use (subprojects, tasks and
// slots ascending), at most 100 names: the first 100 in that order.
void CollectUsedResourceNames(int16_t mode, ReportNameScope scope);

// Stores the edited subproject, loads each subproject a text report covers in
// turn (every one, or only the edited one) and visits it, then loads the edited
// one again: the report leaves the subproject as it found it.
void ForEachReportedSubproject(bool allSubprojects, const std::function<void(int16_t)>& visit);
// The name as given (not trimmed) is one of the list's entries.
bool IsNameInResourceNameList(const std::string& name);

// The first task record 1..g_TaskCount of the edited subproject whose task
// number is the number; 0 when none has it.
int16_t FindTaskById(int16_t number);

// Task numbers to records of one subproject, built once, for reports that
// walk a project in task-number order: At(n) is what FindTaskById gives.
class TaskNumberIndex {
public:
    // Task records first .. first + count - 1 of a work file set; record numbers
    // are given back relative to first (1 = first).
    TaskNumberIndex(const WorkFileSet& set, long first, int count);
    int16_t At(int16_t number) const;
    // The records in task-number order, one per number that has a task: a
    // report walks these, so that a gap in the numbers reads no record and a
    // task numbered past the count is still listed.
    std::vector<int16_t> InNumberOrder() const;
    // The highest task number a record carries; 0 with none.
    int16_t Highest() const { return records_.empty() ? int16_t{0} : static_cast<int16_t>(records_.size() - 1); }

private:
    std::vector<int16_t> records_;   // by task number; 0 none
};

void ResetReportData();

}  // namespace tw
