#include "project/BackupArchives.h"

#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "store/FileSetCommit.h"
#include "project/ProjectFileWriter.h"
#include "store/Workspace.h"
#include "platform/FileSystemNames.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tw {

namespace {

constexpr int kArchiveCount = 10;
constexpr const char* kArchiveStem = "tk_archive_";

// The folder of the archives, without and with its closing separator.
std::string BackupFolderName() { return g_ProgramFolder + "/backup"; }
std::string BackupFolder() { return BackupFolderName() + "/"; }

std::string ArchivePath(int n, const char* extension) { return BackupFolder() + kArchiveStem + std::to_string(n) + extension; }

// The whole rotation is one commit: a kill part-way leaves every archive as it
// was or every archive moved on, each .prm beside the .rsc of the same save.
std::string RotationCommitFile() { return CommitFileFor(ArchivePath(1, ".prm")); }

// Each archive takes the one before it, as a pair; an archive that is missing
// is skipped and the next one keeps what it held. "" when done, else why not.
std::string StageShiftedArchives(FileSetCommit& commit)
{
    for (int n = kArchiveCount - 1; n >= 1; --n) {
        for (const char* extension : {".prm", ".rsc"}) {
            std::error_code ec;
            if (!std::filesystem::exists(DiskName(ArchivePath(n, extension)), ec)) continue;
            if (std::string reason = commit.AddCopy(ArchivePath(n, extension), ArchivePath(n + 1, extension));
                !reason.empty())
                return reason;
        }
    }
    return "";
}

// The archive borrows the open project's file name and folder for its companion's
// name and gives it back however the write ends.
class FileNameGuard {
public:
    FileNameGuard() : identity_(CurrentIdentity()) {}
    ~FileNameGuard() { SetIdentity(identity_); }
    FileNameGuard(const FileNameGuard&) = delete;
    FileNameGuard& operator=(const FileNameGuard&) = delete;

private:
    ProjectIdentity identity_;
};

std::string StageNewestArchive(FileSetCommit& commit)
{
    FileNameGuard guard;
    g_ProjectDir = BackupFolder();
    g_FileName = std::string(kArchiveStem) + "1";
    g_FileExt = "prm";   // the archives keep their own names, whatever the project's extension
    // The archive's list is the one the rotation moves on, never one in other capitals.
    DecideOwnList(ArchivePath(1, ".rsc"));
    return StageProjectFile(ArchivePath(1, ".prm"), commit);
}

// The rotation and the new archive 1 as one commit: "" when done, else why not.
std::string RotateArchives()
{
    std::error_code ec;
    std::filesystem::create_directories(DiskName(BackupFolder()), ec);
    if (ec) return ec.message();
    FileSetCommit commit(RotationCommitFile());
    std::string reason = StageShiftedArchives(commit);
    if (reason.empty()) reason = StageNewestArchive(commit);
    return reason.empty() ? commit.Commit() : reason;
}

}  // namespace

void BackupProject(int16_t mode)
{
    if (mode != 2) return;
    // The save itself stands; the user learns that the archives did not move on.
    if (const std::string reason = RotateArchives(); !reason.empty())
        ShowMessage("The project was saved, but its backup in " + BackupFolderName() + " could not be made: " + reason +
                        ".",
                    0, "Warning");
}

std::string BackupUnsavedProject()
{
    const std::string reason = RotateArchives();
    if (reason.empty()) return "";
    return "A backup of the project in " + BackupFolderName() + " could not be made: " + reason + ".";
}

void RecoverBackupFolder()
{
    // A rotation that could not be finished keeps the staged archives it lists.
    if (!FinishPendingCommit(RotationCommitFile()).empty()) return;
    std::vector<std::string> archives;
    for (int n = 1; n <= kArchiveCount; ++n)
        for (const char* extension : {".prm", ".rsc"}) archives.push_back(ArchivePath(n, extension));
    RemoveStaleTemporaryFiles(archives);
}

}  // namespace tw
