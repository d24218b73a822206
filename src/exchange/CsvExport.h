// The two CSV writers of the edited subproject: the task-list file (its own
// columns, with costs and progress) and the file with Microsoft Project's column
// names. Tasks are written in task-number order, predecessors as task numbers.
// Entry points: TasksCsvText, MsProjectCsvText, ExportMSProjectCsv.
#pragma once

#include "app/FileNames.h"

#include <string>
#include <vector>

namespace tw {

// The task-list file; outlineIds[n] is the display number of task record n.
std::string TasksCsvText(const std::vector<std::string>& outlineIds);
// The file with Microsoft Project's column names.
std::string MsProjectCsvText();
// Writes folder + name + ".csv" afresh; false only when it cannot be written.
bool ExportMSProjectCsv(FileSpecRecord& file);
// Writes text as folder + name + extension afresh; false when it cannot be written.
bool WriteExportFile(const FileSpecRecord& file, const std::string& extension, const std::string& text);

}  // namespace tw
