#include "files/RecentFiles.h"

#include "app/WindowNames.h"
#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "windowmodels/Forms.h"
#include "platform/TextFiles.h"

#include <algorithm>
#include <string_view>

namespace tw {

std::array<FileSpecRecord, kMaxRecentFiles + 1> g_RecentFiles;
int16_t g_RecentFileCount = 0;

void ResetRecentFiles()
{
    g_RecentFiles.fill({});
    g_RecentFileCount = 0;
}

namespace {

// Every line is a 10-character key and its value from column 11: the count,
// then four lines per entry. The reader goes by position, not by key.
constexpr std::string_view kCountKey = "Number  y=";
constexpr std::string_view kEntryKeys[] = {"Path_N   =", "File_N   =", "Ext      =", "Status   ="};
constexpr size_t kKeyWidth = 10;
constexpr size_t kValueWidth = 100;
// The largest list the program writes, four entries of the longest paths, is
// some 70 KB: a file many times larger is none, and is passed over as a
// missing one is, from its size, unread.
constexpr TextBoundsRecord kHistoryFileBounds = {1024 * 1024, 1024 * 1024};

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

std::string ValueOf(std::string_view line)
{
    return line.size() <= kKeyWidth ? "" : Trim(line.substr(kKeyWidth, kValueWidth));
}

std::string EntryField(const FileSpecRecord& entry, int field)
{
    const std::string* fields[] = {&entry.Folder, &entry.Name, &entry.Extension, &entry.Status};
    return *fields[field];
}

void SetEntryField(FileSpecRecord& entry, int field, std::string value)
{
    std::string* fields[] = {&entry.Folder, &entry.Name, &entry.Extension, &entry.Status};
    *fields[field] = std::move(value);
}

// A file in the program folder shows by name, any other with its folder.
std::string EntryCaption(const FileSpecRecord& entry)
{
    return entry.Folder == g_ProgramFolder + "/" ? entry.Name : entry.Folder + entry.Name;
}

}  // namespace

void LoadHistoryFile()
{
    ResetRecentFiles();
    std::string bytes;
    if (ReadBoundedFile(HistoryPath(), kHistoryFileBounds, bytes).outcome == BoundedReadRecord::Read) {
        std::vector<std::string_view> lines = SplitTextLines(bytes);
        // A count the file does not hold (negative, above 4, more than the
        // entries that follow) is cut to the entries there are.
        const double stated = lines.empty() ? 0 : Val(ValueOf(lines[0]));
        const size_t entries = lines.empty() ? 0 : (lines.size() - 1) / std::size(kEntryKeys);
        const int count = static_cast<int>(std::clamp<double>(std::min<double>(stated, static_cast<double>(entries)), 0, kMaxRecentFiles));
        for (int slot = 1; slot <= count; ++slot)
            for (int field = 0; field < 4; ++field)
                SetEntryField(g_RecentFiles[slot], field, ValueOf(lines[static_cast<size_t>((slot - 1) * 4 + field + 1)]));
        g_RecentFileCount = static_cast<int16_t>(count);
    }
    RefreshHistoryMenus();
}

void SaveHistoryFile()
{
    std::string text = std::string(kCountKey) + StrInt(g_RecentFileCount) + "\r\n";
    for (int slot = 1; slot <= g_RecentFileCount; ++slot)
        for (int field = 0; field < 4; ++field)
            text += std::string(kEntryKeys[field]) + EntryField(g_RecentFiles[slot], field) + "\r\n";
    ReplaceFileContents(HistoryPath(), text);   // the list is a convenience: a failed write is passed over
}

void AddToHistory(const FileSpecRecord& entry)
{
    if (entry.Name == g_RecentFiles[1].Name && entry.Folder == g_RecentFiles[1].Folder) return;
    if (g_RecentFileCount < kMaxRecentFiles) ++g_RecentFileCount;
    std::move_backward(g_RecentFiles.begin() + 1, g_RecentFiles.end() - 1, g_RecentFiles.end());
    g_RecentFiles[1] = entry;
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
    for (int slot = 1; slot <= kMaxRecentFiles; ++slot) {
        ControlState& entry = Form(kShownMenu.form)[kShownMenu.entries[slot - 1]];
        entry.visible = slot <= g_RecentFileCount;
        entry.caption = entry.visible ? EntryCaption(g_RecentFiles[static_cast<size_t>(slot)]) : "";
    }
}

void ClearHistoryFile()
{
    g_RecentFileCount = 0;
    RefreshHistoryMenus();
    SaveHistoryFile();
}

}  // namespace tw
