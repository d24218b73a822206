// Reading a CSV file whose first line names its columns (a spreadsheet, our
// task-list file, the file with Microsoft Project's column names) into tasks of
// one subproject, each on its own outline row. Entry points: ImportCsvTasks, ReadCsvText.
#pragma once

#include "exchange/ImportStaging.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// Reads the whole file and, only when it was read without error, puts it in
// place of the project (mode 0) or after its subprojects (other modes). The
// outcome is left in g_CsvImportError: "" after success, else the text to show.
void ImportCsvTasks(const std::string& path, int16_t mode);

// The bytes of a CSV task file as a staged subproject: "" when read, else the
// reason it is refused. Shows nothing and changes no program state.
std::string ReadCsvText(std::string_view bytes, StagedSubproject& staged);

}  // namespace tw
