// Adding, clearing, deleting and renumbering the tasks of the edited subproject,
// keeping rows, display numbers and predecessor references consistent. Every
// routine works record by record on the work files; a task is its record number.
// Owns the options for new tasks (g_NewTasksAlap, g_AutoLinkCreation) and
// g_ProjectLastDate; keeps the notes window's task (g_NotesTask) on its record.
// Entry points: InsertTaskAtSelectedCell, RenumberTasks, DeleteTaskRecords (the
// commands that add a task and redraw live in planning/TaskCommands).
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern double g_ProjectLastDate;   // latest end date of the edited subproject (days since 1899-12-30)
extern int16_t g_NewTasksAlap;     // -1: new tasks are ALAP ("New Tasks are ALAP" on the ASAP/ALAP bar), 0 ASAP
extern int16_t g_AutoLinkCreation; // -1: a task added by Enter in the name box gets the task on its left as predecessor
// Record number of the task whose notes the notes window holds and saves into; 0 none.
// Set by whoever shows a task's notes; DeleteTaskRecords keeps it on the same task.

// Resets the globals above; called by InitializeGlobals.
void ResetTaskOperationState();

// Writes a "New Task" of one day at the selected cell and makes it current; the
// caller numbers and shows it. False when nothing was added: no selected cell,
// or the subproject already holds g_MaxTasks tasks (the user is told).
bool InsertTaskAtSelectedCell();
// Tells the user that the subproject holds g_MaxTasks tasks already.
void ReportTaskLimit();
// Makes sure the selected cell's row exists and has a level before a gesture puts a task there.
void PrepareOutlineRow();
// Level of the nearest row at or above `row` (record number) with a positive level; 1 if none.
int16_t RowGroupAtRow(int16_t row);
// Frees shared cells inside the grid (columns 0..99), numbers the tasks in outline
// order (row first, then column) and stores the subproject. Moves no record.
void RenumberTasks();
// Writes empty task, notes, links and assignment records at `task`.
void ClearTaskRecords(int16_t task);
// Removes `task`: references to it are emptied and those to later tasks shifted
// in both sets of work files, later records move down one, g_TaskCount drops by one.
void DeleteTaskRecords(int16_t task);
// Every predecessor reference to oldTask, in both sets, is made to point to newTask.
void RemoveTaskReferences(int16_t oldTask, int16_t newTask);
// The current task's percent complete, clamped to 0..100; nothing without a current task.
void SetTaskPercentComplete(int16_t percent);
// g_ProjectLastDate := the latest end date of the edited subproject (dates only).
void ComputeLatestTaskEnd();

}  // namespace tw
