#include "files/ProjectOpening.h"

#include "start/OptionChecks.h"
#include "files/SubprojectMenus.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PendingNotes.h"
#include "project/ProjectFileReader.h"
#include "store/Workspace.h"

namespace tw {

std::string ReadProjectFileForWindows(const std::string& path, int16_t firstSlot)
{
    std::string error = ReadProjectFile(path, firstSlot, [firstSlot] {
        if (firstSlot > 0) FlushNotesWindow();
        ForgetNotesTask();
    });
    if (error.empty() && g_FileOpenFailed == 0) ShowDurationUnit();
    return error;
}

std::string ReadWorkingCopyForWindows(const std::string& path)
{
    g_ReadingWorkingCopy = -1;
    std::string error = ReadProjectFileForWindows(path, 0);
    g_ReadingWorkingCopy = 0;
    return error;
}

void ShowReadProject()
{
    UpdateViewControls(0);
    ShowTaskDetails(g_CurrentTask);
    RefreshWindowMenus();
}

}  // namespace tw
