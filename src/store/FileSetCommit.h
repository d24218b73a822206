// Replacing several files as one: a project file with its resource list, or
// the whole set of backup archives. Each new file is first complete and on
// disk under a temporary name; a small commit file then lists the pending
// renames, the renames run, and the commit file goes. A program killed on the
// way leaves the commit file behind, and the next start or open finishes the
// renames (or drops them when a listed file is not complete), so the files on
// disk always come from one save. The commit file of a project's save names
// that pair and no other file, each name whole whatever bytes it holds: one
// beside a project file that names another file is neither finished nor
// dropped. A program holds its folder's lock while it has files there under
// temporary names, and an open holds it while it reads the pair, so that it
// reads both files of one save and removes no file of a live save. A commit
// of the program's own working files keeps its commit file until the files
// are removed, as the proof of which files are its own.
// Entry points: FileSetCommit, FolderLock, FinishInterruptedSave,
// FinishPendingCommit, RemoveStaleTemporaryFiles, RemoveWorkingFiles.
#pragma once

#include "platform/TextFiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

// How long a save or an open waits for another program's hold on a folder,
// in milliseconds; tests that stand for the other program shorten it.
extern int g_FolderLockPatience;
void ResetFolderLockPatience();

// The lock of a folder between programs (an advisory lock on the folder
// itself, released by the system when a program ends however it ends). It
// waits a few seconds for another program's hold; a program that holds it
// longer keeps it, and whoever asked leaves that program's files alone: a save
// is not made, an open only finishes a complete commit. Where the file system
// has no such locks, every program goes on as if it held it.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // False while another program holds the folder.
    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = true;
};

// Why a commit kept from its folder by another program's lock stages nothing.
inline constexpr const char* kFolderHeldReason = "another program is saving files in that folder";
// The folder of path as a message names it: without its closing separator,
// and the current folder in full where path names none (a project named on
// the command line without one).
std::string FolderNameOf(const std::string& path);

// How long a commit file stands. A save's goes once every file is renamed
// into place. The program's own working files (a pair that is written, read
// back and removed, which no open ever finishes) keep theirs, at their own
// name (WorkingRecordFor), from before the first rename until
// RemoveWorkingFiles has removed every file it lists: whenever the program is
// killed, it stands beside whatever of theirs is left, and gives each file's
// digest, by which their own files are told from a user's at those names.
enum class CommitRecord { UntilRenamed, UntilFilesRemoved };

// The two files of a save of a project, as the program names them (a link
// followed, FileThroughLinks): the project file and its resource list. A save
// stages both, the project file first, and renames them in that order; its
// commit file, beside the project file, names these and no other file.
struct PairNamesRecord {
    std::string project, list;
};

class FileSetCommit {
public:
    // commitPath: the commit file, in the folder of the files replaced. The
    // folder's lock is held from here until the set is committed or dropped;
    // a commit that another program's lock kept from the folder stages
    // nothing (HoldsFolder false, and every step fails), so no file of that
    // program's save is ever touched. A commit that a killed program left is
    // finished or dropped first, so that no name it lists is staged anew; one
    // that cannot be (a rename fails, or its commit file cannot be read)
    // stages nothing either, and every step gives the system's reason.
    explicit FileSetCommit(std::string commitPath, CommitRecord record = CommitRecord::UntilRenamed);
    // The same for a save of a project's pair, whose commit file stands beside
    // the project file (CommitFileFor, or WorkingRecordFor where the record
    // stands until the files are removed). One a killed program left there
    // that names any file but the pair's two is damaged: it is neither
    // finished nor dropped, every file it names stays, and the commit stages
    // nothing (Refusal names the record and that file). One at the name of
    // the program's own working files proves nothing, and goes alone.
    explicit FileSetCommit(const PairNamesRecord& pair, CommitRecord record = CommitRecord::UntilRenamed);
    bool HoldsFolder() const { return lock_.Held(); }
    // Whether its record gives each file's digest (CommitRecord::UntilFilesRemoved):
    // a ReplacementFile to be added then takes its digest as it is written
    // (TakeDigest before its first Write), or it is read again for it.
    bool TakesDigests() const { return record_ == CommitRecord::UntilFilesRemoved; }
    // Why no step may be taken: the folder is another program's, the system
    // takes no name for the commit file there (NameTooLongText), or the
    // commit a killed program left could not be finished; "" when they may.
    std::string Refusal() const;
    // Files staged but not committed are removed: the old ones stay.
    ~FileSetCommit();
    FileSetCommit(const FileSetCommit&) = delete;
    FileSetCommit& operator=(const FileSetCommit&) = delete;

    // Completes the file under its temporary name and takes it into the set:
    // "" when done, else why not.
    std::string Add(ReplacementFile& file);
    // Stages a copy of `from` to replace `to` (a second name of the same data
    // where the file system allows), where a link at `to` leads: "" when
    // done, else why not.
    std::string AddCopy(const std::string& from, const std::string& to);
    // Replaces every staged target at once: "" when done, else why not. When
    // it fails before the first rename the old files are all untouched; after
    // it, the targets renamed so far (Replaced) hold the new files and the next
    // open finishes the others. Another program's open may have finished the
    // renames of this save meanwhile: a target that holds the very file staged
    // for it counts as replaced.
    std::string Commit();
    const std::vector<std::string>& Replaced() const { return replaced_; }
    // The target whose staged file another program moved away while it does
    // not stand there itself (so the target does not hold this save), after a
    // Commit that failed on it; "" otherwise.
    const std::string& ChangedByAnotherProgram() const { return changedByAnotherProgram_; }
    // After a Commit that failed: its commit file stays with the staged files
    // it lists, and the next open finishes the renames.
    bool CommitFileLeft() const { return commitFileLeft_; }
    // The file whose step failed: a target being staged or renamed, or one
    // that the commit a killed program left could not rename into place; ""
    // while none failed, or where the commit file itself could not be written.
    const std::string& FailedFile() const { return failedFile_; }

private:
    FileSetCommit(std::string commitPath, CommitRecord record, const PairNamesRecord* pair);
    struct Pending {
        std::string temporary, target;
        uint64_t size;
        uint64_t digest;   // of the staged bytes (DigestKind::Striped), for a record kept until the files are removed
        // The staged file held open, so that its device and inode stay its
        // own until the commit is over and tell it apart from any other file.
        int held;
        uint64_t device, inode;
    };
    std::string TakeStaged(const std::string& temporary, const std::string& target, const ByteDigest* written);
    // AddCopy's staging of `from` for the file `to` itself: "" or why not.
    std::string StageCopy(const std::string& from, const std::string& to);
    void LetGoOfStagedFiles(bool remove);

    std::string commitPath_;
    CommitRecord record_;
    FolderLock lock_;
    std::string tooLong_;      // why the system takes no commit file at commitPath_, or no temporary of it
    std::string unfinished_;   // why the commit a killed program left could not be finished
    std::string failedFile_;
    std::vector<Pending> pending_;
    std::vector<std::string> replaced_;
    std::string changedByAnotherProgram_;
    bool commitFileLeft_ = false;
};

// The commit file that goes with a save of path: ".plan.prm.commit" for
// plan.prm (shortened only where that does not fit: OwnNameBeside).
std::string CommitFileFor(const std::string& path);
// The commit file of a pair of working files whose project file is path
// (CommitRecord::UntilFilesRemoved): ".plan.prm.working" for plan.prm. No
// open of path looks at it, so reading the pair back leaves it standing.
std::string WorkingRecordFor(const std::string& path);
// Finishes the renames of a commit file left by an interrupted save, or drops
// them when one of its files is incomplete (or it has no closing line, or a
// line that no save writes);
// nothing when there is none. "" when no commit file is left; why not when a
// step failed, and the commit file then stays with the staged files it lists,
// for the next try; *failedTarget (when given) then names the file a rename
// could not replace, "" when the step that failed was the commit file's own:
// a commit file that cannot be removed is named, as in the way of every later
// save (FileInTheWayText). A commit file that stands but cannot be read
// (refused, a read error, past its bounds, no regular file, never waited on)
// is such a step: it and every file it may list stay.
std::string FinishPendingCommit(const std::string& commitPath, std::string* failedTarget = nullptr);
// Removes the program's own working files `targets` (in the order they were
// staged) that the record at recordPath (WorkingRecordFor) lists, staged under
// their temporary names or renamed into place, and then the record: after the
// files' reading back, and for whatever a deletion killed on the way left. A
// file is the program's own only where it has exactly the size and the digest
// of the bytes the record gives it, read a piece at a time; any other file at
// those names (a user's, also one copied over the program's with its times
// kept) stays, and the record goes all the same. `written` (in the order of
// targets, where the write that made the record put them in place): each
// file as that write left it (FileStampOf, taken with the folder held); one
// that stands there still exactly so is the program's own without a reading,
// so that a large pair is read once only, by its reading back. A record
// that does not name exactly `targets`, each with its digest, proves nothing:
// it and every file stay. Where a file that may be the program's cannot be
// read, or a removal fails, the record stays, for the next try.
void RemoveWorkingFiles(const std::string& recordPath, const std::vector<std::string>& targets,
                        const std::vector<FileStampRecord>& written = {});
// Removes the hidden temporary files that interrupted writes of these files
// left beside them: exactly their own temporary names, nothing else
// (".plan.prm.tmp" and ".plan.prm.Ab12Cd.tmp" for plan.prm, never those of
// plan.v2.prm).
void RemoveStaleTemporaryFiles(const std::vector<std::string>& files);
// A project file and its resource list as the program last knew them, read
// or written as one save's pair; `exists` false in either where it knew none.
struct PairStampRecord {
    FileStampRecord project, list;
    bool operator==(const PairStampRecord&) const = default;
};
PairStampRecord PairStampOf(const std::string& path, const std::string& companion);
// Whether the pair found is still the one known: the project file exactly, the
// list by its identity, size and time. Finishing a commit that kept a list
// staged renames that very file into place, which changes only its change
// time: the program's own save, finished later, is no change on disk.
bool IsSamePair(const PairStampRecord& found, const PairStampRecord& known);
// The list half of IsSamePair: its identity, size and time.
bool IsSameList(const FileStampRecord& found, const FileStampRecord& known);

// What an open found of a save of its project file that a killed program (or
// one that holds the folder past the open's wait) left unfinished.
struct InterruptedSaveRecord {
    // Where the resource list of the save that the project file holds stands:
    // the companion, or the staged list a commit file names when that save's
    // project file is in place but its list could not follow.
    std::string companion;
    // Why a save whose project file is still staged could not be finished
    // now; "" when none waits. The project file there is then the one before
    // it, and the next open that can finish it shows that save.
    std::string unfinished;
    // Why the commit file of such a save stands but cannot be read (the
    // system's reason, the bound it passes, or NotRegularFileText of it where
    // something other than a regular file stands there); "" when it can be,
    // or none stands. Nothing of that save is then finished, dropped or
    // removed, and what the pair on disk is, is unknown: the open reads none
    // of it.
    std::string commitNotRead;
    // The staged list of a save cut off between its renames whose commit file
    // stands but does not record that save whole (damaged): the project file
    // there is that save's, and which list goes with it is not known, so
    // nothing of that save is finished, dropped or removed, and the open reads
    // none of it. "" otherwise.
    std::string damagedCommitList;
    // A resource list staged under the companion's temporary name beside no
    // commit file and no staged project file: a save cut off between its
    // renames whose commit file was removed since, or a write of that list
    // cut off (it is staged under the same name). Whether it goes with the
    // project file there is not known: it is neither renamed into place nor
    // removed here, and nothing else is touched. The open, which can tell
    // whether it reads whole, decides. "" otherwise.
    std::string unrecordedList;
    // A file other than the pair's two that the commit file beside the
    // project file names: it is damaged, and is neither finished (which would
    // replace that file) nor dropped (which would remove the bytes staged for
    // it); every file it names stays, and the open reads none of the pair.
    // "" otherwise.
    std::string commitNamesOther;
};
// Before a project file is opened, with `lock` taken on its folder: a save of
// it (with its resource list `companion`) that a killed program left is
// finished or dropped and its temporary files go (they stay while its commit
// file stays, kept there, with the lock held, until a later open or save
// finishes the commit). A program that holds the folder longer keeps its
// temporary files, but its commit is finished when every file it lists is
// complete; one it cannot finish is read as the locked open reads it, so that
// the open never reads half of two saves. A commit file that stands but cannot
// be read is neither finished nor dropped, held or not (commitNotRead), nor is
// one that names a file other than the pair's two (commitNamesOther), nor a
// damaged one of a save cut off between its renames (damagedCommitList); a
// list that waits staged with no commit file beside it stays where it is
// (unrecordedList).
InterruptedSaveRecord FinishInterruptedSave(const std::string& path, const std::string& companion,
                                            const FolderLock& lock);

// What stands at the names of a save of path: the project file, its resource
// list, the list an unfinished commit staged for it (`staged`, "" for none)
// and the commit file. An open that reads without the folder held has read
// one save's pair only when this stayed the same from before its reads to
// after them: every save changes one of them from its commit file's
// writing to its removal.
struct SaveNamesRecord {
    FileStampRecord project, list, staged, commit;
    bool operator==(const SaveNamesRecord&) const = default;
};
SaveNamesRecord SaveNamesOf(const std::string& path, const std::string& companion, const std::string& staged);

}  // namespace tw
