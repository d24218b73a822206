// File-name checks: splitting a path into folder, name and extension, whether
// a file stands at a name and whether it can be read, which are two questions:
// a file that stands but cannot be read is never taken for a missing one; and
// the question before a command writes over a file at a name it made itself.
// Entry points: ValidateFileName, IsFileThere, IsProjectFileThere, CanReadFile,
// ResourceListNameOf, RefusesTooLongName, MayReplaceUnaskedFile, UnusedPairName.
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
// IsFileThere of the project file the record names (ProjectFileOf).
bool IsProjectFileThere(const FileSpecRecord& fileSpec);

// A command that writes or reads one kind of file gives the name its own
// extension, whatever was typed; an extension typed as that one in another
// case is kept as typed, since it names another file on most disks
// ("plan2.PRM" is read, saved and named as plan2.PRM). `own` without the dot.
std::string KeptExtension(const std::string& typed, const std::string& own);
// The extension of a project file chosen with `typed`: KeptExtension of "prm".
std::string ProjectExtensionOf(const std::string& typed);
// The extension of the resource list beside a project file with the extension
// `project`: "rsc", each letter in the case of the project extension's letter
// in its place, so that the list of plan2.PRM is plan2.RSC.
std::string ListExtensionOf(const std::string& project);
// The resource list of the project file folder + name + "." +
// ProjectExtensionOf(extension) (folder with its "/"), by name, its links not
// followed: the list named with ListExtensionOf where anything stands there
// (a link too). Where nothing does, the one name beside it that differs from
// that only in capitals (ASCII letters), as a copy from a disk that ignores
// case leaves plan2.rsc beside plan2.PRM; unless another project file beside
// it has that list by its own name (plan2.prm), which keeps it. With none
// or several such names, the list named with ListExtensionOf. The folder is
// read only where nothing stands at that name.
std::string ResourceListNameOf(const std::string& folder, const std::string& name, const std::string& extension);
// folder + name + "." + ProjectExtensionOf(extension) of a record.
std::string ProjectFileOf(const FileSpecRecord& fileSpec);
// Whether path names a regular file that can be opened for reading now.
bool CanReadFile(const std::string& path);
// The first of stem + "1", stem + "2" … under which nothing stands at folder +
// name + ".prm" nor at ".rsc" (not even a link), and no list in other capitals
// is taken for the pair's (ResourceListNameOf), for a pair of the program's
// own working files that replaces no file: folder with its trailing "/".
std::string UnusedPairName(const std::string& folder, const std::string& stem);

// "<path> already exists.\r\nDo you want to replace it?" titled `title` with
// `buttons` (a MessageButtons value): true for Yes.
bool AskToReplaceFile(const std::string& path, int buttons, const std::string& title);
// Before a command writes `written`, a name it made of `returned`, the name its
// save dialog returned (an extension added or put right: budget.txt writes
// budget.csv). The dialog asked only about `returned`; where the two do not
// lead to one file as the file system sees them (budget.CSV and budget.csv are
// two files on most disks, one on some) and a file stands at `written`
// (IsFileThere), asks AskToReplaceFile titled `title`, No the default: the user
// has not seen that file. True to go on: Yes, or nothing to ask.
bool MayReplaceUnaskedFile(const std::string& returned, const std::string& written, const std::string& title);
// Before a command asks about or writes `written`, a name it made of the one
// typed (an extension added): where the system takes no such name there
// (NameTooLongText), says so at once, titled `title`, after the command's own
// words `refused` ("Nothing was exported: "), and gives true. Nothing can stand
// at such a name, so nothing is asked about it.
bool RefusesTooLongName(const std::string& written, const std::string& refused, const std::string& title);
// What a command says after No to that question, titled as the question:
// "<path> was not replaced; <outcome>." (outcome: "nothing was exported" …).
void TellFileNotReplaced(const std::string& path, const std::string& outcome, const std::string& title);

}  // namespace tw
