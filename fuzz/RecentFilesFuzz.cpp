// Any bytes as the list of recent files (pelgor.hst) read at start-up: the
// start goes on with at most four entries, none where the list was told as
// damaged; the list as the program then writes it reads back as the same
// list without a word, and is written again as the same bytes. The same bytes
// as a folder and a name (up to the first NUL the folder, any byte but NUL;
// after it the name, any byte but "/" and NUL) of a file then added: the list
// read back holds that entry whole first, and after it the entries read
// before but one of the same whole name.
#include "FuzzSupport.h"

#include "app/ProgramFolder.h"
#include "files/RecentFiles.h"
#include "platform/FileSystemNames.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace tw;
using fuzz::Require;

// The quiet window system, counting the messages shown since the last look.
class CountingServices : public fuzz::QuietServices {
public:
    int MessageBox(const std::string&, int, const std::string&) override
    {
        ++shown;
        return kAnswerOk;
    }
    int shown = 0;
};

CountingServices& TheCountingServices()
{
    static CountingServices services;
    return services;
}

struct ListedFile {
    std::string folder, name, extension, status;
    bool operator==(const ListedFile&) const = default;
};

std::vector<ListedFile> ListedFiles()
{
    Require(g_RecentFileCount >= 0 && g_RecentFileCount <= kMaxRecentFiles);
    std::vector<ListedFile> files;
    for (int slot = 1; slot <= g_RecentFileCount; ++slot) {
        const FileSpecRecord& entry = g_RecentFiles[static_cast<size_t>(slot)];
        files.push_back({entry.Folder, entry.Name, entry.Extension, entry.Status});
    }
    return files;
}

// The folder and the name of a file that the input's bytes give, each within
// what the system takes.
FileSpecRecord FileOfInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t nul = std::min(bytes.find('\0'), bytes.size());
    const std::string folder = "/" + bytes.substr(0, std::min<size_t>(nul, PATH_MAX - NAME_MAX - 8)) + "/";
    std::string name = nul < bytes.size() ? bytes.substr(nul + 1, NAME_MAX - 4) : "";
    std::erase(name, '\0');
    std::erase(name, '/');
    return {NameFromDisk(folder), NameFromDisk(name), "prm", kFileStatusOk};
}

// The list as the start reads it; the number of messages it showed.
int LoadAtStart()
{
    CountingServices& services = TheCountingServices();
    services.shown = 0;
    LoadHistoryFile();
    return services.shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = fuzz::PrepareProgramFolder("recentfiles");
    (void)prepared;
    fuzz::StartInput();
    InstallServices(&TheCountingServices());
    const std::string path = ProgramPath("pelgor.hst");
    fuzz::WriteInputFile(path, data, size);

    // A regular file in the target's own folder reads; at worst it is damaged,
    // told once, and gives no entries.
    const int told = LoadAtStart();
    Require(told <= 1 && g_HistoryFileUnread == 0);
    const std::vector<ListedFile> listed = ListedFiles();
    Require(told == 0 || listed.empty());

    // The list's next change writes it: what it writes is that list.
    SaveHistoryFile();
    const std::string written = fuzz::FileText(path);
    Require(LoadAtStart() == 0 && g_HistoryFileUnread == 0);
    Require(ListedFiles() == listed);
    SaveHistoryFile();
    Require(fuzz::FileText(path) == written);

    // A file added is listed first under its name as it stands, in place of
    // the entries of the same whole name; where it was the first already, and
    // alone so, the list stays as it was.
    const FileSpecRecord added = FileOfInput(data, size);
    const ListedFile first{added.Folder, added.Name, added.Extension, "OK"};
    const auto wholeName = [](const ListedFile& file) {
        return ProjectFileOf({file.folder.empty() ? g_ProgramFolder + "/" : file.folder, file.name, file.extension, ""});
    };
    std::vector<ListedFile> expected = {first};
    for (const ListedFile& file : listed)
        if (expected.size() < kMaxRecentFiles && wholeName(file) != wholeName(first)) expected.push_back(file);
    const bool firstAlready = !listed.empty() && listed[0].folder == first.folder && listed[0].name == first.name &&
                              listed[0].extension == first.extension;
    if (firstAlready && expected.size() == listed.size()) expected = listed;
    AddToHistory(added);
    Require(LoadAtStart() == 0);
    Require(ListedFiles() == expected);
    return 0;
}
