// Inserting and deleting tasks and outline items from the Timeline window's
// grid (the pop-up m2a_PopUp2 of the "Item #" column), working on the work
// files of the edited subproject and ending in a redraw of the window.
// An outline item is a labelled outline row; the grid shows it as a row of
// kind "comment". Entry points: InsertTimelineTask, InsertTimelineOutlineItem,
// DeleteTimelineTask, DeleteTimelineTaskGroup, CheckTaskInsertPoint,
// FindEnclosingOutlineItem.
#pragma once

#include "store/Records.h"

#include <cstdint>
#include <string>

namespace tw {

// Before grid row `row`: the refusal text ("" when a task may go there) and the
// number of consecutive task rows that start at the row (0 below the last row).
struct TaskInsertPoint {
    std::string refusal;
    int16_t taskRows = 0;
};
TaskInsertPoint CheckTaskInsertPoint(int row);
// The level of the nearest outline item above grid row `row`; 1 when there is none.
int16_t FindEnclosingOutlineItem(int row);

// A "New Task" of one day before the grid's current row (appended below the
// last row when the current row lies below it), in the outline row of the row
// above; it takes over the predecessors of the task it is put before and
// becomes that task's only predecessor. Afterwards g_CurrentTask is the new
// task, or g_MaxTasks when the subproject already holds that many.
void InsertTimelineTask();
// A "New Outline Item" before the selected outline item, or below the last row,
// with a first task under it.
void InsertTimelineOutlineItem();
// Deletes the task of the current row with every link to it, after a warning
// when other tasks depend on it.
void DeleteTimelineTask();
// Deletes the outline item of the current row when no task lies in its row.
void DeleteTimelineTaskGroup();

// ---- shared with the new-task drag on the chart ----
// The task limit notice ("Cannot Add More Tasks." ...) when the subproject is
// full; then g_CurrentTask is g_MaxTasks and true is returned.
bool RefuseAtTaskLimit();
// A notice when a task would lie right of the grid's last column (99).
bool RefusePastLastColumn(int col);
// "New Task" at an outline cell with the options for new tasks (critical when
// all tasks are marked critical, ALAP when new tasks are ALAP); dates are the caller's.
TaskRecord NewTimelineTaskFields(int16_t row, int16_t col);
// Appends the task as record g_TaskCount + 1 (blank notes, no predecessors) and makes it current.
void AppendTimelineTask(const TaskRecord& fields);
// Marks the project changed, renumbers, shows and stores the new task, then the
// automatic repositioning.
void FinishTimelineTaskInsert();

void RegisterTimelineInsertDelete();

}  // namespace tw
