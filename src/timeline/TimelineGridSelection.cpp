/*
 * Handles selection in the Timeline window's task grid. Mouse presses, cell entries, clicks and
 * scrolling make a cell current. ShowTimelineTaskInfo then lays the edit box over a name or
 * duration cell, and SelectHighlightedTimelineTask sets g_CurrentTask from the row and refreshes
 * the notes window, the notes button and the percent box. The grid handlers skip that work while
 * g_Timeline2GridUpdating is nonzero. Whenever a move scrolls the grid, the chart is rescaled and
 * repainted so its rows stay level with the grid's rows, and a right press enables the entries of
 * the insert/delete or column pop-up before showing it through the window's hook.
 */
#include "timeline/TimelineGridSelection.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Values.h"
#include "charts/GanttChart.h"
#include "costwindows/CostControls.h"
#include "planning/TaskNotes.h"
#include "costwindows/EstimatePanel.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineBars.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineGridEditing.h"
#include "timeline/TimelineHeader.h"
#include "timeline/TimelineOutline.h"
#include "timeline/TimelinePickers.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindow.h"
#include "timeline/TimelineWindowState.h"

namespace tw {

namespace {

constexpr int kArrowPointer = 1;   // the old arrow pointer number
constexpr int kChartMargin = 300;   // twips the edit box keeps clear of the chart panel

FormState& Window() { return Form(kTimelineForm); }
GridState& TaskGrid() { return Form(kTimelineForm)[kTimelineGrid].grid; }

bool IsFormVisible(const char* name)
{
    const FormState* form = FindForm(name);
    return form && form->visible;
}

bool IsTasksMode() { return CurrentTimelineMode() == kModeTasks; }

// Returns the kind of the display row's record. The header row 0, a row past g_TimelineRowCount or
// a row past the end of g_TimelineRows gives an empty string, which enables no entry in
// InsertDeleteMenuFor.
std::string RowKind(int row)
{
    if (row < 1 || row > g_TimelineRowCount || row >= static_cast<int>(g_TimelineRows.size())) return "";
    return g_TimelineRows[static_cast<size_t>(row)].Kind;
}

// A row the grid's lower edge cuts (a click on it, a move by a key) is scrolled
// up first, the chart's rows with it.
void ShowRowWholly(int row)
{
    GridState& grid = TaskGrid();
    if (row < grid.fixedRows) return;
    const int formerTop = grid.topRow;
    KeepTimelineRowInView(row);
    // Only a scroll that changed topRow costs a chart redraw; a row already wholly shown returns
    // here.
    if (grid.topRow == formerTop) return;
    ScaleTimelineChart();
    DrawTimelineHeaderDates();
    PaintTimelineChart(g_TimelineStartDate);
}

// Step 1: the edit box over the current cell of column 1 or 2, never reaching
// under the chart; elsewhere it is emptied and hidden.
void PlaceEditBox()
{
    FormState& window = Window();
    ControlState& box = window[kTimelineEditBox];
    const ControlState& gridControl = window[kTimelineGrid];
    const GridState& grid = gridControl.grid;
    if (!IsTasksMode() || (grid.col != 1 && grid.col != 2)) {
        box.text.clear();
        box.visible = false;
        return;
    }
    // Typing must never go into a row the grid does not show.
    ShowRowWholly(grid.row);
    // Cell offsets are relative to the grid, so the grid control's own position is added; they are
    // read after ShowRowWholly, so they match the row's place after any scroll.
    box.left = gridControl.left + grid.CellLeft();
    box.top = gridControl.top + grid.CellTop();
    box.width = grid.CellWidth();
    box.height = grid.CellHeight();
    int chartLeft = window[kChartPanel].left;
    // Example: chart panel at 6000, box at 4000 and 2000 wide; 6000 passes 5700, so the width
    // becomes 6000 - 4000 - 300 = 1700.
    if (box.left + box.width > chartLeft - kChartMargin) box.width = chartLeft - box.left - kChartMargin;
    box.text = grid.Text(grid.row, grid.col);
    box.fontBold = grid.Cell(grid.row, grid.col).bold ? 1 : 0;
    // The trimmed length is selected from position 0, so the first key typed replaces the value
    // shown.
    box.selStart = 0;
    box.selLength = static_cast<int>(Trim(box.text).size());
    box.visible = true;
    SetFocusTo(kTimelineForm, kTimelineEditBox);
}

void SetOutlineButtonsForRow(bool taskRow)
{
    FormState& window = Window();
    // Only buttons 0 and 1 can be enabled, and only on a non-task row with numbering style 3;
    // buttons 2 and 3 are disabled here every time.
    bool promote = !taskRow && g_TaskNumberingStyle == 3;
    for (int i = 0; i <= 3; ++i) window[ControlName(kTimelineOutlineButton, i)].enabled = i <= 1 && promote;
}

// Step 2: the row's task becomes current; false for an outline row, a blank row
// or a row without an entry.
bool SelectRowTask(int row)
{
    GanttRowEntry entry = DisplayRowEntry(row);
    // A task row has flag -1 and a task number of at least 1; any other row sets g_CurrentTask to
    // 0.
    bool task = entry.flag == -1 && entry.number >= 1;
    g_CurrentTask = task ? entry.number : int16_t{0};
    SetOutlineButtonsForRow(task);
    return task;
}

// Text typed into the notes window goes into the task it shows before it shows another.
void SaveNotesOfOtherTask()
{
    if (IsFormVisible(kNotesForm) && g_NotesTask > 0 && g_NotesTask != g_CurrentTask) {
        FlushNotesWindow();
        CurrentServices().Yield();
    }
}

void ShowNoTask()
{
    SaveNotesOfOtherTask();
    g_NotesTask = 0;
    SetNotesButtonState(0, 1);
    ClearNotesWindow();
}

void ShowTaskNotes()
{
    bool valid = g_CurrentTask >= 1 && g_CurrentTask <= g_TaskCount;
    TaskRecord record = valid ? GetTask(g_SubprojectFiles, g_CurrentTask) : TaskRecord{};
    SaveNotesOfOtherTask();
    // Notes are read after SaveNotesOfOtherTask has written the other task's text; a current task
    // of 0 or above g_TaskCount gives empty notes.
    std::string notes = valid ? KeepPrintableAndBreaks(Trim(GetNotes(g_SubprojectFiles, g_CurrentTask).Text)) : "";
    if (IsFormVisible(kNotesForm)) {
        FormState& window = Form(kNotesForm);
        window.enabled = true;
        window.caption = NotesWindowCaption(record.Name);
        window[kTimelineEditBox].text = notes;
        window[kTimelineEditBox].selStart = static_cast<int>(notes.size());
        g_NotesShownText = notes;
        g_NotesTask = g_CurrentTask;
    } else {
        // With the notes window closed, no task counts as shown, so the next SaveNotesOfOtherTask
        // has nothing to flush.
        g_NotesTask = 0;
    }
    // The second argument is 1 for empty notes and 2 otherwise.
    SetNotesButtonState(-1, notes.empty() ? 1 : 2);
}

void ShowPercentComplete()
{
    ControlState& box = Window()[kTimelinePercentBox];
    if (g_CurrentTask > 0 && g_CurrentTask <= g_TaskCount) {
        int16_t percent = GetPercentComplete(g_SubprojectFiles, g_CurrentTask);
        box.enabled = true;
        box.text = Trim(StrInt(percent));
        g_PercentComplete = percent;
    } else {
        box.text.clear();
        box.enabled = false;
    }
}

void SetInsertDeleteMenu(const InsertDeleteMenuState& state)
{
    FormState& window = Window();
    window["m3_PopInsertTask"].enabled = state.insertTask;
    window["m3_PopDeleteTask"].enabled = state.deleteTask;
    window["m3_PopInsertComment"].enabled = state.insertItem;
    window["m3_PopDeleteComment"].enabled = state.deleteItem;
}

void MakeCellCurrent(int row, int col)
{
    SetGridRow(kTimelineForm, kTimelineGrid, row);
    SetGridCol(kTimelineForm, kTimelineGrid, col);
    CurrentServices().Yield();
}

void OfferColumnMenu(const GridState& grid, double x)
{
    FormState& window = Window();
    // Hide Column is enabled only right of the first two columns together, e.g. with widths 300
    // and 2500 only for x above 2800.
    window["m3_HideColumn"].enabled = x > grid.ColWidth(0) + grid.ColWidth(1);
    window["m3_RestoreAllColumns"].enabled = true;
    ShowTimelinePopup("m2a_PopUp3");
}

}  // namespace

int16_t TimelineColumnUnderPointer(const GridState& grid, double x)
{
    // Columns are tested in order, and a point on a boundary belongs to the column on its left.
    // Example: column 0 at 0 and 300 wide, column 1 next to it: x = 300 gives 0 and x = 301 gives
    // 1.
    for (int c = 0; c < kTimelineMaxColumns && c < grid.Cols(); ++c) {
        double left = grid.ColPos(c), right = left + grid.ColWidth(c);
        if (left < x && x <= right) return static_cast<int16_t>(c);
    }
    return 0;
}

InsertDeleteMenuState InsertDeleteMenuFor(int row, const std::string& kind, bool outlineItemsShown)
{
    InsertDeleteMenuState state;
    // The first matching case wins. A row below the last offers the two insert entries, a comment
    // row adds Delete Comment, and a task row offers Insert and Delete Task; any other kind leaves
    // all four off.
    if (row > g_TimelineRowCount) state = {true, false, true, false};
    else if (kind == "comment") state = {true, false, true, true};
    else if (kind == "task") state = {true, true, false, false};
    // Hidden outline items turn off both item entries, whatever the row.
    if (!outlineItemsShown) state.insertItem = state.deleteItem = false;
    return state;
}

void ShowTimelinePopup(const std::string& menu) { CurrentServices().RunHook(std::string(kTimelineForm) + "." + menu); }

void ShowTimelineTaskInfo()
{
    PlaceEditBox();
    SelectHighlightedTimelineTask();
}

void SelectHighlightedTimelineTask()
{
    int row = TaskGrid().row;
    // Outside tasks mode the row is not examined and g_CurrentTask keeps its value, so the notes
    // shown are those of the task already current.
    if (IsTasksMode() && !SelectRowTask(row)) {
        ShowNoTask();
    } else {
        ShowTaskNotes();
    }
    ShowPercentComplete();
}

void TimelineGridClick()
{
    if (g_Timeline2GridUpdating == 0) EditTimelineDateTimeCell();
    if (Window()[kCostPanel].visible) RefreshEstimateGrids();
}

void TimelineGridEnterCell()
{
    if (TaskGrid().row > 0 && g_Timeline2GridUpdating == 0) ShowTimelineTaskInfo();
}

void TimelineGridMouseDown(const ControlEvent& event)
{
    bool right = (event.button & kRightButton) != 0;
    // A right press first runs EnterCell for the cell that was current before the press, since the
    // cell moves only later.
    if (right) TimelineGridEnterCell();
    const GridState& grid = TaskGrid();
    int16_t col = TimelineColumnUnderPointer(grid, event.x);
    SaveTimelineColumnWidths();
    int row = TaskGrid().mouseRow;
    // A press left of column 0's width counts as a press on the item column.
    bool itemColumn = event.x < TaskGrid().ColWidth(0);
    SetInsertDeleteMenu(InsertDeleteMenuFor(row, RowKind(row), g_DisplaySummaryInfo != 0));
    // A press on the cell that is already current raises no EnterCell; with the edit
    // box hidden (as on a freshly opened window) it would leave the cell untypable.
    bool sameCell = row == grid.row && col == grid.col;
    MakeCellCurrent(row, col);
    if (!right && sameCell && !Window()[kTimelineEditBox].visible) TimelineGridEnterCell();
    if (!right) return;
    if (itemColumn && row > 1) ShowTimelinePopup("m2a_PopUp2");
    else if (row == 0 && IsTasksMode()) OfferColumnMenu(TaskGrid(), event.x);
}

void TimelineGridScroll()
{
    if (g_Timeline2GridUpdating != 0) return;
    ScaleTimelineChart();
    DrawTimelineHeaderDates();
    PaintTimelineChart(g_TimelineStartDate);
    const GridState& grid = TaskGrid();
    int row = grid.row, top = grid.topRow;
    // Example: topRow 5 and 20 visible rows show the info for rows 6 to 23 only; rows 5 and 24
    // hide the edit box.
    if (g_Timeline2VisibleRows + top - 1 > row && row > top) ShowTimelineTaskInfo();
    else Window()[kTimelineEditBox].visible = false;
}

void RegisterTimelineGridSelection()
{
    SetEventHandler(kTimelineForm, kTimelineGrid, EventKind::Click, [](ControlEvent&) { TimelineGridClick(); });
    SetEventHandler(kTimelineForm, kTimelineGrid, EventKind::EnterCell, [](ControlEvent&) { TimelineGridEnterCell(); });
    SetEventHandler(kTimelineForm, kTimelineGrid, EventKind::MouseDown, [](ControlEvent& e) { TimelineGridMouseDown(e); });
    SetEventHandler(kTimelineForm, kTimelineGrid, EventKind::Scroll, [](ControlEvent&) { TimelineGridScroll(); });
    SetEventHandler(kTimelineForm, kTimelineGrid, EventKind::MouseMove,
                    [](ControlEvent&) { Form(kTimelineForm).mousePointer = kArrowPointer; });
    SetEventHandler(kTimelineForm, kTimelineGrid, EventKind::KeyDown, [](ControlEvent& e) {
        if (g_Timeline2GridUpdating != 0) return;
        HandleTimelineGridKey(static_cast<int16_t>(e.keyCode), static_cast<int16_t>(e.shift));
        e.keyCode = 0;   // the handler moved the cell; the grid's own navigation would move it twice
    });
}

}  // namespace tw
