// Reading MPX 4.0 files as other planning programs and our own export write
// them: the delimiter of the header line, the number and date forms of records
// 10 and 12, the hours per day and week of record 11, the field tables of
// records 40/41 and 60/61, resources (50), tasks (70) with their outline levels
// and predecessors, assignments (75) and the base calendar "Standard" (20, 25).
// Entry points: ImportMpxFile, ReadMpxText.
#pragma once

#include "exchange/ImportStaging.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// Reads the whole file and, only when it was read without error, puts it in
// place of the project (mode 0) or after its subprojects (other modes). The
// outcome is left in g_MpxImportError: "" after success, else the text to show.
// The command then shows the project (ShowReadProject, files/ProjectOpening).
void ImportMpxFile(const std::string& path, int16_t mode);

// The bytes of an MPX file as a staged subproject: "" when read, else the
// reason the file is refused. Shows nothing and changes no program state.
std::string ReadMpxText(std::string_view bytes, StagedSubproject& staged);

}  // namespace tw
