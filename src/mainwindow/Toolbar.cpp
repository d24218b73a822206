/*
 * Answers the main window's toolbar. Picture buttons switch views or windows, and icons fire menu
 * commands or open the Timeline window's cost panel. The task buttons add, delete or insert a
 * task, and the row and column buttons change the grid of whichever view is current.
 * RegisterToolbar installs a handler table keyed by control-array base, so each handler receives
 * the clicked index, and a MouseMove hint for each task, row and column button. Hints go to the
 * hint bar or, when that bar is off, to a tooltip box sized to the text and kept inside the
 * window.
 */
#include "mainwindow/Toolbar.h"

#include "app/WindowNames.h"
#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "charts/LinkRouting.h"
#include "charts/PertChart.h"
#include "costwindows/CostControls.h"
#include "files/WindowHandOver.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/InfoWindows.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScrollPanels.h"
#include "mainwindow/TaskButtons.h"
#include "mainwindow/TaskDetails.h"
#include "mainwindow/Views.h"
#include "planning/OutlineNumbering.h"
#include "planning/OutlineRows.h"
#include "planning/PlanningView.h"
#include "planning/TaskCells.h"
#include "planning/TaskCommands.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "schedule/Schedule.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimelineWindow.h"

#include <string>

#include <algorithm>

namespace tw {

namespace {

constexpr int kTooltipPadding = 200;   // twips beside the hint's text

// Hints of the task and row buttons; the index is the tooltip item, so
// Command3(1) and Command6(1) count as one item, as they always have.
struct ButtonHint {
    const char* control;
    const char* hint;
};
// Buttons are matched by exact control name. With the hint bar on, the hint goes there; otherwise
// it goes into the tooltip box.
constexpr ButtonHint kButtonHints[] = {
    // control, hint
    {kAddRemoveTaskButton, "+Task = Add Task at selected point. -Task = Delete Selected Task."},
    {kInsertTaskButton, "Insert Task After Selected Task"},
    {kInsertRowButton, "Insert Row"},
    {kRemoveRowButton, "Remove Row"},
    {kInsertColumnButton, "Insert Column"},
    {kRemoveColumnButton, "Remove Column"},
};
// Indexed by the outline button's index: 0 promotes and 1 demotes.
constexpr const char* kOutlineLevelHints[] = {
    "Promote - Outdent the outline for selected row of tasks",
    "Demote - Indent the outline for selected row of tasks. Max depth = 4",
};

FormState& Main() { return Form(kMainForm); }

// Returns false when the form or the control does not exist, so callers never focus a missing
// control.
bool IsEnabled(const char* control)
{
    const FormState* main = FindForm(kMainForm);
    return main && main->Has(control) && main->controls.at(control).enabled;
}

// The task icons hand over to the Timeline window's cost panel on one of its tabs.
void OpenCostPanelTab(int tab)
{
    // The order matters. The m1_TimeSheetTasks click is fired first, then the main window is
    // recorded as the caller, then the grid's task opens on the given tab; icon 9 uses tab 0 and
    // icon 11 uses tab 2.
    FireEvent(kMainForm, "m1_TimeSheetTasks", EventKind::Click);
    g_TaskResourcesCaller = kMainCaller;
    OpenCostPanelOnGridTask(tab);
}

// A task named exactly "New" is ready to be typed over; otherwise the chart takes the keys.
void FocusAfterTaskButton()
{
    // Only the PERT chart and the entry grid take the focus back; other views leave it where it
    // is.
    const char* canvas = g_CurrentView == "pert" ? kChartCanvas : g_CurrentView == "entry" ? kPlanningGrid : nullptr;
    if (!canvas) return;
    ControlState& name = Main()[kTaskNameBox];
    if (Trim(name.text) == "New") {
        SetFocusTo(kMainForm, kTaskNameBox);
        name.selStart = 0;
        name.selLength = 3;
    } else if (IsEnabled(canvas)) {
        SetFocusTo(kMainForm, canvas);
    }
}

void AddOrDeleteTaskAtCell()
{
    const std::string caption = Main()[kAddRemoveTaskButton].caption;
    // The button's caption picks the command. Any other caption does nothing, yet the project is
    // still marked changed.
    if (caption == "+T") AddTaskAtCell();
    else if (caption == "-T") DeleteTaskAtCell();
    g_ProjectDirty = -1;
    FocusAfterTaskButton();
}

// The new task follows `previous`, and the tasks that followed it follow the new one.
void LinkInsertedTask(int16_t previous, int16_t inserted)
{
    // Slot 1 of the new task then names the previous task as its predecessor. The subproject is
    // stored before the schedule is recalculated from the new task and loaded again afterwards.
    // Then the details, the link routes and the current view are redrawn.
    RemoveTaskReferences(previous, inserted);
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, inserted);
    links.Slot[1] = previous;
    PutLinks(g_SubprojectFiles, inserted, links);
    StoreSubproject(g_CurrentSubproject);
    int16_t task = inserted;
    RecalculateSchedule(task);
    LoadSubproject(g_CurrentSubproject);
    ShowTaskDetails(inserted);
    RouteTaskLinks();
    if (g_CurrentView == "pert") {
        RedrawPertChart(0);
    } else if (g_CurrentView == "entry") {
        RedrawPlanningGrid(0);
        UpdateViewControls(-1);
    }
}

void RunTimeSheetRowCommand(int index)
{
    // Only buttons 0 (insert row) and 1 (remove row) act in a time sheet view; the column buttons
    // do nothing there. After a removal, the name box takes the focus if it is enabled.
    if (index == 0) InsertGridRow(g_SelectedRow);
    if (index != 1) return;
    RemoveGridRow(g_SelectedRow);
    if (IsEnabled(kTimeSheetNameBox)) SetFocusTo(kMainForm, kTimeSheetNameBox);
}

// Buttons 0..3 of the row and column strip: insert or remove the row, insert or remove the column.
void RunRowColumnCommand(int index, int16_t row, int16_t column)
{
    // The project is marked changed before the switch, so even an unknown index marks it.
    g_ProjectDirty = -1;
    switch (index) {
    case 0: InsertGridRow(row); break;
    case 1: RemoveGridRow(row); break;
    case 2: InsertGridColumn(column); break;
    case 3: RemoveGridColumn(column); break;
    default: break;
    }
}

void RunPlanningRowColumnCommand(int index)
{
    // The zero-based cell is turned into a one-based column, so a cell at row 2, column 4 acts on
    // column 5 and the selection label goes to column 5, row 3. Commands need a selected row. The
    // label is placed again whenever the cell is valid, whether or not a command ran.
    if (g_SelectedRow != 0) {
        RunRowColumnCommand(index, g_SelectedRow, static_cast<int16_t>(g_SelectedCell.col + 1));
    }
    if (g_SelectedCell.row >= 0 && g_SelectedCell.col >= 0)
        PlaceSelectionLabel(static_cast<int16_t>(g_SelectedCell.col + 1), static_cast<int16_t>(g_SelectedCell.row + 1));
}

void RunPertRowColumnCommand(int index)
{
    // Both a PERT row and a PERT column must be selected. The scroll ranges are set again after
    // the command.
    if (g_PertSelRow != 0 && g_PertSelCol != 0) {
        RunRowColumnCommand(index, g_PertSelRow, g_PertSelCol);
        SetPertScrollRanges();
    }
    if (IsEnabled(kChartCanvas)) SetFocusTo(kMainForm, kChartCanvas);
}

// With the hint bar off the hint shows in the tooltip box.
void ShowButtonTooltip(int16_t item, const char* control, const char* hint)
{
    ArmTooltipTimer(item);
    // The hint bar is blanked, and an empty hint hides the box instead of placing it.
    ShowHintBar(" ", "");
    ControlState& tip = Main()[kTooltipBox];
    tip.text = hint;
    if (tip.text.empty()) {
        tip.visible = false;
        return;
    }
    PlaceTooltipBox(control, hint);
}

using Handler = void (*)(ControlEvent&);
struct ToolbarHandler {
    const char* control;
    EventKind kind;
    Handler handler;
};
// Entries name a control-array base, so each handler gets the clicked element's index.
constexpr ToolbarHandler kToolbarHandlers[] = {
    // control (array base), event, handler
    {kToolbarButton, EventKind::Click, [](ControlEvent& e) { ClickToolbarButton(e.index); }},
    {kToolbarIcon, EventKind::Click, [](ControlEvent& e) { ClickToolbarIcon(e.index); }},
    {kTaskAddButton, EventKind::Click, [](ControlEvent& e) { ClickTaskButton(e.index); }},
    {kRowColumnButton, EventKind::Click, [](ControlEvent& e) { ClickRowColumnButton(e.index); }},
    {kOutlineLevelButton, EventKind::Click, [](ControlEvent& e) { ClickOutlineLevelButton(e.index); }},
    {kOutlineLevelButton, EventKind::MouseMove, [](ControlEvent& e) { HintOutlineLevelButton(e.index); }},
    {kToolbarStrip, EventKind::MouseMove, [](ControlEvent&) { LeaveToolbarItems(); }},
};

}  // namespace

void ClickToolbarButton(int index)
{
    switch (index) {
    case 0: LeaveMainWindowForProjectList(true); break;
    case 8: EnterPlanningView(true); break;
    case 9: G_CALENDAR_BUTTON(); break;
    case 10: OpenTimelineWindowInPlace(); break;
    case 11: EnterPertView(); break;
    case 12: ShowHelp("Help"); break;
    default: break;   // the blank buttons behind the icons
    }
}

void ClickToolbarIcon(int index)
{
    // Any tooltip is hidden first. Only icons 1, 2, 5, 7, 9 and 11 do anything.
    if (IsBusy()) return;
    Main()[kTooltipBox].visible = false;
    switch (index) {
    case 1: FireEvent(kMainForm, "M1_Save", EventKind::Click); break;
    case 2: FireEvent(kMainForm, "M1_PrintPrinter", EventKind::Click); break;
    case 5: G_LINKS_BUTTON(); break;
    case 7: G_NOTES_BUTTON(); break;
    case 9: OpenCostPanelTab(0); break;
    case 11: OpenCostPanelTab(2); break;
    default: break;
    }
}

void ClickTaskButton(int index)
{
    if (IsBusy()) return;
    BeginBusy();
    if (index == 0) AddOrDeleteTaskAtCell();
    else if (index == 1) InsertTaskAfterSelected();
    EndBusy();
}

void InsertTaskAfterSelected()
{
    // Does nothing unless a task is selected.
    if (g_CurrentTask < 1) return;
    // A full subproject is refused before any column moves aside for the new task.
    if (g_TaskCount >= g_MaxTasks) return ReportTaskLimit();
    const int16_t previous = g_CurrentTask;
    const int16_t column = g_SelectedCell.col;
    // The cell's column is zero-based, so column + 2 is the one-based column right of the
    // selection. For example, from zero-based column 1 (column 2), a column 3 is inserted and the
    // selection moves onto it.
    InsertGridColumn(static_cast<int16_t>(column + 2));
    g_SelectedCell.col = static_cast<int16_t>(column + 1);
    // With every column in use nothing moved aside: the grid keeps one task per cell.
    if (FindTaskAtCell(g_SelectedCell.row, g_SelectedCell.col) > 0) {
        ShowMessage("Task Already Exists", kOkOnly, "Error");
        return;
    }
    if (!AddTask()) return;   // the task limit, already told
    // previous was saved before AddTask because g_CurrentTask is passed here as the inserted task.
    LinkInsertedTask(previous, g_CurrentTask);
}

void ClickRowColumnButton(int index)
{
    if (IsBusy()) return;
    BeginBusy();
    // The rows in use are recounted before any view's command runs.
    UpdateRowsInUse();
    if (IsTimeSheetView(g_CurrentView)) RunTimeSheetRowCommand(index);
    else if (g_CurrentView == "entry") RunPlanningRowColumnCommand(index);
    else if (g_CurrentView == "pert") RunPertRowColumnCommand(index);
    EndBusy();
}

void ClickOutlineLevelButton(int index)
{
    if (IsBusy()) return;
    BeginBusy();
    ChangeOutlineLevel(static_cast<int16_t>(index));
    EndBusy();
}

namespace {

// The box shows its text in the window's font, whatever font the strip's
// painters left on the strip's surface.
int HintWidthInBoxFont(const char* hint)
{
    // The strip's font is saved, the box's 8.25-point font is set for the measuring, and the saved
    // font is restored afterwards. Adding 0.5 before the cast rounds the width to the nearest
    // whole unit.
    Surface& surface = CurrentServices().ControlSurface(kMainForm, kToolbarStrip);
    const std::string name = surface.fontName;
    const double size = surface.fontSize;
    const bool bold = surface.fontBold, italic = surface.fontItalic;
    surface.fontName = "MS Sans Serif";
    surface.fontSize = 8.25;
    surface.fontBold = surface.fontItalic = false;
    const double width = surface.TextWidth(hint);
    surface.fontName = name;
    surface.fontSize = size;
    surface.fontBold = bold;
    surface.fontItalic = italic;
    return static_cast<int>(width + 0.5);
}

}  // namespace

void PlaceTooltipBox(const char* anchor, const char* hint)
{
    FormState& main = Main();
    ControlState& tip = main[kTooltipBox];
    // The top and height come from the outline number label, so the box sits on that label's line.
    tip.top = main[kOutlineNumberLabel].top;
    tip.height = main[kOutlineNumberLabel].height;   // unsized, the box would keep its toolkit size and place
    tip.width = HintWidthInBoxFont(hint) + kTooltipPadding;
    // The strip keeps its designed width when the window is narrower: the window's edge bounds the box too.
    int rightEdge = main[kToolbarStrip].width;
    if (main.width > 0) rightEdge = std::min(rightEdge, main.width);
    // For example: strip 9000, window 6000, box 2000 wide and anchor at 5000 give a right edge of
    // 6000 and a left of min(5000, 4000) = 4000. A box wider than the edge starts at 0. A window
    // width of 0 leaves the strip's width as the edge.
    tip.left = std::max(0, std::min(main[anchor].left, rightEdge - tip.width));
}

void HintToolbarButton(const char* control)
{
    for (const ButtonHint& entry : kButtonHints) {
        if (std::string(control) != entry.control) continue;
        if (g_ShowHintBar != 0) {
            ShowHintBar(entry.hint, "");
            return;
        }
        std::string base;
        int index = 0;
        SplitControlName(control, base, index);
        ShowButtonTooltip(static_cast<int16_t>(index), control, entry.hint);
        return;
    }
}

void HintOutlineLevelButton(int index)
{
    // Any other index shows nothing.
    if (index == 0 || index == 1) ShowHintBar(kOutlineLevelHints[index], "");
}

void LeaveToolbarItems()
{
    const FormState* main = FindForm(kMainForm);
    // The tooltip is hidden only if it is shown, but the armed item is always reset and the hint
    // bar blanked.
    if (main && main->Has(kTooltipBox) && main->controls.at(kTooltipBox).visible) Main()[kTooltipBox].visible = false;
    g_TooltipItem = -1;
    ShowHintBar(" ", "");
}

void RegisterToolbar()
{
    // The outline buttons take their hover handler from the table. The MouseMove handlers added
    // here capture static name pointers, one for each button hint.
    for (const ToolbarHandler& entry : kToolbarHandlers)
        SetEventHandler(kMainForm, entry.control, entry.kind, entry.handler);
    for (const ButtonHint& entry : kButtonHints) {
        const char* control = entry.control;
        SetEventHandler(kMainForm, control, EventKind::MouseMove, [control](ControlEvent&) { HintToolbarButton(control); });
    }
}

}  // namespace tw
