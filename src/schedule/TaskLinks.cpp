#include "schedule/TaskLinks.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "platform/Services.h"
#include "schedule/ScheduleNetwork.h"
#include "store/RecordFile.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <numeric>

namespace tw {

namespace {

constexpr const char* kLinkSafetyCopyName = "tback1.dat";

}  // namespace

int LinkSlotLimit() { return g_ResourceLevelling == -1 ? kLevellingSlot : kLastPredecessorSlot; }

int SubprojectTaskCount(int subproject) { return StoredTaskCount(subproject); }

long LinkedRecord(int ownerSubproject, int16_t code)
{
    if (code <= 0) return 0;
    if (code < kFirstInterlockCode)
        return code <= SubprojectTaskCount(ownerSubproject) ? StoreRecord(ownerSubproject, code) : 0;
    const int subproject = LinkCodeSubproject(ownerSubproject, code);
    const long record = code - kStoreBlock;
    return record <= StoreRecord(subproject, SubprojectTaskCount(subproject)) ? record : 0;
}

int LinkCodeSubproject(int ownerSubproject, int16_t code)
{
    return code >= kFirstInterlockCode ? (code - 1) / kStoreBlock : ownerSubproject;
}

int16_t LinkCodeFor(int ownerSubproject, long record)
{
    const long own = record - StoreRecord(ownerSubproject, 0);
    return static_cast<int16_t>(own >= 1 && own <= kStoreBlock ? own : record + kStoreBlock);
}

// Kahn's order over slots 1..5 marks exactly the tasks that the old repeated
// sweeps marked: those whose every predecessor chain ends without a loop.
bool CheckLinksAcyclic()
{
    ScheduleNetwork network = ReadScheduleNetwork(NetworkFields::LinksOnly);
    LinkScheduleNetwork(network, kLastPredecessorSlot);
    std::vector<int32_t> everyTask(static_cast<size_t>(network.Size()));
    std::iota(everyTask.begin(), everyTask.end(), 0);
    const std::vector<int32_t> order = TopologicalOrder(network, everyTask);
    for (NetworkTask& task : network.tasks) task.links.Slot[kMarkSlot] = 0;
    for (int32_t i : order) network.tasks[static_cast<size_t>(i)].links.Slot[kMarkSlot] = -1;
    WriteScheduleChanges(network);
    return order.size() == network.tasks.size();
}

long TaskOnLinkLoop()
{
    ScheduleNetwork network = ReadScheduleNetwork(NetworkFields::LinksOnly);
    LinkScheduleNetwork(network, kLastPredecessorSlot);
    std::vector<int32_t> everyTask(static_cast<size_t>(network.Size()));
    std::iota(everyTask.begin(), everyTask.end(), 0);
    std::vector<char> ordered(everyTask.size(), 0);
    for (int32_t i : TopologicalOrder(network, everyTask)) ordered[static_cast<size_t>(i)] = 1;
    const auto left = std::find(ordered.begin(), ordered.end(), 0);
    if (left == ordered.end()) return 0;
    // A task left out of the order waits on a predecessor that is left out too.
    // Walking back through such predecessors must come round to a task already
    // passed, and that task lies on the loop.
    int32_t i = static_cast<int32_t>(left - ordered.begin());
    std::vector<char> passed(ordered.size(), 0);
    while (!passed[static_cast<size_t>(i)]) {
        passed[static_cast<size_t>(i)] = 1;
        for (int32_t k = network.predecessorBegin[i]; k < network.predecessorBegin[i + 1]; ++k)
            if (!ordered[static_cast<size_t>(network.predecessors[k])]) {
                i = network.predecessors[k];
                break;
            }
    }
    return network.tasks[static_cast<size_t>(i)].record;
}

bool BackupLinks()
{
    RecordFile copy;
    bool written = copy.Open(ProgramPath(kLinkSafetyCopyName), TaskLinksRecord::kLength);
    // Emptied first: records of an earlier copy must never be restored as this one.
    written = written && copy.Truncate() && CopyStoreTaskRecords(g_StoreFiles.links, copy);
    if (!written && copy.IsOpen()) copy.Truncate();
    return written;
}

bool RestoreLinks()
{
    RecordFile copy;
    if (!copy.Open(ProgramPath(kLinkSafetyCopyName), TaskLinksRecord::kLength) ||
        copy.RecordCount() < HighestStoreTask())
        return false;
    return CopyStoreTaskRecords(copy, g_StoreFiles.links);
}

void ShowCircularLinkRefusal()
{
    // Lines broken by a lone CR, the second starting with a blank: kept as the program shows it.
    ShowMessage("Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop", kOkOnly, "Error");
}

}  // namespace tw
