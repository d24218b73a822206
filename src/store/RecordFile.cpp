#include "store/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// Brings the pages of many ranges into the mapping, ready for writing, in as
// few calls as the system allows: on some systems (virtual machines above all)
// a page fault costs many times more than the system bringing pages in itself.
// Where the system cannot, the pages come in as usual when they are written.
void BringInForWriting(std::vector<iovec>& ranges)
{
    constexpr size_t kRangesPerCall = 1024;
    if (ranges.empty()) return;
    int self = static_cast<int>(::syscall(SYS_pidfd_open, ::getpid(), 0));
    if (self < 0) return;
    for (size_t i = 0; i < ranges.size(); i += kRangesPerCall) {
        size_t count = std::min(kRangesPerCall, ranges.size() - i);
        if (::syscall(SYS_process_madvise, self, ranges.data() + i, count, MADV_POPULATE_WRITE, 0) < 0) break;
    }
    ::close(self);
}

}  // namespace

FileSpaceReserver g_ReserveFileSpace = ReserveWithFallocate;
// Not reset with the other globals: generations must stay unique for the whole run.
uint64_t g_RecordFileChanges = 0;

void ResetRecordFiles() { g_ReserveFileSpace = ReserveWithFallocate; }

RecordFile::~RecordFile() { Close(); }

bool RecordFile::Open(const std::string& path, int recordLength)
{
    Close();
    if (recordLength <= 0) return false;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    recordLength_ = recordLength;
    size_ = static_cast<size_t>(st.st_size);
    capacity_ = 0;
    MarkDataOnDisk();
    reservedChunks_.clear();
    if (!Remap(size_)) {
        Close();
        return false;
    }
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
    reservedChunks_.clear();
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
        return true;
    }
    if (::ftruncate(fd_, static_cast<off_t>(capacity)) != 0) return false;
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
    capacity_ = capacity;
    dataPages_.resize(capacity / kPageBytes + 1, false);
    reservedChunks_.resize(capacity / kReserveBytes + 1, false);
    return true;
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
    WalkPieces(start, length, [this, out](size_t done, size_t at, size_t piece, size_t held) {
        if (held) std::memcpy(out + done, map_ + at, held);
        if (held < piece) std::memset(out + done + held, 0, piece - held);
        return true;
    });
}

// Stores bytes (zeros where `in` is null), page by page: a page that holds no
// data is left alone while only zeros would go into it, and a page that is
// written all zeros holds no data any more.
void RecordFile::Store(size_t start, size_t length, const uint8_t* in)
{
    WalkPieces(start, length, [this, in](size_t done, size_t at, size_t piece, size_t) {
        const size_t page = at / kPageBytes;
        const uint8_t* bytes = in ? in + done : nullptr;
        if (HoldsData(page)) {
            if (bytes) std::memcpy(map_ + at, bytes, piece);
            else std::memset(map_ + at, 0, piece);
            if (piece == kPageBytes && (!bytes || IsZero(bytes, piece))) dataPages_[page] = false;
        } else if (bytes && !IsZero(bytes, piece)) {
            std::memcpy(map_ + at, bytes, piece);
            dataPages_[page] = true;
        }
        return true;
    });
}

// Extends the data to `end`: bytes between the old end and `end` read as zeros,
// also where a truncated file still holds its old bytes.
void RecordFile::GrowTo(size_t end)
{
    if (end <= size_) return;
    Store(size_, end - size_, nullptr);
    size_ = end;
}

// Whether bytes start.. already read as `in`; pages without data compare as zeros
// and are not brought into memory.
bool RecordFile::Holds(size_t start, size_t length, const uint8_t* in) const
{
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
    if (recordEnd > size_) {
        // The rest of a record new to the file reads as zeros.
        GrowTo(start);
        Store(std::max(end, size_), recordEnd - std::max(end, size_), nullptr);
    }
    Store(start, static_cast<size_t>(length), in);
    size_ = std::max(size_, recordEnd);
    Changed();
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
    BringInPagesToFill(from, source, target, length);
    GrowTo(target);
    from.WalkPieces(source, length, [this, &from, target](size_t done, size_t at, size_t piece, size_t held) {
        if (held) Store(target + done, held, from.map_ + at);
        if (held < piece) Store(target + done + held, piece - held, nullptr);
        return true;
    });
    size_ = std::max(size_, target + length);
    Changed();
    return true;
}

// The pages past the end of this file's data that `length` bytes of `from`
// will give their first data (from `target` on), brought in together before
// they are written. Pages within the data are left to come in as they are used:
// most of them are in memory already.
void RecordFile::BringInPagesToFill(const RecordFile& from, size_t source, size_t target, size_t length)
{
    std::vector<iovec> ranges;
    for (size_t page = RoundUp(std::max(target, size_), kPageBytes) / kPageBytes; page * kPageBytes < target + length;
         ++page) {
        if (HoldsData(page)) continue;
        size_t begin = std::max(page * kPageBytes, target), end = std::min((page + 1) * kPageBytes, target + length);
        if (!from.HoldsNonZero(source + (begin - target), end - begin)) continue;
        uint8_t* at = map_ + page * kPageBytes;
        if (!ranges.empty() && static_cast<uint8_t*>(ranges.back().iov_base) + ranges.back().iov_len == at)
            ranges.back().iov_len += kPageBytes;
        else
            ranges.push_back(iovec{at, kPageBytes});
    }
    BringInForWriting(ranges);
}

bool RecordFile::HoldsNonZero(size_t start, size_t length) const
{
    return !WalkPieces(start, length, [this](size_t, size_t at, size_t, size_t held) {
        return !held || IsZero(map_ + at, held);
    });
}

bool RecordFile::MakeRoom(long first, long count)
{
    if (count <= 0) return true;
    if (first < 1 || fd_ < 0) return false;
    size_t start = static_cast<size_t>(first - 1) * recordLength_;
    size_t end = start + static_cast<size_t>(count) * recordLength_;
    return Prepare(start, end, end);
}

bool RecordFile::Replace(const uint8_t* records, long count)
{
    if (fd_ < 0 || count < 0) return false;
    size_t bytes = static_cast<size_t>(count) * recordLength_;
    if (!Prepare(0, bytes, bytes)) return false;
    // One write of the system's own: the shared mapping sees the bytes without a
    // page fault per page, which a copy into the mapping would cost.
    for (size_t done = 0; done < bytes;) {
        ssize_t written = ::pwrite(fd_, records + done, bytes - done, static_cast<off_t>(done));
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    for (size_t page = 0; page * kPageBytes < bytes; ++page) {
        size_t begin = page * kPageBytes;
        dataPages_[page] = !IsZero(records + begin, std::min(kPageBytes, bytes - begin));
    }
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

}  // namespace tw
