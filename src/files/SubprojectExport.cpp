#include "files/SubprojectExport.h"

#include "start/InfoWindowControls.h"
#include "app/WindowNames.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "files/ExportControls.h"
#include "files/FileCommands.h"
#include "files/Interlocks.h"
#include "files/ProjectFileAppend.h"
#include "files/ProjectOpening.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/Views.h"
#include "planning/PendingNotes.h"
#include "planning/PlanningGridState.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "projectlist/ProjectListDisplay.h"
#include "projectlist/SummaryControls.h"
#include "project/BackupArchives.h"
#include "project/ProjectFileReader.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineWindow.h"

#include <optional>
#include <vector>

namespace tw {

namespace {

constexpr const char* kProjectWindows[] = {kMainForm, kTimelineForm};

constexpr DesignedControl kDesign[] = {
    // name, left, top, width, height, caption
    {kChoiceLabel, 240, 240, 4695, 255, "Select One or More Subproject(s) to Export"},
    {"Check1(0)", 600, 720, 3975, 315, ""},
    {"Check1(1)", 600, 1080, 3975, 315, ""},
    {"Check1(2)", 600, 1440, 3975, 315, ""},
    {"Check1(3)", 600, 1800, 3975, 315, ""},
    {"Check1(4)", 600, 2160, 3975, 315, ""},
    {kContinueButton, 600, 2760, 1575, 435, "Continue"},
    {kCancelButton, 2880, 2760, 1575, 435, "Cancel"},
};
constexpr int kFormWidth = 5295, kFormHeight = 3720;

void DesignExportWindow(FormState& form)
{
    form.caption = "Export Subproject(s)";
    form.width = kFormWidth;
    form.height = kFormHeight;
    PlaceDesignedControls(form, kDesign);
}

std::string BoxName(int subproject) { return ControlName(kSubprojectBox, subproject - 1); }

bool IsExportMode() { return g_SaveAllSubprojects != 0; }

void Warn(const std::string& text) { ShowMessage(text, kOkOnly, "Warning"); }

void SetEveryExportFlag()
{
    for (int s = 1; s <= g_MaxProjects; ++s) g_ExportFlags[static_cast<size_t>(s)] = -1;
}

// Whatever ends the window, a later Save or Save As writes every subproject
// under the name the user gives.
void ResetSaveMode()
{
    g_SaveAllSubprojects = -1;
    SetEveryExportFlag();
}

std::vector<std::string> VisibleProjectWindows()
{
    std::vector<std::string> shown;
    for (const char* window : kProjectWindows)
        if (Form(window).visible) shown.push_back(window);
    return shown;
}

void OpenChoiceWindow(bool exporting)
{
    if (g_SubprojectCount <= 1) {
        Warn(exporting ? "Nothing to Export. \r\nNumber of SubProjects = 1" : "Can't Delete Single SubProject.");
        return;
    }
    StoreOpenNote();
    FormState& form = Form(kExportForm);
    Services& services = CurrentServices();
    form.left = (services.ScreenWidthTwips() - form.width) / 2;
    form.top = (services.ScreenHeightTwips() - form.height) / 2;
    TranslateForm(kExportForm);
    ShowChildWindow(kExportForm, VisibleProjectWindows());
    g_SaveAllSubprojects = exporting ? -1 : 0;
    SetUpSubprojectChoiceDialog();
}

// ---- the ticks ----

std::vector<bool> TickedSubprojects()
{
    std::vector<bool> ticked(static_cast<size_t>(g_MaxProjects) + 1, false);
    FormState& form = Form(kExportForm);
    for (int i = 1; i <= kSubprojectBoxes && i <= g_SubprojectCount; ++i)
        ticked[static_cast<size_t>(i)] = form[BoxName(i)].checked;
    return ticked;
}

// The refusal of the ticks, or "" when they can be written.
std::string ChoiceRefusal(const std::vector<bool>& ticked, bool exporting)
{
    int count = 0;
    for (bool tick : ticked) count += tick ? 1 : 0;
    if (count == 0) return "No SubProjects Selected";
    if (count >= g_SubprojectCount)
        return exporting ? "Can't Export All Subprojects at Once.\r\nUse:  File, Save As" : "Can't Delete All Subprojects.";
    bool current = g_CurrentSubproject <= g_MaxProjects && ticked[static_cast<size_t>(g_CurrentSubproject)];
    if (exporting && !current) return "Current Subproject Must Be Part of Export.";
    if (!exporting && current) return "Current Subproject Cannot be Deleted.";
    return "";
}

// Subprojects above the fifth have no box: an export leaves them out, a
// deletion keeps them.
void FlagWrittenSubprojects(const std::vector<bool>& ticked, bool exporting)
{
    for (int s = 1; s <= g_MaxProjects; ++s)
        g_ExportFlags[static_cast<size_t>(s)] = s <= g_SubprojectCount && ticked[static_cast<size_t>(s)] == exporting ? -1 : 0;
}

// ---- writing and reading back ----

// The open project as it stood before Save As gave it the written file's name.
struct OpenProjectState {
    ProjectIdentity identity = CurrentIdentity();
    int16_t mark = g_FileInUseMarked, dirty = g_ProjectDirty, untitled = g_UntitledProject;
};

std::string FilePathOf(const ProjectIdentity& identity)
{
    return identity.folder + identity.fileName + "." + identity.extension;
}

// The project's file keeps the stamp the program knew for it, never that of
// the file as it now stands: a save another program made since it was opened
// stays a change, which the next Save asks about.
void RestoreOpenProject(const OpenProjectState& state)
{
    // Save As to another file left the file with its mark cleared; written over
    // the project's own file, by its name or another leading there, the file
    // is the program's own write.
    if (!IsSameFileName(FilePathOf(state.identity), FilePathOf(CurrentIdentity()))) g_OpenFileStamp = g_LeftFileStamp;
    SetIdentity(state.identity);
    g_ProjectDirty = state.dirty;
    g_UntitledProject = state.untitled;
    MarkOpenFile(state.mark);
}

void ShowReadBackFailure(const std::string& error)
{
    if (!error.empty()) ShowMessage(error, kOkOnly, "Error");
}

// The exported file is the program's own: it is read back without the in-use
// question, which its fresh mark would raise, and the reader marks it again.
void ReadBackExport(const OpenProjectState& before)
{
    const std::string path = g_SavedFilePath;
    MarkOpenFile(0);
    std::string error = ReadProjectFileForWindows(path, 0);
    if (g_FileOpenFailed != 0) {
        const bool ownFileWritten = IsSameFileName(path, FilePathOf(before.identity));
        RestoreOpenProject(before);
        // The project's own file now holds only the exported subprojects: the
        // project still shows them all, and is changed until it is saved.
        if (ownFileWritten) g_ProjectDirty = -1;
        ShowReadBackFailure(error);
        return;
    }
    g_ProjectDirty = 0;
    TakeReadPairAsOwn();
    ClearInterlockSource();   // its subproject number names another subproject now, or none
    ShowReadProject();
}

// xtdel.prm and the xtdel.rsc written with it are read as a pair, so the
// resource lists are those just written, not the ones of the project's last
// save. The temporary file was written without an in-use mark and is not
// asked about. backupNotMade: what BackupUnsavedProject said of the backup
// taken after the working copy was written, "" when it was made.
void ReadBackDeletion(const OpenProjectState& before, const std::string& backupNotMade)
{
    const std::string path = g_SavedFilePath;
    const std::string fileName = g_FileName, extension = g_FileExt;
    const int16_t indicate = g_IndicateFileInUse;
    g_FileName = path.substr(g_ProjectDir.size(), path.rfind('.') - g_ProjectDir.size());
    g_FileExt = path.substr(path.rfind('.') + 1);
    g_IndicateFileInUse = 0;
    std::string error = ReadWorkingCopyForWindows(path);
    g_IndicateFileInUse = indicate;
    g_FileName = fileName;
    g_FileExt = extension;
    if (g_FileOpenFailed != 0) {
        RestoreOpenProject(before);
        // The reader refused before it changed anything, so every subproject
        // stays; its words name the program's working copy, which the user
        // never opened.
        if (!error.empty())
            error = "The chosen subproject(s) were not deleted.\r\n" + error +
                    (backupNotMade.empty() ? "" : "\r\n" + backupNotMade);
        ShowReadBackFailure(error);
        return;
    }
    // The project's own file still holds every subproject until it is saved.
    g_ProjectDirty = -1;
    ClearInterlockSource();   // the subprojects after a deleted one have moved up a number
    ShowReadProject();
    // A backup is made as after a save, but nothing was saved: a user told
    // "saved" could say No at Exit and lose the deletion.
    if (!backupNotMade.empty())
        Warn("The chosen subproject(s) were deleted in the open project, but the project was not saved: save it to "
             "keep the deletion.\r\n" + backupNotMade);
}

void WriteAndReadBack(const std::vector<bool>& ticked, bool exporting)
{
    const OpenProjectState before;
    FlagWrittenSubprojects(ticked, exporting);
    if (exporting) SaveProjectAsForExport();
    else SaveProjectAs();
    g_SaveAllSubprojects = -1;
    if (g_SaveAsDone == 0) {
        // Nothing written: the project, its name and its changed mark stay.
        g_ProjectDirty = before.dirty;
        return;
    }
    if (exporting) {
        ReadBackExport(before);
        return;
    }
    const std::string backupNotMade = BackupUnsavedProject();
    ReadBackDeletion(before, backupNotMade);
}

// ---- after the work ----

void HideProgressWindow()
{
    FormState& box = Form(kAnnounceForm);
    box.caption.clear();
    box[kAnnounceText].caption.clear();
    box[kAnnounceText].visible = false;
    box.visible = false;
    CurrentServices().Yield();
}

void ShowProjectWindows()
{
    for (const char* window : kProjectWindows) {
        FormState& form = Form(window);
        if (!form.visible) continue;
        form.enabled = true;
        form.caption = ProjectWindowCaption();
        CurrentServices().Yield();
    }
    if (Form(kTimelineForm).visible) OpenTimelineWindow();
    if (Form(kSummaryForm).visible) RefreshProjectList(kRefreshAll);
    if (Form(kMainForm).visible) {
        g_FirstVisibleCol = g_FirstVisibleRow = 0;
        EnterPlanningView(false);
        SetPlanningScrollRanges();
    }
    CurrentServices().Yield();
}

}  // namespace

void ExportSubprojectsDialog() { OpenChoiceWindow(true); }

void DeleteSubprojectsDialog() { OpenChoiceWindow(false); }

void SetUpSubprojectChoiceDialog()
{
    FormState& form = Form(kExportForm);
    const bool exporting = IsExportMode();
    form[kChoiceLabel].caption = TranslateText(exporting ? "Select One or More Subproject(s) to Export"
                                                         : "Select One or More Subproject(s) to Delete");
    for (int i = 1; i <= kSubprojectBoxes; ++i) {
        ControlState& box = form[BoxName(i)];
        box.visible = i <= g_SubprojectCount;
        box.caption = box.visible ? Trim(g_Subprojects[static_cast<size_t>(i)].Name) : "";
        box.checked = exporting && i == g_CurrentSubproject;
    }
}

void ExportOrDeleteSelectedSubprojects()
{
    const bool exporting = IsExportMode();
    const std::vector<bool> ticked = TickedSubprojects();
    if (std::string refusal = ChoiceRefusal(ticked, exporting); !refusal.empty()) {
        Warn(refusal);
        return;
    }
    // The export replaces the open project: its unsaved edits are offered a save first.
    if (exporting && !SettleChangesBeforeReplacing()) return;
    WriteAndReadBack(ticked, exporting);
    HideProgressWindow();
    ShowProjectWindows();
    SetEveryExportFlag();
}

void ChoiceWindowButtonClick(int index)
{
    if (index == kContinueIndex) ExportOrDeleteSelectedSubprojects();
    HideChildWindow(kExportForm);
    ResetSaveMode();
    for (const char* window : kProjectWindows)
        if (Form(window).visible) Form(window).enabled = true;
    CurrentServices().Yield();
}

void RegisterExportWindow()
{
    RegisterFormDesign(kExportForm, DesignExportWindow);
    SetEventHandler(kExportForm, kChoiceButton, EventKind::Click,
                    [](ControlEvent& e) { ChoiceWindowButtonClick(e.index); });
    // Closed by its frame: the held windows are released, the save mode reset.
    SetEventHandler(kExportForm, "", EventKind::Unload, [](ControlEvent&) { ResetSaveMode(); });
    SetEventHandler(kMainForm, "m1_ExportSubProjects", EventKind::Click, [](ControlEvent&) { ExportSubprojectsDialog(); });
    SetEventHandler(kMainForm, "m1_DeleteSubproject", EventKind::Click, [](ControlEvent&) { DeleteSubprojectsDialog(); });
    SetEventHandler(kMainForm, "m1_ImportProject", EventKind::Click, [](ControlEvent&) { ImportProjectFile(); });
}

}  // namespace tw
