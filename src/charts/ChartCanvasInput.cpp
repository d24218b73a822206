/*
 * Turns mouse and key events on the main window's chart canvas into PERT or Gantt actions,
 * choosing by g_CurrentView. Each public handler returns at once while IsBusy() is true and
 * otherwise wraps its work in BeginBusy/EndBusy, so an event arriving during another is dropped.
 * The PERT handlers share globals: the window's first row and column, its size in cells, the
 * 1-based cursor cell and g_DragSourceTask. A press sets the cursor and the drag source. Each move
 * updates the line end and the hint, and during a drag also the cursor and the label. A release
 * ends the drag, links, creates or moves a task, then redraws.
 */
#include "charts/ChartCanvasInput.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "charts/GanttChart.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "mainwindow/GanttView.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningView.h"
#include "planning/TaskCommands.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "schedulewindows/AddPredecessor.h"
#include "schedulewindows/AutoReposition.h"
#include "store/OutlineLookups.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr int kCell = 100;                 // chart units of a PERT cell
constexpr int kMargin = 10;                // chart units around the cells
constexpr int kLineOffset = 5;             // the drag line's ends sit this far below and right of the pointer
constexpr size_t kLinkCaptionLength = 31;  // the first line of a link caption
constexpr int kGanttRowHeight = 10;        // canvas units of a Gantt row
constexpr int kLabelPadding = 120;         // twips around the drag label's text

constexpr const char* kHintEmptyNoDrag = "Click any empty area then click '+Task' button to add a task";
constexpr const char* kHintCreateOnRelease = "Releasing mouse button over an empty area will create a new task.";
constexpr const char* kHintRelocateOnRelease =
    "Releasing mouse button over an empty area will relocate the selected task.";
constexpr const char* kHintLinkOnRelease = "Releasing mouse button over an existing task will link the tasks.";
constexpr const char* kHintTaskNoDrag = "Use Left Mouse button to link tasks. Right mouse button to relocate a task.";

// Shorthand for a control of the main form.
ControlState& Main(const char* control) { return Form(kMainForm)[control]; }

bool InPertView() { return g_CurrentView == "pert"; }
bool InGanttView() { return g_CurrentView == "gantt_n"; }

// ---- PERT cells under the pointer ----

// The window cell (from 0) under a canvas position; a position on the far edge
// of the cell area belongs to the last window cell, never to the one beyond.
int16_t WindowCellOf(double position, int16_t cells)
{
    // With 5 window cells, position 250 gives cell 2, position 500 gives 5 clamped to 4, and a
    // negative position gives 0.
    int cell = static_cast<int>(std::floor(position / kCell));
    return static_cast<int16_t>(std::clamp(cell, 0, cells - 1));
}

int16_t TaskInCursorCell()
{
    // The cursor is 1-based and TaskAtCell takes 0-based cells; the callers treat a result of 0 as
    // an empty cell.
    return TaskAtCell(static_cast<int16_t>(g_PertSelRow - 1), static_cast<int16_t>(g_PertSelCol - 1));
}

void PutCursorUnder(double x, double y)
{
    // Adds the window cell to the first column to get an absolute cursor: first column 11 and x
    // 250 give column 13.
    g_PertSelCol = static_cast<int16_t>(g_PertFirstCol + WindowCellOf(x, g_PertExtraCols));
    g_PertSelRow = static_cast<int16_t>(g_PertFirstRow + WindowCellOf(y, g_PertExtraRows));
}

bool InCellArea(double x, double y)
{
    // Both far edges count as inside, matching WindowCellOf's clamp onto the last cell.
    return x >= 0 && x <= g_PertExtraCols * kCell && y >= 0 && y <= g_PertExtraRows * kCell;
}

// The map covers the window and a window beyond it, so that the cursor can
// follow a drag without a rebuild on every move.
void BuildWindowCellMap()
{
    // The map reaches first row plus twice the window rows, and likewise for columns.
    BuildCellTaskMap(static_cast<int16_t>(g_PertFirstRow + 2 * g_PertExtraRows),
                     static_cast<int16_t>(g_PertFirstCol + 2 * g_PertExtraCols));
}

// ---- the drag line and label live in the canvas; the model keeps twips ----

int CanvasTwipsX(double x)
{
    // The canvas spans the cells plus kMargin on each side: 5 columns make 520 units, so on a
    // 5200-twip canvas x 105 gives (105+10)*10 = 1150.
    double units = g_PertExtraCols * kCell + 2 * kMargin;
    return static_cast<int>(RoundBankers((x + kMargin) * Main(kChartCanvas).width / units));
}

int CanvasTwipsY(double y)
{
    double units = g_PertExtraRows * kCell + 2 * kMargin;
    return static_cast<int>(RoundBankers((y + kMargin) * Main(kChartCanvas).height / units));
}

void StartDragLine(double x, double y)
{
    ControlState& line = Main(kChartDragLine);
    line.visible = true;
    // Both ends start at the press, so the line has zero length until the pointer moves.
    line.x1 = line.x2 = CanvasTwipsX(std::floor(x) + kLineOffset);
    line.y1 = line.y2 = CanvasTwipsY(std::floor(y) + kLineOffset);
}

void EndDragLine()
{
    // Zeroing the source makes later moves show no-drag hints and leave the cursor alone.
    g_DragSourceTask = 0;
    Main(kChartDragLine).visible = false;
    Main(kChartDragLabel).visible = false;
}

std::string TrimmedName(int16_t task) { return Trim(GetTask(g_SubprojectFiles, task).Name); }

// The label is as large as its widest line in the window's font.
void SizeDragLabel(ControlState& label)
{
    Surface& canvas = PertChartSurface();
    std::string savedName = canvas.fontName;
    double savedSize = canvas.fontSize;
    // The canvas font is switched for measuring and restored below, so later chart drawing keeps
    // its own font.
    canvas.fontName = MainFontName(0);
    canvas.fontSize = 8.25;
    double widest = 0;
    int lines = 0;
    size_t start = 0;
    // Splits on LF and drops CR, so "\n\r" captions measure cleanly; an empty caption still counts
    // as one line.
    while (start <= label.caption.size()) {
        size_t end = label.caption.find('\n', start);
        std::string line = label.caption.substr(start, end == std::string::npos ? std::string::npos : end - start);
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        widest = std::max(widest, canvas.TextWidth(line));
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    double lineHeight = canvas.TextHeight();
    canvas.fontName = savedName;
    canvas.fontSize = savedSize;
    double twipsPerUnitX = Main(kChartCanvas).width / (g_PertExtraCols * kCell + 2.0 * kMargin);
    double twipsPerUnitY = Main(kChartCanvas).height / (g_PertExtraRows * kCell + 2.0 * kMargin);
    // Chart-unit sizes are scaled to twips as CanvasTwipsX/Y do, then padded by 120 across and 60
    // down.
    label.width = static_cast<int>(std::ceil(widest * twipsPerUnitX)) + kLabelPadding;
    label.height = static_cast<int>(std::ceil(lines * lineHeight * twipsPerUnitY)) + kLabelPadding / 2;
}

void FollowWithDragLabel(int button, double x, double y, int16_t target)
{
    ControlState& label = Main(kChartDragLabel);
    const ControlState& line = Main(kChartDragLine);
    // The label first shows once the line has length and stays visible until EndDragLine.
    if (line.x2 != line.x1 || line.y2 != line.y1) label.visible = true;
    bool keep = false;
    std::string caption = PertDragCaption(button, g_DragSourceTask, target, keep);
    // Measuring runs only when the caption changes, so a drag within one cell does not switch
    // fonts on every move.
    if (!keep && caption != label.caption) {
        label.caption = caption;
        SizeDragLabel(label);
    }
    label.left = CanvasTwipsX(std::floor(x) + 0.5);
    label.top = CanvasTwipsY(std::floor(y));
}

// ---- releases ----

// Nothing is created or moved past the outline's last row or column.
bool TargetInsideLimits()
{
    // The cursor row is 1-based and compared to PertLastRow, so with a last row of 200 a cursor on
    // 201 is refused.
    if (g_PertSelRow > PertLastRow()) {
        ShowMessage("Cannot Add More Outline Items.\r\n" + Trim(StrInt(PertLastRow())) + " is Max Supported.", kOkOnly,
                    "Notice");
        return false;
    }
    if (g_PertSelCol > PertLastColumn()) {
        ShowMessage("Cannot Add More Tasks In This Row.\r\n" + Trim(StrInt(PertLastColumn())) + " is Max Supported.",
                    kOkOnly, "Notice");
        return false;
    }
    return true;
}

void SelectCursorCell()
{
    // The selected cell is 0-based while g_SelectedRow stays 1-based.
    g_SelectedCell = {static_cast<int16_t>(g_PertSelRow - 1), static_cast<int16_t>(g_PertSelCol - 1)};
    g_SelectedRow = g_PertSelRow;
}

// Routing covers the columns in use, so a task in a new column is routed too.
void RouteAfterPlacing()
{
    // g_ColsInUse is updated before RouteTaskLinks runs.
    g_ColsInUse = LastTaskColumn();
    RouteTaskLinks();
}

void LinkTasks(int16_t source, int16_t target)
{
    AddPredecessor(source, target);
    RouteAfterPlacing();
}

void CreateLinkedTask(int16_t source)
{
    // A refusal leaves no current task and creates nothing.
    if (!TargetInsideLimits()) {
        g_CurrentTask = 0;
        return;
    }
    SelectCursorCell();
    // The cursor cell is selected before AddTask; a predecessor is added only when AddTask returns
    // true, naming task g_TaskCount. Routing runs either way.
    if (AddTask()) AddPredecessor(source, g_TaskCount);
    RouteAfterPlacing();
    g_CurrentTask = g_TaskCount;
    PutPertCursorOnTask(g_CurrentTask);
    ControlState& name = Main(kTaskNameBox);
    // When the name box reads "New", it is focused with those three letters selected, so typing
    // replaces them.
    if (Trim(name.text) == "New") {
        SetFocusTo(kMainForm, kTaskNameBox);
        name.selStart = 0;
        name.selLength = 3;
    }
}

// Moves change no dates: the schedule is not recalculated.
int16_t MoveTask(int16_t source)
{
    if (!TargetInsideLimits()) return 0;
    TaskRecord task = GetTask(g_SubprojectFiles, source);
    // The 1-based cursor is stored as the task's 0-based row and column.
    task.Row = static_cast<int16_t>(g_PertSelRow - 1);
    task.Col = static_cast<int16_t>(g_PertSelCol - 1);
    PutTask(g_SubprojectFiles, source, task);
    g_ProjectDirty = -1;
    int16_t byPredecessors = 1;
    AutoRepositionTasks(byPredecessors);
    RouteAfterPlacing();
    SelectCursorCell();
    PrepareOutlineRow();
    RenumberTasks();
    int16_t moved = source;
    ShowTaskDetails(moved);
    // PertMouseUp puts the cursor on this task; a refused move returns 0 instead.
    return source;
}

void FinishRelease()
{
    RedrawPertChart(0);
    ShowUndrawnLinksHint();
    UpdateTaskExpandButton();
    SetPertScrollRanges();
}

void PertMouseUp(int button)
{
    // Read before EndDragLine, from the cursor cell the drag's moves kept under the pointer.
    int16_t target = TaskInCursorCell();
    if (Main(kChartDragLine).visible) {
        int16_t source = g_DragSourceTask;
        EndDragLine();
        // Lets the hidden line and label repaint before the longer work begins.
        CurrentServices().Yield();
        // A left release on another task links the two; a left release on an empty cell creates a
        // task and returns early, since CreateLinkedTask already set the current task and cursor;
        // a right release on an empty cell moves the source. Other releases, such as one on the
        // source itself or a right release on a task, change nothing.
        if (button == kLeftButton && target >= 1 && target != source) {
            LinkTasks(source, target);
        } else if (button == kLeftButton && target == 0 && source > 0) {
            CreateLinkedTask(source);
            FinishRelease();
            return;
        } else if (button == kRightButton && target == 0 && source > 0) {
            target = MoveTask(source);
        }
        // A link or move may have placed the task elsewhere (automatic repositioning):
        // the frame goes where the task is.
        PutPertCursorOnTask(target);
    }
    g_CurrentTask = target;
    UpdateViewControls(target >= 1 ? -1 : 0);
    FinishRelease();
}

// ---- PERT press, move and keys ----

void PertMouseDown(int button, double x, double y)
{
    // A press outside the cells only clears the details; the cursor stays where it was.
    bool inCells = InCellArea(x, y);
    if (inCells) {
        PutCursorUnder(x, y);
        BuildWindowCellMap();
        g_DragSourceTask = TaskInCursorCell();
        // Task 1 is never moved: a right press on it starts no drag.
        if (button == kRightButton && g_DragSourceTask == 1) g_DragSourceTask = 0;
        if (g_DragSourceTask > 0) StartDragLine(x, y);
        g_CurrentTask = TaskInCursorCell();
        if (g_CurrentTask > 0) ShowTaskDetails(g_CurrentTask);
        else ClearTaskDetails();
    } else {
        ClearTaskDetails();
    }
    UpdateTaskExpandButton();
    SelectCursorCell();
}

void PertMouseMove(int button, double x, double y)
{
    // Clamped to the start of the last cell, so with 5 columns x never exceeds 400 and a pointer
    // past the window tracks the edge cell.
    x = std::clamp(x, 0.0, (g_PertExtraCols - 1) * static_cast<double>(kCell));
    y = std::clamp(y, 0.0, (g_PertExtraRows - 1) * static_cast<double>(kCell));
    int16_t col = static_cast<int16_t>(g_PertFirstCol + WindowCellOf(x, g_PertExtraCols));
    int16_t row = static_cast<int16_t>(g_PertFirstRow + WindowCellOf(y, g_PertExtraRows));
    int16_t task = TaskAtCell(static_cast<int16_t>(row - 1), static_cast<int16_t>(col - 1));
    std::string hint = PertPointerHint(button, g_DragSourceTask, task);
    // The hint is worked out on every move, drag or not; an empty hint leaves the bar as it was.
    if (!hint.empty()) ShowHintBar(hint, "");
    ControlState& line = Main(kChartDragLine);
    // The line's end follows even when the line is hidden.
    line.x2 = CanvasTwipsX(std::floor(x) + kLineOffset);
    line.y2 = CanvasTwipsY(std::floor(y) + kLineOffset);
    // Without a drag, the cursor stays on the pressed cell.
    if (g_DragSourceTask <= 0) return;
    g_PertSelCol = col;
    g_PertSelRow = row;
    FollowWithDragLabel(button, x, y, TaskInCursorCell());
}

// The column (row) limit of the keys: whole windows past the grid in use, never
// past the outline's last column (row).
int16_t KeyLimit(int16_t inUse, int16_t window, int16_t last)
{
    // With 12 columns in use and a window of 5, the limit is (2+1)*5 = 15, unless the outline's
    // last column plus one is smaller.
    int limit = (inUse / window + 1) * window;
    return static_cast<int16_t>(std::min(limit, last + 1));
}

// One step of the cursor along an axis; at the window's edge the window moves with it.
void StepCursor(int16_t& cursor, int16_t& first, int16_t window, int16_t limit, int direction)
{
    if (direction > 0) {
        // With a window of 5, first 11 and cursor 15 at the edge, both advance to 12 and 16 only
        // if 11 < limit - 5; otherwise nothing moves.
        if (cursor - first + 1 < window) ++cursor;
        else if (first < limit - window) ++first, ++cursor;
    } else {
        if (cursor > first) --cursor;
        else if (first > 1) --first, --cursor;
    }
}

void PageRows(int direction, int16_t rowLimit)
{
    int16_t window = g_PertExtraRows;
    if (direction > 0) {
        // Paging up near the top snaps the window to row 1 and keeps the cursor's offset: first 3,
        // cursor 5 and window 5 give cursor 3.
        if (g_PertFirstRow < rowLimit - window) g_PertFirstRow += window, g_PertSelRow += window;
    } else if (g_PertFirstRow >= window + 1) {
        g_PertFirstRow -= window, g_PertSelRow -= window;
    } else {
        g_PertSelRow = static_cast<int16_t>(std::max(1, g_PertSelRow - g_PertFirstRow + 1));
        g_PertFirstRow = 1;
    }
}

void PertKeyUp(int keyCode)
{
    int16_t colLimit = KeyLimit(g_ColsInUse, g_PertExtraCols, PertLastColumn());
    int16_t rowLimit = KeyLimit(g_RowsInUse, g_PertExtraRows, PertLastRow());
    switch (keyCode) {
    case kKeyRight: StepCursor(g_PertSelCol, g_PertFirstCol, g_PertExtraCols, colLimit, 1); break;
    case kKeyLeft: StepCursor(g_PertSelCol, g_PertFirstCol, g_PertExtraCols, colLimit, -1); break;
    case kKeyDown: StepCursor(g_PertSelRow, g_PertFirstRow, g_PertExtraRows, rowLimit, 1); break;
    case kKeyUp: StepCursor(g_PertSelRow, g_PertFirstRow, g_PertExtraRows, rowLimit, -1); break;
    case kKeyPageUp: PageRows(-1, rowLimit); break;
    case kKeyPageDown: PageRows(1, rowLimit); break;
    default: break;
    }
    // Whatever the key, the window is clamped, the map rebuilt and the details shown for the cell
    // under the cursor, even when it is empty.
    ClampPertWindow();
    BuildWindowCellMap();
    g_CurrentTask = TaskInCursorCell();
    UpdateViewControls(g_CurrentTask > 0 ? -1 : 0);
    ShowTaskDetails(g_CurrentTask);
    FinishRelease();
}

// ---- Gantt rows ----

void GanttMouseDown(double y)
{
    const ScaledRect& titles = g_CanvasLayout.rowNames;
    if (y < titles.top || y > titles.top + titles.height) return;
    // The row comes from the title band at 10 units a row: top 20, y 45 and first row 1 give row
    // 3.
    g_GanttSelRow = static_cast<int16_t>(g_GanttFirstRow + std::floor((y - titles.top) / kGanttRowHeight));
    ApplyGanttSelection();
    PlaceGanttRowPointer();
    SetGanttScrollRanges();
    g_SelectedCell.row = static_cast<int16_t>(g_GanttSelRow - 1);
    g_SelectedRow = g_GanttSelRow;
}

// Uses g_GanttPeriodCount when g_GanttScaleDays is non-zero, otherwise that count divided by 7
// with integer division.
int GanttTimeUnits() { return g_GanttScaleDays != 0 ? g_GanttPeriodCount : g_GanttPeriodCount / 7; }

// Moves the selected row and the first row as the keys do; true when the key
// moves rows (whether or not anything moved), false for the time keys.
bool MoveGanttRows(int keyCode)
{
    int16_t page = g_GanttPageRows > 0 ? g_GanttPageRows : 1;
    // A page of 0 counts as 1. The limit is one page past the report rows, rounded down to whole
    // pages: a page of 20 and 45 rows give 60.
    int rowLimit = page * (g_ReportRowCount / page + 1);
    switch (keyCode) {
    case kKeyDown:
        // RedrawGantt runs only when the first row changes; GanttKeyUp applies the selection after
        // any row key.
        if (g_GanttSelRow - g_GanttFirstRow + 1 < page) ++g_GanttSelRow;
        else if (g_GanttFirstRow < rowLimit - page) ++g_GanttFirstRow, ++g_GanttSelRow, RedrawGantt();
        return true;
    case kKeyUp:
        if (g_GanttSelRow > g_GanttFirstRow) --g_GanttSelRow;
        else if (g_GanttFirstRow > 1) --g_GanttFirstRow, --g_GanttSelRow, RedrawGantt();
        return true;
    case kKeyPageUp:
        if (g_GanttFirstRow >= page + 1) {
            g_GanttFirstRow -= page, g_GanttSelRow -= page;
        } else {
            g_GanttSelRow = static_cast<int16_t>(std::max(1, g_GanttSelRow - g_GanttFirstRow + 1));
            g_GanttFirstRow = 1;
        }
        RedrawGantt();
        return true;
    case kKeyPageDown:
        if (g_GanttFirstRow < rowLimit - page) g_GanttFirstRow += page, g_GanttSelRow += page, RedrawGantt();
        return true;
    default: return false;
    }
}

void GanttKeyUp(int keyCode)
{
    // Right advances a single period only while the first period plus g_GanttStepDays stays below
    // the time units.
    if (keyCode == kKeyRight && g_GanttFirstPeriod + g_GanttStepDays < GanttTimeUnits()) {
        ++g_GanttFirstPeriod;
        RedrawGantt();
    } else if (keyCode == kKeyLeft && g_GanttFirstPeriod > 1) {
        --g_GanttFirstPeriod;
        RedrawGantt();
    } else if (MoveGanttRows(keyCode)) {
        ApplyGanttSelection();
        PlaceGanttRowPointer();
    }
    SetGanttScrollRanges();
}

}  // namespace

std::string PertPointerHint(int button, int dragSource, int taskUnderPointer)
{
    bool drag = dragSource > 0;
    // A task under the pointer gives the link or no-drag hint; an empty cell without a drag gives
    // the undrawn-links hint when there are any; a drag over an empty cell names the release's
    // action for the left or right button; any other button gives "".
    if (taskUnderPointer > 0) return drag ? kHintLinkOnRelease : kHintTaskNoDrag;
    // Links left out of the chart are told over empty cells, where no gesture is under way.
    if (!drag) return g_UndrawnLinkCount > 0 ? UndrawnLinksHint() : kHintEmptyNoDrag;
    if (button == kLeftButton) return kHintCreateOnRelease;
    if (button == kRightButton) return kHintRelocateOnRelease;
    return "";
}

std::string PertDragCaption(int button, int dragSource, int target, bool& keep)
{
    keep = false;
    std::string source = TrimmedName(static_cast<int16_t>(dragSource));
    if (button == kLeftButton) {
        // The first line is cut to kLinkCaptionLength characters; the target line is added after
        // the cut.
        std::string caption = ("Link Task '" + source + "'").substr(0, kLinkCaptionLength);
        // LF before CR: the order the caption has always had.
        if (target > 0 && target != dragSource)
            return caption + "\n\rto Task '" + TrimmedName(static_cast<int16_t>(target)) + "'";
        if (target == 0) return caption + "\n\r to New Task.";
        return caption;
    }
    // A right drag over a task returns "" with keep false, which blanks the label.
    if (button == kRightButton) return target > 0 ? "" : "Move Task '" + source + "'";
    keep = true;
    return "";
}

void ChartCanvasMouseDown(int button, double x, double y)
{
    if (IsBusy()) return;
    BeginBusy();
    if (InPertView()) PertMouseDown(button, x, y);
    else if (InGanttView()) GanttMouseDown(y);
    EndBusy();
}

void ChartCanvasMouseMove(int button, double x, double y)
{
    // The tooltip is hidden before the busy check, so even a dropped move hides it.
    Main(kTooltipBox).visible = false;
    g_TooltipItem = -1;
    if (IsBusy()) return;
    BeginBusy();
    if (InPertView()) PertMouseMove(button, x, y);
    EndBusy();
}

// A release marks the project changed only through the link, task or move it makes.
void ChartCanvasMouseUp(int button, double, double)
{
    if (IsBusy()) return;
    BeginBusy();
    if (InPertView()) PertMouseUp(button);
    EndBusy();
}

void ChartCanvasKeyUp(int keyCode)
{
    if (IsBusy()) return;
    BeginBusy();
    if (InPertView()) PertKeyUp(keyCode);
    else if (InGanttView()) GanttKeyUp(keyCode);
    else SetGanttScrollRanges();
    EndBusy();
}

void RegisterChartCanvas()
{
    // Each handler is registered for the main form's chart canvas.
    auto on = [](EventKind kind, EventHandler handler) { SetEventHandler(kMainForm, kChartCanvas, kind, std::move(handler)); };
    on(EventKind::MouseDown, [](ControlEvent& e) { ChartCanvasMouseDown(e.button, e.x, e.y); });
    on(EventKind::MouseMove, [](ControlEvent& e) { ChartCanvasMouseMove(e.button, e.x, e.y); });
    on(EventKind::MouseUp, [](ControlEvent& e) { ChartCanvasMouseUp(e.button, e.x, e.y); });
    on(EventKind::KeyUp, [](ControlEvent& e) { ChartCanvasKeyUp(e.keyCode); });
}

}  // namespace tw
