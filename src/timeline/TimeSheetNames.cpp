/*
 * Stores names typed into the TimeLine name box and removes the current task. A storing key
 * (Enter, Up, Down, Page Up, Page Down) in the "tasks" mode writes the box's text, stripped of its
 * outline number, to the row's task name or outline label. In the project list's rows, the
 * project's title gets the same text. The key then moves the selection through MoveTimeSheetRows.
 * Other keys only mark the project dirty. The focus and key-up handlers make the selected row's
 * task current, enable the task and row buttons to match, and keep g_SelectedCell and
 * g_SelectedRow following the chart row.
 */
#include "timeline/TimeSheetNames.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "charts/GanttChart.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningGridState.h"
#include "planning/TaskCells.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "projectlist/ProjectList.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetChart.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetMouse.h"
#include "timeline/TimeSheetNavigation.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineWindowState.h"

#include <algorithm>

namespace tw {

namespace {

constexpr size_t kTitleWidth = 75;

// Chart rows start at selection row 2, so first row 1 with selection row 2 gives row 1.
int SelectedRowNumber() { return g_TimelineFirstRow + g_TimelineSelRow - 2; }

bool IsOutlinePrefixCharacter(char c) { return c == '(' || c == ')' || c == '.' || (c >= '0' && c <= '9'); }

void Redraw()
{
    DrawTimeSheetHeaderDates();
    ShowTimeSheetSelection();
    PaintTimeSheetChart(g_TimelineStartDate);
}

// Enter, Down, Up, Page Up and Page Down.
bool IsStoringKey(int16_t keyCode) { return keyCode == 13 || keyCode == 40 || keyCode == 38 || keyCode == 33 || keyCode == 34; }

void FollowSelectedCell()
{
    int row = SelectedRowNumber();
    // Only the "tasks" mode maps the chart row through the outline; other modes use the chart row
    // as it is.
    int16_t outlineRow = g_TimelineMode == "tasks" ? VisibleRowToTaskRow(static_cast<int16_t>(row)) : static_cast<int16_t>(row);
    g_SelectedCell.row = static_cast<int16_t>(outlineRow - 1);
    g_SelectedRow = outlineRow;
}

bool HasOtherTaskOnRow(int16_t task, int16_t row)
{
    // Reads every task record but the given one.
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (t != task && GetTask(g_SubprojectFiles, t).Row == row) return true;
    return false;
}

// The checks and questions before a removal; false when the task stays.
bool ConfirmRemoval(int16_t task)
{
    // Cancel on the link warning keeps the task.
    if ((IsPredecessorOfAny(task) || IsInterlockTarget(task)) &&
        ShowMessage("Task is Predecessor to Other Tasks.\rContinue with Deletion?", kOkCancel, "Warning") != kAnswerOk)
        return false;
    int16_t row = GetTask(g_SubprojectFiles, task).Row;
    // The row's label stays with the task that still uses it, and no question is asked.
    if (HasOtherTaskOnRow(task, row)) return true;
    int answer = ShowMessage("Remove Label Info?", kYesNoCancel, "");
    // Yes blanks the label, No keeps it, Cancel keeps the task.
    if (answer == kAnswerCancel) return false;
    if (answer == kAnswerYes) {
        OutlineRowRecord blank;
        blank.Label = std::string(kRowLabelWidth, ' ');
        PutRow(g_SubprojectFiles, row + 1, blank);
    }
    return true;
}

}  // namespace

std::string StripOutlinePrefix(const std::string& label)
{
    // For "  1.2) Design" the trim and the loop below leave " Design": the blank after the prefix
    // is not a prefix character and stays.
    std::string text = Trim(label);
    size_t first = 0;
    while (first < text.size() && IsOutlinePrefixCharacter(text[first])) ++first;
    return text.substr(first);
}

void ApplyTimeSheetNameEdit(int n)
{
    int row = SelectedRowNumber();
    // Rows past the view's rows store nothing, not even a title.
    if (row > g_TimeSheetRowCount) return;
    std::string text = StripOutlinePrefix(Form(kMainForm)[kTimeSheetNameBox].text);
    // Project-list rows 1..g_SubprojectCount map to projects through g_ListOrder; the display
    // entry below may be written as well.
    if (ShowsProjectListRows() && row >= 1 && row <= g_SubprojectCount)
        g_ProjectSummaries[static_cast<size_t>(g_ListOrder[static_cast<size_t>(row)])].Title = FixedText(text, kTitleWidth);
    // Outside the report's rows, capped at kGanttRowLimit, only the title can have changed.
    if (n + 1 < 1 || n + 1 > std::min<int>(g_ReportRowCount, kGanttRowLimit)) return;
    GanttRowEntry entry = DisplayRowEntry(n + 1);
    // Flag -1 marks a task entry whose number is the task record. Other entries name an outline
    // row, and number 0 writes nothing.
    if (entry.flag == -1) {
        TaskRecord task = GetTask(g_SubprojectFiles, entry.number);
        task.Name = FixedText(text, kTaskNameWidth);
        PutTask(g_SubprojectFiles, entry.number, task);
    } else if (entry.number > 0) {
        // A row without a level of its own keeps its level; only its label changes.
        OutlineRowRecord outline = GetRow(g_SubprojectFiles, entry.number);
        outline.Label = FixedText(text, kRowLabelWidth);
        PutRow(g_SubprojectFiles, entry.number, outline);
    }
}

void HandleTimeSheetNameEditKey(int16_t keyCode)
{
    if (IsBusy()) return;
    BeginBusy();
    bool tasks = g_TimelineMode == "tasks";
    if (IsStoringKey(keyCode)) {
        if (tasks) ApplyTimeSheetNameEdit(SelectedRowNumber() - 1);
        // Enter is sent on as Down. A refused move returns after EndBusy without a redraw.
        if (!MoveTimeSheetRows(keyCode == 13 ? int16_t(40) : keyCode)) return EndBusy();   // Enter stores and moves down
    } else if (tasks) {
        // Typing in the "tasks" mode neither stores nor redraws. Outside that mode a non-storing
        // key falls through to the redraw below.
        g_ProjectDirty = -1;   // typing: the name is stored by the next storing key
        EndBusy();
        if (Form(kMainForm)[kTimeSheetNameBox].enabled) SetFocusTo(kMainForm, kTimeSheetNameBox);
        return;
    }
    // The task under the new selected row becomes current before the rows are ensured and drawn.
    g_CurrentTask = TimeSheetRowTask(SelectedRowNumber());
    EnsureTimeSheetRows(TimeSheetRowScope());
    Redraw();
    EndBusy();
}

void FocusTimeSheetNameBox()
{
    if (IsBusy()) return;
    BeginBusy();
    FormState& main = Form(kMainForm);
    // Outside the "tasks" mode no button changes; only the selected cell follows.
    int16_t task = g_TimelineMode == "tasks" ? SelectedTimeSheetTask() : int16_t{0};
    if (g_TimelineMode == "tasks") {
        g_CurrentTask = task;
        bool onTask = task > 0;
        main[kNotesButton].enabled = main[kCostButton].enabled = onTask;
        main[kLinksButton].enabled = onTask && !ShowsProjectListRows();
        // Row insert and remove stay enabled only on rows without a task, the task controls only
        // on a task.
        main[kInsertRowButton].enabled = main[kRemoveRowButton].enabled = !onTask;
        for (const char* control : {kTaskLinksPicture, kAssignResourcesPicture})
            main[control].enabled = main[control].visible = onTask;
        SetNotesButtonState(onTask ? -1 : 0, 0);
        if (onTask) ShowTaskDetails(g_CurrentTask);
        else ClearTaskDetails();
        // Project-list rows hide the links picture and reset the notes button after the details
        // are shown.
        if (onTask && ShowsProjectListRows()) {
            main[kTaskLinksPicture].visible = false;
            SetNotesButtonState(0, 0);
        }
    }
    FollowSelectedCell();
    EndBusy();
}

void ReleaseKeyInTimeSheetNameBox(int16_t keyCode)
{
    // The selected cell follows even when the handler was refused as busy.
    HandleTimeSheetNameEditKey(keyCode);
    FollowSelectedCell();
    FormState& main = Form(kMainForm);
    if (g_TimelineMode == "tasks")
        main[kInsertRowButton].enabled = main[kRemoveRowButton].enabled = SelectedTimeSheetTask() == 0;
    SetFocusTo(kMainForm, kTimeSheetNameBox);
}

void AddTaskFromTimeSheet()
{
    ShowMessage("Tasks are added in the Planning View.", kOkOnly, "Note");
}

void DeleteTaskFromTimeSheet()
{
    int16_t task = g_CurrentTask;
    // The first task is refused before any other check.
    if (task == 1) {
        ShowMessage("Cannot Delete First Task", kOkOnly, "Error");
        return;
    }
    // The project list's rows are projects: removing one is the project list's command.
    if (task > 1 && ShowsProjectListRows()) {
        ShowMessage("Projects are removed in the project list.", kOkOnly, "Error");
        return;
    }
    // No task here still resets the current task and redraws below.
    if (task < 1 || task > g_TaskCount) {
        ShowMessage("No Task At This Location", kOkOnly, "Error");
    } else {
        // A refusal returns without resetting the current task or redrawing.
        if (!ConfirmRemoval(task)) return;
        DeleteTaskRecords(task);
        RenumberTasks();
    }
    g_CurrentTask = 0;
    // A full build rather than EnsureTimeSheetRows, since records were removed and renumbered.
    BuildTimeSheetRows(TimeSheetRowScope());
    Redraw();
}

}  // namespace tw
