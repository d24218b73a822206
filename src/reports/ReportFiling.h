// Filing the report of the report generator as a text file of pages of 60
// lines of 80 characters, and the save dialog that chooses report files.
// Owns g_ReportFileSpec, the last report file chosen (empty after a cancel).
// Entry points: FileReport, ChooseReportFile, ComposeFiledPages.
#pragma once

#include "app/FileNames.h"

#include <string>
#include <vector>

namespace tw {

constexpr int kFiledPageLines = 60;

extern FileSpecRecord g_ReportFileSpec;   // folder, name, extension of the last report file

// The save dialog for a report file, opening in the program folder and proposing
// the last file's name (the project's name and ".txt" at first); the file
// chosen, or four empty texts when the user cancels. A name ending in "..tx"
// loses those characters; a name without extension gets "txt". A file at the
// name so made is replaced only after MayReplaceUnaskedFile; No is said, and
// gives the empty texts too.
FileSpecRecord ChooseReportFile();
// The folder, name and extension as one path.
std::string ReportFilePath(const FileSpecRecord& file);

// Every page of the report buffer as filed: 60 lines of 80 characters each.
std::vector<std::string> ComposeFiledPages();
// Asks for a file and writes the report into it. A failure names the file and
// the system's reason: with a "Warning" when the file cannot be made, with an
// "Error" when it cannot be written whole.
void FileReport();

void ResetReportFiling();

}  // namespace tw
