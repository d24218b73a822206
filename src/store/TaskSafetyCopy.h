// The task safety copy pback1.dat in the program folder: every task record of
// the project store, at its store record number, taken before an edit of the
// store that a schedule run may reject, and written back when it does.
// Entry points: BackupTasks, RestoreTasks.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

// The generation of the store's task file that pback1.dat holds a copy of
// (kNoSafetyCopy when it holds none known), and the task count of each
// subproject then: a copy of an unchanged store is not written again.
constexpr uint64_t kNoSafetyCopy = UINT64_MAX;
extern uint64_t g_SafetyCopyGeneration;
extern std::vector<int> g_SafetyCopyCounts;
void ResetSafetyCopyState();

// Replaces pback1.dat with the task records of every subproject in the store.
// False, after telling the user, when the copy could not be written whole; the
// file then holds no records, and the caller must not make its change.
bool BackupTasks();
// Writes the records of pback1.dat back into the project store. False, after
// telling the user and changing nothing, when the file lacks them.
bool RestoreTasks();

}  // namespace tw
