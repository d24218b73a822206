#include "timeline/TimeSheetChart.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "mainwindow/TaskDetails.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"
#include "timeline/TimeSheetControls.h"
#include "timeline/TimeSheetLayout.h"
#include "timeline/TimeSheetRows.h"
#include "timeline/TimeSheetView.h"
#include "timeline/TimelineBars.h"
#include "timeline/TimelineHeader.h"
#include "timeline/TimelineLoadFiles.h"
#include "timeline/TimelineLoadPainters.h"
#include "timeline/TimelineScale.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

Surface& Chart() { return CurrentServices().ControlSurface(kMainForm, kTimeSheetChart); }

// The shown rows of the view on its chart, for the bar and load painters.
TimelineBarFrame BarFrame()
{
    TimelineBarFrame frame;
    frame.legend = g_TimelineLegendWidth;
    frame.columns = g_TimelineColumns;
    frame.headerRows = g_TimelineRowHeight;
    frame.visibleRows = static_cast<int>(g_TimelineVisibleRows);
    frame.topRow = g_TimelineFirstRow;
    frame.rowCount = g_TimeSheetRowCount;
    return frame;
}

LoadChartFrame LoadFrame()
{
    LoadChartFrame frame;
    frame.surface = &Chart();
    frame.legend = g_TimelineLegendWidth;
    frame.headerRows = g_TimelineRowHeight;
    frame.visibleRows = static_cast<int>(g_TimelineVisibleRows);
    frame.topRow = g_TimelineFirstRow;
    frame.rowCount = g_TimeSheetRowCount;
    return frame;
}

// The TimeLine view's loads; its quarter is as wide as the view's quarter scale.
void PaintLoads(const ChartSpan& span, double leftDate)
{
    constexpr LoadPainters kTimeSheetPainters{PaintTimeSheetDayLoads, PaintTimeSheetMonthLoads,
                                              PaintTimeSheetQuarterLoads, PaintTimeSheetYearLoads};
    PaintLoadsAtScale(span, leftDate, g_TimelineQuarterWidth, kTimeSheetPainters);
}

// A Day-scale date with another working-hour window needs other columns: the
// panel is laid out again before the grid is drawn.
void FollowDayColumns()
{
    if (CurrentTimelineScale() != TimelineScale::Day) return;
    int16_t first, last, rawFirst, rawLast;
    float columns = GetTimeSheetWorkingHourWindow(g_TimelineStartDate, first, last, rawFirst, rawLast);
    if (columns == g_TimelineColumns) return;
    g_TimelineColumns = columns;
    LayoutTimeSheetPanel();
}

}  // namespace

void DrawTimeSheetHeaderDates()
{
    FollowDayColumns();
    Surface& surface = Chart();
    surface.backColor = QBColor(15);
    surface.Cls();
    DateGridStyle style{g_TimelineLegendWidth, g_TimelineVisibleRows, g_TimelineColumns, QBColor(0), surface.foreColor};
    DateGrid grid = DrawTimelineDateGrid(surface, style, g_TimelineStartDate);
    g_TimelineColumns = grid.columns;
}

void PaintTimeSheetChart(double firstDate)
{
    Surface& surface = Chart();
    std::string caption;
    ChartSpan span = WriteTimelineHeaderTexts(surface, g_TimelineLegendWidth, firstDate, caption);
    Form(kMainForm)[kTimeSheetCaption].caption = caption;
    if (span.scale == TimelineScale::Day) g_TimelineColumns = static_cast<float>(span.columns);
    if (g_TimelineMode != "tasks") {
        PaintLoads(span, firstDate);
        return;
    }
    PaintTimelineTaskBars(surface, span, BarFrame());
    g_CurrentTask = SelectedTimeSheetTask();
    if (g_CurrentTask > 0) ShowTaskDetails(g_CurrentTask);
    else ClearTaskDetails();
}

std::string BuildTimeSheetBarLabel(TaskRecord& task, int16_t& notesRecord) { return BuildTimelineBarLabel(task, notesRecord); }

int16_t GetTimeSheetWorkingHourWindow(double date, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour,
                                      int16_t& rawLastHour)
{
    return GetTimelineWorkingHourWindow(date, firstHour, lastHour, rawFirstHour, rawLastHour);
}

void PaintTimeSheetDayLoads(double&, int16_t& firstHour, int16_t&, int16_t&, int16_t&)
{
    PaintLoadRows(LoadFrame(), ProgramPath(kDayLoadFileName), DayLoadRecord::kLength,
                  DayLoadPositions(firstHour, static_cast<int>(g_TimelineColumns)));
}

void PaintTimeSheetMonthLoads(double& firstDay, int16_t& days)
{
    PaintLoadRows(LoadFrame(), ProgramPath(kDayLoadFileName), DayLoadRecord::kLength,
                  MonthLoadPositions(std::floor(firstDay), days));
}

void PaintTimeSheetQuarterLoads(double&, int16_t& quarterDays)
{
    PaintLoadRows(LoadFrame(), ProgramPath(kYearLoadFileName), YearLoadRecord::kLength,
                  QuarterLoadPositions(quarterDays));
}

void PaintTimeSheetYearLoads(double&, int16_t& days)
{
    PaintLoadRows(LoadFrame(), ProgramPath(kYearLoadFileName), YearLoadRecord::kLength, YearLoadPositions(days));
}

}  // namespace tw
