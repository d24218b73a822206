/*
 * Moves a block of outline rows, with the tasks in them, to just above a chosen destination row in
 * the subproject's files. MoveRowRange runs the refusals, finds the block's last row and copies
 * the block into a buffer file. It then shifts the rows between the block and the destination by
 * the block's length, writes the buffered rows back with levels rebased on the row above, and
 * updates the row of every task that moved. MoveRowRange finds the block again from
 * g_MoveStartRow, so it does not depend on MarkRowRange having run.
 */
#include "planning/RowRangeMove.h"

#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "mainwindow/MainLayout.h"
#include "planning/PlanningGrid.h"
#include "planning/RowTitles.h"
#include "platform/Services.h"
#include "store/RecordFile.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <string>

namespace tw {

int16_t g_MoveStartRow = 0;
int16_t g_MoveDestinationRow = 0;

namespace {

constexpr const char* kBufferFile = "labelmv.dat";
constexpr int16_t kDeepestLevel = 5;
constexpr const char* kDestinationInRange =
    "The destination cannot lie within the range to be moved.\r\n"
    "The range consists of the selected row plus any subservient rows.";
// Rows past the rows in use are not kept when the subproject is stored, so the
// block may land at most just below the last row in use.
constexpr const char* kDestinationBeyondRows = "Destination row must lie within existing range.";

void Note(const char* text) { ShowMessage(text, kOkCancel, "Note"); }

OutlineRowRecord Row(int16_t row) { return GetRow(g_SubprojectFiles, row); }
bool HasTitle(const OutlineRowRecord& row) { return !Trim(row.Label).empty(); }

void ClearRangeMarks() { g_RangeFirstRow = g_RangeLastRow = 0; }

// The first refusal of a move, or nullptr when it may go ahead.
const char* MoveRefusal(int16_t first, int16_t destination)
{
    // Tested in this order, so the first failing test names the refusal.
    if (first < 1) return "No Range Selected";
    if (first == 1) return "Cannot move first row in project";
    if (destination <= 1) return "Cannot move to first row in project";
    if (!HasTitle(Row(first))) return "Start Row must have a label.";
    if (g_RowsInUse <= 1) return "Nothing to move.";
    if (destination > g_RowsInUse + 1) return kDestinationBeyondRows;
    return nullptr;
}

// Rows first..last into buffer records 1..N; false when the buffer cannot hold them.
bool FillBuffer(RecordFile& buffer, int16_t first, int16_t last)
{
    // Buffer record n holds row first + n - 1; rows 5..7 go to records 1..3.
    for (int16_t row = first; row <= last; ++row)
        if (!buffer.Put(row - first + 1, Row(row))) return false;
    return true;
}

void ShiftRows(int16_t from, int16_t to, int16_t by)
{
    // Shifting down starts at the last row and shifting up at the first, so each row is read
    // before its slot is overwritten: by 3 over rows 3..4, row 4 goes to 7, then row 3 to 6.
    if (by > 0)
        for (int16_t row = to; row >= from; --row) PutRow(g_SubprojectFiles, row + by, Row(row));
    else
        for (int16_t row = from; row <= to; ++row) PutRow(g_SubprojectFiles, row + by, Row(row));
}

// The block takes its new place one level below the row above it, its inner
// levels kept relative to its first row, within 0..5.
void PlaceBufferedRows(const RecordFile& buffer, int16_t count, int16_t top)
{
    // The row above is read after ShiftRows, so it is the row that ends up above the block. With
    // that row at level 2 and buffered levels 1, 2, 3, the shift is 2, giving 3, 4, 5. With it at
    // level 4, the same rows become 5, 5, 5 after clamping.
    const int16_t above = Row(static_cast<int16_t>(top - 1)).Level;
    const int16_t shift = static_cast<int16_t>(above + 1 - buffer.Get<OutlineRowRecord>(1).Level);
    for (int16_t n = 1; n <= count; ++n) {
        OutlineRowRecord row = buffer.Get<OutlineRowRecord>(n);
        int level = n == 1 ? above + 1 : row.Level + shift;
        row.Level = static_cast<int16_t>(std::clamp<int>(level, 0, kDeepestLevel));
        PutRow(g_SubprojectFiles, top + n - 1, row);
    }
}

// Row number (from 1) of a task after the move.
int16_t MovedRow(int16_t row, int16_t first, int16_t last, int16_t destination)
{
    // Rows count from 1 here. With first 5, last 7 and destination 3, row 6 becomes 4 and row 3
    // becomes 6. With first 3, last 4 and destination 8, row 4 becomes 7 and row 6 becomes 4.
    const int16_t count = static_cast<int16_t>(last - first + 1);
    if (destination < first) {
        if (row >= first && row <= last) return static_cast<int16_t>(row - (first - destination));
        if (row >= destination && row < first) return static_cast<int16_t>(row + count);
    } else {
        if (row >= first && row <= last) return static_cast<int16_t>(row + (destination - 1 - last));
        if (row > last && row < destination) return static_cast<int16_t>(row - count);
    }
    return row;
}

void MoveTasks(int16_t first, int16_t last, int16_t destination)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        // Task rows are stored from 0, hence the +1 before the call and the -1 after it; tasks
        // whose row stays put are not written again.
        int16_t moved = MovedRow(static_cast<int16_t>(task.Row + 1), first, last, destination);
        if (moved == task.Row + 1) continue;
        task.Row = static_cast<int16_t>(moved - 1);
        PutTask(g_SubprojectFiles, t, task);
    }
}

void MoveRows(const RecordFile& buffer, int16_t first, int16_t last, int16_t destination)
{
    const int16_t count = static_cast<int16_t>(last - first + 1);
    // Moving up, rows destination..first-1 slide down and the block takes their top place. Moving
    // down, rows last+1..destination-1 slide up, and the block fills the space just above the
    // destination row, which keeps its number.
    if (destination < first) {
        ShiftRows(destination, static_cast<int16_t>(first - 1), count);
        PlaceBufferedRows(buffer, count, destination);
    } else {
        ShiftRows(static_cast<int16_t>(last + 1), static_cast<int16_t>(destination - 1), static_cast<int16_t>(-count));
        PlaceBufferedRows(buffer, count, static_cast<int16_t>(destination - count));
    }
    MoveTasks(first, last, destination);
    g_ProjectDirty = -1;
}

void RefreshMovedRows()
{
    // Outside the Planning View only the stored rows change; the panel and grid are redrawn only
    // in that view.
    if (g_CurrentView != "entry") return;
    RenumberTasks();
    RefreshOutlineRows();
    RedrawPlanningGrid(0);
    UpdateViewControls(-1);
}

}  // namespace

// Untitled rows join the block whatever their level. With start row 5 at level 1, row 6 titled at
// level 2, row 7 untitled and row 8 titled at level 1, the block is 5..7.
int16_t LastRowOfRange(int16_t first)
{
    const int16_t level = Row(first).Level;
    int16_t last = first;
    for (int16_t row = static_cast<int16_t>(first + 1); row <= g_RowsInUse; ++row) {
        OutlineRowRecord record = Row(row);
        if (HasTitle(record) && record.Level <= level) break;
        last = row;
    }
    return last;
}

void MarkRowRange()
{
    g_RangeFirstRow = g_MoveStartRow;
    const bool titled = g_MoveStartRow >= 1 && HasTitle(Row(g_MoveStartRow));
    const char* refusal = !titled                  ? "Start Row must have a label."
                          : g_RowsInUse <= 1             ? "Nothing to move."
                                                         : nullptr;
    if (refusal) {
        Note(refusal);
        ClearRangeMarks();
        return;
    }
    g_RangeLastRow = LastRowOfRange(g_MoveStartRow);
    RefreshOutlineRows();
}

void MoveRowRange()
{
    const int16_t first = g_MoveStartRow;
    g_RangeFirstRow = first;
    const int16_t destination = g_MoveDestinationRow;
    if (const char* refusal = MoveRefusal(first, destination)) return Note(refusal);
    const int16_t last = LastRowOfRange(first);
    g_RangeLastRow = last;
    // Tested only once the block's last row is known.
    if (destination >= first && destination <= last) return Note(kDestinationInRange);
    RecordFile buffer;
    // The buffer is filled before any row is touched, so a file that cannot be opened or written
    // leaves the subproject unchanged.
    if (!buffer.Open(ProgramPath(kBufferFile), OutlineRowRecord::kLength) || !FillBuffer(buffer, first, last)) {
        ShowMessage("Cannot write the file " + std::string(kBufferFile) + " in the program folder.", kOkOnly, "Error");
        return;
    }
    MoveRows(buffer, first, last, destination);
    ClearRangeMarks();
    RefreshMovedRows();
    // The buffer stays open until PlaceBufferedRows has read it back.
    buffer.Close();
}

void ResetRowRangeMoveState() { g_MoveStartRow = g_MoveDestinationRow = 0; }

}  // namespace tw
