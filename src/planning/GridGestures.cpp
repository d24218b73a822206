#include "planning/GridGestures.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "costs/Money.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TaskDetails.h"
#include "planning/CellSelection.h"
#include "planning/PlanningGrid.h"
#include "planning/PlanningGridState.h"
#include "planning/PlanningLayout.h"
#include "planning/RowTitles.h"
#include "planning/TaskCommands.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "reports/builders/ShortDates.h"
#include "schedulewindows/AddPredecessor.h"
#include "schedulewindows/AutoReposition.h"
#include "store/OutlineLookups.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tw {

namespace {

constexpr size_t kCaptionLength = 31;      // first line of the drag caption
constexpr size_t kTargetNameLength = 20;   // the target's name in it
constexpr double kLineSpacing = 1.1;       // info box lines: text height times this
constexpr double kBoxMargin = 0.5;         // cells added to a measured width
constexpr double kLinkCaptionWidth = 7, kLinkCaptionHeight = 2;   // cells
constexpr int kSlowDropTasks = 50;         // more tasks than this: the header says what a drop is doing
constexpr int kLowestTypedKey = 20, kHighestTypedKey = 123;
constexpr const char* kGridHeader = "Tasks";

// Hints while the pointer moves, by what lies under it and what is being dragged.
constexpr const char* kHintEmptyNoDrag = "Click any empty box then click '+Task' button to add a task";
constexpr const char* kHintCreateOnRelease = "Releasing mouse button over an empty box will create a new task.";
constexpr const char* kHintRelocateOnRelease = "Releasing mouse button over an empty box will relocate the selected task.";
constexpr const char* kHintLinkOnRelease = "Releasing mouse button over an existing task will link the tasks.";
constexpr const char* kHintTaskNoDrag =
    "Use Left Mouse button to start a link between tasks. Right mouse button to drag/relocate a task.";

ControlState& Main(const char* control) { return Form(kMainForm)[control]; }

// The screen cell under a pointer position: Int rounds down.
int16_t CellOf(double position) { return static_cast<int16_t>(std::floor(position)); }

struct Pointer {
    double x = 0, y = 0;     // clamped into the visible grid where the handler says so
    int16_t col = 0, row = 0;   // screen cell
    int16_t gridRow() const { return static_cast<int16_t>(row + g_FirstVisibleRow); }
    int16_t gridCol() const { return static_cast<int16_t>(col + g_FirstVisibleCol); }
    int16_t task() const { return FindTaskAtCell(gridRow(), gridCol()); }
};

Pointer PointerAt(double x, double y) { return Pointer{x, y, CellOf(x), CellOf(y)}; }

// Releasing or moving outside the grid counts as the nearest edge cell.
Pointer ClampedPointer(double x, double y)
{
    x = std::clamp(x, 0.0, static_cast<double>(g_GridCols - 1));
    y = std::clamp(y, 0.0, static_cast<double>(g_GridRows - 1));
    return PointerAt(x, y);
}

// ---- Line2 and Label19 live in Picture3's cell units; the model keeps twips ----

double CellWidthTwips() { return g_GridCols > 0 ? Main(kPlanningGrid).width / static_cast<double>(g_GridCols) : 0; }
double CellHeightTwips() { return g_GridRows > 0 ? Main(kPlanningGrid).height / static_cast<double>(g_GridRows) : 0; }
int AcrossTwips(double cells) { return static_cast<int>(RoundBankers(cells * CellWidthTwips())); }
int DownTwips(double cells) { return static_cast<int>(RoundBankers(cells * CellHeightTwips())); }

bool DragArmed() { return Main(kDragLine).visible; }

void ArmDragLine(const Pointer& at)
{
    ControlState& line = Main(kDragLine);
    line.visible = true;
    line.x1 = line.x2 = AcrossTwips(at.col + 0.5);
    line.y1 = line.y2 = DownTwips(at.row + 0.5);
}

void MoveDragLineEnd(const Pointer& at)
{
    ControlState& line = Main(kDragLine);
    line.x2 = AcrossTwips(at.col + 0.5);
    line.y2 = DownTwips(at.row + 0.5);
}

bool DragLineLeftItsStart()
{
    const ControlState& line = Main(kDragLine);
    return line.x2 != line.x1 || line.y2 != line.y1;
}

void CancelDrag()
{
    g_DragSourceTask = 0;
    Main(kDragLine).visible = false;
}

// The floating box: its size in cells and its text; placed by PlaceFloatingBox.
struct FloatingBox {
    std::string caption;
    double width = 0, height = 0;
    bool shown = false;
};

void ApplyFloatingBox(const FloatingBox& box, const Pointer& at)
{
    ControlState& label = Main(kCellInfoBox);
    label.caption = box.caption;
    label.visible = box.shown;
    // It opens to the lower right of the pointer's cell, and to the left and
    // upwards within the last five columns and rows.
    double left = at.x > g_GridCols - 5 ? at.col - 0.5 - box.width : at.col + 1.5;
    double top = at.y > g_GridRows - 5 ? at.row - 0.5 - box.height : at.row + 1.5;
    label.left = AcrossTwips(left);
    label.top = DownTwips(top);
    label.width = AcrossTwips(box.width);
    label.height = DownTwips(box.height);
}

std::string TrimmedName(int16_t task) { return Trim(GetTask(g_SubprojectFiles, task).Name); }

FloatingBox DragCaption(int button, int16_t target)
{
    FloatingBox box;
    box.shown = DragLineLeftItsStart();
    std::string source = TrimmedName(g_DragSourceTask);
    if (button == kLeftButton) {
        box.width = kLinkCaptionWidth;
        box.height = kLinkCaptionHeight;
        box.caption = ("Link Task '" + source + "'").substr(0, kCaptionLength);
        // LF before CR: the order the caption has always had.
        if (target > 0 && target != g_DragSourceTask)
            box.caption += "\n\r to Task '" + TrimmedName(target).substr(0, kTargetNameLength) + "'";
        if (target == 0) box.caption += "\n\r to New Task.";
    } else if (button == kRightButton) {
        if (target < 1) box.caption = ("Move Task '" + source + "'").substr(0, kCaptionLength);
        box.width = PlanningGridSurface().TextWidth(box.caption) + kBoxMargin;
        box.height = 1;
        box.shown = box.shown && !box.caption.empty();
    } else {
        // Another button neither links nor moves: there is nothing to announce.
        box.shown = false;
    }
    return box;
}

std::string DateLine(const char* head, double date, int16_t slot, bool withTime, int16_t endFlag, int16_t milestone)
{
    std::string line = head + FormatRightAligned(FormatShortDate(date), 9);
    if (withTime) line += "," + FormatRightAligned(WorkSlotToTimeText(slot, date, endFlag, milestone), 9);
    return line;
}

std::string DurationLine(const TaskRecord& task)
{
    std::string line = "Duration = " + Trim(DurationText(task.DurationDays, task.DurationSlots));
    if (g_DurationInHours != 0) return line + " hours";
    return line + (task.DurationDays > 1 ? " days" : " day");
}

// The name, then the lines the Info Box options choose.
std::vector<std::string> InfoLines(int16_t taskNumber)
{
    TaskRecord task = GetTask(g_SubprojectFiles, taskNumber);
    int16_t milestone = task.DurationDays + task.DurationSlots < 1 ? -1 : 0;
    std::vector<std::string> lines{Trim(task.Name)};
    if (g_InfoBoxStartDate || g_InfoBoxStartDateTime)
        lines.push_back(DateLine("Start = ", task.StartDate, task.StartSlot, g_InfoBoxStartDateTime != 0, 0, milestone));
    if (g_InfoBoxEndDate || g_InfoBoxEndDateTime)
        lines.push_back(DateLine("End  = ", task.EndDate, task.EndSlot, g_InfoBoxEndDateTime != 0, -1, milestone));
    if (g_InfoBoxDuration) lines.push_back(DurationLine(task));
    if (g_InfoBoxPercentComplete)
        lines.push_back(std::to_string(GetPercentComplete(g_SubprojectFiles, taskNumber)) + "% Complete");
    return lines;
}

FloatingBox InfoBox(int16_t task)
{
    FloatingBox box;
    if (task == 0) return box;
    Surface& grid = PlanningGridSurface();
    std::vector<std::string> lines = InfoLines(task);
    box.caption = lines[0];
    box.height = grid.TextHeight(lines[0]) * kLineSpacing;
    box.width = grid.TextWidth(lines[0]) * kLineSpacing;
    for (size_t i = 1; i < lines.size(); ++i) {
        box.caption += "\r\n" + lines[i];
        box.height += grid.TextHeight(lines[i]) * kLineSpacing;
        box.width = std::max(box.width, grid.TextWidth(lines[i]) + kBoxMargin);
    }
    box.shown = true;
    return box;
}

void ShowMoveHint(int button, int16_t target, int16_t source)
{
    const char* hint = nullptr;
    if (target == 0 && source == 0) hint = kHintEmptyNoDrag;
    else if (target == 0 && button == kLeftButton) hint = kHintCreateOnRelease;
    else if (target == 0 && button == kRightButton) hint = kHintRelocateOnRelease;
    else if (target > 0 && source > 0) hint = kHintLinkOnRelease;
    else if (target > 0) hint = kHintTaskNoDrag;
    if (hint) ShowHintBar(hint, "");
}

// ---- drops ----

// A slow drop says what it is doing in the grid's header while it works.
void ShowDropCaption(const char* caption)
{
    if (g_TaskCount <= kSlowDropTasks) return;
    Main(kGridHeader).caption = caption;
    CurrentServices().Yield();
}

void RestoreGridHeader()
{
    ControlState& header = Main(kGridHeader);
    if (header.caption == kGridHeader) return;
    header.caption = kGridHeader;
    CurrentServices().Yield();
}

void SelectDropCell(const Pointer& at)
{
    g_SelectedCell = {at.gridRow(), at.gridCol()};
    g_SelectedRow = static_cast<int16_t>(at.gridRow() + 1);
}

void LinkTasks(int16_t source, int16_t target, const Pointer& at)
{
    ShowDropCaption("Tasks - Adding Link");
    AddPredecessor(source, target);
    RestoreGridHeader();
    SelectDropCell(at);
    RedrawPlanningGrid(0);
    SelectPlanningCell(at.col, at.row);
}

void AddLinkedTask(int16_t source, const Pointer& at)
{
    SelectDropCell(at);
    ShowDropCaption("Tasks - Adding New Task");
    // At the task limit nothing is created, and nothing is linked instead.
    if (!AddTask()) {
        RestoreGridHeader();
        SelectPlanningCell(at.col, at.row);
        return;
    }
    // The link's redraw leaves the selection on the new task, also where the
    // automatic repositioning moved it away from the drop cell.
    AddPredecessor(source, g_TaskCount);
    RestoreGridHeader();
}

// Only the task's cell changes: its links name it by record number, the schedule
// stays, and the display numbers follow the new outline order.
void RelocateTask(int16_t source, const Pointer& at)
{
    TaskRecord task = GetTask(g_SubprojectFiles, source);
    task.Row = at.gridRow();
    task.Col = at.gridCol();
    SelectDropCell(at);
    PutTask(g_SubprojectFiles, source, task);
    g_ProjectDirty = -1;
    PrepareOutlineRow();
    RefreshOutlineRows();
    int16_t byPredecessors = 1;
    AutoRepositionTasks(byPredecessors);
    SelectDropCell(at);
    RenumberTasks();
    RedrawPlanningGrid(0);
    SelectPlanningCell(static_cast<int16_t>(at.gridCol() - g_FirstVisibleCol),
                       static_cast<int16_t>(at.gridRow() - g_FirstVisibleRow));
    int16_t current = g_CurrentTask;
    ShowTaskDetails(current);
}

void Drop(int button, const Pointer& at)
{
    int16_t source = g_DragSourceTask;
    int16_t target = at.task();
    CancelDrag();
    Main(kCellInfoBox).visible = false;
    CurrentServices().Yield();
    if (source > 0 && button == kLeftButton && target >= 1 && target != source) LinkTasks(source, target, at);
    else if (source > 0 && button == kLeftButton && target == 0) AddLinkedTask(source, at);
    else if (source > 0 && button == kRightButton && target == 0) RelocateTask(source, at);
    else SelectPlanningCell(at.col, at.row);
}

// ---- keys ----

void SelectGridCell(int16_t gridCol, int16_t gridRow)
{
    SelectPlanningCell(static_cast<int16_t>(gridCol - g_FirstVisibleCol), static_cast<int16_t>(gridRow - g_FirstVisibleRow));
}

void RedrawRowsAndGrid()
{
    RefreshOutlineRows();
    RedrawPlanningGrid(0);
}

// One step of the selection along a row or a column; at the edge of the view
// the view scrolls one cell first, when it may.
void StepSelection(int16_t dCol, int16_t dRow)
{
    GridCell from = g_SelectedCell;
    int16_t screenCol = static_cast<int16_t>(from.col - g_FirstVisibleCol);
    int16_t screenRow = static_cast<int16_t>(from.row - g_FirstVisibleRow);
    int16_t toCol = static_cast<int16_t>(screenCol + dCol), toRow = static_cast<int16_t>(screenRow + dRow);
    bool inView = toCol >= 0 && toCol < g_GridCols && toRow >= 0 && toRow < g_GridRows;
    if (!inView) {
        int16_t& first = dCol != 0 ? g_FirstVisibleCol : g_FirstVisibleRow;
        int16_t last = dCol != 0 ? static_cast<int16_t>(g_MaxGridCols - g_GridCols) : static_cast<int16_t>(g_MaxGridRows - g_GridRows);
        int16_t scrolled = static_cast<int16_t>(first + (dCol != 0 ? dCol : dRow));
        if (scrolled < 0 || scrolled > last) return;
        first = scrolled;
        RedrawRowsAndGrid();
    }
    SelectGridCell(static_cast<int16_t>(from.col + dCol), static_cast<int16_t>(from.row + dRow));
}

// A page up or down keeps the selection at the same place on the screen. Where
// less than a page remains below, the view moves to the last page.
void PageRows(int direction)
{
    GridCell from = g_SelectedCell;
    int16_t screenCol = static_cast<int16_t>(from.col - g_FirstVisibleCol);
    int16_t screenRow = static_cast<int16_t>(from.row - g_FirstVisibleRow);
    int16_t last = static_cast<int16_t>(g_MaxGridRows - g_GridRows);
    if (direction > 0 && g_FirstVisibleRow >= last) return;
    int16_t step = direction > 0 ? std::min<int16_t>(g_GridRows, static_cast<int16_t>(last - g_FirstVisibleRow))
                                 : static_cast<int16_t>(-std::min(g_GridRows, g_FirstVisibleRow));
    g_FirstVisibleRow = static_cast<int16_t>(g_FirstVisibleRow + step);
    RedrawRowsAndGrid();
    SelectPlanningCell(screenCol, screenRow);
}

}  // namespace

void GridGotFocus()
{
    g_RowTitleHasFocus = 0;
    Main(kPromoteButton).enabled = Main(kDemoteButton).enabled = false;
}

void GridMouseDown(int button, double x, double y)
{
    if (IsBusy()) return;
    BeginBusy();
    Main(kCellInfoBox).visible = false;
    Pointer at = PointerAt(x, y);
    SelectPlanningCell(at.col, at.row);
    g_DragSourceTask = at.task();
    // Task 1 is never relocated: a right press on it arms nothing.
    if (button == kRightButton && g_DragSourceTask == 1) g_DragSourceTask = 0;
    if (g_DragSourceTask > 0) {
        ArmDragLine(at);
        ControlState& box = Main(kCellInfoBox);
        box.left = AcrossTwips(at.col + 0.5);
        box.top = DownTwips(at.row);
    }
    EndBusy();
}

void GridMouseMove(int button, double x, double y)
{
    Main(kTooltipBox).visible = false;
    g_TooltipItem = -1;
    if (IsBusy()) return;
    BeginBusy();
    Pointer at = ClampedPointer(x, y);
    Main(kCellInfoBox).visible = false;
    MoveDragLineEnd(at);
    int16_t target = at.task();
    ShowMoveHint(button, target, g_DragSourceTask);
    if (button == 0 && g_DragSourceTask > 0) CancelDrag();
    FloatingBox box = g_DragSourceTask > 0 ? DragCaption(button, target) : InfoBox(target);
    ApplyFloatingBox(box, at);
    EndBusy();
}

void GridMouseUp(int button, double x, double y)
{
    if (IsBusy()) return;
    BeginBusy();
    Pointer at = ClampedPointer(x, y);
    if (DragArmed()) Drop(button, at);
    else SelectPlanningCell(at.col, at.row);
    EndBusy();
}

void GridKeyUp(int keyCode)
{
    if (IsBusy()) return;
    BeginBusy();
    if (g_SelectedCell.row >= 0 && g_SelectedCell.col >= 0) {
        if (keyCode == kKeyRight) StepSelection(1, 0);
        else if (keyCode == kKeyLeft) StepSelection(-1, 0);
        else if (keyCode == kKeyDown) StepSelection(0, 1);
        else if (keyCode == kKeyUp) StepSelection(0, -1);
        else if (keyCode == kKeyPageUp) PageRows(-1);
        else if (keyCode == kKeyPageDown) PageRows(1);
    }
    EndBusy();
}

void GridKeyPress(int character)
{
    if (IsBusy()) return;
    BeginBusy();
    ControlState& name = Main(kTaskNameBox);
    if (character >= kLowestTypedKey && character <= kHighestTypedKey && name.enabled) {
        SetFocusTo(kMainForm, kTaskNameBox);
        name.text += static_cast<char>(character);
        name.selStart = static_cast<int>(Trim(name.text).size());
        name.selLength = 0;
    }
    EndBusy();
}

void RegisterGridGestures()
{
    auto on = [](const char* control, EventKind kind, EventHandler handler) {
        SetEventHandler(kMainForm, control, kind, std::move(handler));
    };
    on(kPlanningGrid, EventKind::GotFocus, [](ControlEvent&) { GridGotFocus(); });
    on(kPlanningGrid, EventKind::MouseDown, [](ControlEvent& e) { GridMouseDown(e.button, e.x, e.y); });
    on(kPlanningGrid, EventKind::MouseMove, [](ControlEvent& e) { GridMouseMove(e.button, e.x, e.y); });
    on(kPlanningGrid, EventKind::MouseUp, [](ControlEvent& e) { GridMouseUp(e.button, e.x, e.y); });
    on(kPlanningGrid, EventKind::KeyUp, [](ControlEvent& e) { GridKeyUp(e.keyCode); });
    on(kPlanningGrid, EventKind::KeyPress, [](ControlEvent& e) { GridKeyPress(e.keyCode); });
    on(kRowTitlesPane, EventKind::MouseMove, [](ControlEvent&) {
        Main(kTooltipBox).visible = false;
        g_TooltipItem = -1;
    });
}

}  // namespace tw
