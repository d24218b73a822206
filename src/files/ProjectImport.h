// The foreign files that Open reads as a new project: a CSV task list, an MPX
// file and the TAB-indented outline text. Entry point: ImporterFor.
#pragma once

#include <string>

namespace tw {

// Reads the file at path into the project store in place of the open project,
// all or nothing: "" when done, else the text to show (title "Error"), and the
// open project is then as it was.
using ProjectImporter = std::string (*)(const std::string& path);

// The importer for a lower-case file extension ("csv", "mpx", "qmx"), or
// nullptr: every other file is opened as a project file.
ProjectImporter ImporterFor(const std::string& extension);

}  // namespace tw
