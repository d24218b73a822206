#include "planning/OutlineNumbering.h"

#include "app/Options.h"
#include "app/Values.h"
#include "charts/PertChart.h"
#include "mainwindow/TaskDetails.h"
#include "planning/OutlineRows.h"
#include "planning/RowTitles.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetView.h"

#include <algorithm>

namespace tw {

std::vector<std::array<int16_t, g_WbsLevelCount + 1>> g_WbsTable;

namespace {

using WbsParts = std::array<int16_t, g_WbsLevelCount + 1>;

// The level a row counts with: 0 as 1, and only levels the counters have.
int16_t CountedLevel(int16_t level) { return std::clamp<int16_t>(level, 1, g_WbsLevelCount); }

// Index 1..g_RowsInUse: whether a task lies in the row, from one pass over the tasks.
std::vector<bool> RowsWithTasks()
{
    std::vector<bool> hasTask(static_cast<size_t>(std::max<int16_t>(g_RowsInUse, 0)) + 1, false);
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        int row = GetTask(g_SubprojectFiles, t).Row + 1;
        if (row >= 1 && row < static_cast<int>(hasTask.size())) hasTask[static_cast<size_t>(row)] = true;
    }
    return hasTask;
}

// One used row's step of the counters; depth is the level of the last used row, 0 before the first.
void CountRow(WbsParts& counters, int16_t& depth, int16_t level)
{
    if (depth == 0) {
        depth = 1;
        counters[1] = 1;
    } else if (level == depth) {
        ++counters[depth];
    } else if (level > depth) {
        counters[++depth] = 1;
    } else {
        depth = level;
        ++counters[depth];
        for (int k = depth + 1; k <= g_WbsLevelCount; ++k) counters[k] = 0;
    }
}

struct TaskPlace {
    int16_t row = 0, col = 0;
};

// The code each task's row shows, a row read once however many tasks it holds.
std::vector<std::string> RowCodesOf(const WorkFileSet& set, long firstRow, const std::vector<TaskPlace>& tasks)
{
    std::vector<std::string> codes;
    std::vector<std::pair<int16_t, std::string>> read;   // row, code
    for (const TaskPlace& task : tasks) {
        auto known = std::find_if(read.begin(), read.end(), [&task](const auto& entry) { return entry.first == task.row; });
        if (known == read.end())
            known = read.insert(read.end(), {task.row, WbsCodeText(GetRow(set, firstRow + task.row))});
        codes.push_back(known->second);
    }
    return codes;
}

// The task's place (task i of `tasks`) among the tasks whose rows show the same
// code: those of earlier rows, then those before it in its own row. Rows below
// the top level show their top-level row's number in the Outline style, so
// their tasks number on from that row's and no two tasks show the same number.
// A row that shows no code numbers its own tasks only.
int PlaceUnderCode(size_t i, const std::vector<TaskPlace>& tasks, const std::vector<std::string>& codes)
{
    const TaskPlace& task = tasks[i];
    int place = 1;
    for (size_t k = 0; k < tasks.size(); ++k) {
        const TaskPlace& other = tasks[k];
        const bool sameRow = other.row == task.row;
        if (sameRow ? other.col < task.col : !codes[i].empty() && codes[k] == codes[i] && other.row < task.row) ++place;
    }
    return place;
}

std::vector<TaskPlace> PlacesOf(const WorkFileSet& set, long first, long last)
{
    std::vector<TaskPlace> places;
    for (long n = first; n <= last; ++n) {
        TaskRecord task = set.tasks.Get<TaskRecord>(n);
        places.push_back({task.Row, task.Col});
    }
    return places;
}

// Display numbers of `count` tasks of a set from record `first` on, whose rows
// lie from the same record on ([t] for task first + t - 1; [0] unused).
std::vector<std::string> IdTextsOf(const WorkFileSet& set, long first, int count)
{
    std::vector<std::string> ids(static_cast<size_t>(count) + 1);
    if (g_TaskNumberingStyle == 1) {
        for (int t = 1; t <= count; ++t) ids[static_cast<size_t>(t)] = std::to_string(GetTask(set, first + t - 1).Number);
        return ids;
    }
    const std::vector<TaskPlace> places = PlacesOf(set, first, first + count - 1);
    const std::vector<std::string> codes = RowCodesOf(set, first, places);
    for (size_t i = 0; i < places.size(); ++i) ids[i + 1] = codes[i] + "." + std::to_string(PlaceUnderCode(i, places, codes));
    return ids;
}

// The rows after `row` that hang under a row of level `base`: each used row
// deeper than it, up to the first used row that is not. Unused rows are passed over.
struct RowGroup {
    int16_t lastRow = 0;      // 0 when the group is empty
    int16_t extraDepth = 0;   // the deepest row's level minus base
};

RowGroup GroupBelow(int16_t row, int16_t base)
{
    RowGroup group;
    for (int16_t r = static_cast<int16_t>(row + 1); r <= g_RowsInUse; ++r) {
        if (!RowIsUsed(r)) continue;
        int16_t level = GetRow(g_SubprojectFiles, r).Level;
        if (level == 0) level = 1;
        if (level <= base) break;
        group.lastRow = r;
        group.extraDepth = std::max<int16_t>(group.extraDepth, static_cast<int16_t>(level - base));
    }
    return group;
}

void ShiftGroupLevels(int16_t row, const RowGroup& group, int16_t change)
{
    for (int16_t r = static_cast<int16_t>(row + 1); r <= group.lastRow; ++r) {
        if (!RowIsUsed(r)) continue;
        OutlineRowRecord record = GetRow(g_SubprojectFiles, r);
        record.Level = static_cast<int16_t>(record.Level + change);
        PutRow(g_SubprojectFiles, r, record);
    }
}

int16_t LevelOfNearestRowAbove(int16_t row)
{
    for (int16_t r = static_cast<int16_t>(row - 1); r >= 1; --r) {
        int16_t level = GetRow(g_SubprojectFiles, r).Level;
        if (level != 0) return level;
    }
    return 1;
}

// The new level of the row; a promotion or demotion of its group is applied on
// the way. False when a demotion would go deeper than one level below the row above.
bool ChangedLevel(int16_t row, int16_t mode, int16_t& level)
{
    if (mode == 0) {
        if (level > 1) {
            --level;
            ShiftGroupLevels(row, GroupBelow(row, level), -1);
        }
        return true;
    }
    if (level > LevelOfNearestRowAbove(row)) return false;
    RowGroup group = GroupBelow(row, level);
    if (level + group.extraDepth < g_WbsLevelCount) {
        ++level;
        ShiftGroupLevels(row, group, 1);
    }
    return true;
}

void RefreshAfterLevelChange()
{
    if (g_CurrentView == "entry") {
        RefreshOutlineRows();
        // The info bar shows the selected task's number and its predecessors' by row.
        if (g_CurrentTask > 0) ShowTaskDetails(g_CurrentTask);
    } else if (g_CurrentView == "pert") {
        BuildWbsNumbers();
        RedrawPertChart(0);
    } else if (ContainsNoCase(g_CurrentView, "timesheet")) {
        BuildTimeSheetRows(0);
        RefreshTimeSheet();
    }
}

}  // namespace

void ComputeWbsLevels()
{
    g_WbsTable.assign(static_cast<size_t>(g_MaxGridRows) + 1, WbsParts{});
    int16_t last = std::min(g_RowsInUse, g_MaxGridRows);
    if (last <= 0) return;
    std::vector<bool> hasTask = RowsWithTasks();
    WbsParts counters{};
    int16_t depth = 0;
    for (int16_t r = 1; r <= last; ++r) {
        OutlineRowRecord row = GetRow(g_SubprojectFiles, r);
        if (!hasTask[static_cast<size_t>(r)] && Trim(row.Label).empty()) continue;
        CountRow(counters, depth, CountedLevel(row.Level));
        g_WbsTable[static_cast<size_t>(r)] = counters;
    }
}

void BuildWbsNumbers()
{
    if (g_TaskNumberingStyle != 2 && g_TaskNumberingStyle != 3) return;
    ComputeWbsLevels();
    for (int16_t r = 1; r <= std::min(g_RowsInUse, g_MaxGridRows); ++r) {
        OutlineRowRecord row = GetRow(g_SubprojectFiles, r);
        const WbsParts& parts = g_WbsTable[static_cast<size_t>(r)];
        row.D1 = parts[1];
        row.D2 = parts[2];
        row.D3 = parts[3];
        row.D4 = parts[4];
        row.D5 = parts[5];
        PutRow(g_SubprojectFiles, r, row);
    }
}

OutlineRowRecord GetRowRecord(int16_t row) { return GetRow(g_SubprojectFiles, row); }

std::string WbsCodeText(const OutlineRowRecord& row)
{
    if (g_TaskNumberingStyle == 1 || row.Level <= 0) return "";
    int shown = g_WbsLevelCount;
    if (row.Level < g_WbsLevelCount) shown = g_TaskNumberingStyle == 3 ? row.Level + 1 : 1;
    const int16_t parts[g_WbsLevelCount] = {row.D1, row.D2, row.D3, row.D4, row.D5};
    std::string text;
    for (int k = 0; k < shown; ++k) text += (k ? "." : "") + std::to_string(parts[k]);
    return text;
}

std::string TaskRowWbsText(int16_t task)
{
    if (task < 1 || task > g_TaskCount) return "";
    return WbsCodeText(GetRow(g_SubprojectFiles, GetTask(g_SubprojectFiles, task).Row + 1));
}

std::string TaskIdText(int16_t task)
{
    if (task < 1 || task > g_TaskCount) return "";
    if (g_TaskNumberingStyle == 1) return std::to_string(GetTask(g_SubprojectFiles, task).Number);
    const std::vector<TaskPlace> places = PlacesOf(g_SubprojectFiles, 1, g_TaskCount);
    const std::vector<std::string> codes = RowCodesOf(g_SubprojectFiles, 1, places);
    const size_t i = static_cast<size_t>(task - 1);
    return codes[i] + "." + std::to_string(PlaceUnderCode(i, places, codes));
}

std::vector<std::string> TaskIdTexts()
{
    return IdTextsOf(g_SubprojectFiles, 1, std::max<int16_t>(g_TaskCount, 0));
}

std::vector<std::string> StoredTaskIdTexts(int16_t subproject)
{
    return IdTextsOf(g_StoreFiles, StoreRecord(subproject, 1), StoredTaskCount(subproject));
}

std::string StoredTaskIdText(long storeRecord)
{
    int subproject = static_cast<int>((storeRecord - 1) / kStoreBlock) + 1;
    if (storeRecord < 1 || subproject >= static_cast<int>(g_Subprojects.size())) return "";
    TaskRecord record = GetTask(g_StoreFiles, storeRecord);
    if (g_TaskNumberingStyle == 1) return std::to_string(record.Number);
    const long first = StoreRecord(subproject, 1);
    std::vector<TaskPlace> tasks = PlacesOf(g_StoreFiles, first, StoreRecord(subproject, g_Subprojects[subproject].TaskCount));
    size_t i = static_cast<size_t>(storeRecord - first);
    if (i >= tasks.size()) {   // a record past the subproject's count is numbered as one more task
        i = tasks.size();
        tasks.push_back({record.Row, record.Col});
    }
    const std::vector<std::string> codes = RowCodesOf(g_StoreFiles, first, tasks);
    return codes[i] + "." + std::to_string(PlaceUnderCode(i, tasks, codes));
}

bool ApplyOutlineLevelChange(int16_t row, int16_t mode)
{
    if (row <= 1 || row > g_RowsInUse || !RowIsUsed(row)) return false;
    OutlineRowRecord record = GetRow(g_SubprojectFiles, row);
    int16_t level = record.Level == 0 ? int16_t{1} : record.Level;
    if (!ChangedLevel(row, mode, level)) return false;
    record.Level = level;
    PutRow(g_SubprojectFiles, row, record);
    g_ProjectDirty = -1;
    return true;
}

void ChangeOutlineLevel(int16_t mode)
{
    if (g_RowsInUse == 0 || g_SelectedCell.row < 0 || g_SelectedCell.col < 0) return;
    if (ApplyOutlineLevelChange(static_cast<int16_t>(g_SelectedCell.row + 1), mode)) RefreshAfterLevelChange();
}

void ResetOutlineNumberingState() { g_WbsTable.assign(static_cast<size_t>(g_MaxGridRows) + 1, WbsParts{}); }

}  // namespace tw
