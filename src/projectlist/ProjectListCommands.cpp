#include "projectlist/ProjectListCommands.h"

#include "app/Startup.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Services.h"
#include "store/Workspace.h"

namespace tw {

void ExitFromProjectList()
{
    if (g_ProjectDirty != 0) {
        int answer = ShowMessage("Save Changes to " + Trim(g_ProjectName), kYesNoCancel, "Save?");
        if (answer == kAnswerCancel) return;
    } else if (ShowMessage("Close Project and Exit Program?", kYesNo, "Exit?") != kAnswerYes) {
        return;
    }
    ExitProgram();
}

}  // namespace tw
