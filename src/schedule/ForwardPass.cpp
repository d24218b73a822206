#include "schedule/ForwardPass.h"

#include "schedule/AlapPass.h"
#include "schedule/CriticalPath.h"
#include "schedule/LevelledStarts.h"
#include "schedule/PredecessorLog.h"
#include "schedule/ScheduleNetwork.h"
#include "schedule/TaskLinks.h"
#include "schedule/TaskPlacement.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <string>

namespace tw {

std::vector<int32_t> g_LearnedOrder;
int16_t g_ScheduleOrderTotal = 0;
KeptScheduleNetwork g_KeptScheduleNetwork;

namespace {

// ---- the visit order ----

bool IsOrderMarkCleared() { return g_ScheduleOrder.size() > 1 && g_ScheduleOrder[1][2] == 0; }

void SetOrderMark()
{
    if (g_ScheduleOrder.size() > 1) g_ScheduleOrder[1][2] = -1;
}

// The learned order when it still belongs to this project, then any task it
// lacks; otherwise subprojects ascending and tasks ascending within each.
std::vector<int32_t> VisitOrder(const ScheduleNetwork& network)
{
    const size_t total = network.tasks.size();
    const bool learned = g_ScheduleOrderTotal == static_cast<int16_t>(total) && g_LearnedOrder.size() == total &&
                         !IsOrderMarkCleared();
    std::vector<int32_t> order;
    order.reserve(total);
    std::vector<char> taken(total, 0);
    if (learned)
        for (int32_t record : g_LearnedOrder) {
            const int index = network.IndexOf(record);
            if (index >= 0 && !taken[static_cast<size_t>(index)]) {
                taken[static_cast<size_t>(index)] = 1;
                order.push_back(index);
            }
        }
    for (size_t i = 0; i < total; ++i)
        if (!taken[i]) order.push_back(static_cast<int32_t>(i));
    g_ScheduleOrderTotal = static_cast<int16_t>(total);
    return order;
}

void LearnOrder(const ScheduleNetwork& network, const std::vector<int32_t>& order)
{
    g_LearnedOrder.clear();
    for (int32_t i : order)
        g_LearnedOrder.push_back(static_cast<int32_t>(network.tasks[static_cast<size_t>(i)].record));
    SetOrderMark();
}

// ---- before the pass ----

void TakeProjectSpan(const ScheduleNetwork& network)
{
    for (const StoredTask& task : network.stored) {
        if (task.fields.startDate < g_ProjectStartDate) g_ProjectStartDate = task.fields.startDate;
        if (task.fields.endDate > g_LatestTaskEnd) g_LatestTaskEnd = task.fields.endDate;
    }
}

bool HasPositiveCode(const TaskLinksRecord& links, int slotLimit)
{
    for (int m = kFirstPredecessorSlot; m <= slotLimit; ++m)
        if (links.Slot[m] > 0) return true;
    return false;
}

// Slots 1..5 close up over a removed code; the levelling slot is simply emptied.
void RemoveCode(TaskLinksRecord& links, int m)
{
    if (m == kLevellingSlot) {
        links.Slot[m] = 0;
        return;
    }
    for (int k = m; k < kLastPredecessorSlot; ++k) links.Slot[k] = links.Slot[k + 1];
    links.Slot[kLastPredecessorSlot] = 0;
}

// The predecessor lists hold one entry per valid code, so a task holds an
// invalid code exactly when it holds more codes than predecessors.
bool HasInvalidCode(const ScheduleNetwork& network, size_t i, int slotLimit)
{
    int codes = 0;
    for (int m = kFirstPredecessorSlot; m <= slotLimit; ++m) codes += network.tasks[i].links.Slot[m] != 0;
    return codes > network.predecessorBegin[i + 1] - network.predecessorBegin[i];
}

// Removes the invalid codes of one task; the task is logged once, under the
// subproject its first invalid code pointed into.
void RemoveInvalidCodes(const ScheduleNetwork& network, NetworkTask& task, int slotLimit,
                        std::vector<std::string>& rows)
{
    bool logged = false;
    for (int m = kFirstPredecessorSlot; m <= slotLimit;) {
        const int16_t code = task.links.Slot[m];
        if (code == 0 || network.LinkedIndex(task.subproject, code) >= 0) {
            ++m;
            continue;
        }
        if (!logged)
            rows.push_back(PredecessorLogRow(GetTask(g_StoreFiles, task.record).Name,
                                             LinkCodeSubproject(task.subproject, code)));
        logged = true;
        RemoveCode(task.links, m);
        // The slot now holds the next code, which is examined in turn.
        if (m >= kLastPredecessorSlot) ++m;
    }
}

// Which tasks had any predecessor code before the removals: a task whose every
// code was invalid still starts at the project start in this pass. The tasks
// are looked at in the order of the network; only those with an invalid code
// are then taken in visit order, which is the order of the log. The network is
// linked first; the removals leave its lists as they are.
std::vector<char> RemoveInvalidPredecessors(ScheduleNetwork& network, const std::vector<int32_t>& visit, int slotLimit)
{
    std::vector<char> hadPredecessors(network.tasks.size(), 0), hasInvalid(network.tasks.size(), 0);
    bool anyInvalid = false;
    for (size_t i = 0; i < network.tasks.size(); ++i) {
        hadPredecessors[i] = HasPositiveCode(network.tasks[i].links, slotLimit);
        hasInvalid[i] = HasInvalidCode(network, i, slotLimit);
        anyInvalid = anyInvalid || hasInvalid[i];
    }
    if (!anyInvalid) return hadPredecessors;
    std::vector<std::string> rows;
    for (int32_t i : visit)
        if (hasInvalid[static_cast<size_t>(i)])
            RemoveInvalidCodes(network, network.tasks[static_cast<size_t>(i)], slotLimit, rows);
    if (!rows.empty()) WritePredecessorLog(rows);
    return hadPredecessors;
}

// ---- the kept network ----

std::vector<int> TaskCounts()
{
    std::vector<int> counts(static_cast<size_t>(std::max<int>(g_SubprojectCount, 0)) + 1, 0);
    for (int s = 1; s <= g_SubprojectCount; ++s) counts[static_cast<size_t>(s)] = SubprojectTaskCount(s);
    return counts;
}

bool IsKeptNetworkCurrent(const KeptScheduleNetwork& kept, int slotLimit, const std::vector<int>& taskCounts)
{
    const RecordFile& links = g_StoreFiles.links;
    return kept.linksGeneration != 0 && links.IsOpen() && kept.linksGeneration == links.Generation() &&
           kept.slotLimit == slotLimit && kept.taskCounts == taskCounts;
}

// Visiting in an order this pass made gives that order again: the tasks without
// predecessors, which lead it, come in the same order, and the rest follow them
// as they did.
bool IsKeptOrderCurrent(const KeptScheduleNetwork& kept)
{
    const size_t total = kept.network.tasks.size();
    return kept.order.size() == total && g_ScheduleOrderTotal == static_cast<int16_t>(total) &&
           !IsOrderMarkCleared() && g_LearnedOrder == kept.learnedOrder;
}

// Every write to the task file, ours included, bumps its generation: while it
// is the one the last pass left, the kept fields are what the file holds.
bool AreKeptFieldsCurrent(const KeptScheduleNetwork& kept)
{
    return kept.fieldsGeneration != 0 && g_StoreFiles.tasks.IsOpen() &&
           kept.fieldsGeneration == g_StoreFiles.tasks.Generation();
}

// The network afresh, or only the tasks' fields of the kept one, or only their
// percents complete while the task file is as the last pass left it. True when
// its lists were kept.
bool ReadPassNetwork(KeptScheduleNetwork& pass, int slotLimit)
{
    std::vector<int> taskCounts = TaskCounts();
    const bool linked = IsKeptNetworkCurrent(pass, slotLimit, taskCounts);
    if (linked && AreKeptFieldsCurrent(pass)) RereadPercentComplete(pass.network);
    else if (linked) RereadScheduleFields(pass.network);
    else pass.network = ReadScheduleNetwork(NetworkFields::WithTaskFields);
    // Nothing is kept until the pass completes without writing a link record.
    pass.linksGeneration = 0;
    pass.fieldsGeneration = 0;
    pass.slotLimit = slotLimit;
    pass.taskCounts = std::move(taskCounts);
    return linked;
}

// ---- the pass ----

StartCandidate StartOf(const ScheduleNetwork& network, int32_t i, bool hasPredecessors)
{
    const NetworkTask& task = network.tasks[static_cast<size_t>(i)];
    if (!hasPredecessors) return StartCandidate{task.fields.startDate, task.fields.startSlot, 0};
    StartCandidate candidate{g_ProjectStartDate, 0, 0};
    for (int32_t k = network.predecessorBegin[i]; k < network.predecessorBegin[i + 1]; ++k)
        ConsiderPredecessor(candidate, network.tasks[static_cast<size_t>(network.predecessors[k])].fields);
    return candidate;
}

// Every task of the order is marked visited, the tasks left out (on or behind a
// loop) not visited. False when some task's dates could not be computed; that
// task keeps its old dates, which its successors then follow.
bool PlaceInOrder(ScheduleNetwork& network, const std::vector<int32_t>& order, const std::vector<char>& hadPredecessors)
{
    // An order shorter than the network leaves tasks out.
    if (order.size() != network.tasks.size())
        for (NetworkTask& task : network.tasks) task.links.Slot[kMarkSlot] = 0;
    const double referenceDay = LateReferenceDay();
    bool placed = true;
    for (int32_t i : order) {
        NetworkTask& task = network.tasks[static_cast<size_t>(i)];
        const StartCandidate start = StartOf(network, i, hadPredecessors[static_cast<size_t>(i)] != 0);
        if (!PlaceForward(task.fields, start, task.percent, referenceDay)) placed = false;
        task.links.Slot[kMarkSlot] = -1;
    }
    return placed;
}

// Links the network, removes its invalid codes and finds the order to place in.
void OrderPassNetwork(KeptScheduleNetwork& pass, int slotLimit, bool linked)
{
    const std::vector<int32_t> visit = VisitOrder(pass.network);
    // The lists hold the valid codes in slot order, which removing the invalid ones keeps.
    if (!linked) LinkScheduleNetwork(pass.network, slotLimit);
    pass.hadPredecessors = RemoveInvalidPredecessors(pass.network, visit, slotLimit);
    pass.order = TopologicalOrder(pass.network, visit);
}

// What the pass knew of the files when it began, to tell later whether they changed behind its back.
struct PassStamps {
    bool ordered = false;             // the kept order still fits the network read
    uint64_t linksGeneration = 0;     // of the link file as the pass read it
};

// Reads the network (or keeps the last one), takes the project's span and orders it where the order is stale.
PassStamps PreparePassNetwork(KeptScheduleNetwork& pass)
{
    const int slotLimit = LinkSlotLimit();
    const bool linked = ReadPassNetwork(pass, slotLimit);
    PassStamps stamps{.ordered = linked && IsKeptOrderCurrent(pass),
                      .linksGeneration = g_StoreFiles.links.Generation()};
    TakeProjectSpan(pass.network);
    if (!stamps.ordered) OrderPassNetwork(pass, slotLimit, linked);
    GiveBackStartsBeforeLevelling(pass.network, slotLimit);
    return stamps;
}

// Places every ordered task after its predecessors.
bool PlaceForward(KeptScheduleNetwork& pass)
{
    const bool placed = PlaceInOrder(pass.network, pass.order, pass.hadPredecessors);
    NoteLevelledStarts(pass.network);
    return placed;
}

// The order found is learned for the next pass; an order kept is marked as still good.
void KeepOrder(KeptScheduleNetwork& pass, bool ordered)
{
    if (ordered) {
        SetOrderMark();
        return;
    }
    LearnOrder(pass.network, pass.order);
    pass.learnedOrder = g_LearnedOrder;
}

// The marks are written to the task file behind the network's back: once they
// change, the fields are read again next time. True when no mark changed.
bool MarkCriticalPathInStore()
{
    const uint64_t tasksBeforeMarks = g_StoreFiles.tasks.Generation();
    MarkCriticalPath();
    return g_StoreFiles.tasks.Generation() == tasksBeforeMarks;
}

bool PlaceAlapTasks(ScheduleNetwork& network)
{
    const bool alapPlaced = ScheduleAlapTasksIn(network);
    NoteLevelledStarts(network);   // an ALAP task with a levelling link may have moved late
    WriteScheduleChanges(network);
    return alapPlaced;
}

// Written link records are kept no further: the file holds the kept links only when none was.
void KeepPassStamps(KeptScheduleNetwork& pass, const PassStamps& stamps, bool marksUnchanged)
{
    if (!g_StoreFiles.links.IsOpen() || g_StoreFiles.links.Generation() != stamps.linksGeneration) return;
    pass.linksGeneration = stamps.linksGeneration;
    if (marksUnchanged && g_StoreFiles.tasks.IsOpen()) pass.fieldsGeneration = g_StoreFiles.tasks.Generation();
}

}  // namespace

void ResetForwardPassState()
{
    g_LearnedOrder.clear();
    g_ScheduleOrderTotal = 0;
    g_KeptScheduleNetwork = KeptScheduleNetwork{};
}

bool CalculateSchedule()
{
    KeptScheduleNetwork& pass = g_KeptScheduleNetwork;
    const PassStamps stamps = PreparePassNetwork(pass);
    const bool placed = PlaceForward(pass);
    if (pass.order.size() != pass.network.tasks.size()) {   // a loop among the links left tasks unordered
        WriteScheduleChanges(pass.network);
        return false;
    }
    // The critical path is traced in the store over the current subproject's
    // tasks; the others are written once, with what the ALAP pass changes.
    WriteSubprojectScheduleChanges(pass.network, g_CurrentSubproject);
    KeepOrder(pass, stamps.ordered);
    const bool marksUnchanged = MarkCriticalPathInStore();
    const bool alapPlaced = PlaceAlapTasks(pass.network);
    KeepPassStamps(pass, stamps, marksUnchanged);
    return placed && alapPlaced;
}

bool ScheduleTaskForward(long record, int16_t noPredecessors)
{
    if (record < 1) return false;
    const ScheduleFields stored = ReadScheduleFields(g_StoreFiles, record);
    StartCandidate start{stored.startDate, stored.startSlot, 0};
    if (noPredecessors != -1) {
        start = StartCandidate{g_ProjectStartDate, 0, 0};
        const int owner = static_cast<int>((record - 1) / kStoreBlock) + 1;
        const TaskLinksRecord links = GetLinks(g_StoreFiles, record);
        for (int m = kFirstPredecessorSlot; m <= LinkSlotLimit(); ++m)
            if (const long predecessor = LinkedRecord(owner, links.Slot[m]))
                ConsiderPredecessor(start, ReadScheduleFields(g_StoreFiles, predecessor));
    }
    ScheduleFields placed = stored;
    if (!PlaceForward(placed, start, GetPercentComplete(g_StoreFiles, record), LateReferenceDay())) return false;
    WriteScheduleFields(g_StoreFiles, record, placed, stored);
    return true;
}

}  // namespace tw
