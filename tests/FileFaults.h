// A disk that fills up part-way through a write: every file step (a write, a
// sync, a rename, a removal) from a chosen one on fails, as platform/TextFiles.h
// lets a test ask. With no failing step it only counts the steps a write takes,
// so that a test can then fail each of them in turn.
#pragma once

#include "platform/TextFiles.h"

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
