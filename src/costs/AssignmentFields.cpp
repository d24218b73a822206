/*
 * Reads and writes single fields of one assignment record through the file's ReadField and
 * WriteField, converting bytes with the store's Read and Write helpers. The two counts sit at
 * offsets 0 and 2, and each kind of entry has its own run of ResourceRecord::kLength-byte entries.
 * Load, quantity and mode are 4-byte arrays indexed by the same k as the resource entries.
 * RemoveEntry is built from the other accessors, so a removal is a series of field reads and
 * writes, not one record rewrite.
 */
#include "costs/AssignmentFields.h"

#include <algorithm>

namespace tw {

namespace {

using Layout = TaskResourceRecord;

int CountOffset(EntryKind kind) { return kind == EntryKind::Resource ? 0 : 2; }

}  // namespace

int AssignmentFields::Count(EntryKind kind) const
{
    uint8_t bytes[2];
    file_.ReadField(record_, CountOffset(kind), 2, bytes);
    // Clamped to 0..kSlots-1: a stored -3 reads as 0 and a count past the slots reads as kSlots-1,
    // so loops over 1..Count stay inside the record.
    return std::clamp<int>(ReadInt16(bytes), 0, Layout::kSlots - 1);
}

void AssignmentFields::SetCount(EntryKind kind, int count)
{
    uint8_t bytes[2];
    WriteInt16(bytes, static_cast<int16_t>(count));
    // Written as given, without the clamp Count applies on reading.
    file_.WriteField(record_, CountOffset(kind), 2, bytes);
}

int AssignmentFields::EntryOffset(EntryKind kind, int k)
{
    int base = kind == EntryKind::Resource ? Layout::kResourcesOffset : Layout::kExpendituresOffset;
    return base + ResourceRecord::kLength * k;
}

ResourceRecord AssignmentFields::Entry(EntryKind kind, int k) const
{
    uint8_t bytes[ResourceRecord::kLength];
    file_.ReadField(record_, EntryOffset(kind, k), ResourceRecord::kLength, bytes);
    return ResourceRecord::Decode(bytes);
}

void AssignmentFields::SetEntry(EntryKind kind, int k, const ResourceRecord& entry)
{
    uint8_t bytes[ResourceRecord::kLength];
    entry.Encode(bytes);
    file_.WriteField(record_, EntryOffset(kind, k), ResourceRecord::kLength, bytes);
}

std::string AssignmentFields::Name(EntryKind kind, int k) const
{
    char bytes[kResourceNameWidth];
    file_.ReadField(record_, EntryOffset(kind, k) + ResourceRecord::kNameOffset, kResourceNameWidth,
                    reinterpret_cast<uint8_t*>(bytes));
    // All kResourceNameWidth bytes are kept, padding included, and the string is not cut at a
    // terminator.
    return std::string(bytes, kResourceNameWidth);
}

int32_t AssignmentFields::Mode(int k) const
{
    uint8_t bytes[4];
    file_.ReadField(record_, Layout::kUsageModeOffset + 4 * k, 4, bytes);
    return ReadInt32(bytes);
}

void AssignmentFields::SetMode(int k, int32_t mode)
{
    uint8_t bytes[4];
    WriteInt32(bytes, mode);
    file_.WriteField(record_, Layout::kUsageModeOffset + 4 * k, 4, bytes);
}

float AssignmentFields::Single(int offset) const
{
    uint8_t bytes[4];
    file_.ReadField(record_, offset, 4, bytes);
    return ReadSingle(bytes);
}

void AssignmentFields::SetSingle(int offset, float value)
{
    uint8_t bytes[4];
    WriteSingle(bytes, value);
    file_.WriteField(record_, offset, 4, bytes);
}

void AssignmentFields::RemoveEntry(EntryKind kind, int k)
{
    const int count = Count(kind);
    if (k < 1 || k > count) return;
    // Example: with a count of 4 and k of 2, entry 3 is copied to 2 and entry 4 to 3, then the
    // count becomes 3. The old slot 4 keeps its bytes but lies past the count.
    for (int i = k; i < count; ++i) {
        SetEntry(kind, i, Entry(kind, i + 1));
        // Expenditures have no load, quantity or mode arrays, so only their entry moves.
        if (kind != EntryKind::Resource) continue;
        SetLoad(i, Load(i + 1));
        SetQuantity(i, Quantity(i + 1));
        SetMode(i, Mode(i + 1));
    }
    SetCount(kind, count - 1);
}

}  // namespace tw
