#include "store/RecordFile.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {
constexpr size_t kGrowthChunk = 1 << 20;   // the mapping grows by whole MiB
}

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
    if (!Remap(size_ > 0 ? size_ : 0)) {
        Close();
        return false;
    }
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
}

long RecordFile::RecordCount() const { return recordLength_ ? static_cast<long>(size_ / recordLength_) : 0; }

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
    map_ = static_cast<uint8_t*>(m);
    capacity_ = capacity;
    return true;
}

bool RecordFile::EnsureCapacity(size_t bytes)
{
    if (bytes <= capacity_) return true;
    size_t capacity = (bytes + kGrowthChunk - 1) / kGrowthChunk * kGrowthChunk;
    if (capacity < capacity_ * 2) capacity = capacity_ * 2;
    return Remap(capacity);
}

void RecordFile::Read(long n, uint8_t* out) const { ReadField(n, 0, recordLength_, out); }

bool RecordFile::Write(long n, const uint8_t* in) { return WriteField(n, 0, recordLength_, in); }

void RecordFile::ReadField(long n, int offset, int length, uint8_t* out) const
{
    size_t wanted = static_cast<size_t>(length);
    size_t start = n >= 1 ? static_cast<size_t>(n - 1) * recordLength_ + offset : size_;
    size_t copied = 0;
    if (fd_ >= 0 && start < size_) copied = std::min(size_ - start, wanted);
    if (copied) std::memcpy(out, map_ + start, copied);
    if (copied < wanted) std::memset(out + copied, 0, wanted - copied);   // past the end reads as zeros
}

bool RecordFile::WriteField(long n, int offset, int length, const uint8_t* in)
{
    if (n < 1 || fd_ < 0) return false;
    size_t start = static_cast<size_t>(n - 1) * recordLength_ + offset;
    size_t end = start + length;
    size_t recordEnd = static_cast<size_t>(n) * recordLength_;
    if (!EnsureCapacity(recordEnd)) return false;
    if (recordEnd > size_) {
        // Bytes between the old end and this record read as zeros, like a sparse file.
        std::memset(map_ + size_, 0, recordEnd - size_);
        size_ = recordEnd;
    }
    std::memcpy(map_ + start, in, end - start);
    return true;
}

bool RecordFile::Truncate()
{
    if (fd_ < 0) return false;
    size_ = 0;
    return true;
}

bool RecordFile::Replace(const uint8_t* records, long count)
{
    if (fd_ < 0 || count < 0) return false;
    size_t bytes = static_cast<size_t>(count) * recordLength_;
    for (size_t done = 0; done < bytes;) {
        ssize_t written = ::pwrite(fd_, records + done, bytes - done, static_cast<off_t>(done));
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    // The shared mapping sees what pwrite wrote; it only has to reach as far.
    size_ = bytes;
    return bytes <= capacity_ || Remap(bytes);
}

}  // namespace tw
