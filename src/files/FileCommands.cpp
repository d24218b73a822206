#include "files/FileCommands.h"

#include "app/CommonHelpers.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "store/BackupArchives.h"
#include "store/Paging.h"
#include "store/ProjectFileReader.h"
#include "store/ProjectFileWriter.h"
#include "store/TaskDetails.h"
#include "store/Workspace.h"

namespace tw {

std::string g_CommandLineFile;
int16_t g_IndicateFileInUse = 0;
int16_t g_FileInUseMarked = 0;

namespace {

constexpr const char* kProjectFilter = "Project Files (*.prm)|*.prm|All Files (*.*)|*.*";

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
}

}  // namespace

void LoadHistoryFile() {}
void RefreshHistoryMenus() {}
void RefreshWindowMenus() {}

void ShowProjectSummary()
{
    FormState& main = Form("F_MAIN1");
    main.enabled = false;
    main.visible = false;
    FormState& summary = Form("F_Summary");
    summary.caption = "Project Summary";
    std::vector<std::string> rows;
    for (int row = 1; row <= g_SubprojectCount; ++row) {
        int slot = g_ListOrder[row];
        std::string title = Trim(g_ProjectSummaries[slot].Title);
        rows.push_back(title.empty() ? Trim(g_Subprojects[slot].Name) : title);
    }
    summary["MSFlexGrid1"].items = rows;
    summary.visible = true;
}

void OpenProjectFile()
{
    if (!g_CommandLineFile.empty()) {
        OpenProjectPath(g_CommandLineFile);
        return;
    }
    if (IsBusy()) return;
    FlushNotesWindow();
    if (g_ProjectDirty != 0 && ShowMessage("Save Changes to " + Trim(g_ProjectName), kYesNo, "Save?") == kAnswerYes)
        SaveProjectFile();
    std::string path = CurrentServices().OpenFileDialog("Open Project", kProjectFilter, g_ProjectDir);
    if (!path.empty()) OpenProjectPath(path);
}

void SaveProjectFile()
{
    if (IsBusy()) return;
    StoreSubproject(g_CurrentSubproject);
    std::string path = g_ProjectDir + g_FileName + ".prm";
    std::string error = WriteProjectFile(path);
    if (!error.empty()) {
        ShowMessage(error, kOkOnly, "Error");
        return;
    }
    g_ProjectDirty = 0;
    BackupProject(2);
}

void SetFileInUseMarker(const std::string&, int16_t) {}

}  // namespace tw
