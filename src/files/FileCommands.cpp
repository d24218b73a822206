#include "files/FileCommands.h"

#include "app/CommonHelpers.h"
#include "app/Startup.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "files/WindowHandOver.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectListDisplay.h"
#include "store/BackupArchives.h"
#include "store/DefaultProject.h"
#include "store/Paging.h"
#include "store/ProjectFileReader.h"
#include "store/ProjectFileWriter.h"
#include "store/TaskDetails.h"
#include "store/Workspace.h"
#include "timeline/TimelineWindow.h"

namespace tw {

std::string g_CommandLineFile;
int16_t g_IndicateFileInUse = 0;
int16_t g_FileInUseMarked = 0;
int16_t g_ExitCancelled = 0;

namespace {

constexpr const char* kProjectFilter = "Project Files (*.prm)|*.prm|All Files (*.*)|*.*";
constexpr const char* kSaveAsFilter = "Project Files (.prm)|*.PRM";

struct ProjectIdentity {
    std::string folder, fileName, projectName, extension;
};

ProjectIdentity CurrentIdentity() { return {g_ProjectDir, g_FileName, g_ProjectName, g_FileExt}; }

void SetIdentity(const ProjectIdentity& identity)
{
    g_ProjectDir = identity.folder;
    g_FileName = identity.fileName;
    g_ProjectName = identity.projectName;
    g_FileExt = identity.extension;
}

std::string OpenFilePath() { return g_ProjectDir + g_FileName + "." + g_FileExt; }

// Opens a project file in place of the open project; a refused file leaves
// the open project and its name as they were.
void OpenProjectPath(const std::string& path)
{
    FileSpecRecord fileSpec = ValidateFileName(path);
    if (fileSpec.Status.substr(0, 5) == "Error") {
        ShowMessage(fileSpec.Status, kOkOnly, "Error");
        return;
    }
    ProjectIdentity before = CurrentIdentity();
    SetIdentity({fileSpec.Folder, fileSpec.Name, fileSpec.Name, fileSpec.Extension});
    std::string error = ReadProjectFile(path, 0);
    if (!error.empty() || g_FileOpenFailed != 0) {
        SetIdentity(before);
        if (!error.empty()) ShowMessage(error, kOkOnly, "Error");
        return;
    }
    g_ProjectDirty = 0;
    BackupProject(1);
    ShowProjectSummary();
}

// "Save Changes to <name> ?": the answer code.
int AskToSaveChanges() { return ShowMessage("Save Changes to " + g_ProjectName + " ?", kYesNoCancel, "Save?"); }

void StartNewProject(bool resetOrder)
{
    g_CurrentSubproject = g_SubprojectCount = 1;
    g_Subprojects[1].Name = FixedText("Project 1", kSubprojectNameWidth);
    RefreshWindowMenus();
    NewProjectCommand();
    if (resetOrder) ResetProjectOrder();
    ShowProjectSummary();
}

}  // namespace

void LoadHistoryFile() {}
void RefreshHistoryMenus() {}
void RefreshWindowMenus() {}

void OpenProjectFile()
{
    if (!g_CommandLineFile.empty()) {
        OpenProjectPath(g_CommandLineFile);
        return;
    }
    if (IsBusy()) return;
    FlushNotesWindow();
    if (g_ProjectDirty != 0) {
        int answer = AskToSaveChanges();
        if (answer == kAnswerCancel) return;
        if (answer == kAnswerYes) SaveProjectFile();
        // A save that failed or whose name dialog was cancelled keeps the project open.
        if (answer == kAnswerYes && g_ProjectDirty != 0) return;
    }
    SetFileInUseMarker(OpenFilePath(), 0);
    std::string path = CurrentServices().OpenFileDialog("Open Project", kProjectFilter, g_ProjectDir);
    if (!path.empty()) OpenProjectPath(path);
}

void SaveProjectFile()
{
    if (IsBusy()) return;
    if (g_ProjectName == "new_proj") {
        SaveProjectAs();
        return;
    }
    StoreSubproject(g_CurrentSubproject);
    std::string error = WriteProjectFile(g_ProjectDir + g_FileName + ".prm");
    if (!error.empty()) {
        ShowMessage(error, kOkOnly, "Error");
        return;
    }
    g_ProjectDirty = 0;
    BackupProject(2);
}

void SaveProjectAs()
{
    if (IsBusy()) return;
    std::string path =
        CurrentServices().SaveFileDialog("Save Project As", kSaveAsFilter, g_ProjectDir, g_ProjectName + ".prm");
    if (path.empty()) return;
    FileSpecRecord fileSpec = ValidateFileName(path);
    if (fileSpec.Status.substr(0, 5) == "Error" || fileSpec.Name.empty()) {
        ShowMessage("Invalid Filename", kOkOnly, "");
        return;
    }
    ProjectIdentity before = CurrentIdentity();
    SetIdentity({fileSpec.Folder, fileSpec.Name, fileSpec.Name, "prm"});
    std::string error = WriteProjectFile(g_ProjectDir + g_FileName + ".prm");
    if (!error.empty()) {
        SetIdentity(before);
        ShowMessage(error, kOkOnly, "Error");
        return;
    }
    g_ProjectDirty = 0;
    BackupProject(2);
    ShowSummaryCaption();
}

void NewProjectFromList()
{
    if (IsBusy()) return;
    FlushNotesWindow();
    if (g_ProjectDirty == 0) {
        StartNewProject(false);
        return;
    }
    int answer = AskToSaveChanges();
    if (answer == kAnswerCancel) return;
    if (answer == kAnswerYes && !SaveProjectBeforeExit()) return;
    g_ScheduleOrder[1][2] = 0;   // the schedule pass builds its visiting order afresh
    StartNewProject(true);
}

bool SaveProjectBeforeExit()
{
    std::string error = WriteProjectFile(g_ProjectDir + g_ProjectName + ".prm");
    if (!error.empty()) {
        ShowMessage(error, kOkOnly, "Error");
        return false;
    }
    ShowMessage("Project Saved to File\r\n" + g_ProjectName, kOkOnly, "");
    return true;
}

void ExitFromSummary()
{
    if (IsBusy()) return;
    FlushNotesWindow();
    // Every changed project is asked about, the default one too: its edits would be lost.
    int answer = g_ProjectDirty != 0 ? AskToSaveChanges() : kAnswerNo;
    if (answer == kAnswerCancel) return;
    SetFileInUseMarker(OpenFilePath(), 0);
    if (answer == kAnswerYes && !SaveProjectBeforeExit()) {
        SetFileInUseMarker(OpenFilePath(), -1);
        return;
    }
    ExitProgram();
}

void ExitFromMainWindow()
{
    if (IsBusy()) return;
    g_ExitCancelled = 0;
    FlushNotesWindow();
    int answer = g_ProjectDirty != 0 ? AskToSaveChanges() : kAnswerNo;
    if (answer != kAnswerCancel) {
        SetFileInUseMarker(OpenFilePath(), 0);
        if (answer != kAnswerYes || SaveProjectBeforeExit()) {
            if (g_ProjectName != "new_proj") BackupProject(3);
            ExitProgram();
            return;
        }
        SetFileInUseMarker(OpenFilePath(), -1);
    }
    // Cancelled, or the project could not be written: the Timeline window stays.
    Form("F_Timeline2").visible = true;
    RedrawTimeline();
    g_ExitCancelled = -1;
}

void SetFileInUseMarker(const std::string&, int16_t) {}

void OpenRecentProject(int) {}
void OpenReportGenerator() {}
void ShowHelpContents() {}

}  // namespace tw
