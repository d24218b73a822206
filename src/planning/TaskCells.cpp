/*
 * Adds and deletes the task at the selected planning cell, or at the PERT cursor in the PERT view,
 * and adds a task to a row for the row-title panel. A delete runs fixed refusals first, then warns
 * when the task is named as a predecessor, within the subproject or by any subproject in the
 * store. It then asks about the row's title before removing the records, and refreshes the current
 * view. Time-sheet views hand both commands to their own add and delete.
 */
#include "planning/TaskCells.h"

#include "app/Translation.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "planning/OutlineRows.h"
#include "planning/PlanningGrid.h"
#include "planning/PlanningGridState.h"
#include "planning/RowTitles.h"
#include "planning/TaskCommands.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedule/TaskLinks.h"
#include "store/OutlineLookups.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

namespace tw {

namespace {

// Lines broken by a lone CR, as the program shows this question.
constexpr const char* kLinkedTaskQuestion = "Task is Predecessor to Other Tasks.\rContinue with Deletion?";

// Only the predecessor slots are searched; other slots of the links record are ignored.
bool NamesInPredecessorSlots(const TaskLinksRecord& links, int code)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot)
        if (links.Slot[static_cast<size_t>(slot)] == code) return true;
    return false;
}

// The PERT cursor counts from 1 and the planning cell from 0, so cursor row 3, column 2 becomes
// cell {2, 1}.
void TakePertCursorCell()
{
    if (g_CurrentView == "pert")
        g_SelectedCell = {static_cast<int16_t>(g_PertSelRow - 1), static_cast<int16_t>(g_PertSelCol - 1)};
}

// 0 when no task sits in the cell.
int16_t TaskAtSelectedCell() { return FindTaskAtCell(g_SelectedCell.row, g_SelectedCell.col); }

// Once the cell holds a task, the add/remove button offers removal.
void ShowTaskButtonsForTask()
{
    FormState& main = Form(kMainForm);
    main[kAddRemoveTaskButton].enabled = true;
    main[kAddRemoveTaskButton].caption = "-T";
    main[kInsertTaskButton].enabled = true;
}

// Returns false so that a refusal can be returned straight from MayDeleteTaskAt.
bool RefuseDelete(const char* text)
{
    ShowMessage(text, kOkOnly, "Error");
    return false;
}

// The refusals, in the order the program tests them; `task` becomes the task found.
bool MayDeleteTaskAt(int16_t& task)
{
    // Fewer than two also covers a project with no task.
    if (g_TaskCount < 2) return RefuseDelete("Cannot Delete Sole Task");
    bool firstCell = g_SelectedCell.row == 0 && g_SelectedCell.col == 0;
    if (firstCell || g_CurrentTask == 1) return RefuseDelete("Cannot Delete 1st Task In Project");
    task = TaskAtSelectedCell();
    if (task == 0) return RefuseDelete("No Task At This Location");
    // The selection and the current task can disagree (a drag, a PERT cursor):
    // the first task is protected by what was found, too.
    if (task == 1) return RefuseDelete("Cannot Delete 1st Task In Project");
    return true;
}

bool AnotherTaskInRow(int16_t task)
{
    int16_t row = GetTask(g_SubprojectFiles, task).Row;
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (t != task && GetTask(g_SubprojectFiles, t).Row == row) return true;
    return false;
}

// False on Cancel. Yes blanks the row record of the row the task leaves empty.
bool AskAboutRowTitle(int16_t task)
{
    // The question is asked only when the task is the last one in its row.
    if (AnotherTaskInRow(task)) return true;
    int answer = ShowMessage("Remove Label Info?", kYesNoCancel, "");
    if (answer == kAnswerCancel) return false;
    // Task rows count from 0 and label rows from 1. The row is read here, before DeleteTaskRecords
    // puts another task into this record.
    if (answer == kAnswerYes) ClearLabelRow(static_cast<int16_t>(GetTask(g_SubprojectFiles, task).Row + 1));
    return true;
}

void RefreshAfterDelete()
{
    UpdateViewControls(0);
    RenumberTasks();
    if (g_CurrentView == "entry") RedrawPlanningGrid(0);
    RefreshOutlineRows();
    if (g_CurrentView == "pert") {
        RouteTaskLinks();
        RedrawPertChart(0);
    }
}

}  // namespace

void AddTaskAtCell()
{
    TakePertCursorCell();
    if (IsTimeSheetView(g_CurrentView)) return AddTaskFromTimeSheet();
    if (TaskAtSelectedCell() > 0) {
        ShowMessage("Task Already Exists", kOkOnly, "Error");
        return;
    }
    // At the task limit nothing was added: the cell stays empty and its buttons stay.
    if (!AddTask()) {
        g_CurrentTask = TaskAtSelectedCell();
        return;
    }
    if (g_CurrentView == "entry") {
        RedrawPlanningGrid(0);
        UpdateViewControls(-1);
    }
    if (g_CurrentView == "pert") {
        RouteTaskLinks();
        RedrawPertChart(0);
    }
    ShowTaskButtonsForTask();
}

void DeleteTaskAtCell()
{
    TakePertCursorCell();
    if (IsTimeSheetView(g_CurrentView)) return DeleteTaskFromTimeSheet();
    int16_t task = 0;
    if (!MayDeleteTaskAt(task)) return;
    // Taken before the delete removes the links, and kept for the closing notice, which a task
    // that is only an interlock target does not get.
    bool predecessor = IsPredecessorOfAny(task);
    // Any answer but OK stops the delete.
    if ((IsInterlockTarget(task) || predecessor) && ShowMessage(kLinkedTaskQuestion, kOkCancel, "Warning") != kAnswerOk)
        return;
    if (!AskAboutRowTitle(task)) return;
    DeleteTaskRecords(task);
    // The deleted task's record now holds the next task: the current task is the cell's again.
    g_CurrentTask = TaskAtSelectedCell();
    RefreshAfterDelete();
    if (predecessor) ShowMessage("Links have been deleted.", kOkOnly, "");
}

bool AddTaskAtRow(int16_t row)
{
    g_SelectedCell = {row, 0};
    // At the task limit the row gets no task, and the current task becomes whatever the cell
    // holds.
    if (!AddTask()) {
        g_CurrentTask = TaskAtSelectedCell();
        return false;
    }
    // The new task is read as record g_TaskCount.
    TaskRecord task = GetTask(g_SubprojectFiles, g_TaskCount);
    // Links are routed before the cell is painted with the route at that cell; only this cell is
    // repainted, not the whole grid.
    RouteTaskLinks();
    g_CurrentTask = g_TaskCount;
    PaintGridCell(static_cast<int16_t>(1 - g_FirstVisibleCol), static_cast<int16_t>(row + 1 - g_FirstVisibleRow), task,
                  RouteCellAt(1, row + 1), true);
    UpdateViewControls(-1);
    ShowTaskButtonsForTask();
    return true;
}

bool IsPredecessorOfAny(int16_t task)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (NamesInPredecessorSlots(GetLinks(g_SubprojectFiles, t), task)) return true;
    return false;
}

bool IsInterlockTarget(int16_t task)
{
    // The store names a task by kStoreBlock times its subproject plus its number, so task 7 of
    // subproject 2 is 2 * kStoreBlock + 7. The search covers every subproject's records in the
    // store, the current one included.
    int code = kStoreBlock * g_CurrentSubproject + task;
    for (int s = 1; s <= g_SubprojectCount; ++s)
        for (int i = 1; i <= g_Subprojects[static_cast<size_t>(s)].TaskCount; ++i)
            if (NamesInPredecessorSlots(GetLinks(g_StoreFiles, StoreRecord(s, i)), code)) return true;
    return false;
}

}  // namespace tw
