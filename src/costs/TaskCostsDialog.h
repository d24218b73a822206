// The task-costs dialog F_TaskResources, as the main window's Cost commands open it.
#pragma once

namespace tw {

// Opens the dialog on g_CurrentTask with its caller disabled until it closes.
// Stand-in: the dialog is not built yet, so nothing opens and the caller stays usable.
void ShowTaskCostsDialog();

}  // namespace tw
