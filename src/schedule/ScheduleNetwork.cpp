#include "schedule/ScheduleNetwork.h"

#include "schedule/TaskLinks.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cstring>

namespace tw {

PercentCompleteCache g_PercentCompleteCache;

namespace {

// Where the scheduling fields lie in a TaskRecord (see its layout in Records.cpp).
constexpr int kFieldsOffset = 81;     // StartDate .. Late
constexpr int kFieldsLength = 42;
constexpr int kDatesLength = 30;      // StartDate .. ProgressSlot, the part the passes write
constexpr int kLateOffset = 121;

bool SameDates(const ScheduleFields& a, const ScheduleFields& b)
{
    return a.startDate == b.startDate && a.startSlot == b.startSlot && a.endDate == b.endDate &&
           a.endSlot == b.endSlot && a.progressDate == b.progressDate && a.progressSlot == b.progressSlot;
}

void EncodeDates(const ScheduleFields& fields, uint8_t* out)
{
    WriteDate(out + 0, fields.startDate);
    WriteInt16(out + 8, fields.startSlot);
    WriteDate(out + 10, fields.endDate);
    WriteInt16(out + 18, fields.endSlot);
    WriteDate(out + 20, fields.progressDate);
    WriteInt16(out + 28, fields.progressSlot);
}

// The percent complete of the tasks' records among 1..lastRecord (0 for a
// record past its subproject's task count), read afresh only when the
// assignment file changed (or was closed) or a task count changed since they
// were kept. Only the tasks' records are read: a small project's store is
// mostly empty blocks.
const std::vector<int16_t>& PercentCompleteUpTo(long lastRecord)
{
    PercentCompleteCache& kept = g_PercentCompleteCache;
    const RecordFile& file = g_StoreFiles.resources;
    std::vector<int16_t> counts;
    for (int s = 1; s <= g_SubprojectCount && StoreRecord(s, 1) <= lastRecord; ++s)
        counts.push_back(static_cast<int16_t>(std::clamp(SubprojectTaskCount(s), 0, static_cast<int>(kStoreBlock))));
    const bool current = file.IsOpen() && kept.generation == file.Generation() &&
                         static_cast<long>(kept.byRecord.size()) > lastRecord && kept.taskCounts == counts;
    if (current) return kept.byRecord;
    kept.byRecord.assign(static_cast<size_t>(lastRecord) + 1, 0);
    for (int s = 1; s <= static_cast<int>(counts.size()); ++s)
        for (long n = StoreRecord(s, 1); n < StoreRecord(s, 1) + counts[s - 1] && n <= lastRecord; ++n)
            kept.byRecord[static_cast<size_t>(n)] = GetPercentComplete(g_StoreFiles, n);
    kept.taskCounts = std::move(counts);
    kept.generation = file.IsOpen() ? file.Generation() : 0;
    return kept.byRecord;
}

ScheduleFields DecodeScheduleFields(const uint8_t* in)
{
    ScheduleFields f;
    f.startDate = ReadDate(in + 0);
    f.startSlot = ReadInt16(in + 8);
    f.endDate = ReadDate(in + 10);
    f.endSlot = ReadInt16(in + 18);
    f.progressDate = ReadDate(in + 20);
    f.progressSlot = ReadInt16(in + 28);
    f.durationDays = ReadInt16(in + 30);
    f.durationSlots = ReadInt16(in + 32);
    f.critical = ReadInt16(in + 34);
    f.important = ReadInt16(in + 36);
    f.asap = ReadInt16(in + 38);
    f.late = ReadInt16(in + 40);
    return f;
}

// The records of one subproject, read with one copy per file rather than one per field.
struct SubprojectRecords {
    std::vector<uint8_t> links;
    std::vector<uint8_t> tasks;
};

// Each task is built in its place in the list: a task copied in whole costs more
// than reading its fields. Without percents (a network of links only) the
// scheduling fields are not read either.
void AddTasksOfSubproject(ScheduleNetwork& network, int subproject, const std::vector<int16_t>* percents,
                          SubprojectRecords& records)
{
    const int count = SubprojectTaskCount(subproject);
    const long first = StoreRecord(subproject, 1);
    records.links.resize(static_cast<size_t>(count) * TaskLinksRecord::kLength);
    g_StoreFiles.links.ReadRecords(first, count, records.links.data());
    if (percents) {
        records.tasks.resize(static_cast<size_t>(count) * TaskRecord::kLength);
        g_StoreFiles.tasks.ReadRecords(first, count, records.tasks.data());
    }
    for (int t = 0; t < count; ++t) {
        const long record = first + t;
        network.indexOfRecord[static_cast<size_t>(record)] = network.Size();
        NetworkTask& task = network.tasks.emplace_back();
        StoredTask& stored = network.stored.emplace_back();
        task.record = record;
        task.subproject = static_cast<int16_t>(subproject);
        task.links = TaskLinksRecord::Decode(records.links.data() + static_cast<size_t>(t) * TaskLinksRecord::kLength);
        stored.links = task.links;
        if (percents) {
            task.fields =
                DecodeScheduleFields(records.tasks.data() + static_cast<size_t>(t) * TaskRecord::kLength + kFieldsOffset);
            stored.fields = task.fields;
            task.percent = (*percents)[static_cast<size_t>(record)];
        }
    }
}

// The scheduling fields and percents of the `count` tasks of one subproject from
// network task `first` on, read again over what they held.
void RereadFieldsOfSubproject(ScheduleNetwork& network, size_t first, int count, const std::vector<int16_t>& percents,
                              std::vector<uint8_t>& records)
{
    records.resize(static_cast<size_t>(count) * TaskRecord::kLength);
    g_StoreFiles.tasks.ReadRecords(network.tasks[first].record, count, records.data());
    for (size_t t = 0; t < static_cast<size_t>(count); ++t) {
        NetworkTask& task = network.tasks[first + t];
        task.fields = DecodeScheduleFields(records.data() + t * TaskRecord::kLength + kFieldsOffset);
        task.percent = percents[static_cast<size_t>(task.record)];
        network.stored[first + t].fields = task.fields;
    }
}

// Slot by slot: a library comparison of eight numbers costs a call.
bool SameSlots(const TaskLinksRecord& a, const TaskLinksRecord& b)
{
    bool same = true;
    for (size_t m = 0; m < a.Slot.size(); ++m) same = same && a.Slot[m] == b.Slot[m];
    return same;
}

// Compressed lists: begin[i] .. begin[i + 1] index the entries of task i.
void BuildSuccessors(ScheduleNetwork& network)
{
    const int n = network.Size();
    network.successorBegin.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t p : network.predecessors) ++network.successorBegin[static_cast<size_t>(p) + 1];
    for (int i = 0; i < n; ++i) network.successorBegin[i + 1] += network.successorBegin[i];
    network.successors.assign(network.predecessors.size(), 0);
    std::vector<int32_t> next(network.successorBegin.begin(), network.successorBegin.end() - 1);
    for (int i = 0; i < n; ++i)
        for (int32_t k = network.predecessorBegin[i]; k < network.predecessorBegin[i + 1]; ++k)
            network.successors[static_cast<size_t>(next[network.predecessors[k]]++)] = i;
}

// Writes the parts of the scheduling fields that differ from `before` into a task record.
void PatchScheduleFields(uint8_t* record, const ScheduleFields& fields, const ScheduleFields& before)
{
    if (!SameDates(fields, before)) EncodeDates(fields, record + kFieldsOffset);
    if (fields.late != before.late) WriteInt16(record + kLateOffset, fields.late);
}

// Changed records are written back a block at a time, patched in a copy,
// unless their pages were stored into through the mapping already: a field
// stored into a page the mapping holds for reading only, or not at all, first
// faults it in, which costs many times a system write of the whole block.
constexpr size_t kPatchedRecords = 512;

// Writes each run of records of `after` that differs from `before`.
void WriteChangedRecords(RecordFile& file, long first, size_t count, const uint8_t* before, const uint8_t* after)
{
    const size_t length = static_cast<size_t>(file.RecordLength());
    auto differs = [&](size_t t) { return std::memcmp(before + t * length, after + t * length, length) != 0; };
    for (size_t t = 0; t < count;) {
        if (!differs(t)) {
            ++t;
            continue;
        }
        size_t end = t + 1;
        while (end < count && differs(end)) ++end;
        file.WriteRecords(first + static_cast<long>(t), static_cast<long>(end - t), after + t * length);
        t = end;
    }
}

// Network tasks first .. end - 1, whose records follow one another: those
// `changes` picks are written by `write` one by one into the mapping, or
// patched by `patch` in a copy of their records as the file holds them now,
// and the records that changed written back.
template <class Changes, class Write, class Patch>
void WriteRecordChanges(RecordFile& file, const ScheduleNetwork& network, size_t first, size_t end, Changes changes,
                        Write write, Patch patch)
{
    while (first < end && !changes(first)) ++first;
    while (end > first && !changes(end - 1)) --end;
    if (first == end) return;
    const size_t length = static_cast<size_t>(file.RecordLength()), count = end - first;
    const long firstRecord = network.tasks[first].record;
    if (file.IsStoredInMapping(firstRecord, static_cast<long>(count))) {
        for (size_t i = first; i < end; ++i)
            if (changes(i)) write(i);
        return;
    }
    std::vector<uint8_t> before(count * length);
    file.ReadRecords(firstRecord, static_cast<long>(count), before.data());
    std::vector<uint8_t> after = before;
    for (size_t i = first; i < end; ++i)
        if (changes(i)) patch(i, after.data() + (i - first) * length);
    WriteChangedRecords(file, firstRecord, count, before.data(), after.data());
}

// Network tasks first .. end - 1, whose records follow one another.
void WriteRunChanges(ScheduleNetwork& network, size_t first, size_t end)
{
    std::vector<NetworkTask>& tasks = network.tasks;
    std::vector<StoredTask>& stored = network.stored;
    auto linksChange = [&](size_t i) { return !SameSlots(tasks[i].links, stored[i].links); };
    WriteRecordChanges(
        g_StoreFiles.links, network, first, end, linksChange,
        [&](size_t i) {
            PutLinks(g_StoreFiles, tasks[i].record, tasks[i].links);
            stored[i].links = tasks[i].links;
        },
        [&](size_t i, uint8_t* record) {
            tasks[i].links.Encode(record);
            stored[i].links = tasks[i].links;
        });
    auto fieldsChange = [&](size_t i) { return !(tasks[i].fields == stored[i].fields); };
    WriteRecordChanges(
        g_StoreFiles.tasks, network, first, end, fieldsChange,
        [&](size_t i) {
            WriteScheduleFields(g_StoreFiles, tasks[i].record, tasks[i].fields, stored[i].fields);
            stored[i].fields = tasks[i].fields;
        },
        [&](size_t i, uint8_t* record) {
            PatchScheduleFields(record, tasks[i].fields, stored[i].fields);
            stored[i].fields = tasks[i].fields;
        });
}

// Network tasks first .. end - 1, a run of consecutive records (at most a block) at a time.
void WriteTaskChanges(ScheduleNetwork& network, size_t first, size_t end)
{
    for (size_t run = first; run < end;) {
        size_t runEnd = run + 1;
        while (runEnd < end && runEnd - run < kPatchedRecords &&
               network.tasks[runEnd].record == network.tasks[runEnd - 1].record + 1)
            ++runEnd;
        WriteRunChanges(network, run, runEnd);
        run = runEnd;
    }
}

}  // namespace

ScheduleFields ReadScheduleFields(const WorkFileSet& set, long record)
{
    uint8_t in[kFieldsLength];
    set.tasks.ReadField(record, kFieldsOffset, kFieldsLength, in);
    return DecodeScheduleFields(in);
}

void WriteScheduleFields(WorkFileSet& set, long record, const ScheduleFields& fields, const ScheduleFields& before)
{
    if (!SameDates(fields, before)) {
        uint8_t out[kDatesLength];
        EncodeDates(fields, out);
        set.tasks.WriteField(record, kFieldsOffset, kDatesLength, out);
    }
    if (fields.late != before.late) {
        uint8_t out[2];
        WriteInt16(out, fields.late);
        set.tasks.WriteField(record, kLateOffset, 2, out);
    }
}

void ForgetPercentComplete() { g_PercentCompleteCache = PercentCompleteCache{}; }

int ScheduleNetwork::IndexOf(long record) const
{
    return record >= 0 && record < static_cast<long>(indexOfRecord.size()) ? indexOfRecord[static_cast<size_t>(record)]
                                                                            : -1;
}

// The network holds exactly the records LinkedRecord accepts: a local code names
// a record of the owner's block, which is listed when within its task count; an
// interlock names its record directly, listed when its subproject and task exist.
int ScheduleNetwork::LinkedIndex(int ownerSubproject, int16_t code) const
{
    if (code <= 0) return -1;
    return IndexOf(code < kFirstInterlockCode ? StoreRecord(ownerSubproject, code) : code - kStoreBlock);
}

ScheduleNetwork ReadScheduleNetwork(NetworkFields what)
{
    ScheduleNetwork network;
    // Valid codes name records of subprojects 1..g_SubprojectCount only.
    const long lastRecord = StoreRecord(std::max<int>(g_SubprojectCount, 0), kStoreBlock);
    network.indexOfRecord.assign(static_cast<size_t>(lastRecord) + 1, -1);
    size_t total = 0;
    for (int s = 1; s <= g_SubprojectCount; ++s) total += static_cast<size_t>(SubprojectTaskCount(s));
    network.tasks.reserve(total);
    network.stored.reserve(total);
    const std::vector<int16_t>* percents =
        what == NetworkFields::WithTaskFields ? &PercentCompleteUpTo(lastRecord) : nullptr;
    SubprojectRecords records;
    for (int s = 1; s <= g_SubprojectCount; ++s) AddTasksOfSubproject(network, s, percents, records);
    return network;
}

void RereadScheduleFields(ScheduleNetwork& network)
{
    const long lastRecord = static_cast<long>(network.indexOfRecord.size()) - 1;
    const std::vector<int16_t>& percents = PercentCompleteUpTo(lastRecord);
    std::vector<uint8_t> records;
    // A subproject's tasks are consecutive records, one after another in the network.
    for (size_t first = 0, end = 0; first < network.tasks.size(); first = end) {
        while (end < network.tasks.size() && network.tasks[end].subproject == network.tasks[first].subproject) ++end;
        RereadFieldsOfSubproject(network, first, static_cast<int>(end - first), percents, records);
    }
}

void RereadPercentComplete(ScheduleNetwork& network)
{
    const std::vector<int16_t>& percents = PercentCompleteUpTo(static_cast<long>(network.indexOfRecord.size()) - 1);
    for (NetworkTask& task : network.tasks) task.percent = percents[static_cast<size_t>(task.record)];
}

void LinkScheduleNetwork(ScheduleNetwork& network, int slotLimit)
{
    const int n = network.Size();
    network.predecessorBegin.assign(static_cast<size_t>(n) + 1, 0);
    network.predecessors.clear();
    network.predecessors.reserve(static_cast<size_t>(n) * static_cast<size_t>(slotLimit));
    for (int i = 0; i < n; ++i) {
        const NetworkTask& task = network.tasks[static_cast<size_t>(i)];
        for (int m = kFirstPredecessorSlot; m <= slotLimit; ++m) {
            const int index = network.LinkedIndex(task.subproject, task.links.Slot[m]);
            if (index >= 0) network.predecessors.push_back(index);
        }
        network.predecessorBegin[static_cast<size_t>(i) + 1] = static_cast<int32_t>(network.predecessors.size());
    }
    BuildSuccessors(network);
}

std::vector<int32_t> TopologicalOrder(const ScheduleNetwork& network, const std::vector<int32_t>& priority)
{
    const int n = network.Size();
    std::vector<int32_t> waiting(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) waiting[i] = network.predecessorBegin[i + 1] - network.predecessorBegin[i];
    std::vector<int32_t> order;
    order.reserve(static_cast<size_t>(n));
    for (int32_t i : priority)
        if (waiting[i] == 0) order.push_back(i);
    // The order itself is the queue: every task is appended once, when its last predecessor is.
    for (size_t next = 0; next < order.size(); ++next) {
        const int32_t i = order[next];
        for (int32_t k = network.successorBegin[i]; k < network.successorBegin[i + 1]; ++k)
            if (--waiting[network.successors[k]] == 0) order.push_back(network.successors[k]);
    }
    return order;
}

void WriteScheduleChanges(ScheduleNetwork& network) { WriteTaskChanges(network, 0, network.tasks.size()); }

void WriteSubprojectScheduleChanges(ScheduleNetwork& network, int subproject)
{
    const int first = network.IndexOf(StoreRecord(subproject, 1));
    if (first < 0) return;
    size_t end = static_cast<size_t>(first);
    while (end < network.tasks.size() && network.tasks[end].subproject == subproject) ++end;
    WriteTaskChanges(network, static_cast<size_t>(first), end);
}

}  // namespace tw
