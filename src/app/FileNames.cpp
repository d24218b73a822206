#include "app/FileNames.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/FileSystemNames.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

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

namespace {

// The project extension whose list has the extension `list`, letter for
// letter in its case: the inverse of ListExtensionOf ("Rsc" is Prm's list).
std::string ProjectExtensionWithListOf(const std::string& list)
{
    std::string project = "prm";
    for (size_t i = 0; i < project.size() && i < list.size(); ++i)
        if (list[i] >= 'A' && list[i] <= 'Z') project[i] = static_cast<char>(project[i] - 'a' + 'A');
    return project;
}

// The names in a folder, as the program holds them, that equal `name` but for
// the capitals of their letters. Only the entries of its length on disk are
// taken up: a project folder may hold thousands of files.
class CapitalsVariants {
public:
    explicit CapitalsVariants(const std::string& name) : lowered_(LowerCase(name)), diskSize_(DiskName(name).size()) {}
    void Take(std::string_view entry)
    {
        if (entry.size() != diskSize_) return;
        std::string held = NameFromDisk(entry);
        if (LowerCase(held) == lowered_) names_.push_back(std::move(held));
    }
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::string lowered_;
    size_t diskSize_;
    std::vector<std::string> names_;
};

// The one list in the folder named as `list` but for its capitals that no
// other project file there has by its own name; "" with none or several.
std::string OnlyListInOtherCapitals(const std::string& folder, const std::string& list, const std::string& project)
{
    DIR* dir = ::opendir(folder.empty() ? "." : DiskName(folder).c_str());
    if (dir == nullptr) return "";
    CapitalsVariants lists(list), projects(project);
    while (const dirent* entry = ::readdir(dir)) {
        lists.Take(entry->d_name);
        projects.Take(entry->d_name);
    }
    ::closedir(dir);
    if (lists.Names().size() != 1) return "";
    const std::string& found = lists.Names().front();
    const size_t dot = found.rfind('.');
    const std::string owner = found.substr(0, dot + 1) + ProjectExtensionWithListOf(found.substr(dot + 1));
    const std::vector<std::string>& beside = projects.Names();
    if (std::find(beside.begin(), beside.end(), owner) != beside.end()) return "";
    return folder + found;
}

}  // namespace

std::string ResourceListNameOf(const std::string& folder, const std::string& name, const std::string& extension)
{
    const std::string projectExtension = ProjectExtensionOf(extension);
    const std::string named = folder + name + "." + ListExtensionOf(projectExtension);
    // A plain pair costs what it did: the folder is read only where nothing stands at the name.
    struct stat st{};
    if (::lstat(DiskName(named).c_str(), &st) == 0 || !IsNoFileThere(errno)) return named;
    const std::string found = OnlyListInOtherCapitals(folder, name + ".rsc", name + "." + projectExtension);
    return found.empty() ? named : found;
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
        // A list in other capitals alone there would be taken for the pair's own, and written over.
        const std::string list = folder + name + ".rsc";
        if (!taken(folder + name + ".prm") && ResourceListNameOf(folder, name, "prm") == list && !taken(list))
            return name;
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

bool RefusesTooLongName(const std::string& written, const std::string& refused, const std::string& title)
{
    const std::string tooLong = NameTooLongText(written);
    if (tooLong.empty()) return false;
    ShowMessage(refused + tooLong + ".", kOkOnly, title);
    return true;
}

void TellFileNotReplaced(const std::string& path, const std::string& outcome, const std::string& title)
{
    ShowMessage(path + " was not replaced; " + outcome + ".", kOkOnly, title);
}

}  // namespace tw
