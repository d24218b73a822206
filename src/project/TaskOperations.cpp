#include "project/TaskOperations.h"

#include "app/Options.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkingTime.h"
#include "platform/Services.h"
#include "schedule/LevelledStarts.h"
#include "schedule/Schedule.h"
#include "schedule/TaskLinks.h"
#include "store/OutlineLookups.h"
#include "store/Paging.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace tw {

double g_ProjectLastDate = 0;
int16_t g_NewTasksAlap = 0;
int16_t g_AutoLinkCreation = 0;

namespace {

// Where the names lie in a TaskResourceRecord (see its layout in Records.cpp).
constexpr int kResourcesOffset = 1218;
constexpr int kExpendituresOffset = 5460;
constexpr int kEntryNameOffset = 4;
constexpr int kEntryNameWidth = 30;
constexpr int kBlankedEntries = 20;   // an empty record has blank names in slots 1..20 only

// ---- rows ----

void WriteBlankRow(int16_t row, int16_t level)
{
    OutlineRowRecord blank;
    blank.Level = level;
    PutRow(g_SubprojectFiles, row, blank);
}

enum class EmptyRowLevel { One, OfItsGroup };

// Rows past the rows in use are created blank up to the selected one, which
// gets level 1; a row in use without data is blanked and given level 1 or the
// level of its group.
void PrepareSelectedRow(EmptyRowLevel emptyRowLevel)
{
    int16_t row = static_cast<int16_t>(g_SelectedCell.row + 1);
    if (row > g_RowsInUse) {
        for (int16_t r = static_cast<int16_t>(g_RowsInUse + 1); r < row; ++r) WriteBlankRow(r, 0);
        WriteBlankRow(row, 1);
    } else if (!RowHasData(row)) {
        OutlineRowRecord record = GetRow(g_SubprojectFiles, row);
        record.Label = FixedText("", kRowLabelWidth);
        record.Level = emptyRowLevel == EmptyRowLevel::One ? int16_t{1} : RowGroupAtRow(row);
        PutRow(g_SubprojectFiles, row, record);
    }
}

// ---- new task ----

int16_t NewTaskCriticalFlag() { return g_CriticalPathMode == "allcritical" ? -1 : 0; }

// One day at the selected cell, starting on the first working day from the
// default start date, which moves there too.
TaskRecord NewTaskAtSelectedCell()
{
    TaskRecord task = GetTask(g_SubprojectFiles, g_TaskCount);
    task.Name = FixedText("New Task", kTaskNameWidth);
    task.Row = g_SelectedCell.row;
    task.Col = g_SelectedCell.col;
    task.StartDate = NextWorkingDay(g_DefaultStartDate);
    task.StartSlot = 0;
    double start = task.StartDate;
    task.EndDate = NextWorkingDay(start);
    task.EndSlot = static_cast<int16_t>(WorkSlotsInDay(task.StartDate) - 1);
    task.DurationDays = 1;
    task.DurationSlots = 0;
    task.ProgressDate = 0;
    task.ProgressSlot = 0;
    task.Important = 0;
    task.Late = 0;
    task.Critical = NewTaskCriticalFlag();
    task.Asap = g_NewTasksAlap ? 0 : -1;
    return task;
}

// ---- references ----

// Applies `edit` to slots 1..lastSlot of a links record and writes it back when changed.
void EditLinks(WorkFileSet& set, long record, int lastSlot, const std::function<int16_t(int16_t)>& edit)
{
    TaskLinksRecord links = GetLinks(set, record);
    bool changed = false;
    for (int s = kFirstPredecessorSlot; s <= lastSlot; ++s) {
        int16_t value = edit(links.Slot[s]);
        if (value != links.Slot[s]) {
            links.Slot[s] = value;
            changed = true;
        }
    }
    if (changed) PutLinks(set, record, links);
}

// The new number of a task of the edited subproject; 0 when it goes.
using TaskRenumbering = std::function<int16_t(int16_t task)>;

// A code as it names a task of the edited subproject, renumbered. Files also
// name a task of the same subproject in interlock form (200 + its store record,
// so g_CurrentSubproject * 200 + n); a local code names it only from within.
int16_t RenumberedCode(int16_t code, const TaskRenumbering& renumber, bool fromWithin)
{
    const int base = g_CurrentSubproject * kStoreBlock;
    if (fromWithin && code >= 1 && code <= kStoreBlock) return renumber(code);
    if (code <= base || code > base + kStoreBlock) return code;
    const int16_t task = renumber(static_cast<int16_t>(code - base));
    return task == 0 ? 0 : static_cast<int16_t>(base + task);
}

// Every link to a task of the edited subproject, in both forms, from its own
// tasks (the edited set) and from every other subproject (the store; the
// edited subproject's own records there are replaced when it is stored).
void RenumberLinks(int lastSlot, const TaskRenumbering& renumber)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        EditLinks(g_SubprojectFiles, t, lastSlot, [&](int16_t code) { return RenumberedCode(code, renumber, true); });
    for (int s = 1; s <= g_SubprojectCount; ++s) {
        if (s == g_CurrentSubproject) continue;
        for (int n = 1; n <= g_Subprojects[s].TaskCount; ++n)
            EditLinks(g_StoreFiles, StoreRecord(s, n), lastSlot,
                      [&](int16_t code) { return RenumberedCode(code, renumber, false); });
    }
}

// ---- records ----

void CopyRecord(RecordFile& file, long from, long to)
{
    std::vector<uint8_t> buffer(static_cast<size_t>(file.RecordLength()));
    file.Read(from, buffer.data());
    file.Write(to, buffer.data());
}

void MoveTaskRecords(int16_t from, int16_t to)
{
    CopyRecord(g_SubprojectFiles.tasks, from, to);
    CopyRecord(g_SubprojectFiles.notes, from, to);
    CopyRecord(g_SubprojectFiles.links, from, to);
    CopyRecord(g_SubprojectFiles.resources, from, to);
}

// Zero bytes except blank names in resource and expenditure slots 1..20, as an
// empty assignment record has always been written.
void WriteEmptyAssignments(int16_t task)
{
    std::vector<uint8_t> bytes(TaskResourceRecord::kLength, 0);
    for (int i = 1; i <= kBlankedEntries; ++i) {
        std::memset(&bytes[kResourcesOffset + ResourceRecord::kLength * i + kEntryNameOffset], ' ', kEntryNameWidth);
        std::memset(&bytes[kExpendituresOffset + ResourceRecord::kLength * i + kEntryNameOffset], ' ', kEntryNameWidth);
    }
    g_SubprojectFiles.resources.Write(task, bytes.data());
}

// The default start date moved off a weekend by the weekday alone.
double DefaultStartOffWeekend()
{
    double date = g_DefaultStartDate;
    if (Weekday(date) == 7) date += 2;
    if (Weekday(date) == 1) date += 1;
    return date;
}

// ---- renumbering ----

struct Cell {
    int16_t row = 0, col = 0;
};

// Index 1..g_TaskCount: the cell of each task record.
std::vector<Cell> ReadTaskCells()
{
    std::vector<Cell> cells(static_cast<size_t>(g_TaskCount) + 1);
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        cells[t] = Cell{task.Row, task.Col};
    }
    return cells;
}

// The lowest record that shares its cell with another; 0 when no cell is shared.
int FirstSharedCell(const std::vector<Cell>& cells)
{
    int count = static_cast<int>(cells.size()) - 1;
    for (int i = 1; i <= count; ++i)
        for (int j = 1; j <= count; ++j)
            if (j != i && cells[j].row == cells[i].row && cells[j].col == cells[i].col) return i;
    return 0;
}

// The lowest record other than the keeper in the keeper's cell.
int SharingPartner(const std::vector<Cell>& cells, int keeper)
{
    int count = static_cast<int>(cells.size()) - 1;
    for (int j = 1; j <= count; ++j)
        if (j != keeper && cells[j].row == cells[keeper].row && cells[j].col == cells[keeper].col) return j;
    return 0;
}

// True when moving every task at or right of the keeper's column one column right
// keeps them all inside the grid.
bool PushStaysInGrid(const std::vector<Cell>& cells, int keeper)
{
    int count = static_cast<int>(cells.size()) - 1;
    for (int k = 1; k <= count; ++k)
        if (k != keeper && cells[k].col >= cells[keeper].col && cells[k].col >= g_MaxGridCols - 1) return false;
    return true;
}

// The first free column right of `from` in its row, else the nearest free one
// left of it, else the first free cell of the rows below, then of those above.
// A subproject has fewer tasks than the grid has cells, so one is always found.
Cell FreeCellNear(const std::vector<Cell>& cells, Cell from)
{
    std::set<std::pair<int16_t, int16_t>> taken;
    for (size_t t = 1; t < cells.size(); ++t) taken.insert({cells[t].row, cells[t].col});
    auto isFree = [&](int row, int col) { return taken.count({static_cast<int16_t>(row), static_cast<int16_t>(col)}) == 0; };
    for (int col = from.col + 1; col < g_MaxGridCols; ++col)
        if (isFree(from.row, col)) return Cell{from.row, static_cast<int16_t>(col)};
    for (int col = std::min<int>(from.col, g_MaxGridCols) - 1; col >= 0; --col)
        if (isFree(from.row, col)) return Cell{from.row, static_cast<int16_t>(col)};
    std::vector<int> rows;
    for (int row = from.row + 1; row < g_MaxGridRows; ++row) rows.push_back(row);
    for (int row = std::min<int>(from.row, g_MaxGridRows) - 1; row >= 0; --row) rows.push_back(row);
    for (int row : rows)
        for (int col = 0; col < g_MaxGridCols; ++col)
            if (isFree(row, col)) return Cell{static_cast<int16_t>(row), static_cast<int16_t>(col)};
    return from;
}

// Task i keeps its cell; every other task at its column or right of it, in any
// row, moves one column right. Where that would take a task past the last grid
// column, only the task sharing i's cell moves, to the nearest free cell instead,
// so that no task leaves the grid (the project file refuses such a column).
// Repeated until no cell is shared, at most n + 1 times.
void FreeSharedCells(std::vector<Cell>& cells)
{
    int count = static_cast<int>(cells.size()) - 1;
    for (int pass = 0; pass <= count; ++pass) {
        int keeper = FirstSharedCell(cells);
        if (keeper == 0) return;
        if (!PushStaysInGrid(cells, keeper)) {
            int partner = SharingPartner(cells, keeper);
            cells[partner] = FreeCellNear(cells, cells[keeper]);
            continue;
        }
        int16_t col = cells[keeper].col;
        for (int k = 1; k <= count; ++k)
            if (k != keeper && cells[k].col >= col) ++cells[k].col;
    }
}

// Insertion into row-major order; a task goes before the first entry at or
// after its cell, so of two tasks in one cell the later record comes first.
void BuildOutlineOrder(const std::vector<Cell>& cells)
{
    std::vector<OutlineOrderEntry> order;
    int count = static_cast<int>(cells.size()) - 1;
    for (int t = 1; t <= count; ++t) {
        OutlineOrderEntry entry{static_cast<int16_t>(t), cells[t].row, cells[t].col};
        auto at = order.begin();
        while (at != order.end() && !(at->row > entry.row || (at->row == entry.row && at->col >= entry.col))) ++at;
        order.insert(at, entry);
    }
    if (g_OutlineOrder.size() < order.size() + 1) g_OutlineOrder.resize(order.size() + 1);
    for (size_t p = 0; p < order.size(); ++p) g_OutlineOrder[p + 1] = order[p];
}

void WriteNumbersAndCells(const std::vector<Cell>& cells)
{
    for (int16_t p = 1; p <= g_TaskCount; ++p) {
        int16_t t = g_OutlineOrder[p].task;
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        task.Number = p;
        task.Row = cells[t].row;
        task.Col = cells[t].col;
        PutTask(g_SubprojectFiles, t, task);
    }
}

}  // namespace

void ReportTaskLimit()
{
    ShowMessage("Cannot Add More Tasks.\r\n" + Trim(StrInt(g_MaxTasks)) + " is Max Supported.", kOkOnly, "Notice");
    g_CurrentTask = g_MaxTasks;
}

void ResetTaskOperationState()
{
    g_ProjectLastDate = 0;
    g_NewTasksAlap = 0;
    g_AutoLinkCreation = 0;
    g_NotesTask = 0;
}

bool InsertTaskAtSelectedCell()
{
    if (g_SelectedCell.row < 0) return false;
    if (g_TaskCount >= g_MaxTasks) {
        ReportTaskLimit();
        return false;
    }
    PrepareSelectedRow(EmptyRowLevel::OfItsGroup);
    ++g_TaskCount;
    g_CurrentTask = g_TaskCount;
    ClearTaskRecords(g_TaskCount);
    PutTask(g_SubprojectFiles, g_TaskCount, NewTaskAtSelectedCell());
    g_ProjectDirty = -1;
    PutNotes(g_SubprojectFiles, g_CurrentTask, TaskNotesRecord{});
    PutLinks(g_SubprojectFiles, g_TaskCount, TaskLinksRecord{});
    UpdateRowsInUse();
    return true;
}

void PrepareOutlineRow()
{
    PrepareSelectedRow(EmptyRowLevel::One);
    UpdateRowsInUse();
}

int16_t RowGroupAtRow(int16_t row)
{
    if (row < 2) return 1;
    for (int16_t r = row; r >= 1; --r) {
        int16_t level = GetRow(g_SubprojectFiles, r).Level;
        if (level > 0) return level;
    }
    return 1;
}

void RenumberTasks()
{
    std::vector<Cell> cells = ReadTaskCells();
    FreeSharedCells(cells);
    BuildOutlineOrder(cells);
    WriteNumbersAndCells(cells);
    StoreSubproject(g_CurrentSubproject);
}

void ClearTaskRecords(int16_t task)
{
    TaskRecord record = GetTask(g_SubprojectFiles, task);
    record.Number = record.Row = record.Col = 0;
    record.Name = FixedText("", kTaskNameWidth);
    record.StartDate = record.EndDate = DefaultStartOffWeekend();
    record.DurationDays = record.Critical = record.Important = 0;
    PutTask(g_SubprojectFiles, task, record);
    PutNotes(g_SubprojectFiles, task, TaskNotesRecord{});
    PutLinks(g_SubprojectFiles, task, TaskLinksRecord{});
    WriteEmptyAssignments(task);
}

void DeleteTaskRecords(int16_t task)
{
    // A number past the last task would otherwise clear the last task's records.
    if (task < 1 || task > g_TaskCount) return;
    g_ProjectDirty = -1;
    // The levelling link moves with the predecessors: it names a task the same way.
    RenumberLinks(kLevellingSlot, [task](int16_t n) -> int16_t { return n == task ? 0 : n > task ? n - 1 : n; });
    // Every record of the moved-down range is overwritten whole, so clearing it first would change nothing.
    for (int16_t k = task; k < g_TaskCount; ++k) MoveTaskRecords(static_cast<int16_t>(k + 1), k);
    ClearTaskRecords(g_TaskCount);
    --g_TaskCount;
    // The notes window must not save into the task that moved into this record.
    if (g_NotesTask == task) g_NotesTask = 0;
    else if (g_NotesTask > task) --g_NotesTask;
    DropStartBeforeLevelling(g_CurrentSubproject, task);
}

void RemoveTaskReferences(int16_t oldTask, int16_t newTask)
{
    RenumberLinks(kLastPredecessorSlot, [oldTask, newTask](int16_t n) { return n == oldTask ? newTask : n; });
}

void ComputeLatestTaskEnd()
{
    g_ProjectLastDate = GetTask(g_SubprojectFiles, 1).StartDate;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        double end = GetTask(g_SubprojectFiles, t).EndDate;
        if (end > g_ProjectLastDate) g_ProjectLastDate = end;
    }
}

void SetTaskPercentComplete(int16_t percent)
{
    percent = std::clamp<int16_t>(percent, 0, 100);
    // A current task left over from a larger subproject names no record of this one.
    if (g_CurrentTask < 1 || g_CurrentTask > g_TaskCount) return;
    PutPercentComplete(g_SubprojectFiles, g_CurrentTask, percent);
}

}  // namespace tw
