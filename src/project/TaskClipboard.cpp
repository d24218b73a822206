/*
 * Copies one task of the edited subproject (its record, notes, links and assignments) into
 * g_ClipboardTask and pastes it as a new task at the selected empty cell of the outline view.
 * CopyTask must run first: it sets g_TaskOnClipboard, which CanPasteHere checks before anything is
 * written. The paste keeps the copy's notes and assignments but gives it empty links, then updates
 * the rows in use and renumbers the tasks.
 */
#include "project/TaskClipboard.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "platform/Services.h"
#include "store/OutlineLookups.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

// Holds the last copied task until ResetTaskClipboard clears it; its links are copied but never
// pasted.
TaskBundleRecord g_ClipboardTask;

namespace {

void ShowNote(const std::string& prompt) { ShowMessage(prompt, kOkOnly, "Note"); }

// Each refusal tells the user why, in this order; no selected row is silent.
bool CanPasteHere()
{
    if (g_TaskOnClipboard == 0) {
        ShowNote("No Task Selected to Copy!");
        return false;
    }
    if (LowerCase(g_CurrentView) != "entry") {
        ShowNote("Can Only Paste Task in Outline View");
        return false;
    }
    if (FindTaskAtCell(g_SelectedCell.row, g_SelectedCell.col) > 0) {
        ShowNote("Cannot Write a Task Over Existing Task");
        return false;
    }
    if (g_SelectedCell.row < 0) return false;
    // Checked before the count is raised, so a paste can bring the project up to g_MaxTasks and no
    // further.
    if (g_TaskCount >= g_MaxTasks) {
        ShowNote("Cannot Add More Tasks to this Project");
        return false;
    }
    return true;
}

// The copied name, dates and whole duration, and the copy's ASAP/ALAP choice;
// progress, importance and the critical and late marks start afresh.
TaskRecord PastedTask()
{
    const TaskRecord& copied = g_ClipboardTask.task;
    TaskRecord task;
    task.Name = copied.Name;
    task.Row = g_SelectedCell.row;
    task.Col = g_SelectedCell.col;
    task.StartDate = copied.StartDate;
    task.StartSlot = copied.StartSlot;
    task.EndDate = copied.EndDate;
    task.EndSlot = copied.EndSlot;
    task.DurationDays = copied.DurationDays;
    task.DurationSlots = copied.DurationSlots;
    task.Asap = copied.Asap;
    return task;
}

}  // namespace

void ResetTaskClipboard() { g_ClipboardTask = TaskBundleRecord{}; }

void CopyTask()
{
    if (g_CurrentTask <= 0 || g_CurrentTask > g_TaskCount) {
        ShowMessage("No Task Selected!", kOkOnly, "Error");
        return;
    }
    g_ClipboardTask.task = GetTask(g_SubprojectFiles, g_CurrentTask);
    g_ClipboardTask.notes = GetNotes(g_SubprojectFiles, g_CurrentTask);
    g_ClipboardTask.links = GetLinks(g_SubprojectFiles, g_CurrentTask);
    g_ClipboardTask.assignments = GetTaskResources(g_SubprojectFiles, g_CurrentTask);
    // Any nonzero value passes CanPasteHere's first check.
    g_TaskOnClipboard = -1;
}

bool PasteClipboardTask()
{
    if (!CanPasteHere()) return false;
    PrepareOutlineRow();
    // The pasted task takes the next number (with 12 tasks it becomes task 13) and the current
    // task; its records are cleared first so nothing earlier left at that number stays.
    ++g_TaskCount;
    g_CurrentTask = g_TaskCount;
    ClearTaskRecords(g_TaskCount);
    PutTask(g_SubprojectFiles, g_TaskCount, PastedTask());
    PutNotes(g_SubprojectFiles, g_CurrentTask, g_ClipboardTask.notes);
    // The copied predecessors are not carried over.
    PutLinks(g_SubprojectFiles, g_TaskCount, TaskLinksRecord{});
    PutTaskResources(g_SubprojectFiles, g_TaskCount, g_ClipboardTask.assignments);
    UpdateRowsInUse();
    RenumberTasks();
    return true;
}

}  // namespace tw
