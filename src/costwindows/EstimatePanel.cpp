/*
 * Lays out and drives the Timeline window's cost panel: four grids on tabs, two floating editors
 * shared by the grids, a button strip and a totals strip. Every cell entry runs one cycle through
 * CommitAndEditCostCell. That cycle commits the editor's text into the cell recorded in
 * g_CostGridLastRow and g_CostGridLastCol, reopens the editor on the grid's current cell, and
 * records that cell. While g_SuppressCostGridEvents is -1, the cycle is off, which covers code
 * that moves cells or lays out a grid. g_CostEditorOpenedWith keeps the editor's opening text so
 * an untouched editor can be recognised. EnsureGridShapes runs before layout or opening so each
 * grid has its 101 rows and its tab's column count.
 */
#include "costwindows/EstimatePanel.h"

#include "app/BusyGuard.h"
#include "app/Values.h"
#include "costs/Costs.h"
#include "costs/Money.h"
#include "costwindows/CostControls.h"
#include "start/InfoWindowControls.h"
#include "costwindows/EstimateGridHelp.h"
#include "costwindows/EstimateGrids.h"
#include "costwindows/ResourceListCommands.h"
#include "files/FileCommands.h"
#include "windowmodels/Events.h"
#include "windowmodels/FormDesign.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <algorithm>

namespace tw {

// At -1, EnterCostCell does nothing; LayoutEstimateGrids and MoveCostCellQuietly set it around
// their own cell moves and then set it back.
int16_t g_SuppressCostGridEvents = 0;
// Row 0 means no editor is open. FollowCostCell sets it when it closes the editor, and
// GridMouseDown checks it before reopening one. Row 0, column 1 is also the state
// FinishCostGridRefill resets to.
int32_t g_CostGridLastRow = 0, g_CostGridLastCol = 1;
std::string g_CostEditorOpenedWith;
int16_t g_CostListsChanged = 0;

// Returns every panel global to its starting value: cycle on, no open cell, no opening text, no
// list change pending.
void ResetEstimatePanelState()
{
    g_SuppressCostGridEvents = 0;
    g_CostGridLastRow = 0;
    g_CostGridLastCol = 1;
    g_CostEditorOpenedWith.clear();
    g_CostListsChanged = 0;
}

namespace {

// Floor for the chart area's width. The panel copies the chart's width in LayoutEstimateGrids, so
// the panel is never narrower than this either.
constexpr int kMinimumChartWidth = 500;
constexpr int kTotalsHeight = 1500;
// Row 0 is the fixed header row, so rows 1 to 100 hold entries.
constexpr int kCostGridRows = 101;
// Column counts per tab, in the same order as kGridColumns; column 0 is the fixed column with an
// empty header.
constexpr int kCostGridCols[] = {5, 4, 4, 3};

// Headers and fixed widths of each tab's grid; the column `rest` takes what is left.
struct GridColumns {
    const char* headers[5];
    int widths[5];   // 0: not set by the layout
    // Index of the column that PlaceCurrentGrid sizes to whatever width the others leave.
    int rest;
};
// Only the first entries of each row, up to the grid's column count, are read, because
// PlaceCurrentGrid loops over the grid's own columns.
constexpr GridColumns kGridColumns[] = {
    {{"", "Qty", "Usage", "Description", "Cost/Hr"}, {500, 500, 1300, 0, 0}, 3},   // Usage: "Hours/Week" whole
    {{"", "Qty", "Description", "Cost/Each", ""}, {500, 500, 0, 1000, 0}, 2},
    {{"", "Description", "Cost/Hr", "Max", ""}, {500, 0, 1000, 1000, 0}, 1},
    {{"", "Description", "Cost/Each", "", ""}, {500, 0, 1000, 0, 0}, 1},
};

FormState& Window() { return Form(kTimelineForm); }
ControlState& Grid(int tab) { return Window()[kCostGrids[tab]]; }
// Editors take focus only when both the Timeline window and the panel are visible.
bool IsPanelShown() { return Window().visible && Window()[kCostPanel].visible; }

// The strip runs across the top at the outline strip's height, and buttons are placed from the
// right edge leftwards: close in the corner, help beside it, import 1000 further left, export 100
// left of import. Example: a strip 8000 wide with 375-high buttons puts close at 7625 and help at
// 7250.
void PlaceStrip(FormState& window, int buttonHeight)
{
    ControlState& strip = window[kCostButtonStrip];
    strip.left = strip.top = 0;
    strip.height = buttonHeight;
    strip.width = window[kChartArea].width;
    ControlState& close = window[kCloseCostPanelButton];
    close.top = 0;
    close.width = close.height = buttonHeight;
    close.left = strip.width - buttonHeight;
    ControlState& help = window[kCostHelpButton];
    help.top = 0;
    help.width = help.height = buttonHeight;
    help.left = close.left - close.width;
    ControlState& import = window[kImportListButton];
    import.top = 0;
    import.height = buttonHeight;
    import.left = help.left - help.width - 1000;
    ControlState& exportButton = window[kExportListsButton];
    exportButton.top = 0;
    exportButton.height = buttonHeight;
    exportButton.left = import.left - import.width - 100;
}

// The totals strip sits at the bottom with 100 below it, and the tabs fill the space under the
// button strip. Example: panel height 6000 and strip 375 give totals.top 4400 and tabs.height 6000
// - 375 - 250 - 1500 = 3875. The max stops a short panel from producing a negative height.
void PlaceTabsAndTotals(FormState& window)
{
    ControlState& panel = window[kCostPanel];
    ControlState& strip = window[kCostButtonStrip];
    ControlState& totals = window[kCostTotalsStrip];
    totals.height = kTotalsHeight;
    totals.left = 0;
    totals.top = panel.height - kTotalsHeight - 100;
    totals.width = panel.width;
    ControlState& tabs = window[kCostTabs];
    tabs.left = 100;
    tabs.top = strip.top + strip.height + 100;
    tabs.width = panel.width - 250;
    tabs.height = std::max(0, panel.height - strip.height - 250 - totals.height);
}

// The current tab's grid: place, headers and column widths.
void PlaceCurrentGrid(FormState& window, int tab)
{
    ControlState& tabs = window[kCostTabs];
    ControlState& control = window[kCostGrids[tab]];
    GridState& grid = control.grid;
    // The grid sits below two rows of tab headers, matching the two tabs per row set in
    // EnsureGridShapes.
    control.top = 2 * tabs.tabHeight + 100;
    control.left = 100;
    control.width = std::max(0, tabs.width - 450);
    control.height = std::max(0, tabs.height - 2 * tabs.tabHeight - 250);
    const GridColumns& columns = kGridColumns[tab];
    int fixed = 0;
    // A zero in widths keeps that column's current width, but that width still counts toward the
    // fixed total unless the column is the rest column.
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetText(0, c, columns.headers[c]);
        if (columns.widths[c] > 0) grid.SetColWidth(c, columns.widths[c]);
        if (c != columns.rest) fixed += grid.ColWidth(c);
    }
    // Example for tab 1: fixed columns 500, 500 and 1000 make 2000, so a 6000-wide grid gives
    // Description 6000 - 2000 - 360 = 3640; the width never falls below 1.
    grid.SetColWidth(columns.rest, std::max(1, control.width - fixed - 360));
}

// A visible editor follows its cell sideways (a splitter drag resizes the grid).
void KeepEditorOverCell(FormState& window, int tab)
{
    ControlState& text = window[kCostTextEditor];
    ControlState& choice = window[kCostChoiceEditor];
    const ControlState& grid = window[kCostGrids[tab]];
    bool shown = IsPanelShown();
    // Only one editor stays visible: if the text editor shows, the drop-down is hidden; otherwise
    // a visible drop-down takes its cell's current width.
    if (text.visible) {
        text.left = window[kCostTabs].left + grid.left + grid.grid.CellLeft();
        if (shown) SetFocusTo(kTimelineForm, kCostTextEditor);
        choice.visible = false;
    } else if (choice.visible) {
        choice.width = grid.grid.CellWidth();
        if (shown) SetFocusTo(kTimelineForm, kCostChoiceEditor);
        text.visible = false;
    }
}

// Design positions and captions, applied once by EnsureGridShapes. PlaceStrip later moves the
// strip buttons on every layout.
constexpr DesignedControl kPanelControls[] = {
    // name, left, top, width, height, caption (children relative to their container)
    {kExportListsButton, 2340, 0, 1095, 255, nullptr},
    {kImportListButton, 3480, 0, 1035, 255, nullptr},
    {kCostHelpButton, 4620, 0, 315, 195, "?"},
    {kCloseCostPanelButton, 5280, 0, 255, 255, "X"},
    {kCostChoiceEditor, 0, 360, 1995, 315, ""},
    {kCostTextEditor, 1980, 360, 1515, 315, ""},
    {kForTaskCaption, 240, 60, 960, 285, "For Task "},
    {kResourceCostTotalCaption, 240, 420, 1560, 285, "Resource Cost ="},
    {kExpendituresTotalCaption, 120, 720, 1680, 285, "Expenditures Cost ="},
    {kTotalCostCaption, 720, 1020, 1080, 285, "Total Cost ="},
    {kPercentTotalCaption, 3420, 420, 1500, 285, "Percent Complete ="},
    {kEarnedValueTotalCaption, 3660, 720, 1260, 285, "Earned Value ="},
    {kCostTotalBoxNames[kCostTaskNameBox], 1260, 60, 5115, 285, ""},
    {kCostTotalBoxNames[kResourceCostTotalBox], 1860, 420, 1455, 285, ""},
    {kCostTotalBoxNames[kExpendituresTotalBox], 1860, 720, 1455, 285, ""},
    {kCostTotalBoxNames[kTotalCostBox], 1860, 1020, 1455, 285, ""},
    {kCostTotalBoxNames[kPercentTotalBox], 4980, 420, 1455, 285, ""},
    {kCostTotalBoxNames[kEarnedValueBox], 4980, 720, 1455, 285, ""},
};

// The panel's controls as designed, once: the grids' shapes tell whether it was.
void EnsureGridShapes(FormState& window)
{
    // The first grid's row count shows whether the design has been applied. Until it reaches 101
    // rows, the controls are placed, both editors hidden and the tabs set to two per row.
    if (window[kCostGrids[0]].grid.Rows() != kCostGridRows) {
        PlaceDesignedControls(window, kPanelControls);
        window[kCostTextEditor].visible = window[kCostChoiceEditor].visible = false;
        window[kCostTabs].tabsPerRow = 2;
    }
    for (int tab = 0; tab < 4; ++tab) {
        GridState& grid = window[kCostGrids[tab]].grid;
        // A grid is reshaped only when its rows or columns differ from its tab's, so later calls
        // leave the grids untouched.
        if (grid.Rows() == kCostGridRows && grid.Cols() == kCostGridCols[tab]) continue;
        grid.SetRows(kCostGridRows);
        grid.SetCols(kCostGridCols[tab]);
        grid.fixedRows = grid.fixedCols = 1;
    }
}

void PlaceEditor(ControlState& editor, int tab)
{
    FormState& window = Window();
    const ControlState& tabs = window[kCostTabs];
    ControlState& grid = window[kCostGrids[tab]];
    // An editor is never left over a row the grid does not show.
    grid.grid.ScrollRowIntoView(grid.grid.row, GridClient(grid).height);
    // The cell's position is relative to the grid and the grid sits inside the tabs control, so
    // both offsets are added.
    editor.left = tabs.left + grid.left + grid.grid.CellLeft();
    editor.top = tabs.top + grid.top + grid.grid.CellTop();
    editor.width = std::max(0, grid.grid.CellWidth());
    editor.height = grid.grid.CellHeight();
}

// The task tabs fill for g_CurrentTask; any tab value outside the four fills nothing.
void FillTabGrid(int tab)
{
    switch (tab) {
    case kTaskResourcesTab: FillTaskResourceGrid(g_CurrentTask); break;
    case kTaskExpendituresTab: FillTaskExpenditureGrid(g_CurrentTask); break;
    case kAvailableResourcesTab: FillProjectResourceGrid(); break;
    case kCommonExpendituresTab: FillProjectExpenditureGrid(); break;
    default: break;
    }
}

void ShowHelpWindow()
{
    Form(kEstimateHelpForm).visible = true;
    EstimateGridHelp();
}

// Commits the editor into the cell it was opened on, then opens the editor of
// the current cell, which shows the value as stored.
void CommitAndEditCostCell(int tab)
{
    // The current cell is where the user moved to; the recorded last cell is the one the open
    // editor belonged to.
    const GridState& grid = Grid(tab).grid;
    CommitCostCell(tab, g_CostGridLastRow, g_CostGridLastCol, grid.row, grid.col);
    // Resource rows change the task's load, so it is recomputed before the totals are shown; the
    // list tabs leave the totals unchanged.
    if (tab == kTaskResourcesTab) ComputeResourceLoad(g_CurrentTask);
    if (tab == kTaskResourcesTab || tab == kTaskExpendituresTab) ShowTaskCostTotals();
    const GridState& now = Grid(tab).grid;
    // Row 0 is the header, so no editor opens there. The recorded cell still becomes the current
    // one, which leaves row 0 meaning no open editor.
    if (now.row > 0) EditCostCell(tab);
    g_CostGridLastCol = now.col;
    g_CostGridLastRow = now.row;
}

// Ctrl+S in an editor: what it holds is stored first, then the project saved,
// whether or not a command holds the busy guard, which is given back as it was.
void SaveFromCostEditor(const char* editor)
{
    // The guard's state is read first so it can be released for the save and taken again only if
    // it was held before.
    const bool held = IsBusy();
    EndBusy();
    // The editor's text is stored before saving, so a value still being typed is written with the
    // project.
    CommitOpenCostCell();
    g_CallerForm = kMainCaller;
    SaveProjectFile();
    SetFocusTo(kTimelineForm, editor);
    if (held) BeginBusy();
}

// True only when the whole current cell is inside the grid's client area: its row at or below the
// top row, its bottom within the height, and its column visible within the width.
bool IsCurrentCellShown(const ControlState& control)
{
    const GridState& grid = control.grid;
    const GridClientArea client = GridClient(control);
    return grid.row >= grid.topRow && grid.CellTop() + grid.CellHeight() <= client.height &&
           grid.ColIsVisible(grid.col, client.width);
}

// The grid scrolled: the open editor moves with its cell; once the cell has
// left the grid's view, what was typed is stored and the editor closes, and a
// click on the cell opens it again.
void FollowCostCell(int tab)
{
    FormState& window = Window();
    ControlState& text = window[kCostTextEditor];
    ControlState& choice = window[kCostChoiceEditor];
    // Only a scroll of the current tab's grid with an open editor is followed; any other scroll
    // changes nothing.
    if (CurrentCostTab() != tab || !(text.visible || choice.visible)) return;
    if (IsCurrentCellShown(Grid(tab))) {
        PlaceEditor(text.visible ? text : choice, tab);
        return;
    }
    // The commit opens the editor again over its cell, which would scroll back to it.
    const int scrolledTo = Grid(tab).grid.topRow;
    // This commit runs because the recorded cell still equals the current one: it stores the text
    // and reopens the editor, and ClearCostEditors then hides it again.
    CommitOpenCostCell();
    ClearCostEditors();
    g_CostEditorOpenedWith.clear();
    // Recording row 0 marks the editor closed, so GridMouseDown reopens it on a later left click
    // on the same cell.
    g_CostGridLastRow = 0;
    Grid(tab).grid.topRow = scrolledTo;
}

// A right click on a row offers to delete its entry; a left click on the
// current cell, whose editor was closed, opens it again (the grid raises no
// cell entry for a cell that is already current).
void GridMouseDown(int tab, ControlEvent& e)
{
    const GridState& grid = Grid(tab).grid;
    if (e.button == kLeftButton) {
        if (grid.mouseRow == grid.row && grid.mouseCol == grid.col && g_CostGridLastRow == 0) EnterCostCell(tab);
        return;
    }
    if (e.button != kRightButton) return;
    // The row under the mouse, not the current row, is offered for deletion.
    OfferToDeleteCostRow(tab, grid.mouseRow);
}

}  // namespace

// The tabs control's value is the tab index used with kCostGrids. LayoutEstimateGrids and
// CommitOpenCostCell refuse values outside 0..3.
int CurrentCostTab() { return Window()[kCostTabs].value; }

void LayoutEstimateGrids()
{
    FormState& window = Window();
    EnsureGridShapes(window);
    ControlState& chart = window[kChartArea];
    // Example: a chart 300 wide grows to 500, and the panel below copies that width.
    chart.width = std::max(chart.width, kMinimumChartWidth);
    ControlState& panel = window[kCostPanel];
    panel.left = chart.left;
    panel.top = chart.top;
    panel.width = chart.width;
    panel.height = chart.height;
    PlaceStrip(window, window[kOutlineButtonStrip].height);
    PlaceTabsAndTotals(window);
    int tab = CurrentCostTab();
    // Outside 0..3 no grid is placed, but the strip, tabs and totals are still laid out.
    if (tab < 0 || tab > 3) return;
    int16_t suppress = g_SuppressCostGridEvents;
    // The cycle is off while the grid is resized and the editor is moved.
    g_SuppressCostGridEvents = -1;
    PlaceCurrentGrid(window, tab);
    KeepEditorOverCell(window, tab);
    // A -1 that was already set by an enclosing quiet section stays; any other previous value
    // comes back as 0.
    g_SuppressCostGridEvents = suppress == -1 ? suppress : 0;
}

void RefreshEstimateGrids()
{
    // Both list grids always refill. Of the two task grids, only the expenditures grid refills
    // when its tab is current; otherwise the resources grid does.
    FillProjectResourceGrid();
    FillProjectExpenditureGrid();
    if (CurrentCostTab() == kTaskExpendituresTab) FillTaskExpenditureGrid(g_CurrentTask);
    else FillTaskResourceGrid(g_CurrentTask);
    // The tab's own grid was filled last above unless it shows a list.
    int tab = CurrentCostTab();
    if (tab == kAvailableResourcesTab || tab == kCommonExpendituresTab) FillTabGrid(tab);
    ShowTaskCostTotals();
}

void RefillEstimateListGrid()
{
    int tab = CurrentCostTab();
    if (tab == kAvailableResourcesTab || tab == kCommonExpendituresTab) FillTabGrid(tab);
}

void OpenCostPanel(int tab)
{
    FormState& window = Window();
    EnsureGridShapes(window);
    window[kCostPanel].visible = true;
    ControlState& tabs = window[kCostTabs];
    // The tab value is set before ShowCostTab so CurrentCostTab returns it during layout and fill.
    tabs.value = tab;
    ShowCostTab(tab);
    ShowTaskCostTotals();
}

void HideEstimatePanel() { Window()[kCostPanel].visible = false; }

void ShowTaskCostTotals()
{
    FormState& window = Window();
    auto box = [&window](int n) -> ControlState& { return window[ControlName(kCostTotalBox, n)]; };
    // Outside 1..g_TaskCount, every box from index 0 up to the task name box is emptied and no
    // totals are computed.
    if (g_CurrentTask < 1 || g_CurrentTask > g_TaskCount) {
        for (int n = 0; n <= kCostTaskNameBox; ++n) box(n).caption.clear();
        return;
    }
    const double resources = TaskResourceCost(g_CurrentTask);
    const double expenditures = TaskExpenditureCost(g_CurrentTask);
    const int16_t percent = GetPercentComplete(g_SubprojectFiles, g_CurrentTask);
    box(kCostTaskNameBox).caption = Trim(GetTask(g_SubprojectFiles, g_CurrentTask).Name);
    box(kResourceCostTotalBox).caption = FormatCurrencyAmount(resources, -1);
    box(kExpendituresTotalBox).caption = FormatCurrencyAmount(expenditures, -1);
    box(kTotalCostBox).caption = FormatCurrencyAmount(resources + expenditures, -1);
    box(kPercentTotalBox).caption = std::to_string(percent);
    // Earned value is the total cost scaled by percent complete. Example: resources 300 and
    // expenditures 100 at 25 percent give 400 * 25 / 100 = 100.
    box(kEarnedValueBox).caption = FormatCurrencyAmount((resources + expenditures) * percent / 100, 0);
}

void ShowCostTab(int tab)
{
    LayoutEstimateGrids();
    // Both editors are emptied before the new tab's grid fills, so no editor from the previous tab
    // stays over it.
    ClearCostEditors();
    FillTabGrid(tab);
    // The help window is refreshed only when it already exists and is visible.
    const FormState* help = FindForm(kEstimateHelpForm);
    if (help && help->visible) EstimateGridHelp();
}

void EnterCostCell(int tab)
{
    // The cycle is skipped when it is switched off, or when the grid reports the cell that is
    // already recorded.
    if (g_SuppressCostGridEvents == -1) return;
    const GridState& grid = Grid(tab).grid;
    if (grid.row == g_CostGridLastRow && grid.col == g_CostGridLastCol) return;
    CommitAndEditCostCell(tab);
}

void CommitOpenCostCell()
{
    const int tab = CurrentCostTab();
    if (tab < 0 || tab > 3 || !IsPanelShown()) return;
    const GridState& grid = Grid(tab).grid;
    // Nothing is committed unless the open editor belongs to the current cell. Otherwise the cycle
    // commits into that same cell and reopens the editor there with the stored value.
    if (grid.row != g_CostGridLastRow || grid.col != g_CostGridLastCol) return;
    CommitAndEditCostCell(tab);
}

void OpenCostTextEditor(int tab, const std::string& text, bool editable, int alignment)
{
    FormState& window = Window();
    ControlState& editor = window[kCostTextEditor];
    PlaceEditor(editor, tab);
    editor.text = text;
    editor.selStart = 0;
    editor.selLength = static_cast<int>(text.size());
    // A locked editor still shows its text, all selected, but cannot be typed into.
    editor.locked = !editable;
    editor.alignment = alignment;
    editor.visible = true;
    window[kCostChoiceEditor].visible = false;
    // CommitCostCell compares against this text, so an editor left as it opened stores nothing.
    g_CostEditorOpenedWith = text;
    if (IsPanelShown()) SetFocusTo(kTimelineForm, kCostTextEditor);
}

void OpenCostChoiceEditor(int tab, const std::string& text, const std::vector<std::string>& entries, int selected)
{
    FormState& window = Window();
    window[kCostTextEditor].visible = false;
    ControlState& editor = window[kCostChoiceEditor];
    PlaceEditor(editor, tab);
    editor.items = entries;
    editor.listIndex = selected;
    editor.text = text;
    // The caret goes at the trimmed text's length, with nothing selected.
    editor.selStart = static_cast<int>(Trim(text).size());
    editor.selLength = 0;
    editor.visible = true;
    g_CostEditorOpenedWith = text;
    if (IsPanelShown()) SetFocusTo(kTimelineForm, kCostChoiceEditor);
}

void ClearCostEditors()
{
    FormState& window = Window();
    ControlState& choice = window[kCostChoiceEditor];
    choice.visible = false;
    choice.items.clear();
    // Index -1 leaves no entry chosen in the emptied drop-down.
    choice.listIndex = -1;
    choice.text.clear();
    ControlState& text = window[kCostTextEditor];
    text.visible = false;
    text.text.clear();
}

void MoveCostCellQuietly(int tab, int row, int col)
{
    // The previous value is restored rather than set to 0, so a quiet move inside another quiet
    // section leaves the cycle off.
    int16_t suppress = g_SuppressCostGridEvents;
    g_SuppressCostGridEvents = -1;
    MoveGridCell(kTimelineForm, kCostGrids[tab], row, col);
    g_SuppressCostGridEvents = suppress;
}

void FinishCostGridRefill(int tab)
{
    // The recorded cell goes back to row 0, column 1, the no-editor state.
    g_CostGridLastRow = 0;
    g_CostGridLastCol = 1;
    MoveCostCellQuietly(tab, Grid(tab).grid.row, 1);
    g_SuppressCostGridEvents = 0;
    // Two moves run the cycle: the first opens the editor a row below, the
    // second commits that untouched editor (nothing) and opens row 1.
    int below = std::min(Grid(tab).grid.row + 1, kCostGridRows - 1);
    // Example: on row 1 the first move goes to 2. On row 100, the min gives 100, the same row, so
    // 2 is used. Either way, the first SetGridRow really changes the row before the move to row 1.
    if (below == Grid(tab).grid.row) below = 2;
    SetGridRow(kTimelineForm, kCostGrids[tab], below);
    SetGridRow(kTimelineForm, kCostGrids[tab], 1);
    // If the grid ends on row 1 but row 1 is not the recorded cell, the cycle is run directly.
    if (Grid(tab).grid.row == 1 && g_CostGridLastRow != 1) EnterCostCell(tab);
}

void RegisterEstimatePanel()
{
    const std::string window = kTimelineForm;
    for (int tab = 0; tab < 4; ++tab) {
        // Each tab is captured by value, so each grid's handlers act on their own tab.
        SetEventHandler(window, kCostGrids[tab], EventKind::EnterCell, [tab](ControlEvent&) { EnterCostCell(tab); });
        SetEventHandler(window, kCostGrids[tab], EventKind::MouseDown, [tab](ControlEvent& e) { GridMouseDown(tab, e); });
        SetEventHandler(window, kCostGrids[tab], EventKind::Scroll, [tab](ControlEvent&) { FollowCostCell(tab); });
    }
    SetEventHandler(window, kCostTabs, EventKind::Click, [](ControlEvent&) { ShowCostTab(CurrentCostTab()); });
    SetEventHandler(window, kCloseCostPanelButton, EventKind::Click, [](ControlEvent&) { HideEstimatePanel(); });
    SetEventHandler(window, kCostHelpButton, EventKind::Click, [](ControlEvent&) { ShowHelpWindow(); });
    SetEventHandler(window, kExportListsButton, EventKind::Click, [](ControlEvent&) { ExportResourceList(); });
    SetEventHandler(window, kImportListButton, EventKind::Click, [](ControlEvent&) { ImportResourceList(); });
    // A pick in the drop-down is passed on for whichever tab is current at click time.
    SetEventHandler(window, kCostChoiceEditor, EventKind::Click, [](ControlEvent&) { AddChosenEntryToTask(CurrentCostTab()); });
    for (const char* editor : {kCostChoiceEditor, kCostTextEditor}) {
        SetEventHandler(window, editor, EventKind::KeyDown, [editor](ControlEvent& e) { EstimateComboKeyDown(e, editor); });
        // After saving, each editor's save key gives focus back to that same editor.
        SetSaveKey(window, editor, [editor](ControlEvent&) { SaveFromCostEditor(editor); });
    }
}

}  // namespace tw
