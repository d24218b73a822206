// Field access to one task's assignment record (TaskResourceRecord) in a work
// file, without reading its 9702 bytes whole: the passes over every task of the
// project read a count and a few 42-byte entries per record.
#pragma once

#include "store/RecordFile.h"
#include "store/Records.h"

#include <string>

namespace tw {

// The two kinds of entries a task holds, and the lists they are copied from.
enum class EntryKind { Resource, Expenditure };

class AssignmentFields {
public:
    AssignmentFields(RecordFile& file, long record) : file_(file), record_(record) {}

    // Entries 1..count; a count beyond the record's slots (a damaged record)
    // reads the slots it has.
    int Count(EntryKind kind) const;
    void SetCount(EntryKind kind, int count);
    ResourceRecord Entry(EntryKind kind, int k) const;
    void SetEntry(EntryKind kind, int k, const ResourceRecord& entry);
    // The 30-character name of entry k, as stored.
    std::string Name(EntryKind kind, int k) const;

    float Load(int k) const { return Single(TaskResourceRecord::kLoadOffset + 4 * k); }
    float Quantity(int k) const { return Single(TaskResourceRecord::kQuantityOffset + 4 * k); }
    int32_t Mode(int k) const;
    void SetLoad(int k, float load) { SetSingle(TaskResourceRecord::kLoadOffset + 4 * k, load); }
    void SetQuantity(int k, float quantity) { SetSingle(TaskResourceRecord::kQuantityOffset + 4 * k, quantity); }
    void SetMode(int k, int32_t mode);
    // Removes entry k of a kind: later entries move down one place (a resource
    // with its load, quantity and mode). An entry beyond the count is left alone.
    void RemoveEntry(EntryKind kind, int k);

private:
    static int EntryOffset(EntryKind kind, int k);
    float Single(int offset) const;
    void SetSingle(int offset, float value);

    RecordFile& file_;
    long record_;
};


}  // namespace tw
