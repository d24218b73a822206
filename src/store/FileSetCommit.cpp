#include "store/FileSetCommit.h"

#include "platform/ByteDigest.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tw {

namespace {

// One line per rename, "size<TAB>temporary<TAB>target", then a closing line.
// A record kept until the files are removed gives each size as
// "size:xDIGEST", the digest of the staged bytes (DigestKind::Striped) in 16
// hexadecimal digits. An older record gives "size:DIGEST", taken byte by byte
// (DigestKind::ByteByByte): it is read, and its files proved, as it is, so
// that no pair a killed deletion left under it stays for good.
//
// A line whose names a plain line would not carry back (a tab ends a field
// there, a CR or an LF ends the line) is written marked instead: kMarkedLine
// before its size, and in each name "%" and every control byte as % and two
// hexadecimal digits, every other byte as it is, as the recent list's marked
// lines keep a name. A plain line keeps its names as they stand, a "%" among
// them too, as older versions wrote every line: a record of such names is the
// same bytes as theirs, and theirs read as they did. No plain line starts with
// the mark, as a size is digits; a marked line whose names do not read back
// whole is one no save writes.
constexpr const char* kCommitEnd = "end";
constexpr char kDigestMark = ':';
constexpr char kStripedMark = 'x';
constexpr char kMarkedLine = '%';
constexpr char kNameByteEscape = '%';
// A save lists a few files, each line two paths long: a file many times
// larger than any commit file is none, and is not read.
constexpr TextBoundsRecord kCommitFileBounds = {1024 * 1024, 1024 * 1024};
// The longest line a commit writes: marked, its size and digest at their
// longest, and two paths of PATH_MAX bytes, each byte marked.
constexpr size_t kLongestCommitLine = 1 + 20 + 2 + 16 + 2 + 2 * 3 * PATH_MAX;
static_assert(kLongestCommitLine <= kCommitFileBounds.longestLine, "every line a commit writes is read back");
// How long a save waits for another program's save in the same folder.
constexpr int kLockPatienceMilliseconds = 3000;
constexpr auto kLockRetry = std::chrono::milliseconds(20);

std::string SystemReason() { return std::strerror(errno); }

bool FileSize(const std::string& path, uint64_t& size)
{
    struct stat st{};
    if (::stat(DiskName(path).c_str(), &st) != 0) return false;
    size = static_cast<uint64_t>(st.st_size);
    return true;
}

// Names within the commit file's own folder are kept bare, so that a folder
// moved or renamed after a kill still recovers; each as the file system holds
// it, as a commit file of an older version holds it too.
std::string StoredName(const std::string& folder, const std::string& path)
{
    return NameBytes(path.compare(0, folder.size(), folder) == 0 && path.find('/', folder.size()) == std::string::npos
                         ? path.substr(folder.size())
                         : path);
}

std::string FullName(const std::string& folder, const std::string& stored)
{
    const std::string name = NameFromDisk(stored);
    return name.find('/') == std::string::npos ? folder + name : name;
}

bool IsControlByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Whether a name as the file system holds it stays whole on a plain line.
bool IsPlainName(std::string_view name) { return name.find_first_of("\t\r\n") == std::string_view::npos; }

// A name of a marked line: "%" and every control byte as % and two hexadecimal
// digits, every other byte as it is.
std::string MarkedName(std::string_view name)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : name) {
        if (c != kNameByteEscape && !IsControlByte(c)) {
            text += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        text += kNameByteEscape;
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0xF];
    }
    return text;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The name a marked line's text gives, in place; false where the text is no
// name MarkedName writes: a control byte as it is, or a "%" without two
// hexadecimal digits after it. Such a text is never taken as some name near
// it: that could be another file.
bool UnmarkName(std::string& text)
{
    std::string name;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsControlByte(text[i])) return false;
        if (text[i] != kNameByteEscape) {
            name += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigitValue(text[i + 2]) : -1;
        if (low < 0) return false;
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    text = std::move(name);
    return true;
}

// The line of one rename, its names as StoredName gives them.
std::string CommitLine(const std::string& size, const std::string& temporary, const std::string& target)
{
    if (IsPlainName(temporary) && IsPlainName(target)) return size + "\t" + temporary + "\t" + target + "\r\n";
    return kMarkedLine + size + "\t" + MarkedName(temporary) + "\t" + MarkedName(target) + "\r\n";
}

// A file's digest as a record gives it. A user's file is told from the
// program's own by it: one of the same size and other bytes gives another
// digest but for a chance of one in 2^64.
struct RecordedDigest {
    DigestKind kind;
    uint64_t value;
};

struct CommitEntry {
    uint64_t size = 0;
    std::optional<RecordedDigest> digest;   // given by a record kept until the files are removed
    std::string temporary, target;
};

std::string DigestText(uint64_t digest)
{
    char text[18];
    std::snprintf(text, sizeof text, "%c%016llx", kStripedMark, static_cast<unsigned long long>(digest));
    return text;
}

// The digest after a size's mark, where the rest of the field is exactly one
// (a save's record gives none).
std::optional<RecordedDigest> DigestAfter(std::string_view field)
{
    const size_t mark = field.find(kDigestMark);
    if (mark == std::string_view::npos) return std::nullopt;
    std::string_view text = field.substr(mark + 1);
    RecordedDigest digest{DigestKind::ByteByByte, 0};
    if (text.starts_with(kStripedMark)) {
        digest.kind = DigestKind::Striped;
        text.remove_prefix(1);
    }
    if (text.size() != 16) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digest.value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return digest;
}

// A commit file as read.
struct CommitFileRecord {
    bool stands = false;     // a file stands at its name, and was read
    bool complete = false;   // read whole, up to its closing line
    std::vector<CommitEntry> entries;
    // Why a commit file that stands cannot be read ("" when it was read, or
    // none stands): what it lists is then unknown.
    std::string notRead;
    // Found damaged by an open of its pair, and left as it is (IsDamagedBetweenRenames).
    bool damaged = false;
    // A file other than the pair's two that it names, found by a save or an
    // open of the pair (FileBesidePair): it is left as it is. "" otherwise.
    std::string namesOther;
};

// Why a reading of the commit file failed, as the system gives a reason (no
// closing full stop): its own, or the bound the file passes; "" when it was
// read or no file stands there.
std::string NotReadReason(const BoundedReadRecord& read)
{
    if (read.outcome == BoundedReadRecord::Read) return "";
    if (read.outcome == BoundedReadRecord::NotRead) return IsNoFileThere(read.error) ? "" : std::strerror(read.error);
    std::string bound = "it is too large to be one.\r\n" + OutOfBoundsText(read, kCommitFileBounds);
    bound.pop_back();   // the full stop comes where the reason is said
    return bound;
}

// Whether an opening refused what stands there before it could look at it:
// a socket, or a device with nothing behind it, refuses every opening (ENXIO),
// which no regular file does.
bool IsRefusedAsNoRegularFile(const BoundedReadRecord& read)
{
    return read.outcome == BoundedReadRecord::NotRead && read.error == ENXIO;
}

// What a save or a rotation that meets such a commit file says of it. No
// save writes anything but a regular file there: one that is none is told as
// what it is, no record of a save.
std::string NotReadCommitText(const std::string& commitPath, const std::string& reason)
{
    if (SaysNotRegularFile(reason)) return reason;
    return "the record " + commitPath + " of a save that was cut off cannot be read: " + reason;
}

// The entry of one line of a commit file in `folder`; false for a line that
// no save writes: one without its two tabs, a marked one whose names do not
// read back whole, one that names a file by a name holding a NUL byte (which
// names no file), or whose staged file is not under its target's temporary
// name.
bool TakeCommitLine(std::string_view line, const std::string& folder, CommitEntry& entry)
{
    const bool marked = line.starts_with(kMarkedLine);
    if (marked) line.remove_prefix(1);
    const size_t first = line.find('\t');
    const size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos || HoldsNulByte(line)) return false;
    const std::string size(line.substr(0, first));
    std::string temporary(line.substr(first + 1, second - first - 1)), target(line.substr(second + 1));
    if (marked && !(UnmarkName(temporary) && UnmarkName(target))) return false;
    if (HoldsNulByte(temporary) || HoldsNulByte(target)) return false;
    entry.size = std::strtoull(size.c_str(), nullptr, 10);
    entry.digest = DigestAfter(size);
    entry.temporary = FullName(folder, temporary);
    entry.target = FullName(folder, target);
    return entry.temporary == TemporaryNameFor(entry.target);
}

// The entries of a commit file; not complete without its closing line, or
// at a line that no save writes (TakeCommitLine; entries then hold the lines
// before it). Such a line could name any file of the folder as staged, the
// pair itself among them: it is never renamed, nor removed as staged.
CommitFileRecord ReadCommitFile(const std::string& commitPath)
{
    CommitFileRecord commit;
    std::string bytes;
    // Opened without waiting: a FIFO there has no writer to wait for.
    bool notRegular = false;
    const BoundedReadRecord read = ReadBoundedFile(commitPath, kCommitFileBounds, bytes, &notRegular);
    const bool noRegularFile = notRegular || IsRefusedAsNoRegularFile(read);
    commit.notRead = noRegularFile ? NotRegularFileText(commitPath) : NotReadReason(read);
    if (read.outcome != BoundedReadRecord::Read) return commit;
    commit.stands = true;
    std::vector<std::string_view> lines = SplitTextLines(bytes);
    if (lines.empty() || lines.back() != kCommitEnd) return commit;
    const std::string folder = FolderOf(commitPath);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        CommitEntry entry;
        if (!TakeCommitLine(lines[i], folder, entry)) return commit;
        commit.entries.push_back(std::move(entry));
    }
    commit.complete = true;
    return commit;
}

// True when path names this very file: held open by the commit, its device
// and inode belong to no other file meanwhile.
bool IsSameFile(const std::string& path, uint64_t device, uint64_t inode, uint64_t size)
{
    struct stat st{};
    return ::stat(DiskName(path).c_str(), &st) == 0 && static_cast<uint64_t>(st.st_dev) == device &&
           static_cast<uint64_t>(st.st_ino) == inode && static_cast<uint64_t>(st.st_size) == size;
}

// True when every temporary file still present is complete: then all of them
// belong to the commit and may be renamed.
bool StagedFilesAreComplete(const std::vector<CommitEntry>& entries)
{
    for (const CommitEntry& entry : entries) {
        uint64_t size = 0;
        if (FileSize(entry.temporary, size) && size != entry.size) return false;
    }
    return true;
}

// True when the name is the unique temporary name of `pattern`'s kind: the
// pattern's text with its "XXXXXX" replaced by six letters or digits.
bool MatchesUniqueName(std::string_view name, const std::string& pattern)
{
    // The last run: the user's name before it may hold one too.
    const size_t at = pattern.rfind("XXXXXX");
    const std::string_view want = pattern;
    if (name.size() != want.size() || name.substr(0, at) != want.substr(0, at) || name.substr(at + 6) != want.substr(at + 6))
        return false;
    for (size_t i = at; i < at + 6; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

bool StandsAt(const std::string& path);

// Removes a commit file whose renames are made or dropped: "" once it is
// gone, else that it stands in the way (it stops every later save there, as
// a file at a temporary name does) and the system's reason it stays.
std::string RemoveCommitFile(const std::string& commitPath)
{
    if (MayTakeFileStep() && ::unlink(DiskName(commitPath).c_str()) == 0) return "";
    const int error = errno;
    return StandsAt(commitPath) ? FileInTheWayText(commitPath, error) : "";
}

// Renames every listed file into place and then removes the commit file:
// "" when done, else why not. A name already renamed (by its own program
// going on meanwhile, or by an earlier open) is gone; any other failure, and a
// target where something other than a regular file stands by now (which is
// never replaced), keeps the commit file, and the staged files it lists, for
// the next open.
std::string RenameListedFiles(const std::string& commitPath, const std::vector<CommitEntry>& entries,
                              std::string* failedTarget = nullptr)
{
    for (const CommitEntry& entry : entries) {
        std::string reason = NotRegularFileReason(entry.target);
        if (reason.empty() &&
            (!MayTakeFileStep() ||
             (::rename(DiskName(entry.temporary).c_str(), DiskName(entry.target).c_str()) != 0 && errno != ENOENT)))
            reason = SystemReason();
        if (reason.empty()) continue;
        if (failedTarget) *failedTarget = entry.target;
        return reason;
    }
    if (!entries.empty()) SyncFolderOf(entries.front().target);
    return RemoveCommitFile(commitPath);
}

// Whether every staged file of the pair that still stands is one the commit
// lists (by identity: a name may be spelt otherwise there). A commit file that
// leaves one out does not record that save whole: finishing it would leave the
// file behind, to be removed as stale.
bool ListsStagedFilesOf(const CommitFileRecord& commit, const PairNamesRecord& pair)
{
    for (const std::string* target : {&pair.project, &pair.list}) {
        const FileStampRecord staged = FileStampOf(TemporaryNameFor(*target));
        if (!staged.exists) continue;
        const auto isStaged = [&staged](const CommitEntry& entry) {
            const FileStampRecord listed = FileStampOf(entry.temporary);
            return listed.exists && listed.device == staged.device && listed.inode == staged.inode;
        };
        if (std::none_of(commit.entries.begin(), commit.entries.end(), isStaged)) return false;
    }
    return true;
}

// The first file a commit file names that is neither of the pair's two,
// nullptr where it names none. A commit file beside a project file that
// names another file (another project's list or project file, a file
// elsewhere) is no record of a save of that pair, whatever else it lists:
// finishing it would replace that file, and dropping it would remove the
// bytes staged for it. It is damaged, and every file it names stays.
const std::string* FileBesidePair(const CommitFileRecord& commit, const PairNamesRecord& pair)
{
    for (const CommitEntry& entry : commit.entries)
        if (entry.target != pair.project && entry.target != pair.list) return &entry.target;
    return nullptr;
}

// What a save or an open that meets such a commit file says of it.
std::string NamesOtherCommitText(const std::string& commitPath, const std::string& other)
{
    return "the record " + commitPath + " of a save that was cut off is damaged: it names " + other +
           ", which is neither the project file nor its resource list";
}

// Whether the renames a commit file lists are to be made: it is complete, so
// are its staged files, and it lists those of the pair and no other file
// (pair nullptr: no pair is known to the caller).
bool MayFinish(const CommitFileRecord& commit, const PairNamesRecord* pair)
{
    return commit.complete && StagedFilesAreComplete(commit.entries) &&
           (!pair || (ListsStagedFilesOf(commit, *pair) && !FileBesidePair(commit, *pair)));
}

// A save of the pair cut off between its renames (its project file renamed
// already, its list still staged) whose commit file stands but is not to be
// finished: that file is damaged, and dropping it would leave the new project
// file beside the old list, its own list removed. Nothing of it is touched.
bool IsDamagedBetweenRenames(const CommitFileRecord& commit, const PairNamesRecord& pair)
{
    return commit.stands && !MayFinish(commit, &pair) && FileStampOf(TemporaryNameFor(pair.list)).exists &&
           !FileStampOf(TemporaryNameFor(pair.project)).exists;
}

// Whether anything stands at path, and whether a regular file does (a link not followed).
bool StandsAt(const std::string& path)
{
    struct stat st{};
    return ::lstat(DiskName(path).c_str(), &st) == 0;
}

bool IsRegularFileAt(const std::string& path)
{
    struct stat st{};
    return ::lstat(DiskName(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A list staged for the pair that no commit file records, beside no staged
// project file. A save stages the project file first and writes its commit
// file before any rename, so only a commit file removed since (between the
// renames), or a write of the list alone cut off, leaves this: the list may
// be that save's, or half a list. Removing it would lose the save; renaming
// it might put half a list in place: nothing is done to it here, and the open,
// which can tell a whole list from half of one, decides.
bool IsListWaitingUnrecorded(const std::string& commitPath, const PairNamesRecord& pair)
{
    return IsRegularFileAt(TemporaryNameFor(pair.list)) && !StandsAt(TemporaryNameFor(pair.project)) &&
           !StandsAt(commitPath);
}

// Whether the staged file of a complete commit entry still waits to be renamed.
bool Waits(const CommitEntry& entry)
{
    uint64_t size = 0;
    return FileSize(entry.temporary, size) && size == entry.size;
}

// What a commit that could not be finished leaves for an open of path.
struct KeptCommitRecord {
    // The staged list, when the project file it goes with is in place already
    // (its own staged file renamed, or not listed); otherwise the companion,
    // which then belongs to the project file.
    std::string companion;
    bool projectFileWaits = false;   // the project file's own staged file still waits
};

KeptCommitRecord KeptCommitFor(const CommitFileRecord& commit, const PairNamesRecord& pair)
{
    const std::string& path = pair.project;
    const std::string& companion = pair.list;
    KeptCommitRecord kept{companion, false};
    // A commit not to be finished names no list of a save: the pair stands as it is.
    if (!MayFinish(commit, &pair)) return kept;
    std::string staged = companion;
    for (const CommitEntry& entry : commit.entries) {
        const bool waits = Waits(entry);
        if (entry.target == path && waits) {
            kept.projectFileWaits = true;
            return kept;
        }
        if (entry.target == companion && waits) staged = entry.temporary;
    }
    kept.companion = staged;
    return kept;
}

// A save whose program holds the folder far longer than a save takes is
// stuck between its renames. A complete commit file lists only files that are
// complete, so its renames are finished; anything else of that program's
// (its commit file being written, files being staged) is left to it.
void FinishListedRenames(const std::string& commitPath, const CommitFileRecord& commit, const PairNamesRecord& pair)
{
    if (MayFinish(commit, &pair)) RenameListedFiles(commitPath, commit.entries);
}

// FinishPendingCommit, with the commit file as read left in `commit` (nothing
// read where none stands). A save or an open of a project's pair passes the
// pair, so that a commit file naming another file is left as it is; an open
// (`opening`) also knows which files of the pair wait staged, and keeps a
// commit file damaged between the renames.
std::string FinishLeftCommit(const std::string& commitPath, CommitFileRecord& commit, std::string* failedTarget,
                             const PairNamesRecord* pair = nullptr, bool opening = false)
{
    // A commit file cut off while it was written listed nothing yet.
    ::unlink(DiskName(TemporaryNameFor(commitPath)).c_str());
    std::error_code ec;
    if (!std::filesystem::exists(DiskName(commitPath), ec)) return "";
    commit = ReadCommitFile(commitPath);
    // One that stands but cannot be read may list a project file renamed
    // already, whose list only it names: it is neither finished nor dropped,
    // and every file it may list stays, for a reading that succeeds.
    if (!commit.notRead.empty()) return NotReadCommitText(commitPath, commit.notRead);
    if (const std::string* other = pair ? FileBesidePair(commit, *pair) : nullptr) {
        commit.namesOther = *other;
        return NamesOtherCommitText(commitPath, *other);
    }
    const PairNamesRecord* opened = opening ? pair : nullptr;
    if (opened && IsDamagedBetweenRenames(commit, *opened)) {
        commit.damaged = true;
        return "the record " + commitPath + " is damaged";
    }
    if (!MayFinish(commit, opened)) {
        // Dropped: the commit file goes first, so that a kill on the way leaves
        // only temporary files, never a list of which some are gone.
        if (std::string stays = RemoveCommitFile(commitPath); !stays.empty()) return stays;
        for (const CommitEntry& entry : commit.entries) ::unlink(DiskName(entry.temporary).c_str());
        return "";
    }
    return RenameListedFiles(commitPath, commit.entries, failedTarget);
}

// Removes the regular files of a folder whose names match one of the patterns.
// The names are read as the system lists them, with nothing made per name: a
// project folder may hold thousands of files, and every open looks through it.
void RemoveUniqueNamesIn(const std::string& folder, const std::vector<std::string>& patterns)
{
    DIR* dir = ::opendir(DiskName(folder).c_str());
    if (dir == nullptr) return;
    std::vector<std::string> onDisk;   // the patterns as the system lists names
    for (const std::string& pattern : patterns) onDisk.push_back(DiskName(pattern));
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        const auto matches = [name](const std::string& pattern) { return MatchesUniqueName(name, pattern); };
        struct stat st{};
        if (std::any_of(onDisk.begin(), onDisk.end(), matches) &&
            ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

int g_FolderLockPatience = kLockPatienceMilliseconds;

void ResetFolderLockPatience() { g_FolderLockPatience = kLockPatienceMilliseconds; }

FolderLock::FolderLock(const std::string& folder)
{
    fd_ = ::open(folder.empty() ? "." : DiskName(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_FolderLockPatience);
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) break;   // no locks here: nobody can hold one
        if (std::chrono::steady_clock::now() >= until) {
            held_ = false;
            break;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0) ::close(fd_);   // closing releases the lock
}

FileSetCommit::FileSetCommit(std::string commitPath, CommitRecord record)
    : FileSetCommit(std::move(commitPath), record, nullptr)
{
}

FileSetCommit::FileSetCommit(const PairNamesRecord& pair, CommitRecord record)
    : FileSetCommit(record == CommitRecord::UntilRenamed ? CommitFileFor(pair.project) : WorkingRecordFor(pair.project),
                    record, &pair)
{
}

FileSetCommit::FileSetCommit(std::string commitPath, CommitRecord record, const PairNamesRecord* pair)
    : commitPath_(std::move(commitPath)), record_(record), lock_(FolderOf(commitPath_))
{
    // No commit file can stand at a name the system does not take, nor be
    // written where its temporary name does not fit: nothing is staged then.
    tooLong_ = NameTooLongText(commitPath_);
    if (tooLong_.empty()) tooLong_ = NameTooLongText(TemporaryNameFor(commitPath_));
    if (!lock_.Held() || !tooLong_.empty()) return;
    CommitFileRecord left;
    unfinished_ = FinishLeftCommit(commitPath_, left, &failedFile_, pair);
    // A record at the name of the program's own working files that names
    // another file is none of theirs and proves nothing (RemoveWorkingFiles
    // leaves it, and every file it names): it goes, so that the write goes
    // on, and no file it names is renamed or removed.
    if (TakesDigests() && !left.namesOther.empty()) unfinished_ = RemoveCommitFile(commitPath_);
}

std::string FileSetCommit::Refusal() const
{
    if (!lock_.Held()) return kFolderHeldReason;
    if (!tooLong_.empty()) return tooLong_;
    return unfinished_;
}

FileSetCommit::~FileSetCommit() { LetGoOfStagedFiles(true); }

// Takes a complete staged file into the set, held open; `written`: the
// digest taken as its bytes were written, where one was.
std::string FileSetCommit::TakeStaged(const std::string& temporary, const std::string& target,
                                      const ByteDigest* written)
{
    const int held = ::open(DiskName(temporary).c_str(), O_PATH | O_CLOEXEC);
    struct stat st{};
    if (held < 0 || ::fstat(held, &st) != 0) {
        std::string reason = SystemReason();
        if (held >= 0) ::close(held);
        ::unlink(DiskName(temporary).c_str());
        return reason;
    }
    // A record kept until the files are removed proves them by the digest of
    // their bytes: the one taken as they were written, all of them; a file
    // staged otherwise (a copy) is read for it, a piece at a time.
    uint64_t digest = 0;
    if (TakesDigests()) {
        if (written && written->Length() == static_cast<uint64_t>(st.st_size)) {
            digest = written->Value();
        } else if (!DigestOfFile(temporary, DigestKind::Striped, digest)) {
            std::string reason = SystemReason();
            ::close(held);
            ::unlink(DiskName(temporary).c_str());
            return reason;
        }
    }
    pending_.push_back({temporary, target, static_cast<uint64_t>(st.st_size), digest, held,
                        static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
    return "";
}

// remove: the staged files still under their temporary names go. Only this
// commit's own files: a name another program has taken since keeps its file.
void FileSetCommit::LetGoOfStagedFiles(bool remove)
{
    for (const Pending& file : pending_) {
        if (remove && IsSameFile(file.temporary, file.device, file.inode, file.size))
            ::unlink(DiskName(file.temporary).c_str());
        ::close(file.held);
    }
    pending_.clear();
}

std::string FileSetCommit::Add(ReplacementFile& file)
{
    if (std::string refused = Refusal(); !refused.empty()) return refused;
    std::string reason = file.Stage();
    if (reason.empty()) reason = TakeStaged(file.TemporaryPath(), file.Path(), file.WrittenDigest());
    if (!reason.empty()) failedFile_ = file.Path();
    return reason;
}

std::string FileSetCommit::AddCopy(const std::string& from, const std::string& path)
{
    if (std::string refused = Refusal(); !refused.empty()) return refused;
    // A link is replaced where it leads, and only a regular file, as a ReplacementFile replaces it.
    std::string reason;
    const std::string to = FileToReplace(path, reason);
    if (!to.empty()) reason = StageCopy(from, to);
    if (!reason.empty()) failedFile_ = to.empty() ? path : to;
    return reason;
}

std::string FileSetCommit::StageCopy(const std::string& from, const std::string& to)
{
    const std::string temporary = TemporaryNameFor(to);
    ::unlink(DiskName(temporary).c_str());
    if (!MayTakeFileStep()) return SystemReason();
    // A second name has the data's permissions, which the program gave `from`
    // as it wrote it: changed here, they would change for `from` too.
    if (::link(DiskName(from).c_str(), DiskName(temporary).c_str()) == 0) return TakeStaged(temporary, to, nullptr);
    // No second names on this file system: a copy of the bytes, made durable.
    std::string bytes;
    if (!ReadWholeFile(from, bytes)) return SystemReason();
    ReplacementFile copy(to);
    copy.Text() = std::move(bytes);
    const std::string reason = copy.Stage();
    return reason.empty() ? TakeStaged(copy.TemporaryPath(), copy.Path(), nullptr) : reason;
}

std::string FileSetCommit::Commit()
{
    if (std::string refused = Refusal(); !refused.empty()) return refused;
    // Looked at again, with the folder held, before anything is renamed: a
    // FIFO or a device put at a name while the files were staged stays.
    for (const Pending& file : pending_)
        if (std::string refused = NotRegularFileReason(file.target); !refused.empty()) {
            failedFile_ = file.target;
            return refused;
        }
    const std::string folder = FolderOf(commitPath_);
    std::string text;
    const bool kept = TakesDigests();
    for (const Pending& file : pending_)
        text += CommitLine(std::to_string(file.size) + (kept ? kDigestMark + DigestText(file.digest) : ""),
                           StoredName(folder, file.temporary), StoredName(folder, file.target));
    text += kCommitEnd;
    std::string reason = ReplaceFileContents(commitPath_, text);
    if (!reason.empty()) return reason;
    replaced_.clear();
    changedByAnotherProgram_.clear();
    commitFileLeft_ = false;
    bool finishedByAnotherProgram = false;
    for (size_t i = 0; i < pending_.size(); ++i) {
        const Pending& file = pending_[i];
        if (MayTakeFileStep() && ::rename(DiskName(file.temporary).c_str(), DiskName(file.target).c_str()) == 0) {
            replaced_.push_back(file.target);
            SyncFolderOf(file.target);
            continue;
        }
        reason = SystemReason();
        // Another program's open that found this save stuck has renamed the file
        // into place itself (and removed the commit file after it).
        if (IsSameFile(file.target, file.device, file.inode, file.size)) {
            replaced_.push_back(file.target);
            finishedByAnotherProgram = true;
            continue;
        }
        failedFile_ = file.target;
        if (!IsSameFile(file.temporary, file.device, file.inode, file.size)) {
            // Moved away and not in place: what stands at the target is not this save.
            changedByAnotherProgram_ = file.target;
            LetGoOfStagedFiles(true);
            return reason;
        }
        // Nothing renamed: the commit file goes, and the staged files with it.
        // Where it stays (a rename was made, or it cannot be removed either),
        // so do the files it lists, for the next open to finish this save whole.
        if (i > 0 || ::unlink(DiskName(commitPath_).c_str()) != 0) {
            commitFileLeft_ = true;
            LetGoOfStagedFiles(false);
        }
        return reason;
    }
    LetGoOfStagedFiles(false);
    if (!finishedByAnotherProgram && !kept && MayTakeFileStep()) ::unlink(DiskName(commitPath_).c_str());
    return "";
}

std::string CommitFileFor(const std::string& path) { return OwnNameBeside(path, ".", ".commit"); }

std::string WorkingRecordFor(const std::string& path) { return OwnNameBeside(path, ".", ".working"); }

std::string FinishPendingCommit(const std::string& commitPath, std::string* failedTarget)
{
    CommitFileRecord commit;
    return FinishLeftCommit(commitPath, commit, failedTarget);
}

namespace {

// What the file at a name a kept record lists is.
enum class Standing { Nothing, Own, Other, Unread };

// Own where it is a regular file with exactly the size and the digest the
// record gives, read a piece at a time; Unread where such a file may be, but
// cannot be read.
Standing StandingAt(const std::string& file, const CommitEntry& entry)
{
    if (!StandsAt(file)) return Standing::Nothing;
    if (!IsRegularFileAt(file) || static_cast<uint64_t>(FileStampOf(file).size) != entry.size) return Standing::Other;
    uint64_t digest = 0, length = 0;
    if (!DigestOfFile(file, entry.digest->kind, digest, &length)) return Standing::Unread;
    return length == entry.size && digest == entry.digest->value ? Standing::Own : Standing::Other;
}

// Whether the file at path is still exactly the one `written` stamps: the
// same regular file (device and inode), of the same size, with the same
// modification and change times. Any write to it, a copy over it that keeps
// its times included, changes its change time, which no one can set back;
// a file put in its place is another inode.
bool IsUnchangedSince(const std::string& path, const FileStampRecord& written)
{
    return written.exists && IsRegularFileAt(path) && FileStampOf(path) == written;
}

bool ListsExactly(const CommitFileRecord& record, const std::vector<std::string>& targets)
{
    if (!record.complete || record.entries.size() != targets.size()) return false;
    for (size_t i = 0; i < targets.size(); ++i)
        if (record.entries[i].target != targets[i] || !record.entries[i].digest) return false;
    return true;
}

}  // namespace

void RemoveWorkingFiles(const std::string& recordPath, const std::vector<std::string>& targets,
                        const std::vector<FileStampRecord>& written)
{
    const CommitFileRecord record = ReadCommitFile(recordPath);
    if (!ListsExactly(record, targets)) return;
    // A kill on the way leaves the record naming files already gone, which the
    // next removal passes over.
    for (size_t i = 0; i < record.entries.size(); ++i) {
        const CommitEntry& entry = record.entries[i];
        for (const std::string* file : {&entry.temporary, &entry.target}) {
            // The file the write put in place, untouched since, holds the bytes
            // it wrote: it is not read again.
            const bool untouched = file == &entry.target && i < written.size() && IsUnchangedSince(*file, written[i]);
            const Standing standing = untouched ? Standing::Own : StandingAt(*file, entry);
            if (standing == Standing::Unread) return;
            if (standing == Standing::Own &&
                (!MayTakeFileStep() || (::unlink(DiskName(*file).c_str()) != 0 && errno != ENOENT)))
                return;
        }
    }
    if (MayTakeFileStep() && ::unlink(DiskName(recordPath).c_str()) == 0) SyncFolderOf(recordPath);
}

void RemoveStaleTemporaryFiles(const std::vector<std::string>& files)
{
    // Each folder is looked through once, for all of its files.
    std::vector<std::string> folders;
    for (const std::string& file : files) {
        ::unlink(DiskName(TemporaryNameFor(file)).c_str());
        if (std::find(folders.begin(), folders.end(), FolderOf(file)) == folders.end()) folders.push_back(FolderOf(file));
    }
    for (const std::string& folder : folders) {
        std::vector<std::string> patterns;
        for (const std::string& file : files)
            if (FolderOf(file) == folder) patterns.push_back(UniqueTemporaryPattern(file).substr(folder.size()));
        RemoveUniqueNamesIn(folder.empty() ? "." : folder, patterns);
    }
}

std::string FolderNameOf(const std::string& path)
{
    std::string folder = FolderOf(path);
    std::error_code ec;
    if (folder.empty()) folder = NameFromDisk(std::filesystem::current_path(ec).string()) + "/";
    if (folder.size() > 1) folder.pop_back();
    return folder;
}

PairStampRecord PairStampOf(const std::string& path, const std::string& companion)
{
    return {FileStampOf(path), FileStampOf(companion)};
}

bool IsSamePair(const PairStampRecord& found, const PairStampRecord& known)
{
    return found.project == known.project && IsSameList(found.list, known.list);
}

bool IsSameList(const FileStampRecord& found, const FileStampRecord& known)
{
    return found.exists == known.exists && found.modified == known.modified && found.size == known.size &&
           found.device == known.device && found.inode == known.inode;
}

InterruptedSaveRecord FinishInterruptedSave(const std::string& path, const std::string& companion, const FolderLock& lock)
{
    const std::string commitPath = CommitFileFor(path);
    const PairNamesRecord pair{path, companion};
    const std::string waitingList = TemporaryNameFor(companion);
    if (IsListWaitingUnrecorded(commitPath, pair)) return {companion, "", "", "", waitingList, ""};
    if (!lock.Held()) {
        const CommitFileRecord listed = ReadCommitFile(commitPath);
        if (!listed.notRead.empty()) return {companion, "", listed.notRead, "", "", ""};
        FinishListedRenames(commitPath, listed, pair);
        // Read again: what that program's save has come to by now.
        const CommitFileRecord left = ReadCommitFile(commitPath);
        if (const std::string* other = FileBesidePair(left, pair)) return {companion, "", "", "", "", *other};
        if (IsDamagedBetweenRenames(left, pair)) return {companion, "", "", waitingList, "", ""};
        return {KeptCommitFor(left, pair).companion, "", left.notRead, "", "", ""};
    }
    CommitFileRecord commit;
    const std::string reason = FinishLeftCommit(commitPath, commit, nullptr, &pair, true);
    if (!commit.notRead.empty()) return {companion, "", commit.notRead, "", "", ""};
    if (!commit.namesOther.empty()) return {companion, "", "", "", "", commit.namesOther};
    if (commit.damaged) return {companion, "", "", waitingList, "", ""};
    if (reason.empty()) {
        RemoveStaleTemporaryFiles({path, companion});
        return {companion, "", "", "", "", ""};
    }
    // A commit that could not be finished keeps the staged files it lists.
    const KeptCommitRecord kept = KeptCommitFor(commit, pair);
    return {kept.companion, kept.projectFileWaits ? reason : "", "", "", "", ""};
}

SaveNamesRecord SaveNamesOf(const std::string& path, const std::string& companion, const std::string& staged)
{
    return {FileStampOf(path), FileStampOf(companion), staged.empty() ? FileStampRecord{} : FileStampOf(staged),
            FileStampOf(CommitFileFor(path))};
}

}  // namespace tw
