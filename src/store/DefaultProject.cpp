/*
 * Resets the current project to a one-task default and writes its task and outline row to both the
 * subproject files and the store files.
 */
#include "store/DefaultProject.h"

#include "app/ProgramFolder.h"
#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

void CreateDefaultProject()
{
    g_ProjectName = "new_proj";
    g_ProjectDir = g_ProgramFolder + "/";
    g_TaskCount = 1;
    TaskRecord task;
    task.Number = 1;
    task.Name = FixedText("First Task", kTaskNameWidth);
    task.StartDate = g_DefaultStartDate;
    task.EndDate = g_DefaultStartDate;
    task.EndSlot = 31;
    task.DurationDays = 1;
    task.Asap = -1;
    PutTask(g_SubprojectFiles, 1, task);
    OutlineRowRecord row;
    row.Level = 1;
    row.Label = FixedText("Start Project", kRowLabelWidth);
    PutRow(g_SubprojectFiles, 1, row);
    PutTask(g_StoreFiles, StoreRecord(1, 1), task);
    PutRow(g_StoreFiles, StoreRecord(1, 1), row);
    // The flag is cleared after the writes, so the fresh project counts as having no unsaved
    // changes.
    g_ProjectDirty = 0;
}

}  // namespace tw
