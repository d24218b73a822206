// The system calls made on the files of one folder, counted: the C library's
// file look-ups (stat and its kin, the openings, access, realpath, readlink),
// its folder reads (opendir, fdopendir) and its questions about the file
// system's limits (statfs, statvfs, pathconf and their kin on an open file)
// are taken over in the core tests' program by ones that count the calls on
// the counted folder and then call the library's own, so that every other test
// meets the library as it is. Whoever calls counts: the program, the C++
// library (std::filesystem), the test itself. The same calls, and the
// removals, renames, links and unique temporary files, stand in for a file
// system that takes only short names in one folder.
// Entry points: FolderCallCount, ShortNamesFolder.
#pragma once

#include <cstddef>
#include <string>

namespace tw::test {

// Counts, while it lives, the calls on the files of `folder`, its name as the
// system is given it, with its trailing "/": those given a name in it, and
// those given an open file (a descriptor) that the system finds there. One at
// a time.
class FolderCallCount {
public:
    explicit FolderCallCount(std::string folder);
    ~FolderCallCount();
    FolderCallCount(const FolderCallCount&) = delete;
    FolderCallCount& operator=(const FolderCallCount&) = delete;
    // Every call counted, the two kinds below included.
    int Calls() const;
    // Readings of a folder's entries: opendir, fdopendir (and so
    // std::filesystem::directory_iterator).
    int FolderReads() const;
    // Questions about the limits of the file system that holds the folder:
    // statfs, fstatfs, statvfs, fstatvfs, pathconf, fpathconf (and so
    // std::filesystem::space).
    int LimitQueries() const;

private:
    std::string folder_;
    std::string resolvedFolder_;   // as the system names an open file there: links resolved
};

// Makes `folder` (its name as the system is given it, with its trailing "/")
// take names of at most `longest` bytes while it lives, as a file system that
// takes fewer than the 143 bytes nearly every other takes: a call given a
// longer name there fails with ENAMETOOLONG, and pathconf asked the longest
// name of the folder, or of a file in it, answers `longest`. One at a time.
class ShortNamesFolder {
public:
    ShortNamesFolder(std::string folder, size_t longest);
    ~ShortNamesFolder();
    ShortNamesFolder(const ShortNamesFolder&) = delete;
    ShortNamesFolder& operator=(const ShortNamesFolder&) = delete;

private:
    std::string folder_;
};

}  // namespace tw::test
