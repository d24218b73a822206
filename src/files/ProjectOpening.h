// What the windows show after a project file was read into the store: the
// reader rebuilds the model, the commands that read a file then call
// ShowReadProject.
#pragma once

namespace tw {

// The task controls start disabled, the task panel shows the current task and
// the window menus list the subprojects read.
void ShowReadProject();

}  // namespace tw
