// File-name checks: splitting a path into folder, name and extension, and
// whether a file can be read. Entry points: ValidateFileName, FileExists,
// ProjectFileExists.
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
// True when the path names a file that can be opened for reading.
bool FileExists(const std::string& path);
// FileExists of folder + name + ".prm" (the extension field is not used).
bool ProjectFileExists(const FileSpecRecord& fileSpec);

}  // namespace tw
