// The starts that resource levelling took from tasks. A task without predecessors
// of its own keeps whatever start it has, so the start levelling gave it would
// stay after its levelling link went; levelled dates exist only while levelling
// is on. So the start a task had before levelling first moved it is kept here
// while the program runs, and every schedule pass gives it back once the task's
// levelling link is gone (cleared, removed as invalid, or unread with levelling
// off). Owns g_StartsBeforeLevelling. Entry points: RememberStartBeforeLevelling,
// GiveBackStartsBeforeLevelling, NoteLevelledStarts, ForgetStartsBeforeLevelling,
// DropStartBeforeLevelling.
#pragma once

#include "schedule/ScheduleNetwork.h"

#include <cstdint>
#include <map>

namespace tw {

struct StartBeforeLevelling {
    double date = 0;              // the start before levelling moved the task (days since 1899-12-30)
    int16_t slot = 0;             // its working slot
    double levelledDate = 0;      // the start the last pass gave the task
    int16_t levelledSlot = 0;
};
// By project-store record.
extern std::map<long, StartBeforeLevelling> g_StartsBeforeLevelling;

// Before levelling first links the task: keeps its present start from the store.
void RememberStartBeforeLevelling(long record);
// In a pass, before placing: each kept task whose levelling link is no longer
// read gets its kept start back, unless something else has moved it since the
// last pass; either way it is forgotten.
void GiveBackStartsBeforeLevelling(ScheduleNetwork& network, int slotLimit);
// After placing: the starts the pass gave the tasks still kept.
void NoteLevelledStarts(const ScheduleNetwork& network);
// A project opened or made new: none of its tasks was levelled.
void ForgetStartsBeforeLevelling();
// Task `task` of the subproject is deleted: its entry goes, the later tasks' move down with them.
void DropStartBeforeLevelling(int subproject, int16_t task);

}  // namespace tw
