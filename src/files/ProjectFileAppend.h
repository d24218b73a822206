// Importing another project file: every subproject of a chosen .prm file is
// added after the open project's own, which keeps its name and its file.
// Entry points: ImportProjectFile, CheckImportHeader.
#pragma once

#include <string>

namespace tw {

// The first three lines of a project file to import, as the header check
// reads them: revision (line 2) and subproject count (line 3), each the number
// from column 11 on (a text that is no number counts 0).
struct ImportHeaderRecord {
    double revision = 0;
    double subprojectCount = 0;
};

// The refusal of a file with this header next to openSubprojects subprojects
// (shown with the title "Warning"), or "" when it may be imported.
std::string CheckImportHeader(const ImportHeaderRecord& header, int openSubprojects);

// The save question when the project changed, the file dialog, the header
// check, then the file read after the open subprojects. The last subproject
// read becomes the edited one, and the project is marked changed. A refused or
// failed import leaves the open project as it was and says why; the imported
// file is left with the in-use mark it had, and the main and Timeline windows
// are usable again on every way out.
void ImportProjectFile();

}  // namespace tw
