#include "charts/GanttChart.h"

#include "app/Options.h"
#include "app/Values.h"
#include "charts/GanttPainters.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/TaskDetails.h"
#include "planning/OutlineNumbering.h"
#include "planning/PlanningView.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "project/TaskOperations.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineScale.h"

#include <algorithm>
#include <cmath>

namespace tw {

std::vector<GanttRowEntry> g_DisplayRows(kGanttRowLimit + 1);
int16_t g_ReportRowCount = 0;
int16_t g_GanttSelRow = 0;
int16_t g_GanttRowMapEnd = 1;
int g_GanttPeriodCount = 0;
int16_t g_GanttBaseStepDays = 20;
std::string g_GanttFontName;
int16_t g_GanttRowsFlag = 0;
int g_GanttTitleLeft = 0, g_GanttTitleWidth = 0, g_GanttTitleTop = 0;
int g_GanttHeaderLeft = 0, g_GanttHeaderTop = 0;
int g_GanttBarsLeft = 0, g_GanttBarsTop = 0;

namespace {

constexpr int kPassLimit = 10000;
constexpr int kTitleColumnsAtStart = 5;   // HScroll3's start value: the base step fits it
constexpr double kLastDateReach = 2958465;   // days from 1899-12-30 to 9999-12-31

// Builds the map as the placing passes leave it: every pass j places outline row
// j (while there are rows to show) and then the tasks of g_OutlineOrder that sit
// on row j, from where the previous pass stopped. Returns one past the last
// entry written.
int PlaceRowsAndTasks(int rowsShown, int tasks)
{
    int entry = 1, nextRow = 1, order = 1;
    auto put = [&](int16_t flag, int number) {
        if (entry <= kGanttRowLimit) g_DisplayRows[entry] = {flag, static_cast<int16_t>(number)};
    };
    for (int pass = 1; pass <= kPassLimit && entry <= rowsShown + tasks; ++pass) {
        if (nextRow <= rowsShown) {
            put(0, nextRow++);
            ++entry;
        } else {
            put(0, 0);   // a blank the next task writes over
        }
        while (tasks > 0) {
            int task = order < static_cast<int>(g_OutlineOrder.size()) ? g_OutlineOrder[order].task : 0;
            // An entry outside the tasks (an order table older than the tasks) ends the collection.
            if (task < 1 || task > tasks || GetTask(g_SubprojectFiles, task).Row + 1 != pass) break;
            put(-1, task);
            ++entry;
            if (order >= tasks) break;   // the last task never matches a later pass
            ++order;
        }
    }
    return entry;
}

void KeepOnlyTasks(int entries)
{
    std::vector<GanttRowEntry> tasks;
    for (int n = 1; n <= entries && n <= kGanttRowLimit; ++n)
        if (g_DisplayRows[n].flag == -1) tasks.push_back(g_DisplayRows[n]);
    g_DisplayRows.assign(kGanttRowLimit + 1, GanttRowEntry{});
    for (size_t n = 0; n < tasks.size(); ++n) g_DisplayRows[n + 1] = tasks[n];
    g_ReportRowCount = static_cast<int16_t>(tasks.size());
}

int RoundedAnchor(double units) { return static_cast<int>(std::lround(units)); }

void CopyAnchors()
{
    const CanvasLayout& canvas = g_CanvasLayout;
    g_GanttTitleLeft = RoundedAnchor(canvas.rowNames.left);
    g_GanttTitleWidth = RoundedAnchor(canvas.rowNames.width);
    g_GanttTitleTop = RoundedAnchor(canvas.rowNames.top);
    g_GanttHeaderLeft = RoundedAnchor(canvas.dateHeader.left);
    g_GanttHeaderTop = RoundedAnchor(canvas.dateHeader.top);
    g_GanttBarsLeft = RoundedAnchor(canvas.bars.left);
    g_GanttBarsTop = RoundedAnchor(canvas.bars.top);
}

void HidePaneMarkers()
{
    FormState& main = Form(kMainForm);
    for (const char* pane : {kGanttRowTitles, kGanttHeaderPane, kGanttBarPane}) main[pane].visible = false;
}

}  // namespace

void BuildGanttRowMap()
{
    g_DisplayRows.assign(kGanttRowLimit + 1, GanttRowEntry{});
    int rowsShown = g_TaskNumberingStyle == 1 ? 0 : LastLabelRow();
    int tasks = g_TaskCount > 0 ? g_TaskCount : 0;
    g_ReportRowCount = static_cast<int16_t>(rowsShown + tasks);
    g_GanttRowMapEnd = static_cast<int16_t>(PlaceRowsAndTasks(rowsShown, tasks));
    if (g_TimeSheetFromSummary != 0 || g_DisplaySummaryInfo == 0) KeepOnlyTasks(rowsShown + tasks);
}

GanttRowEntry DisplayRowEntry(int n)
{
    if (n < 1 || n > g_ReportRowCount || n >= static_cast<int>(g_DisplayRows.size())) return {};
    return g_DisplayRows[static_cast<size_t>(n)];
}

int16_t FindSubprojectTaskById(int16_t n, int16_t s)
{
    for (int16_t i = 1; i <= g_TaskCount; ++i)
        if (GetTask(g_StoreFiles, StoreRecord(s, i)).Number == n) return i;
    return 0;
}

int16_t GanttStepAfterTitles(int16_t baseStep, int titleColumns)
{
    return static_cast<int16_t>(std::max(1, baseStep + kTitleColumnsAtStart - titleColumns));
}

// Every task of the subproject has its row in the chart, so the chart starts at
// the earliest of their starts: a task that began before task 1 can be seen.
double GanttStartDate()
{
    double start = GetTask(g_SubprojectFiles, 1).StartDate;
    for (int16_t t = 2; t <= g_TaskCount; ++t) start = std::min(start, GetTask(g_SubprojectFiles, t).StartDate);
    return DateOnly(start);
}

double GanttFirstPeriodDate(bool days)
{
    double start = GanttStartDate();
    return days ? start : SundayOnOrBefore(start);
}

void ComputeGanttSpan()
{
    // Counted, not walked step by step: a step below 1 or a damaged end date
    // (far future, not a number) must not keep the walk from ending.
    int step = std::max<int>(g_GanttStepDays, 1);
    double reach = g_ProjectLastDate - GanttStartDate();
    g_GanttPeriodCount = 0;
    if (!(reach >= 0)) return;
    double steps = std::floor(std::min(reach, kLastDateReach) / step) + 1;
    g_GanttPeriodCount = static_cast<int>(steps) * step;
}

int GanttSpanInPeriods() { return g_GanttScaleDays != 0 ? g_GanttPeriodCount : g_GanttPeriodCount / 7; }

void ApplyGanttSelection()
{
    FormState& main = Form(kMainForm);
    GanttRowEntry entry = DisplayRowEntry(g_GanttSelRow);
    if (entry.flag == -1 && entry.number >= 1 && entry.number <= g_TaskCount) {
        g_CurrentTask = entry.number;
        main[kTaskInfoBar].enabled = true;
        UpdateViewControls(-1);
        int16_t task = g_CurrentTask;
        ShowTaskDetails(task);
        return;
    }
    g_CurrentTask = 0;
    main[kTaskInfoBar].enabled = false;
    UpdateViewControls(0);
    ClearTaskDetails();
}

void RedrawGantt()
{
    HidePaneMarkers();
    Surface& canvas = CurrentServices().ControlSurface(kMainForm, kChartCanvas);
    const CanvasLayout& layout = g_CanvasLayout;
    canvas.Scale(layout.scaleLeft, layout.scaleTop, layout.scaleRight, layout.scaleBottom);
    canvas.Cls();
    CopyAnchors();
    GanttPage page = ComputeGanttPage(GanttScreenFrame());
    DrawGanttRowTitles(canvas, page);
    if (page.days) {
        DrawGanttDayScale(canvas, page);
        DrawGanttDayBars(canvas, page);
    } else {
        DrawGanttWeekScale(canvas, page);
        DrawGanttWeekBars(canvas, page);
    }
}

void RedrawGanttAfterEdit()
{
    ComputeLatestTaskEnd();
    ComputeGanttSpan();
    RedrawGantt();
}

void PlaceGanttRowPointer()
{
    const CanvasLayout& layout = g_CanvasLayout;
    ControlState& pointer = Form(kMainForm)[kGanttRowPointer];
    GanttPointerPlace place = ComputeGanttPointer(layout, g_GanttSelRow - g_GanttFirstRow);
    pointer.left = place.left;
    pointer.top = place.top;
    pointer.width = place.width;
    pointer.height = place.height;
    pointer.visible = true;
}

void ResetGanttChartState()
{
    g_DisplayRows.assign(kGanttRowLimit + 1, GanttRowEntry{});
    g_ReportRowCount = 0;
    g_GanttSelRow = 0;
    g_GanttRowMapEnd = 1;
    g_GanttPeriodCount = 0;
    g_GanttBaseStepDays = 20;
    g_GanttFontName.clear();
    g_GanttRowsFlag = 0;
    g_GanttTitleLeft = g_GanttTitleWidth = g_GanttTitleTop = 0;
    g_GanttHeaderLeft = g_GanttHeaderTop = 0;
    g_GanttBarsLeft = g_GanttBarsTop = 0;
}

}  // namespace tw
