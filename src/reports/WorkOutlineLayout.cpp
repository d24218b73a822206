/*
 * Turns the edited subproject's outline rows, tasks and the current list allowance into an
 * OutlineLayout before anything is drawn. LayOutWorkOutline rebuilds WBS numbers, reads every task
 * record once into an OutlineSource, finds the last used row and column, and cuts the grid into
 * tile origins. It routes the links once over the furthest tile, then fills each tile's titles,
 * list lines and sheet starts. The list limit comes from g_OutlineListLines, so the allowance
 * taken before the layout (PrintWorkOutline calls TakeOutlineListAllowance first) decides how many
 * lines each sheet holds.
 */
#include "reports/WorkOutlineLayout.h"

#include "app/Values.h"
#include "calendar/TimeTexts.h"
#include "charts/LinkRouting.h"
#include "costs/Money.h"
#include "planning/OutlineNumbering.h"
#include "planning/PlanningGridState.h"
#include "planning/PlanningLayout.h"
#include "planning/RowTitles.h"
#include "store/OutlineLookups.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>

namespace tw {

// Set only by TakeOutlineListAllowance and put back to 0 by ResetWorkOutlineLayout; while it is 0
// the list limit is 15, leaving 3 list lines under the grid on a tile's own sheet.
int16_t g_OutlineListLines = 0;

namespace {

constexpr int kListMargin = 5;     // list limit below the grid and the allowance
constexpr int16_t kTimeWidth = 9;  // characters of a right-aligned time

struct SizeAllowance {
    const char* size;
    int16_t lines;
};
constexpr SizeAllowance kSizeAllowances[] = {
    // size text, task-list lines
    {"6", 40},
    {"8", 35},
    {"10", 30},
};

// What the layout reads of the edited subproject, once.
struct OutlineSource {
    std::vector<TaskRecord> tasks;       // by record, 0 unused
    std::vector<bool> rowHasTask;        // by outline row, from 1
};

OutlineSource ReadOutlineSource(int16_t lastRow)
{
    OutlineSource source;
    // Index 0 stays a default record so task numbers index the vector directly; a negative count
    // still leaves that one slot.
    source.tasks.resize(static_cast<size_t>(std::max<int16_t>(g_TaskCount, 0)) + 1);
    // Sized lastRow + 2 so outline row lastRow (from 1) is a valid index; a task's grid row (from
    // 0) marks outline row Row + 1, and a task on a negative row or past lastRow marks nothing.
    source.rowHasTask.assign(static_cast<size_t>(lastRow) + 2, false);
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        const TaskRecord& task = source.tasks[static_cast<size_t>(t)] = GetTask(g_SubprojectFiles, t);
        if (task.Row >= 0 && task.Row + 1 <= lastRow) source.rowHasTask[static_cast<size_t>(task.Row + 1)] = true;
    }
    return source;
}

int16_t LastUsedColumn(const OutlineSource& source)
{
    int16_t last = kOutlineTileCols;
    // Example: a task with Col 24 gives 25, so a second band of tile columns follows; with no task
    // past column 19 the result stays 20.
    for (size_t t = 1; t < source.tasks.size(); ++t) last = std::max<int16_t>(last, source.tasks[t].Col + 1);
    return last;
}

// The label as printed: no blanks around it, the kept trailing blank and any
// NUL byte of a damaged record a blank.
std::string PrintedLabel(const std::string& label)
{
    std::string text = ShownRowTitle(label);
    std::replace(text.begin(), text.end(), '\0', ' ');
    return text;
}

// A row counts only while it is used (a label or a task); an unused row has no level.
bool ReadUsedRow(const OutlineSource& source, int16_t row, OutlineRowRecord& record)
{
    record = GetRow(g_SubprojectFiles, row);
    bool used = !Trim(record.Label).empty() || source.rowHasTask[static_cast<size_t>(row)];
    // The level is cleared for an unused row, and TitleOf, which ignores the returned flag, still
    // gets the record with the cleared level.
    if (!used) record.Level = 0;
    return used;
}

OutlineTitle TitleOf(const OutlineSource& source, int16_t row)
{
    OutlineRowRecord record;
    ReadUsedRow(source, row, record);
    return {WbsCodeText(record), PrintedLabel(record.Label)};
}

bool IsMilestone(const TaskRecord& task) { return task.DurationDays + task.DurationSlots <= 0; }

void AddTaskLines(std::vector<OutlineListLine>& lines, const TaskRecord& task, int16_t column, bool hours)
{
    lines.push_back({OutlineLineKind::Task, OutlineColumnLetters(column), TrimRight(task.Name), ShortDateText(task.StartDate),
                     ShortDateText(task.EndDate)});
    if (!hours) return;
    // A task whose days and slots sum to 0 or less passes -1 to both time texts; any other task
    // passes 0.
    int16_t milestone = IsMilestone(task) ? -1 : 0;
    lines.push_back({OutlineLineKind::Hours, "", "",
                     FormatRightAligned(WorkSlotToTimeText(task.StartSlot, task.StartDate, 0, milestone), kTimeWidth),
                     FormatRightAligned(WorkSlotToTimeText(task.EndSlot, task.EndDate, -1, milestone), kTimeWidth)});
}

// Each used row of the tile, then its tasks from the tile's left column to its right.
std::vector<OutlineListLine> ListLinesOf(const OutlineSource& source, const OutlineTile& tile, int16_t lastRow,
                                         bool hours)
{
    std::vector<OutlineListLine> lines;
    // Outline rows are from 1, so a tile with firstRow 10 lists rows 11..20, stopping at lastRow;
    // a row with neither label nor task gives no line and its cells are not searched.
    for (int16_t row = tile.firstRow + 1; row <= tile.firstRow + kOutlineTileRows && row <= lastRow; ++row) {
        OutlineRowRecord record;
        if (!ReadUsedRow(source, row, record)) continue;
        lines.push_back({OutlineLineKind::Row, WbsCodeText(record), PrintedLabel(record.Label), "", ""});
        for (int16_t c = 0; c < kOutlineTileCols; ++c) {
            int16_t column = static_cast<int16_t>(tile.firstCol + c);
            // TaskAtCell takes the grid row from 0, hence row - 1; task numbers outside the
            // records read are skipped.
            int16_t t = TaskAtCell(static_cast<int16_t>(row - 1), column);
            if (t > 0 && static_cast<size_t>(t) < source.tasks.size())
                AddTaskLines(lines, source.tasks[static_cast<size_t>(t)], column, hours);
        }
    }
    return lines;
}

// One routing for the whole job, over the window of its last tile, which
// reaches furthest: every tile's cells lie inside the routed span.
void RouteOutlineLinks(const TileOrigin& last)
{
    // Example: a last tile at column 20, row 10 routes up to column 41 and row 21, one past its
    // right column and bottom row.
    RouteTaskLinksOver(static_cast<int16_t>(last.firstCol + kOutlineTileCols + 1),
                       static_cast<int16_t>(last.firstRow + kOutlineTileRows + 1));
    InitPlanningGridGeometry();
}

}  // namespace

std::string OutlineColumnLetters(int16_t column)
{
    int a = column / 26;
    // Example: column 27 gives a = 1, so 'A' and then 65 + 27 - 26 = 'B', "AB"; column 5 gives a
    // blank and 'F'; from column 702 (a = 27) the first letter is blank.
    char first = a == 0 || a > 26 ? ' ' : static_cast<char>(64 + a);
    return {first, static_cast<char>(65 + column - 26 * a)};
}

void TakeOutlineListAllowance(const std::string& sizeText)
{
    // The sizes are distinct, so at most one entry matches; " 8 " sets 35 while "12" leaves the
    // last value.
    std::string size = Trim(sizeText);
    for (const SizeAllowance& entry : kSizeAllowances)
        if (size == entry.size) g_OutlineListLines = entry.lines;
}

// With size 8: 10 + 35 + 5 = 50, so a tile's own sheet lists at y 12..49.
int OutlineListLimit() { return kOutlineTileRows + g_OutlineListLines + kListMargin; }

std::vector<TileOrigin> OutlineTileOrigins(int16_t lastRow, int16_t lastCol)
{
    std::vector<TileOrigin> origins;
    int pageColumn = 1;
    // Each column band repeats the same row bands, and both breaks come after a push, so at least
    // one origin exists, which origins.back() in LayOutWorkOutline relies on. Example: lastRow 11
    // gives firstRow 0 (11 > 11 fails) then 10 (21 > 11 stops); lastCol 20 gives one column band
    // since 21 > 20.
    for (int firstCol = 0;; firstCol += kOutlineTileCols, ++pageColumn) {
        int pageRow = 1;
        for (int firstRow = 0;; firstRow += kOutlineTileRows, ++pageRow) {
            origins.push_back({static_cast<int16_t>(firstCol), static_cast<int16_t>(firstRow), pageRow, pageColumn});
            if (firstRow + kOutlineTileRows + 1 > lastRow) break;
        }
        if (firstCol + kOutlineTileCols + 1 > lastCol) break;
    }
    return origins;
}

const OutlineListLine* CarriedRowTitle(const std::vector<OutlineListLine>& lines, size_t first, size_t sheet)
{
    if (sheet == 0 || first >= lines.size() || lines[first].kind == OutlineLineKind::Row) return nullptr;
    // Searches back from the line before first for the nearest row line; tasks with no row line
    // above give nullptr.
    for (size_t n = first; n-- > 0;)
        if (lines[n].kind == OutlineLineKind::Row) return &lines[n];
    return nullptr;
}

std::vector<size_t> SplitOutlineSheets(const std::vector<OutlineListLine>& lines, int limit, bool listOnly)
{
    std::vector<size_t> starts{0};
    // A continuation or list-only sheet holds limit + 2 lines (y -2 up to limit - 1), a tile's own
    // sheet limit - 12; the floors keep both steps positive for small limits.
    size_t further = static_cast<size_t>(std::max(2, limit - kOutlineContinuedFirstLine));
    size_t room = listOnly ? further : static_cast<size_t>(std::max(1, limit - kOutlineListFirstLine));
    for (size_t next = room; next < lines.size();) {
        starts.push_back(next);
        next += CarriedRowTitle(lines, next, starts.size() - 1) ? further - 1 : further;
    }
    return starts;
}

OutlineLayout LayOutWorkOutline(bool hours, bool listOnly)
{
    // WBS numbers are rebuilt before any row's WBS code text is read.
    BuildWbsNumbers();
    OutlineLayout layout;
    layout.lastRow = std::max(LastTaskRow(), LastLabelRow());
    OutlineSource source = ReadOutlineSource(layout.lastRow);
    layout.lastCol = LastUsedColumn(source);
    layout.listLimit = OutlineListLimit();
    layout.listOnly = listOnly;
    std::vector<TileOrigin> origins = OutlineTileOrigins(layout.lastRow, layout.lastCol);
    RouteOutlineLinks(origins.back());
    for (const TileOrigin& origin : origins) {
        OutlineTile& tile = layout.tiles.emplace_back();
        tile.firstCol = origin.firstCol;
        tile.firstRow = origin.firstRow;
        tile.pageRow = origin.pageRow;
        tile.pageColumn = origin.pageColumn;
        for (int16_t i = 0; i < kOutlineTileRows; ++i) {
            int16_t row = static_cast<int16_t>(tile.firstRow + i + 1);
            // Rows past lastRow keep both title parts empty.
            if (row <= layout.lastRow) tile.titles[static_cast<size_t>(i)] = TitleOf(source, row);
        }
        tile.lines = ListLinesOf(source, tile, layout.lastRow, hours);
        // The painters place lines from these starts with the same limit and listOnly, so both
        // must count lines the same way.
        tile.sheetStarts = SplitOutlineSheets(tile.lines, layout.listLimit, listOnly);
    }
    return layout;
}

void ResetWorkOutlineLayout() { g_OutlineListLines = 0; }

}  // namespace tw
