#include "files/RecentFiles.h"

#include "app/WindowNames.h"
#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/FileSystemNames.h"
#include "platform/TextFiles.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tw {

std::array<FileSpecRecord, kMaxRecentFiles + 1> g_RecentFiles;
int16_t g_RecentFileCount = 0;
std::array<std::string, kMaxRecentFiles + 1> g_RecentFileResolvedNames;
int16_t g_HistoryFileUnread = 0;

void ResetRecentFiles()
{
    g_RecentFiles.fill({});
    g_RecentFileCount = 0;
    g_RecentFileResolvedNames.fill({});
    g_HistoryFileUnread = 0;
}

namespace {

// Every line is a 10-character key and its value from column 11: the count,
// then four lines per entry. The reader goes by position, not by key, and
// takes each value whole, so that a folder of any length opens again. A plain
// line's value is trimmed: there the blanks at either end are the padding of
// the writer, as older versions wrote the list. A folder, name or extension
// that a plain line would not carry back as it is (a blank at either end, a
// line break or another control byte) is written under its field's marked
// key instead, the marked bytes as %XX, and read back whole. The status is a
// text of the program's own, always plain, its padding kept on the line.
constexpr std::string_view kCountKey = "Number  y=";
constexpr std::string_view kEntryKeys[] = {"Path_N   =", "File_N   =", "Ext      =", "Status   ="};
constexpr std::string_view kMarkedKeys[] = {"Path_N  %=", "File_N  %=", "Ext     %=", ""};
constexpr size_t kKeyWidth = 10;
constexpr int kEntryLines = static_cast<int>(std::size(kEntryKeys));
constexpr int kCountLine = -1;   // the field of line 1, for the readers of a field's line
// A value the program writes is at most a path, which the system takes up to
// PATH_MAX bytes: a longer one among the list's lines is none of a list, which
// is damaged there. A marked value takes up to three characters a byte, and a
// line longer than that is never read whole, however long.
constexpr size_t kLongestValue = PATH_MAX;
constexpr size_t kLongestHistoryLine = kKeyWidth + kLongestValue;
constexpr size_t kLongestMarkedLine = kKeyWidth + 3 * kLongestValue;

struct HistoryMenu {
    const char* form;
    const char* entries[kMaxRecentFiles];
};
constexpr HistoryMenu kHistoryMenus[] = {
    // window, entries 1 to 4
    {kSummaryForm, {"m2_history1", "m2_history2", "m2_History3", "m2_History4"}},
    {kMainForm, {"m1_History1", "m1_History2", "m1_History3", "m1_History4"}},
    {kTimelineForm, {"m3_History1", "m3_History2", "m3_History3", "m3_History4"}},
};
constexpr const HistoryMenu& kShownMenu = kHistoryMenus[0];   // only the project list shows the list

std::string HistoryPath() { return g_ProgramFolder + "/pelgor.hst"; }

bool IsControlByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Whether the plain line carries the value back as it is: the reader trims it,
// and a line break would end the line.
bool IsPlainValue(std::string_view value)
{
    return TrimmedView(value).size() == value.size() && std::none_of(value.begin(), value.end(), IsControlByte);
}

// The value of a marked line: "%", every control byte and the blanks at
// either end as % and two hex digits, every other byte as it is.
std::string MarkedValue(std::string_view value)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    const size_t first = value.find_first_not_of(' ');
    const size_t last = value.find_last_not_of(' ');
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '%' || IsControlByte(c) || (c == ' ' && (i < first || i > last))) {
            const auto byte = static_cast<unsigned char>(c);
            text += '%';
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The bytes of a marked line's value; a "%" without two hex digits after it,
// which the program never writes, is taken as it stands.
std::string DecodedValue(std::string_view text)
{
    std::string value;
    for (size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigitValue(text[i + 2]) : -1;
        if (low < 0) {
            value += text[i];
        } else {
            value += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return value;
}

// Whether a line (or its start) of the given field is written under the
// field's marked key.
bool IsMarkedLine(std::string_view line, int field)
{
    return field != kCountLine && !kMarkedKeys[field].empty() && line.starts_with(kMarkedKeys[field]);
}

// The field of line `number` (1-based).
int FieldOfLine(size_t number) { return number == 1 ? kCountLine : static_cast<int>((number - 2) % kEntryLines); }

// The value of line `number`, of the given field (kCountLine: the count); ""
// when taken, else why the list is damaged there: the line holds more than a
// path, a plain line as more than kLongestValue characters, a marked one as
// a value of more than kLongestValue bytes.
std::string TakeValue(std::string_view line, size_t number, int field, std::string& value)
{
    const std::string_view text = line.size() <= kKeyWidth ? "" : line.substr(kKeyWidth);
    if (!IsMarkedLine(line, field)) {
        value = Trim(text);
        return text.size() <= kLongestValue ? "" : LineTooLongText(number, kLongestHistoryLine);
    }
    value = DecodedValue(text);
    if (value.size() <= kLongestValue) return "";
    return "its line " + std::to_string(number) + " holds a name longer than " + std::to_string(kLongestValue) +
           " bytes";
}

// The file keeps names as the file system holds them, so that a name of any
// script, or one an older version wrote in Windows-1252, opens again as itself.
std::string EntryLine(const FileSpecRecord& entry, int field)
{
    const std::string* fields[] = {&entry.Folder, &entry.Name, &entry.Extension, &entry.Status};
    const std::string value = NameBytes(*fields[field]);
    if (kMarkedKeys[field].empty() || IsPlainValue(value)) return std::string(kEntryKeys[field]) + value;
    return std::string(kMarkedKeys[field]) + MarkedValue(value);
}

void SetEntryField(FileSpecRecord& entry, int field, std::string_view value)
{
    std::string* fields[] = {&entry.Folder, &entry.Name, &entry.Extension, &entry.Status};
    *fields[field] = NameFromDisk(value);
}

// The project file an entry names.
std::string EntryPath(const FileSpecRecord& entry)
{
    FileSpecRecord file = entry;
    if (file.Folder.empty()) file.Folder = g_ProgramFolder + "/";
    return ProjectFileOf(file);
}

// Whether two entries name one file by the same name. The status plays no
// part: a list read back holds it trimmed, the open's is padded.
bool IsSameEntry(const FileSpecRecord& a, const FileSpecRecord& b)
{
    return a.Folder == b.Folder && a.Name == b.Name && a.Extension == b.Extension;
}

// The file's name on disk with every link, "." and ".." resolved; "" where the
// system cannot give it.
std::string ResolvedName(const std::string& path)
{
    char* resolved = ::realpath(DiskName(path).c_str(), nullptr);
    if (resolved == nullptr) return "";
    std::string name = resolved;
    std::free(resolved);
    return name;
}

// A file in the program folder shows by name, any other with its folder.
std::string EntryCaption(const FileSpecRecord& entry)
{
    return entry.Folder == g_ProgramFolder + "/" ? entry.Name : entry.Folder + entry.Name;
}

// The menu's captions, slots 1..g_RecentFileCount: each as EntryCaption, with
// the project file's extension where it is not the usual "prm" (a.PRM) or
// where another entry would show alike without it (a.prm beside a.PRM), so
// that no two entries look the same.
std::array<std::string, kMaxRecentFiles + 1> EntryCaptions()
{
    const auto count = static_cast<size_t>(g_RecentFileCount);
    std::array<std::string, kMaxRecentFiles + 1> captions;
    std::array<std::u32string, kMaxRecentFiles + 1> shown;
    for (size_t slot = 1; slot <= count; ++slot) {
        captions[slot] = EntryCaption(g_RecentFiles[slot]);
        shown[slot] = ShownCodePoints(captions[slot]);
    }
    for (size_t slot = 1; slot <= count; ++slot) {
        bool alike = false;
        for (size_t other = 1; other <= count; ++other)
            alike = alike || (other != slot && shown[other] == shown[slot]);
        const std::string extension = ProjectExtensionOf(g_RecentFiles[slot].Extension);
        if (alike || extension != "prm") captions[slot] += "." + extension;
    }
    return captions;
}

// Why a list that stands was not read whole: a read that failed, or a line
// too long, which makes the file damaged there. Neither when it was read, or
// where none stands.
struct HistoryFailure {
    int error = 0;         // errno of the opening or read that failed
    std::string damage;    // "its line 3 is longer than 4106 characters"
    bool Failed() const { return error != 0 || !damage.empty(); }
};

// Why the line after `read` lines could not be read; none at the end of the
// file. A line too long is told by the longest its kind of line may be.
HistoryFailure LineFailure(const FileLineReader& lines, int read)
{
    if (lines.Error() != 0) return {lines.Error(), ""};
    if (!lines.LineTooLong()) return {};
    const size_t number = static_cast<size_t>(read) + 1;
    const bool marked = IsMarkedLine(lines.LongLineStart(), FieldOfLine(number));
    return {0, LineTooLongText(number, marked ? kLongestMarkedLine : kLongestHistoryLine)};
}

// Takes the value of line `number` (1-based), the next, of the given field:
// false at the end of the file and where the line cannot be taken, `failure`
// then saying why.
bool NextValue(FileLineReader& lines, int number, int field, std::string& value, HistoryFailure& failure)
{
    std::string_view line;
    if (!lines.Next(line)) {
        failure = LineFailure(lines, number - 1);
        return false;
    }
    failure = {0, TakeValue(line, static_cast<size_t>(number), field, value)};
    return !failure.Failed();
}

// The count line, then four lines an entry for as many entries as it states:
// no line after those is read, so whatever follows the list does not count,
// however long. A count the file does not hold (negative, above 4, more than
// the entries that follow) is cut to the entries there are. Why the list was
// not read whole, if it was not (it is then left empty).
HistoryFailure ReadHistoryEntries(FileLineReader& lines)
{
    HistoryFailure failure;
    std::string value;
    if (!NextValue(lines, 1, kCountLine, value, failure)) return failure;
    const int stated = static_cast<int>(std::clamp<double>(Val(value), 0, kMaxRecentFiles));
    for (int slot = 1; slot <= stated; ++slot) {
        FileSpecRecord entry;
        for (int field = 0; field < kEntryLines; ++field) {
            if (!NextValue(lines, (slot - 1) * kEntryLines + field + 2, field, value, failure)) {
                if (failure.Failed()) ResetRecentFiles();
                return failure;
            }
            SetEntryField(entry, field, value);
        }
        g_RecentFiles[static_cast<size_t>(slot)] = std::move(entry);
        g_RecentFileCount = static_cast<int16_t>(slot);
    }
    return {};
}

// Why a list that stands was not read whole (a FIFO or a folder at the name is
// passed over as a missing file is).
HistoryFailure ReadHistoryFile()
{
    bool notRegular = false;
    const int fd = OpenFileToRead(HistoryPath(), &notRegular);
    if (fd < 0) return {IsUnreadableFile(errno, notRegular) ? errno : 0, ""};
    FileLineReader lines(fd, kLongestMarkedLine);
    const HistoryFailure failure = ReadHistoryEntries(lines);
    ::close(fd);
    return failure;
}

}  // namespace

void LoadHistoryFile()
{
    ResetRecentFiles();
    const HistoryFailure failure = ReadHistoryFile();
    RefreshHistoryMenus();
    if (failure.error != 0) {
        // The entries the user kept may still be there for the next start.
        g_HistoryFileUnread = -1;
        ShowMessage("The list of recent files " + HistoryPath() + " cannot be read: " + std::strerror(failure.error) +
                        ".\r\nIt is not written over while the program runs.",
                    kOkOnly, "Warning");
    } else if (!failure.damage.empty()) {
        // A damaged list holds nothing a later start could read: told once, it
        // is replaced at its next change, as the calendar's damage is.
        ShowMessage("The list of recent files " + HistoryPath() + " is damaged: " + failure.damage +
                        ".\r\nNo recent files are listed, and the next change of the list replaces that file.",
                    kOkOnly, "Warning");
    }
}

void SaveHistoryFile()
{
    if (g_HistoryFileUnread != 0) return;
    std::string text = std::string(kCountKey) + StrInt(g_RecentFileCount) + "\r\n";
    for (int slot = 1; slot <= g_RecentFileCount; ++slot)
        for (int field = 0; field < 4; ++field)
            text += EntryLine(g_RecentFiles[slot], field) + "\r\n";
    ReplaceFileContents(HistoryPath(), text);   // the list is a convenience: a failed write is passed over
}

void AddToHistory(const FileSpecRecord& entry)
{
    // One entry a file: the same file under another name (a link, "..", a
    // relative name) gives its place to the name last used. Only the new
    // entry's file is looked at, just opened or saved; another entry's may lie
    // in a folder slow to answer or not answering at all, so it is the same
    // file where its whole name is the same, or where it resolved to the same
    // name when it was added in this run.
    const std::string path = EntryPath(entry);
    const std::string resolved = ResolvedName(path);
    std::array<FileSpecRecord, kMaxRecentFiles + 1> listed;
    std::array<std::string, kMaxRecentFiles + 1> resolvedNames;
    listed[1] = entry;
    resolvedNames[1] = resolved;
    int16_t count = 1;
    for (size_t slot = 1; slot <= static_cast<size_t>(g_RecentFileCount) && count < kMaxRecentFiles; ++slot) {
        const std::string& learned = g_RecentFileResolvedNames[slot];
        if (EntryPath(g_RecentFiles[slot]) == path || (!resolved.empty() && learned == resolved)) continue;
        listed[static_cast<size_t>(++count)] = g_RecentFiles[slot];
        resolvedNames[static_cast<size_t>(count)] = learned;
    }
    bool unchanged = count == g_RecentFileCount;
    for (int slot = 1; unchanged && slot <= count; ++slot)
        unchanged = IsSameEntry(listed[static_cast<size_t>(slot)], g_RecentFiles[static_cast<size_t>(slot)]);
    // What was learned of the file is kept even where the list stays as it is.
    g_RecentFileResolvedNames = resolvedNames;
    if (unchanged) return;
    g_RecentFiles = listed;
    g_RecentFileCount = count;
    RefreshHistoryMenus();
    SaveHistoryFile();
}

void ShowHistoryMenus()
{
    for (const HistoryMenu& menu : kHistoryMenus) {
        for (const char* control : menu.entries) {
            ControlState& entry = Form(menu.form)[control];
            entry.visible = entry.enabled = &menu == &kShownMenu;
        }
    }
}

void RefreshHistoryMenus()
{
    ShowHistoryMenus();
    const std::array<std::string, kMaxRecentFiles + 1> captions = EntryCaptions();
    for (int slot = 1; slot <= kMaxRecentFiles; ++slot) {
        ControlState& entry = Form(kShownMenu.form)[kShownMenu.entries[slot - 1]];
        entry.visible = slot <= g_RecentFileCount;
        entry.caption = captions[static_cast<size_t>(slot)];
    }
}

void ClearHistoryFile()
{
    g_RecentFileCount = 0;
    g_RecentFileResolvedNames.fill({});
    RefreshHistoryMenus();
    SaveHistoryFile();
}

}  // namespace tw
