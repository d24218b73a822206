/*
 * Keeps, per store record, two starts: the one a task had before levelling first moved it, and the
 * one the last pass gave it. RememberStartBeforeLevelling seeds both from the store, and
 * NoteLevelledStarts refreshes the second after each placement. Before the next placement,
 * GiveBackStartsBeforeLevelling compares the network's start with that second start to decide
 * whether to restore the first. DropStartBeforeLevelling renumbers the keys after a deletion.
 */
#include "schedule/LevelledStarts.h"

#include "schedule/TaskLinks.h"
#include "store/WorkFiles.h"

namespace tw {

std::map<long, StartBeforeLevelling> g_StartsBeforeLevelling;

void RememberStartBeforeLevelling(long record)
{
    // Only the first call per record stores, so repeated candidates for one task keep the start
    // from before any levelling.
    if (g_StartsBeforeLevelling.count(record)) return;
    const ScheduleFields task = ReadScheduleFields(g_StoreFiles, record);
    // The levelled pair starts equal to the kept start, so a give-back before any pass has noted a
    // start finds the task unmoved.
    g_StartsBeforeLevelling[record] = {task.startDate, task.startSlot, task.startDate, task.startSlot};
}

void GiveBackStartsBeforeLevelling(ScheduleNetwork& network, int slotLimit)
{
    for (auto kept = g_StartsBeforeLevelling.begin(); kept != g_StartsBeforeLevelling.end();) {
        const int index = network.IndexOf(kept->first);
        if (index >= 0) {
            NetworkTask& task = network.tasks[static_cast<size_t>(index)];
            // A task whose levelling code is still read within the slot limit keeps its entry.
            if (slotLimit >= kLevellingSlot && task.links.Slot[kLevellingSlot] != 0) {
                ++kept;
                continue;
            }
            const StartBeforeLevelling& start = kept->second;
            // A start other than the one the last pass gave means something else moved the task,
            // so it is left alone.
            if (task.fields.startDate == start.levelledDate && task.fields.startSlot == start.levelledSlot) {
                task.fields.startDate = start.date;
                task.fields.startSlot = start.slot;
            }
        }
        // Reached also for records no longer in the network, whose entries are dropped.
        kept = g_StartsBeforeLevelling.erase(kept);
    }
}

void NoteLevelledStarts(const ScheduleNetwork& network)
{
    for (auto& [record, start] : g_StartsBeforeLevelling) {
        const int index = network.IndexOf(record);
        if (index < 0) continue;
        const ScheduleFields& fields = network.tasks[static_cast<size_t>(index)].fields;
        start.levelledDate = fields.startDate;
        start.levelledSlot = fields.startSlot;
    }
}

void ForgetStartsBeforeLevelling() { g_StartsBeforeLevelling.clear(); }

void DropStartBeforeLevelling(int subproject, int16_t task)
{
    const long deleted = StoreRecord(subproject, task);
    const long last = StoreRecord(subproject, kStoreBlock);
    std::map<long, StartBeforeLevelling> kept;
    for (const auto& [record, start] : g_StartsBeforeLevelling) {
        if (record == deleted) continue;
        // Keys past the deleted record up to the subproject's last slot move down one; others keep
        // theirs.
        kept[record > deleted && record <= last ? record - 1 : record] = start;
    }
    g_StartsBeforeLevelling = std::move(kept);
}

}  // namespace tw
