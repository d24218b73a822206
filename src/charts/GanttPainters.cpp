#include "charts/GanttPainters.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "mainwindow/MainLayout.h"
#include "planning/OutlineNumbering.h"
#include "platform/Surface.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineScale.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr double kCell = kGanttCellUnits;
constexpr double kChartFontSize = 8;
constexpr double kTitleLineTop = -5;            // the project title, in the margin above the header
constexpr double kTitleInset = 0.1;             // a row title's distance from the column's edges
constexpr int kMonthLabelBelowDay = 25;         // column 1 names its month only before this day
constexpr int kLastColumnsWithoutLabel = 2;     // a month label needs room: not in the last three columns
constexpr double kSmallestHeaderFont = 5, kHeaderFontStep = 0.25;   // points
constexpr const char* kWeekdayMarks[] = {"S", "M", "T", "W", "Th", "F", "Sa"};   // Sunday first

// The bar colours by the Critical flag, and the pen they are drawn with.
struct BarStyle {
    long color;
    int width;
};
BarStyle StyleOf(bool critical, int criticalWidth)
{
    return critical ? BarStyle{QBColor(12), criticalWidth} : BarStyle{QBColor(1), 1};
}

// Fill styles: 0 solid (done), 7 diagonal cross (under way), 1 transparent (not begun).
int CompletionFillStyle(int16_t percent)
{
    if (percent >= 100) return 0;
    if (percent <= 0) return 1;
    return kCrossHatchFill;
}

// Switches the surface to the chart font (when one is set) and back on leaving.
class ChartFont {
public:
    ChartFont(Surface& surface, const std::string& name) : surface_(surface), name_(surface.fontName), size_(surface.fontSize)
    {
        if (name.empty()) return;
        surface.fontName = name;
        surface.fontSize = kChartFontSize;
    }
    ~ChartFont()
    {
        surface_.fontName = name_;
        surface_.fontSize = size_;
    }

private:
    Surface& surface_;
    std::string name_;
    double size_;
};

// Keeps the pen and fill of the surface across one bar.
class BarPen {
public:
    BarPen(Surface& surface) : surface_(surface), fillStyle_(surface.fillStyle), fillColor_(surface.fillColor), width_(surface.drawWidth) {}
    ~BarPen()
    {
        surface_.fillStyle = fillStyle_;
        surface_.fillColor = fillColor_;
        surface_.drawWidth = width_;
    }

private:
    Surface& surface_;
    int fillStyle_;
    long fillColor_;
    int width_;
};

// The font made smaller where a line of text would be higher than `room`
// units, and put back on leaving: the day numbers and weekday marks share the
// lower half of the day header.
class FittedFont {
public:
    FittedFont(Surface& surface, double room) : surface_(surface), size_(surface.fontSize)
    {
        while (surface.fontSize > kSmallestHeaderFont && surface.TextHeight() > room)
            surface.fontSize -= kHeaderFontStep;
    }
    ~FittedFont() { surface_.fontSize = size_; }

private:
    Surface& surface_;
    double size_;
};

// The title cut to the characters that fit the column, so that no bar paints over its end.
std::string FitToTitleColumn(Surface& surface, std::string title, double room)
{
    while (!title.empty() && surface.TextWidth(title) > room) title.pop_back();
    return title;
}

void PrintAt(Surface& surface, double x, double y, const std::string& text)
{
    surface.currentX = x;
    surface.currentY = y;
    surface.Print(text, false);
}

int DayOfMonth(double date)
{
    int year = 0, month = 0, day = 0;
    DateParts(date, year, month, day);
    return day;
}

std::string TaskTitle(const TaskRecord& task, const std::string& number)
{
    return "  " + number + " " + Trim(task.Name);
}

std::string RowTitle(const OutlineRowRecord& row) { return WbsCodeText(row) + "  " + Trim(row.Label); }

// The chart row of a map entry; entries outside the map, the tasks and the
// outline rows stay blank, so no record beyond them is read.
GanttChartRow ChartRowOf(GanttRowEntry entry, bool markCompletion, const std::vector<std::string>& taskNumbers)
{
    GanttChartRow line;
    if (entry.flag == -1 && entry.number >= 1 && entry.number <= g_TaskCount) {
        TaskRecord task = GetTask(g_SubprojectFiles, entry.number);
        line.entry = entry;
        line.title = TaskTitle(task, taskNumbers[static_cast<size_t>(entry.number)]);
        line.start = DateOnly(task.StartDate);
        line.end = DateOnly(task.EndDate);
        line.milestone = task.DurationDays + task.DurationSlots == 0;
        line.critical = task.Critical == -1;
        if (markCompletion) line.percent = GetPercentComplete(g_SubprojectFiles, entry.number);
    } else if (entry.flag == 0 && entry.number >= 1 && entry.number <= g_MaxGridRows) {
        line.entry = entry;
        line.title = RowTitle(GetRow(g_SubprojectFiles, entry.number));
    }
    return line;
}

bool ShowsAnyTask(int firstRow, int rows)
{
    for (int i = 0; i < rows; ++i)
        if (DisplayRowEntry(firstRow + i).flag == -1) return true;
    return false;
}

void FillChartRows(GanttPage& page, int firstRow)
{
    BuildWbsNumbers();
    std::vector<std::string> numbers;
    if (ShowsAnyTask(firstRow, page.rows)) numbers = TaskIdTexts();
    page.lines.reserve(static_cast<size_t>(page.rows));
    for (int i = 0; i < page.rows; ++i)
        page.lines.push_back(ChartRowOf(DisplayRowEntry(firstRow + i), page.markCompletion, numbers));
}

// ---- headers ----

void DrawHeaderFrame(Surface& surface, const GanttPage& page)
{
    double left = page.headerLeft, top = page.headerTop, h = page.headerHeight;
    double width = kCell * page.columns;
    surface.Line(left, top, left + width, top + h, -1, LineKind::Box);
    surface.Line(left, top + h / 2, left + width, top + h / 2);
    for (int l = 1; l < page.columns; ++l) surface.Line(left + kCell * l, top + h / 2, left + kCell * l, top + h);
}

void PrintMonthLabel(Surface& surface, const GanttPage& page, int column, double date, double drop)
{
    ChartFont font(surface, page.fontName);
    PrintAt(surface, page.headerLeft + kCell * (column - 1) + 1, page.headerTop + 1 + drop,
            FormatChartDate(date, "MMM - YY"));
}

// Below the middle line: a fifth of the header high on the day scale, where the weekday mark follows.
void PrintDayNumber(Surface& surface, const GanttPage& page, int column, double date, double room, double drop)
{
    FittedFont font(surface, room);
    double x = page.headerLeft + kCell * (column - 1) + 1;
    PrintAt(surface, x, page.headerTop + 0.55 * page.headerHeight + drop, " " + std::to_string(DayOfMonth(date)));
}

bool ShowsWeekdayLetter(double date)
{
    return !IsHoliday(date) && g_WeekdayCalendar[static_cast<size_t>(Weekday(date))].NonWorkingFlag == 0;
}

void PrintWeekdayMark(Surface& surface, const GanttPage& page, int column, double date)
{
    FittedFont font(surface, page.headerHeight / 4);
    std::string mark = ShowsWeekdayLetter(date) ? kWeekdayMarks[Weekday(date) - 1] : "-";
    PrintAt(surface, page.headerLeft + kCell * (column - 1) + 2, page.headerTop + 0.75 * page.headerHeight, mark);
}

// A month begins at this column: its label (when there is room) and its line
// through the header and the bars.
void MarkMonthStart(Surface& surface, const GanttPage& page, int column, double date, int barStyle, double drop)
{
    if (page.style.monthLabelsToTheEdge || column < page.columns - kLastColumnsWithoutLabel)
        PrintMonthLabel(surface, page, column, date, drop);
    double headerX = page.headerLeft + kCell * (column - 1);
    surface.Line(headerX, page.headerTop, headerX, page.headerTop + page.headerHeight);
    double barsX = page.barsLeft + kCell * (column - 1);
    int style = surface.drawStyle;
    surface.drawStyle = barStyle;
    surface.Line(barsX, page.barsTop, barsX, page.barsTop + kCell * page.rows);
    surface.drawStyle = style;
}

// Column dates advance by `step` days; the first column names its month unless
// the month is nearly over.
void DrawScaleColumns(Surface& surface, const GanttPage& page, int step, int monthLineStyle)
{
    double d = page.firstDate;
    double drop = step == 1 ? page.style.dayTextDrop : 0;
    int previousDay = 0;
    for (int i = 1; i <= page.columns; ++i, d += step) {
        int day = DayOfMonth(d);
        if (i == 1 && day < kMonthLabelBelowDay) PrintMonthLabel(surface, page, 1, d, drop);
        PrintDayNumber(surface, page, i, d, page.headerHeight * (step == 1 ? 0.2 : 0.45), drop);
        if (step == 1) PrintWeekdayMark(surface, page, i, d);
        if (day < previousDay) MarkMonthStart(surface, page, i, d, monthLineStyle, drop);
        if (step == 1 && Weekday(d) == 7) {
            int style = surface.drawStyle;
            surface.drawStyle = 2;   // the week ends at the Saturday's right edge
            double x = page.barsLeft + kCell * i;
            surface.Line(x, page.barsTop, x, page.barsTop + kCell * page.rows);
            surface.drawStyle = style;
        }
        previousDay = day;
    }
}

// ---- bars ----

void DrawTitleLineAndFrame(Surface& surface, const GanttPage& page)
{
    if (!page.style.pageLabel.empty()) PrintAt(surface, page.style.pageLabelLeft, kTitleLineTop, page.style.pageLabel);
    if (page.firstPeriod == 1) {
        ChartFont font(surface, page.fontName);
        PrintAt(surface, page.titleLeft, kTitleLineTop, "Project : " + page.projectName);
    }
    surface.Line(page.barsLeft, page.barsTop, page.barsLeft + kCell * page.columns, page.barsTop + kCell * page.rows, -1,
                 LineKind::Box);
}

void DrawDiamond(Surface& surface, double x, double y, long color)
{
    double half = kCell / 2;
    surface.Line(x, y + half, x + half, y, color);
    surface.Line(x + half, y, x + kCell, y + half, color);
    surface.Line(x + kCell, y + half, x + half, y + kCell, color);
    surface.Line(x + half, y + kCell, x, y + half, color);
}

void DrawBar(Surface& surface, const GanttPage& page, int row, const GanttChartRow& line, const GanttBar& bar,
             bool diamond)
{
    BarPen pen(surface);
    BarStyle style = StyleOf(line.critical, page.style.criticalWidth);
    surface.drawWidth = style.width;
    if (page.markCompletion) surface.fillStyle = CompletionFillStyle(line.percent);
    surface.fillColor = style.color;
    double x = page.barsLeft + kCell * (bar.column - 1) + bar.offset;
    double y = page.barsTop + kCell * (row - 1);
    if (diamond) DrawDiamond(surface, x, y, style.color);
    else surface.Line(x, y, x + kCell * bar.width, y + kCell, style.color, LineKind::Box);
}

template <typename Place>
void DrawBars(Surface& surface, const GanttPage& page, Place place, bool diamonds)
{
    DrawTitleLineAndFrame(surface, page);
    for (int r = 1; r <= page.rows; ++r) {
        const GanttChartRow& line = page.lines[static_cast<size_t>(r - 1)];
        if (line.entry.flag != -1) continue;
        GanttBar bar = place(line.start, line.end, page.firstDate, page.columns);
        if (bar.column > 0) DrawBar(surface, page, r, line, bar, diamonds && line.milestone);
    }
}

}  // namespace

GanttFrame GanttScreenFrame()
{
    return {g_GanttStepDays,   g_GanttPageRows,  g_GanttFirstPeriod, g_GanttFirstRow,  g_GanttTitleLeft,
            g_GanttTitleWidth, g_GanttTitleTop,  g_GanttHeaderLeft,  g_GanttHeaderTop, g_GanttBarsLeft,
            g_GanttBarsTop};
}

GanttPage ComputeGanttPage(const GanttFrame& frame)
{
    GanttPage page;
    page.days = g_GanttScaleDays != 0;
    page.columns = std::max(frame.columns, 1);
    page.rows = std::max(frame.rows, 0);
    page.firstPeriod = frame.firstPeriod;
    page.firstDate = GanttFirstPeriodDate(page.days) + (page.days ? 1 : 7) * (frame.firstPeriod - 1);
    page.titleLeft = frame.titleLeft;
    page.titleWidth = frame.titleWidth;
    page.titleTop = frame.titleTop;
    page.headerLeft = frame.headerLeft;
    page.headerTop = frame.headerTop;
    page.headerHeight = g_CanvasLayout.dateHeader.height;
    page.barsLeft = frame.barsLeft;
    page.barsTop = frame.barsTop;
    page.fontName = g_GanttFontName;
    page.projectName = g_ProjectName;
    page.markCompletion = g_MarkGanttCompletion != 0;
    FillChartRows(page, frame.firstRow);
    return page;
}

// A task that began before the first column is drawn from column 1 while it runs.
GanttBar PlaceGanttDayBar(double start, double end, double firstDate, int columns)
{
    GanttBar bar;
    if (start > firstDate + columns - 1) return bar;
    if (start >= firstDate) {
        bar.column = static_cast<int>(start - firstDate) + 1;
        bar.width = end - start + 1;
    } else if (end >= firstDate) {
        bar.column = 1;
        bar.width = end - firstDate + 1;
    } else {
        return bar;
    }
    bar.width = std::clamp(bar.width, 1.0, static_cast<double>(columns - bar.column + 1));
    return bar;
}

// Within its week column a bar starts at its weekday: (start - Sunday) x 10 / 7
// units, rounded (0, 1, 3, 4, 6, 7, 9 for Sunday to Saturday).
GanttBar PlaceGanttWeekBar(double start, double end, double firstSunday, int columns)
{
    GanttBar bar;
    double sunday = SundayOnOrBefore(start);
    if (sunday > firstSunday + 7.0 * (columns - 1)) return bar;
    if (sunday >= firstSunday) {
        bar.column = static_cast<int>((sunday - firstSunday) / 7) + 1;
        bar.offset = std::round((start - sunday) * kCell / 7);
        bar.width = (end - start + 1) / 7;
    } else if (end >= firstSunday) {
        bar.column = 1;
        bar.width = (end + 1 - firstSunday) / 7;
    } else {
        return bar;
    }
    bar.width = std::max(bar.width, 1.0 / 7);
    bar.width = std::min(bar.width, (columns - bar.column + 1) - bar.offset / kCell);
    return bar;
}

// One chart row high at every size class, so that it points at the row it names.
GanttPointerPlace ComputeGanttPointer(const CanvasLayout& canvas, int rowsBelowFirst)
{
    double twipsX = canvas.width / (canvas.scaleRight - canvas.scaleLeft);
    double twipsY = canvas.height / (canvas.scaleBottom - canvas.scaleTop);
    double left = canvas.rowNames.left - kCell;
    double top = canvas.rowNames.top + kCell * rowsBelowFirst;
    GanttPointerPlace place;
    place.left = static_cast<int>(std::lround((left - canvas.scaleLeft) * twipsX));
    place.top = static_cast<int>(std::lround((top - canvas.scaleTop) * twipsY));
    place.width = static_cast<int>(std::lround(kCell * twipsX));
    place.height = static_cast<int>(std::lround(kCell * twipsY));
    return place;
}

void DrawGanttRowTitles(Surface& surface, const GanttPage& page)
{
    ChartFont font(surface, page.fontName);
    double left = page.titleLeft, top = page.titleTop, width = page.titleWidth;
    surface.Line(left, top, left + width, top + kCell * page.rows, -1, LineKind::Box);
    for (int i = 1; i <= page.rows; ++i) surface.Line(left, top + kCell * i, left + width, top + kCell * i);
    for (int i = 1; i <= page.rows; ++i) {
        const std::string& title = page.lines[static_cast<size_t>(i - 1)].title;
        std::string shown = FitToTitleColumn(surface, title, width - 2 * kTitleInset);
        if (!shown.empty()) PrintAt(surface, left + kTitleInset, top + kCell * (i - 1) + 1, shown);
    }
}

void DrawGanttDayScale(Surface& surface, const GanttPage& page)
{
    DrawHeaderFrame(surface, page);
    DrawScaleColumns(surface, page, 1, 0);
}

// The week header is all in the chart font; its month lines run dotted through the bars.
void DrawGanttWeekScale(Surface& surface, const GanttPage& page)
{
    ChartFont font(surface, page.fontName);
    DrawHeaderFrame(surface, page);
    DrawScaleColumns(surface, page, 7, 2);
}

void DrawGanttDayBars(Surface& surface, const GanttPage& page) { DrawBars(surface, page, PlaceGanttDayBar, true); }

// No diamonds by the week: a milestone is a box a seventh of a week wide.
void DrawGanttWeekBars(Surface& surface, const GanttPage& page) { DrawBars(surface, page, PlaceGanttWeekBar, false); }

}  // namespace tw
