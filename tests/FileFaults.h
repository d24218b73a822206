// A disk that fills up part-way through a write: every file step (a write, a
// sync, a rename, a removal) from a chosen one on fails, as platform/TextFiles.h
// lets a test ask. With no failing step it only counts the steps a write takes,
// so that a test can then fail each of them in turn.
#pragma once

#include "platform/TextFiles.h"

#include <sys/mount.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tw::test {

class DiskFullFromStep {
public:
    // failFrom 0: no step fails.
    explicit DiskFullFromStep(int failFrom)
    {
        steps_ = 0;
        failFrom_ = failFrom;
        g_BeforeFileStep = &TakeStep;
    }
    ~DiskFullFromStep() { g_BeforeFileStep = nullptr; }
    DiskFullFromStep(const DiskFullFromStep&) = delete;
    DiskFullFromStep& operator=(const DiskFullFromStep&) = delete;

    // The steps asked for so far, the failed ones included.
    static int Steps() { return steps_; }

private:
    static bool TakeStep() { return ++steps_ < failFrom_ || failFrom_ == 0; }

    static inline int steps_ = 0;
    static inline int failFrom_ = 0;
};

// A passing disk error: only the chosen file step fails, and every step
// before and after it succeeds.
class OneFailingStep {
public:
    explicit OneFailingStep(int failing)
    {
        steps_ = 0;
        failing_ = failing;
        g_BeforeFileStep = &TakeStep;
    }
    ~OneFailingStep() { g_BeforeFileStep = nullptr; }
    OneFailingStep(const OneFailingStep&) = delete;
    OneFailingStep& operator=(const OneFailingStep&) = delete;

private:
    static bool TakeStep() { return ++steps_ != failing_; }

    static inline int steps_ = 0;
    static inline int failing_ = 0;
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

private:
    std::string path_;
    bool mounted_ = false;
};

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
