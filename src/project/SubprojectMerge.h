// Merging every subproject of the project store into subproject 1: the records
// of the others are appended in subproject order and their links, interlocks
// included, become links within the one subproject. Entry points:
// MergedLinkCode, AppendSubprojectsToFirst.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

// Task and row totals of subprojects 1..g_SubprojectCount as g_Subprojects holds them.
struct SubprojectTotals {
    int tasks = 0, rows = 0;
};
SubprojectTotals SumSubprojectCounts();

// The offset of each subproject's tasks in the merged one (index 1..g_SubprojectCount):
// the task counts of the subprojects before it.
std::vector<int> MergedTaskOffsets();

// The code that a link of a task of ownerSubproject becomes in the merged
// subproject: a local code or an interlock naming task t of subproject s gives
// t + taskOffsets[s]. A code naming no task becomes 0, so that it cannot come
// to name a task of another subproject; 0 and marks below 0 stay as they are.
int16_t MergedLinkCode(int ownerSubproject, int16_t code, const std::vector<int>& taskOffsets);

// Appends the tasks, rows, notes, links and assignments of subprojects
// 2..g_SubprojectCount of the store to subproject 1's block, each task on its
// own row moved down by the rows before it, and rewrites every predecessor slot
// (1..5) of subproject 1's tasks, old and appended, with MergedLinkCode. The
// caller has stored the edited subproject and checked that the totals fit one
// subproject; g_Subprojects and g_SubprojectCount are left for it to set.
void AppendSubprojectsToFirst();

}  // namespace tw
