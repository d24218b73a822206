// Paging one subproject between the project store and the edited set. Every
// piece of work that spans the whole project stores the edited subproject
// first and loads it again afterwards. Entry points: LoadSubproject, StoreSubproject.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace tw {

// Copies subproject s from the project store into the SubprojectWorkFiles and
// sets g_TaskCount and g_RowsInUse from its counts.
void LoadSubproject(int16_t& subproject);
// Recomputes the resource loads, then copies the SubprojectWorkFiles into s's
// block of the project store and records the counts.
void StoreSubproject(int16_t& subproject);
// What StoreSubproject recomputes the loads with: the costs model's
// ComputeAllResourceLoads, which the model's reset (project/ModelReset.h) puts here.
// The costs model sits above the store and pages subprojects itself, and the
// calendar model below it stores them too, so the store reaches it only through
// this pointer, set before anything is stored.
extern void (*g_ResourceLoadsBeforeStore)();
// Before the return to the project list: the summary subproject (past the last)
// gives way to the one selected before it, loaded again; a subproject below 1
// becomes 1, and the current task is at least 1.
void SettleEditedSubproject();

// The subproject whose records the edited set and the store last held alike,
// with the counts and the generations of the ten work files at that moment:
// while neither file of a kind has changed, copying that kind either way would
// copy nothing new.
struct PagedSubproject {
    int16_t subproject = 0;   // 0: none
    int16_t tasks = 0, rows = 0;
    std::array<uint64_t, 10> generations{};
};
extern PagedSubproject g_PagedSubproject;

// A stamp of the project's records as a whole (tasks, outline rows, notes,
// links and assignments, the edited subproject's in the edited set, every
// other's in the store): it moves on every write of their files, and on a
// copy between the two sets that loses or overwrites what the other held,
// but not on a copy that only moves a subproject between them. A cache built
// from the records keeps while it reads the same stamp, however the
// subprojects were paged meanwhile. It is the newest generation at the change,
// so no two states of the records share a stamp in one run.
uint64_t ProjectRecordsStamp();
extern uint64_t g_ProjectRecordsStamp;
extern std::array<uint64_t, 10> g_ProjectRecordsSeen;   // the generations the stamp last took in
// Runs work, which rebuilds subproject s's block of the store and may page
// subprojects but writes no other record; where the block comes out byte for
// byte as it was and the edited set holds nothing unstored, the stamp stays.
void RebuildStoreBlock(int16_t subproject, const std::function<void()>& work);

void ResetPaging();

}  // namespace tw
