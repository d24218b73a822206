// File-name checks: splitting a path into folder, name and extension, whether
// a file stands at a name and whether it can be read, which are two questions:
// a file that stands but cannot be read is never taken for a missing one.
// Entry points: ValidateFileName, IsFileThere, IsProjectFileThere, CanReadFile.
#pragma once

#include <string>

namespace tw {

// A file as folder (with its trailing "/"), name, extension (no dot) and status
// "OK   " (five characters), "Error - Blank Filename." or "Error - Blank Pathname.".
// Callers test the first five characters of the status against "Error".
struct FileSpecRecord {
    std::string Folder;
    std::string Name;
    std::string Extension;
    std::string Status;
};

inline constexpr const char* kFileStatusOk = "OK   ";
inline constexpr const char* kFileStatusBlankName = "Error - Blank Filename.";
inline constexpr const char* kFileStatusBlankPath = "Error - Blank Pathname.";

// Splits at the last "/" and the last "." after it (a name may hold further
// dots); a blank name before an extension and a file whose only "/" opens the
// path are errors.
FileSpecRecord ValidateFileName(const std::string& path);
// Whether a regular file stands at path (its links followed), asked without
// opening it: false only where the system says that none does (nothing there,
// IsNoFileThere, or a file of another kind); true also where it cannot tell,
// as for a name in a folder this user may not search, so that a file there is
// never taken for a missing one nor written over unasked. A test's refused
// opening of the name (g_FileReadFault) refuses its look-up too.
bool IsFileThere(const std::string& path);
// IsFileThere of folder + name + ".prm" (the extension field is not used).
bool IsProjectFileThere(const FileSpecRecord& fileSpec);
// Whether path names a regular file that can be opened for reading now.
bool CanReadFile(const std::string& path);

}  // namespace tw
