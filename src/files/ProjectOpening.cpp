#include "files/ProjectOpening.h"

#include "files/SubprojectMenus.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "store/Workspace.h"

namespace tw {

void ShowReadProject()
{
    UpdateViewControls(0);
    ShowTaskDetails(g_CurrentTask);
    RefreshWindowMenus();
}

}  // namespace tw
