#include "project/TaskColumns.h"

#include "schedule/TaskLinks.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace tw {

namespace {

// A task of the edited subproject as the placement by predecessors sees it.
struct PlacedTask {
    int16_t row = 0;                          // 0-based outline row
    int16_t column = 0;                       // 0-based grid column before repositioning
    std::vector<int16_t> localPredecessors;   // predecessors within the subproject
    bool hasPredecessors = false;             // any valid predecessor, interlocks included
    int16_t leftNeighbour = 0;                // 0 none
    bool placed = false;
    int16_t given = 0;                        // the column given once placed
};
// Index = task number of the edited subproject; entry 0 is unused.
using TaskPlan = std::vector<PlacedTask>;

// Local codes hold a task back and push it right; a valid interlock only
// counts as "has predecessors"; an invalid code is empty, as everywhere.
void ReadPredecessors(const TaskLinksRecord& links, PlacedTask& task)
{
    for (int slot = kFirstPredecessorSlot; slot <= kLastPredecessorSlot; ++slot) {
        const int16_t code = links.Slot[slot];
        if (code >= 1 && code <= g_TaskCount) {
            task.localPredecessors.push_back(code);
            task.hasPredecessors = true;
        } else if (code >= kFirstInterlockCode && LinkedRecord(g_CurrentSubproject, code) != 0) {
            task.hasPredecessors = true;
        }
    }
}

// The other task of the same row with the greatest column not right of the
// task's own; on equal columns the lower task number. 0 when there is none.
int16_t NearestTaskInRow(const TaskPlan& plan, int16_t task)
{
    const PlacedTask& self = plan[static_cast<size_t>(task)];
    int16_t nearest = 0;
    for (int16_t other = 1; other <= g_TaskCount; ++other) {
        const PlacedTask& candidate = plan[static_cast<size_t>(other)];
        if (other == task || candidate.row != self.row || candidate.column > self.column) continue;
        if (nearest == 0 || candidate.column > plan[static_cast<size_t>(nearest)].column) nearest = other;
    }
    return nearest;
}

// Left neighbours are taken once, from the columns as they stand.
TaskPlan ReadTaskPlan()
{
    TaskPlan plan(static_cast<size_t>(g_TaskCount) + 1);
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        const TaskRecord record = GetTask(g_SubprojectFiles, t);
        plan[static_cast<size_t>(t)].row = record.Row;
        plan[static_cast<size_t>(t)].column = record.Col;
        ReadPredecessors(GetLinks(g_SubprojectFiles, t), plan[static_cast<size_t>(t)]);
    }
    for (int16_t t = 1; t <= g_TaskCount; ++t) plan[static_cast<size_t>(t)].leftNeighbour = NearestTaskInRow(plan, t);
    return plan;
}

bool IsPlaced(const TaskPlan& plan, int16_t task) { return task == 0 || plan[static_cast<size_t>(task)].placed; }

bool IsReady(const TaskPlan& plan, const PlacedTask& task)
{
    return IsPlaced(plan, task.leftNeighbour) &&
           std::all_of(task.localPredecessors.begin(), task.localPredecessors.end(),
                       [&plan](int16_t p) { return IsPlaced(plan, p); });
}

// A task with neither predecessors nor a left neighbour stays where it is; any
// other goes one column right of the furthest of them (at least column 1).
int16_t NextColumnAfterPredecessors(const TaskPlan& plan, const PlacedTask& task)
{
    if (!task.hasPredecessors && task.leftNeighbour == 0) return task.column;
    int16_t furthest = 0;
    for (int16_t p : task.localPredecessors) furthest = std::max(furthest, plan[static_cast<size_t>(p)].given);
    if (task.leftNeighbour != 0) furthest = std::max(furthest, plan[static_cast<size_t>(task.leftNeighbour)].given);
    return static_cast<int16_t>(furthest + 1);
}

// Passes in task-number order until every task is placed or a pass places none;
// a task placed early in a pass already counts for the later ones. Worked
// example, row 0 holding 1 (col 0) and 2 (col 1), row 1 holding 3 (col 0),
// links 1 -> 3 -> 2: pass 1 keeps 1 in 0, skips 2 (waits for 3), puts 3 in 1;
// pass 2 puts 2 in 2 (right of 3 in 1 and of its left neighbour 1 in 0).
void PlaceReadyTasks(TaskPlan& plan)
{
    for (;;) {
        bool waiting = false;
        int placedInPass = 0;
        for (int16_t t = 1; t <= g_TaskCount; ++t) {
            PlacedTask& task = plan[static_cast<size_t>(t)];
            if (task.placed) continue;
            if (!IsReady(plan, task)) {
                waiting = true;
                continue;
            }
            task.given = NextColumnAfterPredecessors(plan, task);
            task.placed = true;
            ++placedInPass;
        }
        if (!waiting || placedInPass == 0) return;
    }
}

int16_t FinalColumn(const PlacedTask& task) { return task.placed ? task.given : task.column; }

// A chain longer than the grid is wide, or a placed task landing on one that
// had to keep its column, would leave boxes that cannot be shown or clicked.
bool FitsGrid(const TaskPlan& plan)
{
    std::set<std::pair<int16_t, int16_t>> cells;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        const PlacedTask& task = plan[static_cast<size_t>(t)];
        if (FinalColumn(task) > g_MaxGridCols - 1) return false;
        if (!cells.emplace(task.row, FinalColumn(task)).second) return false;
    }
    return true;
}

void WriteColumn(int16_t task, int16_t column)
{
    TaskRecord record = GetTask(g_SubprojectFiles, task);
    if (record.Col == column) return;
    record.Col = column;
    PutTask(g_SubprojectFiles, task, record);
}

void ApplyColumns(const TaskPlan& plan)
{
    for (int16_t t = 1; t <= g_TaskCount; ++t) WriteColumn(t, FinalColumn(plan[static_cast<size_t>(t)]));
}

// (column, task) of the tasks of one row, in task-number order.
using RowTasks = std::vector<std::pair<int16_t, int16_t>>;

// Rows 1..g_RowsInUse; entry 0 is unused.
std::vector<RowTasks> ReadRows()
{
    std::vector<RowTasks> rows(static_cast<size_t>(std::max<int16_t>(g_RowsInUse, 0)) + 1);
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        const TaskRecord record = GetTask(g_SubprojectFiles, t);
        const int row = record.Row + 1;
        if (row >= 1 && row <= g_RowsInUse) rows[static_cast<size_t>(row)].emplace_back(record.Col, t);
    }
    return rows;
}

}  // namespace

void PlaceTasksAfterPredecessors()
{
    TaskPlan plan = ReadTaskPlan();
    PlaceReadyTasks(plan);
    if (FitsGrid(plan)) ApplyColumns(plan);
}

void PackTaskRows()
{
    for (auto& row : ReadRows()) {
        // Stable: tasks sharing a column keep their task-number order.
        std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < row.size(); ++i) WriteColumn(row[i].second, static_cast<int16_t>(i));
    }
}

}  // namespace tw
