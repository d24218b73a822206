#include "planning/OutlineNumbering.h"

#include "app/Options.h"
#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

constexpr int kWbsParts = 5;
using WbsParts = std::array<int16_t, kWbsParts + 1>;   // parts 1..5

// Outline row and column of every task 1..g_TaskCount (entry 0 unused).
struct TaskCell {
    int16_t row = 0;   // 1-based outline row
    int16_t col = 0;
};

std::vector<TaskCell> ReadTaskCells()
{
    std::vector<TaskCell> cells(static_cast<size_t>(std::max<int16_t>(g_TaskCount, 0)) + 1);
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        TaskRecord task = GetTask(g_SubprojectFiles, t);
        cells[t] = {static_cast<int16_t>(task.Row + 1), task.Col};
    }
    return cells;
}

bool HasLabel(int16_t row) { return !Trim(GetRow(g_SubprojectFiles, row).Label).empty(); }

// The level a row counts with: 0 counts as 1.
int CountedLevel(int16_t level) { return level == 0 ? 1 : level; }

// Parts of rows 1..g_RowsInUse; unused rows keep all parts 0.
std::vector<WbsParts> ComputeWbsLevels()
{
    std::vector<WbsParts> table(static_cast<size_t>(std::max<int16_t>(g_RowsInUse, 0)) + 1, WbsParts{});
    std::vector<bool> hasTask(table.size(), false);
    for (const TaskCell& cell : ReadTaskCells())
        if (cell.row >= 1 && cell.row < static_cast<int>(hasTask.size())) hasTask[cell.row] = true;
    WbsParts counters{};
    int depth = 0;
    for (int16_t r = 1; r <= g_RowsInUse; ++r) {
        if (!hasTask[r] && !HasLabel(r)) continue;
        int level = std::min(CountedLevel(GetRow(g_SubprojectFiles, r).Level), kWbsParts);
        if (depth == 0) {
            depth = 1;   // the first used row is 1 whatever its level
            counters[1] = 1;
        } else if (level == depth) {
            ++counters[depth];
        } else if (level > depth) {
            counters[++depth] = 1;   // one level deeper at most
        } else {
            depth = level;
            ++counters[depth];
            for (int k = depth + 1; k <= kWbsParts; ++k) counters[k] = 0;
        }
        table[r] = counters;
    }
    return table;
}

// Each task's position in its row: 1 + the tasks of that row in smaller columns.
std::vector<int> RowPositions(const std::vector<TaskCell>& cells)
{
    std::vector<int> positions(cells.size(), 1);
    for (size_t t = 1; t < cells.size(); ++t)
        for (size_t u = 1; u < cells.size(); ++u)
            if (u != t && cells[u].row == cells[t].row && cells[u].col < cells[t].col) ++positions[t];
    return positions;
}

std::string OutlineIdText(const TaskCell& cell, int position)
{
    return WbsCodeText(GetRow(g_SubprojectFiles, cell.row)) + "." + std::to_string(position);
}

}  // namespace

bool RowIsUsed(int16_t row)
{
    if (HasLabel(row)) return true;
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (GetTask(g_SubprojectFiles, t).Row + 1 == row) return true;
    return false;
}

void BuildWbsNumbers()
{
    if (g_TaskNumberingStyle != 2 && g_TaskNumberingStyle != 3) return;
    std::vector<WbsParts> table = ComputeWbsLevels();
    for (int16_t r = 1; r <= g_RowsInUse; ++r) {
        OutlineRowRecord row = GetRow(g_SubprojectFiles, r);
        row.D1 = table[r][1];
        row.D2 = table[r][2];
        row.D3 = table[r][3];
        row.D4 = table[r][4];
        row.D5 = table[r][5];
        PutRow(g_SubprojectFiles, r, row);
    }
}

std::string WbsCodeText(const OutlineRowRecord& row)
{
    if (g_TaskNumberingStyle == 1 || row.Level == 0) return "";
    int shown = kWbsParts;
    if (row.Level < kWbsParts) shown = g_TaskNumberingStyle == 3 ? row.Level + 1 : 1;
    const int16_t parts[kWbsParts] = {row.D1, row.D2, row.D3, row.D4, row.D5};
    std::string text;
    for (int k = 0; k < shown && k < kWbsParts; ++k) text += (k ? "." : "") + std::to_string(parts[k]);
    return text;
}

std::string TaskIdText(int16_t task)
{
    if (task < 1 || task > g_TaskCount) return "";
    if (g_TaskNumberingStyle == 1) return Trim(StrInt(GetTask(g_SubprojectFiles, task).Number));
    std::vector<TaskCell> cells = ReadTaskCells();
    return OutlineIdText(cells[task], RowPositions(cells)[task]);
}

std::vector<std::string> TaskIdTexts()
{
    std::vector<std::string> ids(static_cast<size_t>(std::max<int16_t>(g_TaskCount, 0)) + 1);
    if (g_TaskNumberingStyle == 1) {
        for (int16_t t = 1; t <= g_TaskCount; ++t) ids[t] = Trim(StrInt(GetTask(g_SubprojectFiles, t).Number));
        return ids;
    }
    std::vector<TaskCell> cells = ReadTaskCells();
    std::vector<int> positions = RowPositions(cells);
    for (int16_t t = 1; t <= g_TaskCount; ++t) ids[t] = OutlineIdText(cells[t], positions[t]);
    return ids;
}

}  // namespace tw
