#include "projectlist/ProjectListCommands.h"

#include "app/Startup.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "files/FileCommands.h"
#include "platform/Services.h"
#include "store/TaskDetails.h"
#include "store/Workspace.h"

namespace tw {

namespace {

void ClearFileInUseMark() { SetFileInUseMarker(g_ProjectDir + g_FileName + "." + g_FileExt, 0); }

// True when the program may end. The mark is cleared before the save, so the
// saved file carries none; a save that failed has said why, and leaving then
// would lose the changes.
bool SettleProjectBeforeLeaving()
{
    if (g_ProjectDirty == 0) {
        if (ShowMessage("Close Project and Exit Program?", kYesNo, "Exit?") != kAnswerYes) return false;
        ClearFileInUseMark();
        return true;
    }
    int answer = ShowMessage("Save Changes to " + Trim(g_ProjectName), kYesNoCancel, "Save?");
    if (answer == kAnswerCancel) return false;
    ClearFileInUseMark();
    if (answer == kAnswerNo) return true;
    SaveProjectFile();
    return g_ProjectDirty == 0;
}

}  // namespace

void ExitFromProjectList()
{
    FlushNotesWindow();
    if (SettleProjectBeforeLeaving()) ExitProgram();
}

}  // namespace tw
