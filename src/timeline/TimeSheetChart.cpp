/*
 * Draws the TimeLine view's chart: it clears the surface, draws the date grid, then paints the
 * header texts and either the task bars or the load rows, chosen by g_TimelineMode, plus the
 * legend column. The screen entry points build their frame from the layout globals
 * (ScreenTimeSheetFrame) and paint onto the main window's chart surface. PaintTimeSheetBody and
 * DrawTimeSheetLegend take any surface and frame. Drawing writes g_TimelineColumns and
 * g_TimelineQuarterWidth back, so later frames see the Day hour window and the grid's quarter
 * days. The four load painters all route to PaintTimeSheetLoadRows, which picks the day or year
 * load file by scale.
 */
#include "timeline/TimeSheetChart.h"

#include "app/Options.h"
#include "app/ProgramFolder.h"
#include "mainwindow/TaskDetails.h"
#include "windowmodels/Forms.h"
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

// Looks the surface up through the current services on every call rather than caching it.
Surface& Chart() { return CurrentServices().ControlSurface(kMainForm, kTimeSheetChart); }

// The rows the view or the page shows, for the bar and load painters.
TimelineBarFrame BarFrame(const TimeSheetFrame& chart)
{
    // Geometry comes from the chart frame, but the row total always comes from
    // g_TimeSheetRowCount.
    TimelineBarFrame frame;
    frame.legend = chart.legend;
    frame.columns = chart.columns;
    frame.headerRows = chart.headerRows;
    frame.visibleRows = static_cast<int>(chart.visibleRows);
    frame.topRow = chart.firstRow;
    frame.rowCount = g_TimeSheetRowCount;
    return frame;
}

// The frame keeps a pointer to the surface, so it must not be used after that surface is gone.
LoadChartFrame LoadFrame(Surface& surface, const TimeSheetFrame& chart)
{
    LoadChartFrame frame;
    frame.surface = &surface;
    frame.legend = chart.legend;
    frame.headerRows = chart.headerRows;
    frame.visibleRows = static_cast<int>(chart.visibleRows);
    frame.topRow = chart.firstRow;
    frame.rowCount = g_TimeSheetRowCount;
    return frame;
}

// A label wider than the legend keeps as many characters as fit in proportion.
std::string FitToLegend(Surface& surface, const std::string& label, double legend)
{
    // A zero width returns the label unchanged and avoids the division below.
    double width = surface.TextWidth(label);
    if (width <= legend || width <= 0) return label;
    // This assumes even character widths; for example, width 300, legend 100 and 30 characters
    // keep floor(100 * 30 / 300) = 10 characters.
    auto keep = static_cast<size_t>(std::floor(legend * static_cast<double>(label.size()) / width));
    return label.substr(0, keep);
}

// A Day-scale date with another working-hour window needs other columns: the
// panel is laid out again before the grid is drawn.
void FollowDayColumns()
{
    // Only the Day scale's column count depends on the date's working hours.
    if (CurrentTimelineScale() != TimelineScale::Day) return;
    int16_t first, last, rawFirst, rawLast;
    float columns = GetTimeSheetWorkingHourWindow(g_TimelineStartDate, first, last, rawFirst, rawLast);
    // The panel is laid out again only when the count changed, so repeated draws of the same date
    // do no layout.
    if (columns == g_TimelineColumns) return;
    g_TimelineColumns = columns;
    LayoutTimeSheetPanel();
}

}  // namespace

void DrawTimeSheetHeaderDates()
{
    // This runs before the surface is cleared, so the relayout (which rescales the chart) is in
    // place before the grid is drawn into it.
    FollowDayColumns();
    Surface& surface = Chart();
    surface.backColor = QBColor(15);
    surface.Cls();
    DateGridFrame frame{g_TimelineLegendWidth, g_TimelineVisibleRows, g_TimelineColumns};
    DateGrid grid = DrawTimelineDateGrid(surface, kTimeSheetScreenPaint, frame, g_TimelineStartDate);
    // The grid's own column count is kept, and its quarter days are kept only when positive, so 0
    // leaves the previous value.
    g_TimelineColumns = grid.columns;
    if (grid.quarterDays > 0) g_TimelineQuarterWidth = grid.quarterDays;
}

void PaintTimeSheetChart(double firstDate)
{
    std::string caption;
    // The frame is passed on by reference, so the body can hand back the Day scale's columns.
    TimeSheetFrame frame = ScreenTimeSheetFrame();
    PaintTimeSheetBody(Chart(), kTimeSheetScreenPaint, frame, firstDate, caption);
    g_TimelineColumns = frame.columns;   // the Day scale's hour window
    Form(kMainForm)[kTimeSheetCaption].caption = caption;
    // In load mode the task panel is left as it is.
    if (g_TimelineMode != "tasks") return;
    g_CurrentTask = SelectedTimeSheetTask();
    // A selected task above 0 fills the task panel; anything else clears it.
    if (g_CurrentTask > 0) ShowTaskDetails(g_CurrentTask);
    else ClearTaskDetails();
}

void PaintTimeSheetBody(Surface& surface, const TimelinePaintConstants& paint, TimeSheetFrame& frame, double& firstDate,
                        std::string& caption)
{
    // firstDate and caption are written through by the header texts.
    ChartSpan span = WriteTimelineHeaderTexts(surface, paint, frame.legend, frame.startDate, firstDate, caption);
    // The quarter the chart's own grid counted, not the Timeline window's.
    if (span.scale == TimelineScale::Quarter && frame.quarterDays > 0) span.days = frame.quarterDays;
    // The Day scale's columns follow the hour window the header texts found.
    if (span.scale == TimelineScale::Day) frame.columns = static_cast<float>(span.columns);
    if (g_TimelineMode == "tasks")
        PaintTimelineTaskBars(surface, paint, span, BarFrame(frame));
    else
        PaintTimeSheetLoadRows(LoadFrame(surface, frame), span.scale, span.first, span.days, span.firstHour, span.columns);
}

void DrawTimeSheetLegend(Surface& surface, const TimelinePaintConstants& paint, const TimeSheetFrame& frame)
{
    double legend = frame.legend, inset = paint.legendLabelInset;
    surface.drawWidth = 2;
    surface.Line(0, frame.headerRows, legend, frame.headerRows, paint.rowLine);
    surface.drawWidth = 1;
    for (int k = 1; k <= static_cast<int>(frame.visibleRows); ++k) {
        double y = frame.headerRows + k - 1;
        // Row 1 gets no thin line, because the thick header line already marks its top.
        if (k > 1) surface.Line(0, y, legend, y, paint.rowLine);
        // Shown row k maps to TimeLine row firstRow + k - 1; for example, firstRow 11 and k 1 give
        // row 11.
        std::string label = TimeSheetRowLabel(frame.firstRow + k - 1);
        // A row with an empty label still keeps its separator line.
        if (label.empty()) continue;
        surface.currentX = inset;
        surface.currentY = y + inset;
        surface.Print(FitToLegend(surface, label, legend), false);
    }
}

std::string BuildTimeSheetBarLabel(TaskRecord& task, int16_t& notesRecord) { return BuildTimelineBarLabel(task, notesRecord); }

int16_t GetTimeSheetWorkingHourWindow(double date, int16_t& firstHour, int16_t& lastHour, int16_t& rawFirstHour,
                                      int16_t& rawLastHour)
{
    return GetTimelineWorkingHourWindow(date, firstHour, lastHour, rawFirstHour, rawLastHour);
}

void PaintTimeSheetLoadRows(const LoadChartFrame& frame, TimelineScale scale, double firstDay, int days, int firstHour,
                            int columns)
{
    // Both file paths are built on every call, whichever scale is used.
    std::string dayFile = ProgramPath(kDayLoadFileName), yearFile = ProgramPath(kYearLoadFileName);
    switch (scale) {
    case TimelineScale::Day:
        PaintLoadRows(frame, dayFile, DayLoadRecord::kLength, DayLoadPositions(firstHour, columns));
        break;
    case TimelineScale::Quarter:
        PaintLoadRows(frame, yearFile, YearLoadRecord::kLength, QuarterLoadPositions(days));
        break;
    case TimelineScale::Year: PaintLoadRows(frame, yearFile, YearLoadRecord::kLength, YearLoadPositions(days)); break;
    // Week, Month and any other scale read the day file, starting from the whole day of firstDay.
    default:
        PaintLoadRows(frame, dayFile, DayLoadRecord::kLength, MonthLoadPositions(std::floor(firstDay), days));
        break;
    }
}

void PaintTimeSheetDayLoads(double& leftDate, int16_t& firstHour, int16_t&, int16_t&, int16_t&)
{
    // Only leftDate and firstHour are used, with one day; the other hour outputs are ignored.
    PaintTimeSheetLoadRows(LoadFrame(Chart(), ScreenTimeSheetFrame()), TimelineScale::Day, leftDate, 1, firstHour,
                           static_cast<int>(g_TimelineColumns));
}

void PaintTimeSheetMonthLoads(double& firstDay, int16_t& days)
{
    // The hour parameters are 0, since only the Day scale walks hours.
    PaintTimeSheetLoadRows(LoadFrame(Chart(), ScreenTimeSheetFrame()), TimelineScale::Month, firstDay, days, 0, 0);
}

void PaintTimeSheetQuarterLoads(double& firstDay, int16_t& quarterDays)
{
    PaintTimeSheetLoadRows(LoadFrame(Chart(), ScreenTimeSheetFrame()), TimelineScale::Quarter, firstDay, quarterDays, 0, 0);
}

void PaintTimeSheetYearLoads(double& firstDay, int16_t& days)
{
    PaintTimeSheetLoadRows(LoadFrame(Chart(), ScreenTimeSheetFrame()), TimelineScale::Year, firstDay, days, 0, 0);
}

}  // namespace tw
