/*
 * Takes a 64-bit digest of bytes fed in pieces of any size. In Striped mode it buffers up to one
 * 32-byte stripe in waiting_ and feeds whole stripes to four lanes through TakeStripes. Value
 * folds the lanes, the length and the waiting tail into a result without changing the state, so
 * Take may go on after it. ByteByByte mode keeps one running value in lanes_[0]. DigestOfFile
 * drives one ByteDigest over the pieces of a file.
 */
#include "platform/ByteDigest.h"

#include "platform/TextFiles.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tw {

namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// bits must stay within 1..63, because shifting a 64-bit value by 64 is undefined; every call here
// passes a count between 1 and 31.
constexpr uint64_t RotateLeft(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

// The bytes as stored, least significant first, whatever the machine's order.
uint64_t Little64(const char* bytes)
{
    uint64_t value = 0;
    // memcpy reads the eight bytes at any alignment, and the swap gives the same value on big- and
    // little-endian machines.
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
    return value;
}

uint32_t Little32(const char* bytes)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap32(value);
    return value;
}

uint64_t Round(uint64_t lane, uint64_t input) { return RotateLeft(lane + input * kPrime2, 31) * kPrime1; }

uint64_t MergeRound(uint64_t digest, uint64_t lane) { return (digest ^ Round(0, lane)) * kPrime1 + kPrime4; }

}  // namespace

ByteDigest::ByteDigest(DigestKind kind) : kind_(kind)
{
    lanes_[0] = kind == DigestKind::ByteByByte ? kFnvOffset : kPrime1 + kPrime2;
    lanes_[1] = kPrime2;
    lanes_[2] = 0;
    // Unsigned arithmetic wraps, so this is kPrime1 negated modulo 2^64.
    lanes_[3] = 0 - kPrime1;
}

// The lanes are kept in registers over a run of stripes: each is a chain of
// its own, so the four run side by side.
void ByteDigest::TakeStripes(const char* bytes, size_t stripes)
{
    uint64_t first = lanes_[0], second = lanes_[1], third = lanes_[2], fourth = lanes_[3];
    for (const char* end = bytes + stripes * sizeof waiting_; bytes < end; bytes += sizeof waiting_) {
        first = Round(first, Little64(bytes));
        second = Round(second, Little64(bytes + 8));
        third = Round(third, Little64(bytes + 16));
        fourth = Round(fourth, Little64(bytes + 24));
    }
    lanes_[0] = first;
    lanes_[1] = second;
    lanes_[2] = third;
    lanes_[3] = fourth;
}

void ByteDigest::Take(std::string_view bytes)
{
    length_ += bytes.size();
    if (kind_ == DigestKind::ByteByByte) {
        uint64_t digest = lanes_[0];
        for (const char byte : bytes) digest = (digest ^ static_cast<unsigned char>(byte)) * kFnvPrime;
        lanes_[0] = digest;
        return;
    }
    size_t at = 0;
    if (waitingSize_ > 0) {
        // Example: with 20 bytes waiting and 50 taken, 12 of them complete the stripe, which is
        // taken; of the other 38, one stripe is taken and 6 are left waiting.
        at = std::min(bytes.size(), sizeof waiting_ - waitingSize_);
        std::memcpy(waiting_ + waitingSize_, bytes.data(), at);
        waitingSize_ += at;
        // A piece too short to complete the stripe just waits, and no stripe is taken.
        if (waitingSize_ < sizeof waiting_) return;
        TakeStripes(waiting_, 1);
        waitingSize_ = 0;
    }
    const size_t stripes = (bytes.size() - at) / sizeof waiting_;
    TakeStripes(bytes.data() + at, stripes);
    at += stripes * sizeof waiting_;
    waitingSize_ = bytes.size() - at;
    std::memcpy(waiting_, bytes.data() + at, waitingSize_);
}

uint64_t ByteDigest::Value() const
{
    if (kind_ == DigestKind::ByteByByte) return lanes_[0];
    uint64_t digest = kPrime5;
    // Under 32 bytes in all, no stripe was ever taken, so the lanes are left out and the digest
    // starts from kPrime5 alone.
    if (length_ >= sizeof waiting_) {
        digest = RotateLeft(lanes_[0], 1) + RotateLeft(lanes_[1], 7) + RotateLeft(lanes_[2], 12) +
                 RotateLeft(lanes_[3], 18);
        for (const uint64_t lane : lanes_) digest = MergeRound(digest, lane);
    }
    digest += length_;
    size_t at = 0;
    // The waiting tail, always under 32 bytes, is taken eight bytes at a time, then at most one
    // group of four, then single bytes: 13 bytes go as 8, 4 and 1.
    for (; at + 8 <= waitingSize_; at += 8)
        digest = RotateLeft(digest ^ Round(0, Little64(waiting_ + at)), 27) * kPrime1 + kPrime4;
    if (at + 4 <= waitingSize_) {
        digest = RotateLeft(digest ^ (Little32(waiting_ + at) * kPrime1), 23) * kPrime2 + kPrime3;
        at += 4;
    }
    for (; at < waitingSize_; ++at)
        digest = RotateLeft(digest ^ (static_cast<unsigned char>(waiting_[at]) * kPrime5), 11) * kPrime1;
    // Closing shifts and multiplies mix the high bits into the low ones.
    digest ^= digest >> 33;
    digest *= kPrime2;
    digest ^= digest >> 29;
    digest *= kPrime3;
    digest ^= digest >> 32;
    return digest;
}

bool DigestOfFile(const std::string& path, DigestKind kind, uint64_t& digest, uint64_t* length)
{
    const int fd = OpenFileToRead(path);
    // On failure, digest and *length are left as they were.
    if (fd < 0) return false;
    ByteDigest taken(kind);
    if (!ReadPiecesAndClose(fd, [&taken](std::string_view piece) { taken.Take(piece); })) return false;
    digest = taken.Value();
    if (length) *length = taken.Length();
    return true;
}

}  // namespace tw
