// The whole-project forward pass: every task of every subproject is placed
// finish-to-start after its predecessors, invalid predecessor codes are removed
// and logged (TASKERR.TXT), and a complete pass goes on to the critical path and
// the ALAP pass. Owns the learned visit order. Entry points: CalculateSchedule,
// ScheduleTaskForward.
//
// Tasks are visited in an order where every predecessor comes first, so one
// sweep places every task; the order is learned from each successful pass. Entry
// [1][2] of g_ScheduleOrder (store/Workspace.h) is the mark that the project file
// reader, File New and the importers clear to ask for a new order.
#pragma once

#include <cstdint>
#include <vector>

namespace tw {

extern std::vector<int32_t> g_LearnedOrder;   // store records in the order the last complete pass placed them
extern int16_t g_ScheduleOrderTotal;          // task total g_LearnedOrder was learned for; 0 forces a new order

// True when every task of every subproject was placed and the ALAP pass placed
// every ALAP task; false on a loop among the links or a date that cannot be
// computed. Tasks placed before a failure keep their new dates, so a caller that
// gets false restores its safety copy. The earliest stored start lowers
// g_ProjectStartDate and the latest stored end raises g_LatestTaskEnd first.
bool CalculateSchedule();
// Places one task of the store by its predecessors; with noPredecessors -1 it
// keeps its stored start and only its end, progress point and Late follow. False,
// writing nothing, when a date cannot be computed.
bool ScheduleTaskForward(long record, int16_t noPredecessors);

// Empties the learned order.
void ResetForwardPassState();

}  // namespace tw
