#include "platform/TextFiles.h"

#include "platform/ByteDigest.h"
#include "platform/FileSystemNames.h"
#include "platform/Windows1252.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

std::string FileThroughLinks(const std::string& path)
{
    // As the system itself counts links before it gives up (ELOOP).
    constexpr int kMostLinks = 40;
    std::string file = path;
    for (int links = 0;; ++links) {
        struct stat st{};
        if (::lstat(DiskName(file).c_str(), &st) != 0) {
            // A name not there yet is a new file; the end of a link that is not there points nowhere.
            if (links == 0) return path;
            return "";
        }
        if (!S_ISLNK(st.st_mode)) break;
        if (links == kMostLinks) {
            errno = ELOOP;
            return "";
        }
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(DiskName(file).c_str(), target.data(), target.size());
        if (n < 0) return "";
        target.resize(static_cast<size_t>(n));
        target = NameFromDisk(target);
        file = target.starts_with('/') ? target : FolderOf(file) + target;
    }
    if (file == path) return path;
    // Named in its own folder as the system names it, without the ".." of a relative link.
    const std::string folder = FolderOf(file);
    char* real = ::realpath(folder.empty() ? "." : DiskName(folder).c_str(), nullptr);
    if (real == nullptr) return "";
    std::string named = NameFromDisk(real) + (std::string_view(real) == "/" ? "" : "/") + file.substr(folder.size());
    std::free(real);
    return named;
}

namespace {

// Every wording below ends so: SaysNotRegularFile knows them by it.
constexpr std::string_view kNotRegularFileEnding = " not a regular file";

struct FileKindWords {
    mode_t type;         // S_IFMT bits
    const char* words;   // what stands there
};
constexpr FileKindWords kFileKindWords[] = {
    // file type, what the words call it
    {S_IFDIR, "a folder"},   {S_IFIFO, "a FIFO (named pipe)"}, {S_IFCHR, "a device"},
    {S_IFBLK, "a device"},   {S_IFSOCK, "a socket"},
};

// What the words call a file of the given mode; "" for a regular file and for
// a kind they have no name for.
std::string_view FileKindOf(mode_t mode)
{
    for (const FileKindWords& kind : kFileKindWords)
        if ((mode & S_IFMT) == kind.type) return kind.words;
    return "";
}

// What stands at file, where lstat found `st`: "a folder", "a link to a
// folder"; "" for a kind the words have no name for.
std::string WhatStandsThere(const std::string& file, const struct stat& st)
{
    if (!S_ISLNK(st.st_mode)) return std::string(FileKindOf(st.st_mode));
    struct stat target{};
    const std::string_view kind = ::stat(DiskName(file).c_str(), &target) == 0 ? FileKindOf(target.st_mode) : "";
    // A link to a regular file, or one that leads nowhere, is named as the
    // link it is.
    return kind.empty() ? "a symbolic link" : "a link to " + std::string(kind);
}

std::string NotRegularFileWords(const std::string& file, const std::string& what)
{
    return file + (what.empty() ? " is" : " is " + what + ",") + std::string(kNotRegularFileEnding);
}

}  // namespace

std::string NotRegularFileReason(const std::string& file)
{
    // A name where nothing stands is a new file; one the system cannot look at
    // is left to the write itself, which then gives the system's reason.
    struct stat st{};
    if (::lstat(DiskName(file).c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
    return NotRegularFileWords(file, WhatStandsThere(file, st));
}

std::string NotRegularFileText(const std::string& file)
{
    // Said of what stands there now; where that is a regular file again, or
    // nothing, the opening's finding is said without a kind.
    struct stat st{};
    const bool gone = ::lstat(DiskName(file).c_str(), &st) != 0 || S_ISREG(st.st_mode);
    return NotRegularFileWords(file, gone ? "" : WhatStandsThere(file, st));
}

bool SaysNotRegularFile(std::string_view reason) { return reason.ends_with(kNotRegularFileEnding); }

namespace {

constexpr std::string_view kInTheWayText = " stands in the way and could not be removed: ";

// Takes away what an interrupted earlier write left at its temporary name: ""
// when nothing stands there now (or none can be seen there: the opening then
// gives the reason), else why the write cannot go on, naming what stands there
// with the system's reason: that file, not the one replaced, is what stops the
// write and what the user must remove.
std::string RemoveLeftOverTemporary(const std::string& temporary)
{
    if (::unlink(DiskName(temporary).c_str()) == 0 || errno == ENOENT) return "";
    const int error = errno;
    struct stat st{};
    if (::lstat(DiskName(temporary).c_str(), &st) != 0) return "";
    return FileInTheWayText(temporary, error);
}

}  // namespace

bool SaysFileInTheWay(std::string_view reason) { return reason.find(kInTheWayText) != std::string_view::npos; }

std::string FileInTheWayText(const std::string& file, int error)
{
    return file + std::string(kInTheWayText) + std::strerror(error);
}

std::string FileToReplace(const std::string& path, std::string& reason)
{
    const std::string file = FileThroughLinks(path);
    reason = file.empty() ? SystemReason() : NotRegularFileReason(file);
    return reason.empty() ? file : "";
}

NamedFileGuard g_NamedFileGuard = nullptr;

namespace {

constexpr std::string_view kOwnFileEnding = "; choose another name";

}  // namespace

std::string OwnFileRefusalText(const std::string& named, bool list)
{
    return named + (list ? " is the open project's own resource list" : " is the open project's own file") +
           std::string(kOwnFileEnding);
}

bool SaysOwnFile(std::string_view reason) { return reason.ends_with(kOwnFileEnding); }

bool IsSameFileName(const std::string& a, const std::string& b)
{
    if (a == b) return true;
    struct stat first{}, second{};
    return ::stat(DiskName(a).c_str(), &first) == 0 && ::stat(DiskName(b).c_str(), &second) == 0 &&
           first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

namespace {

// The longest name and the longest path (its closing NUL not counted), in
// bytes on disk, that the file system of a folder takes.
struct NameLimitsRecord {
    size_t name = NAME_MAX;
    size_t path = PATH_MAX - 1;
};

// The longest name every file system the program may meet takes, in bytes on
// disk: eCryptfs, which keeps names encrypted, takes 143; ext4, XFS, Btrfs,
// tmpfs, NFS and SMB take 255, and FAT, exFAT and NTFS 255 UTF-16 units,
// never fewer than 255 bytes of a name. Asking costs a statfs, a round trip on
// a network folder, so only a longer name asks.
constexpr size_t kNameEveryFileSystemTakes = 143;

// The folder's limits, asked only of a name longer than every file system
// takes. The longest path is the system's, the same in every folder: Linux
// hands a file system one name at a time, never a whole path. A folder that
// cannot be asked (not there yet, or itself too long) is taken to have this
// system's limits.
NameLimitsRecord AskedNameLimits(const std::string& diskFolder)
{
    NameLimitsRecord limits;
    if (const long most = ::pathconf(diskFolder.empty() ? "." : diskFolder.c_str(), _PC_NAME_MAX); most > 0)
        limits.name = static_cast<size_t>(most);
    return limits;
}

NameLimitsRecord NameLimitsOf(const std::string& diskFolder, size_t nameBytes)
{
    if (nameBytes <= kNameEveryFileSystemTakes) return NameLimitsRecord{};
    return AskedNameLimits(diskFolder);
}

// NameTooLongText's words of path within the limits of its folder.
std::string TooLongWithin(const std::string& path, const NameLimitsRecord& limits)
{
    const std::string folder = FolderOf(path);
    const size_t folderBytes = DiskName(folder).size();
    const size_t nameBytes = DiskName(std::string_view(path).substr(folder.size())).size();
    if (nameBytes > limits.name)
        return path + " is longer than the " + std::to_string(limits.name) +
               " bytes the system takes for a name there; choose a shorter name";
    if (folderBytes + nameBytes > limits.path)
        return path + " is longer than the " + std::to_string(limits.path) +
               " bytes the system takes for a path; choose a folder with a shorter path";
    return "";
}

// The digest of a name in a shortened name: FNV-1a over its bytes on disk,
// in 16 hexadecimal digits.
constexpr size_t kNameDigestDigits = 16;
std::string NameDigestText(std::string_view bytes)
{
    ByteDigest digester(DigestKind::ByteByByte);
    digester.Take(bytes);
    uint64_t digest = digester.Value();
    std::string text(kNameDigestDigits, '0');
    for (size_t i = kNameDigestDigits; i-- > 0; digest >>= 4) text[i] = "0123456789abcdef"[digest & 15];
    return text;
}

// The longest start of a name on disk of at most `most` bytes that ends
// between two characters (a byte of no UTF-8 sequence counts as one).
std::string_view WholeCharactersWithin(std::string_view bytes, size_t most)
{
    size_t kept = 0;
    for (size_t at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const size_t length = std::max<size_t>(1, DecodeUtf8(bytes, at, codePoint));
        if (at + length > most) break;
        kept = at += length;
    }
    return bytes.substr(0, kept);
}

}  // namespace

std::string OwnNameBeside(const std::string& path, std::string_view leading, std::string_view ending)
{
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(folder.size());
    const std::string diskFolder = DiskName(folder), diskName = DiskName(name);
    const size_t plain = leading.size() + diskName.size() + ending.size();
    const NameLimitsRecord limits = NameLimitsOf(diskFolder, plain);
    const size_t room = std::min(limits.name, limits.path - std::min(limits.path, diskFolder.size()));
    const size_t shortest = leading.size() + 1 + kNameDigestDigits + ending.size();
    if (plain <= room || shortest > room) return folder + std::string(leading) + name + std::string(ending);
    std::string shortened(leading);
    shortened += WholeCharactersWithin(diskName, room - shortest);
    shortened += "~" + NameDigestText(diskName);
    shortened += ending;
    return folder + NameFromDisk(shortened);
}

std::string NameTooLongText(const std::string& path)
{
    const std::string folder = FolderOf(path);
    const size_t nameBytes = DiskName(std::string_view(path).substr(folder.size())).size();
    return TooLongWithin(path, NameLimitsOf(DiskName(folder), nameBytes));
}

std::string OwnNameTooLongText(const std::string& own, const std::string& path)
{
    // Asked now, whatever the names' lengths: the system has just refused one.
    const NameLimitsRecord limits = AskedNameLimits(DiskName(FolderOf(own)));
    if (std::string refused = TooLongWithin(path, limits); !refused.empty()) return refused;
    if (std::string refused = TooLongWithin(own, limits); !refused.empty()) return "the program's own file " + refused;
    // The folder did not say it takes fewer bytes: the system refused the name all the same.
    return "the system takes no name as long as that of the program's own file " + own +
           " there; choose a shorter name";
}

// The temporary name sits in the target's own folder so that the rename stays
// within one file system and is atomic.
std::string TemporaryNameFor(const std::string& path) { return OwnNameBeside(path, ".", ".tmp"); }

std::string UniqueTemporaryPattern(const std::string& path) { return OwnNameBeside(path, ".", ".XXXXXX.tmp"); }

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

namespace {

FileStampRecord StampOf(const struct stat& st)
{
    FileStampRecord stamp;
    stamp.exists = true;
    stamp.modified = Nanoseconds(st.st_mtim);
    stamp.size = static_cast<int64_t>(st.st_size);
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.changed = Nanoseconds(st.st_ctim);
    return stamp;
}

}  // namespace

FileStampRecord FileStampOf(const std::string& path)
{
    struct stat st{};
    return ::stat(DiskName(path).c_str(), &st) == 0 ? StampOf(st) : FileStampRecord{};
}

FileStampRecord FileStampOfOpenFile(int fd)
{
    struct stat st{};
    return ::fstat(fd, &st) == 0 ? StampOf(st) : FileStampRecord{};
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat st{};
    if (::stat(DiskName(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The permission bits count even for an administrator, whom access() lets write anything.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(DiskName(path).c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

std::string ReadOnlyFileText(const std::string& path)
{
    const int fd = OpenFileToRead(path);
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (fd < 0 && !IsNoFileThere(error)) return path + " cannot be opened: " + std::strerror(error);
    return path + " is read-only";
}

FileStepCheck g_BeforeFileStep = nullptr;
FileReadHook g_BeforeFileRead = nullptr;
FileReadFault g_FileReadFault = nullptr;
std::vector<std::string> g_ReadFileNames;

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
    int fd = ::open(DiskName(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (g_SyncToDisk(fd) != 0) {
        // As above: the file is saved, only its name may not yet be durable.
    }
    ::close(fd);
}

mode_t ReplacementPermissions(mode_t oldMode) { return (oldMode & 07777) | S_IRUSR | S_IWUSR; }

namespace {

// A replaced file keeps the permissions the user gave the old one, and its
// owner may read and write it (ReplacementPermissions).
void KeepPermissionsOf(const std::string& path, int fd)
{
    struct stat st{};
    if (::stat(DiskName(path).c_str(), &st) == 0 && ::fchmod(fd, ReplacementPermissions(st.st_mode)) != 0) {
        // The new file keeps the default permissions: still readable by its owner.
    }
}

}  // namespace

int OpenFileToRead(const std::string& path, bool* notRegular)
{
    if (notRegular) *notRegular = false;
    if (g_BeforeFileRead) g_BeforeFileRead(path);
    if (g_FileReadFault)
        if (const int fault = g_FileReadFault(path, true); fault != 0) {
            errno = fault;
            return -1;
        }
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one.
    int fd = ::open(DiskName(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A socket, or a device with nothing behind it, cannot be opened at
        // all: it is no regular file either.
        if (errno == ENXIO && notRegular) *notRegular = true;
        return -1;
    }
    if (g_FileReadFault) {
        if (g_ReadFileNames.size() <= static_cast<size_t>(fd)) g_ReadFileNames.resize(static_cast<size_t>(fd) + 1);
        g_ReadFileNames[static_cast<size_t>(fd)] = path;
    }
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

ssize_t ReadFromFile(int fd, char* buffer, size_t size)
{
    if (g_FileReadFault && fd >= 0 && static_cast<size_t>(fd) < g_ReadFileNames.size())
        if (const int fault = g_FileReadFault(g_ReadFileNames[static_cast<size_t>(fd)], false); fault != 0) {
            errno = fault;
            return -1;
        }
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

std::string FileNotReadText(const std::string& path, int error)
{
    return "The file " + path + " cannot be read: " + std::strerror(error) + ".";
}

bool ReadWholeFile(const std::string& path, std::string& bytes, bool* notRegular, FileStampRecord* stamp)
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
    if (stamp) *stamp = StampOf(st);
    bytes.clear();
    bytes.reserve(static_cast<size_t>(st.st_size));
    return ReadPiecesAndClose(fd, [&bytes](std::string_view piece) { bytes.append(piece); });
}

bool ReadPiecesAndClose(int fd, const std::function<void(std::string_view)>& take)
{
    char piece[1 << 16];
    for (;;) {
        const ssize_t n = ReadFromFile(fd, piece, sizeof piece);
        if (n < 0) {
            const int reason = errno;
            ::close(fd);
            errno = reason;
            return false;
        }
        if (n == 0) break;
        take(std::string_view(piece, static_cast<size_t>(n)));
    }
    ::close(fd);
    return true;
}

namespace {

// Follows the lines of a text read a piece at a time: the number and length of
// the line being read, counted as SplitTextLines counts lines.
class LineFollower {
public:
    // False once the line being read is longer than `longest`.
    bool Take(std::string_view piece, size_t longest)
    {
        size_t at = 0;
        if (afterReturn_ && !piece.empty()) {
            afterReturn_ = false;
            if (piece[0] == '\n') at = 1;   // the LF of a CR LF that crossed the pieces
        }
        for (;;) {
            const size_t end = FindLineEnd(piece, at);
            length_ += end - at;
            if (length_ > longest) return false;
            if (end == piece.size()) return true;
            ++number_;
            length_ = 0;
            at = end + 1;
            if (piece[end] != '\r') continue;
            if (at == piece.size()) afterReturn_ = true;
            else if (piece[at] == '\n') ++at;
        }
    }
    size_t Number() const { return number_; }

private:
    size_t number_ = 1, length_ = 0;
    bool afterReturn_ = false;   // the piece before ended in a CR
};

BoundedReadRecord ReadOpenFileWithin(int fd, int64_t size, const TextBoundsRecord& bounds, std::string& bytes)
{
    BoundedReadRecord read;
    if (size > bounds.mostBytes) {
        read.outcome = BoundedReadRecord::TooLarge;
        read.size = size;
        return read;
    }
    bytes.reserve(static_cast<size_t>(size));
    LineFollower lines;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ReadFromFile(fd, buffer, sizeof buffer);
        if (n < 0) {
            read.error = errno;
            return read;
        }
        if (n == 0) break;
        // A file that grows while it is read is refused at the bound all the same.
        if (static_cast<int64_t>(bytes.size()) + n > bounds.mostBytes) {
            read.outcome = BoundedReadRecord::TooLarge;
            read.size = static_cast<int64_t>(bytes.size()) + n;
            return read;
        }
        bytes.append(buffer, static_cast<size_t>(n));
        // A file whose start shows what it is not is refused there, however large.
        if (bounds.refuseStart && bytes.size() == static_cast<size_t>(n))
            if (std::string refused = bounds.refuseStart(bytes); !refused.empty()) {
                read.outcome = BoundedReadRecord::NotOfItsKind;
                read.refusal = std::move(refused);
                return read;
            }
        if (!lines.Take(std::string_view(buffer, static_cast<size_t>(n)), bounds.longestLine)) {
            read.outcome = BoundedReadRecord::LineTooLong;
            read.line = lines.Number();
            return read;
        }
    }
    read.outcome = BoundedReadRecord::Read;
    return read;
}

}  // namespace

BoundedReadRecord ReadBoundedFile(const std::string& path, const TextBoundsRecord& bounds, std::string& bytes,
                                  bool* notRegular, FileStampRecord* stamp)
{
    bytes.clear();
    BoundedReadRecord read;
    int fd = OpenFileToRead(path, notRegular);
    if (fd < 0) {
        read.error = errno;
        return read;
    }
    struct stat st{};
    if (::fstat(fd, &st) == 0) {
        if (stamp) *stamp = StampOf(st);
        read = ReadOpenFileWithin(fd, static_cast<int64_t>(st.st_size), bounds, bytes);
    } else {
        read.error = errno;
    }
    const int reason = errno;
    ::close(fd);
    errno = reason;
    return read;
}

std::string LineTooLongText(size_t line, size_t longest)
{
    return "its line " + std::to_string(line) + " is longer than " + std::to_string(longest) + " characters";
}

std::string OutOfBoundsText(const BoundedReadRecord& read, const TextBoundsRecord& bounds)
{
    if (read.outcome == BoundedReadRecord::LineTooLong)
        return "Its line " + std::to_string(read.line) + " is longer than " + std::to_string(bounds.longestLine) +
               " characters.";
    return "It is " + std::to_string(read.size) + " bytes long; at most " + std::to_string(bounds.mostBytes) +
           " bytes are read.";
}

#if defined(__SSE2__)
namespace {

using Block = __m128i;

Block LoadBlock(const char* at) { return _mm_loadu_si128(reinterpret_cast<const Block*>(at)); }
Block BlockOf(char c) { return _mm_set1_epi8(c); }
// One bit for each of the sixteen bytes, set where `hits` holds a match.
unsigned BitsOf(Block hits) { return static_cast<unsigned>(_mm_movemask_epi8(hits)); }
Block LineEnds(Block bytes)
{
    return _mm_or_si128(_mm_cmpeq_epi8(bytes, BlockOf('\r')), _mm_cmpeq_epi8(bytes, BlockOf('\n')));
}

}  // namespace
#endif

size_t FindLineEnd(std::string_view text, size_t from)
{
    const char* data = text.data();
    size_t i = from;
#if defined(__SSE2__)
    // Most lines are short: their end lies in the first sixteen bytes. A long run
    // without one (a blank-padded note line) goes sixty-four bytes at a time.
    for (; i + 16 <= text.size(); i += 16) {
        if (unsigned ends = BitsOf(LineEnds(LoadBlock(data + i)))) return i + static_cast<size_t>(__builtin_ctz(ends));
        while (i + 80 <= text.size() &&
               BitsOf(_mm_or_si128(_mm_or_si128(LineEnds(LoadBlock(data + i + 16)), LineEnds(LoadBlock(data + i + 32))),
                                   _mm_or_si128(LineEnds(LoadBlock(data + i + 48)), LineEnds(LoadBlock(data + i + 64))))) == 0)
            i += 64;
    }
#endif
    for (; i < text.size(); ++i)
        if (data[i] == '\r' || data[i] == '\n') return i;
    return text.size();
}

std::string_view WithoutTrailingBlanks(std::string_view text)
{
    size_t end = text.size();
#if defined(__SSE2__)
    for (; end >= 16; end -= 16) {
        unsigned others = ~BitsOf(_mm_cmpeq_epi8(LoadBlock(text.data() + end - 16), BlockOf(' '))) & 0xFFFFu;
        if (others != 0) return text.substr(0, end - 16 + static_cast<size_t>(32 - __builtin_clz(others)));
    }
#endif
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

FileLineReader::FileLineReader(int fd, size_t longestLine, int copyTo)
    : fd_(fd),
      copyTo_(copyTo),
      longestLine_(longestLine),
      buffer_(std::make_unique_for_overwrite<char[]>(kPieceBytes)),
      ends_(kPieceBytes / 64 + 1)
{
}

// Marks the line ends among bytes from..to, a word of 64 at a time: the whole
// word of `from` again, and none beyond `to`. The buffer is whole words long.
void FileLineReader::MarkLineEnds(size_t from, size_t to)
{
    for (size_t word = from / 64; word * 64 < to; ++word) {
        const char* bytes = buffer_.get() + word * 64;
        uint64_t bits = 0;
#if defined(__SSE2__)
        for (int k = 0; k < 4; ++k) bits |= static_cast<uint64_t>(BitsOf(LineEnds(LoadBlock(bytes + 16 * k)))) << (16 * k);
#else
        for (int b = 0; b < 64; ++b) bits |= static_cast<uint64_t>(bytes[b] == '\r' || bytes[b] == '\n') << b;
#endif
        if (to - word * 64 < 64) bits &= (uint64_t{1} << (to - word * 64)) - 1;
        ends_[word] = bits;
    }
}

// Moves the bytes not yet returned to the front, grows the buffer when a line
// fills it, and reads more; false at the end of the file, on an error and at a
// line too long.
bool FileLineReader::Fill()
{
    if (atEnd_ || error_) return false;
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    // The bytes held are one line so far (the last may be the CR of CR LF): one
    // past the longest already is refused before more of it is read.
    if (end_ > 0 && end_ - 1 > longestLine_) return RefuseLongLine(std::string_view(buffer_.get(), end_));
    if (end_ == size_) {
        auto bigger = std::make_unique_for_overwrite<char[]>(size_ * 2);
        std::memcpy(bigger.get(), buffer_.get(), end_);
        buffer_ = std::move(bigger);
        size_ *= 2;
        ends_.resize(size_ / 64 + 1);
    }
    MarkLineEnds(0, end_);
    for (;;) {
        ssize_t n = ReadFromFile(fd_, buffer_.get() + end_, size_ - end_);
        if (n < 0) error_ = errno;
        if (n <= 0) {
            atEnd_ = true;
            return false;
        }
        if (copyTo_ >= 0 && !WriteAll(copyTo_, std::string_view(buffer_.get() + end_, static_cast<size_t>(n)))) {
            error_ = errno ? errno : EIO;
            atEnd_ = true;
            return false;
        }
        MarkLineEnds(end_, end_ + static_cast<size_t>(n));
        end_ += static_cast<size_t>(n);
        return true;
    }
}

bool FileLineReader::NextAfterFill(std::string_view& line)
{
    for (;;) {
        const size_t at = LineEndFrom(begin_);
        // A CR as the last byte read may be the first half of CR LF.
        const bool complete = at < end_ && (buffer_[at] == '\n' || at + 1 < end_ || atEnd_);
        if (complete || (atEnd_ && begin_ < end_ && !error_)) {
            if (at - begin_ > longestLine_) return PassLongLine(line);
            line = std::string_view(buffer_.get() + begin_, at - begin_);
            const bool crlf = at + 1 < end_ && buffer_[at] == '\r' && buffer_[at + 1] == '\n';
            begin_ = at + (at == end_ ? 0 : crlf ? 2 : 1);
            lineEnded_ = at < end_;
            return true;
        }
        // Fill would refuse the line held: one past the longest already.
        if (passBlankRests_ && end_ - begin_ > longestLine_ + 1) return PassLongLine(line);
        if (!Fill() && (error_ || begin_ == end_)) return false;
    }
}

namespace {

bool IsBlankByte(char c, bool orLineEnd)
{
    return c == ' ' || c == '\t' || c == '\0' || (orLineEnd && (c == '\r' || c == '\n'));
}

// The line ends among blank bytes as the line reader counts lines: CR LF is
// one. `afterReturn` carries a CR that ended the bytes before.
size_t CountLineEnds(const char* bytes, size_t size, bool& afterReturn)
{
    size_t ends = 0, i = 0;
#if defined(__SSE2__)
    for (unsigned carry = afterReturn ? 1 : 0; i + 16 <= size; i += 16) {
        const Block block = LoadBlock(bytes + i);
        const unsigned returns = BitsOf(_mm_cmpeq_epi8(block, BlockOf('\r')));
        const unsigned feeds = BitsOf(_mm_cmpeq_epi8(block, BlockOf('\n')));
        const unsigned pairs = feeds & ((returns << 1) | carry);
        ends += static_cast<size_t>(__builtin_popcount(returns) + __builtin_popcount(feeds) - __builtin_popcount(pairs));
        carry = (returns >> 15) & 1u;
        afterReturn = carry != 0;
    }
#endif
    for (; i < size; ++i) {
        const bool pairsWithReturn = bytes[i] == '\n' && afterReturn;
        if ((bytes[i] == '\n' || bytes[i] == '\r') && !pairsWithReturn) ++ends;
        afterReturn = bytes[i] == '\r';
    }
    return ends;
}

}  // namespace

// The first byte held from `from` on that is no blank, tab or NUL (nor, with
// passLineEnds, a line end); end_ when there is none.
size_t FileLineReader::FirstNonBlankFrom(size_t from, bool passLineEnds) const
{
    const char* bytes = buffer_.get();
    size_t i = from;
#if defined(__SSE2__)
    for (; i + 16 <= end_; i += 16) {
        const Block block = LoadBlock(bytes + i);
        Block blank = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, BlockOf(' ')), _mm_cmpeq_epi8(block, BlockOf('\t'))),
                                   _mm_cmpeq_epi8(block, BlockOf('\0')));
        if (passLineEnds) blank = _mm_or_si128(blank, LineEnds(block));
        if (const unsigned others = ~BitsOf(blank) & 0xFFFFu) return i + static_cast<size_t>(__builtin_ctz(others));
    }
#endif
    for (; i < end_; ++i)
        if (!IsBlankByte(bytes[i], passLineEnds)) return i;
    return end_;
}

// With everything read passed, steps over a hole of a sparse file (it reads as
// NULs) to the data after it, or to the end of the file when none follows, so
// that a hole of gigabytes costs no reading. True when it stepped. A copy
// being made reads every byte.
bool FileLineReader::SkipHole()
{
    if (copyTo_ >= 0 || atEnd_ || error_ || begin_ != end_) return false;
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0) return false;
    const off_t data = ::lseek(fd_, at, SEEK_DATA);
    if (data >= 0) return data > at;
    if (errno == ENXIO) atEnd_ = true;   // nothing but a hole up to the end
    return atEnd_;
}

// The bound of PassBlankRests is reached: the reading ends here.
bool FileLineReader::StopAtBound()
{
    if (blankBytesLeft_ > 0) return false;
    notLookedPast_ = true;
    atEnd_ = true;
    begin_ = end_ = 0;
    return true;
}

// The line held from begin_ is longer than the longest: refused, unless blank
// rests are passed and the bytes past its longest are blanks up to its line
// end, the end of the file or the bound.
bool FileLineReader::PassLongLine(std::string_view& line)
{
    if (!passBlankRests_) return RefuseLongLine(std::string_view(buffer_.get() + begin_, end_ - begin_));
    longLine_.assign(buffer_.get() + begin_, longestLine_);
    begin_ += longestLine_;
    lineEnded_ = false;
    for (;;) {
        const size_t at = FirstNonBlankFrom(begin_, false);
        blankBytesLeft_ -= static_cast<int64_t>(at - begin_);
        begin_ = at;
        if (at < end_) {
            if (buffer_[at] != '\r' && buffer_[at] != '\n') return RefuseLongLine(longLine_);   // text past the longest
            // A CR as the last byte read may be the first half of CR LF.
            if (buffer_[at] == '\n' || at + 1 < end_ || atEnd_) {
                begin_ = at + (at + 1 < end_ && buffer_[at] == '\r' && buffer_[at + 1] == '\n' ? 2 : 1);
                lineEnded_ = true;
                break;
            }
        } else if (StopAtBound()) {
            break;
        } else {
            SkipHole();
        }
        if (!Fill()) {
            if (error_) return false;
            if (begin_ < end_) continue;   // the lone CR held
            break;
        }
    }
    line = longLine_;
    return true;
}

FileLineReader::BlankRunRecord FileLineReader::PassBlanks()
{
    BlankRunRecord run;
    bool afterReturn = false;
    for (;;) {
        const size_t at = FirstNonBlankFrom(begin_, true);
        run.lineEnds += CountLineEnds(buffer_.get() + begin_, at - begin_, afterReturn);
        blankBytesLeft_ -= static_cast<int64_t>(at - begin_);
        begin_ = at;
        if (at < end_) {
            run.stop = BlankRunRecord::Text;
            run.text = buffer_[at];
            return run;
        }
        if (StopAtBound()) {
            run.stop = BlankRunRecord::NotLookedPast;
            return run;
        }
        if (SkipHole()) afterReturn = false;   // the hole's NULs part a CR from a LF
        if (!Fill()) {
            run.stop = error_ ? BlankRunRecord::ReadError : BlankRunRecord::FileEnd;
            return run;
        }
    }
}

// Nothing of the line is kept, and nothing after it is read.
bool FileLineReader::RefuseLongLine(std::string_view line)
{
    longLineStart_.assign(line.substr(0, kLongLineStartBytes));
    tooLong_ = true;
    atEnd_ = true;
    begin_ = end_ = 0;
    return false;
}

std::vector<std::string_view> SplitTextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t at = 0;
    for (std::string_view line; NextTextLine(text, at, line);) lines.push_back(line);
    return lines;
}

bool NextTextLine(std::string_view text, size_t& at, std::string_view& line)
{
    if (at >= text.size()) return false;
    const size_t end = FindLineEnd(text, at);
    line = text.substr(at, end - at);
    at = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    return true;
}

std::string_view CompleteLinesOf(std::string_view piece)
{
    const size_t last = piece.find_last_of("\r\n");
    return last == std::string_view::npos ? std::string_view() : piece.substr(0, last + 1);
}

DiskSync g_SyncToDisk = ::fsync;

void ResetTextFiles()
{
    g_SyncToDisk = ::fsync;
    g_BeforeFileStep = nullptr;
    g_BeforeFileRead = nullptr;
    g_FileReadFault = nullptr;
    g_ReadFileNames.clear();
}

ReplacementFile::ReplacementFile(const std::string& path, FileOwner owner) : owner_(owner), named_(path)
{
    path_ = FileToReplace(path, reason_);
    if (path_.empty()) {
        path_ = path;
        return;
    }
    // Refused before a byte is written: a long document would be made for nothing.
    if (owner_ == FileOwner::User && g_NamedFileGuard) {
        reason_ = g_NamedFileGuard(named_, path_, nullptr);
        if (!reason_.empty()) return;
    }
    temporary_ = TemporaryNameFor(path_);
    // A name the system cannot take is refused before anything is written,
    // naming it: the file's own, or its temporary where no shortening fits.
    reason_ = NameTooLongText(path_);
    if (reason_.empty()) reason_ = NameTooLongText(temporary_);
    if (!reason_.empty()) return;
    reason_ = RemoveLeftOverTemporary(temporary_);
    if (!reason_.empty()) return;
    fd_ = ::open(DiskName(temporary_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) reason_ = errno == ENAMETOOLONG ? OwnNameTooLongText(temporary_, path_) : SystemReason();
    else KeepPermissionsOf(path_, fd_);
}

ReplacementFile::~ReplacementFile()
{
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(DiskName(temporary_).c_str());
}

void ReplacementFile::Fail()
{
    if (reason_.empty()) reason_ = SystemReason();
}

void ReplacementFile::Write()
{
    if (digest_) digest_->Take(text_);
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
    if (!reason_.empty() && !temporary_.empty()) ::unlink(DiskName(temporary_).c_str());
    return reason_;
}

std::string ReplacementFile::Commit()
{
    if (!Stage().empty()) return reason_;
    const std::function<std::string()> land = [this] { return RenameIntoPlace(); };
    // A file the user named is asked about again as it lands: the name may
    // lead elsewhere by now.
    reason_ = owner_ == FileOwner::User && g_NamedFileGuard ? g_NamedFileGuard(named_, path_, &land) : land();
    if (!reason_.empty()) ::unlink(DiskName(temporary_).c_str());
    return reason_;
}

std::string ReplacementFile::RenameIntoPlace()
{
    // Looked at again just before the rename: another program may have put a
    // FIFO or a device there while the file was written.
    if (std::string refused = NotRegularFileReason(path_); !refused.empty()) return refused;
    if (!(MayTakeFileStep() && ::rename(DiskName(temporary_).c_str(), DiskName(path_).c_str()) == 0))
        return SystemReason();
    SyncFolderOf(path_);
    return "";
}

std::string UnwrittenFileText(const std::string& what, const std::string& path, const std::string& reason)
{
    return "The " + what + " could not be written to " + path + ": " + reason + ".\r\nThe file there is unchanged.";
}

std::string ReplaceFileContents(const std::string& path, std::string_view bytes, FileOwner owner)
{
    ReplacementFile file(path, owner);
    file.Text().assign(bytes);
    return file.Commit();
}

std::string CopyFileReplacing(const std::string& from, const std::string& path)
{
    std::string refused;
    const std::string to = FileToReplace(path, refused);
    if (to.empty()) return refused;
    // Files written here are only ever replaced whole, never changed in place,
    // so a second name for the same data is as good as a copy, and costs nothing.
    // It has the data's permissions, which the program gave `from` as it wrote
    // it: changed here, they would change for `from` too.
    std::string temporary = TemporaryNameFor(to);
    ::unlink(DiskName(temporary).c_str());
    if (::link(DiskName(from).c_str(), DiskName(temporary).c_str()) == 0) {
        // Renaming onto a name of the same data does nothing: the temporary name goes too.
        bool renamed = ::rename(DiskName(temporary).c_str(), DiskName(to).c_str()) == 0;
        std::string reason = renamed ? "" : SystemReason();
        ::unlink(DiskName(temporary).c_str());
        if (renamed) SyncFolderOf(to);
        return reason;
    }
    std::string bytes;
    if (!ReadWholeFile(from, bytes)) return SystemReason();
    return ReplaceFileContents(to, bytes);
}

}  // namespace tw
