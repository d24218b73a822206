#include "app/FileNames.h"

#include <filesystem>
#include <fstream>

namespace tw {

namespace {

// The folder is the path up to and including the "/" at index slash; a "/" that
// opens the path leaves no folder name.
void TakeFolder(const std::string& path, size_t slash, FileSpecRecord& fileSpec)
{
    fileSpec.Folder = path.substr(0, slash + 1);
    if (slash == 0) fileSpec.Status = kFileStatusBlankPath;
}

// After the extension: the name runs back from the dot at index dot.
void TakeNameBeforeDot(const std::string& path, size_t dot, FileSpecRecord& fileSpec)
{
    if (dot == 0) {
        fileSpec.Status = kFileStatusBlankName;
        return;
    }
    size_t mark = path.find_last_of("./", dot - 1);
    size_t nameStart = mark == std::string::npos ? 0 : mark + 1;
    fileSpec.Name = path.substr(nameStart, dot - nameStart);
    if (mark == std::string::npos) return;
    if (path[mark] == '.' || fileSpec.Name.empty()) {
        fileSpec.Status = kFileStatusBlankName;
        return;
    }
    TakeFolder(path, mark, fileSpec);
}

}  // namespace

FileSpecRecord ValidateFileName(const std::string& path)
{
    FileSpecRecord fileSpec;
    fileSpec.Status = kFileStatusOk;
    if (path.empty()) {
        fileSpec.Status = kFileStatusBlankName;
        return fileSpec;
    }
    size_t mark = path.find_last_of("./");
    if (mark == std::string::npos) {
        fileSpec.Name = path;
    } else if (path[mark] == '/') {
        fileSpec.Name = path.substr(mark + 1);
        TakeFolder(path, mark, fileSpec);
    } else {
        fileSpec.Extension = path.substr(mark + 1);
        TakeNameBeforeDot(path, mark, fileSpec);
    }
    return fileSpec;
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

bool ProjectFileExists(const FileSpecRecord& fileSpec) { return FileExists(fileSpec.Folder + fileSpec.Name + ".prm"); }

}  // namespace tw
