// A random-access file of fixed-length records, numbered from 1: record n lies at
// byte (n - 1) * length. The file is kept mapped in memory, so reading a record is
// a memory copy and writing one a memory store, while the file on disk stays the
// truth (the mapping is shared). The file grows as records beyond its end are
// written; reading past the end gives a zero-filled record.
//
// A file of records longer than a page, of which a pass reads a few fields per
// record, can instead be opened to be read and written through the file itself
// (OpenThroughFile): nothing of it is mapped, so its records never count in the
// program's resident memory; only a few spans of every record (the fields every
// pass reads) are kept in memory as well, so that those passes make no system call.
//
// Only pages that hold data are touched. A page never written reads as zeros
// without being brought into memory, and zeros written onto it are not stored,
// so records never written, and the empty tails of large records, stay holes in
// the file and cost no memory. Records copied past the end of the data, and
// records written through the file, go with one system write a run of pages that
// hold data: bringing pages into memory one by one costs many times more, and
// zeros onto a page without data are never written: the system does not copy
// them, and the page stays a hole (or space reserved and never written). Disk
// space is reserved, a chunk at a time, before anything is stored in a chunk: a
// full disk makes a write return false, with nothing written, instead of failing
// inside the mapping.
#pragma once

#include "store/KeptSpanBytes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tw {

template <bool kWriting>
class FileRun;

// Reserves disk space for bytes [offset, offset + length) of an open file and
// returns 0 or an error number, as posix_fallocate does.
using FileSpaceReserver = int (*)(int fd, off_t offset, off_t length);
extern FileSpaceReserver g_ReserveFileSpace;   // posix_fallocate; tests put a failing one in its place
// Counts every change of every record file; a file's Generation is the count at its last change.
extern uint64_t g_RecordFileChanges;
void ResetRecordFiles();

// A piece of every record of a file: `length` bytes from byte `offset`.
struct RecordSpan {
    int offset;
    int length;
};

class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens (creating when missing) with the record length; false on failure.
    bool Open(const std::string& path, int recordLength);
    // Opens as Open does, to be read and written through the file, keeping the
    // spans `kept` of every record in memory (in rising order, apart, within the
    // record; false otherwise): a read within one of them costs no system call.
    bool OpenThroughFile(const std::string& path, int recordLength, std::span<const RecordSpan> kept);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    int RecordLength() const { return recordLength_; }
    long RecordCount() const;   // whole records in the file

    // Copies record n (1-based) into out (RecordLength bytes).
    void Read(long n, uint8_t* out) const;
    // Writes record n; false when the file cannot grow (disk full): nothing is written then.
    bool Write(long n, const uint8_t* in);
    // Bytes of record n from offset, length bytes; zero past the end.
    void ReadField(long n, int offset, int length, uint8_t* out) const;
    bool WriteField(long n, int offset, int length, const uint8_t* in);
    // Records first .. first + count - 1 in one copy (count * RecordLength bytes); zeros past the end.
    void ReadRecords(long first, long count, uint8_t* out) const;
    // Writes records first .. first + count - 1 as one, with the system's write
    // (records patched in a copy cost no page fault per page they reach); false
    // when the file cannot grow: nothing is written then.
    bool WriteRecords(long first, long count, const uint8_t* in);
    // True when every page of records first .. first + count - 1 was stored into
    // through this mapping: storing there again costs no page fault.
    bool IsStoredInMapping(long first, long count) const;
    // Copies `count` whole records of `from` (same record length), from record
    // fromFirst on, over the records of this file from toFirst on. False when
    // this file cannot grow: nothing is written then.
    bool CopyRecords(const RecordFile& from, long fromFirst, long toFirst, long count);
    // Makes room for `count` records from record `first` on (the file's mapping
    // grows and their disk space is reserved) without changing the file, so that
    // writing them cannot fail; false when the disk is full.
    bool MakeRoom(long first, long count);
    // Empties the file.
    bool Truncate();
    // Makes the file exactly these `count` records, written as one with the
    // system's own write, not page by page through the mapping (a cache file
    // rebuilt whole). False when the disk is full.
    bool Replace(const uint8_t* records, long count);
    // Unchanged since an earlier look when equal to the value seen then.
    uint64_t Generation() const { return generation_; }

    template <class R>
    R Get(long n) const
    {
        uint8_t buf[R::kLength];
        // A file not open has no record length to read with: its records are all zeros.
        if (fd_ < 0) std::memset(buf, 0, sizeof buf);
        else Read(n, buf);
        return R::Decode(buf);
    }
    template <class R>
    bool Put(long n, const R& record)
    {
        uint8_t buf[R::kLength];
        record.Encode(buf);
        return Write(n, buf);
    }

private:
    bool OpenHeld(const std::string& path, int recordLength, bool mapped, std::span<const RecordSpan> kept);
    void MarkDataOnDisk();
    void LoadKeptSpans();
    bool CopyOutOfKeptSpans(size_t start, size_t length, uint8_t* out) const;
    void KeepSpans(size_t start, size_t length, const uint8_t* in);
    void CopyOutOfFile(size_t start, size_t length, uint8_t* out) const;
    bool CopyOutOfLastPage(size_t start, size_t length, uint8_t* out) const;
    bool CopyMapped(const RecordFile& from, size_t source, size_t target, size_t length);
    void AddNewPages(FileRun<true>& writes, const RecordFile& from, size_t source, size_t target, size_t length);
    void MarkData(size_t start, size_t length);
    bool ReadIntoMapping(const RecordFile& from, size_t source, size_t target, size_t length);
    bool CopyBetweenFiles(const RecordFile& from, size_t source, size_t target, size_t length);
    bool WriteFromMapping(const RecordFile& from, size_t source, size_t target, size_t length);
    bool CopyThroughBuffer(const RecordFile& from, size_t source, size_t target, size_t length);
    bool Remap(size_t capacity);
    bool Prepare(size_t start, size_t end, size_t newSize);
    bool Reserve(size_t start, size_t end);
    template <class Visit>
    bool WalkPieces(size_t start, size_t length, Visit visit) const;
    void CopyOut(size_t start, size_t length, uint8_t* out) const;
    bool Holds(size_t start, size_t length, const uint8_t* in) const;
    bool Store(size_t start, size_t length, const uint8_t* in);
    void StoreInto(FileRun<true>& writes, size_t start, size_t length, const uint8_t* in, bool bulk);
    bool GrowTo(size_t end);
    void Changed();
    bool HoldsData(size_t page) const { return page < dataPages_.size() && dataPages_[page] != 0; }

    int fd_ = -1;
    std::string path_;
    int recordLength_ = 0;
    bool mapped_ = true;    // false: read and written through the file
    uint8_t* map_ = nullptr;
    size_t size_ = 0;       // bytes of data: the file's logical length
    size_t capacity_ = 0;   // bytes mapped (the file is this long while open)
    // Flags as bytes, not bits: every read and write of a record looks them up.
    std::vector<uint8_t> dataPages_;        // per page: may hold bytes other than zero
    std::vector<uint8_t> storedPages_;      // per page: stored into through the mapping
    std::vector<uint8_t> reservedChunks_;   // per chunk: disk space reserved
    uint64_t generation_ = 0;
    std::vector<RecordSpan> keptSpans_;   // of each record, kept in kept_ (files read through the file)
    size_t keptBytes_ = 0;                // their length together
    KeptSpanBytes kept_;                  // per record: its kept spans one after another, as the file holds them
    // The page last read of a file read through the file, as the file holds it:
    // the fields of one record that a pass reads one after another mostly lie in one page.
    mutable std::vector<uint8_t> lastPage_;
    mutable size_t lastPageNumber_ = SIZE_MAX;   // SIZE_MAX: none
};

// Records first .. first + count - 1 of the file at `path` (count * recordLength
// bytes; zeros past its end and where no such record is) with one system read,
// for a painter that looks at a few records of a file another pass rewrites:
// nothing is mapped. A missing file is made, empty, as Open makes it. False
// when the file cannot be read.
bool ReadRecordsOfFile(const std::string& path, int recordLength, long first, long count, uint8_t* out);

// Makes the file at `path` exactly these bytes (whole records), with one
// system write and nothing mapped: a cache file rebuilt whole, which no one
// holds open. Disk space is reserved first, so a full disk leaves the file as
// it was and answers false, as does a file that cannot be opened.
bool ReplaceRecordsOfFile(const std::string& path, const uint8_t* records, size_t bytes);
// The same for a file of `bytes` bytes made a piece at a time, so that it is never
// whole in memory: next(at) gives the bytes from byte `at` on (an empty piece
// fails the write).
bool ReplaceRecordsOfFile(const std::string& path, size_t bytes, const std::function<std::span<const uint8_t>(size_t at)>& next);

}  // namespace tw
