// The copies a RecordFile keeps of a few spans of every record, held sparsely:
// most of those bytes are zeros (the unused entries of an assignment record), so
// each record's kept bytes are cut into blocks and only blocks holding something
// other than zeros take memory. A block that comes back to all zeros is reused.
#pragma once

#include "store/HugePageAllocator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw {

class KeptSpanBytes {
public:
    // Forgets everything; each record keeps `bytesPerRecord` bytes from now on.
    void Reset(size_t bytesPerRecord);
    // Room for the index of `records` records, so that growing to them does not
    // hold the old index and the new one at once.
    void Reserve(size_t records);
    // Bytes at..at+length of record `record`'s kept bytes (zeros where none were stored).
    void Read(size_t record, size_t at, size_t length, uint8_t* out) const;
    // Stores them (zeros where `in` is null).
    void Write(size_t record, size_t at, size_t length, const uint8_t* in);

    // Blocks that hold something other than zeros.
    size_t BlocksHeld() const { return pool_.size() / kBlockBytes - free_.size(); }

    static constexpr size_t kBlockBytes = 64;

private:
    uint32_t TakeBlock();

    size_t blocksPerRecord_ = 0;
    // Per record and block: 0 for all zeros, else the block's number in pool_ plus one.
    std::vector<uint32_t> index_;
    std::vector<uint8_t, HugePageAllocator<uint8_t>> pool_;
    std::vector<uint32_t> free_;   // blocks of pool_ back at all zeros
};

}  // namespace tw
