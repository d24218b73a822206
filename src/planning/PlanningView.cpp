/*
 * Finds how far the outline reaches: the last row holding a task or a label, the last task column,
 * and whether a row holds data. Stored task rows and columns are 0-based; these results are
 * 1-based.
 */
#include "planning/PlanningView.h"

#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

// A label of only blanks counts as none.
bool HasLabel(int16_t row) { return !Trim(GetRow(g_SubprojectFiles, row).Label).empty(); }

}  // namespace

void RefreshOutlineRows() {}

// Returns 0 when there are no tasks.
int16_t LastTaskRow()
{
    int16_t last = 0;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        int16_t row = static_cast<int16_t>(GetTask(g_SubprojectFiles, t).Row + 1);
        if (row > last) last = row;
    }
    return last;
}

int16_t LastLabelRow()
{
    for (int16_t row = g_RowsInUse; row >= 1; --row)
        if (HasLabel(row)) return row;
    return 0;
}

int16_t LastTaskColumn()
{
    // Starts at 1, so with no tasks the result is still column 1.
    int16_t last = 1;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        int16_t column = static_cast<int16_t>(GetTask(g_SubprojectFiles, t).Col + 1);
        if (column > last) last = column;
    }
    return last;
}

void UpdateRowsInUse()
{
    int16_t taskRow = LastTaskRow();
    int16_t labelRow = LastLabelRow();
    g_RowsInUse = taskRow > labelRow ? taskRow : labelRow;
}

bool RowHasData(int16_t row)
{
    if (HasLabel(row)) return true;
    // The current task is skipped, so its own row counts as empty unless something else is there.
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (t != g_CurrentTask && GetTask(g_SubprojectFiles, t).Row + 1 == row) return true;
    return false;
}

}  // namespace tw
