// The default project "Project 1" with the row "Start Project" and the task
// "First Task", built at start-up and by New.
#pragma once

namespace tw {

void CreateDefaultProject();

}  // namespace tw
