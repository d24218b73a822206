#include "files/ProjectImport.h"

#include "exchange/CsvImport.h"
#include "exchange/ImportStaging.h"
#include "exchange/MpxImport.h"
#include "exchange/OutlineText.h"

#include <string_view>

namespace tw {

namespace {

// Each importer puts the file in place of the open project (mode 0) and
// leaves its outcome in its own error text.
std::string ImportCsvProject(const std::string& path)
{
    ImportCsvTasks(path, 0);
    return g_CsvImportError;
}

std::string ImportMpxProject(const std::string& path)
{
    ImportMpxFile(path, 0);
    return g_MpxImportError;
}

std::string ImportOutlineProject(const std::string& path)
{
    ImportOutlineText(path, 0);
    return g_SheetImportError;
}

struct ImporterEntry {
    std::string_view extension;
    ProjectImporter import;
};
constexpr ImporterEntry kImporters[] = {
    // extension, importer
    {"csv", ImportCsvProject},
    {"mpx", ImportMpxProject},
    {"qmx", ImportOutlineProject},
};

}  // namespace

ProjectImporter ImporterFor(const std::string& extension)
{
    for (const ImporterEntry& entry : kImporters)
        if (entry.extension == extension) return entry.import;
    return nullptr;
}

}  // namespace tw
