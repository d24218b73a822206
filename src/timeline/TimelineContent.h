// What the Timeline window F_Timeline2 shows: tasks, resources or resources by task.
#pragma once

namespace tw {

// Sets the Timeline window's content to the tasks and redraws it.
void ShowTimelineTasks();

}  // namespace tw
