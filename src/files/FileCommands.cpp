#include "files/FileCommands.h"
#include "files/SubprojectMenus.h"

#include "app/BusyGuard.h"
#include "app/FileNames.h"
#include "app/WindowNames.h"
#include "app/ProgramFolder.h"
#include "start/Startup.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "files/DefaultProject.h"
#include "files/Interlocks.h"
#include "files/ProjectImport.h"
#include "files/ProjectOpening.h"
#include "files/RecentFiles.h"
#include "files/WindowHandOver.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PendingNotes.h"
#include "planning/PlanningGridState.h"
#include "windowmodels/Forms.h"
#include "platform/FileSystemNames.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "project/BackupArchives.h"
#include "store/Paging.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindow.h"

#include <utility>

namespace tw {

std::string g_CommandLineFile;
int16_t g_ExitCancelled = 0;
std::string g_SavedFilePath;
std::optional<PairStampRecord> g_LeftFileStamp;
int16_t g_SaveAsDone = 0;
int16_t g_UntitledProject = 0;

void ResetFileCommandState()
{
    g_SavedFilePath.clear();
    g_LeftFileStamp.reset();
    g_SaveAsDone = 0;
    g_UntitledProject = 0;
    ResetRecentFiles();
}

namespace {

constexpr const char* kOpenFilter =
    "Project Files (*.prm)|*.prm|Comma-Delimited Spreadsheet Files (*.csv)|*.csv|"
    "Microsoft Project MPX (*.mpx)|*.mpx|Outline Text Files (*.qmx)|*.qmx";
constexpr const char* kSaveAsFilter = "Project Files (.prm)|*.PRM";
constexpr const char* kDefaultProjectName = "new_proj";
constexpr const char* kDefaultTaskName = "First Task";   // as New leaves the project's one task
constexpr const char* kDeletionFileName = "xtdel";        // the chosen subprojects, for their deletion

// The open project's file and its in-use mark, put back after a refused command.
struct OpenFileState {
    ProjectIdentity identity = CurrentIdentity();
    int16_t mark = g_FileInUseMarked;
};

std::string OpenFilePath() { return g_ProjectDir + g_FileName + "." + ProjectExtensionOf(g_FileExt); }

void ShowError(const std::string& text) { ShowMessage(text, kOkOnly, "Error"); }

// The project file a name leads to: where a link at the project file the
// record names (ProjectFileOf) points, so that the project's file, the
// resource list beside it and the folder held while they are written are
// those of the file itself, and a program using the link and one using the
// file's own name meet there. A name that is no link, a link that points
// nowhere (its write is refused with the reason) or one that leads to a file
// not named ".prm" (in any case) stays as it is. Either way the record holds
// the project file's own extension.
FileSpecRecord ProjectFileThroughLinks(FileSpecRecord chosen)
{
    chosen.Extension = ProjectExtensionOf(chosen.Extension);
    const std::string named = ProjectFileOf(chosen);
    const std::string file = FileThroughLinks(named);
    if (file.empty() || file == named) return chosen;
    const FileSpecRecord through = ValidateFileName(file);
    if (through.Status.substr(0, 5) == "Error" || through.Name.empty() ||
        ProjectExtensionOf(through.Extension) != through.Extension)
        return chosen;
    return through;
}

// The project's list is the one beside the file a link leads to, and only a
// save writes it there. Where that file has none and a list stands beside the
// link's own name, the project opens without it: said once, naming both, so
// that the user can move it; nothing is read from or written to the one
// beside the link.
void TellListBesideLink(const FileSpecRecord& chosen, const FileSpecRecord& through)
{
    if (chosen.Folder == through.Folder && chosen.Name == through.Name) return;
    const std::string besideLink = ResourceListNameOf(chosen.Folder, chosen.Name, chosen.Extension);
    const std::string own = CompanionListFile();
    if (FileStampOf(own).exists || !FileStampOf(besideLink).exists || IsSameFileName(besideLink, own)) return;
    ShowMessage("The project has no resource list at " + own + ", so the list " + besideLink +
                    " beside the link to its project file was not read; move that list to " + own + " to use it.",
                kOkOnly, "Warning");
}

// "Save Changes to <name> ?": the answer code.
int AskToSaveChanges() { return ShowMessage("Save Changes to " + g_ProjectName + " ?", kYesNoCancel, "Save?"); }

// As New left it: the default name, one subproject, its one task as New named it.
bool IsUntouchedDefaultProject()
{
    return g_ProjectName == kDefaultProjectName && g_SubprojectCount < 2 && g_TaskCount == 1 &&
           TrimRight(GetTask(g_SubprojectFiles, 1).Name) == kDefaultTaskName;
}

// The save question before the project is left. True to go on: No, or Yes and
// saved by `save`; false for Cancel or a save that failed (the project stays).
bool SettleChangedProject(bool (*save)())
{
    if (g_ProjectDirty == 0 || IsUntouchedDefaultProject()) return true;
    int answer = AskToSaveChanges();
    if (answer == kAnswerCancel) return false;
    return answer != kAnswerYes || save();
}

bool SaveWithRotation()
{
    SaveProjectFile();
    return g_ProjectDirty == 0;
}

// The project written over the file expected at path while the progress box says so.
std::string WriteWithProgress(const std::string& path, const PairStampRecord& expected, KnownFileSaveRecord& save)
{
    AnnounceWhileWorking progress("Save", TranslateText("Saving Project as") + " " + g_ProjectName + "." +
                                              ProjectExtensionOf(g_FileExt));
    return WriteKnownProjectFile(path, expected, save);
}

// Reads or imports a file (by the importer for its kind, none for a project
// file): an import reads the file of the open name with the extension as
// chosen. The reader's or importer's error text.
std::string ReadProjectOrImport(ProjectImporter import, const std::string& extension)
{
    if (import) return import(g_ProjectDir + g_FileName + "." + extension);
    return ReadProjectFileForWindows(OpenFilePath(), 0);
}

// Whether the project may be written over the file found at path: one it
// was not opened from nor saved to (an import named like an existing project)
// is replaced only when the user agrees, as Save As asks; one changed on disk
// since it was opened or saved (by another program, or a second copy of this
// one) likewise. No is the default: the file there is not the one the user
// saw in the program.
bool MayReplaceChangedFile(const std::string& path)
{
    if (!g_OpenFileStamp) return AskToReplaceFile(path, kYesNo | kDefaultButton2, "Save As");
    return ShowMessage(path + " was changed on disk since it was opened. Replace it with this project?",
                       kYesNo | kDefaultButton2, "Warning") == kAnswerYes;
}

// The file a save found changed once it held the folder, to be asked about
// again: the project file where one stands that is not the one expected (its
// list goes with it), else the list where one stands that is not; "" where a
// file only went away, which loses nothing.
std::string ChangedFileToAskAbout(const std::string& path, const PairStampRecord& found,
                                  const PairStampRecord& expected)
{
    if (found.project.exists && !(found.project == expected.project)) return path;
    if (found.list.exists && !IsSameList(found.list, expected.list)) return CompanionListFile();
    return "";
}

// A save that followed the project's list to another file says so, after
// the words of why (KnownFileSaveRecord::listMoved).
void TellListFollowed(const std::string& moved, const std::string& title)
{
    ShowMessage(moved + ", and this project's resources were saved there.", kOkOnly, title);
}

// Before a save writes over a file that another program changed or put there
// since the user last saw it, which the save found once it held the folder:
// the list the folder now gives the project, asked about after why, No the
// default (taken as the project's list for Yes); else the file that changed,
// the project file or, where only it changed, its list (MayReplaceChangedFile).
// True to save again.
bool MayTakeChangedFile(const std::string& path, const KnownFileSaveRecord& save, const PairStampRecord& expected,
                        const std::string& title)
{
    if (!save.movedTo.list.empty()) {
        const std::string& list = save.movedTo.list;
        if (ShowMessage(save.listMoved + ".\r\n" + list + " already exists.\r\nDo you want to replace it?",
                        kYesNo | kDefaultButton2, title) != kAnswerYes)
            return false;
        g_DecidedList = save.movedTo;
        return true;
    }
    const std::string changed = ChangedFileToAskAbout(path, save.stamp, expected);
    return changed.empty() || MayReplaceChangedFile(changed);
}

// Writes the project over its own file at path. False, after saying why, when
// it was not saved; a project file written all the same (its resource list
// failed) counts as the program's own from then on. The save itself finds
// out, with the folder held, whether the file is still the one the program
// knows; the question is asked with the folder free, and a Yes lets the next
// attempt replace exactly the file asked about, so that a save landing while
// the user read the question is asked about in turn. Where no project file
// stands, the change found is a resource list standing alone at its name
// (beside an import's name, or put there by another program): that list is
// the file asked about.
bool WriteOverOwnFile(const std::string& path)
{
    // A project that no file of its own holds yet (an import) writes a new
    // pair there: like Save As, it may change no other project file's list,
    // and its list is decided as it is first saved.
    if (!g_OpenFileStamp) {
        const NewPairRecord pair = ChooseNewPair(g_ProjectDir, g_FileName, g_FileExt);
        if (!pair.refusal.empty()) {
            ShowError("The project was not saved: " + pair.refusal + ".");
            return false;
        }
        DecideOwnList(pair.list);
    }
    if (!MayReplaceUnreadOwnList(CompanionListFile(), "Save", "the project is not saved")) return false;
    PairStampRecord expected = g_OpenFileStamp.value_or(PairStampRecord{});
    // Where the save followed the project's list to a new file or the one it knows renamed, said once it is done.
    std::string moved;
    for (;;) {
        KnownFileSaveRecord save;
        std::string error = WriteWithProgress(path, expected, save);
        if (save.projectFileReplaced) g_OpenFileStamp = save.stamp;
        if (save.movedTo.list.empty() && !save.listMoved.empty()) moved = save.listMoved;
        if (!error.empty()) {
            ShowError(error);
            return false;
        }
        if (!save.changedOnDisk) {
            if (!moved.empty()) TellListFollowed(moved, "Save");
            return true;
        }
        if (!MayTakeChangedFile(path, save, expected, "Save")) return false;
        expected = save.stamp;
    }
}

}  // namespace

std::string ShownProjectName()
{
    const std::string extension = ProjectExtensionOf(g_FileExt);
    return extension == "prm" ? g_ProjectName : g_ProjectName + "." + extension;
}

std::string ProjectWindowCaption()
{
    std::string caption = ShownProjectName();
    if (g_SubprojectCount > 1 && g_CurrentSubproject >= 1 && g_CurrentSubproject < static_cast<int>(g_Subprojects.size()))
        caption += "\\" + FixedText(g_Subprojects[static_cast<size_t>(g_CurrentSubproject)].Name, kSubprojectNameWidth);
    return caption;
}

void MarkOpenFile(int16_t mark)
{
    if (g_UntitledProject != 0) {
        g_FileInUseMarked = 0;
        return;
    }
    // No file is the program's own: whatever stands at its name is left alone.
    if (!g_OpenFileStamp) {
        g_FileInUseMarked = mark;
        return;
    }
    if (std::optional<FileStampRecord> marked = MarkKnownFile(OpenFilePath(), mark, g_OpenFileStamp->project))
        g_OpenFileStamp->project = *marked;
}

void MakeProjectUntitled(const std::string& name)
{
    MarkOpenFile(0);
    g_FileName = g_ProjectName = name;
    g_FileExt = "prm";
    g_OpenFileStamp.reset();
    g_UntitledProject = -1;
}

namespace {

void RestoreOpenFile(const OpenFileState& state)
{
    SetIdentity(state.identity);
    MarkOpenFile(state.mark);
}

// Reads or imports the chosen file in place of the open project. False, with
// the old identity back and the reason shown, when it was refused.
void ShowOpenedProject(bool fromList)
{
    g_FirstVisibleCol = g_FirstVisibleRow = 0;
    Form(kMainForm).caption = ProjectWindowCaption();
    Form(kTimelineForm).caption = ProjectWindowCaption();
    if (Form(kTimelineForm).visible) OpenTimelineWindow();
    if (fromList) ShowProjectSummary();
}

// Opens the chosen file and shows it (in the project list when fromList). The
// windows stay disabled under the progress box until the opened project shows
// in them: a click or key that waited while the file was read then meets that
// project, never a panel still holding the one before, whose texts it would
// store into the opened one.
bool ReadChosenFile(const std::string& chosen, bool fromList)
{
    FileSpecRecord fileSpec = ValidateFileName(chosen);
    if (fileSpec.Status.substr(0, 5) == "Error" || fileSpec.Name.empty()) {
        ShowMessage("Invalid Filename", kOkOnly, "");
        return false;
    }
    const ProjectIdentity before = CurrentIdentity();
    const std::string kind = LowerCase(fileSpec.Extension);
    ProjectImporter import = ImporterFor(kind);
    // A project file is the one a link leads to; an import is read where it was chosen.
    const FileSpecRecord chosenSpec = fileSpec;
    if (!import) fileSpec = ProjectFileThroughLinks(fileSpec);
    // An import's project is named as the file, with the project extension.
    SetIdentity({fileSpec.Folder, fileSpec.Name, fileSpec.Name, import ? "prm" : fileSpec.Extension, fileSpec.Status});
    // A project file's list is decided here, once: its saves write that list.
    ListChoiceRecord list;
    if (!import) {
        list = ChooseResourceList(g_ProjectDir, g_FileName, g_FileExt);
        DecideOwnList(list);
    }
    std::string error;
    {
        AnnounceWhileWorking progress("Open Project", TranslateText("Opening Project") + " " + g_ProjectName);
        // Of the extension typed, only its case plays a part for a project
        // file: plan.txt opens plan.prm, plan.PRM itself.
        error = ReadProjectOrImport(import, chosenSpec.Extension);
        if (import) {
            g_FileOpenFailed = error.empty() ? 0 : -1;
            if (error.empty()) {
                ForgetNotesTask();   // the notes window's task belonged to the project replaced
                // The project file of the import's name, if one exists, is not its own;
                // its name leads where a link there points, as every project file's does.
                g_OpenFileStamp.reset();
                FileSpecRecord asProject = fileSpec;
                asProject.Extension = "prm";
                const FileSpecRecord named = ProjectFileThroughLinks(asProject);
                if (named.Folder != fileSpec.Folder || named.Name != fileSpec.Name)
                    SetIdentity({named.Folder, named.Name, named.Name, named.Extension, named.Status});
            }
        } else {
            if (g_FileOpenFailed == 0) {
                g_ProjectDirty = 0;
                TakeReadPairAsOwn();
                AddToHistory(fileSpec);
                TellListBesideLink(chosenSpec, fileSpec);
                TellPassedOverLists("The project", list);
            }
        }
        if (g_FileOpenFailed == 0) {
            g_UntitledProject = 0;
            ClearInterlockSource();
            ShowReadProject();
            ShowOpenedProject(fromList);
            return true;
        }
    }
    SetIdentity(before);
    if (!error.empty()) ShowError(error);
    return false;
}

// Open of either window, after its own preparation.
void OpenChosenProject(bool fromList)
{
    if (!g_CommandLineFile.empty()) {
        const std::string path = g_CommandLineFile;
        g_CommandLineFile.clear();
        ReadChosenFile(path, fromList);
        return;
    }
    if (IsBusy()) return;
    FlushNotesWindow();
    if (!SettleChangedProject(SaveWithRotation)) return;
    const OpenFileState before;
    MarkOpenFile(0);
    std::string path = CurrentServices().OpenFileDialog("Open Project", kOpenFilter, g_ProjectDir);
    if (!path.empty() && ReadChosenFile(FileKindFromExtension(path), fromList)) return;
    RestoreOpenFile(before);
}

// How a command that writes the project under a new name through Save As
// names itself in its questions and in what it says after them.
struct NewNameWordsRecord {
    const char* title;          // of its questions, and of what No says
    const char* notWritten;     // what No left undone
    const char* readOnlyTail;   // after "<file> is read-only"; nullptr keeps Save's words
    const char* notDone;        // what No leaves undone, in a question that says it
    const char* refused;        // before why a name may not be written
};
constexpr NewNameWordsRecord kSaveAsWords{"Save As", "the project was not saved", nullptr, "the project is not saved",
                                          "The project was not saved: "};
constexpr NewNameWordsRecord kSubprojectExportWords{
    "Export Subproject(s)", "the project was not exported",
    ", so the project was not exported.\r\nUse Export Subproject(s) to export it under another name.",
    "the project is not exported", "The project was not exported: "};

// A pair the system takes no name for, the extension added to the name typed,
// is refused before anything is asked about either file. A list in other
// capitals is as long as the one named with the project's.
bool RefusesTooLongPair(const FileSpecRecord& through, const NewNameWordsRecord& words)
{
    const std::string list =
        through.Folder + through.Name + "." + ListExtensionOf(ProjectExtensionOf(through.Extension));
    return RefusesTooLongName(ProjectFileOf(through), words.refused, words.title) ||
           RefusesTooLongName(list, words.refused, words.title);
}

// The chosen name with the project extension; nothing when the user
// cancelled, when the pair would land crossed on the open project's own
// (which is then said), or when the user declined to replace a project file
// that the forced extension would replace, or a resource list standing alone
// where the project's would go (which is then said).
std::optional<NewNameTargetRecord> ChooseSaveAsPath(const NewNameWordsRecord& words)
{
    const std::string returned =
        CurrentServices().SaveFileDialog("Save Project As", kSaveAsFilter, g_ProjectDir,
                                         g_ProjectName + "." + ProjectExtensionOf(g_FileExt));
    if (returned.empty()) return std::nullopt;
    FileSpecRecord fileSpec = ValidateFileName(FileKindFromExtension(returned));
    if (fileSpec.Status.substr(0, 5) == "Error" || fileSpec.Name.empty()) {
        ShowMessage("Invalid Filename", kOkOnly, "");
        return std::nullopt;
    }
    const std::string target = ProjectFileOf(fileSpec);
    const FileSpecRecord through = ProjectFileThroughLinks(fileSpec);
    if (RefusesTooLongPair(through, words)) return std::nullopt;
    const NewPairRecord pair = ChooseNewPair(through.Folder, through.Name, through.Extension);
    const std::string& path = pair.project;
    const std::string& listName = pair.list;
    // A name that would put the new project file on the open project's list,
    // or its list on the open project's file, or that would change which list
    // another project file beside it reads, is refused before anything is asked.
    std::string refused = CrossedPairRefusal(target, listName);
    if (refused.empty()) refused = pair.refusal;
    if (!refused.empty()) {
        ShowMessage(words.refused + refused + ".", kOkOnly, words.title);
        return std::nullopt;
    }
    // The dialog asked about the name typed; alpha.txt writes alpha.prm, so that is the one to ask about.
    if (!MayReplaceUnaskedFile(returned, target, words.title)) {
        TellFileNotReplaced(target, words.notWritten, words.title);
        return std::nullopt;
    }
    std::optional<NewNameTargetRecord> asked = AskAboutListAtNewName(path, listName, words.title);
    const std::string list = ListThroughLinks(listName);
    if (!asked) TellFileNotReplaced(list, words.notWritten, words.title);
    // Onto the project's own name: its list, where the open did not read it
    // whole, is asked about as Save asks about it; the question says what No does.
    if (asked && !MayReplaceUnreadOwnList(list, words.title, words.notDone)) return std::nullopt;
    return asked;
}

// Whether the deletion may write its pair under stem beside the project: each
// file is absent or a plain file that is not the open project's own file or
// list (opened to get a deleted subproject back: a deletion never rewrites
// it). A link is no plain file: a write there would land in the file it leads to.
// And the pair LeavesListsAlone: it takes no list in other capitals for its
// own, nor changes which list another project file there reads.
bool MayHoldDeletionPair(const NamesBesideRecord& beside, const std::string& stem)
{
    const std::string ownFile = OpenFilePath(), ownList = CompanionListFile();
    for (const char* extension : {".prm", ".rsc"}) {
        const std::string file = g_ProjectDir + stem + extension;
        if (!NotRegularFileReason(file).empty() || IsSameFileName(file, ownFile) || IsSameFileName(file, ownList))
            return false;
    }
    return LeavesListsAlone(beside, stem);
}

// The name of the deletion's working pair: xtdel, else the first of xtdel1,
// xtdel2 … that may hold it, so that each deletion writes over the pair the
// last one left instead of leaving one more. A name where nothing stands, or
// one the system cannot look at, may hold it: the search ends. The folder is
// read once for all of them.
std::string DeletionFileName()
{
    const NamesBesideRecord beside = ReadNamesBeside(g_ProjectDir, kDeletionFileName);
    for (int n = 0;; ++n) {
        std::string stem = kDeletionFileName + (n == 0 ? std::string() : std::to_string(n));
        if (MayHoldDeletionPair(beside, stem)) return stem;
    }
}

// A deletion whose working copy could not be written whole deletes nothing
// and reads nothing back; the pair is the program's own, no save of the
// user's, so it is told in the deletion's words, never in a save's.
std::string DeletionNotDoneText(const KnownFileSaveRecord& save)
{
    return "The chosen subproject(s) were not deleted: the program's working copy " + FailedWriteText(save) +
           ".\r\nAll subprojects remain, and the project file was not saved.";
}

// The deletion of chosen subprojects writes them to xtdel.prm beside the
// project; the project keeps its own name and file. Its backup is the
// deletion's to make and tell, once it knows whether the deletion stands.
void SaveChosenSubprojects()
{
    const ProjectIdentity before = CurrentIdentity();
    g_FileName = DeletionFileName();
    g_FileExt = "prm";
    const std::string path = OpenFilePath();
    DecideOwnList(g_ProjectDir + g_FileName + ".rsc");
    // The file is the program's own temporary copy, read back at once: it
    // carries no in-use mark, which its read-back would ask about.
    const int16_t mark = std::exchange(g_FileInUseMarked, int16_t{0});
    KnownFileSaveRecord save;
    const std::string error = WriteProjectFile(path, &save);
    g_FileInUseMarked = mark;
    SetIdentity(before);
    if (!error.empty()) {
        ShowError(DeletionNotDoneText(save));
        return;
    }
    g_SavedFilePath = path;
    g_ProjectDirty = 0;
    g_SaveAsDone = -1;
    MarkOpenFile(-1);
}

void SaveUnderNewName(const NewNameWordsRecord& words)
{
    const std::optional<NewNameTargetRecord> chosen = ChooseSaveAsPath(words);
    if (!chosen) return;
    const std::string& target = chosen->path;
    const OpenFileState before;
    // An untitled name names no file of this project. The file left keeps the
    // stamp of the program's own rewrite, for a command that goes back to it.
    if (g_UntitledProject == 0) MarkOpenFile(0);
    g_LeftFileStamp = g_OpenFileStamp;
    FileSpecRecord fileSpec = ValidateFileName(target);
    SetIdentity({fileSpec.Folder, fileSpec.Name, fileSpec.Name, fileSpec.Extension, fileSpec.Status});
    NewNameWriteRecord write = WriteUnderNewName(*chosen, words.title);
    const KnownFileSaveRecord& save = write.save;
    std::string error = write.error;
    if (!write.kept.empty()) {
        RestoreOpenFile(before);
        TellFileNotReplaced(write.kept, words.notWritten, words.title);
        return;
    }
    if (!save.readOnlyText.empty() && words.readOnlyTail) error = save.readOnlyText + words.readOnlyTail;
    if (!save.projectFileReplaced) {
        RestoreOpenFile(before);
        ShowError(error);
        return;
    }
    // The project file has landed under the new name, also where its resource
    // list could not follow: the program is on that file from now on, and its
    // next Save or open finishes the list. Only a whole save leaves the
    // project unchanged and is backed up.
    g_SavedFilePath = target;
    g_UntitledProject = 0;
    // The pair this save wrote, as it stood before the folder was let go: a
    // save of another program landing after it is a change on disk.
    g_OpenFileStamp = save.stamp;
    if (error.empty()) g_ProjectDirty = 0;
    AddToHistory(fileSpec);
    g_SaveAsDone = -1;
    MarkOpenFile(-1);
    if (error.empty()) BackupProject(2);
    if (Form(kMainForm).enabled) Form(kMainForm).caption = ProjectWindowCaption();
    if (Form(kTimelineForm).enabled) Form(kTimelineForm).caption = ProjectWindowCaption();
    ShowSummaryCaption();
    if (!error.empty()) ShowError(error);
}

// g_SaveAllSubprojects is back to -1 however Save As ends, so that a failed
// deletion never leaves every later Save As writing xtdel.prm.
struct SaveAllSubprojectsReset {
    ~SaveAllSubprojectsReset() { g_SaveAllSubprojects = -1; }
};

void StartNewProject(bool resetOrder)
{
    MarkOpenFile(0);
    g_UntitledProject = 0;
    ClearInterlockSource();
    g_CurrentSubproject = g_SubprojectCount = 1;
    g_Subprojects[1].Name = FixedText("Project 1", kSubprojectNameWidth);
    RefreshWindowMenus();
    if (resetOrder) g_ScheduleOrder[1][2] = 0;   // the schedule pass builds its visiting order afresh
    NewProjectCommand();
    g_OpenFileStamp.reset();
    if (resetOrder) ResetProjectOrder();
}

// Yes to the save question of a project without a file: it is written only
// under a name the user chooses, and without the in-use mark, as the project is being left.
bool SaveUntitledBeforeLeaving()
{
    SaveProjectAs();
    // Not saved whole (its resource list could not follow): the user stays.
    if (g_SaveAsDone == 0 || g_ProjectDirty != 0) return false;
    MarkOpenFile(0);
    ShowMessage("Project Saved to File\r\n" + g_ProjectName, kOkOnly, "");
    return true;
}

// The exit of every main window: the save question, the mark cleared before
// the file is written, the program ended. False when the user stays.
bool LeaveProgram()
{
    FlushNotesWindow();
    bool ask = g_ProjectDirty != 0 && !IsUntouchedDefaultProject();
    int answer = ask ? AskToSaveChanges() : kAnswerNo;
    if (answer == kAnswerCancel) return false;
    const OpenFileState before;
    MarkOpenFile(0);
    if (answer == kAnswerYes && !SaveProjectBeforeExit()) {
        // A Save As that landed the project file, but not its list, has put
        // the program on that file with its mark: the user stays there.
        if (before.identity.folder == g_ProjectDir && before.identity.fileName == g_FileName) RestoreOpenFile(before);
        return false;
    }
    ExitProgram();
    return true;
}

}  // namespace

void OpenProjectFile() { OpenChosenProject(true); }

void OpenProjectFromMainWindow() { OpenChosenProject(false); }

void OpenRecentProject(int entry)
{
    if (IsBusy() || entry < 1 || entry > g_RecentFileCount) return;
    FileSpecRecord file = g_RecentFiles[static_cast<size_t>(entry)];
    if (file.Folder.empty()) file.Folder = g_ProgramFolder + "/";
    // A NUL byte that a damaged list holds would name another file, the name cut there.
    if (HoldsNulByte(ProjectFileOf(file))) {
        ShowMessage(NulByteRefusal(ProjectFileOf(file)) + ".", kOkOnly, "Warning");
        return;
    }
    // One that stands but cannot be opened is refused by the opening, which says why as File > Open does.
    if (!IsProjectFileThere(file)) {
        ShowMessage("File Cannot Be Found\r\n" + ProjectFileOf(file), kOkOnly, "Warning");
        return;
    }
    FlushNotesWindow();
    if (!SettleChangedProject(SaveProjectBeforeExit)) return;
    const OpenFileState before;
    MarkOpenFile(0);
    if (!ReadChosenFile(ProjectFileOf(file), true)) RestoreOpenFile(before);
}

void SaveProjectFile()
{
    if (IsBusy()) return;
    if (g_ProjectName == kDefaultProjectName || g_UntitledProject != 0) {
        SaveProjectAs();
        ShowSummaryCaption();
        return;
    }
    if (!WriteOverOwnFile(OpenFilePath())) return;
    g_ProjectDirty = 0;
    BackupProject(2);
}

void SaveProjectAs()
{
    SaveAllSubprojectsReset reset;
    if (IsBusy()) return;
    g_SaveAsDone = 0;
    if (g_SaveAllSubprojects == 0) SaveChosenSubprojects();
    else SaveUnderNewName(kSaveAsWords);
}

void SaveProjectAsForExport()
{
    SaveAllSubprojectsReset reset;
    if (IsBusy()) return;
    g_SaveAsDone = 0;
    SaveUnderNewName(kSubprojectExportWords);
}

std::optional<NewNameTargetRecord> AskAboutListAtNewName(const std::string& projectFile, const std::string& listName,
                                                         const std::string& title)
{
    const std::string listFile = ListThroughLinks(listName);
    const NewNameTargetRecord target{projectFile, FileStampOf(projectFile).exists, FileStampOf(listFile), listName};
    // A project file there was asked about, by the dialog or by the program: its list goes with it.
    if (target.projectStood || !IsFileThere(listFile) || IsKnownOwnList(listFile)) return target;
    if (!AskToReplaceFile(listFile, kYesNo | kDefaultButton2, title)) return std::nullopt;
    return target;
}

NewNameWriteRecord WriteUnderNewName(const NewNameTargetRecord& target, const std::string& title)
{
    NewNameWriteRecord write;
    // A project file that stood when the name was chosen was asked about; one
    // that another program put there since is a file the user has not seen.
    PairStampRecord expected{target.projectStood ? FileStampOf(target.path) : FileStampRecord{}, target.list};
    // The list chosen with the name is the new project's from now on.
    DecideOwnList(target.listName);
    std::string moved;
    for (;;) {
        write.error = WriteKnownProjectFile(target.path, expected, write.save);
        if (write.save.movedTo.list.empty() && !write.save.listMoved.empty()) moved = write.save.listMoved;
        if (!write.save.changedOnDisk) {
            if (write.error.empty() && !moved.empty()) TellListFollowed(moved, title);
            return write;
        }
        // The list the folder gives the new project file now, another program's, is asked about as Save asks.
        if (!write.save.movedTo.list.empty()) {
            if (!MayTakeChangedFile(target.path, write.save, expected, title)) {
                write.kept = write.save.movedTo.list;
                return write;
            }
            expected = write.save.stamp;
            continue;
        }
        const std::string changed = ChangedFileToAskAbout(target.path, write.save.stamp, expected);
        if (!changed.empty() && !AskToReplaceFile(changed, kYesNo | kDefaultButton2, title)) {
            write.kept = changed;
            return write;
        }
        expected = write.save.stamp;
    }
}

bool SettleChangesBeforeReplacing() { return SettleChangedProject(SaveWithRotation); }

bool SaveProjectBeforeExit()
{
    if (g_UntitledProject != 0) return SaveUntitledBeforeLeaving();
    if (!WriteOverOwnFile(OpenFilePath())) return false;
    ShowMessage("Project Saved to File\r\n" + g_ProjectName, kOkOnly, "");
    return true;
}

void NewProjectFromList()
{
    if (IsBusy()) return;
    FlushNotesWindow();
    const bool changed = g_ProjectDirty != 0;
    if (changed) {
        int answer = AskToSaveChanges();
        if (answer == kAnswerCancel || (answer == kAnswerYes && !SaveProjectBeforeExit())) return;
    }
    StartNewProject(changed);
    ShowProjectSummary();
}

void NewProjectFromMainWindow()
{
    const std::string view = g_CurrentView;
    if (!IsBusy()) {
        FlushNotesWindow();
        int answer = g_ProjectDirty != 0 ? AskToSaveChanges() : kAnswerNo;
        if (answer != kAnswerCancel && (answer != kAnswerYes || SaveProjectBeforeExit())) {
            StartNewProject(false);
            ShowProjectSummary();
        }
    }
    g_CurrentView = view;
}

void ExitFromSummary()
{
    if (IsBusy()) return;
    LeaveProgram();
}

void ExitFromMainWindow()
{
    if (IsBusy()) return;
    g_ExitCancelled = 0;
    if (LeaveProgram()) return;
    // Cancelled, or the project could not be written: the Timeline window stays.
    Form(kTimelineForm).visible = true;
    RedrawTimeline();
    g_ExitCancelled = -1;
}

void ShowHelpContents() { ShowMessage("Help contents are not available in this version.", kOkOnly, "Help"); }

}  // namespace tw
