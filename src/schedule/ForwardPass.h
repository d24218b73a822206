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

#include "schedule/ScheduleNetwork.h"

#include <cstdint>
#include <vector>

namespace tw {

extern std::vector<int32_t> g_LearnedOrder;   // store records in the order the last complete pass placed them
extern int16_t g_ScheduleOrderTotal;          // task total g_LearnedOrder was learned for; 0 forces a new order

// The network of the last complete pass, its lists and its order, kept while the
// link file, the task counts and the slot limit are as they were then: the next
// pass reads only the tasks' scheduling fields again. Its order is taken again
// while g_LearnedOrder is still the one learned from it.
struct KeptScheduleNetwork {
    uint64_t linksGeneration = 0;    // of the link file the network was read from; 0: nothing kept
    // Of the task file when the network's scheduling fields were last the file's
    // own (the pass wrote its changes and nothing else wrote since); 0: read them again.
    uint64_t fieldsGeneration = 0;
    int slotLimit = 0;
    std::vector<int> taskCounts;     // per subproject 1..g_SubprojectCount (entry 0 unused)
    ScheduleNetwork network;
    std::vector<int32_t> order;      // network task indices, every predecessor first
    std::vector<int32_t> learnedOrder;   // g_LearnedOrder as the pass left it
    std::vector<char> hadPredecessors;   // per task: holds a predecessor code
};
extern KeptScheduleNetwork g_KeptScheduleNetwork;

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

// Empties the learned order and the kept network.
void ResetForwardPassState();

}  // namespace tw
