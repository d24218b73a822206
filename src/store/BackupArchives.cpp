#include "store/BackupArchives.h"

#include "app/ProgramFolder.h"
#include "store/ProjectFileWriter.h"
#include "store/TextFiles.h"
#include "store/Workspace.h"

#include <filesystem>
#include <string>

namespace tw {

namespace {

constexpr int kArchiveCount = 10;
constexpr const char* kArchiveStem = "tk_archive_";

std::string BackupFolder() { return g_ProgramFolder + "/backup/"; }

std::string ArchivePath(int n, const char* extension) { return BackupFolder() + kArchiveStem + std::to_string(n) + extension; }

// From the oldest down, so that no archive is overwritten before it has moved;
// an archive that is missing is skipped and the next one keeps what it held.
void ShiftArchives()
{
    for (int n = kArchiveCount - 1; n >= 1; --n) {
        for (const char* extension : {".prm", ".rsc"}) {
            std::error_code ec;
            if (std::filesystem::exists(ArchivePath(n, extension), ec))
                CopyFileReplacing(ArchivePath(n, extension), ArchivePath(n + 1, extension));
        }
    }
}

// The archive borrows the open project's file name and folder for its companion's
// name and gives it back however the write ends.
class FileNameGuard {
public:
    FileNameGuard() : dir_(g_ProjectDir), name_(g_FileName), ext_(g_FileExt), status_(g_FileStatus) {}
    ~FileNameGuard()
    {
        g_ProjectDir = dir_;
        g_FileName = name_;
        g_FileExt = ext_;
        g_FileStatus = status_;
    }
    FileNameGuard(const FileNameGuard&) = delete;
    FileNameGuard& operator=(const FileNameGuard&) = delete;

private:
    std::string dir_, name_, ext_, status_;
};

void WriteNewestArchive()
{
    FileNameGuard guard;
    g_ProjectDir = BackupFolder();
    g_FileName = std::string(kArchiveStem) + "1";
    WriteProjectFile(ArchivePath(1, ".prm"));   // a failed archive is passed over silently
}

}  // namespace

void BackupProject(int16_t mode)
{
    if (mode != 2) return;
    std::error_code ec;
    std::filesystem::create_directories(BackupFolder(), ec);
    ShiftArchives();
    WriteNewestArchive();
}

}  // namespace tw
