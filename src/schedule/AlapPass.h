// The ALAP backward pass: after the forward pass every ALAP task that has
// predecessors moves as late as its successors allow. Owns the project finish.
// Entry points: FindProjectFinish, ScheduleAlapTasks, ScheduleAlapTask.
//
// A task with successors ends in the working slot just before the earliest start
// among them (a milestone lies in that start itself); a task without successors
// ends in the project's last slot. Its start lies its duration earlier. ASAP
// tasks and ALAP tasks without predecessors keep their forward dates. Tasks are
// placed successors first, so every bound is final when it is read.
#pragma once

#include "schedule/ScheduleNetwork.h"

#include <cstdint>

namespace tw {

extern double g_ProjectFinishDate;   // latest end of any task (days since 1899-12-30), set by FindProjectFinish
extern int16_t g_ProjectFinishSlot;  // the working slot of that end

// Sets the project finish from the ends of every task of every subproject.
void FindProjectFinish();
// True when every ALAP task could be placed; false on a loop among the links or a
// date that cannot be computed. Rewrites slot 7 of every task (-1 once placed).
bool ScheduleAlapTasks();
// Places one ALAP task of the store before its successors' earliest start, or at
// the project finish with noSuccessors -1. False, writing nothing, when a date
// cannot be computed.
bool ScheduleAlapTask(long record, int16_t noSuccessors);

// The pass on a network the forward pass has read and linked; writes nothing.
bool ScheduleAlapTasksIn(ScheduleNetwork& network);
void ResetAlapPassState();

}  // namespace tw
