// The digest of a run of bytes, taken a piece at a time as the bytes pass (as
// a file is written, or read once in pieces), so that no copy of a large file
// is ever held whole to take it: what proves that a file at a name holds the
// bytes the program wrote there. Entry points: ByteDigest, DigestOfFile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// How a digest is taken. Striped (XXH64, seed 0) takes eight bytes at a time
// in four independent lanes, at memory speed; ByteByByte (FNV-1a, 64 bits)
// takes one byte after the other, several times slower: older records give
// it, and are read as they are. A file of other bytes gives another digest
// under either but for a chance of one in 2^64.
enum class DigestKind { Striped, ByteByByte };

class ByteDigest {
public:
    explicit ByteDigest(DigestKind kind = DigestKind::Striped);
    // Takes the next bytes: the digest of pieces is that of the whole they make.
    void Take(std::string_view bytes);
    // The digest of every byte taken so far.
    uint64_t Value() const;
    // How many bytes were taken.
    uint64_t Length() const { return length_; }

private:
    void TakeStripes(const char* bytes, size_t stripes);

    DigestKind kind_;
    uint64_t length_ = 0;
    uint64_t lanes_[4];      // Striped: the four lanes; ByteByByte: lanes_[0] is the digest
    char waiting_[32];       // Striped: the bytes of a stripe not yet whole
    size_t waitingSize_ = 0;
};

// The digest of the file at path, read a piece at a time; false with errno
// where it cannot be read (*length: the bytes read).
bool DigestOfFile(const std::string& path, DigestKind kind, uint64_t& digest, uint64_t* length = nullptr);

}  // namespace tw
