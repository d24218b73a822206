/*
 * Inserts and deletes tasks and outline items from the Timeline window's grid. It reads the grid's
 * row table (g_TimelineRows) and writes task, link and outline-row records of g_SubprojectFiles. A
 * task insert checks the insert point, shifts the later tasks of the same outline row one column
 * right, appends the new task as the last record and hands it the predecessors of the task it goes
 * before. An outline insert writes the row record, then adds a first task through
 * InsertTimelineTask. A completed change ends with RedrawTimeline; RegisterTimelineInsertDelete
 * binds the pop-up menu handlers.
 */
#include "timeline/TimelineInsertDelete.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/WorkingTime.h"
#include "mainwindow/TaskDetails.h"
#include "planning/DurationEntry.h"
#include "planning/OutlineRows.h"
#include "planning/RowTitles.h"
#include "planning/TaskCells.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedulewindows/AutoReposition.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/TaskSafetyCopy.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineWindow.h"
#include "timeline/TimelineWindowState.h"

#include <algorithm>
#include <vector>

namespace tw {

namespace {

constexpr const char* kTopRowRefusal = "Cannot Insert Task at Top Row";
constexpr const char* kOnlyTask = "Cannot Delete Only Task In Project";
constexpr const char* kFirstTask = "Cannot Delete 1st Task In Project";
constexpr const char* kPredecessorWarning = "Task is Predecessor to Other Tasks.\rContinue with Deletion?";
constexpr const char* kLinksDeleted = "Links have been deleted.";
constexpr const char* kFirstGroup = "Cannot Delete First Task Group In Project";
constexpr const char* kGroupHasTasks =
    "All tasks in this Task Group must be deleted\r\nbefore the task group itself can be deleted.";
constexpr const char* kNewTaskName = "New Task";
constexpr const char* kNewItemLabel = "New Outline Item";
constexpr int16_t kLastGridColumn = 99;

// The grid state whose `row` is the selected grid row that every entry point acts on.
GridState& TaskGrid() { return Form(kTimelineForm)[kTimelineGrid].grid; }

// Row 0, the heading, stands for any row outside the table: no task, no kind.
const TimelineRowRecord& RowRecord(int row)
{
    // Bounded by the table's size rather than g_TimelineRowCount, so indexing is kept within the
    // vector.
    if (row < 1 || row >= static_cast<int>(g_TimelineRows.size())) return g_TimelineRows[0];
    return g_TimelineRows[static_cast<size_t>(row)];
}

// Also bounded by g_TimelineRowCount, so rows that are built but past the count never match a
// kind.
bool IsKind(int row, const char* kind) { return row >= 1 && row <= g_TimelineRowCount && RowRecord(row).Kind == kind; }

// The limit notices all read as the task limit does: what cannot be added, then the limit.
void ShowLimitNotice(const std::string& what, int limit)
{
    // For example, RefusePastLastColumn passes "Tasks In This Row" and 100, giving "Cannot Add
    // More Tasks In This Row." followed by "100 is Max Supported."
    ShowMessage("Cannot Add More " + what + ".\r\n" + Str(limit) + " is Max Supported.", kOkOnly, "Notice");
}

// Selects the whole edit box text, so the next typing replaces it.
void SelectEditText()
{
    ControlState& box = Form(kTimelineForm)[kTimelineEditBox];
    box.selStart = 0;
    box.selLength = static_cast<int>(box.text.size());
}

// The tasks of rows first .. first + count - 1 that lie in outline row `outlineRow`:
// those the new task is put before within its own row.
std::vector<int16_t> TasksToShift(int first, int count, int16_t outlineRow)
{
    // The rows are the consecutive task rows counted by CheckTaskInsertPoint; tasks with an
    // out-of-range number or another outline row are left where they are.
    std::vector<int16_t> tasks;
    for (int r = first; r < first + count; ++r) {
        int16_t task = static_cast<int16_t>(RowRecord(r).Task);
        if (task >= 1 && task <= g_TaskCount && GetTask(g_SubprojectFiles, task).Row == outlineRow) tasks.push_back(task);
    }
    return tasks;
}

bool RefuseCrowdedRow(int16_t col, const std::vector<int16_t>& shifted)
{
    // The rightmost column after the insert is the larger of the new task's column and each
    // shifted task's column + 1. For example, a new task at column 3 with shifted tasks up to
    // column 99 reaches 100 and is refused.
    int16_t last = col;
    for (int16_t task : shifted) last = std::max<int16_t>(last, static_cast<int16_t>(GetTask(g_SubprojectFiles, task).Col + 1));
    return RefusePastLastColumn(last);
}

void ShiftRight(const std::vector<int16_t>& tasks)
{
    for (int16_t task : tasks) {
        TaskRecord record = GetTask(g_SubprojectFiles, task);
        ++record.Col;
        PutTask(g_SubprojectFiles, task, record);
    }
}

// The new task takes over the predecessors of the task it is put before and
// becomes that task's only one.
void TakeOverPredecessors(int16_t successor, int16_t newTask)
{
    // Slots 1 to 5 are copied to the new task. Only when the successor had a predecessor is it
    // relinked to the new task alone; otherwise it keeps no predecessor and the new task is not
    // linked to it.
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, successor);
    TaskLinksRecord taken;
    bool any = false;
    for (int slot = 1; slot <= 5; ++slot) {
        taken.Slot[static_cast<size_t>(slot)] = links.Slot[static_cast<size_t>(slot)];
        any = any || links.Slot[static_cast<size_t>(slot)] > 0;
    }
    if (any) {
        links.Slot[1] = newTask;
        for (int slot = 2; slot <= 5; ++slot) links.Slot[static_cast<size_t>(slot)] = 0;
    }
    PutLinks(g_SubprojectFiles, newTask, taken);
    PutLinks(g_SubprojectFiles, successor, links);
}

// After links were emptied: successors move to their dates without the removed
// task, with the task safety copy put back when the schedule cannot be computed.
void RescheduleAfterUnlinking()
{
    // The edited subproject goes to the store before the safety copy and the recalculation, and is
    // loaded back afterwards; when BackupTasks returns false, neither the recalculation nor the
    // reload runs.
    StoreSubproject(g_CurrentSubproject);
    if (!BackupTasks()) return;
    int16_t token = 0;
    if (!RecalculateSchedule(token)) RestoreTasks();
    LoadSubproject(g_CurrentSubproject);
}

bool AnyTaskInOutlineRow(int16_t row)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (GetTask(g_SubprojectFiles, t).Row == row) return true;
    return false;
}

// Every task on outline row `from` or below moves by `change`. Group deletion calls it only after
// AnyTaskInOutlineRow(from) is false, so with -1 no task falls into the row above.
void MoveTasksFromOutlineRow(int16_t from, int change)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        TaskRecord record = GetTask(g_SubprojectFiles, t);
        if (record.Row < from) continue;
        record.Row = static_cast<int16_t>(record.Row + change);
        PutTask(g_SubprojectFiles, t, record);
    }
}

// An outline item more would pass the last outline row, or push a task past it.
bool RefuseAtRowLimit(bool movesTasksDown)
{
    // Task rows count from 0 while outline records count from 1, so a task on row g_MaxGridRows -
    // 1 is in the last record; moving it down would pass the limit.
    bool full = g_RowsInUse >= g_MaxGridRows;
    for (int16_t t = 1; t <= g_TaskCount && movesTasksDown && !full; ++t)
        full = GetTask(g_SubprojectFiles, t).Row >= g_MaxGridRows - 1;
    if (full) ShowLimitNotice("Outline Items", g_MaxGridRows);
    return full;
}

void WriteOutlineItem(int16_t record, int16_t level)
{
    OutlineRowRecord item;
    item.Level = level;
    item.Label = FixedText(kNewItemLabel, kRowLabelWidth);
    PutRow(g_SubprojectFiles, record, item);
}

void AppendOutlineItem(int& row)
{
    // The row is set to one past the last, and the level comes from the nearest outline item above
    // it.
    row = g_TimelineRowCount + 1;
    int16_t level = FindEnclosingOutlineItem(row);
    if (RefuseAtRowLimit(false)) return;
    ++g_RowsInUse;
    WriteOutlineItem(g_RowsInUse, level);
    RedrawTimeline();
    // InsertTimelineTask reads this grid row after the redraw, so the first task goes under the
    // new item.
    SetGridRow(kTimelineForm, kTimelineGrid, row + 2);
    CurrentServices().Yield();
    InsertTimelineTask();
}

// The new item takes the selected item's outline row; that item, the rows below
// it and their tasks move one row down. The row table still shows the rows as
// they were, so the first task goes into the new item's row at column 0.
void InsertOutlineItemBefore(int row)
{
    if (RefuseAtRowLimit(true)) return;
    // Grid rows hold 0-based outline rows; the record is one higher, as in
    // FindEnclosingOutlineItem.
    const int16_t record = static_cast<int16_t>(RowRecord(row).Row + 1);
    const int16_t level = FindEnclosingOutlineItem(row);
    // Copies from the last record down to `record` so no record is overwritten before it is
    // copied. For example, with 5 in use and record 3: 5→6, 4→5, 3→4, then record 3 is rewritten.
    for (int16_t i = g_RowsInUse; i >= record; --i) PutRow(g_SubprojectFiles, i + 1, GetRow(g_SubprojectFiles, i));
    WriteOutlineItem(record, level);
    ++g_RowsInUse;
    // Only tasks shown below the selected item move; its own row held no tasks of the new row.
    for (int r = row + 1; r <= g_TimelineRowCount; ++r) {
        if (!IsKind(r, "task")) continue;
        TaskRecord task = GetTask(g_SubprojectFiles, static_cast<int16_t>(RowRecord(r).Task));
        ++task.Row;
        PutTask(g_SubprojectFiles, static_cast<int16_t>(RowRecord(r).Task), task);
    }
    // With row + 1, the old item becomes the "row above": column 0, outline row the new item's.
    // The old item's tasks now have Row one higher, so TasksToShift shifts none of them.
    SetGridRow(kTimelineForm, kTimelineGrid, row + 1);
    CurrentServices().Yield();
    InsertTimelineTask();
}

// Outline items nested under the deleted one come up one level, up to the first
// item that is not deeper than it.
void LiftNestedItems(int row, int16_t level)
{
    // Task rows are skipped; the scan stops at the first outline item no deeper than the deleted
    // one.
    for (int r = row + 1; r <= g_TimelineRowCount; ++r) {
        if (!IsKind(r, "comment")) continue;
        int16_t record = static_cast<int16_t>(RowRecord(r).Row + 1);
        OutlineRowRecord item = GetRow(g_SubprojectFiles, record);
        if (item.Level <= level) return;
        --item.Level;
        PutRow(g_SubprojectFiles, record, item);
    }
}

}  // namespace

TaskInsertPoint CheckTaskInsertPoint(int row)
{
    // Row 1 is refused; a row past the last gives no refusal and 0 task rows, that is, an append.
    if (row == 1) return {kTopRowRefusal, 0};
    TaskInsertPoint point;
    if (row > g_TimelineRowCount) return point;
    // Counts until the first non-task row. For example, with task rows 4 and 5 and an outline item
    // at 6, row 4 gives 2.
    for (int r = row; r <= g_TimelineRowCount && IsKind(r, "task"); ++r) ++point.taskRows;
    return point;
}

int16_t FindEnclosingOutlineItem(int row)
{
    for (int r = row - 1; r >= 1; --r)
        if (IsKind(r, "comment")) return GetRow(g_SubprojectFiles, static_cast<int16_t>(RowRecord(r).Row + 1)).Level;
    return 1;
}

bool RefuseAtTaskLimit()
{
    if (g_TaskCount < g_MaxTasks) return false;
    ShowLimitNotice("Tasks", g_MaxTasks);
    // Leaves the current task on the last allowed number.
    g_CurrentTask = g_MaxTasks;
    return true;
}

bool RefusePastLastColumn(int col)
{
    // Columns 0 to 99 are allowed, so a row holds at most 100 tasks.
    if (col <= kLastGridColumn) return false;
    ShowLimitNotice("Tasks In This Row", kLastGridColumn + 1);
    return true;
}

TaskRecord NewTimelineTaskFields(int16_t row, int16_t col)
{
    TaskRecord record;
    record.Name = FixedText(kNewTaskName, kTaskNameWidth);
    record.Row = row;
    record.Col = col;
    // Flags use -1 for set, as g_ProjectDirty does: critical only in "allcritical" mode, and ASAP
    // unless new tasks are ALAP.
    record.Critical = g_CriticalPathMode == "allcritical" ? -1 : 0;
    record.Important = 0;
    record.Asap = g_NewTasksAlap != 0 ? 0 : -1;
    return record;
}

void AppendTimelineTask(const TaskRecord& fields)
{
    // The count is raised first, so the new record number equals the new g_TaskCount.
    ++g_TaskCount;
    g_CurrentTask = g_TaskCount;
    ClearTaskRecords(g_TaskCount);
    PutTask(g_SubprojectFiles, g_TaskCount, fields);
    PutNotes(g_SubprojectFiles, g_TaskCount, TaskNotesRecord{});
    PutLinks(g_SubprojectFiles, g_TaskCount, TaskLinksRecord{});
}

void FinishTimelineTaskInsert()
{
    g_ProjectDirty = -1;
    g_DurationEditPending = 0;
    g_CurrentTask = g_TaskCount;
    UpdateRowsInUse();
    RefreshOutlineRows();
    RenumberTasks();
    ShowTaskDetails(g_CurrentTask);
    StoreSubproject(g_CurrentSubproject);
    g_CurrentTask = g_TaskCount;
    int16_t mode = 1;
    AutoRepositionTasks(mode);
}

void InsertTimelineTask()
{
    // Any selection below the last row is treated as the row just past it.
    const int row = std::min<int>(TaskGrid().row, g_TimelineRowCount + 1);
    const TaskInsertPoint point = CheckTaskInsertPoint(row);
    if (!point.refusal.empty()) {
        ShowMessage(point.refusal, kOkOnly, "Note");
    } else {
        const TimelineRowRecord& above = RowRecord(row - 1);
        const auto outlineRow = static_cast<int16_t>(above.Row);
        // For example, with the task above at column 2, the new task takes column 3; when the row
        // above is an outline item or the heading, it takes column 0.
        const auto col = static_cast<int16_t>(above.Kind == "task" ? above.Col + 1 : 0);
        const std::vector<int16_t> shifted = TasksToShift(row, point.taskRows, outlineRow);
        if (!RefuseAtTaskLimit() && !RefuseCrowdedRow(col, shifted)) {
            TaskRecord fields = NewTimelineTaskFields(outlineRow, col);
            // Start is the default start moved to a working day; end is the next working day after
            // it, for a duration of 1.
            fields.StartDate = g_DefaultStartDate;
            NextWorkingDay(fields.StartDate);
            fields.EndDate = fields.StartDate + 1;
            NextWorkingDay(fields.EndDate);
            fields.DurationDays = 1;
            // The successor is the task of the selected row, only when that row is a task row.
            const int16_t successor = point.taskRows > 0 ? static_cast<int16_t>(RowRecord(row).Task) : int16_t{0};
            AppendTimelineTask(fields);
            ShiftRight(shifted);
            if (successor >= 1) TakeOverPredecessors(successor, g_TaskCount);
            // Only an insert before an existing row commits a duration of "1" through the duration
            // entry path.
            if (row <= g_TimelineRowCount) {
                Form(kTimelineForm)[kTimelineEditBox].text = "1";
                CommitDurationEntry();
            }
            FinishTimelineTaskInsert();
        }
    }
    // The redraw and the text selection also run after a refusal.
    RedrawTimeline();
    SelectEditText();
}

void InsertTimelineOutlineItem()
{
    int row = TaskGrid().row;
    // A selection on row 1, or on a task row, inserts nothing, though the rows are still refreshed
    // and redrawn.
    if (row > g_TimelineRowCount) AppendOutlineItem(row);
    else if (row != 1 && IsKind(row, "comment")) InsertOutlineItemBefore(row);
    UpdateRowsInUse();
    RefreshOutlineRows();
    RenumberTasks();
    RedrawTimeline();
    SelectEditText();
}

void DeleteTimelineTask()
{
    const int row = TaskGrid().row;
    if (!IsKind(row, "task")) return;
    // A project of fewer than two tasks keeps its task.
    if (g_TaskCount < 2) {
        ShowMessage(kOnlyTask, kOkOnly, "Error");
        return;
    }
    const auto task = static_cast<int16_t>(RowRecord(row).Task);
    if (task < 1) return;
    // The row's task is the one deleted, so it is the one the first-task rule protects.
    if (task == 1) {
        ShowMessage(kFirstTask, kOkOnly, "Error");
        return;
    }
    // Both checks are made before DeleteTaskRecords removes the links they look at.
    const bool predecessor = IsPredecessorOfAny(task);
    const bool interlock = IsInterlockTarget(task);
    // Cancel at the warning leaves everything unchanged, with no redraw.
    if ((predecessor || interlock) && ShowMessage(kPredecessorWarning, kOkCancel, "Warning") != kAnswerOk) return;
    DeleteTaskRecords(task);
    RenumberTasks();
    if (predecessor || interlock) RescheduleAfterUnlinking();
    // The notice follows only predecessor links; a task that is only an interlock target is
    // rescheduled silently.
    if (predecessor) ShowMessage(kLinksDeleted, kOkOnly, "");
    g_ProjectDirty = -1;
    RedrawTimeline();
    // The task numbers moved up: the current task is the one the selected row
    // now shows, or none below the last row; Links, Notes, "!" and % act on it.
    ShowTimelineTaskInfo();
}

void DeleteTimelineTaskGroup()
{
    const int row = TaskGrid().row;
    if (!IsKind(row, "comment")) return;
    if (row == 1) {
        ShowMessage(kFirstGroup, kOkOnly, "Error");
        return;
    }
    const auto outlineRow = static_cast<int16_t>(RowRecord(row).Row);
    const auto record = static_cast<int16_t>(outlineRow + 1);
    if (AnyTaskInOutlineRow(outlineRow)) {
        ShowMessage(kGroupHasTasks, kOkOnly, "Notice");
        return;
    }
    // The last row has nothing nested below it to lift.
    if (row != g_TimelineRowCount) LiftNestedItems(row, GetRow(g_SubprojectFiles, record).Level);
    // Records after the deleted one move down by one. For example, deleting record 3 of 5: 4→3,
    // 5→4, then record 5 is cleared and 4 remain in use.
    for (int16_t i = record; i < g_RowsInUse; ++i) PutRow(g_SubprojectFiles, i, GetRow(g_SubprojectFiles, i + 1));
    ClearLabelRow(g_RowsInUse);
    --g_RowsInUse;
    MoveTasksFromOutlineRow(outlineRow, -1);
    g_ProjectDirty = -1;
    RedrawTimeline();
}

void RegisterTimelineInsertDelete()
{
    // Each of the four pop-up commands is bound to its entry point on Click.
    SetEventHandler(kTimelineForm, "m3_PopInsertTask", EventKind::Click, [](ControlEvent&) { InsertTimelineTask(); });
    SetEventHandler(kTimelineForm, "m3_PopDeleteTask", EventKind::Click, [](ControlEvent&) { DeleteTimelineTask(); });
    SetEventHandler(kTimelineForm, "m3_PopInsertComment", EventKind::Click,
                    [](ControlEvent&) { InsertTimelineOutlineItem(); });
    SetEventHandler(kTimelineForm, "m3_PopDeleteComment", EventKind::Click,
                    [](ControlEvent&) { DeleteTimelineTaskGroup(); });
}

}  // namespace tw
