// Any bytes as the list of recent files (pelgor.hst) read at start-up: the
// start goes on with at most four entries, none where the list was told as
// damaged; the list as the program then writes it reads back as the same
// list without a word, and is written again as the same bytes.
#include "FuzzSupport.h"

#include "app/ProgramFolder.h"
#include "files/RecentFiles.h"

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
    return 0;
}
