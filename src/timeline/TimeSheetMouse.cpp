/*
 * Finds which task's bar lies under a point of the TimeLine chart and turns a released mouse
 * button into a selection. TimeSheetHitTest maps y to a chart row through g_TimelineFirstRow and
 * takes that row's task from TimeSheetRowTask. It then tests x by scale: working quarter hours on
 * Day, the drawn boxes on Week and Month, a date range on Quarter and Year.
 * ReleaseOnTimeSheetChart stores the selected row and column, maps the row to an outline row, sets
 * g_CurrentTask from the hit test, updates details and buttons, then redraws, all inside BeginBusy
 * and EndBusy.
 */
#include "timeline/TimeSheetMouse.h"

#include "app/BusyGuard.h"
#include "app/Options.h"
#include "calendar/Calendar.h"
#include "charts/GanttChart.h"
#include "mainwindow/HintBar.h"
#include "mainwindow/TaskDetails.h"
#include "planning/PlanningGridState.h"
#include "windowmodels/Forms.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetChart.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineBars.h"
#include "timeline/TimelineScale.h"
#include "timeline/TimelineWindowState.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr int kSlotsInTwoWorkingHours = 32;   // shorter tasks are never hit on the Quarter and Year scales

// Day scale: the chart shows only the day floor(g_TimelineStartDate), so a task whose day span
// leaves it out misses.
bool IsOnDayBar(const TaskRecord& task, float x)
{
    double day = std::floor(g_TimelineStartDate);
    int16_t first, last, rawFirst = 0, rawLast = 0;
    int16_t columns = GetTimeSheetWorkingHourWindow(day, first, last, rawFirst, rawLast);
    // Side effect: the window's column count is refreshed on every Day hit test.
    g_TimelineColumns = columns;
    double start = std::floor(task.StartDate), end = std::floor(task.EndDate);
    if (day < start || day > end) return false;
    // The pointer's working quarter hour: the last that begins at or left of it.
    float across = static_cast<float>(x - g_TimelineLegendWidth);
    // Starts at -1 so that the first working slot at or left of the pointer counts as 0. With
    // every slot working and across = 1.3, column 1 adds 4 and column 2 adds 2 (1.0 and 1.25),
    // giving slot 5.
    int slot = -1;
    for (int k = 1; k <= columns; ++k)
        for (int q = 0; q <= 3; ++q)
            if (across >= (k - 1) + q * 0.25f && IsWorkingClockSlot(day, static_cast<int16_t>((first + k - 2) * 4 + q))) ++slot;
    // Only the start and end days compare slots; the days between always hit. A pointer left of
    // every working slot gives -1, which misses on the start day.
    return !(day == start && slot < task.StartSlot) && !(day == end && slot > task.EndSlot);
}

// Week and Month: the point lies on one of the boxes the bar is drawn as.
bool IsOnDrawnBar(const TaskRecord& task, float x)
{
    ChartSpan span = MeasureChartSpan(CurrentTimelineScale(), g_TimelineStartDate);
    BarExtent bar = MeasureTimelineBar(span, task.StartDate, task.StartSlot, task.EndDate, task.EndSlot);
    // box[0] is a box's left edge and box[1] its width, both measured from the legend's right
    // edge; a bar outside the span never hits.
    double across = x - g_TimelineLegendWidth;
    return bar.inSpan && std::any_of(bar.boxes.begin(), bar.boxes.end(),
                                     [&](const auto& box) { return box[0] <= across && across <= box[0] + box[1]; });
}

// Both tests must hold: a task of one day or more is always hittable, whatever its slot count.
bool IsTooShortToHit(const TaskRecord& task) { return task.DurationDays < 1 && task.DurationSlots < kSlotsInTwoWorkingHours; }

bool IsOnLongBar(const TaskRecord& task, float x, double daysPerColumn, bool quarter)
{
    if (IsTooShortToHit(task)) return false;
    // The date under the pointer is counted from the first day of the left date's month. On Year,
    // at 30 days a column, across = 2.5 gives 75 days on.
    double date = FirstDayOfMonth(g_TimelineStartDate) + (x - g_TimelineLegendWidth) * daysPerColumn;
    double start = std::floor(task.StartDate), end = std::floor(task.EndDate);
    // Quarter also accepts the day after the end date.
    return start <= date && (quarter ? date - 1 <= end : date <= end);
}

void SetRemoveTaskButton(int16_t task)
{
    ControlState& button = Form(kMainForm)[kAddRemoveTaskButton];
    // Task 0, as in the resource mode, disables the button as well.
    button.enabled = task >= 2;   // the first task cannot be removed
    button.caption = task >= 2 ? "-T" : "+-T";
}

void FocusNameBox()
{
    if (Form(kMainForm)[kTimeSheetNameBox].enabled) SetFocusTo(kMainForm, kTimeSheetNameBox);
}

void ReleaseInResourceMode()
{
    FocusNameBox();
    ClearTaskDetails();
    ShowTimeSheetTaskButtons(false);
    SetRemoveTaskButton(0);
}

}  // namespace

int16_t TimeSheetHitTest(float x, float y)
{
    // Chart rows begin at y = 2, below the header, so y = 3.4 with first row 10 gives row 11.
    int row = g_TimelineFirstRow + static_cast<int>(std::floor(y)) - 2;
    TimelineScale scale = CurrentTimelineScale();
    if (scale == TimelineScale::Day) {
        int16_t first, last, rawFirst = 0, rawLast = 0;
        g_TimelineColumns = GetTimeSheetWorkingHourWindow(g_TimelineStartDate, first, last, rawFirst, rawLast);
    }
    int16_t candidate = TimeSheetRowTask(row);
    // Rows without a task answer 0 before any record is read.
    if (candidate < 1) return 0;
    TaskRecord task = GetTask(g_SubprojectFiles, candidate);
    bool hit = false;
    switch (scale) {
    case TimelineScale::Day: hit = IsOnDayBar(task, x); break;
    // A Quarter column spans a twelfth of the quarter's days.
    case TimelineScale::Quarter: hit = IsOnLongBar(task, x, g_TimelineQuarterWidth / 12.0, true); break;
    case TimelineScale::Year: hit = IsOnLongBar(task, x, 30, false); break;
    default: hit = IsOnDrawnBar(task, x); break;
    }
    return hit ? candidate : int16_t{0};
}

int16_t VisibleRowToTaskRow(int16_t row)
{
    if (row < 0) return 0;
    // Row 0 and rows past the count map to the first outline row.
    if (row == 0 || row > g_TimeSheetRowCount) return 1;
    int16_t outlineRows = 0;
    // Counts the flag-0 entries among the display rows 1..row, capped at kGanttRowLimit. With
    // flags 0, -1, 0 and row 3 the result is 2.
    for (int n = 1; n <= std::min<int>(row, kGanttRowLimit); ++n)
        if (DisplayRowEntry(n).flag == 0) ++outlineRows;
    return outlineRows;
}

std::string TimeSheetChartHint(float x, float y)
{
    bool legend = x <= g_TimelineLegendWidth, header = y <= g_TimelineRowHeight;
    // The legend is tested first, so the corner over it shows the blank hint.
    if (legend) return header ? " " : "Edit/Display task names here.";
    if (header) return "Day/Time.";
    if (g_TimelineMode != "tasks") return "YELLOW=Resource Is Over-Allocated.  GREEN = OK";
    if (g_TimeSheetMarkCompletion != 0) return "RED=Critical, BLUE=NonCritical. GREEN=Completed. YELLOW=Late";
    return "Task durations shown here. Use OPTIONS+TIMELINE+MARK_COMPLETEION to view %Complete.";
}

void ShowTimeSheetChartHint(float x, float y) { ShowHintBar(TimeSheetChartHint(x, y), ""); }

void ReleaseOnTimeSheetChart(float x, float y)
{
    // Refuses re-entry; each path below must reach EndBusy, the resource-mode return included.
    if (IsBusy()) return;
    BeginBusy();
    if (g_TimelineMode != "tasks") {
        ReleaseInResourceMode();
        EndBusy();
        return;
    }
    // The selection stays below the header row and right of column 0.
    g_TimelineSelRow = static_cast<int16_t>(std::max<int>(2, static_cast<int>(std::floor(y))));
    g_TimelineSelCol = static_cast<int16_t>(std::max<int>(1, static_cast<int>(std::floor(x))));
    int16_t outlineRow = VisibleRowToTaskRow(static_cast<int16_t>(g_TimelineFirstRow + g_TimelineSelRow - 2));
    // The selected cell counts rows from 0, the outline row from 1.
    g_SelectedCell.row = static_cast<int16_t>(outlineRow - 1);
    g_SelectedRow = outlineRow;
    g_CurrentTask = TimeSheetHitTest(x, y);
    if (g_CurrentTask < 1) {
        FocusNameBox();
        ClearTaskDetails();
    } else {
        ShowTaskDetails(g_CurrentTask);
    }
    ShowTimeSheetTaskButtons(g_CurrentTask >= 1);
    SetRemoveTaskButton(g_CurrentTask);
    // Header dates, then selection, then the chart, the same order as the other redraws of this
    // view.
    DrawTimeSheetHeaderDates();
    ShowTimeSheetSelection();
    PaintTimeSheetChart(g_TimelineStartDate);
    EndBusy();
}

}  // namespace tw
