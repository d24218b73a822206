/*
 * Carries out the Planning View's task commands. Each command lets TaskOperations or TaskClipboard
 * change the records first, stops at once when that refuses, and only then refreshes the outline
 * rows, grid or task panel. AddTaskWithAutoLink builds on AddTask and reads g_SelectedCell as
 * AddTask left it.
 */
#include "planning/TaskCommands.h"

#include "store/OutlineLookups.h"
#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningView.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "project/TaskClipboard.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

bool AddTask()
{
    if (!InsertTaskAtSelectedCell()) return false;
    RefreshOutlineRows();
    RenumberTasks();
    ShowTaskDetails(g_CurrentTask);
    StoreSubproject(g_CurrentSubproject);
    return true;
}

bool AddTaskWithAutoLink(const std::string& name)
{
    if (!AddTask()) return false;
    // Copied before the selection moves, so the new task's cell is still known when the selection
    // steps one column right below.
    GridCell cell = g_SelectedCell;
    int16_t left = FindTaskAtCell(cell.row, static_cast<int16_t>(cell.col - 1));
    TaskRecord task = GetTask(g_SubprojectFiles, g_CurrentTask);
    task.Name = FixedText(name, kTaskNameWidth);
    PutTask(g_SubprojectFiles, g_CurrentTask, task);
    if (g_AutoLinkCreation && left > 0) {
        TaskLinksRecord links = GetLinks(g_SubprojectFiles, g_CurrentTask);
        links.Slot[1] = left;
        PutLinks(g_SubprojectFiles, g_CurrentTask, links);
    }
    // SelectPlanningCell takes a position in the visible grid, so the scroll offsets are taken
    // off: column 5 with first visible column 2 selects visible column 4 (5 + 1 - 2).
    SelectPlanningCell(static_cast<int16_t>(cell.col + 1 - g_FirstVisibleCol),
                       static_cast<int16_t>(cell.row - g_FirstVisibleRow));
    return true;
}

void PasteTask()
{
    if (!PasteClipboardTask()) return;
    RefreshOutlineRows();
    RedrawPlanningGrid(0);
    ShowTaskDetails(g_CurrentTask);
}

bool ToggleCurrentTaskImportant()
{
    TaskRecord task = GetTask(g_SubprojectFiles, g_CurrentTask);
    // The flag holds -1 for set and 0 for clear, which is what the return value tests.
    task.Important = task.Important == -1 ? 0 : -1;
    PutTask(g_SubprojectFiles, g_CurrentTask, task);
    StoreSubproject(g_CurrentSubproject);
    int16_t token = 0;
    // The subproject is stored before the recalculation and loaded back after it, so the schedule
    // works on the flipped flag and the view shows the result.
    RecalculateSchedule(token);
    LoadSubproject(g_CurrentSubproject);
    ShowTaskDetails(g_CurrentTask);
    RouteTaskLinks();
    return task.Important == -1;
}

}  // namespace tw
