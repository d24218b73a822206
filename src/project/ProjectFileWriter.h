// Writing the open project as a .prm project file with its .rsc companion.
// The file is line-oriented text (CR LF, Windows-1252 bytes) read back by
// position: the header with the subproject table, one block per written
// subproject (tasks, outline rows, notes, assignments) and one description block
// per selected project-list slot, written out a block at a time. Owns
// g_OpenFileStamp, the pair the program knows as its own. Entry points:
// WriteProjectFile, WriteKnownProjectFile, WriteOwnResourceList,
// IsKnownOwnList, ProjectFileFirstLine, FileKindFromExtension.
#pragma once

#include "app/FileNames.h"
#include "platform/TextFiles.h"
#include "store/FileSetCommit.h"
#include "store/Workspace.h"

#include <optional>
#include <string>

namespace tw {

// The open project file and its resource list as they stood on disk when they
// were opened or last saved; empty when nothing is known (a project never
// opened from or saved to a file: new, imported, untitled).
extern std::optional<PairStampRecord> g_OpenFileStamp;

// The open project's own resource list where its open did not read it whole
// (g_ReadListProblem): the open's warning, and the file as it was read. Set
// by each open (empty `problem` for a list read whole), and past once the
// pair the program knows holds another list (its own write, New, another
// file): a write that would replace that very file asks first.
struct UnreadListRecord {
    std::string problem;
    FileStampRecord stamp;
};
extern UnreadListRecord g_UnreadOwnList;
// The new project's list in the program folder (new_proj.rsc) where the start
// did not read it whole: what the start said of it, and the file as it stood.
// Each exit writes the lists in use there, so it is asked about first.
extern UnreadListRecord g_UnreadNewProjectList;
// The pair the last ReadProjectFile read becomes the program's own, as it was
// read (g_ReadFileStamp), with its list where the open did not read it whole.
void TakeReadPairAsOwn();

// What a save over a file the program knows found and left at its path.
struct KnownFileSaveRecord {
    // Nothing was staged: once the save held the folder, the file at path was
    // not the one expected (another program saved or changed it meanwhile).
    bool changedOnDisk = false;
    bool projectFileReplaced = false;
    // The project file is in place and its list could not follow: the list
    // waits staged, with the record that has the next open put it in place.
    bool listWaits = false;
    // What stands at path and at its resource list: the pair found when
    // changedOnDisk, else this save's own once it replaced the project file
    // (its list as the commit puts it in place, also when that waits for the
    // next open or save). Taken while the folder is held, so that no other
    // program's save can slip in between.
    PairStampRecord stamp;
    // Nothing was staged: a file at path or at its list may not be written
    // (IsReadOnlyFile). ReadOnlyFileText of it, for a command other than a
    // save to word the refusal in its own name; "" otherwise.
    std::string readOnlyText;
    // What stopped any other write that failed, for a command other than a
    // save to word it in its own name (the text returned is a save's): the
    // file whose step failed or was refused (the project file where no other
    // is named) and the reason, the system's or the refusal's; "" both otherwise.
    std::string failedFile;
    std::string reason;
    // Nothing is in place, but both files wait staged with the record that
    // has the next open of the project file put them in place.
    bool projectFileWaits = false;
    // A resource list stood at the list's name before the write (readable or
    // not): one that could not be replaced still holds it.
    bool listStood = false;
    // Where the list decided for the project was no longer its list once the
    // save held the folder (ConfirmResourceList): why, and which list is its
    // list now, in words that open a message ("<why>, so <list> is now the
    // resource list of <project file>"); "" otherwise. Where a file stands
    // at that list's name that is neither new nor the very list the program
    // knows, renamed, it is one the user has not seen: nothing was staged
    // (changedOnDisk, with that file in stamp), and the caller asks before it
    // takes `movedTo` as the project's list and saves again (movedTo.list is
    // "" in every other case). Otherwise the save went on with that list,
    // the project's from then on.
    std::string listMoved;
    DecidedListRecord movedTo;
};
// "<failedFile> could not be written: <reason>", or readOnlyText: what
// stopped a write that failed, said of the file it stopped at.
std::string FailedWriteText(const KnownFileSaveRecord& save);

// Writes the subprojects whose g_ExportFlags entry is set (normally all) to path,
// and the resource lists to CompanionListFile(). Both are
// written beside the old ones and renamed over them as a pair, so a failure or
// a kill leaves the old pair or the new one, never half of each. On every path g_CurrentSubproject and the edited subproject are
// as before and every g_ExportFlags entry is -1 again.
// A read-only file at either name is refused and kept (*save says which and why).
// Returns "" when both files were written (also when another program's open,
// finding this save stuck, finished their renames), else the reason, for the
// caller to show (title "Error"): nothing is shown here, and a failed save must
// not be reported as saved. The reason says what is on disk; *save (when
// given) tells whether path now holds this write, also when the resource list
// could not follow, and then the stamp of that write.
std::string WriteProjectFile(const std::string& path, KnownFileSaveRecord* save = nullptr);
// WriteProjectFile over the pair the program last knew at path: `expected`
// (exists false where it knew none); a change to the project file or to its
// resource list is another program's. The list decided for the project is
// confirmed (ConfirmResourceList) before anything else is compared, and
// followed where it moved (KnownFileSaveRecord::listMoved). The check and
// the write are one step under the folder's lock, after a killed program's
// save there was finished;
// a project file that is missing by then is written without a question, as
// any missing file is, unless a resource list stands alone at its name that
// is not the one expected (also where none was): that is a change too.
// Returns as WriteProjectFile does ("" also when nothing was
// staged because the file changed: the caller asks, and may save again
// expecting what it was told).
std::string WriteKnownProjectFile(const std::string& path, const PairStampRecord& expected, KnownFileSaveRecord& save);
// WriteProjectFile of a pair of the program's own working files at a name
// where nothing stands, which it reads back and removes: the record of the
// write, with the digest of each file taken as its bytes are written, stays
// beside them (WorkingRecordFor(path)) until RemoveWorkingFiles removes them,
// so that whatever of them a kill leaves, at whichever step, the next removal
// finds and proves the program's own. save.stamp gives the pair as the write
// left it, for the removal after the reading back.
std::string WriteWorkingProjectFile(const std::string& path, KnownFileSaveRecord& save);

// What a write of the open project's resource list alone did.
enum class OwnListWrite {
    Written,          // the list file holds both lists
    ChangedOnDisk,    // the pair on disk is not the one the program knows: nothing written
    ListMoved,        // the folder gives the project another list now: nothing written
    NoFileOfItsOwn,   // the project has no file of its own: nothing written beside its name
    Failed,           // refused or failed: the file there is as it was
};
struct OwnListWriteRecord {
    OwnListWrite outcome = OwnListWrite::Failed;
    std::string path;     // the list file beside the project
    std::string reason;   // why a write that was tried failed (CannotSaveListText), else ""
    // ListMoved: why the list is no longer `path` (KnownFileSaveRecord::listMoved),
    // and the one the folder gives the project now, which its next save writes.
    std::string moved = {}, movedTo = {};
};
// Writes both lists to the open project's own list file between saves (the
// resource dialog's Done and Save, an export onto that name). The project file
// and its list are one pair that only a save writes as a pair: the list is
// written only while the pair on disk is g_OpenFileStamp, compared with the
// folder held as a save compares it, and only then does its new stamp become
// the program's own. A project with no file of its own writes nothing beside
// its name, except the new project's list in the program folder, which is the
// program's own (it is written at every exit too). Nor is a list written
// that the folder no longer gives the project (confirmed as a save confirms
// it): that is another project file's perhaps, and only a save moves the
// project to another list. Shows nothing.
OwnListWriteRecord WriteOwnResourceList();
// Whether path names (by the file it leads to) the list file of the pair the
// program knows as its own, or, for the new project, which has no file of
// its own, the new project's list in the program folder.
bool IsOwnListFile(const std::string& path);
// Before a write that would replace the list at listPath: where that is the
// open project's own list as its open found it, holding lines the program did
// not read (g_UnreadOwnList), the user is asked, titled `title`, No the
// default, whose words say that No keeps the file and `notDone` (no more is
// shown after No). True to write: Yes, or no such file stands there. The write
// then replaces only the file asked about, the one the program read: the pair
// it knows is compared with what stands there once the folder is held, and
// another program's file is asked about as a change on disk.
bool MayReplaceUnreadOwnList(const std::string& listPath, const std::string& title, const std::string& notDone);
// The same question for the new project's list as the start found it
// (g_UnreadNewProjectList), while that very file stands there: true to write.
bool MayReplaceUnreadNewProjectList(const std::string& title, const std::string& notDone);
// Why a name the user gave for the program to write (`named`, leading to
// `file`) may not be written: the open project's own file or resource list,
// which only its saves write, lies there (OwnFileRefusalText); "" when it may.
// Decided by the files, so that any name that leads there (relative, through
// a link to the file or its folder, "..", a hard link) is refused as the
// project's own name is.
std::string OwnFileRefusal(const std::string& named, const std::string& file);
// The same check for a save of the pair under a new name, the project file
// `file` with its list `list` (each as named, beside the other): where the
// new project file is the open project's list, or the new list its file, the
// one would be written over the other's text and the list lost. Onto the
// open project's own file with its own list the pair is the project's own
// save, and nothing else of the new pair is refused here. "" when it may.
std::string CrossedPairRefusal(const std::string& file, const std::string& list);
// g_NamedFileGuard: OwnFileRefusal, then ListChangeRefusalAt of the file the
// name leads to (a write there may change no project file's list, whichever
// project it is; a name with neither a project file's nor a list's extension
// reads no folder for it); and as the file lands, the same with the project's
// folder held as its saves hold it, and the folder the file lands in too
// where its name may change a list there, so that no save moves its files
// between the check and the write.
std::string GuardNamedFile(const std::string& named, const std::string& file,
                           const std::function<std::string()>* land);
// Whether the list at path is the open project's own as the program knows it:
// that of the pair it knows, unchanged since it was read or written, or, for
// a project without a file, the new project's list in the program folder. A
// save under a new name replaces it without asking; any other list standing
// there alone is a file the user has not seen.
bool IsKnownOwnList(const std::string& path);
// The resource list of the project file the identity names, by name: the
// one decided for it when it was opened or saved under that name
// (g_DecidedList), else ResourceListNameOf.
std::string OwnListName();
// Takes `list` (folder + name) as the list of the project file the identity
// names, from the open or the save that decided it on: decided from the
// folder as it stands now (ListChosenNow), or from what a choice that read it
// found (ChooseResourceList).
void DecideOwnList(const std::string& list);
void DecideOwnList(const ListChoiceRecord& choice);
// Whether the list decided for the project was decided from its folder and
// that folder still stands as it did then (FolderStampConfirms). A write of
// the program's own there, made with the folder held while that was so, then
// keeps the decision (KeepOwnListDecided): it adds, removes and renames
// nothing that decides a list, so the next save need not read the folder.
bool IsOwnListDecisionCurrent();
void KeepOwnListDecided();
// The open project's resource list: OwnListName, the file a link at that
// name leads to where one stands there. The open reads it, the save writes
// it, and every check of the project's own files asks about it, so that the
// list read is the one saved and guarded.
std::string CompanionListFile();
// The file a link at the list `named` leads to, `named` itself where none does.
std::string ListThroughLinks(const std::string& named);

class FileSetCommit;
// The same two files, complete under their temporary names and taken into
// commit, for a caller that replaces them together with other files: "" when
// done, else the system's reason.
std::string StageProjectFile(const std::string& path, FileSetCommit& commit);

// Line 1 of a project file as the current options compose it: unit marker,
// resource marker and, when marked, the in-use marker.
std::string ProjectFileFirstLine();

// A name from the file dialog without a trailing "..pr" or "..cs" (any case).
std::string FileKindFromExtension(const std::string& name);

}  // namespace tw
