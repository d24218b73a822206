/*
 * Answers questions about the outline grid by scanning task records 1..g_TaskCount and the row
 * records of g_SubprojectFiles. TaskAtCell instead reads g_CellTaskMap, which holds the tasks only
 * as of the last BuildCellTaskMap. The cell functions take the raw 0-based Row and Col fields. Row
 * and column numbers count from 1 through RowNumberOf and ColumnNumberOf. Predecessor tests read
 * five link slots, where a number above 200 names another subproject's task.
 */
#include "store/OutlineLookups.h"

#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <functional>

namespace tw {

std::vector<std::vector<int16_t>> g_CellTaskMap;

namespace {

constexpr int kPredecessorSlots = 5;    // slots 1..5 of TaskLinksRecord
constexpr int16_t kLastLocalTask = 200; // above: a task of another subproject

bool IsTaskRecord(int16_t task) { return task >= 1 && task <= g_TaskCount; }

// Is the predecessor in the slot the task just left of this one? A task of
// another subproject never is.
bool IsLeftNeighbour(int16_t predecessor, const TaskRecord& task)
{
    // Tested first, so a number above 200 is never read as a record of this task file.
    if (predecessor > kLastLocalTask) return false;
    TaskRecord before = GetTask(g_SubprojectFiles, predecessor);
    // Same 0-based row and a column exactly one lower, e.g. a predecessor at (2,3) for a task at
    // (2,4).
    return before.Row == task.Row && before.Col == task.Col - 1;
}

// The answer for the first set predecessor slot of a task for which the test
// gives it; false when no slot does.
template <class Test>
bool FirstPredecessorWhere(int16_t task, Test test)
{
    if (task < 1) return false;
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, task);
    TaskRecord record = GetTask(g_SubprojectFiles, task);
    // Any set slot that passes makes the answer true; a set slot that fails is skipped, not
    // decisive.
    for (int slot = 1; slot <= kPredecessorSlots; ++slot)
        if (links.Slot[slot] > 0 && test(links.Slot[slot], record)) return true;
    return false;
}

// Trimmed first, so a title of only spaces counts as empty.
bool HasLabel(int16_t row) { return !Trim(GetRow(g_SubprojectFiles, row).Label).empty(); }

int16_t RowNumberOf(const TaskRecord& task) { return static_cast<int16_t>(task.Row + 1); }
int16_t ColumnNumberOf(const TaskRecord& task) { return static_cast<int16_t>(task.Col + 1); }

bool AnyTask(const std::function<bool(const TaskRecord&)>& test)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (test(GetTask(g_SubprojectFiles, t))) return true;
    return false;
}

}  // namespace

void ResetCellTaskMap() { g_CellTaskMap.clear(); }

void BuildCellTaskMap(int16_t maxRow, int16_t maxCol)
{
    // A negative bound gives no rows or no cells; maxRow 2 and maxCol 4 give 3 rows of 5 zeros.
    g_CellTaskMap.assign(maxRow < 0 ? 0 : maxRow + 1, std::vector<int16_t>(maxCol < 0 ? 0 : maxCol + 1, 0));
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        // Out-of-range tasks are left out, and a later record overwrites an earlier one in the
        // same cell.
        if (task.Row >= 0 && task.Row <= maxRow && task.Col >= 0 && task.Col <= maxCol) g_CellTaskMap[task.Row][task.Col] = t;
    }
}

int16_t TaskAtCell(int16_t row, int16_t col)
{
    // The row is checked against the map's size, the column against that row's own length.
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= g_CellTaskMap.size()) return 0;
    const std::vector<int16_t>& cells = g_CellTaskMap[row];
    return static_cast<size_t>(col) < cells.size() ? cells[col] : 0;
}

int16_t FindTaskAtCell(int16_t row, int16_t col)
{
    // Reads the records on each call, so it sees edits made since the map was built; the lowest
    // record wins.
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        if (task.Row == row && task.Col == col) return t;
    }
    return 0;
}

int16_t FindRecordByTaskNumber(int16_t number)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (GetTask(g_SubprojectFiles, t).Number == number) return t;
    return 0;
}

bool HasPredecessors(int16_t task)
{
    if (!IsTaskRecord(task)) return false;
    TaskLinksRecord links = GetLinks(g_SubprojectFiles, task);
    for (int slot = 1; slot <= kPredecessorSlots; ++slot)
        if (links.Slot[slot] > 0) return true;
    return false;
}

bool HasAdjacentPredecessor(int16_t task)
{
    return FirstPredecessorWhere(task, [](int16_t predecessor, const TaskRecord& record) {
        return IsLeftNeighbour(predecessor, record);
    });
}

bool CheckAdjacentLink(int16_t task)
{
    return FirstPredecessorWhere(task, [](int16_t predecessor, const TaskRecord& record) {
        return !IsLeftNeighbour(predecessor, record);
    });
}

int16_t LastTaskRow()
{
    int16_t last = 0;
    // Starting at 0 yields 0 without tasks; a task with Row 4 gives 5.
    for (int16_t t = 1; t <= g_TaskCount; ++t) last = std::max(last, RowNumberOf(GetTask(g_SubprojectFiles, t)));
    return last;
}

int16_t LastLabelRow()
{
    // Rows above g_RowsInUse are never read; the first titled row met going down is the largest.
    for (int16_t row = g_RowsInUse; row >= 1; --row)
        if (HasLabel(row)) return row;
    return 0;
}

void UpdateRowsInUse() { g_RowsInUse = std::max(LastTaskRow(), LastLabelRow()); }

int16_t LastTaskColumn()
{
    // Starting at 1 keeps the result at least 1, unlike UpdateColumnsInUse, which starts at 0.
    int16_t last = 1;
    for (int16_t t = 1; t <= g_TaskCount; ++t) last = std::max(last, ColumnNumberOf(GetTask(g_SubprojectFiles, t)));
    return last;
}

void UpdateColumnsInUse()
{
    int16_t last = 0;
    for (int16_t t = 1; t <= g_TaskCount; ++t) last = std::max(last, ColumnNumberOf(GetTask(g_SubprojectFiles, t)));
    g_ColsInUse = last;
}

bool RowHasData(int16_t row)
{
    if (HasLabel(row)) return true;
    // The current task is ignored, so a row holding only it counts as empty unless titled.
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (t != g_CurrentTask && RowNumberOf(GetTask(g_SubprojectFiles, t)) == row) return true;
    return false;
}

bool RowIsUsed(int16_t row) { return HasLabel(row) || RowHasTask(row); }

bool RowHasTask(int16_t row)
{
    return AnyTask([row](const TaskRecord& task) { return RowNumberOf(task) == row; });
}

int16_t FirstTaskInRow(int16_t row)
{
    int16_t first = 0, firstCol = 0;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        // Tasks in other rows are skipped, and so are tasks not strictly left of the best so far;
        // among equal columns the lowest record stays.
        if (RowNumberOf(task) != row || (first != 0 && task.Col >= firstCol)) continue;
        first = t;
        firstCol = task.Col;
    }
    return first;
}

bool RowTaskMatchesLabel(int16_t row)
{
    int16_t found = 0;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        if (RowNumberOf(GetTask(g_SubprojectFiles, t)) != row) continue;
        // A second task in the row fails at once, before any title is compared.
        if (found != 0) return false;
        found = t;
    }
    if (found == 0) return false;
    std::string title = LowerCase(Trim(GetRow(g_SubprojectFiles, row).Label));
    if (LowerCase(Trim(GetTask(g_SubprojectFiles, found).Name)) != title) return false;
    // Set only on a match; a false answer leaves the previous value.
    g_RowLabelTask = found;
    return true;
}

void ClearLabelRow(int16_t row)
{
    OutlineRowRecord blank;
    // Only the label is set, to empty text fitted to kRowLabelWidth; other fields keep the
    // record's default values.
    blank.Label = FixedText("", kRowLabelWidth);
    PutRow(g_SubprojectFiles, row, blank);
}

}  // namespace tw
