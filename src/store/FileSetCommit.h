// Replacing several files as one: a project file with its resource list, or
// the whole set of backup archives. Each new file is first complete and on
// disk under a temporary name; a small commit file then lists the pending
// renames, the renames run, and the commit file goes. A program killed on the
// way leaves the commit file behind, and the next start or open finishes the
// renames (or drops them when a listed file is not complete), so the files on
// disk always come from one save. Entry points: FileSetCommit,
// FinishPendingCommit, RemoveStaleTemporaryFiles.
#pragma once

#include "store/TextFiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class FileSetCommit {
public:
    // commitPath: the commit file, in the folder of the files replaced.
    explicit FileSetCommit(std::string commitPath) : commitPath_(std::move(commitPath)) {}
    // Files staged but not committed are removed: the old ones stay.
    ~FileSetCommit();
    FileSetCommit(const FileSetCommit&) = delete;
    FileSetCommit& operator=(const FileSetCommit&) = delete;

    // Completes the file under its temporary name and takes it into the set:
    // "" when done, else why not.
    std::string Add(ReplacementFile& file);
    // Stages a copy of `from` to replace `to` (a second name of the same data
    // where the file system allows): "" when done, else why not.
    std::string AddCopy(const std::string& from, const std::string& to);
    // Replaces every staged target at once: "" when done, else why not. When
    // it fails before the first rename the old files are all untouched.
    std::string Commit();

private:
    struct Pending {
        std::string temporary, target;
        uint64_t size;
    };
    std::string commitPath_;
    std::vector<Pending> pending_;
};

// The commit file that goes with a save of path.
std::string CommitFileFor(const std::string& path);
// Finishes the renames of a commit file left by an interrupted save, or drops
// them when one of its files is incomplete; nothing when there is none.
void FinishPendingCommit(const std::string& commitPath);
// Removes the hidden temporary files that interrupted saves left in folder
// for files whose names begin with namePrefix (".plan.prm.tmp" for "plan.").
void RemoveStaleTemporaryFiles(const std::string& folder, const std::string& namePrefix);

}  // namespace tw
