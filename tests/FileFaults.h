// A disk that fills up part-way through a write: every file step (a write, a
// sync, a rename, a removal) from a chosen one on fails, as platform/TextFiles.h
// lets a test ask. With no failing step it only counts the steps a write takes,
// so that a test can then fail each of them in turn.
#pragma once

#include "platform/FakeServices.h"
#include "platform/TextFiles.h"

#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tw::test {

// Fails the file steps first..last (1-based; first 0: none fails) and counts
// every step asked for.
class FailingFileSteps {
public:
    FailingFileSteps(int first, int last)
    {
        steps_ = 0;
        first_ = first;
        last_ = last;
        g_BeforeFileStep = &TakeStep;
    }
    ~FailingFileSteps() { g_BeforeFileStep = nullptr; }
    FailingFileSteps(const FailingFileSteps&) = delete;
    FailingFileSteps& operator=(const FailingFileSteps&) = delete;

    // The steps asked for so far, the failed ones included.
    static int Steps() { return steps_; }

private:
    static bool TakeStep()
    {
        ++steps_;
        return first_ == 0 || steps_ < first_ || steps_ > last_;
    }

    static inline int steps_ = 0;
    static inline int first_ = 0;
    static inline int last_ = 0;
};

// Every step from failFrom on fails (0: none).
class DiskFullFromStep : public FailingFileSteps {
public:
    explicit DiskFullFromStep(int failFrom) : FailingFileSteps(failFrom, std::numeric_limits<int>::max()) {}
};

// A passing disk error: only the chosen file step fails, and every step
// before and after it succeeds.
class OneFailingStep : public FailingFileSteps {
public:
    explicit OneFailingStep(int failing) : FailingFileSteps(failing, failing) {}
};

// A file that stands but cannot be read, as one whose permissions refuse this
// user or one on a disk that drops a read: the file named `name` (its path, or
// its last part) fails its read number `read` with `error` (EIO, EACCES …);
// read 0 fails every opening of it instead, as a permission refused does, and
// every look-up of its name (IsFileThere) with it, as a folder on the way that
// may not be searched refuses both: such a name needs no file behind it.
// Reads are counted over every opening of the file since the fault was made,
// each ReadFromFile one, so that a test can fail each of them in turn; every
// other read runs.
class FailingFileRead {
public:
    FailingFileRead(std::string name, int read, int error)
    {
        name_ = std::move(name);
        read_ = read;
        error_ = error;
        reads_ = 0;
        g_FileReadFault = &Fault;
    }
    ~FailingFileRead() { g_FileReadFault = nullptr; }
    FailingFileRead(const FailingFileRead&) = delete;
    FailingFileRead& operator=(const FailingFileRead&) = delete;

    // The reads of the file so far, the failed one included (its openings not counted).
    static int Reads() { return reads_; }

private:
    static bool IsTheFile(const std::string& path)
    {
        return path == name_ || (path.size() > name_.size() && path.ends_with(name_) &&
                                 path[path.size() - name_.size() - 1] == '/');
    }
    static int Fault(const std::string& path, bool opening)
    {
        if (!IsTheFile(path)) return 0;
        if (opening) return read_ == 0 ? error_ : 0;
        return ++reads_ == read_ ? error_ : 0;
    }

    static inline std::string name_;
    static inline int read_ = 0;
    static inline int error_ = 0;
    static inline int reads_ = 0;
};

// Test services under which a FailingFileRead lasts through the program's
// start, as a file that cannot be read stays so: InitializeGlobals, which the
// start runs more than once, takes every read fault away, and the next turn of
// the event loop puts this one back, its reads counted afresh.
class FailingReadThroughStart : public FakeServices {
public:
    FailingReadThroughStart(std::string name, int read, int error)
        : name_(std::move(name)), read_(read), error_(error)
    {
    }
    void Yield() override
    {
        FakeServices::Yield();
        if (g_FileReadFault == nullptr && !cleared_) fault_.emplace(name_, read_, error_);
    }
    // The file reads again from now on, as a disk that came back.
    void Clear()
    {
        cleared_ = true;
        fault_.reset();
    }

private:
    std::string name_;
    int read_, error_;
    bool cleared_ = false;
    std::optional<FailingFileRead> fault_;
};

// A folder that is a small file system of its own (a tmpfs of `size`, such as
// "8k"), so that a write there meets a real full or read-only disk: permissions
// alone stop no administrator, and the tests may run as one. Where mounting is
// not allowed Mounted() is false and the folder is an ordinary one.
class SmallDiskFolder {
public:
    SmallDiskFolder(const std::string& path, const std::string& size) : path_(path)
    {
        std::filesystem::create_directories(path);
        mounted_ = ::mount("tmpfs", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + size).c_str()) == 0;
    }
    ~SmallDiskFolder()
    {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }
    SmallDiskFolder(const SmallDiskFolder&) = delete;
    SmallDiskFolder& operator=(const SmallDiskFolder&) = delete;

    bool Mounted() const { return mounted_; }
    // From now on nothing in the folder can be written, made or removed.
    bool MakeReadOnly() const
    {
        return mounted_ && ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                                   nullptr) == 0;
    }
    // And writable again, as a disk that comes back.
    bool MakeWritable() const
    {
        return mounted_ && ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

private:
    std::string path_;
    bool mounted_ = false;
};

// The kinds of file other than a regular one that may stand at a name the
// program writes: left there by the user or another program.
enum class SpecialFile { Fifo, Device, Socket, Folder };
struct SpecialFileKind {
    const char* name;
    SpecialFile kind;
    mode_t type;         // as lstat gives it
    const char* words;   // what a message says stands there: "<file> is <words>, not a regular file"
};
inline constexpr SpecialFileKind kSpecialFiles[] = {{"Fifo", SpecialFile::Fifo, S_IFIFO, "a FIFO (named pipe)"},
                                                    {"Device", SpecialFile::Device, S_IFCHR, "a device"},
                                                    {"Socket", SpecialFile::Socket, S_IFSOCK, "a socket"},
                                                    {"Folder", SpecialFile::Folder, S_IFDIR, "a folder"}};

// Makes one at path: false where this system does not let a test make it (a
// device needs an administrator; a socket's name has a length limit). The
// device is the null device's own number, made in the test's folder.
inline bool MakeSpecialFile(SpecialFile kind, const std::string& path)
{
    switch (kind) {
    case SpecialFile::Fifo: return ::mkfifo(path.c_str(), 0644) == 0;
    case SpecialFile::Device: return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case SpecialFile::Folder: return ::mkdir(path.c_str(), 0755) == 0;
    case SpecialFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) ::close(fd);   // the name stays
        return bound;
    }
    }
    return false;
}

// The kind of what stands at path itself (a link is not followed), 0 for none.
inline mode_t FileTypeAt(const std::string& path)
{
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// The names in a folder that a write left behind under a temporary name.
inline std::vector<std::string> TemporaryFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) names.push_back(name);
    }
    return names;
}

}  // namespace tw::test
