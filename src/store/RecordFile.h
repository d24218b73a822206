// A random-access file of fixed-length records, numbered from 1: record n lies at
// byte (n - 1) * length. The file is kept mapped in memory, so reading a record is
// a memory copy and writing one a memory store, while the file on disk stays the
// truth (the mapping is shared). The file grows as records beyond its end are
// written; reading past the end gives a zero-filled record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tw {

class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens (creating when missing) with the record length; false on failure.
    bool Open(const std::string& path, int recordLength);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    int RecordLength() const { return recordLength_; }
    long RecordCount() const;   // whole records in the file

    // Copies record n (1-based) into out (RecordLength bytes).
    void Read(long n, uint8_t* out) const;
    // Writes record n; false when the file cannot grow (disk full).
    bool Write(long n, const uint8_t* in);
    // Bytes of record n from offset, length bytes; zero past the end.
    void ReadField(long n, int offset, int length, uint8_t* out) const;
    bool WriteField(long n, int offset, int length, const uint8_t* in);
    // Empties the file.
    bool Truncate();
    // Makes the file exactly these count records (count * RecordLength bytes),
    // written with one system call: a rebuilt cache file is written whole, and
    // touching a fresh mapping page by page costs a page fault each.
    bool Replace(const uint8_t* records, long count);

    template <class R>
    R Get(long n) const
    {
        uint8_t buf[R::kLength];
        Read(n, buf);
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
    bool EnsureCapacity(size_t bytes);
    bool Remap(size_t capacity);

    int fd_ = -1;
    std::string path_;
    int recordLength_ = 0;
    uint8_t* map_ = nullptr;
    size_t size_ = 0;       // bytes of data: the file's logical length
    size_t capacity_ = 0;   // bytes mapped (the file is this long while open)
};

}  // namespace tw
