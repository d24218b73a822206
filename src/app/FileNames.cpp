#include "app/FileNames.h"

#include <filesystem>
#include <fstream>

namespace tw {

namespace {

// The folder is the path up to and including the "/" at index slash; a "/" that
// opens the path leaves no folder name.
void TakeFolder(const std::string& path, size_t slash, FileSpecRecord& spec)
{
    spec.Folder = path.substr(0, slash + 1);
    if (slash == 0) spec.Status = kFileStatusBlankPath;
}

// After the extension: the name runs back from the dot at index dot.
void TakeNameBeforeDot(const std::string& path, size_t dot, FileSpecRecord& spec)
{
    if (dot == 0) {
        spec.Status = kFileStatusBlankName;
        return;
    }
    size_t mark = path.find_last_of("./", dot - 1);
    size_t nameStart = mark == std::string::npos ? 0 : mark + 1;
    spec.Name = path.substr(nameStart, dot - nameStart);
    if (mark == std::string::npos) return;
    if (path[mark] == '.' || spec.Name.empty()) {
        spec.Status = kFileStatusBlankName;
        return;
    }
    TakeFolder(path, mark, spec);
}

}  // namespace

FileSpecRecord ValidateFileName(const std::string& path)
{
    FileSpecRecord spec;
    spec.Status = kFileStatusOk;
    if (path.empty()) {
        spec.Status = kFileStatusBlankName;
        return spec;
    }
    size_t mark = path.find_last_of("./");
    if (mark == std::string::npos) {
        spec.Name = path;
    } else if (path[mark] == '/') {
        spec.Name = path.substr(mark + 1);
        TakeFolder(path, mark, spec);
    } else {
        spec.Extension = path.substr(mark + 1);
        TakeNameBeforeDot(path, mark, spec);
    }
    return spec;
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

bool ProjectFileExists(const FileSpecRecord& spec) { return FileExists(spec.Folder + spec.Name + ".prm"); }

}  // namespace tw
