// The task clipboard: one whole task (record, notes, links, assignments) copied
// from the edited subproject and pasted as a new task into an empty cell of the
// Planning View, in the same or another subproject. Owns g_ClipboardTask; the
// flag g_TaskOnClipboard lives with the workspace. Entry points: CopyTask, PasteClipboardTask.
#pragma once

#include "store/Records.h"

namespace tw {

struct TaskBundleRecord {
    TaskRecord task;
    TaskNotesRecord notes;
    TaskLinksRecord links;
    TaskResourceRecord assignments;
};

extern TaskBundleRecord g_ClipboardTask;   // the last copied task; valid while g_TaskOnClipboard is -1

// Empties the clipboard; called by InitializeGlobals.
void ResetTaskClipboard();

// Copies g_CurrentTask into g_ClipboardTask, or says that no task is selected.
void CopyTask();
// Writes a task built from the clipboard at the selected empty cell of the
// Planning View, makes it current and numbers the tasks; the caller redraws.
// False, after saying why, when it cannot. The predecessors are not pasted;
// the percent complete and the assignments are.
bool PasteClipboardTask();

}  // namespace tw
