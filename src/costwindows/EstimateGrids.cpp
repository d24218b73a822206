/*
 * Drives the four grids of the Timeline window's cost panel: tabs 0 and 1 show the current task's
 * resource and expenditure copies, tabs 2 and 3 the project resource list and common expenditure
 * list. EditCostCell opens a floating text box or drop-down over the current cell. CommitCostCell
 * gets the cell left and the cell entered, and stores the editor text only when it differs from
 * g_CostEditorOpenedWith. Task edits go into the task's assignment record; list edits change the
 * list, then remap task copies in every subproject, sort and refill. Stored changes set
 * g_ProjectDirty.
 */
#include "costwindows/EstimateGrids.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "costs/AssignmentFields.h"
#include "costs/Costs.h"
#include "costs/EntryNames.h"
#include "costwindows/CostControls.h"
#include "costwindows/EstimatePanel.h"
#include "costs/Money.h"
#include "costs/ResourceList.h"
#include "costs/ResourceListEdits.h"
#include "costs/ResourcePropagation.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "app/WindowNames.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// A usage mode is its index plus one: mode 1 is "FullTime", mode 7 "Hours/Week". The usage
// drop-down lists them in this order, so its list index plus one gives the mode.
constexpr const char* kUsageTexts[] = {"FullTime", "%", "Days", "Hours", "Days/Week", "Hours/Day", "Hours/Week"};
// Typed quantities are clamped to -10000..10000 before they are stored as a float.
constexpr double kMostQuantity = 10000;
constexpr int kLeftAligned = 0, kRightAligned = 1, kCentred = 2;
// Down and Return stop moving the cell at this row.
constexpr int kLastRow = 100;
// The last editable column of each tab's grid: Tab from it wraps to column 1.
constexpr int kLastColumn[] = {4, 3, 3, 2};

FormState& Window() { return Form(kTimelineForm); }
GridState& GridOf(int tab) { return Window()[kCostGrids[tab]].grid; }
ControlState& TextEditor() { return Window()[kCostTextEditor]; }
ControlState& ChoiceEditor() { return Window()[kCostChoiceEditor]; }
// Tasks are numbered 1..g_TaskCount; 0 or a negative number means no task.
bool IsTaskValid(int16_t task) { return task >= 1 && task <= g_TaskCount; }
// Each call makes a fresh accessor over the task's record in the current subproject's resource
// file.
AssignmentFields Assignments(int16_t task) { return AssignmentFields(g_SubprojectFiles.resources, task); }
// Tabs 0 and 2 hold resources; tabs 1 and 3 hold expenditures.
EntryKind KindOfTab(int tab)
{
    return tab == kTaskResourcesTab || tab == kAvailableResourcesTab ? EntryKind::Resource : EntryKind::Expenditure;
}

std::string NumberText(float value) { return Trim(StrSingle(value)); }

// The text is always set, but the alignment is set only when MutableCell returns a cell.
void SetCell(GridState& grid, int row, int col, const std::string& text, int alignment)
{
    grid.SetText(row, col, text);
    if (GridCellState* cell = grid.MutableCell(row, col)) cell->alignment = alignment;
}

// A typed quantity: the leading number, kept within what a record may hold.
float TypedQuantity(const std::string& text)
{
    // Val takes the leading number, so "12abc" gives 12. Through the clamp below, "25000" becomes
    // 10000 and "-3" stays -3; a non-finite value becomes 0.
    double value = Val(text);
    if (!std::isfinite(value)) return 0;
    return static_cast<float>(std::clamp(value, -kMostQuantity, kMostQuantity));
}

// The editor that was open over the cell left: its text now, and whether it was touched.
struct OpenEditor {
    std::string text;
    // True when the drop-down was visible, so the text and selection are read from it rather than
    // from the text box.
    bool choice = false;
    // The drop-down's list index, or -1 when the text box was the open editor.
    int selected = -1;
    // An unchanged editor commits nothing, so moving through cells rewrites no record.
    bool changed = false;
};

OpenEditor CurrentEditor()
{
    OpenEditor editor;
    editor.choice = ChoiceEditor().visible;
    editor.text = editor.choice ? ChoiceEditor().text : TextEditor().text;
    editor.selected = editor.choice ? ChoiceEditor().listIndex : -1;
    // Only the text is compared, so picking another drop-down item with the same text counts as
    // unchanged.
    editor.changed = editor.text != g_CostEditorOpenedWith;
    return editor;
}

std::vector<std::string> ListNames(EntryKind kind)
{
    std::vector<std::string> names;
    // Vector index i holds list entry i + 1, because the lists are 1-based. The keys are the
    // drop-down's items.
    for (int i = 1; i <= EntryCount(kind); ++i) names.push_back(EntryKey(EntryList(kind)[i].Name));
    return names;
}

int LastNamed(const std::vector<std::string>& names, const std::string& cellText)
{
    // Both sides are trimmed and compared ignoring case. With duplicates the later match wins:
    // names {"Ed", "ed"} with cell "ED" give 1. No match gives -1.
    const std::string key = LowerCase(Trim(cellText));
    int found = -1;
    for (size_t i = 0; i < names.size(); ++i)
        if (LowerCase(names[i]) == key) found = static_cast<int>(i);
    return found;
}

bool AsksToDelete(const std::string& what, const std::string& name)
{
    // Any answer other than kAnswerNo counts as consent.
    return ShowMessage("Delete " + what + " '" + name + "' ?", kYesNo, "Delete?") != kAnswerNo;
}

// ---- task grids ----

void ClearGrid(int tab)
{
    // The flag is set before the clear and set again after ClearCostEditors and
    // LayoutEstimateGrids. The grid is left suppressed whatever those calls did, and the caller
    // decides when to lift it.
    g_SuppressCostGridEvents = -1;
    GridOf(tab).ClearTexts();
    ClearCostEditors();
    LayoutEstimateGrids();
    g_SuppressCostGridEvents = -1;
}

void WriteTaskResourceRow(GridState& grid, AssignmentFields& record, int k)
{
    // A resource's quantity is the task's own field (record.Quantity), not the copied entry's
    // Quantity. An expenditure row reads its quantity from the copy itself.
    ResourceRecord entry = record.Entry(EntryKind::Resource, k);
    SetCell(grid, k, 0, std::to_string(k), kGridRightTop);
    // The quantity cell shows at most 5 characters: a six-character number text such as "1234.5"
    // shows as "1234.".
    SetCell(grid, k, 1, FormatRightAligned(NumberText(record.Quantity(k)), 5), kGridRightTop);
    SetCell(grid, k, 2, UsageText(record.Mode(k)), kGridRightTop);
    SetCell(grid, k, 3, EntryKey(entry.Name), kGridLeftTop);
    SetCell(grid, k, 4, MoneyRecordText(entry.Cost), kGridRightTop);
}

void WriteTaskExpenditureRow(GridState& grid, AssignmentFields& record, int k)
{
    ResourceRecord entry = record.Entry(EntryKind::Expenditure, k);
    SetCell(grid, k, 0, std::to_string(k), kGridRightTop);
    SetCell(grid, k, 1, FormatRightAligned(NumberText(entry.Quantity), 5), kGridRightTop);
    SetCell(grid, k, 2, EntryKey(entry.Name), kGridLeftTop);
    SetCell(grid, k, 3, MoneyRecordText(entry.Cost), kGridRightTop);
}

// The Qty editor holds the whole stored quantity, not the 5 characters shown.
std::string StoredQuantityText(int tab, int row)
{
    // With no valid task, or on a row past the task's copies, the editor opens with the shown cell
    // text.
    if (!IsTaskValid(g_CurrentTask)) return Trim(GridOf(tab).Text(row, 1));
    AssignmentFields record = Assignments(g_CurrentTask);
    EntryKind kind = KindOfTab(tab);
    if (row < 1 || row > record.Count(kind)) return Trim(GridOf(tab).Text(row, 1));
    // The editor gets the stored value, so a quantity cut to 5 characters in the cell is not
    // stored back cut.
    return NumberText(kind == EntryKind::Resource ? record.Quantity(row) : record.Entry(kind, row).Quantity);
}

void EditTaskCell(int tab)
{
    GridState& grid = GridOf(tab);
    const int row = grid.row, col = grid.col;
    const std::string cell = Trim(grid.Text(row, col));
    const bool resources = tab == kTaskResourcesTab;
    // Quantity and cost columns open the text box. The resource usage column opens a drop-down of
    // kUsageTexts. The description column opens a drop-down of the list's names, preselecting the
    // last one that matches the cell.
    if (col == 1) return OpenCostTextEditor(tab, StoredQuantityText(tab, row), true, kCentred);
    if (col == kLastColumn[tab]) return OpenCostTextEditor(tab, cell, false, kCentred);
    if (resources && col == 2) {
        std::vector<std::string> usages(std::begin(kUsageTexts), std::end(kUsageTexts));
        auto found = std::find(usages.begin(), usages.end(), cell);
        // The preselected index is -1 when the cell's text is no usage name.
        return OpenCostChoiceEditor(tab, cell, usages, found == usages.end() ? -1 : static_cast<int>(found - usages.begin()));
    }
    std::vector<std::string> names = ListNames(KindOfTab(tab));
    OpenCostChoiceEditor(tab, cell, names, LastNamed(names, cell));
}

void DeleteTaskRowAndRefill(int tab, int row)
{
    AssignmentFields record = Assignments(g_CurrentTask);
    // The grid is refilled from the record rather than edited row by row, so it shows whatever
    // slots RemoveEntry leaves.
    record.RemoveEntry(KindOfTab(tab), row);
    g_ProjectDirty = -1;
    if (tab == kTaskResourcesTab) FillTaskResourceGrid(g_CurrentTask);
    else FillTaskExpenditureGrid(g_CurrentTask);
}

void StoreTaskResourceCell(AssignmentFields& record, int row, int col, const OpenEditor& editor)
{
    GridState& grid = GridOf(kTaskResourcesTab);
    if (col == 1) {
        // The cell shows the clamped value that was stored, not the typed text: "25000" shows as
        // "10000".
        float quantity = TypedQuantity(editor.text);
        record.SetQuantity(row, quantity);
        grid.SetText(row, 1, FormatRightAligned(NumberText(quantity), 5));
    } else if (col == 2) {
        // The drop-down index plus one gives the mode: picking "Days" (index 2) stores mode 3.
        // Only 2..7 are kept, so a typed text (index -1) or "FullTime" both store 1.
        int mode = editor.selected + 1;
        record.SetMode(row, mode >= 2 && mode <= 7 ? mode : 1);
        grid.SetText(row, 2, UsageText(record.Mode(row)));
    } else if (col == 3) {
        ResourceRecord slot = record.Entry(EntryKind::Resource, row);
        // A pick copies the whole list entry, including its cost and availability. Typed text
        // replaces only the name, fitted to kResourceNameWidth, and keeps the slot's cost. The
        // resource quantity lives in its own field, so it is untouched.
        if (editor.selected >= 0 && editor.selected < g_ResourceCount) slot = g_Resources[editor.selected + 1];
        else slot.Name = FixedText(Trim(editor.text), kResourceNameWidth);
        record.SetEntry(EntryKind::Resource, row, slot);
        grid.SetText(row, 3, EntryKey(slot.Name));
        grid.SetText(row, 4, MoneyRecordText(slot.Cost));
    }
}

void StoreTaskExpenditureCell(AssignmentFields& record, int row, int col, const OpenEditor& editor)
{
    GridState& grid = GridOf(kTaskExpendituresTab);
    // An expenditure's quantity lives in its slot. The slot is read once, changed, and written
    // once at the end; a column other than 1 or 2 returns before writing.
    ResourceRecord slot = record.Entry(EntryKind::Expenditure, row);
    if (col == 1) {
        slot.Quantity = TypedQuantity(editor.text);
        grid.SetText(row, 1, FormatRightAligned(NumberText(slot.Quantity), 5));
    } else if (col == 2) {
        if (editor.selected >= 0 && editor.selected < g_ExpenditureCount) {
            // A pick takes the list entry's name, cost and ImportId but keeps the slot's quantity,
            // which belongs to the task.
            const ResourceRecord& chosen = g_CommonExpenditures[editor.selected + 1];
            slot.Name = chosen.Name;
            slot.Cost = chosen.Cost;
            slot.ImportId = chosen.ImportId;
        } else {
            slot.Name = FixedText(Trim(editor.text), kResourceNameWidth);
        }
        grid.SetText(row, 2, EntryKey(slot.Name));
        grid.SetText(row, 3, MoneyRecordText(slot.Cost));
    } else {
        return;
    }
    record.SetEntry(EntryKind::Expenditure, row, slot);
}

void CommitTaskCell(int tab, int lastRow, int lastCol, int row)
{
    // Row 0 is the header, so leaving or entering it commits nothing.
    if (!IsTaskValid(g_CurrentTask) || lastRow == 0 || row == 0) return;
    OpenEditor editor = CurrentEditor();
    if (!editor.changed) return;
    EntryKind kind = KindOfTab(tab);
    AssignmentFields record = Assignments(g_CurrentTask);
    int count = record.Count(kind);
    // Typing on a row past the task's copies is not stored; copies are added only by
    // AddChosenEntryToTask.
    if (lastRow > count) return;
    // Emptying a cell offers to delete that row's copy instead of storing the empty text.
    if (Trim(editor.text).empty()) {
        const char* what = kind == EntryKind::Resource ? "Resource" : "Expenditure";
        if (AsksToDelete(what, EntryKey(record.Name(kind, lastRow)))) DeleteTaskRowAndRefill(tab, lastRow);
        return;
    }
    // The flag is held at -1 while the cells are rewritten, then given back its earlier value.
    int16_t suppress = g_SuppressCostGridEvents;
    g_SuppressCostGridEvents = -1;
    if (tab == kTaskResourcesTab) StoreTaskResourceCell(record, lastRow, lastCol, editor);
    else StoreTaskExpenditureCell(record, lastRow, lastCol, editor);
    g_ProjectDirty = -1;
    g_SuppressCostGridEvents = suppress;
}

// ---- list grids ----

void WriteListRow(int tab, int i)
{
    // Row i shows list entry i. For a resource, the entry's Quantity is its Max (availability), so
    // only that kind gets column 3.
    EntryKind kind = KindOfTab(tab);
    const ResourceRecord& entry = EntryList(kind)[i];
    GridState& grid = GridOf(tab);
    SetCell(grid, i, 0, std::to_string(i), kGridRightTop);
    SetCell(grid, i, 1, EntryKey(entry.Name), kGridLeftTop);
    SetCell(grid, i, 2, MoneyRecordText(entry.Cost), kGridRightTop);
    if (kind == EntryKind::Resource) SetCell(grid, i, 3, NumberText(entry.Quantity), kGridRightTop);
}

void FillListGrid(int tab)
{
    int16_t suppress = g_SuppressCostGridEvents;
    // The flag is set to -1 for the whole refill and restored at the end.
    g_SuppressCostGridEvents = -1;
    GridState& grid = GridOf(tab);
    grid.ClearTexts();
    grid.SetText(0, 1, "Description");
    grid.SetText(0, 2, tab == kAvailableResourcesTab ? "Cost/Hr" : "Cost/Each");
    if (tab == kAvailableResourcesTab) grid.SetText(0, 3, "Max");
    for (int i = 1; i <= EntryCount(KindOfTab(tab)); ++i) WriteListRow(tab, i);
    // Only the shown tab's editor opens: a hidden grid keeps its cell quietly.
    if (CurrentCostTab() == tab && Window()[kCostPanel].visible) FinishCostGridRefill(tab);
    else MoveCostCellQuietly(tab, 1, 1);
    g_SuppressCostGridEvents = suppress;
}

std::string CostText(const MoneyRecord& cost)
{
    // Cents 0..9 are padded to two digits: Units 3 with Cents 5 give "3.05", and with Cents 50
    // give "3.50".
    std::string cents = std::to_string(cost.Cents);
    if (cost.Cents >= 0 && cost.Cents < 10) cents = "0" + cents;
    return std::to_string(cost.Units) + "." + cents;
}

// A name typed into an empty row: a new entry of cost 1.00 and Max 1.
bool AddTypedEntry(int tab, const std::string& name)
{
    EntryKind kind = KindOfTab(tab);
    // A nonzero position from FindListName means the name is already taken; the new entry is
    // refused and the text box emptied.
    if (FindListName(kind, name, 0) != 0) {
        const char* what = kind == EntryKind::Resource ? "Resource" : "Expenditure";
        ShowMessage(std::string(what) + " Name '" + Trim(name) + "' Is Already In Use.\r\nSelect Another Name.", kOkOnly,
                    "Error");
        TextEditor().text.clear();
        return false;
    }
    return AddListEntry(kind, TypedEntry{Trim(name), "1.00", "1"});
}

// A cell of an entry changed: the entry takes it, and its task copies follow.
bool ChangeTypedEntry(int tab, int row, int col, const std::string& text)
{
    EntryKind kind = KindOfTab(tab);
    const ResourceRecord& entry = EntryList(kind)[row];
    // The typed entry starts from the entry's current values as text, and only the edited column
    // is replaced. ChangeListEntry always gets a full name, cost and max.
    TypedEntry typed{EntryKey(entry.Name), CostText(entry.Cost), NumberText(entry.Quantity)};
    if (col == 1) typed.name = Trim(text);
    else if (col == 2) typed.cost = text;
    else if (col == 3 && kind == EntryKind::Resource) typed.max = text;
    else return false;
    bool accepted = ChangeListEntry(kind, row, typed);
    // The row is rewritten whether or not the change was accepted, so a refused value gives way to
    // the stored one.
    WriteListRow(tab, row);
    return accepted;
}

void DeleteListRow(int tab, int row)
{
    EntryKind kind = KindOfTab(tab);
    if (row < 1 || row > EntryCount(kind)) return;
    // Task copies are removed first, by the name read while the entry still stands at this row;
    // DeleteListEntry then drops the entry. Only rewritten records mark the project dirty.
    if (RemoveAssignedEntries(kind, EntryList(kind)[row].Name) > 0) g_ProjectDirty = -1;
    DeleteListEntry(kind, row);
}

// Returns whether the list changed.
bool CommitListCell(int tab, int lastRow, int lastCol, int row, std::string& added)
{
    if (lastRow == 0 || row == 0) return false;
    OpenEditor editor = CurrentEditor();
    if (!editor.changed) return false;
    EntryKind kind = KindOfTab(tab);
    const std::string typed = Trim(editor.text);
    // A row past the list's entries is an empty row. Only a name typed in column 1 adds an entry
    // there; a cost or max typed there is discarded.
    if (lastRow > EntryCount(kind)) {
        if (lastCol != 1) {
            TextEditor().text.clear();
            return false;
        }
        if (typed.empty() || !AddTypedEntry(tab, typed)) return false;
        // The added name goes back to the caller so SettleList can find its row after sorting.
        added = typed;
        return true;
    }
    if (typed.empty()) {
        const char* what = kind == EntryKind::Resource ? "Resource" : "Expenditure";
        if (!AsksToDelete(what, EntryKey(EntryList(kind)[lastRow].Name))) return false;
        DeleteListRow(tab, lastRow);
        FillListGrid(tab);
        return true;
    }
    // The raw editor text is passed on; ChangeTypedEntry trims only the name.
    return ChangeTypedEntry(tab, lastRow, lastCol, editor.text);
}

// After a commit that changed a list: the tasks are re-matched, the list sorted
// and the new entry's row made current, in the column being entered.
void SettleList(int tab, const std::string& added, int col)
{
    // Every list change remaps task copies in all subprojects, and TellRenamedEntries then reports
    // the renames that remap kept.
    RemapTaskResourcesAllSubprojects();
    TellRenamedEntries();
    EntryKind kind = KindOfTab(tab);
    bool moved = SortListEntries(kind);
    int16_t suppress = g_SuppressCostGridEvents;
    // The grid is refilled only when sorting moved entries or an entry was added; a plain edit
    // keeps its rows.
    if (moved || !added.empty()) {
        g_SuppressCostGridEvents = -1;
        FillListGrid(tab);
        g_SuppressCostGridEvents = suppress;
    }
    if (added.empty()) return;
    // The new entry is found by name after sorting. An entry added as row 5 that sorting puts at
    // row 2 makes cell (2, col) current.
    int position = FindListName(kind, added, 0);
    if (position > 0) MoveCostCellQuietly(tab, position, col);
}

void EditListCell(int tab)
{
    GridState& grid = GridOf(tab);
    // Every list cell opens the text box. The description is left-aligned and the numbers
    // right-aligned.
    OpenCostTextEditor(tab, Trim(grid.Text(grid.row, grid.col)), true, grid.col == 1 ? kLeftAligned : kRightAligned);
}

// ---- keys ----

const char* const kNoResourcesLines =
    "There are no resources defined yet.\r\n"
    "First you must define your resources using the 'Available Resources' tab.\r\n"
    "Then to apply resources to a task, return to this tab\r\n"
    "and select one or more resource from this drop-down menu.\r\n"
    "\r\n"
    "NOTE: 'Resources' are items such as people, whose total cost\r\n"
    "varies with the duration of the task. Resources may be defined\r\n"
    "by individual name ('Ed'), or description ('Plumber').";
const char* const kNoExpendituresLines =
    "There are no expenditures defined yet.\r\n"
    "First you must define your expenditures using the 'Available Expenditures' tab.\r\n"
    "Then to apply expenditures to a task, return to this tab\r\n"
    "and select one or more expenditures from this drop-down menu.\r\n"
    "\r\n"
    "NOTE: 'Expenditures' are fixed-cost items whose total cost\r\n"
    "does not vary with the duration of the task. Expenditures may be defined\r\n"
    "by description and can be an item ('Chair') or a service ('Trash removal').";

void RefuseTyping(int tab, const std::string& editor)
{
    // Only the task tabs refuse typing; the list tabs take names and numbers typed in.
    if (tab != kTaskResourcesTab && tab != kTaskExpendituresTab) return;
    bool empty = EntryCount(KindOfTab(tab)) == 0;
    // With an empty list, the message explains that the list must be defined first. With entries,
    // only typing into the drop-down gets a notice; the text box keeps its typing.
    if (empty && tab == kTaskResourcesTab) CurrentServices().MessageBox(kNoResourcesLines, kOkOnly, "No Resources Entered");
    else if (empty) CurrentServices().MessageBox(kNoExpendituresLines, kOkOnly, "No Expenditures Entered");
    else if (editor == kCostChoiceEditor)
        CurrentServices().MessageBox("Please use the drop-down menu to select an entry", kOkOnly, "No Need to Type");
    else return;
    // After any of the messages both editors are emptied, so the typed keys leave no text behind.
    ChoiceEditor().text.clear();
    TextEditor().text.clear();
}

bool IsModifierAlone(int key) { return key == kKeyShift || key == kKeyControl || key == kKeyMenu; }

// A key held with Ctrl or Alt types nothing (Ctrl+S saves, Alt opens a menu).
bool TypesNothing(const ControlEvent& e)
{
    // A modifier key alone, or any key held with Ctrl or Alt, is ignored: Ctrl+S sets kCtrlMask
    // and shows no refusal.
    return IsModifierAlone(e.keyCode) || (e.shift & (kCtrlMask | kAltMask)) != 0;
}

// One task's entries of a kind, a row each, into that kind's grid.
void FillTaskGrid(int16_t task, int tab, void (*writeRow)(GridState&, AssignmentFields&, int))
{
    // ClearGrid leaves events suppressed. For an invalid task the grid stays empty.
    ClearGrid(tab);
    if (IsTaskValid(task)) {
        GridState& grid = GridOf(tab);
        AssignmentFields record = Assignments(task);
        for (int k = 1; k <= record.Count(KindOfTab(tab)); ++k) writeRow(grid, record, k);
    }
    // For the shown tab FinishCostGridRefill takes over; for a hidden tab the flag is simply
    // lowered to 0.
    if (CurrentCostTab() == tab) FinishCostGridRefill(tab);
    else g_SuppressCostGridEvents = 0;
}

}  // namespace

// Mode 3 gives "Days"; 0 or 8 give empty text.
std::string UsageText(int32_t mode) { return mode >= 1 && mode <= 7 ? kUsageTexts[mode - 1] : ""; }

void FillTaskResourceGrid(int16_t task) { FillTaskGrid(task, kTaskResourcesTab, WriteTaskResourceRow); }
void FillTaskExpenditureGrid(int16_t task) { FillTaskGrid(task, kTaskExpendituresTab, WriteTaskExpenditureRow); }

void FillProjectResourceGrid() { FillListGrid(kAvailableResourcesTab); }
void FillProjectExpenditureGrid() { FillListGrid(kCommonExpendituresTab); }

void EditCostCell(int tab)
{
    // Tabs 0 and 1 are task grids; tabs 2 and 3 are list grids.
    if (tab == kTaskResourcesTab || tab == kTaskExpendituresTab) EditTaskCell(tab);
    else EditListCell(tab);
}

// lastRow and lastCol are the cell left, whose editor is committed; row and col are the cell
// entered.
void CommitCostCell(int tab, int lastRow, int lastCol, int row, int col)
{
    if (tab == kTaskResourcesTab || tab == kTaskExpendituresTab) {
        CommitTaskCell(tab, lastRow, lastCol, row);
        return;
    }
    std::string added;
    if (!CommitListCell(tab, lastRow, lastCol, row, added)) return;
    g_ProjectDirty = -1;   // the lists are saved with the project
    // The entered cell is made current quietly first. SettleList may then move it to the added
    // entry's row.
    MoveCostCellQuietly(tab, row, col);
    SettleList(tab, added, col);
}

void OfferToDeleteCostRow(int tab, int row)
{
    EntryKind kind = KindOfTab(tab);
    const bool taskGrid = tab == kTaskResourcesTab || tab == kTaskExpendituresTab;
    // A task grid needs a current task, and the row must hold a copy or entry; other rows offer
    // nothing.
    if (taskGrid && g_CurrentTask <= 0) return;
    int count = taskGrid ? (IsTaskValid(g_CurrentTask) ? Assignments(g_CurrentTask).Count(kind) : 0) : EntryCount(kind);
    if (row < 1 || row > count) return;
    std::string name = taskGrid ? EntryKey(Assignments(g_CurrentTask).Name(kind, row)) : EntryKey(EntryList(kind)[row].Name);
    std::string what = kind == EntryKind::Resource ? "resource " : "expenditure ";
    std::string where = taskGrid ? " from this task?" : " from this project?";
    // Only an explicit Yes deletes here, while CommitTaskCell and CommitListCell delete on any
    // answer but No.
    if (ShowMessage("Delete " + what + name + where, kYesNo, "") != kAnswerYes) return;
    if (taskGrid) {
        DeleteTaskRowAndRefill(tab, row);
        ShowTaskCostTotals();
        return;
    }
    // Deleting a list entry also removes its copies from every task, through DeleteListRow. The
    // list is refilled without a remap or sort.
    DeleteListRow(tab, row);
    g_ProjectDirty = -1;
    FillListGrid(tab);
}

void AddChosenEntryToTask(int tab)
{
    if (tab != kTaskResourcesTab && tab != kTaskExpendituresTab) return;
    if (g_CurrentTask <= 0 || !IsTaskValid(g_CurrentTask)) return;
    EntryKind kind = KindOfTab(tab);
    GridState& grid = GridOf(tab);
    const int descriptionColumn = tab == kTaskResourcesTab ? 3 : 2;
    const int chosen = ChoiceEditor().listIndex;
    // This runs only for a real pick in the description column; a typed name or another column
    // adds nothing.
    if (grid.col != descriptionColumn || chosen < 0 || chosen >= EntryCount(kind)) return;
    const ResourceRecord& entry = EntryList(kind)[chosen + 1];
    int16_t suppress = g_SuppressCostGridEvents;
    g_SuppressCostGridEvents = -1;
    AssignmentFields record = Assignments(g_CurrentTask);
    int count = record.Count(kind);
    // On a row that already holds a copy, only its cost cell shows the picked entry's cost; the
    // record is not changed here.
    if (grid.row <= count) {
        grid.SetText(grid.row, descriptionColumn + 1, MoneyRecordText(entry.Cost));
    } else if (count >= (kind == EntryKind::Resource ? g_MaxResourcesPerTask : g_MaxExpendituresPerTask)) {
        ShowMessage(std::string(kind == EntryKind::Resource ? "Max Resources" : "Max Expenditures") + " Per Task = " +
                        std::to_string(kind == EntryKind::Resource ? g_MaxResourcesPerTask : g_MaxExpendituresPerTask),
                    kOkOnly, "Warning");
    } else {
        // The new copy always goes to the slot after the last one, whichever empty row was
        // clicked. With 2 copies, a pick on row 7 fills slot 3 and grid row 3.
        int n = count + 1;
        ResourceRecord copy = entry;
        // An expenditure starts at quantity 1, because the list entry's Quantity is not the
        // task's. A resource starts at load 1, quantity 1 and full time.
        if (kind == EntryKind::Expenditure) copy.Quantity = 1;
        record.SetEntry(kind, n, copy);
        if (kind == EntryKind::Resource) {
            record.SetLoad(n, 1);
            record.SetQuantity(n, 1);
            record.SetMode(n, kUsageFullTime);
            WriteTaskResourceRow(grid, record, n);
        } else {
            WriteTaskExpenditureRow(grid, record, n);
        }
        // The count is raised only after the slot and its fields are written.
        record.SetCount(kind, n);
        g_ProjectDirty = -1;
        ShowTaskCostTotals();
    }
    g_SuppressCostGridEvents = suppress;
}

void EstimateComboKeyDown(ControlEvent& e, const std::string& editor)
{
    const int tab = CurrentCostTab();
    // Tabs outside 0..3 and modifier chords are left to the editor.
    if (tab < 0 || tab > 3 || TypesNothing(e)) return;
    const std::string grid = kCostGrids[tab];
    GridState& state = GridOf(tab);
    switch (e.keyCode) {
    case kKeyTab: {
        // Zeroing the key code stops the editor from handling the key too.
        e.keyCode = 0;   // the key moves the cell, not the focus
        // Tab moves right and Shift+Tab left, wrapping between column 1 and the tab's last
        // editable column. On the resources tab, Tab from column 4 goes to 1, and Shift+Tab from 1
        // goes to 4.
        int col = e.shift == kShiftMask ? (state.col <= 1 ? kLastColumn[tab] : state.col - 1)
                                        : (state.col >= kLastColumn[tab] ? 1 : state.col + 1);
        SetGridCol(kTimelineForm, grid, col);
        return;
    }
    case kKeyUp:
        e.keyCode = 0;
        // Up stops at row 1, and Down or Return stop at kLastRow.
        if (state.row > 1) SetGridRow(kTimelineForm, grid, state.row - 1);
        return;
    case kKeyDown:
    case kKeyReturn:
        e.keyCode = 0;
        if (state.row < kLastRow) SetGridRow(kTimelineForm, grid, state.row + 1);
        return;
    // Any other key is a typed character, which the task tabs may refuse.
    default: RefuseTyping(tab, editor);
    }
}

}  // namespace tw
