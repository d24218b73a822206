// File-name checks: splitting a path into folder, name and extension, whether
// a file stands at a name and whether it can be read, which are two questions:
// a file that stands but cannot be read is never taken for a missing one; and
// the question before a command writes over a file at a name it made itself.
// Entry points: ValidateFileName, IsFileThere, IsProjectFileThere, CanReadFile,
// ResourceListNameOf, ConfirmResourceList, ListChangeRefusal, ListChangeRefusalAt,
// ChooseNewPair, RefusesTooLongName, MayReplaceUnaskedFile, UnusedPairName.
#pragma once

#include "platform/TextFiles.h"

#include <cstdint>
#include <string>
#include <vector>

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
// The names in a folder that begin as `prefix` does but for the capitals of
// their letters (ASCII): what the list of a project file there is decided
// from, and what a write there would change, gathered in one read of the
// folder. Only the entries that match are decoded: a project folder may hold
// thousands of files.
struct NamesBesideRecord {
    std::string folder;               // with its trailing "/"
    std::vector<std::string> names;   // as the program holds them, without the folder
};
NamesBesideRecord ReadNamesBeside(const std::string& folder, const std::string& prefix);
// The resource list of the project file name + "." + ProjectExtensionOf(extension)
// among the names beside it, and the lists in other capitals it passed over.
struct ListChoiceRecord {
    std::string list;                      // folder + name
    std::vector<std::string> passedOver;   // folder + name of each list not taken that no project file owns by name
    std::vector<std::string> claimants;    // folder + name of the other project files that could claim them
    // What a choice made by reading the folder was made from, for
    // ConfirmResourceList: the folder's own stamp, taken before the read, and
    // the clock then (nanoseconds since 1970). `folder.exists` false where the
    // list's own name decided it.
    FileStampRecord folder;
    int64_t madeAt = 0;
};
// The rule: the list named with ListExtensionOf where anything stands there
// (a link too, looked at without following it). Where nothing does, the one
// name beside it that differs from that only in capitals, as a copy from a
// disk that ignores case leaves plan2.rsc beside plan2.PRM, but only where the
// project is the only project file whose name differs from the list's only in
// capitals and that list the only such list: two project files never read or
// write one list. Otherwise the list named with ListExtensionOf.
ListChoiceRecord ChooseListAmong(const NamesBesideRecord& beside, const std::string& name, const std::string& extension);
// ChooseListAmong, the folder read only where nothing stands at the list's
// own name (and then stamped as it was before the read). The open project's
// list is decided when it is opened or saved under its name (g_DecidedList),
// and its saves confirm it (ConfirmResourceList).
ListChoiceRecord ChooseResourceList(const std::string& folder, const std::string& name, const std::string& extension);
// Whether a folder found with the stamp `now` is as it was when it was
// stamped `then` at `takenAt` (the clock, nanoseconds since 1970): nothing
// there added, removed or renamed since. Its device, inode and both its
// times must be the same (its change time cannot be set back, as a copy or
// a sync sets a modification time back); and where it keeps whole seconds
// only, the stamp must be older than the step of its clock, since a change
// made in the same step as the stamp was taken leaves the same times.
bool FolderStampConfirms(const FileStampRecord& now, const FileStampRecord& then, int64_t takenAt);
// The list of the project file, whose list was decided before as `made` (a
// name in `folder`: ChooseResourceList, or ConfirmResourceList again):
// confirmed without reading the folder while something stands at the list's
// own name and that is `made`, or while nothing does and the folder stands
// as `made` found it (FolderStampConfirms); decided again otherwise, reading
// the folder at most once. `why` says, where the list is no longer made.list, why not, in words
// that open a sentence and that ", so ..." can follow; "" where it still is.
ListChoiceRecord ConfirmResourceList(const ListChoiceRecord& made, const std::string& folder, const std::string& name,
                                     const std::string& extension, std::string& why);
// `list` taken as the choice for a project file in `folder` now, without a
// read of the folder: stamped as a choice that reads it is.
ListChoiceRecord ListChosenNow(const std::string& folder, const std::string& list);
// ChooseResourceList's list.
std::string ResourceListNameOf(const std::string& folder, const std::string& name, const std::string& extension);
// Why writing the files `written` (paths in beside.folder) would change which
// list another project file there reads (ChooseListAmong before and after),
// naming that project file and its list; "" where it would change none. A
// file written over keeps its place; a new name joins those beside.
std::string ListChangeRefusal(const NamesBesideRecord& beside, const std::vector<std::string>& written);
// Whether writing `file` could change which list a project file beside it
// reads: only a name with a project file's or a list's extension, in any
// capitals, can. Asked of the name alone.
bool MayChangeWhichListIsRead(const std::string& file);
// ListChangeRefusal of writing the one file `file` (the file a name the user
// typed leads to, in its own folder), from one read of that folder; "" at
// once, reading no folder, where MayChangeWhichListIsRead says it cannot.
std::string ListChangeRefusalAt(const std::string& file);
// A pair a command writes under a new name, folder + name + "." +
// ProjectExtensionOf(extension): its list (ChooseListAmong) and why writing
// the pair would change another project file's list (ListChangeRefusal), or,
// through a link at either name, would write its list over a project file or
// into the list another project file reads, or its project file over that
// list (names compared as files, a link's file judged in its own folder); ""
// where it would not. From one read of the folder, and one of the folder a
// link at either name leads to.
struct NewPairRecord {
    std::string project, list;   // folder + name
    std::string refusal;
};
NewPairRecord ChooseNewPair(const std::string& folder, const std::string& name, const std::string& extension);
// Whether a pair of the program's own working files under stem takes no list
// in other capitals for its own (ChooseListAmong) and changes no other project
// file's list (ListChangeRefusal); `beside` read with stem or a start of it.
bool LeavesListsAlone(const NamesBesideRecord& beside, const std::string& stem);
// folder + name + "." + ProjectExtensionOf(extension) of a record.
std::string ProjectFileOf(const FileSpecRecord& fileSpec);
// Whether path names a regular file that can be opened for reading now.
bool CanReadFile(const std::string& path);
// The first of stem + "1", stem + "2" … under which nothing stands at folder +
// name + ".prm" nor at ".rsc" (not even a link) and whose pair
// LeavesListsAlone, for a pair of the program's own working files that
// replaces no file: `beside` read with stem.
std::string UnusedPairName(const NamesBesideRecord& beside, const std::string& stem);

// Names as a message lists them: "a", "a and b", "a, b and c".
std::string JoinedNames(const std::vector<std::string>& names);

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
