#include "store/TextFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

std::string SystemReason() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// The temporary name sits in the target's own folder so that the rename stays
// within one file system and is atomic.
std::string TemporaryNameFor(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return FolderOf(path) + "." + name + ".tmp";
}

std::string UniqueTemporaryPattern(const std::string& path)
{
    std::string pattern = TemporaryNameFor(path);
    pattern.insert(pattern.size() - 4, ".XXXXXX");
    return pattern;
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

namespace {

int64_t Nanoseconds(const struct timespec& time)
{
    return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace

FileStampRecord FileStampOf(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return {};
    FileStampRecord stamp;
    stamp.exists = true;
    stamp.modified = Nanoseconds(st.st_mtim);
    stamp.size = static_cast<int64_t>(st.st_size);
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.changed = Nanoseconds(st.st_ctim);
    return stamp;
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The permission bits count even for an administrator, whom access() lets write anything.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

FileStepCheck g_BeforeFileStep = nullptr;

bool MayTakeFileStep()
{
    if (g_BeforeFileStep == nullptr || g_BeforeFileStep()) return true;
    errno = EIO;
    return false;
}

// A rename is durable only once the folder holding the names is on disk too;
// until then a power loss can bring back the old name. Nothing is lost when it
// cannot be done: the new file is in place either way.
void SyncFolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (g_SyncToDisk(fd) != 0) {
        // As above: the file is saved, only its name may not yet be durable.
    }
    ::close(fd);
}

namespace {

// A replaced file keeps the permissions the user gave the old one.
void KeepPermissionsOf(const std::string& path, int fd)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0) {
        // The new file keeps the default permissions: still readable by its owner.
    }
}

}  // namespace

int OpenFileToRead(const std::string& path, bool* notRegular)
{
    if (notRegular) *notRegular = false;
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        int reason = errno;
        ::close(fd);
        errno = reason;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (notRegular) *notRegular = true;
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    // A regular file is read as usual: its reads never wait on another program.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, bool* notRegular)
{
    int fd = OpenFileToRead(path, notRegular);
    if (fd < 0) return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        int reason = errno;
        ::close(fd);
        errno = reason;
        return false;
    }
    bytes.clear();
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

size_t FindLineEnd(std::string_view text, size_t from)
{
    // Sixteen bytes at a time while no byte of them is CR or LF.
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const Bytes cr = Bytes{} + '\r', lf = Bytes{} + '\n';
    size_t i = from;
    for (; i + sizeof(Bytes) <= text.size(); i += sizeof(Bytes)) {
        Bytes bytes;
        std::memcpy(&bytes, text.data() + i, sizeof bytes);
        auto hits = (bytes == cr) | (bytes == lf);
        uint64_t halves[2];
        std::memcpy(halves, &hits, sizeof halves);
        if (halves[0] | halves[1]) break;
    }
    for (; i < text.size(); ++i)
        if (text[i] == '\r' || text[i] == '\n') return i;
    return text.size();
}

std::string_view WithoutTrailingBlanks(std::string_view text)
{
    constexpr uint64_t kBlanks = 0x2020202020202020ULL;
    size_t end = text.size();
    for (uint64_t word; end >= 8; end -= 8) {
        std::memcpy(&word, text.data() + end - 8, 8);
        if (word != kBlanks) break;
    }
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

FileLineReader::FileLineReader(int fd, int copyTo) : fd_(fd), copyTo_(copyTo), buffer_(1 << 16) {}

// Moves the bytes not yet returned to the front, grows the buffer when a line
// fills it, and reads more; false at the end of the file or on an error.
bool FileLineReader::Fill()
{
    if (atEnd_ || error_) return false;
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
    for (;;) {
        ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error_ = errno;
        if (n <= 0) {
            atEnd_ = true;
            return false;
        }
        if (copyTo_ >= 0 && !WriteAll(copyTo_, std::string_view(buffer_.data() + end_, static_cast<size_t>(n)))) {
            error_ = errno ? errno : EIO;
            atEnd_ = true;
            return false;
        }
        end_ += static_cast<size_t>(n);
        return true;
    }
}

bool FileLineReader::Next(std::string_view& line)
{
    for (;;) {
        std::string_view held(buffer_.data() + begin_, end_ - begin_);
        size_t at = FindLineEnd(held, scanned_);
        // A CR as the last byte read may be the first half of CR LF.
        bool complete = at < held.size() && (held[at] == '\n' || at + 1 < held.size() || atEnd_);
        if (complete || (atEnd_ && !held.empty() && !error_)) {
            line = held.substr(0, at);
            bool crlf = at + 1 < held.size() && held[at] == '\r' && held[at + 1] == '\n';
            size_t ending = at == held.size() ? 0 : crlf ? 2 : 1;
            begin_ += at + ending;
            scanned_ = 0;
            return true;
        }
        scanned_ = at;
        if (!Fill() && (error_ || begin_ == end_)) return false;
    }
}

std::vector<std::string_view> SplitTextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = FindLineEnd(text, start);
        lines.push_back(text.substr(start, end - start));
        start = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

DiskSync g_SyncToDisk = ::fsync;

void ResetTextFiles()
{
    g_SyncToDisk = ::fsync;
    g_BeforeFileStep = nullptr;
}

ReplacementFile::ReplacementFile(const std::string& path) : path_(path), temporary_(TemporaryNameFor(path))
{
    ::unlink(temporary_.c_str());   // a left-over of an interrupted earlier save
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) reason_ = SystemReason();
    else KeepPermissionsOf(path_, fd_);
}

ReplacementFile::~ReplacementFile()
{
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temporary_.c_str());
}

void ReplacementFile::Fail()
{
    if (reason_.empty()) reason_ = SystemReason();
}

void ReplacementFile::Write()
{
    if (reason_.empty() && !(MayTakeFileStep() && WriteAll(fd_, text_))) Fail();
    text_.clear();
}

std::string ReplacementFile::Stage()
{
    Write();
    if (reason_.empty() && !(MayTakeFileStep() && g_SyncToDisk(fd_) == 0)) Fail();
    int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) Fail();
    if (!reason_.empty()) ::unlink(temporary_.c_str());
    return reason_;
}

std::string ReplacementFile::Commit()
{
    if (!Stage().empty()) return reason_;
    if (!(MayTakeFileStep() && ::rename(temporary_.c_str(), path_.c_str()) == 0)) {
        Fail();
        ::unlink(temporary_.c_str());
        return reason_;
    }
    SyncFolderOf(path_);
    return "";
}

std::string ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    ReplacementFile file(path);
    file.Text().assign(bytes);
    return file.Commit();
}

std::string CopyFileReplacing(const std::string& from, const std::string& to)
{
    // Files written here are only ever replaced whole, never changed in place,
    // so a second name for the same data is as good as a copy, and costs nothing.
    std::string temporary = TemporaryNameFor(to);
    ::unlink(temporary.c_str());
    if (::link(from.c_str(), temporary.c_str()) == 0) {
        // Renaming onto a name of the same data does nothing: the temporary name goes too.
        bool renamed = ::rename(temporary.c_str(), to.c_str()) == 0;
        std::string reason = renamed ? "" : SystemReason();
        ::unlink(temporary.c_str());
        if (renamed) SyncFolderOf(to);
        return reason;
    }
    std::string bytes;
    if (!ReadWholeFile(from, bytes)) return SystemReason();
    return ReplaceFileContents(to, bytes);
}

}  // namespace tw
