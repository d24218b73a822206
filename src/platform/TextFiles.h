// Reading and safe replacement of the text files the program writes (project
// files, resource lists, backup archives). A new file is written beside the old
// one under a temporary name, flushed to disk and renamed over it, and the
// rename is made durable, so a failure part-way never leaves half a file where
// the last good copy was. Readers split lines at CR LF, a lone LF or a lone CR;
// a large file is read a piece at a time (FileLineReader), and no reader takes
// more of a file or of a line than a file of its kind can hold (ReadBoundedFile).
#pragma once

#include "platform/ByteDigest.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace tw {

// Opens a named file to be read, never waiting on it: a FIFO without a writer,
// a device, a socket or a folder is refused at once, so that a name typed or
// chosen by the user cannot freeze the program. Every reader of a file the user
// names (project, resource list, MPX, CSV, outline text) opens through here.
// The descriptor, or -1 with errno; *notRegular (when given) tells a name that
// is no regular file from one that cannot be opened.
int OpenFileToRead(const std::string& path, bool* notRegular = nullptr);
// One read(2) of a file that OpenFileToRead opened, EINTR taken care of: what
// every reader of such a file reads through, so that a test can make a read
// fail (g_FileReadFault).
ssize_t ReadFromFile(int fd, char* buffer, size_t size);
// Reads such a file from where it stands to its end through ReadFromFile, a
// piece at a time, and closes it: each piece goes to `take` as it comes, so
// that no reader needs the whole file at once. False, errno kept, where a read fails.
bool ReadPiecesAndClose(int fd, const std::function<void(std::string_view)>& take);
// Whether a failed open or read (its errno) says that no file stands at the
// name, which each reader takes as a missing file: nothing there, or a regular
// file on the way taken for a folder, inside which nothing can stand. Every
// other failure (a folder that may not be searched, links that go round, a
// name longer than the system takes) is of a file that may stand and could
// not be read, and is told or refused.
inline bool IsNoFileThere(int error) { return error == ENOENT || error == ENOTDIR; }
// Whether an opening that failed (its errno, and notRegular as OpenFileToRead
// set it) met a file that stands and could not be read, which a reader tells
// or refuses; else no regular file stands at the name (nothing there, or a
// FIFO, a folder …), which every reader takes as a missing file.
inline bool IsUnreadableFile(int error, bool notRegular) { return !notRegular && !IsNoFileThere(error); }
// "its line 3 is longer than 1048576 characters", for a reader's own words
// of a file damaged by a line too long.
std::string LineTooLongText(size_t line, size_t longest);
// What a reader says of a file the user named that stands but could not be
// read (error: its errno): "The file <path> cannot be read: <the system's reason>."
std::string FileNotReadText(const std::string& path, int error);
// What the readers of named files say of one that cannot be opened or is no regular file.
inline constexpr const char* kCannotOpenFileText = "Cannot Open File\r\nFile may Be In Use By Another Application.";

// The file's bytes; false when it cannot be read (*notRegular as OpenFileToRead).
// *stamp (when given): the very file read, whatever its name holds by now.
struct FileStampRecord;
bool ReadWholeFile(const std::string& path, std::string& bytes, bool* notRegular = nullptr,
                   FileStampRecord* stamp = nullptr);

// The most that a reader of one kind of file takes: a larger file, or one with
// a longer line, is no file of that kind, and is refused as soon as that shows
// (a size at once, a line once that much of it is read), never read whole.
struct TextBoundsRecord {
    int64_t mostBytes = 0;
    size_t longestLine = 0;   // bytes, its line end not counted
    // Asked of the file's first piece as soon as it is read (nullptr: not
    // asked): "" while the file may be of the kind, else the reader's own
    // words for one whose start shows already that it is not, which are the
    // words its reader would say of the whole file; no more of it is read.
    std::string (*refuseStart)(std::string_view start) = nullptr;
};
// How a bounded reading ended.
struct BoundedReadRecord {
    enum Outcome { Read, NotRead, TooLarge, LineTooLong, NotOfItsKind };
    Outcome outcome = NotRead;
    int error = 0;      // NotRead: errno of the open or the read that failed (IsNoFileThere: none there)
    int64_t size = 0;   // TooLarge: the file's size, or the bytes read when it grew past the bound meanwhile
    size_t line = 0;    // LineTooLong: its 1-based number, lines counted as SplitTextLines counts them
    std::string refusal;   // NotOfItsKind: what refuseStart said
};
// ReadWholeFile within bounds: Read with the bytes, NotRead with errno when the
// file cannot be read, else why it was refused (bytes then hold no more than
// was read up to there).
BoundedReadRecord ReadBoundedFile(const std::string& path, const TextBoundsRecord& bounds, std::string& bytes,
                                  bool* notRegular = nullptr, FileStampRecord* stamp = nullptr);
// What the readers that report a refused file add to their own words, as a
// sentence: "It is 2147483648 bytes long; at most 262144 bytes are read." or
// "Its line 3 is longer than 1048576 characters."
std::string OutOfBoundsText(const BoundedReadRecord& read, const TextBoundsRecord& bounds);

// Reads the lines of an open file a piece at a time through a buffer of its
// own, so that a large file is never held whole in memory. A line ends at
// CR LF, a lone LF or a lone CR; a last line without a line end counts. A line
// longer than the reader's longest ends the reading there, once a piece or so
// past the longest is read: no more of it is read or held, so a file of one
// endless line costs no more than the longest.
// Every byte read can be copied to a second file as it passes, to read exactly
// the same bytes again later from that copy.
class FileLineReader {
public:
    // The bytes asked of the system at a time: few enough calls, and a buffer
    // that stays in the processor's cache.
    static constexpr size_t kPieceBytes = 1 << 16;

    // Reads fd from its current offset, lines of at most longestLine bytes (their
    // line ends not counted); copies what it reads to copyTo unless that is -1.
    FileLineReader(int fd, size_t longestLine, int copyTo = -1);
    // The next line, valid until the next call; false at the end of the file,
    // after a read or copy error (Error) and at a line too long (LineTooLong).
    bool Next(std::string_view& line)
    {
        // A line end with a byte after it is complete whatever it is.
        const size_t at = LineEndFrom(begin_);
        if (at + 1 >= end_ || at - begin_ > longestLine_) return NextAfterFill(line);
        line = std::string_view(buffer_.get() + begin_, at - begin_);
        begin_ = at + (buffer_[at] == '\r' && buffer_[at + 1] == '\n' ? 2 : 1);
        lineEnded_ = true;
        return true;
    }
    // Whether the last line Next gave ended in a line end: only the last line
    // of a file may not, where the file was cut or its writer ended it so.
    bool LineEnded() const { return lineEnded_; }
    // From here on, a line longer than the longest whose bytes past the longest
    // are blanks, tabs and NULs only (a power loss's tail, a padded line) is no
    // line too long: Next gives its first longest bytes and passes over the rest
    // up to its line end. No more than mostBytes of the file's data are passed
    // over so, here and in PassBlanks together (the holes of a sparse file cost
    // nothing: they are stepped over, not read); past them the reading ends as
    // at the end of the file, BlanksNotLookedPast then true.
    void PassBlankRests(int64_t mostBytes)
    {
        passBlankRests_ = true;
        blankBytesLeft_ = mostBytes;
    }
    // How PassBlanks stopped: before a byte of text (`text`, where the reading
    // then stands), at the end of the file, at the bound of PassBlankRests, or
    // at a read that failed (Error).
    struct BlankRunRecord {
        enum Stop { FileEnd, Text, NotLookedPast, ReadError } stop = FileEnd;
        size_t lineEnds = 0;   // the line ends passed, counted as Next counts lines
        char text = 0;
    };
    // Passes over blanks, tabs, NULs and line ends from where the reading
    // stands, however many and however long their lines, a piece at a time and
    // holes at once, within the bound of PassBlankRests (none without it).
    BlankRunRecord PassBlanks();
    // True once the bound of PassBlankRests ended the reading: what follows
    // the blanks passed was not looked at.
    bool BlanksNotLookedPast() const { return notLookedPast_; }
    // errno of the read or copy that failed, else 0.
    int Error() const { return error_; }
    // True once a line longer than the longest ended the reading.
    bool LineTooLong() const { return tooLong_; }
    // The first bytes of that line (up to kLongLineStartBytes, enough for the
    // key that starts a line of the program's files), so that a reader can
    // tell which of its kinds of line it was; "" before.
    static constexpr size_t kLongLineStartBytes = 64;
    std::string_view LongLineStart() const { return longLineStart_; }

private:
    bool Fill();
    bool NextAfterFill(std::string_view& line);
    bool RefuseLongLine(std::string_view line);
    bool PassLongLine(std::string_view& line);
    bool SkipHole();
    size_t FirstNonBlankFrom(size_t from, bool passLineEnds) const;
    bool StopAtBound();
    void MarkLineEnds(size_t from, size_t to);
    // The first CR or LF at or after `from` among the bytes read, else end_.
    size_t LineEndFrom(size_t from) const
    {
        if (from >= end_) return end_;
        size_t word = from / 64;
        uint64_t bits = ends_[word] & (~uint64_t{0} << (from % 64));
        for (const size_t words = (end_ + 63) / 64; bits == 0;) {
            if (++word >= words) return end_;
            bits = ends_[word];
        }
        return word * 64 + static_cast<size_t>(__builtin_ctzll(bits));
    }

    int fd_, copyTo_;
    size_t longestLine_;
    // Left unfilled: only the bytes read are ever looked at, and a reader made
    // for a short file then touches a page or two of it, not all of it.
    std::unique_ptr<char[]> buffer_;
    size_t size_ = kPieceBytes;   // bytes in buffer_
    std::vector<uint64_t> ends_;   // bit b of word w: byte 64 w + b read is CR or LF
    size_t begin_ = 0;     // first byte not yet returned
    size_t end_ = 0;       // end of the bytes read
    bool atEnd_ = false;
    bool tooLong_ = false;
    int error_ = 0;
    bool lineEnded_ = false;
    bool passBlankRests_ = false;
    int64_t blankBytesLeft_ = INT64_MAX;
    bool notLookedPast_ = false;
    std::string longLine_;   // the first longest bytes of a line whose blank rest was passed
    std::string longLineStart_;   // the first bytes of the line too long
};

// The lines of a text without their line ends; a last line without a line end
// counts, an empty text has no line.
std::vector<std::string_view> SplitTextLines(std::string_view text);
// The same a line at a time, for a reader that needs no more than the line at
// hand: the line that starts at `at`, and `at` moved past its line end; false
// at the end of the text.
bool NextTextLine(std::string_view text, size_t& at, std::string_view& line);
// The start of a piece of a text up to its last line end, with it: its lines
// that are complete ("" when it holds no line end).
std::string_view CompleteLinesOf(std::string_view piece);
// Index of the first CR or LF at or after `from`, or the text's size.
size_t FindLineEnd(std::string_view text, size_t from);
// The text without the blanks it ends with.
std::string_view WithoutTrailingBlanks(std::string_view text);

// Makes a file's data, or a folder's names, durable: as fsync, 0 or -1 with errno.
using DiskSync = int (*)(int fd);
extern DiskSync g_SyncToDisk;   // fsync; tests put one in its place that records what it syncs
// Asked before each step that changes a file on disk (a write, a sync, a rename,
// a removal): false makes the step fail as a full or broken disk would. Tests
// put one in its place to stop a save at a chosen step; nullptr lets every step run.
using FileStepCheck = bool (*)();
extern FileStepCheck g_BeforeFileStep;
// Run as a file is about to be opened for reading (OpenFileToRead): tests put
// one in its place to act at a chosen read, as another program that saves
// just then; nullptr runs nothing.
using FileReadHook = void (*)(const std::string& path);
extern FileReadHook g_BeforeFileRead;
// Asked as a file is opened by OpenFileToRead or its name looked up by
// IsFileThere (opening true) and before each ReadFromFile of it: an errno makes
// that open, look-up or read fail with it, as a permission refused or a disk
// that drops a read would; 0 lets it run. Tests put one in its place; nullptr
// lets every read run.
using FileReadFault = int (*)(const std::string& path, bool opening);
extern FileReadFault g_FileReadFault;
// By descriptor: the name OpenFileToRead opened it by, kept while a
// g_FileReadFault is in place, for the fault to be asked with.
extern std::vector<std::string> g_ReadFileNames;
void ResetTextFiles();

// False when g_BeforeFileStep stops the step (errno is then EIO).
bool MayTakeFileStep();

// A file's identity, modification time and size, to notice a change made by
// another program: also a replacement of the same size and time, which is a
// new file (device and inode) with its own change time.
struct FileStampRecord {
    bool exists = false;
    int64_t modified = 0;   // nanoseconds since 1970
    int64_t size = 0;
    uint64_t device = 0, inode = 0;
    int64_t changed = 0;    // the inode's change time, nanoseconds since 1970
    bool operator==(const FileStampRecord&) const = default;
};
FileStampRecord FileStampOf(const std::string& path);
// The same of a file held open: the very file read, whatever its name holds
// by now.
FileStampRecord FileStampOfOpenFile(int fd);

// True when a file exists at path that the user has not allowed to be written
// (no write permission for anyone, or none for this user): such a file is
// never replaced.
bool IsReadOnlyFile(const std::string& path);
// Why IsReadOnlyFile keeps the file at path, after its name: "<path> is
// read-only", or, where the system refuses this user the file itself (mode
// 000 to anyone but an administrator), "<path> cannot be opened: <the
// system's reason>", since calling such a file read-only would mislead.
std::string ReadOnlyFileText(const std::string& path);

// The file that path leads to: path itself when it is no symbolic link, else
// the file its links lead to (each relative link read from its own folder),
// named in its own folder. Every file the program replaces is replaced there,
// so that a link stays a link. "" with errno when a link points nowhere (the
// file it names is not there) or the links go round.
std::string FileThroughLinks(const std::string& path);
// Where a replacement of path is written: the file its links lead to
// (FileThroughLinks), when a regular file stands there or nothing does yet.
// Any other kind of file (a FIFO, a device, a socket, a folder) is never
// replaced: "" then, with *reason NotRegularFileReason's words; and "" with
// the system's reason for a link that points nowhere or links that go round.
std::string FileToReplace(const std::string& path, std::string& reason);
// Where something other than a regular file stands at file (a link included:
// file is one FileToReplace gave), words that say what stands there: "<file>
// is a folder, not a regular file", "… is a FIFO (named pipe), not a regular
// file", "… is a device, …", "… is a socket, …", for a link "… is a link to a
// folder, not a regular file" (or "… is a symbolic link, not a regular file"
// where it leads to a regular file or nowhere); "<file> is not a regular file"
// for a kind without a name. "" where a regular file or nothing stands there.
std::string NotRegularFileReason(const std::string& file);
// The same words for a file its opening found to be none (OpenFileToRead's
// *notRegular), of what stands there by now: "<file> is not a regular file"
// where that is a regular file again, or nothing.
std::string NotRegularFileText(const std::string& file);
// Whether a reason (of FileToReplace, a replacement or a copy) is one of those
// words: for messages of their own that name the file only then.
bool SaysNotRegularFile(std::string_view reason);
// Whether a replacement's reason is that a file left at its temporary name
// could not be removed: "<temporary> stands in the way and could not be
// removed: <the system's reason>", naming the file that stopped the write.
bool SaysFileInTheWay(std::string_view reason);
// Those words of `file`, which the system refused to remove with `error`:
// for any file of the program's own that stops every later write while it stays.
std::string FileInTheWayText(const std::string& file, int error);
// Whether two names lead to one file: the same name, or an existing file
// reached by both (through links or linked folders).
bool IsSameFileName(const std::string& a, const std::string& b);

// Whose file a ReplacementFile replaces. The program's own (the project file
// and its list in a save, work, settings and backup files) are written where
// they are asked to be; a file the user named for a report, a printed or
// picture page or an export lands only where g_NamedFileGuard lets it.
enum class FileOwner { Program, User };
// Lets a file the user named land, or refuses it: asked with the name as the
// user gave it and the file that name leads to, once before anything is
// written (`land` nullptr) and again as the file lands, when `land` puts it in
// place and gives "" or the system's reason. Gives "" or why not, in words
// that name `named`. The model sets it, as it alone knows which files the open
// project owns; nullptr lets every file land.
using NamedFileGuard = std::string (*)(const std::string& named, const std::string& file,
                                       const std::function<std::string()>* land);
extern NamedFileGuard g_NamedFileGuard;
// What a guard says of a name that leads to the open project's own file
// (list false) or its own resource list, as the system words a reason (no
// closing full stop): "<named> is the open project's own file; choose another
// name"; and whether a reason is one of those, for messages that show a
// reason only then.
std::string OwnFileRefusalText(const std::string& named, bool list);
bool SaysOwnFile(std::string_view reason);

// The name of a file of the program's own beside path (a temporary, a save's
// record): `leading`, path's own name and `ending`, in path's folder, exactly
// so wherever that fits: within the longest name the folder takes (NAME_MAX,
// asked of its file system only for a name longer than the 143 bytes every
// file system takes) and the longest path the system takes (PATH_MAX). A
// legal name of the user's may leave no room for both: only then is the name
// shortened, to as much of path's name as fits, cut before a whole character,
// then "~", 16 hexadecimal digits of a digest of path's whole name, and
// `ending`; so the same path always gives the same name (a save's record is
// found again at the next open), and two names of one folder never one. Names
// of no more than 17 bytes are never shortened, as the shortened form is no
// shorter. Where even the shortest form does not fit, the name unshortened is
// given, which NameTooLongText then tells. Every name the program makes beside
// a file, and every reader that recognises one, takes it from here.
std::string OwnNameBeside(const std::string& path, std::string_view leading, std::string_view ending);
// "" when the system takes the name (path) in its folder, else what a write
// refused before it starts says of it, as the system words a reason: "<name> is
// longer than the 4095 bytes the system takes for a path; choose a folder with
// a shorter path" (or "… for a name there; choose a shorter name"). Like
// OwnNameBeside, it asks the folder only of a name longer than 143 bytes.
std::string NameTooLongText(const std::string& path);

// What a step says where the system refused `own`, a name the program made
// beside path (OwnNameBeside), as too long (ENAMETOOLONG), which a file system
// that takes names shorter than the 143 bytes NameTooLongText counts on does:
// its folder is asked its limits then, and only then, so that ordinary names
// still ask nothing. In NameTooLongText's words of path where path itself is
// too long there, else of own, "the program's own file <own> is longer than
// the 100 bytes the system takes for a name there; choose a shorter name", so
// that the user learns which name is too long there, and the limit.
std::string OwnNameTooLongText(const std::string& own, const std::string& path);

// The name under which a replacement of path is written: hidden, beside it
// (".plan.prm.tmp"; OwnNameBeside).
std::string TemporaryNameFor(const std::string& path);
// The same with "XXXXXX" before its ".tmp", for mkstemps: a name of its own for
// each rewrite, which no other program's write of the same file can take.
std::string UniqueTemporaryPattern(const std::string& path);
// The folder part of a path, with its trailing "/" ("" when it has none).
std::string FolderOf(const std::string& path);
// Makes the names in the folder of path durable (see SyncFolderOf in the .cpp).
void SyncFolderOf(const std::string& path);

// The permission bits of a file written in place of one of oldMode: the old
// file's own (its group's and others', and the set-id bits), with its owner's
// read and write added where it lacked them, so that a file the user let the
// program replace is one they can read back and replace again (0640 stays
// 0640, 0000 becomes 0600, 0444 becomes 0644). Every replacement of a file
// that stands is given these.
mode_t ReplacementPermissions(mode_t oldMode);

// A file that replaces the one at path: its text is written beside it under a
// temporary name, a part at a time, and renamed over it on Commit, so a failure
// part-way never leaves half a file where the last good copy was. Without
// Commit the temporary file goes again. A path that is a symbolic link is
// written where the link leads (FileToReplace, which Path() then names); one
// that points nowhere fails with the system's reason, and one where no
// regular file stands (a FIFO, a device …) fails before anything is written.
// A file the user named (FileOwner::User) that g_NamedFileGuard refuses fails
// so too, and is asked about again as Commit puts it in place.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& path, FileOwner owner = FileOwner::Program);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Text gathered to be written out by the next Write or Commit.
    std::string& Text() { return text_; }
    // From here on, the digest of the bytes written is taken as they pass
    // (WrittenDigest): asked for before the first Write, it is the file's.
    void TakeDigest() { digest_.emplace(); }
    // The digest of the bytes written since TakeDigest, nullptr without it.
    const ByteDigest* WrittenDigest() const { return digest_ ? &*digest_ : nullptr; }
    // Writes out the gathered text; after a failure nothing more is written.
    void Write();
    // Writes the rest, makes the data durable, renames the file over the old
    // one and makes the new name durable too: "" when done, else why not (the
    // old file, if any, is then untouched).
    std::string Commit();
    // Writes the rest and makes it durable under the temporary name, for a
    // FileSetCommit to rename together with other files: "" when done, else why
    // not. The temporary file then belongs to the caller.
    std::string Stage();
    const std::string& Path() const { return path_; }
    const std::string& TemporaryPath() const { return temporary_; }
    // Why the first failed step failed (the temporary file could not be made,
    // a write); "" while every step so far succeeded.
    const std::string& Reason() const { return reason_; }

private:
    void Fail();
    std::string RenameIntoPlace();

    FileOwner owner_;
    std::string named_;   // the path as given, which a guard's words name
    std::string path_, temporary_;
    std::string text_;
    std::string reason_;
    int fd_ = -1;
    std::optional<ByteDigest> digest_;
};

// What a failed replacement of a file the user chose says, as every writer of
// such a file says it: "The <what> could not be written to <path>: <reason>."
// and, on a line of its own, that the file there is unchanged, which a
// replacement that fails guarantees. reason is the system's, as Commit gives it.
std::string UnwrittenFileText(const std::string& what, const std::string& path, const std::string& reason);

// Replaces the file at path by bytes as a ReplacementFile does.
// "" when done, else why not (the old file, if any, is then untouched).
std::string ReplaceFileContents(const std::string& path, std::string_view bytes,
                                FileOwner owner = FileOwner::Program);

// Copies the file `from` onto `to` the same way; where the file system allows,
// `to` becomes a second name of the same data (our files are never changed in
// place, only replaced).
std::string CopyFileReplacing(const std::string& from, const std::string& to);

}  // namespace tw
