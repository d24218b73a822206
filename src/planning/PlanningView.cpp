#include "planning/PlanningView.h"

#include "app/Values.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"

namespace tw {

namespace {

bool HasLabel(int16_t row) { return !Trim(GetRow(g_SubprojectFiles, row).Label).empty(); }

// The 1-based row number of the lowest row that holds a task; 0 without tasks.
int16_t LastTaskRow()
{
    int16_t last = 0;
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        int16_t row = static_cast<int16_t>(GetTask(g_SubprojectFiles, t).Row + 1);
        if (row > last) last = row;
    }
    return last;
}

}  // namespace

int16_t LastLabelRow()
{
    for (int16_t row = g_RowsInUse; row >= 1; --row)
        if (HasLabel(row)) return row;
    return 0;
}

void LayoutPlanningView(int16_t) {}
void RedrawPlanningGrid(int16_t) {}
void SelectPlanningCell(int16_t, int16_t) {}
void PlaceSelectionLabel(int16_t, int16_t) {}
void RefreshOutlineRows() {}

void UpdateRowsInUse()
{
    int16_t taskRow = LastTaskRow();
    int16_t labelRow = LastLabelRow();
    g_RowsInUse = taskRow > labelRow ? taskRow : labelRow;
}

bool RowHasData(int16_t row)
{
    if (HasLabel(row)) return true;
    for (int16_t t = 1; t <= g_TaskCount; ++t)
        if (t != g_CurrentTask && GetTask(g_SubprojectFiles, t).Row + 1 == row) return true;
    return false;
}

}  // namespace tw
