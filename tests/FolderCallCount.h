// The system calls made on the files of one folder, counted: the C library's
// file look-ups (stat and its kin, the openings, access, realpath, readlink,
// opendir) are taken over in the core tests' program by ones that count the
// calls whose path lies in the counted folder and then call the library's
// own, so that every other test meets the library as it is. Whoever calls
// counts: the program, the C++ library, the test itself.
// Entry point: FolderCallCount.
#pragma once

#include <string>

namespace tw::test {

// Counts, while it lives, the calls on the files of `folder`, its name as the
// system is given it, with its trailing "/". One at a time.
class FolderCallCount {
public:
    explicit FolderCallCount(std::string folder);
    ~FolderCallCount();
    FolderCallCount(const FolderCallCount&) = delete;
    FolderCallCount& operator=(const FolderCallCount&) = delete;
    int Calls() const;

private:
    std::string folder_;
};

}  // namespace tw::test
