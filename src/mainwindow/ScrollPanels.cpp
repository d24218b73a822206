/*
 * Implements custom scroll panels drawn over the main form's standard range bars: a track, two end
 * buttons covered by arrow pictures, and a thumb. Initialising a panel lays the track over its
 * range bar, sizes the buttons and hides the bar, which still holds the min and max the panel
 * reads. Dragging the thumb, clicking the track or clicking an arrow moves the thumb in pixels.
 * The thumb offset is then turned into a value from 1 up by ScrollPanelValue and sent to the PERT
 * chart, the planning grid or the Gantt view, whichever is current. Drag flags, grab offsets and
 * step percentages are globals shared by the handlers; ResetScrollPanelState restores them.
 */
#include "mainwindow/ScrollPanels.h"

#include "app/Values.h"
#include "charts/PertChart.h"
#include "mainwindow/GanttView.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningGridState.h"
#include "planning/PlanningView.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/OutlineLookups.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cmath>

namespace tw {

// Set to -1 between mouse down and mouse up on the thumb; the grab is the pointer's position
// within the thumb at mouse down.
int16_t g_VScrollDragging = 0, g_HScrollDragging = 0;
int g_VScrollGrabY = 0, g_HScrollGrabX = 0;
// The page step is a percentage of the track length. The arrow step is a percentage of the thumb's
// travel, and PressScrollArrow sets it again on each press.
float g_VScrollPageStep = 10, g_HScrollPageStep = 10;
float g_VScrollArrowStep = 5, g_HScrollArrowStep = 5;

namespace {

struct PanelControls {
    const char* track;      // the panel
    const char* rangeBar;   // the standard scroll bar it lies over
    const char* button;     // end buttons (0, 1) and thumb (2)
    const char* arrow;      // arrow pictures over the end buttons
};
constexpr PanelControls kVerticalPanel{kRowScrollPanel, kRowRangeBar, kRowScrollButton, kRowScrollArrow};
constexpr PanelControls kHorizontalPanel{kColumnScrollPanel, kPeriodRangeBar, kColumnScrollButton, kColumnScrollArrow};
// Index of the thumb among the panel's buttons; 0 and 1 are the end buttons.
constexpr int kThumb = 2;

const PanelControls& Panel(ScrollAxis axis) { return axis == ScrollAxis::Vertical ? kVerticalPanel : kHorizontalPanel; }

// Offset and extent along the panel, and the panel's thickness across it.
int& Offset(ControlState& control, ScrollAxis axis) { return axis == ScrollAxis::Vertical ? control.top : control.left; }
int Extent(const ControlState& control, ScrollAxis axis)
{
    return axis == ScrollAxis::Vertical ? control.height : control.width;
}
int Thickness(const ControlState& control, ScrollAxis axis)
{
    return axis == ScrollAxis::Vertical ? control.width : control.height;
}

// Selects one element of the button control array by its index.
ControlState& Button(FormState& main, ScrollAxis axis, int index) { return main[ControlName(Panel(axis).button, index)]; }

int16_t& DragFlag(ScrollAxis axis) { return axis == ScrollAxis::Vertical ? g_VScrollDragging : g_HScrollDragging; }
int& Grab(ScrollAxis axis) { return axis == ScrollAxis::Vertical ? g_VScrollGrabY : g_HScrollGrabX; }
float PageStepPercent(ScrollAxis axis) { return axis == ScrollAxis::Vertical ? g_VScrollPageStep : g_HScrollPageStep; }
float& ArrowStepPercent(ScrollAxis axis) { return axis == ScrollAxis::Vertical ? g_VScrollArrowStep : g_HScrollArrowStep; }

// Enables and shows, or disables and hides, six controls of each panel together; the range bars
// are left alone here.
void SetPanelVisible(bool on)
{
    FormState& main = Form(kMainForm);
    for (const PanelControls* panel : {&kVerticalPanel, &kHorizontalPanel}) {
        std::string names[] = {panel->track, ControlName(panel->button, 0), ControlName(panel->button, 1),
                               ControlName(panel->button, 2), ControlName(panel->arrow, 0),
                               ControlName(panel->arrow, 1)};
        for (const std::string& name : names) main[name].enabled = main[name].visible = on;
    }
}

void PlaceTrackOverRangeBar(ScrollAxis axis)
{
    FormState& main = Form(kMainForm);
    const ControlState& bar = main[Panel(axis).rangeBar];
    ControlState& track = main[Panel(axis).track];
    track.top = bar.top;
    track.height = bar.height;
    track.left = bar.left;
    track.width = bar.width;
}

// Square buttons as thick as the panel: the end buttons at either end, the thumb right after the first.
void PlaceButtons(ScrollAxis axis)
{
    FormState& main = Form(kMainForm);
    const ControlState& track = main[Panel(axis).track];
    int side = Thickness(track, axis);
    int length = Extent(track, axis);
    for (int i = 0; i <= kThumb; ++i) {
        ControlState& button = Button(main, axis, i);
        button.width = button.height = side;
        button.left = button.top = 0;
    }
    Offset(Button(main, axis, 1), axis) = length - side;
    Offset(Button(main, axis, kThumb), axis) = side;
    for (int i = 0; i <= 1; ++i) {
        const ControlState& end = Button(main, axis, i);
        ControlState& arrow = main[ControlName(Panel(axis).arrow, i)];
        arrow.width = end.width;
        arrow.height = end.height;
        arrow.left = end.left;
        arrow.top = end.top;
    }
    ControlState& bar = main[Panel(axis).rangeBar];
    bar.visible = bar.enabled = false;
}

void InitScrollPanel(ScrollAxis axis)
{
    // Pending window events are let run after the track is placed and again after the buttons are
    // placed.
    ShowScrollPanels();
    PlaceTrackOverRangeBar(axis);
    CurrentServices().Yield();
    PlaceButtons(axis);
    CurrentServices().Yield();
}

// Keeps the thumb between the end buttons.
int ClampThumb(FormState& main, ScrollAxis axis, double offset)
{
    int side = Thickness(main[Panel(axis).track], axis);
    int lowest = Offset(Button(main, axis, 0), axis) + side;
    int highest = Offset(Button(main, axis, 1), axis) - side;
    int placed = static_cast<int>(RoundBankers(offset));
    placed = std::max(placed, lowest);
    return std::min(placed, highest);
}

void MoveThumbBy(ScrollAxis axis, double distance)
{
    FormState& main = Form(kMainForm);
    int& thumb = Offset(Button(main, axis, kThumb), axis);
    thumb = ClampThumb(main, axis, thumb + distance);
}

void ScrollAlong(ScrollAxis axis)
{
    if (axis == ScrollAxis::Vertical) ScrollOutlineVertical();
    else ScrollOutlineHorizontal();
}

// Returns value, but never less than lowest.
int16_t Raised(int16_t value, int16_t lowest) { return value < lowest ? lowest : value; }

// The PERT cursor lands on a new cell: select its task, refresh the panel and the chart.
void SelectPertCursorTask()
{
    // Cursor positions count from 1, so each one is raised to at least 1. The cell map then covers
    // the shown area plus twice the extra rows and columns, and the task is looked up with
    // zero-based indices.
    g_PertSelRow = Raised(g_PertSelRow, 1);
    g_PertSelCol = Raised(g_PertSelCol, 1);
    g_PertFirstRow = Raised(g_PertFirstRow, 1);
    g_PertFirstCol = Raised(g_PertFirstCol, 1);
    BuildCellTaskMap(static_cast<int16_t>(g_PertFirstRow + g_PertSelRow + 2 * g_PertExtraRows),
                     static_cast<int16_t>(g_PertFirstCol + g_PertSelCol + 2 * g_PertExtraCols));
    g_CurrentTask = TaskAtCell(static_cast<int16_t>(g_PertSelRow - 1), static_cast<int16_t>(g_PertSelCol - 1));
    // Passes -1 when a task occupies the cell and 0 when it does not.
    UpdateViewControls(g_CurrentTask > 0 ? -1 : 0);
    ShowTaskDetails(g_CurrentTask);
    RedrawPertChart(0);
    UpdateTaskExpandButton();
}

void ScrollPertRows(int16_t position)
{
    // Example: 40 rows in use with 5 extra rows gives a limit of 36, so a value of 50 makes row 36
    // the first row.
    int16_t limit = static_cast<int16_t>(g_RowsInUse - g_PertExtraRows + 1);
    g_PertFirstRow = std::min(position, limit);
    g_PertSelRow = g_PertFirstRow;
    SelectPertCursorTask();
}

void ScrollPertColumns(int16_t position)
{
    int16_t limit = static_cast<int16_t>(g_ColsInUse - g_PertExtraCols + 1);
    g_PertFirstCol = std::min(position, limit);
    g_PertSelCol = g_PertFirstCol;
    SelectPertCursorTask();
}

// The selected cell keeps its place on the screen while the grid moves, unless
// that would put the first row shown above row 0.
void ScrollPlanningRows(int16_t position)
{
    // The value counts rows from 1, while grid rows count from 0. Example: first row 10 and
    // selected row 13 give onScreen 3; a value of 21 then selects row 20 and shows from row 17.
    int16_t limit = static_cast<int16_t>(g_MaxGridRows - g_GridRows);
    int16_t& selected = g_SelectedCell.row;
    if (position > limit) {
        selected = g_FirstVisibleRow = limit;
    } else {
        // onScreen is clamped to 0 through g_GridRows, so a selection that was off screen does not
        // push the first row out of range.
        int16_t onScreen = std::clamp<int16_t>(static_cast<int16_t>(selected - g_FirstVisibleRow), 0, g_GridRows);
        selected = static_cast<int16_t>(position - 1);
        g_FirstVisibleRow = Raised(static_cast<int16_t>(position - 1 - onScreen), 0);
    }
    g_CurrentTask = FindTaskAtCell(g_SelectedCell.row, g_SelectedCell.col);
    // g_SelectedRow holds the one-based number of the same row.
    g_SelectedRow = static_cast<int16_t>(g_SelectedCell.row + 1);
    ShowTaskDetails(g_CurrentTask);
    RedrawPlanningGrid(0);
    RefreshOutlineRows();
}

// The selected column always becomes the first column shown.
void ScrollPlanningColumns(int16_t position)
{
    // Example: 100 columns with 20 shown gives a limit of 80. A value of 90 shows from column 80,
    // and a value of 5 shows from column 4.
    int16_t limit = static_cast<int16_t>(g_MaxGridCols - g_GridCols);
    int16_t column = position > limit ? limit : static_cast<int16_t>(position - 1);
    g_SelectedCell.col = g_FirstVisibleCol = column;
    g_CurrentTask = FindTaskAtCell(g_SelectedCell.row, g_SelectedCell.col);
    ShowTaskDetails(g_CurrentTask);
    RedrawPlanningGrid(0);
}

}  // namespace

// Lengths are taken along the axis; max comes from the hidden range bar.
ScrollPanelGeometry ReadScrollPanel(ScrollAxis axis)
{
    FormState& main = Form(kMainForm);
    ScrollPanelGeometry panel;
    ControlState& thumb = Button(main, axis, kThumb);
    panel.length = Extent(main[Panel(axis).track], axis);
    panel.thumb = Extent(thumb, axis);
    panel.thumbOffset = Offset(thumb, axis);
    panel.max = main[Panel(axis).rangeBar].max;
    return panel;
}

int16_t ScrollPanelValue(const ScrollPanelGeometry& panel)
{
    int travel = panel.length - 2 * panel.thumb;
    if (travel <= 0) return 1;   // a track no longer than two buttons leaves the thumb nowhere to go
    // travel is the track length less two thumbs. Example: length 300, thumb 16, offset 150 and
    // max 40 give 134 / 268 × 40 = 20. The thumb at its start gives 0, which is then raised to 1.
    double value = std::floor(static_cast<double>(panel.thumbOffset - panel.thumb) / travel * panel.max);
    return static_cast<int16_t>(std::clamp(value, 1.0, 32767.0));
}

void InitVerticalScrollPanel() { InitScrollPanel(ScrollAxis::Vertical); }
void InitHorizontalScrollPanel() { InitScrollPanel(ScrollAxis::Horizontal); }

// The vertical dispatch does not check g_SuppressEvents. The flag is cleared even when the current
// view is none of the three.
void ScrollOutlineVertical()
{
    int16_t value = ScrollPanelValue(ReadScrollPanel(ScrollAxis::Vertical));
    if (g_CurrentView == "pert") ScrollPertRows(value);
    else if (g_CurrentView == "entry") ScrollPlanningRows(value);
    else if (g_CurrentView == "gantt_n") ScrollGanttRows(value);
    g_SuppressEvents = 0;
}

void ScrollOutlineHorizontal()
{
    int16_t value = ScrollPanelValue(ReadScrollPanel(ScrollAxis::Horizontal));
    // Horizontal scrolling is skipped while g_SuppressEvents is -1, but the flag is still cleared
    // afterwards.
    if (g_SuppressEvents != -1) {
        if (g_CurrentView == "pert") ScrollPertColumns(value);
        else if (g_CurrentView == "entry") ScrollPlanningColumns(value);
        else if (g_CurrentView == "gantt_n") ScrollGanttPeriods(value);
    }
    g_SuppressEvents = 0;
}

void ShowScrollPanels() { SetPanelVisible(true); }

// The thumb where a gesture would read `value` back: at the start for 1.
void PlaceScrollThumb(ScrollAxis axis, int value)
{
    ScrollPanelGeometry panel = ReadScrollPanel(axis);
    int travel = panel.length - 2 * panel.thumb;
    if (travel <= 0 || panel.max < 1) return;
    double along = value <= 1 ? 0 : std::ceil(static_cast<double>(std::min(value, panel.max)) * travel / panel.max);
    FormState& main = Form(kMainForm);
    Offset(Button(main, axis, kThumb), axis) = ClampThumb(main, axis, panel.thumb + along);
}

// Setting a range in the model raises no change event, so nothing is held off;
// the flag is left clear as the bars' own handler would leave it.
void SetPlanningScrollRanges()
{
    // The column range ends at the last column holding a task; the row range uses g_RowsInUse
    // after UpdateRowsInUse. Both ranges start at 1.
    g_ColsInUse = LastTaskColumn();
    UpdateRowsInUse();
    FormState& main = Form(kMainForm);
    main[kPeriodRangeBar].min = main[kRowRangeBar].min = 1;
    main[kPeriodRangeBar].max = g_ColsInUse;
    main[kRowRangeBar].max = g_RowsInUse;
    g_SuppressEvents = 0;
}

// The PERT chart uses the same ranges as the planning grid.
void SetPertScrollRanges() { SetPlanningScrollRanges(); }
void HideScrollPanels() { SetPanelVisible(false); }

// The grab is rounded half to even, like every thumb position.
void BeginScrollThumbDrag(ScrollAxis axis, double pointerInThumb)
{
    DragFlag(axis) = -1;
    Grab(axis) = static_cast<int>(RoundBankers(pointerInThumb));
}

// Moves only while a drag is active. The thumb moves by the pointer's drift from the grab point.
// Example: grab 5 and pointer at 12 move the thumb 7 forward.
void DragScrollThumb(ScrollAxis axis, double pointerInThumb)
{
    if (DragFlag(axis) != -1) return;
    MoveThumbBy(axis, pointerInThumb - Grab(axis));
}

// The view scrolls once, on release; dragging moves only the thumb.
void EndScrollThumbDrag(ScrollAxis axis)
{
    DragFlag(axis) = 0;
    ScrollAlong(axis);
}

// Example: a 10% page of a 300-long track is 30. A pointer at or beyond the thumb's offset moves
// the thumb forward; otherwise it moves back.
void ClickScrollTrack(ScrollAxis axis, double pointerInTrack)
{
    ScrollPanelGeometry panel = ReadScrollPanel(axis);
    double step = PageStepPercent(axis) / 100.0 * panel.length;
    MoveThumbBy(axis, pointerInTrack >= panel.thumbOffset ? step : -step);
    ScrollAlong(axis);
}

// The step becomes one unit of the range per click, and a max below 1 counts as 1. Example: max 40
// gives 2.5%.
void PressScrollArrow(ScrollAxis axis)
{
    int max = Form(kMainForm)[Panel(axis).rangeBar].max;
    ArrowStepPercent(axis) = 100.0f / static_cast<float>(std::max(max, 1));
}

// Arrow 1 moves the thumb forward and arrow 0 moves it back. Example: travel 268 at 2.5% gives a
// step of 6.7, rounded when the thumb is clamped.
void ClickScrollArrow(ScrollAxis axis, int arrow)
{
    ScrollPanelGeometry panel = ReadScrollPanel(axis);
    double step = (panel.length - 2.0 * panel.thumb) * ArrowStepPercent(axis) / 100.0;
    MoveThumbBy(axis, arrow == 1 ? step : -step);
    ScrollAlong(axis);
}

void RegisterScrollPanels()
{
    auto on = [](const char* control, EventKind kind, EventHandler handler) {
        SetEventHandler(kMainForm, control, kind, std::move(handler));
    };
    for (ScrollAxis axis : {ScrollAxis::Vertical, ScrollAxis::Horizontal}) {
        const PanelControls& panel = Panel(axis);
        const bool vertical = axis == ScrollAxis::Vertical;
        // Picks the pointer coordinate along the axis: y for vertical, x for horizontal.
        auto along = [vertical](const ControlEvent& e) { return vertical ? e.y : e.x; };
        // Only the thumb takes a drag: the arrow pictures cover the end buttons.
        on(panel.button, EventKind::MouseDown, [axis, along](ControlEvent& e) {
            if (e.index == kThumb) BeginScrollThumbDrag(axis, along(e));
        });
        on(panel.button, EventKind::MouseMove, [axis, along](ControlEvent& e) {
            if (e.index == kThumb) DragScrollThumb(axis, along(e));
        });
        on(panel.button, EventKind::MouseUp, [axis](ControlEvent& e) {
            if (e.index == kThumb) EndScrollThumbDrag(axis);
        });
        on(panel.track, EventKind::MouseUp, [axis, along](ControlEvent& e) { ClickScrollTrack(axis, along(e)); });
        // Pressing an arrow sets the step; releasing it moves the thumb and scrolls.
        on(panel.arrow, EventKind::MouseDown, [axis](ControlEvent&) { PressScrollArrow(axis); });
        on(panel.arrow, EventKind::MouseUp, [axis](ControlEvent& e) { ClickScrollArrow(axis, e.index); });
        // A change on the range bar only clears g_SuppressEvents.
        on(panel.rangeBar, EventKind::Change, [](ControlEvent&) { g_SuppressEvents = 0; });
    }
}

// Restores the initial drag flags, grab offsets and step percentages.
void ResetScrollPanelState()
{
    g_VScrollDragging = g_HScrollDragging = 0;
    g_VScrollGrabY = g_HScrollGrabX = 0;
    g_VScrollPageStep = g_HScrollPageStep = 10;
    g_VScrollArrowStep = g_HScrollArrowStep = 5;
}

}  // namespace tw
