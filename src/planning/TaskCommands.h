// The task commands of the Planning View and the info bar that change the
// records and then redraw: the records are written by project/TaskOperations and
// project/TaskClipboard, the outline rows, the grid and the task panel follow here.
// Entry points: AddTask, AddTaskWithAutoLink, PasteTask, ToggleCurrentTaskImportant.
#pragma once

#include <string>

namespace tw {

// Adds a "New Task" of one day at the selected cell and makes it current. False
// when nothing was added: no selected cell, or the subproject already holds
// g_MaxTasks tasks (the user is told); callers then stop.
bool AddTask();
// Enter in the task-name box on an empty cell: adds a task named `name`, links
// it to the task on its left when g_AutoLinkCreation is on, selects the cell to
// the right. False when AddTask added nothing.
bool AddTaskWithAutoLink(const std::string& name);
// Adds a task built from the clipboard at the selected empty cell of the
// Planning View and makes it current, or says why it cannot.
void PasteTask();
// Flips the current task's Important flag, recalculates the whole project, shows
// the task again and routes the links; true when the task is now Important.
bool ToggleCurrentTaskImportant();

}  // namespace tw
