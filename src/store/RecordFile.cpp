#include "store/RecordFile.h"

#include "platform/FileSystemNames.h"

#include <algorithm>
#include <type_traits>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace tw {

namespace {

constexpr size_t kPageBytes = 4096;             // the unit of "holds data"
constexpr size_t kReserveBytes = 64 * 1024;     // disk space is reserved in these chunks
constexpr size_t kGrowthBytes = 1 << 20;        // the mapping grows by whole MiB

size_t RoundUp(size_t bytes, size_t unit) { return (bytes + unit - 1) / unit * unit; }

bool IsZero(const uint8_t* bytes, size_t length)
{
    return length == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, length - 1) == 0);
}

int ReserveWithFallocate(int fd, off_t offset, off_t length) { return ::posix_fallocate(fd, offset, length); }

constexpr uint8_t kZeroPage[kPageBytes] = {};

}  // namespace

// A run of bytes that lie in one piece in the file, gathered from (or scattered
// into) pieces of memory, moved with one system read or write instead of one per
// page: the system takes a long write much faster than the same bytes in pieces.
template <bool kWriting>
class FileRun {
public:
    using Bytes = std::conditional_t<kWriting, const uint8_t*, uint8_t*>;
    explicit FileRun(int fd) : fd_(fd) {}
    void Add(size_t at, Bytes bytes, size_t length)
    {
        if (length == 0) return;
        if (pieces_.empty() || at != at_ + length_) {
            Flush();
            at_ = at;
        }
        uint8_t* start = const_cast<uint8_t*>(bytes);
        if (!pieces_.empty() && static_cast<uint8_t*>(pieces_.back().iov_base) + pieces_.back().iov_len == start)
            pieces_.back().iov_len += length;
        else {
            // Room for a few pieces at once: a run mostly gathers several, and growing one by one reallocates each time.
            if (pieces_.capacity() == 0) pieces_.reserve(8);
            pieces_.push_back(iovec{start, length});
        }
        length_ += length;
    }
    // False when some bytes could not be moved (a read gives zeros for them).
    bool Flush()
    {
        off_t at = static_cast<off_t>(at_);
        for (size_t first = 0; first < pieces_.size();) {
            const int count = static_cast<int>(std::min<size_t>(pieces_.size() - first, IOV_MAX));
            ssize_t moved = kWriting ? ::pwritev(fd_, &pieces_[first], count, at)
                                     : ::preadv(fd_, &pieces_[first], count, at);
            if (moved < 0 && errno == EINTR) continue;
            if (moved <= 0) {
                Fail(first);
                break;
            }
            at += moved;
            first = Advance(first, static_cast<size_t>(moved));
        }
        pieces_.clear();
        length_ = 0;
        return ok_;
    }

private:
    size_t Advance(size_t first, size_t moved)
    {
        for (; moved > 0 && moved >= pieces_[first].iov_len; ++first) moved -= pieces_[first].iov_len;
        if (moved > 0) {
            pieces_[first].iov_base = static_cast<uint8_t*>(pieces_[first].iov_base) + moved;
            pieces_[first].iov_len -= moved;
        }
        return first;
    }
    void Fail(size_t first)
    {
        if constexpr (!kWriting)
            for (size_t i = first; i < pieces_.size(); ++i) std::memset(pieces_[i].iov_base, 0, pieces_[i].iov_len);
        ok_ = false;
    }

    int fd_;
    size_t at_ = 0;
    size_t length_ = 0;
    std::vector<iovec> pieces_;
    bool ok_ = true;
};

FileSpaceReserver g_ReserveFileSpace = ReserveWithFallocate;
// Not reset with the other globals: generations must stay unique for the whole run.
uint64_t g_RecordFileChanges = 0;

void ResetRecordFiles() { g_ReserveFileSpace = ReserveWithFallocate; }

RecordFile::~RecordFile() { Close(); }

bool RecordFile::Open(const std::string& path, int recordLength) { return OpenHeld(path, recordLength, true, {}); }

bool RecordFile::OpenThroughFile(const std::string& path, int recordLength, std::span<const RecordSpan> kept)
{
    return OpenHeld(path, recordLength, false, kept);
}

namespace {

bool AreApartWithin(std::span<const RecordSpan> spans, int recordLength)
{
    int end = 0;
    for (const RecordSpan& span : spans) {
        if (span.length <= 0 || span.offset < end || span.offset + span.length > recordLength) return false;
        end = span.offset + span.length;
    }
    return true;
}

}  // namespace

bool RecordFile::OpenHeld(const std::string& path, int recordLength, bool mapped, std::span<const RecordSpan> kept)
{
    Close();
    if (recordLength <= 0 || !AreApartWithin(kept, recordLength)) return false;
    int fd = ::open(DiskName(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    recordLength_ = recordLength;
    mapped_ = mapped;
    keptSpans_.assign(kept.begin(), kept.end());
    keptBytes_ = 0;
    for (const RecordSpan& span : keptSpans_) keptBytes_ += static_cast<size_t>(span.length);
    kept_.Reset(keptBytes_);
    size_ = static_cast<size_t>(st.st_size);
    capacity_ = 0;
    MarkDataOnDisk();
    reservedChunks_.clear();
    if (!Remap(size_)) {
        Close();
        return false;
    }
    LoadKeptSpans();
    Changed();
    return true;
}

void RecordFile::Close()
{
    if (map_) ::munmap(map_, capacity_);
    map_ = nullptr;
    if (fd_ >= 0) {
        // The mapping was padded to whole chunks; give the file back its real length.
        if (::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
            // Nothing to do: the records written are intact, only the padding stays.
        }
        ::close(fd_);
    }
    fd_ = -1;
    size_ = capacity_ = 0;
    dataPages_.clear();
    storedPages_.clear();
    reservedChunks_.clear();
    kept_.Reset(0);
    keptSpans_.clear();
    keptBytes_ = 0;
    lastPageNumber_ = SIZE_MAX;
    mapped_ = true;
}

// What an earlier run left in the file: the pages of its data extents hold data
// (their disk space is taken); its holes read as zeros.
void RecordFile::MarkDataOnDisk()
{
    dataPages_.assign(RoundUp(size_, kPageBytes) / kPageBytes, false);
    auto markPages = [this](size_t from, size_t to) {
        for (size_t page = from / kPageBytes; page < dataPages_.size() && page * kPageBytes < to; ++page)
            dataPages_[page] = true;
    };
    for (off_t at = 0; static_cast<size_t>(at) < size_;) {
        off_t data = ::lseek(fd_, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) return;   // only a hole is left
        if (data < 0) return markPages(static_cast<size_t>(at), size_);   // no extents known: all data
        off_t hole = ::lseek(fd_, data, SEEK_HOLE);
        if (hole < 0) hole = static_cast<off_t>(size_);
        markPages(static_cast<size_t>(data), static_cast<size_t>(hole));
        at = hole;
    }
}

long RecordFile::RecordCount() const { return recordLength_ ? static_cast<long>(size_ / recordLength_) : 0; }

void RecordFile::Changed() { generation_ = ++g_RecordFileChanges; }

bool RecordFile::Remap(size_t capacity)
{
    if (capacity == 0) {
        if (map_) ::munmap(map_, capacity_);
        map_ = nullptr;
        capacity_ = 0;
        storedPages_.clear();
        return true;
    }
    if (::ftruncate(fd_, static_cast<off_t>(capacity)) != 0) return false;
    if (mapped_) {
        void* m;
        if (map_) m = ::mremap(map_, capacity_, capacity, MREMAP_MAYMOVE);
        else m = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
        if (m == MAP_FAILED) {
            if (::ftruncate(fd_, static_cast<off_t>(capacity_ > size_ ? capacity_ : size_)) != 0) {
                // The old mapping remains valid; the next grow tries again.
            }
            return false;
        }
        // Records longer than a page leave whole pages empty, which read-ahead
        // would bring into memory as pages of zeros: those files are read one
        // record at a time. Shorter records fill their pages.
        if (static_cast<size_t>(recordLength_) > kPageBytes) ::madvise(m, capacity, MADV_RANDOM);
        map_ = static_cast<uint8_t*>(m);
    }
    capacity_ = capacity;
    dataPages_.resize(capacity / kPageBytes + 1, false);
    storedPages_.resize(capacity / kPageBytes + 1, false);
    reservedChunks_.resize(capacity / kReserveBytes + 1, false);
    return true;
}

// The first bytes of every record an earlier run left in the file.
// One read a record, of the bytes from its first kept span to the end of its last.
void RecordFile::LoadKeptSpans()
{
    if (keptBytes_ == 0) return;
    kept_.Reserve(size_ / recordLength_ + 1);
    const size_t from = static_cast<size_t>(keptSpans_.front().offset);
    const size_t to = static_cast<size_t>(keptSpans_.back().offset + keptSpans_.back().length);
    std::vector<uint8_t> bytes(to - from);
    for (size_t start = 0; start < size_; start += recordLength_) {
        CopyOutOfFile(start + from, to - from, bytes.data());
        KeepSpans(start + from, to - from, bytes.data());
    }
}

// A read within one kept span of one record of the data, from the copy kept of it.
bool RecordFile::CopyOutOfKeptSpans(size_t start, size_t length, uint8_t* out) const
{
    if (start + length > size_) return false;
    const size_t record = start / recordLength_, offset = start % recordLength_;
    size_t kept = 0;   // where the span's copy starts among the record's kept bytes
    for (const RecordSpan& span : keptSpans_) {
        const size_t spanStart = static_cast<size_t>(span.offset), spanLength = static_cast<size_t>(span.length);
        if (offset >= spanStart && offset + length <= spanStart + spanLength) {
            kept_.Read(record, kept + (offset - spanStart), length, out);
            return true;
        }
        kept += spanLength;
    }
    return false;
}

// Bytes start.. are now `in` (zeros where it is null): the copies of the kept
// spans of the records they reach follow.
void RecordFile::KeepSpans(size_t start, size_t length, const uint8_t* in)
{
    if (keptBytes_ == 0) return;
    const size_t end = start + length;
    for (size_t record = start / recordLength_; record * recordLength_ < end; ++record) {
        size_t kept = 0;
        for (const RecordSpan& span : keptSpans_) {
            const size_t spanStart = record * recordLength_ + span.offset;
            const size_t from = std::max(start, spanStart), to = std::min(end, spanStart + span.length);
            if (from < to) kept_.Write(record, kept + (from - spanStart), to - from, in ? in + (from - start) : nullptr);
            kept += span.length;
        }
    }
}

// Grows the file to newSize and reserves the disk space of bytes start..end,
// before anything is stored, so that a failure leaves the file as it was.
bool RecordFile::Prepare(size_t start, size_t end, size_t newSize)
{
    if (newSize > capacity_) {
        size_t capacity = std::max(RoundUp(newSize, kGrowthBytes), capacity_ * 2);
        if (!Remap(capacity)) return false;
    }
    return Reserve(start, end);
}

bool RecordFile::Reserve(size_t start, size_t end)
{
    if (end <= start) return true;
    size_t last = (end - 1) / kReserveBytes;
    for (size_t chunk = start / kReserveBytes; chunk <= last; ++chunk) {
        if (reservedChunks_[chunk]) continue;
        size_t runEnd = chunk;
        while (runEnd + 1 <= last && !reservedChunks_[runEnd + 1]) ++runEnd;
        // Within the file's length: a chunk that reaches past it is reserved again once the file is longer.
        size_t offset = chunk * kReserveBytes;
        size_t length = std::min((runEnd + 1) * kReserveBytes, capacity_) - offset;
        if (int error = g_ReserveFileSpace(fd_, static_cast<off_t>(offset), static_cast<off_t>(length)); error != 0) {
            errno = error;
            return false;
        }
        for (size_t c = chunk; c <= runEnd; ++c) reservedChunks_[c] = (c + 1) * kReserveBytes <= capacity_;
        chunk = runEnd;
    }
    return true;
}

// Visits bytes start.. a page at a time: visit(done, at, piece, held) gets the
// piece's offset into the walk and into the file, its length, and how much of it
// reads from this file's data (the rest reads as zeros, without bringing the page
// into memory). A visit that answers false ends the walk, and the walk answers false.
template <class Visit>
bool RecordFile::WalkPieces(size_t start, size_t length, Visit visit) const
{
    for (size_t done = 0; done < length;) {
        size_t at = start + done;
        size_t page = at / kPageBytes;
        size_t piece = std::min(length - done, (page + 1) * kPageBytes - at);
        size_t held = at < size_ && HoldsData(page) ? std::min(piece, size_ - at) : 0;
        if (!visit(done, at, piece, held)) return false;
        done += piece;
    }
    return true;
}

void RecordFile::CopyOut(size_t start, size_t length, uint8_t* out) const
{
    if (keptBytes_ > 0 && CopyOutOfKeptSpans(start, length, out)) return;
    if (!mapped_ && CopyOutOfLastPage(start, length, out)) return;
    CopyOutOfFile(start, length, out);
}

// A read within one page of the data, read whole first unless it was the last read.
bool RecordFile::CopyOutOfLastPage(size_t start, size_t length, uint8_t* out) const
{
    const size_t page = start / kPageBytes;
    if (length == 0 || (start + length - 1) / kPageBytes != page || !HoldsData(page)) return false;
    const size_t pageStart = page * kPageBytes, pageLength = std::min(kPageBytes, size_ - pageStart);
    if (start + length > size_) return false;
    if (lastPageNumber_ != page) {
        lastPage_.resize(kPageBytes);
        lastPageNumber_ = SIZE_MAX;
        FileRun<false> read(fd_);
        read.Add(pageStart, lastPage_.data(), pageLength);
        if (!read.Flush()) return false;
        lastPageNumber_ = page;
    }
    std::memcpy(out, lastPage_.data() + (start - pageStart), length);
    return true;
}

void RecordFile::CopyOutOfFile(size_t start, size_t length, uint8_t* out) const
{
    FileRun<false> reads(fd_);
    WalkPieces(start, length, [this, out, &reads](size_t done, size_t at, size_t piece, size_t held) {
        if (held && mapped_) std::memcpy(out + done, map_ + at, held);
        else if (held) reads.Add(at, out + done, held);
        if (held < piece) std::memset(out + done + held, 0, piece - held);
        return true;
    });
    reads.Flush();
}

// Stores bytes (zeros where `in` is null), page by page: a page that holds no
// data is left alone while only zeros would go into it, and a page that is
// written all zeros holds no data any more. False when a file written through
// the file could not take the bytes.
bool RecordFile::Store(size_t start, size_t length, const uint8_t* in)
{
    FileRun<true> writes(fd_);
    StoreInto(writes, start, length, in, false);
    return writes.Flush();
}

// Store, with the writes that go through the file added to `writes`: all of a
// file written through the file, where the bytes given for a page that holds
// data are written whole, zeros too, so that they go in one system write; and in a mapped file, bytes onto a page without data (it is
// not in memory: a fault to bring it in costs many times a system write), and
// all of a `bulk` store, a block copied whole, whose pages are mostly not in
// the mapping. Other bytes go into the mapping: pages written again and again
// (the edited subproject's records) stay in it.
void RecordFile::StoreInto(FileRun<true>& writes, size_t start, size_t length, const uint8_t* in, bool bulk)
{
    lastPageNumber_ = SIZE_MAX;
    WalkPieces(start, length, [this, in, bulk, &writes](size_t done, size_t at, size_t piece, size_t) {
        const size_t page = at / kPageBytes;
        const uint8_t* bytes = in ? in + done : nullptr;
        const bool held = HoldsData(page);
        // Zeros onto a page without data: the file reads them there already, and a hole takes no disk space.
        if (!held && (!bytes || in == kZeroPage || IsZero(bytes, piece))) return true;
        if (!mapped_ || !held || bulk) writes.Add(at, bytes ? bytes : kZeroPage, piece);
        else if (bytes) std::memcpy(map_ + at, bytes, piece);
        else std::memset(map_ + at, 0, piece);
        if (mapped_ && held && !bulk) storedPages_[page] = true;
        // The zero page is known to be zeros: a copy of a record's empty tail compares nothing.
        auto zeros = [&] { return !bytes || in == kZeroPage || IsZero(bytes, piece); };
        if (!held) dataPages_[page] = mapped_ || !zeros();
        else if (piece == kPageBytes && zeros()) dataPages_[page] = false;
        return true;
    });
    KeepSpans(start, length, in);
}

// Extends the data to `end`: bytes between the old end and `end` read as zeros,
// also where a truncated file still holds its old bytes.
bool RecordFile::GrowTo(size_t end)
{
    if (end <= size_) return true;
    if (!Store(size_, end - size_, nullptr)) return false;
    size_ = end;
    return true;
}

// Whether bytes start.. already read as `in`; pages without data compare as zeros
// and are not brought into memory.
bool RecordFile::Holds(size_t start, size_t length, const uint8_t* in) const
{
    if (!mapped_) {
        std::vector<uint8_t> now(length);
        CopyOut(start, length, now.data());
        return std::memcmp(now.data(), in, length) == 0;
    }
    return WalkPieces(start, length, [this, in](size_t done, size_t at, size_t piece, size_t held) {
        return (!held || std::memcmp(in + done, map_ + at, held) == 0) && IsZero(in + done + held, piece - held);
    });
}

void RecordFile::Read(long n, uint8_t* out) const { ReadField(n, 0, recordLength_, out); }

bool RecordFile::Write(long n, const uint8_t* in) { return WriteField(n, 0, recordLength_, in); }

void RecordFile::ReadField(long n, int offset, int length, uint8_t* out) const
{
    if (n < 1 || fd_ < 0) {
        std::memset(out, 0, static_cast<size_t>(length));   // no such record: zeros
        return;
    }
    CopyOut(static_cast<size_t>(n - 1) * recordLength_ + offset, static_cast<size_t>(length), out);
}

void RecordFile::ReadRecords(long first, long count, uint8_t* out) const
{
    if (count <= 0) return;
    const size_t length = static_cast<size_t>(count) * recordLength_;
    if (first < 1 || fd_ < 0) {
        std::memset(out, 0, length);   // no such records: zeros
        return;
    }
    CopyOut(static_cast<size_t>(first - 1) * recordLength_, length, out);
}

bool RecordFile::WriteField(long n, int offset, int length, const uint8_t* in)
{
    if (n < 1 || fd_ < 0) return false;
    size_t start = static_cast<size_t>(n - 1) * recordLength_ + offset;
    size_t recordEnd = static_cast<size_t>(n) * recordLength_;
    size_t end = start + static_cast<size_t>(length);
    // Bytes stored as they already stand change nothing: the file is left unwritten.
    if (recordEnd <= size_ && in && Holds(start, static_cast<size_t>(length), in)) return true;
    if (!Prepare(start, end, recordEnd)) return false;
    bool stored = true;
    if (recordEnd > size_) {
        // The rest of a record new to the file reads as zeros.
        stored = GrowTo(start) && Store(std::max(end, size_), recordEnd - std::max(end, size_), nullptr);
    }
    stored = stored && Store(start, static_cast<size_t>(length), in);
    size_ = std::max(size_, recordEnd);
    Changed();
    return stored;
}

bool RecordFile::WriteRecords(long first, long count, const uint8_t* in)
{
    if (count <= 0) return true;
    if (first < 1 || fd_ < 0) return false;
    const size_t start = static_cast<size_t>(first - 1) * recordLength_;
    const size_t end = start + static_cast<size_t>(count) * recordLength_;
    if (end <= size_ && Holds(start, end - start, in)) return true;
    if (!Prepare(start, end, end) || !GrowTo(start)) return false;
    FileRun<true> writes(fd_);
    StoreInto(writes, start, end - start, in, true);
    const bool stored = writes.Flush();
    size_ = std::max(size_, end);
    Changed();
    return stored;
}

bool RecordFile::IsStoredInMapping(long first, long count) const
{
    if (!mapped_ || first < 1 || count <= 0) return false;
    const size_t start = static_cast<size_t>(first - 1) * recordLength_;
    const size_t end = start + static_cast<size_t>(count) * recordLength_;
    for (size_t page = start / kPageBytes; page * kPageBytes < end; ++page)
        if (page >= storedPages_.size() || !storedPages_[page]) return false;
    return true;
}

bool RecordFile::CopyRecords(const RecordFile& from, long fromFirst, long toFirst, long count)
{
    if (count <= 0) return true;
    if (fd_ < 0 || &from == this || from.recordLength_ != recordLength_ || fromFirst < 1 || toFirst < 1) return false;
    size_t length = static_cast<size_t>(count) * recordLength_;
    size_t source = static_cast<size_t>(fromFirst - 1) * recordLength_;
    size_t target = static_cast<size_t>(toFirst - 1) * recordLength_;
    if (!Prepare(target, target + length, target + length)) return false;
    bool copied;
    if (mapped_ && from.mapped_) copied = CopyMapped(from, source, target, length);
    else if (mapped_) copied = ReadIntoMapping(from, source, target, length);
    else if (from.mapped_) copied = WriteFromMapping(from, source, target, length);
    else copied = CopyThroughBuffer(from, source, target, length);
    size_ = std::max(size_, target + length);
    Changed();
    return copied;
}

// The whole copy goes with one system write, from the mapping of `from`: bringing
// the pages of this file into its mapping one by one to copy into costs many
// times more. They come into the mapping when read.
bool RecordFile::CopyMapped(const RecordFile& from, size_t source, size_t target, size_t length)
{
    const size_t withinData = std::min(std::max(target, RoundUp(size_, kPageBytes)), target + length) - target;
    GrowTo(target);
    FileRun<true> writes(fd_);
    from.WalkPieces(source, withinData, [this, &from, target, &writes](size_t done, size_t at, size_t piece, size_t held) {
        if (held) StoreInto(writes, target + done, held, from.map_ + at, true);
        if (held < piece) StoreInto(writes, target + done + held, piece - held, nullptr, true);
        return true;
    });
    AddNewPages(writes, from, source + withinData, target + withinData, length - withinData);
    return writes.Flush();
}

// Pages past the end of the data; zeros go only onto pages that hold data.
void RecordFile::AddNewPages(FileRun<true>& writes, const RecordFile& from, size_t source, size_t target, size_t length)
{
    from.WalkPieces(source, length, [this, &from, target, &writes](size_t done, size_t at, size_t piece, size_t held) {
        if (held) {
            writes.Add(target + done, from.map_ + at, held);
            MarkData(target + done, held);
        }
        if (held < piece) StoreInto(writes, target + done + held, piece - held, kZeroPage, true);
        return true;
    });
}

void RecordFile::MarkData(size_t start, size_t length)
{
    for (size_t page = start / kPageBytes; page * kPageBytes < start + length; ++page) dataPages_[page] = true;
}

// The data of `from`, a file read through the file, is read straight into the
// mapping, one system read for each run of pages that hold data.
bool RecordFile::ReadIntoMapping(const RecordFile& from, size_t source, size_t target, size_t length)
{
    GrowTo(target);
    size_t runSource = 0, runTarget = 0, runLength = 0;
    bool copied = true;
    auto copyRun = [&] {
        copied = CopyBetweenFiles(from, runSource, runTarget, runLength) && copied;
        runLength = 0;
    };
    from.WalkPieces(source, length, [&](size_t done, size_t at, size_t piece, size_t held) {
        if (held && runLength > 0 && at == runSource + runLength) {
            runLength += held;
        } else if (held) {
            copyRun();
            runSource = at;
            runTarget = target + done;
            runLength = held;
        }
        if (held) MarkData(target + done, held);
        if (held < piece) Store(target + done + held, piece - held, nullptr);
        return true;
    });
    copyRun();
    return copied;
}

// File to file in the system: the pages of this mapping are not faulted in one
// by one to take the bytes. Where the system cannot, they are read into the mapping.
bool RecordFile::CopyBetweenFiles(const RecordFile& from, size_t source, size_t target, size_t length)
{
    loff_t in = static_cast<loff_t>(source), out = static_cast<loff_t>(target);
    for (size_t left = length; left > 0;) {
        const ssize_t moved = ::copy_file_range(from.fd_, &in, fd_, &out, left, 0);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) {
            FileRun<false> reads(from.fd_);
            reads.Add(static_cast<size_t>(in), map_ + static_cast<size_t>(out), left);
            return reads.Flush();
        }
        left -= static_cast<size_t>(moved);
    }
    return true;
}

// Into a file written through the file: the records of the mapping of `from`
// are written from there, zeros where it holds no data, with one system write.
bool RecordFile::WriteFromMapping(const RecordFile& from, size_t source, size_t target, size_t length)
{
    FileRun<true> writes(fd_);
    if (!GrowTo(target)) return false;
    lastPageNumber_ = SIZE_MAX;
    from.WalkPieces(source, length, [this, &from, target, &writes](size_t done, size_t at, size_t piece, size_t held) {
        // A page of `from` that holds data makes its copy one that may: the bytes
        // are not searched for zeros (a page only read as zeros costs a system read).
        if (held) {
            writes.Add(target + done, from.map_ + at, held);
            MarkData(target + done, held);
            KeepSpans(target + done, held, from.map_ + at);
        }
        if (held < piece) StoreInto(writes, target + done + held, piece - held, kZeroPage, true);
        return true;
    });
    return writes.Flush();
}

bool RecordFile::CopyThroughBuffer(const RecordFile& from, size_t source, size_t target, size_t length)
{
    std::vector<uint8_t> bytes(length);
    from.CopyOut(source, length, bytes.data());
    return GrowTo(target) && Store(target, length, bytes.data());
}

bool RecordFile::MakeRoom(long first, long count)
{
    if (count <= 0) return true;
    if (first < 1 || fd_ < 0) return false;
    size_t start = static_cast<size_t>(first - 1) * recordLength_;
    size_t end = start + static_cast<size_t>(count) * recordLength_;
    // Room for the copies of their kept spans too: growing them step by step
    // would hold the old and the new copy at once.
    if (keptBytes_ > 0) kept_.Reserve(end / recordLength_ + 1);
    return Prepare(start, end, end);
}

bool RecordFile::Replace(const uint8_t* records, long count)
{
    if (fd_ < 0 || count < 0) return false;
    size_t bytes = static_cast<size_t>(count) * recordLength_;
    if (!Prepare(0, bytes, bytes)) return false;
    // One write of the system's own: the shared mapping sees the bytes without a
    // page fault per page, which a copy into the mapping would cost.
    lastPageNumber_ = SIZE_MAX;
    FileRun<true> write(fd_);
    write.Add(0, records, bytes);
    if (!write.Flush()) return false;
    for (size_t page = 0; page * kPageBytes < bytes; ++page) {
        size_t begin = page * kPageBytes;
        dataPages_[page] = !IsZero(records + begin, std::min(kPageBytes, bytes - begin));
    }
    KeepSpans(0, bytes, records);
    size_ = bytes;
    Changed();
    return true;
}

bool RecordFile::Truncate()
{
    if (fd_ < 0) return false;
    // The bytes stay in the file until Close cuts it to its length; growing
    // over them again clears them (GrowTo).
    size_ = 0;
    Changed();
    return true;
}

bool ReadRecordsOfFile(const std::string& path, int recordLength, long first, long count, uint8_t* out)
{
    if (recordLength <= 0 || count <= 0) return false;
    const size_t length = static_cast<size_t>(count) * static_cast<size_t>(recordLength);
    int fd = first < 1 ? -1 : ::open(DiskName(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && first >= 1 && errno == ENOENT)
        fd = ::open(DiskName(path).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::memset(out, 0, length);
        return false;
    }
    FileRun<false> read(fd);
    read.Add(static_cast<size_t>(first - 1) * static_cast<size_t>(recordLength), out, length);
    read.Flush();   // what lies past the end is given as zeros
    ::close(fd);
    return true;
}

bool ReplaceRecordsOfFile(const std::string& path, const uint8_t* records, size_t bytes)
{
    return ReplaceRecordsOfFile(path, bytes, [records, bytes](size_t at) {
        return std::span<const uint8_t>(records + at, bytes - at);
    });
}

bool ReplaceRecordsOfFile(const std::string& path, size_t bytes, const std::function<std::span<const uint8_t>(size_t at)>& next)
{
    int fd = ::open(DiskName(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st{};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && bytes > 0) {
        if (int error = g_ReserveFileSpace(fd, 0, static_cast<off_t>(bytes)); error != 0) {
            ok = false;
            // Reserving may have lengthened the file: it keeps its old length.
            if (::ftruncate(fd, st.st_size) != 0) {
                // Nothing more to do: the old bytes are intact.
            }
            errno = error;
        }
    }
    for (size_t at = 0; ok && at < bytes;) {
        const std::span<const uint8_t> piece = next(at);
        const size_t length = std::min(piece.size(), bytes - at);
        FileRun<true> write(fd);
        write.Add(at, piece.data(), length);
        ok = length > 0 && write.Flush();
        at += length;
    }
    ok = ok && ::ftruncate(fd, static_cast<off_t>(bytes)) == 0;
    ::close(fd);
    if (ok) ++g_RecordFileChanges;
    return ok;
}

}  // namespace tw
