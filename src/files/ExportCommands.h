// The four export commands of the windows (task-list CSV, CSV with Microsoft
// Project's column names, outline text, MPX: declared with the file commands)
// and the two writers that need the views' numbering and row map.
// Entry points: ExportTasksCsv, ExportOutlineText, OpenImportedFile.
#pragma once

#include "app/FileNames.h"

#include <string>

namespace tw {

// The task-list CSV of the edited subproject as folder + name + ".csv".
bool ExportTasksCsv(FileSpecRecord& file);
// The outline rows and tasks of the edited subproject in display order as
// folder + name + ".qmx".
bool ExportOutlineText(FileSpecRecord& file);

}  // namespace tw
