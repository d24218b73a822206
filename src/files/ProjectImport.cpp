#include "files/ProjectImport.h"

#include "exchange/ImportStaging.h"
#include "exchange/MpxImport.h"

#include <string_view>

namespace tw {

namespace {

// Until an importer is wired in here, its format is refused in words.
std::string RefuseCsvTasks(const std::string&) { return "Opening CSV task lists is not available in this version."; }
std::string RefuseOutlineText(const std::string&) { return "Opening outline text files is not available in this version."; }

std::string ImportMpxProject(const std::string& path)
{
    ImportMpxFile(path, 0);
    return g_MpxImportError;
}

struct ImporterEntry {
    std::string_view extension;
    ProjectImporter import;
};
constexpr ImporterEntry kImporters[] = {
    // extension, importer
    {"csv", RefuseCsvTasks},
    {"mpx", ImportMpxProject},
    {"qmx", RefuseOutlineText},
};

}  // namespace

ProjectImporter ImporterFor(const std::string& extension)
{
    for (const ImporterEntry& entry : kImporters)
        if (entry.extension == extension) return entry.import;
    return nullptr;
}

}  // namespace tw
