#include "timeline/TimelineOutline.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "start/Preferences.h"
#include "charts/GanttChart.h"
#include "planning/OutlineNumbering.h"
#include "windowmodels/Events.h"
#include "windowmodels/Forms.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineWindow.h"

#include <cmath>

namespace tw {

namespace {

// Default widths of the "tasks" columns 0..6, twips.
constexpr int32_t kDefaultTaskWidths[kTimelineMaxColumns] = {700, 1500, 700, 1000, 1000, 1000, 1000};
constexpr double kLegendReferenceTwips = 1500;

GridState& TaskGrid() { return Form(kTimelineForm)[kTimelineGrid].grid; }

// The outline row of the item on or above grid row g: the count of outline
// entries among the entries 1..g; 0 when there is none.
int16_t OutlineRowAtOrAbove(int g)
{
    int16_t count = 0;
    for (int e = 1; e <= g && e <= g_ReportRowCount; ++e)
        if (DisplayRowEntry(e).flag == 0) ++count;
    return count;
}

}  // namespace

void PromoteDemoteOutlineItem(int16_t direction)
{
    int16_t row = OutlineRowAtOrAbove(TaskGrid().row);
    if (row < 1 || !ApplyOutlineLevelChange(row, direction)) return;
    BuildWbsNumbers();
    // A level change is an edit of the project like any other: a save must keep it.
    g_ProjectDirty = -1;
    RedrawTimeline();
}

void OutlineButtonClick(int16_t index)
{
    if (index > 1 || IsBusy()) return;
    BeginBusy();
    PromoteDemoteOutlineItem(index);
    EndBusy();
}

void HideTimelineColumn()
{
    GridState& grid = TaskGrid();
    int col = grid.col;
    grid.SetColWidth(col, 0);
    if (CurrentTimelineMode() == kModeTasks && col >= 0 && col < kTimelineMaxColumns)
        g_TimelineColumnVisible[kModeTasks][static_cast<size_t>(col)] = false;
    // The chart moves up to the columns left, leaving no empty band in the grid.
    FitTimelineGridPanel();
    RefreshTimelineWindow();
}

void RestoreAllTimelineColumns()
{
    if (CurrentTimelineMode() != kModeTasks) return;
    GridState& grid = TaskGrid();
    for (int c = 0; c < kTimelineMaxColumns; ++c) {
        if (grid.ColWidth(c) == 0) {
            g_TaskColumnWidths[static_cast<size_t>(c)] = kDefaultTaskWidths[c];
            grid.SetColWidth(c, kDefaultTaskWidths[c]);
        }
        g_TimelineColumnVisible[kModeTasks][static_cast<size_t>(c)] = true;
    }
    FitTimelineGridPanel();
    RefreshTimelineWindow();
}

void SaveTimelineColumnWidths()
{
    const GridState& grid = TaskGrid();
    switch (CurrentTimelineMode()) {
    case kModeTasks:
        for (int c = 0; c < kTimelineMaxColumns; ++c) g_TaskColumnWidths[static_cast<size_t>(c)] = grid.ColWidth(c);
        break;
    case kModeResources: g_ResourceColumnWidth = grid.ColWidth(0); break;
    case kModeResourcesByTask:
        for (int c = 0; c < 3; ++c) g_ResourceByTaskColumnWidths[static_cast<size_t>(c)] = grid.ColWidth(c);
        break;
    }
    // Every press on the grid comes here: the file is rewritten only when a width changed.
    SavePreferencesIfChanged();
}

int16_t VisibleRowToTimelineRow(int16_t gridRow)
{
    if (g_DisplaySummaryInfo != 0) return gridRow;
    int count = 0;
    for (int e = 1; e <= g_ReportRowCount; ++e) {
        if (DisplayRowEntry(e).flag == -1) ++count;
        if (count == gridRow) return static_cast<int16_t>(e);
    }
    return 0;
}

int TimelinePrintLegendColumns(double scaleLegendColumns, int nameColumnTwips)
{
    return static_cast<int>(std::nearbyint(scaleLegendColumns * nameColumnTwips / kLegendReferenceTwips));
}

void RegisterTimelineOutline()
{
    SetEventHandler(kTimelineForm, kTimelineOutlineButton, EventKind::Click,
                    [](ControlEvent& e) { OutlineButtonClick(static_cast<int16_t>(e.index)); });
    SetEventHandler(kTimelineForm, "m3_HideColumn", EventKind::Click, [](ControlEvent&) { HideTimelineColumn(); });
    SetEventHandler(kTimelineForm, "m3_RestoreAllColumns", EventKind::Click,
                    [](ControlEvent&) { RestoreAllTimelineColumns(); });
}

}  // namespace tw
