// The two CSV writers of the edited subproject: the task-list file (its own
// columns, with costs and progress) and the file with Microsoft Project's column
// names. Tasks are written in task-number order, predecessors as task numbers.
// Every export file is written through WriteExportFile, which owns
// g_ExportFileError. Entry points: TasksCsvText, MsProjectCsvText,
// ExportMSProjectCsv, WriteExportFile.
#pragma once

#include "app/FileNames.h"

#include <string>
#include <vector>

namespace tw {

// Why the last export file could not be written, as the system said it; "" after one that was.
extern std::string g_ExportFileError;

// The task-list file; outlineIds[n] is the display number of task record n.
std::string TasksCsvText(const std::vector<std::string>& outlineIds);
// The file with Microsoft Project's column names.
std::string MsProjectCsvText();
// Writes folder + name + ".csv" afresh; false only when it cannot be written.
bool ExportMSProjectCsv(FileSpecRecord& file);
// Writes text as folder + name + extension afresh, whole or not at all; false
// when it cannot be written, with the reason in g_ExportFileError.
bool WriteExportFile(const FileSpecRecord& file, const std::string& extension, const std::string& text);
void ResetExportFileError();

}  // namespace tw
