/*
 * Runs the backward pass for ALAP tasks over a ScheduleNetwork, whose successor and predecessor
 * lists are stored as flat arrays with begin offsets per task. PlaceFromTheStart first computes
 * the project finish, keeps the forward dates of ASAP tasks and of ALAP tasks without
 * predecessors, and collects the rest. Those are then placed in reverse topological order: a task
 * is ready once all its successors are placed, and placing it frees its predecessors. Slot
 * kMarkSlot of each task's links records the state, -1 for placed and 0 for pending. The project
 * finish lives in two globals that later passes read.
 */
#include "schedule/AlapPass.h"

#include "schedule/TaskLinks.h"
#include "schedule/TaskPlacement.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <vector>

namespace tw {

double g_ProjectFinishDate = 0;
int16_t g_ProjectFinishSlot = 0;

namespace {

// A zero asap field marks the task as ALAP.
bool IsAlap(const ScheduleFields& task) { return task.asap == 0; }

bool StartsEarlier(const ScheduleFields& task, double date, int16_t slot)
{
    return task.startDate < date || (task.startDate == date && task.startSlot < slot);
}

void TakeLaterFinish(const ScheduleFields& f)
{
    if (f.endDate > g_ProjectFinishDate || (f.endDate == g_ProjectFinishDate && f.endSlot > g_ProjectFinishSlot)) {
        g_ProjectFinishDate = f.endDate;
        g_ProjectFinishSlot = f.endSlot;
    }
}

void FindProjectFinishIn(const ScheduleNetwork& network)
{
    // Starting from the project start at slot 0 means tasks ending before the start never lower
    // the finish.
    g_ProjectFinishDate = g_ProjectStartDate;
    g_ProjectFinishSlot = 0;
    for (const NetworkTask& task : network.tasks) TakeLaterFinish(task.fields);
}

int SuccessorCount(const ScheduleNetwork& network, int i)
{
    // Begin arrays hold one more entry than there are tasks, so entry i + 1 ends task i's list.
    return network.successorBegin[i + 1] - network.successorBegin[i];
}
int PredecessorCount(const ScheduleNetwork& network, int i)
{
    return network.predecessorBegin[i + 1] - network.predecessorBegin[i];
}

// The end of an ALAP task: its successors' earliest start, one working slot
// earlier unless it is a milestone; the project finish itself without successors.
bool PlaceAlapTask(ScheduleNetwork& network, int i, bool noSuccessors, double referenceDay)
{
    NetworkTask& task = network.tasks[static_cast<size_t>(i)];
    // The bound starts at the project finish; any successor starting earlier replaces it. For
    // example, successors at day 10 slot 3 and day 9 slot 5 leave day 9 slot 5.
    double date = g_ProjectFinishDate;
    int16_t slot = g_ProjectFinishSlot;
    if (!noSuccessors) {
        for (int32_t k = network.successorBegin[i]; k < network.successorBegin[i + 1]; ++k) {
            const ScheduleFields& successor = network.tasks[static_cast<size_t>(network.successors[k])].fields;
            if (StartsEarlier(successor, date, slot)) {
                date = successor.startDate;
                slot = successor.startSlot;
            }
        }
        // A non-milestone ends one working slot before that bound; if that slot cannot be
        // computed, the task is left unplaced and the call returns false.
        if (!task.fields.IsMilestone() && !OneWorkingSlotBefore(date, slot)) return false;
    }
    return PlaceBackward(task.fields, date, slot, task.percent, referenceDay);
}

// One sweep: the project finish, counted from the project start as it stood;
// ASAP tasks and ALAP tasks without predecessors are placed from the start and
// lower the project start when they begin before it. The other tasks are
// returned, to be placed late.
std::vector<int32_t> PlaceFromTheStart(ScheduleNetwork& network, std::vector<char>& placed)
{
    // The finish is recomputed from every task's current end while the start may still be lowered
    // in the same loop.
    g_ProjectFinishDate = g_ProjectStartDate;
    g_ProjectFinishSlot = 0;
    std::vector<int32_t> late;
    for (int i = 0; i < network.Size(); ++i) {
        NetworkTask& task = network.tasks[static_cast<size_t>(i)];
        TakeLaterFinish(task.fields);
        // Tasks with predecessors that are ALAP wait for the backward pass; all others count as
        // placed now.
        placed[static_cast<size_t>(i)] = !IsAlap(task.fields) || PredecessorCount(network, i) == 0;
        task.links.Slot[kMarkSlot] = placed[static_cast<size_t>(i)] ? -1 : 0;
        if (!placed[static_cast<size_t>(i)]) late.push_back(i);
        // g_ProjectStartDate can only move earlier here.
        if (task.fields.startDate < g_ProjectStartDate) g_ProjectStartDate = task.fields.startDate;
    }
    return late;
}

}  // namespace

void ResetAlapPassState()
{
    g_ProjectFinishDate = 0;
    g_ProjectFinishSlot = 0;
}

void FindProjectFinish()
{
    ScheduleNetwork network = ReadScheduleNetwork(NetworkFields::WithTaskFields);
    FindProjectFinishIn(network);
}

// A task waits until every successor is placed; placing it frees its predecessors.
bool ScheduleAlapTasksIn(ScheduleNetwork& network)
{
    std::vector<char> placed(network.tasks.size(), 0);
    const std::vector<int32_t> late = PlaceFromTheStart(network, placed);
    // waiting[i] counts i's successors not yet placed; a task with none pending is ready at once.
    std::vector<int32_t> waiting(network.tasks.size(), 0), ready;
    for (int32_t i : late) {
        for (int32_t k = network.successorBegin[i]; k < network.successorBegin[i + 1]; ++k)
            waiting[static_cast<size_t>(i)] += !placed[static_cast<size_t>(network.successors[k])];
        if (waiting[static_cast<size_t>(i)] == 0) ready.push_back(i);
    }
    const double referenceDay = LateReferenceDay();
    bool datesPlaced = true;
    // ready grows while it is read, so the index loop also covers tasks appended during the sweep.
    for (size_t next = 0; next < ready.size(); ++next) {
        const int32_t i = ready[next];
        // The call comes first in the &&, so every ready task is still placed after an earlier
        // failure.
        datesPlaced = PlaceAlapTask(network, i, SuccessorCount(network, i) == 0, referenceDay) && datesPlaced;
        placed[static_cast<size_t>(i)] = 1;
        network.tasks[static_cast<size_t>(i)].links.Slot[kMarkSlot] = -1;
        for (int32_t k = network.predecessorBegin[i]; k < network.predecessorBegin[i + 1]; ++k) {
            const int32_t p = network.predecessors[k];
            // Placed predecessors never had a waiting count, so they are skipped rather than
            // decremented.
            if (!placed[static_cast<size_t>(p)] && --waiting[static_cast<size_t>(p)] == 0) ready.push_back(p);
        }
    }
    // A task still unplaced here never had all its successors placed, which happens only when
    // links form a loop.
    for (char done : placed)
        if (!done) return false;
    return datesPlaced;
}

bool ScheduleAlapTasks()
{
    ScheduleNetwork network = ReadScheduleNetwork(NetworkFields::WithTaskFields);
    LinkScheduleNetwork(network, LinkSlotLimit());
    const bool placed = ScheduleAlapTasksIn(network);
    // Changes are written even when the pass returns false, so tasks placed before a failure keep
    // their new dates.
    WriteScheduleChanges(network);
    return placed;
}

bool ScheduleAlapTask(long record, int16_t noSuccessors)
{
    ScheduleNetwork network = ReadScheduleNetwork(NetworkFields::WithTaskFields);
    LinkScheduleNetwork(network, LinkSlotLimit());
    const int i = network.IndexOf(record);
    // A noSuccessors of -1 (true) ignores the successors and ends the task at the project finish;
    // an unknown record also returns false without writing.
    if (i < 0 || !PlaceAlapTask(network, i, noSuccessors == -1, LateReferenceDay())) return false;
    WriteScheduleChanges(network);
    return true;
}

}  // namespace tw
