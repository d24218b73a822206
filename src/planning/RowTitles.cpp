#include "planning/RowTitles.h"

#include "timeline/TimeSheetControls.h"
#include "app/BusyGuard.h"
#include "app/Options.h"
#include "app/Values.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScrollPanels.h"
#include "planning/CellSelection.h"
#include "planning/OutlineNumbering.h"
#include "planning/OutlineRows.h"
#include "planning/PlanningGrid.h"
#include "planning/PlanningGridState.h"
#include "planning/TaskCells.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

#include <algorithm>

namespace tw {

int16_t g_RowTitleHasFocus = 0;
int16_t g_PopupRow = 0;
int32_t g_RangeFirstRow = 0, g_RangeLastRow = 0;

namespace {

constexpr char kKeptBlank = 127;   // stands for a title's trailing blank in the blank-padded field

constexpr const char* kTitleHint = "You can enter here a title for all the activities in this row";
constexpr const char* kNumberHint = "Outline Number for all the activities in this row";
constexpr const char* kOutlineHeaderHint = "This is used to provide a top-level outline of the work";
constexpr const char* kTasksHeaderHint =
    "Each box below can represent a task. RED=Critical Path. BLUE = Non-Critical.";

ControlState& TitleBox(int box) { return Form(kMainForm)[ControlName(kRowTitleBox, box)]; }
ControlState& NumberLabel(int box) { return Form(kMainForm)[ControlName(kRowNumberLabel, box)]; }

int16_t GridRowOfBox(int box) { return static_cast<int16_t>(box + g_FirstVisibleRow); }
int16_t OutlineRowOfBox(int box) { return static_cast<int16_t>(box + g_FirstVisibleRow + 1); }

std::string StoredTitle(std::string title)
{
    if (!title.empty() && title.back() == ' ') title.back() = kKeptBlank;
    return title;
}

void ShowPanelRow(int box, int16_t row)
{
    OutlineRowRecord record = GetRow(g_SubprojectFiles, row);
    int bold = g_RangeFirstRow <= row && row <= g_RangeLastRow ? 1 : 0;
    NumberLabel(box).fontBold = TitleBox(box).fontBold = bold;
    if (!RowIsUsed(row) && record.Level != 0) {
        record.Level = 0;
        PutRow(g_SubprojectFiles, row, record);
    }
    NumberLabel(box).caption = record.Level != 0 ? WbsCodeText(record) : "";
    TitleBox(box).text = ShownRowTitle(record.Label);
}

std::string TypedTitle(int16_t row)
{
    if (g_CurrentView == "entry") return TitleBox(row - g_FirstVisibleRow).text;
    if (IsTimeSheetView(g_CurrentView)) return StripOutlinePrefix(Form(kMainForm)[kTimeSheetNameBox].text);
    return "";
}

// A title for a row past the rows in use brings blank rows up to it; the row
// itself takes the level of the nearest row above it that has one.
void ExtendRowsInUse(int16_t row)
{
    for (int16_t r = static_cast<int16_t>(g_RowsInUse + 1); r <= row; ++r) ClearLabelRow(r);
    OutlineRowRecord record;
    record.Level = RowGroupAtRow(row);
    record.Label = FixedText("", kRowLabelWidth);
    PutRow(g_SubprojectFiles, row + 1, record);
    g_RowsInUse = static_cast<int16_t>(row + 1);
}

void StoreTitle(int16_t row, const std::string& title)
{
    OutlineRowRecord record = GetRow(g_SubprojectFiles, row + 1);
    record.Label = FixedText(StoredTitle(title), kRowLabelWidth);
    if (!title.empty() && record.Level == 0) record.Level = RowGroupAtRow(row);
    PutRow(g_SubprojectFiles, row + 1, record);
}

void RenameMirroredTask(const std::string& title)
{
    if (g_RowLabelTask < 1 || g_RowLabelTask > g_TaskCount) return;
    TaskRecord task = GetTask(g_SubprojectFiles, g_RowLabelTask);
    task.Name = FixedText(title, kTaskNameWidth);
    PutTask(g_SubprojectFiles, g_RowLabelTask, task);
    Form(kMainForm)[kTaskNameBox].text = Trim(task.Name);
}

// Making the row's task lets window events run (the links are routed), so keys
// typed meanwhile reached the box after its text was read: they are stored as
// well, before the panel shows the stored title again.
void TakeKeysTypedMeanwhile(int16_t row, std::string title)
{
    for (std::string now = TypedTitle(row); now != title; now = TypedTitle(row)) {
        title = now;
        StoreTitle(row, title);
        if (g_LabelEdited == -1) RenameMirroredTask(title);
    }
}

void EnablePromoteDemote(bool enabled)
{
    FormState& main = Form(kMainForm);
    main[kPromoteButton].enabled = main[kDemoteButton].enabled = enabled;
}

void SelectTaskCell(int16_t task)
{
    TaskRecord record = GetTask(g_SubprojectFiles, task);
    g_CurrentTask = task;
    SelectPlanningCell(static_cast<int16_t>(record.Col - g_FirstVisibleCol), static_cast<int16_t>(record.Row - g_FirstVisibleRow));
}

void PutCaretAtEnd(int box)
{
    ControlState& text = TitleBox(box);
    text.selStart = static_cast<int>(text.text.size());
    text.selLength = 0;
}

// Moving the focus from logic also runs what the box does on getting it, since
// a box that already holds the focus gets no new GotFocus from the window.
void FocusTitleBox(int box)
{
    SetFocusTo(kMainForm, ControlName(kRowTitleBox, box));
    EnterRowTitle(box);
}

void RedrawRowsAndGrid()
{
    RefreshOutlineRows();
    RedrawPlanningGrid(0);
}

void ScrollRows(int16_t rows)
{
    g_FirstVisibleRow = static_cast<int16_t>(g_FirstVisibleRow + rows);
    g_SelectedRow = static_cast<int16_t>(g_SelectedRow + rows);
    RedrawRowsAndGrid();
}

int16_t LastFirstVisibleRow() { return static_cast<int16_t>(g_MaxGridRows - g_GridRows); }

void EnterKey(int box)
{
    int16_t row = GridRowOfBox(box);
    ControlState& title = TitleBox(box);
    // An empty title of the first row becomes a point, as it always has.
    if (title.text.empty() && row == 0) title.text.push_back('.');
    CommitRowText(row);
    g_LabelEdited = 0;
    if (box < g_GridRows - 1) {
        FocusTitleBox(box + 1);
        g_SelectedRow = static_cast<int16_t>(OutlineRowOfBox(box + 1));
    } else if (g_FirstVisibleRow < LastFirstVisibleRow()) {
        ScrollRows(1);
    }
}

void UpKey(int box)
{
    if (box > 0) {
        FocusTitleBox(box - 1);
        g_SelectedRow = OutlineRowOfBox(box - 1);
        return;
    }
    if (g_FirstVisibleRow > 0) ScrollRows(-1);
    else RedrawRowsAndGrid();
    FocusTitleBox(0);
}

void DownKey(int box)
{
    if (box < g_GridRows - 1) {
        FocusTitleBox(box + 1);
        g_SelectedRow = OutlineRowOfBox(box + 1);
    } else if (g_FirstVisibleRow < LastFirstVisibleRow()) {
        ScrollRows(1);
        FocusTitleBox(box);
    }
}

void PageUpKey() { ScrollRows(static_cast<int16_t>(-std::min(g_GridRows, g_FirstVisibleRow))); }

// Where less than a page remains, the view moves to the last page.
void PageDownKey()
{
    if (g_FirstVisibleRow < LastFirstVisibleRow()) {
        ScrollRows(std::min<int16_t>(g_GridRows, static_cast<int16_t>(LastFirstVisibleRow() - g_FirstVisibleRow)));
        return;
    }
    g_SelectedRow = static_cast<int16_t>(g_FirstVisibleRow + g_GridRows);
    SetFocusTo(kMainForm, ControlName(kRowTitleBox, g_GridRows - 1));
}

bool IsMovingKey(int keyCode)
{
    return keyCode == kKeyReturn || keyCode == kKeyUp || keyCode == kKeyDown || keyCode == kKeyPageUp ||
           keyCode == kKeyPageDown;
}

// Every other key stores the title again once it has taken effect in the box;
// in a row that holds one task named like its title, the task follows.
void TypeTitleKey(int box)
{
    int16_t row = GridRowOfBox(box);
    if (RowTaskMatchesLabel(static_cast<int16_t>(row + 1))) g_LabelEdited = -1;
    CommitRowText(row);
    // The caret stays where the typing left it (keys typed while the title was
    // stored moved it on), or at the end of a text that became shorter.
    ControlState& shown = TitleBox(box);
    shown.selStart = std::min(shown.selStart, static_cast<int>(shown.text.size()));
    shown.selLength = 0;
    g_ProjectDirty = -1;
}

void HideHoverBoxes(bool tooltip, bool infoBox)
{
    FormState& main = Form(kMainForm);
    if (tooltip) main[kTooltipBox].visible = false;
    if (infoBox) main[kCellInfoBox].visible = false;
}

}  // namespace

std::string ShownRowTitle(const std::string& label)
{
    std::string title = Trim(label);
    if (!title.empty() && title.back() == kKeptBlank) title.back() = ' ';
    return title;
}

void RefreshOutlineRows()
{
    BuildWbsNumbers();
    int16_t used = std::max(LastLabelRow(), LastTaskRow());
    for (int box = 0; box < g_GridRows; ++box) {
        int16_t row = OutlineRowOfBox(box);
        if (row > used) {
            NumberLabel(box).caption.clear();
            TitleBox(box).text.clear();
            continue;
        }
        ShowPanelRow(box, row);
    }
}

void CommitRowText(int16_t row)
{
    std::string title = TypedTitle(row);
    bool store = true;
    if (g_RowsInUse < row + 1) {
        if (title.empty()) store = false;
        else ExtendRowsInUse(row);
    }
    if (store) StoreTitle(row, title);
    bool madeTask = false;
    if (!RowHasTask(static_cast<int16_t>(row + 1))) {
        // At the task limit there is no task of the row to take the title.
        madeTask = AddTaskAtRow(row);
        g_LabelEdited = madeTask ? -1 : 0;
        if (madeTask) g_RowLabelTask = g_TaskCount;
    }
    if (g_LabelEdited == -1) RenameMirroredTask(title);
    if (madeTask) TakeKeysTypedMeanwhile(row, title);
    if (g_CurrentView == "entry") RefreshOutlineRows();
}

void EnterRowTitle(int box)
{
    g_RowTitleHasFocus = -1;
    EnablePromoteDemote(g_TaskNumberingStyle == 3);
    int16_t row = OutlineRowOfBox(box);
    if (RowTaskMatchesLabel(row)) SelectTaskCell(g_RowLabelTask);
    else if (!RowHasTask(row)) SelectPlanningCell(0, static_cast<int16_t>(box));
    else SelectTaskCell(FirstTaskInRow(row));
    PutCaretAtEnd(box);
}

void RowTitleKeyDown(int box, int keyCode)
{
    if (IsBusy()) return;
    BeginBusy();
    g_SelectedRow = OutlineRowOfBox(box);
    if (keyCode == kKeyReturn) EnterKey(box);
    else if (keyCode == kKeyUp) UpKey(box);
    else if (keyCode == kKeyDown) DownKey(box);
    else if (keyCode == kKeyPageUp) PageUpKey();
    else if (keyCode == kKeyPageDown) PageDownKey();
    SetPlanningScrollRanges();
    EndBusy();
}

// The window hands a key to the box after KeyDown; its release is the first
// moment the box shows what the key did, so the title is stored then.
void RowTitleKeyUp(int box, int keyCode)
{
    if (IsMovingKey(keyCode) || IsBusy()) return;
    BeginBusy();
    g_SelectedRow = OutlineRowOfBox(box);
    if (keyCode == kKeyDelete) CommitRowText(GridRowOfBox(box));
    else TypeTitleKey(box);
    SetPlanningScrollRanges();
    EndBusy();
}

void ClickRowTitle(int box)
{
    int16_t row = OutlineRowOfBox(box);
    g_SelectedRow = row;
    // The box's GotFocus has selected a cell of this row already, unless the
    // window delivers it after the click (the first click into an inactive
    // window): then the selection moves here with its frame.
    if (g_SelectedCell.row != row - 1)
        SelectPlanningCell(static_cast<int16_t>(g_SelectedCell.col - g_FirstVisibleCol), static_cast<int16_t>(box));
    if (GetRow(g_SubprojectFiles, row).Level != 0) SetPlanningScrollRanges();
    g_LabelEdited = 0;
}

void PressRowNumber(int box, int button)
{
    if (button != kRightButton) return;
    g_PopupRow = OutlineRowOfBox(box);
    CurrentServices().RunHook("F_MAIN1.m1_Popup1");
}

void RegisterRowTitles()
{
    auto on = [](const char* control, EventKind kind, EventHandler handler) {
        SetEventHandler(kMainForm, control, kind, std::move(handler));
    };
    on(kRowTitleBox, EventKind::GotFocus, [](ControlEvent& e) { EnterRowTitle(e.index); });
    on(kRowTitleBox, EventKind::KeyDown, [](ControlEvent& e) { RowTitleKeyDown(e.index, e.keyCode); });
    on(kRowTitleBox, EventKind::KeyUp, [](ControlEvent& e) { RowTitleKeyUp(e.index, e.keyCode); });
    on(kRowTitleBox, EventKind::LostFocus, [](ControlEvent&) { g_LabelEdited = 0; });
    on(kRowTitleBox, EventKind::MouseUp, [](ControlEvent& e) { ClickRowTitle(e.index); });
    on(kRowTitleBox, EventKind::MouseMove, [](ControlEvent&) {
        HideHoverBoxes(true, true);
        ShowHintBar(kTitleHint, "");
    });
    on(kRowNumberLabel, EventKind::MouseDown, [](ControlEvent& e) { PressRowNumber(e.index, e.button); });
    on(kRowNumberLabel, EventKind::MouseMove, [](ControlEvent&) {
        HideHoverBoxes(true, false);
        ShowHintBar(kNumberHint, "");
    });
    on(kRowNumberLabel, EventKind::MouseUp, [](ControlEvent& e) { FocusTitleBox(e.index); });
    on(kRowTitlesHeader, EventKind::MouseMove, [](ControlEvent&) {
        HideHoverBoxes(false, true);
        ShowHintBar(kOutlineHeaderHint, "");
    });
    on(kGridHeader, EventKind::MouseMove, [](ControlEvent&) {
        HideHoverBoxes(false, true);
        ShowHintBar(kTasksHeaderHint, "");
    });
}

void ResetRowTitleState()
{
    g_RowTitleHasFocus = 0;
    g_PopupRow = 0;
    g_RangeFirstRow = g_RangeLastRow = 0;
}

}  // namespace tw
