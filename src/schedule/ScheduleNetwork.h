// The project as one schedule pass sees it: every task of every subproject with
// the few task fields the passes read and write, its link record, and the
// predecessor and successor lists of its valid links. A pass reads the store once
// into a network, works on it, and writes back only the fields that changed; the
// lists are rebuilt by LinkScheduleNetwork, never patched.
// Entry points: ReadScheduleNetwork, LinkScheduleNetwork, TopologicalOrder,
// WriteScheduleChanges, WriteSubprojectScheduleChanges, ReadScheduleFields,
// RereadScheduleFields.
//
// The percent complete is the one field the passes read from the large
// assignment record: read afresh it costs a page of that file per task, so it is
// kept, stamped with the file's generation, while the file is unchanged.
#pragma once

#include "store/Records.h"
#include "store/WorkFiles.h"

#include <cstdint>
#include <vector>

namespace tw {

// The scheduling fields of a TaskRecord (bytes 81..122 of its layout); the
// dates come first, so that the struct holds no padding.
struct ScheduleFields {
    double startDate = 0;
    double endDate = 0;
    double progressDate = 0;
    int16_t startSlot = 0;
    int16_t endSlot = 0;
    int16_t progressSlot = 0;
    int16_t durationDays = 0;
    int16_t durationSlots = 0;
    int16_t critical = 0;
    int16_t important = 0;
    int16_t asap = 0;   // -1 ASAP, 0 ALAP
    int16_t late = 0;

    bool IsMilestone() const { return durationDays == 0 && durationSlots == 0; }
    bool operator==(const ScheduleFields&) const = default;
};

ScheduleFields ReadScheduleFields(const WorkFileSet& set, long record);
// Writes the dates, the progress point and Late, each part only when it differs
// from `before`; the other fields are never written.
void WriteScheduleFields(WorkFileSet& set, long record, const ScheduleFields& fields, const ScheduleFields& before);

// Percent complete of store records 1..byRecord.size() - 1 as the assignment
// file held them at `generation` (0: nothing kept).
struct PercentCompleteCache {
    uint64_t generation = 0;
    std::vector<int16_t> taskCounts;   // of subprojects 1.., when kept: only their tasks' records are read
    std::vector<int16_t> byRecord;
};
extern PercentCompleteCache g_PercentCompleteCache;
void ForgetPercentComplete();

// What the passes work on, as they leave it.
struct NetworkTask {
    long record = 0;              // project-store record
    int16_t subproject = 0;
    int16_t percent = 0;          // percent complete (read with the scheduling fields)
    TaskLinksRecord links;
    ScheduleFields fields;
};

// The same as the store holds it: as read, or as last written.
struct StoredTask {
    TaskLinksRecord links;
    ScheduleFields fields;
};

// The stored copies are kept apart from the tasks: only reading and writing look
// at them, and the tasks every pass walks stay small enough to be walked fast.
struct ScheduleNetwork {
    std::vector<NetworkTask> tasks;            // subproject ascending, then task number
    std::vector<StoredTask> stored;            // per task
    std::vector<int32_t> indexOfRecord;        // store record -> index in tasks, -1 for none
    std::vector<int32_t> predecessorBegin;     // predecessors of i: predecessors[begin[i] .. begin[i + 1])
    std::vector<int32_t> predecessors;         // task indices, in slot order, one per valid link
    std::vector<int32_t> successorBegin;
    std::vector<int32_t> successors;           // task indices, one per valid link naming the task

    int Size() const { return static_cast<int>(tasks.size()); }
    int IndexOf(long record) const;
    // The task a link code of a task of ownerSubproject names, -1 when the code
    // is empty or invalid: the index of LinkedRecord(ownerSubproject, code).
    int LinkedIndex(int ownerSubproject, int16_t code) const;
};

// Every existing task with its link record; with fields, also its scheduling
// fields and percent complete.
enum class NetworkFields { LinksOnly, WithTaskFields };
ScheduleNetwork ReadScheduleNetwork(NetworkFields what);
// Reads the scheduling fields and percents complete of a network's tasks again,
// as ReadScheduleNetwork reads them; its links and lists stay as they are. The
// task counts must be those the network was read with.
void RereadScheduleFields(ScheduleNetwork& network);
// Only the percents complete of a network's tasks, read again as RereadScheduleFields does.
void RereadPercentComplete(ScheduleNetwork& network);
// Builds both lists from the valid codes of slots 1..slotLimit.
void LinkScheduleNetwork(ScheduleNetwork& network, int slotLimit);
// The tasks in an order where every predecessor comes before its successors,
// ready tasks taken in the order of `priority` (task indices). Tasks on or behind
// a loop are left out, so the order is shorter than the network exactly then.
std::vector<int32_t> TopologicalOrder(const ScheduleNetwork& network, const std::vector<int32_t>& priority);
// Writes every changed link record and every changed set of scheduling fields to
// the store, and takes the written values as the stored ones.
void WriteScheduleChanges(ScheduleNetwork& network);
// The same for the tasks of one subproject only.
void WriteSubprojectScheduleChanges(ScheduleNetwork& network, int subproject);

}  // namespace tw
