#include "app/FileNames.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/FileSystemNames.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

// The folder is the path up to and including the "/" at index slash; a "/" that
// opens the path leaves no folder name.
void TakeFolder(const std::string& path, size_t slash, FileSpecRecord& fileSpec)
{
    fileSpec.Folder = path.substr(0, slash + 1);
    if (slash == 0) fileSpec.Status = kFileStatusBlankPath;
}

}  // namespace

// The last part of the path splits at its last dot: "sample.de-2004.mpx" is the
// name "sample.de-2004" with the extension "mpx".
FileSpecRecord ValidateFileName(const std::string& path)
{
    FileSpecRecord fileSpec;
    fileSpec.Status = kFileStatusOk;
    if (path.empty()) {
        fileSpec.Status = kFileStatusBlankName;
        return fileSpec;
    }
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot >= nameStart) {
        fileSpec.Extension = path.substr(dot + 1);
        if (dot == nameStart) {
            fileSpec.Status = kFileStatusBlankName;
            return fileSpec;
        }
        fileSpec.Name = path.substr(nameStart, dot - nameStart);
    } else {
        fileSpec.Name = path.substr(nameStart);
    }
    if (slash != std::string::npos) TakeFolder(path, slash, fileSpec);
    return fileSpec;
}

// A look-up that fails for any other reason than "none there" (a folder on the
// way that may not be searched, links that go round) cannot tell: a file may stand.
bool IsFileThere(const std::string& path)
{
    // A folder that may not be searched refuses the look-up as it refuses the opening.
    if (const int fault = g_FileReadFault ? g_FileReadFault(path, true) : 0; fault != 0) return !IsNoFileThere(fault);
    struct stat st{};
    if (::stat(DiskName(path).c_str(), &st) == 0) return S_ISREG(st.st_mode);
    return !IsNoFileThere(errno);
}

bool IsProjectFileThere(const FileSpecRecord& fileSpec) { return IsFileThere(ProjectFileOf(fileSpec)); }

std::string KeptExtension(const std::string& typed, const std::string& own)
{
    return LowerCase(typed) == LowerCase(own) ? typed : own;
}

std::string ProjectExtensionOf(const std::string& typed) { return KeptExtension(typed, "prm"); }

std::string ListExtensionOf(const std::string& project)
{
    std::string list = "rsc";
    for (size_t i = 0; i < list.size() && i < project.size(); ++i)
        if (project[i] >= 'A' && project[i] <= 'Z') list[i] = static_cast<char>(list[i] - 'a' + 'A');
    return list;
}

std::string ProjectFileOf(const FileSpecRecord& fileSpec)
{
    return fileSpec.Folder + fileSpec.Name + "." + ProjectExtensionOf(fileSpec.Extension);
}

bool CanReadFile(const std::string& path)
{
    // The opening refuses a name that is no regular file, without waiting on a FIFO.
    const int fd = OpenFileToRead(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string UnusedPairName(const std::string& folder, const std::string& stem)
{
    // A name the system cannot look at counts as free: the write there then
    // fails with the system's reason, where a search for another would not end.
    auto taken = [](const std::string& path) {
        struct stat st{};
        return ::lstat(DiskName(path).c_str(), &st) == 0;
    };
    for (int n = 1;; ++n) {
        std::string name = stem + std::to_string(n);
        if (!taken(folder + name + ".prm") && !taken(folder + name + ".rsc")) return name;
    }
}

bool AskToReplaceFile(const std::string& path, int buttons, const std::string& title)
{
    return ShowMessage(path + " already exists.\r\nDo you want to replace it?", buttons, title) == kAnswerYes;
}

bool MayReplaceUnaskedFile(const std::string& returned, const std::string& written, const std::string& title)
{
    if (IsSameFileName(returned, written) || !IsFileThere(written)) return true;
    return AskToReplaceFile(written, kYesNo | kDefaultButton2, title);
}

void TellFileNotReplaced(const std::string& path, const std::string& outcome, const std::string& title)
{
    ShowMessage(path + " was not replaced; " + outcome + ".", kOkOnly, title);
}

}  // namespace tw
