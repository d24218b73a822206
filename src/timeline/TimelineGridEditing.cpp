/*
 * Handles typing in the Timeline window's grid, through the yellow edit box over a cell, the
 * percent-complete box and the Important mark. A KeyUp in the edit box is classified into a
 * GridKeyAction, which RunKeyAction carries out under the busy guard, committing the cell being
 * typed before the selection moves. CommitTimelineCellEdit sends name-column text to a task's name
 * or an outline row's label, and duration text to CommitTimelineEntry; a name typed below the last
 * row becomes a new task. A percent change is stored, then the unchanged duration is committed
 * again so the schedule follows.
 */
#include "timeline/TimelineGridEditing.h"

#include "app/WindowNames.h"
#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "charts/GanttChart.h"
#include "charts/LinkRouting.h"
#include "costwindows/CostControls.h"
#include "costwindows/EstimatePanel.h"
#include "files/FileCommands.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/SummaryTimeLine.h"
#include "mainwindow/TaskDetails.h"
#include "planning/DurationEntry.h"
#include "planning/TaskCommands.h"
#include "projectlist/SummarySubproject.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "schedule/Schedule.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineBars.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineGridSelection.h"
#include "timeline/TimelineHeader.h"
#include "timeline/TimelineInsertDelete.h"
#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimelineOutline.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"
#include "timeline/TimelineWindowState.h"

#include <algorithm>
#include <cctype>

namespace tw {

namespace {

// Column 1 holds names and column 2 durations; only these two are edited through the box.
constexpr int kDurationColumn = 2;

FormState& Window() { return Form(kTimelineForm); }
GridState& TaskGrid() { return Form(kTimelineForm)[kTimelineGrid].grid; }
ControlState& EditBox() { return Form(kTimelineForm)[kTimelineEditBox]; }

bool IsTasksMode() { return CurrentTimelineMode() == kModeTasks; }
bool IsEditColumn(int col) { return col == 1 || col == kDurationColumn; }
bool IsTaskSelected() { return g_CurrentTask >= 1 && g_CurrentTask <= g_TaskCount; }

// A name as the project file can hold it: printable characters only, no blanks around it.
std::string CleanName(const std::string& text) { return Trim(KeepPrintable(text)); }

// Scrolls the row into view and selects it. If that changed topRow in tasks mode on an edit
// column, the chart is rescaled and repainted, because chart rows are counted from the grid's top
// row.
void MoveToRow(int row, int formerTop)
{
    KeepTimelineRowInView(row);
    SetGridRow(kTimelineForm, kTimelineGrid, row);
    CurrentServices().Yield();
    if (TaskGrid().topRow != formerTop && IsTasksMode() && IsEditColumn(TaskGrid().col)) {
        ScaleTimelineChart();
        DrawTimelineHeaderDates();
        PaintTimelineChart(g_TimelineStartDate);
    }
}

void MoveToColumn(int col) { SetGridCol(kTimelineForm, kTimelineGrid, col); }

// A hidden edit box holds nothing typed for the current cell (empty when the window
// has just opened): a key reaching the grid then must not store it as the name.
void CommitIfEditing(int16_t keyCode, int16_t shift)
{
    if (IsTasksMode() && IsEditColumn(TaskGrid().col) && EditBox().visible) CommitTimelineCellEdit(keyCode, shift);
}

void SaveFromKey(const char* focusBox)
{
    g_CallerForm = kMainCaller;
    EndBusy();   // the save refuses to run while the guard is held
    SaveProjectFile();
    // Focus returns to the given box and the guard is taken again, because the caller releases it
    // when it returns.
    SetFocusTo(kTimelineForm, focusBox);
    BeginBusy();
}

// Task 1 and the first grid row never get an empty name.
void KeepFirstNameFilled(int row)
{
    ControlState& box = EditBox();
    if (Trim(box.text).empty() && (g_CurrentTask == 1 || row == 1)) box.text = ".";
}

// Counts the rows the grid shows, keeps the count in g_Timeline2VisibleRows as a float and returns
// it as the page size.
int PageRows()
{
    CountTimelineVisibleRows();
    g_Timeline2VisibleRows = static_cast<float>(g_Timeline2GridRowsShown);
    return g_Timeline2GridRowsShown;
}

// Row, column and top row are read before acting; lastRow is the grid's last row index. Example
// with a page of 10: PageUp takes row 15 to 5 and row 11 to 1. With 30 rows, PageDown takes row 20
// to min(30, 29) = 29, and row 21 stays put.
void RunKeyAction(GridKeyAction action, int16_t keyCode, int16_t shift)
{
    GridState& grid = TaskGrid();
    const int row = grid.row, col = grid.col, top = grid.topRow, lastRow = grid.Rows() - 1;
    switch (action) {
    case GridKeyAction::ColumnLeft: MoveToColumn(std::max(col - 1, 1)); break;
    case GridKeyAction::Ignore: break;
    case GridKeyAction::Save: SaveFromKey(kTimelineEditBox); break;
    case GridKeyAction::ColumnRight: MoveToColumn(std::min(col + 1, grid.Cols() - 1)); break;
    case GridKeyAction::Enter:
        KeepFirstNameFilled(row);
        g_ProjectDirty = -1;
        // The project is marked dirty, and the commit runs before the move, so the typed text goes
        // to the row it was typed in.
        CommitIfEditing(kKeyReturn, shift);
        MoveToRow(std::min(row + 1, lastRow), top);
        break;
    case GridKeyAction::RowUp:
        CommitIfEditing(kKeyReturn, shift);
        MoveToRow(std::max(row - 1, 1), top);
        break;
    case GridKeyAction::RowDown:
        CommitIfEditing(kKeyReturn, shift);
        MoveToRow(std::min(row + 1, lastRow), top);
        break;
    case GridKeyAction::PageUp: {
        int page = PageRows();
        MoveToRow(row > page + 1 ? row - page : 1, top);
        break;
    }
    case GridKeyAction::PageDown: {
        int page = PageRows();
        MoveToRow(row <= grid.Rows() - page ? std::min(row + page, lastRow) : row, top);
        break;
    }
    case GridKeyAction::Commit:
        g_ProjectDirty = -1;
        // Commits with the key's own code; a key other than Return only marks a duration edit
        // pending. Focus then stays in the box while it is enabled and shown.
        CommitIfEditing(keyCode, shift);
        if (EditBox().enabled && EditBox().visible) SetFocusTo(kTimelineForm, kTimelineEditBox);
        break;
    }
}

// A name typed into the empty row below the last one becomes a new last task of one day.
void AddTypedTask()
{
    const std::string name = CleanName(EditBox().text);
    // Blank or unprintable text adds nothing. If g_TaskCount did not grow, the insert made no task
    // and nothing more is done.
    if (name.empty()) return;
    const int16_t before = g_TaskCount;
    InsertTimelineTask();
    if (g_TaskCount == before) return;
    // The new task gets a one-day duration through the box before its name is written into the
    // record.
    EditBox().text = "1";
    CommitDurationEntry();
    TaskRecord record = GetTask(g_SubprojectFiles, g_TaskCount);
    record.Name = FixedText(name, kTaskNameWidth);
    PutTask(g_SubprojectFiles, g_TaskCount, record);
    GridState& grid = TaskGrid();
    const int col = grid.col, row = grid.row;
    // The redraw rebuilds the grid, so the column and row are restored, the name cell is
    // left-aligned, and the selection moves to the empty row below the last.
    RedrawTimeline();
    SetGridCol(kTimelineForm, kTimelineGrid, col);
    SetGridRow(kTimelineForm, kTimelineGrid, row);
    if (GridCellState* cell = TaskGrid().MutableCell(row, col)) cell->alignment = kGridLeftCenter;
    SetGridRow(kTimelineForm, kTimelineGrid, g_TimelineRowCount + 1);
}

void StoreTaskName(int16_t task, const std::string& text)
{
    TaskRecord record = GetTask(g_SubprojectFiles, task);
    record.Name = FixedText(CleanName(text), kTaskNameWidth);
    PutTask(g_SubprojectFiles, task, record);
}

// Only rows with a nonzero Level take a label. The result tells the caller whether to update the
// grid cell.
bool StoreOutlineLabel(int16_t row, const std::string& text)
{
    if (row < 1) return false;
    OutlineRowRecord record = GetRow(g_SubprojectFiles, row);
    if (record.Level == 0) return false;
    record.Label = FixedText(CleanName(text), kRowLabelWidth);
    PutRow(g_SubprojectFiles, row, record);
    return true;
}

void ShowStoredText(const std::string& text, bool leftAligned)
{
    GridState& grid = TaskGrid();
    grid.SetText(grid.row, grid.col, text);
    if (GridCellState* cell = grid.MutableCell(grid.row, grid.col); cell && leftAligned) cell->alignment = kGridLeftCenter;
}

// Accepts an optional sign, then an optional '.', and then needs a digit: "-5", ".5" and "+.5"
// pass, while "abc" and "" fail.
bool StartsWithNumber(const std::string& text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

void ShowImportantColour(bool important) { Window()[kTimelineImportantMark].backColor = PatternBackColor(important ? 4 : 1); }

// The percent stored, then the unchanged duration committed again: the whole
// schedule follows the new progress. The current column is kept.
void StorePercent(int16_t percent)
{
    GridState& grid = TaskGrid();
    const int col = grid.col;
    SetGridCol(kTimelineForm, kTimelineGrid, kDurationColumn);
    EditBox().text = TaskGrid().Text(TaskGrid().row, kDurationColumn);
    SetTaskPercentComplete(percent);
    ControlState& box = Window()[kTimelinePercentBox];
    box.text = Trim(StrInt(percent));
    box.selStart = static_cast<int>(box.text.size());
    // Releases the busy guard that both callers took; they do not release it themselves.
    EndBusy();
    RebuildTimelineLoadFiles();
    RedrawTimeline();
    g_RefillPercentList = -1;
    EditBox().visible = true;
    CommitTimelineEntry(kKeyReturn);
    SetFocusTo(kTimelineForm, kTimelinePercentBox);
    Window()[kTimelinePercentBox].text = Trim(StrInt(percent));
    // The panel's earned value follows the percent.
    if (Window()[kCostPanel].visible) ShowTaskCostTotals();
    CurrentServices().Yield();
    SetGridCol(kTimelineForm, kTimelineGrid, col);
}

// A subproject number above g_SubprojectCount means the summary subproject of the project list is
// shown.
bool ShowsSummarySubproject() { return g_CurrentSubproject > g_SubprojectCount; }

// A duration typed into a project's row while the window shows the whole
// project list (the summary subproject): a project with a detailed schedule
// takes its dates from its tasks and refuses it, as the list's panel does; a
// project of one task takes it into that task.
void CommitProjectRowDuration()
{
    int16_t row = g_CurrentTask;
    const int16_t project = ProjectOfSummaryRow(row);
    if (project == 0 || !IsTaskSelected()) return;
    // With a detailed schedule, the notice is shown and both the box and the grid cell go back to
    // the row's stored duration, with the caret at the end.
    if (HasDetailedSchedule(project)) {
        ShowMessage(DetailedScheduleNotice(row, project), kOkOnly, "Notice");
        const TaskRecord task = GetTask(g_SubprojectFiles, row);
        EditBox().text = DurationText(task.DurationDays, task.DurationSlots);
        EditBox().selStart = static_cast<int>(EditBox().text.size());
        TaskGrid().SetText(TaskGrid().row, kDurationColumn, EditBox().text);
        return;
    }
    // Otherwise the text is passed through the main window's duration box to the summary commit,
    // then applied to the project.
    Form(kMainForm)[kTaskDurationBox].text = EditBox().text;
    CommitSummaryDurationEntry();
    ApplySummaryTaskToProject(row);
    g_ProjectDirty = -1;
    RedrawTimeline();
}

// 0 when no task is selected.
int16_t StoredPercent() { return IsTaskSelected() ? GetPercentComplete(g_SubprojectFiles, g_CurrentTask) : int16_t{0}; }

}  // namespace

// The row ends wholly above the grid's lower edge and its scroll bar, so the
// edit box that follows it lies over a row the grid shows.
void KeepTimelineRowInView(int row)
{
    ControlState& control = Form(kTimelineForm)[kTimelineGrid];
    GridState& grid = control.grid;
    CountTimelineVisibleRows();
    grid.ScrollRowIntoView(row, GridClient(control).height);
}

GridKeyAction ClassifyTimelineGridKey(int keyCode, int shift, int caret, int trimmedLength)
{
    // Shift alone only turns Tab into ColumnLeft, and Ctrl+S saves. The shift value is compared
    // for equality, so other modifier sets fall through to the key switch.
    if (shift == kShiftMask) return keyCode == kKeyTab ? GridKeyAction::ColumnLeft : GridKeyAction::Ignore;
    if (shift == kCtrlMask && keyCode == 'S') return GridKeyAction::Save;
    switch (keyCode) {
    // Right and Left change column only at the text's end or start. Example: in "Task", caret 4
    // (trimmed length 4) with Right gives ColumnRight, while caret 2 commits instead.
    case kKeyRight: return caret == trimmedLength ? GridKeyAction::ColumnRight : GridKeyAction::Commit;
    case kKeyTab: return GridKeyAction::ColumnRight;
    case kKeyLeft: return caret == 0 ? GridKeyAction::ColumnLeft : GridKeyAction::Commit;
    case kKeyReturn: return GridKeyAction::Enter;
    case kKeyUp: return GridKeyAction::RowUp;
    case kKeyDown: return GridKeyAction::RowDown;
    case kKeyPageUp: return GridKeyAction::PageUp;
    case kKeyPageDown: return GridKeyAction::PageDown;
    default: return GridKeyAction::Commit;
    }
}

void HandleTimelineGridKey(int16_t keyCode, int16_t shift)
{
    // Ignored while busy. The edit box's caret and trimmed text length decide the action.
    if (IsBusy()) return;
    BeginBusy();
    const ControlState& box = EditBox();
    RunKeyAction(ClassifyTimelineGridKey(keyCode, shift, box.selStart, static_cast<int>(Trim(box.text).size())),
                 keyCode, shift);
    EndBusy();
}

void CommitTimelineCellEdit(int16_t keyCode, int16_t)
{
    const int row = TaskGrid().row;
    // Return on a row past the timeline rows, with summary info off, adds the typed task.
    if (keyCode == kKeyReturn && g_DisplaySummaryInfo == 0 && row > g_TimelineRowCount) return AddTypedTask();
    int16_t index = VisibleRowToTimelineRow(static_cast<int16_t>(row));
    if (index == 0) return;
    GanttRowEntry entry = DisplayRowEntry(index);
    // Entries with flag -1 and a positive number are tasks. Other entries are outline rows, and
    // g_CurrentTask becomes 0 for them.
    bool taskEntry = entry.flag == -1 && entry.number >= 1;
    g_CurrentTask = taskEntry ? entry.number : int16_t{0};
    // Any column after the name goes to the duration commit with the key code.
    if (TaskGrid().col > 1) return CommitTimelineEntry(keyCode);
    if (keyCode == kKeyReturn && index > g_TimelineRowCount) return AddTypedTask();
    const std::string& text = EditBox().text;
    if (taskEntry && IsTaskSelected()) {
        StoreTaskName(g_CurrentTask, text);
        ShowStoredText(text, true);
    } else if (!taskEntry && StoreOutlineLabel(entry.number, text)) {
        ShowStoredText(text, false);
    }
}

void CommitTimelineEntry(int16_t keyCode)
{
    // Nothing happens in a time-sheet view outside tasks mode. Return clears the pending flag
    // after committing, through the project-row path for the summary subproject, otherwise through
    // CommitDurationEntry.
    if (!IsTasksMode() && IsTimeSheetView(g_CurrentView)) return;
    if (keyCode != kKeyReturn) {
        g_DurationEditPending = -1;
        return;
    }
    if (ShowsSummarySubproject()) {
        g_DurationEditPending = 0;
        return CommitProjectRowDuration();
    }
    CommitDurationEntry();
    g_ProjectDirty = -1;
    g_DurationEditPending = 0;
}

// Fills the box with the selected task's duration text, or "0" without a task. Callers do this
// before a Return commit, which reads a duration from the box.
void ShowTimelineTaskCompletion()
{
    ControlState& box = EditBox();
    if (!IsTaskSelected()) {
        box.text = "0";
        return;
    }
    TaskRecord record = GetTask(g_SubprojectFiles, g_CurrentTask);
    box.text = DurationText(record.DurationDays, record.DurationSlots);
}

// Text that does not start with a number keeps the stored percent. Otherwise the value is rounded
// by RoundBankers and clamped to 0..100, so "150" gives 100 and "-3" gives 0.
int16_t ParsePercentEntry(const std::string& text, int16_t stored)
{
    const std::string trimmed = Trim(text);
    if (!StartsWithNumber(trimmed)) return stored;
    return static_cast<int16_t>(std::clamp(RoundBankers(Val(trimmed)), 0.0, 100.0));
}

void PercentListClick()
{
    if (IsBusy()) return;
    BeginBusy();
    EnterGridUpdate();
    StorePercent(ParsePercentEntry(Window()[kTimelinePercentBox].text, StoredPercent()));
    LeaveGridUpdate();
}

namespace {

void SaveFromPercentBox()
{
    if (IsBusy()) return;
    BeginBusy();
    SaveFromKey(kTimelinePercentBox);
    EndBusy();
}

}  // namespace

void PercentBoxKeyUp(int16_t keyCode, int16_t shift)
{
    // Only a Return without Ctrl, outside the guard, stores the percent; Ctrl+S is handled by the
    // save key instead.
    if (IsBusy() || keyCode != kKeyReturn || shift == kCtrlMask) return;
    EnterGridUpdate();
    BeginBusy();
    StorePercent(ParsePercentEntry(Window()[kTimelinePercentBox].text, StoredPercent()));
    LeaveGridUpdate();
}

void ToggleImportantFlag()
{
    if (IsBusy()) return;
    BeginBusy();
    // The flag is toggled only with a task selected, but the project is marked dirty and redrawn
    // either way.
    if (IsTaskSelected()) ShowImportantColour(ToggleCurrentTaskImportant());
    g_ProjectDirty = -1;
    RedrawTimeline();
    EndBusy();
}

void RegisterTimelineGridEditing()
{
    SetEventHandler(kTimelineForm, kTimelineEditBox, EventKind::KeyUp, [](ControlEvent& e) {
        HandleTimelineGridKey(static_cast<int16_t>(e.keyCode), static_cast<int16_t>(e.shift));
    });
    // Tab moves the cell on its release, not the focus away from the grid.
    SetEventHandler(kTimelineForm, kTimelineEditBox, EventKind::KeyDown, [](ControlEvent& e) {
        if (e.keyCode == kKeyTab) e.keyCode = 0;
    });
    // Ctrl+S in the edit box runs the same key path as a released Ctrl+S.
    SetSaveKey(kTimelineForm, kTimelineEditBox, [](ControlEvent&) { HandleTimelineGridKey('S', kCtrlMask); });
    SetEventHandler(kTimelineForm, kTimelineEditBox, EventKind::MouseDown, [](ControlEvent& e) {
        // A right click shows the task pop-up only below grid row 1 and with a task selected.
        if ((e.button & kRightButton) != 0 && TaskGrid().row > 1 && g_CurrentTask > 0) ShowTimelinePopup("m2a_PopUp");
    });
    SetEventHandler(kTimelineForm, kTimelinePercentBox, EventKind::Click, [](ControlEvent&) { PercentListClick(); });
    SetEventHandler(kTimelineForm, kTimelinePercentBox, EventKind::KeyUp, [](ControlEvent& e) {
        PercentBoxKeyUp(static_cast<int16_t>(e.keyCode), static_cast<int16_t>(e.shift));
    });
    SetSaveKey(kTimelineForm, kTimelinePercentBox, [](ControlEvent&) { SaveFromPercentBox(); });
    SetEventHandler(kTimelineForm, kTimelinePercentBox, EventKind::GotFocus, [](ControlEvent&) {
        EnterGridUpdate();
        ControlState& box = Window()[kTimelinePercentBox];
        // On focus, the caret goes to the end of the trimmed text with nothing selected.
        box.selLength = 0;
        box.selStart = static_cast<int>(Trim(box.text).size());
        LeaveGridUpdate();
    });
    SetEventHandler(kTimelineForm, kTimelineImportantMark, EventKind::Click, [](ControlEvent&) { ToggleImportantFlag(); });
}

}  // namespace tw
