#include "project/FileInUseMarker.h"

#include "app/FileNames.h"
#include "app/Translation.h"
#include "app/Options.h"
#include "app/Values.h"
#include "store/FileSetCommit.h"
#include "store/ProjectFileFormat.h"
#include "project/ProjectFileWriter.h"
#include "platform/FileSystemNames.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tw {

int16_t g_FileInUseMarked = 0;

namespace {

// Line 1 as the file has it, with the in-use mark alone set or cleared as the
// options say: its markers tell the reader how the rest of the file is laid
// out (an older file's lines lack what newer markers announce), and an unsaved
// change of the unit must not reach a file the user did not save. The mark
// goes wherever the reader sees one (its text in any capitals, with or
// without the dashes before it), but the header's own closing dashes stay.
std::string NewFirstLine(std::string_view oldLine)
{
    constexpr std::string_view dashes = kFileInUseMarker.substr(0, kFileInUseMarker.size() - kFileInUseText.size());
    std::string line(oldLine);
    for (size_t at; (at = LowerCase(line).find(kFileInUseText)) != std::string::npos;) {
        const bool withDashes = at >= kEnvironmentLine.size() + dashes.size() &&
                                std::string_view(line).substr(at - dashes.size(), dashes.size()) == dashes;
        const size_t from = withDashes ? at - dashes.size() : at;
        line.erase(from, at + kFileInUseText.size() - from);
    }
    if (ProjectFileFirstLine().ends_with(kFileInUseMarker)) line += kFileInUseMarker;
    return line;
}

bool WriteAllBytes(int fd, const char* data, size_t size)
{
    while (size > 0) {
        if (!MayTakeFileStep()) return false;
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Line 1 of the file at `in` and the bytes read past its line end (CR LF, LF
// or CR); false when it cannot be read.
bool ReadFirstLine(int in, std::string& line, std::string& rest)
{
    std::vector<char> buffer(1 << 16);
    std::string head;
    size_t lineEnd = std::string::npos;
    // The byte after a closing CR must be read too: it may be the LF of CR LF.
    for (bool atEnd = false; !atEnd && (lineEnd == std::string::npos || lineEnd + 1 >= head.size());) {
        ssize_t n = ReadFromFile(in, buffer.data(), buffer.size());
        if (n < 0) return false;
        atEnd = n == 0;
        head.append(buffer.data(), static_cast<size_t>(n));
        lineEnd = FindLineEnd(head, 0);
        if (lineEnd == head.size()) lineEnd = std::string::npos;
    }
    size_t restFrom = lineEnd == std::string::npos              ? head.size()
                      : head.compare(lineEnd, 2, "\r\n") == 0 ? lineEnd + 2
                                                               : lineEnd + 1;
    line = head.substr(0, std::min(lineEnd, head.size()));
    rest = head.substr(restFrom);
    return true;
}

// Writes the new beginning, then copies the rest of `in` byte for byte.
bool CopyWithNewFirstLine(int in, int out, const std::string& beginning)
{
    if (!WriteAllBytes(out, beginning.data(), beginning.size())) return false;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        ssize_t n = ReadFromFile(in, buffer.data(), buffer.size());
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAllBytes(out, buffer.data(), static_cast<size_t>(n))) return false;
    }
}

bool IsProjectFileHeader(std::string_view line) { return line.substr(0, kEnvironmentLine.size()) == kEnvironmentLine; }

// The rewritten file is built under a unique hidden name in the same folder and
// renamed over the old one once it is complete and on disk. The file opened
// here is the one compared with `known`, so the file rewritten is the one
// compared, whatever stood at path a moment before: false, with nothing
// written, when it is not that file. A line 1 that stays the same leaves the
// file untouched. The new file has the old one's permissions as every
// replacement has them (ReplacementPermissions). A rewrite the system refuses
// a name for leaves `unwritten` saying why; any other failure leaves the file
// as it was without a word, the mark being a courtesy.
bool RewriteFirstLineOf(const std::string& path, const FileStampRecord& known, std::string& unwritten)
{
    struct stat st{};
    int in = OpenFileToRead(path);
    if (in < 0 || ::fstat(in, &st) != 0 || FileStampOfOpenFile(in) != known) {
        if (in >= 0) ::close(in);
        return false;
    }
    std::string line, rest;
    if (!ReadFirstLine(in, line, rest) || !IsProjectFileHeader(line) || NewFirstLine(line) == line) {
        ::close(in);
        return true;
    }
    const std::string pattern = UniqueTemporaryPattern(path);
    std::string temporary = DiskName(pattern);   // the name as the system makes it
    int out = ::mkstemps(temporary.data(), 4);
    // A file system taking shorter names than its own beside the file keeps
    // every mark from it: that is said, as the user can choose a shorter name.
    if (out < 0 && errno == ENAMETOOLONG) unwritten = OwnNameTooLongText(pattern, path);
    bool done = out >= 0 && ::fchmod(out, ReplacementPermissions(st.st_mode)) == 0 &&
                CopyWithNewFirstLine(in, out, NewFirstLine(line) + "\r\n" + rest) && MayTakeFileStep() &&
                g_SyncToDisk(out) == 0;
    ::close(in);
    if (out < 0) return true;
    if (::close(out) != 0) done = false;
    // A FIFO or a device put at the name since it was read is never replaced.
    if (done && NotRegularFileReason(path).empty() && MayTakeFileStep() &&
        ::rename(temporary.c_str(), DiskName(path).c_str()) == 0)
        SyncFolderOf(path);
    else ::unlink(temporary.c_str());
    return true;
}

// What the user is told of a mark that could not be set or cleared, and what it means.
void TellMarkNotWritten(const std::string& path, const std::string& reason)
{
    if (ProjectFileFirstLine().ends_with(kFileInUseMarker))
        ShowMessage("The in-use mark could not be written to " + path + ": " + reason +
                        ".\r\nAnother program that opens the file is not warned that it is in use.",
                    kOkOnly, "Warning");
    else
        ShowMessage("The in-use mark could not be cleared from " + path + ": " + reason +
                        ".\r\nThe next open of the file asks whether it is in use.",
                    kOkOnly, "Warning");
}

}  // namespace

// The folder's lock is held from the look to the rewrite, which keeps another
// program's open from taking the rewrite's name for a left-over and another
// program's save from landing between the look and the rewrite; what is said
// of a mark not written waits until the folder is let go.
std::optional<FileStampRecord> MarkKnownFile(const std::string& path, int16_t mark, const FileStampRecord& known)
{
    g_FileInUseMarked = mark;
    if (!CanReadFile(path)) return std::nullopt;
    if (g_IndicateFileInUse == 0) g_FileInUseMarked = 0;
    // Rewritten where a link leads, in that file's folder: the link stays a link.
    const std::string file = FileThroughLinks(path);
    if (file.empty() || IsReadOnlyFile(file)) return std::nullopt;
    // Another program's save stuck in the folder keeps its files: the mark,
    // only a courtesy to other programs, is left as it is rather than race it.
    std::string unwritten;
    std::optional<FileStampRecord> stamp;
    {
        FolderLock lock(FolderOf(file));
        if (!lock.Held()) return std::nullopt;
        // The rewrite renames a copy over the file: the list decided from the folder stays decided.
        const bool decided = IsOwnListDecisionCurrent();
        if (!RewriteFirstLineOf(file, known, unwritten)) return std::nullopt;
        if (decided) KeepOwnListDecided();
        stamp = FileStampOf(file);
    }
    if (!unwritten.empty()) TellMarkNotWritten(file, unwritten);
    return stamp;
}

}  // namespace tw
