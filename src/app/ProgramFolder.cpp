/*
 * Decides which folder holds the program's own files: the executable's folder if files can be
 * created there, otherwise a subfolder of the user's data folder. Builds paths inside that folder,
 * finds files in it without regard to case, and holds an exclusive advisory lock on it.
 * ChooseProgramFolder must run before the other functions, which all read g_ProgramFolder.
 */
#include "app/ProgramFolder.h"

#include "app/Values.h"
#include "platform/FileSystemNames.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace tw {

// "." means the current folder, until ChooseProgramFolder succeeds.
std::string g_ProgramFolder = ".";
int g_ProgramFolderLock = -1;   // descriptor holding the folder's lock, -1 when none

std::string ProgramPath(const std::string& name) { return g_ProgramFolder + "/" + name; }

// Returns the exact name if a regular file stands there. Otherwise it returns the first folder
// entry whose name matches in lower case, so "Pelgor.PRF" can find "pelgor.prf". If the folder
// cannot be read, the loop finds nothing and the exact name is returned.
std::string ProgramFileAnyCase(const std::string& name)
{
    std::string exact = ProgramPath(name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(DiskName(exact), ec)) return exact;
    std::string wanted = LowerCase(name);
    for (const auto& entry : std::filesystem::directory_iterator(DiskName(g_ProgramFolder), ec))
        if (LowerCase(NameFromDisk(entry.path().filename().string())) == wanted)
            return NameFromDisk(entry.path().string());
    return exact;
}

bool IsFolderWritable(const std::string& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(DiskName(folder), ec)) return false;
    // The folder counts as writable only if a probe file can really be created and opened for
    // writing in it.
    std::string probe = DiskName(folder + "/.tw_write_probe");
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool ChooseProgramFolder(const std::string& executablePath, std::string& reason)
{
    std::error_code ec;
    // weakly_canonical resolves links, so the folder tried is the one that really holds the
    // executable. If it fails, folder is empty and that step is skipped.
    std::filesystem::path exe = std::filesystem::weakly_canonical(DiskName(executablePath), ec);
    std::string folder = NameFromDisk(exe.parent_path().string());
    if (!folder.empty() && IsFolderWritable(folder)) {
        g_ProgramFolder = folder;
        return true;
    }
    std::string data;
    // XDG_DATA_HOME is used if it is set and not empty. Otherwise HOME plus "/.local/share" is
    // used, so HOME=/home/u gives /home/u/.local/share.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) data = NameFromDisk(xdg);
    else if (const char* home = std::getenv("HOME"); home && *home) data = NameFromDisk(home) + "/.local/share";
    if (!data.empty()) {
        std::string fallback = data + "/TallowickPlus";
        // Any error from creating the folder is ignored, because the writability test that follows
        // decides the outcome.
        std::filesystem::create_directories(DiskName(fallback), ec);
        if (IsFolderWritable(fallback)) {
            g_ProgramFolder = fallback;
            return true;
        }
    }
    // reason is set only on this failure path, and g_ProgramFolder keeps its earlier value.
    reason = "The program folder " + folder + " cannot be written, and no data folder is available.";
    return false;
}

bool LockProgramFolder()
{
    // Any lock already held is released first, so a second call reuses no descriptor and leaves
    // none open.
    UnlockProgramFolder();
    std::string path = DiskName(ProgramPath(".tallowickplus.lock"));
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // LOCK_NB makes the call fail at once when another process holds the lock, instead of waiting.
    // The lock lasts only while this descriptor stays open.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    g_ProgramFolderLock = fd;
    return true;
}

void UnlockProgramFolder()
{
    if (g_ProgramFolderLock >= 0) {
        ::flock(g_ProgramFolderLock, LOCK_UN);
        ::close(g_ProgramFolderLock);
    }
    // Set to -1 in every case, so a later call finds no lock to release.
    g_ProgramFolderLock = -1;
}

}  // namespace tw
