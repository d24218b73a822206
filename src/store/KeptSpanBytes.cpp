/*
 * Keeps each record's kept bytes as 64-byte blocks in one shared pool, with one index slot per
 * record and block holding 0 for all zeros or the pool block number plus one. Write cuts a byte
 * range into per-block pieces and takes a block, reused from free_ or newly appended, only when a
 * piece holds non-zero data. It hands a block back to free_ once the block is all zeros again.
 * Read walks the same slots and yields zeros where no block is held. Reset sets blocksPerRecord_,
 * which all slot arithmetic depends on.
 */
#include "store/KeptSpanBytes.h"

#include <algorithm>
#include <cstring>

namespace tw {

namespace {

bool IsAllZero(const uint8_t* bytes, size_t length)
{
    // Comparing the range with itself shifted by one byte checks that each byte equals the next;
    // with the first byte zero, all of them are zero.
    return length == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, length - 1) == 0);
}

}  // namespace

void KeptSpanBytes::Reset(size_t bytesPerRecord)
{
    // Rounded up to whole blocks: 100 bytes per record gives 2 blocks.
    blocksPerRecord_ = (bytesPerRecord + kBlockBytes - 1) / kBlockBytes;
    index_ = {};
    pool_ = {};
    free_ = {};
}

void KeptSpanBytes::Reserve(size_t records) { index_.reserve(records * blocksPerRecord_); }

void KeptSpanBytes::Read(size_t record, size_t at, size_t length, uint8_t* out) const
{
    // Example with 2 blocks per record: record 3 at byte 70 starts at slot 7, offset 6, so the
    // first piece is at most 58 bytes.
    size_t slot = record * blocksPerRecord_ + at / kBlockBytes;
    for (size_t offset = at % kBlockBytes; length > 0; ++slot, offset = 0) {
        const size_t piece = std::min(length, kBlockBytes - offset);
        // Slots past the index's end were never written and read as zeros.
        const uint32_t block = slot < index_.size() ? index_[slot] : 0;
        if (block == 0) std::memset(out, 0, piece);
        else std::memcpy(out, pool_.data() + (block - 1) * kBlockBytes + offset, piece);
        out += piece;
        length -= piece;
    }
}

uint32_t KeptSpanBytes::TakeBlock()
{
    if (!free_.empty()) {
        const uint32_t block = free_.back();
        free_.pop_back();
        return block;
    }
    pool_.resize(pool_.size() + kBlockBytes, 0);
    // The new pool size divided by 64 is the new block's 1-based number, the plus-one form index_
    // stores.
    return static_cast<uint32_t>(pool_.size() / kBlockBytes);
}

void KeptSpanBytes::Write(size_t record, size_t at, size_t length, const uint8_t* in)
{
    size_t slot = record * blocksPerRecord_ + at / kBlockBytes;
    for (size_t offset = at % kBlockBytes; length > 0; ++slot, offset = 0) {
        const size_t piece = std::min(length, kBlockBytes - offset);
        const bool zeros = !in || IsAllZero(in, piece);
        uint32_t block = slot < index_.size() ? index_[slot] : 0;
        if (block == 0 && !zeros) {
            // Sized by the records stored into, not the room made.
            if (slot >= index_.size()) index_.resize((slot / blocksPerRecord_ + 1) * blocksPerRecord_, 0);
            block = index_[slot] = TakeBlock();
        }
        if (block != 0) {
            uint8_t* bytes = pool_.data() + (block - 1) * kBlockBytes;
            if (zeros) std::memset(bytes + offset, 0, piece);
            else std::memcpy(bytes + offset, in, piece);
            // Only a whole block of zeros is freed; a zero piece may share its block with other
            // data.
            if (zeros && IsAllZero(bytes, kBlockBytes)) {
                index_[slot] = 0;
                free_.push_back(block);
            }
        }
        if (in) in += piece;
        length -= piece;
    }
}

}  // namespace tw
