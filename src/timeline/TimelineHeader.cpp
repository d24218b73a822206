/*
 * Paints the background of the Timeline chart under the bars: shading for non-working and custom
 * days or hours, vertical lines for time columns, month boundaries and date labels in the header,
 * and horizontal row lines. Coordinates are in chart units, with x counting time columns from the
 * legend offset and y counting rows; y 0 to 2 is the header and the task rows lie below it.
 * DrawTimelineDateGrid picks a painter by CurrentTimelineScale, and some painters set the column
 * count. It returns that count with the Quarter's day count, and DrawTimelineHeaderDates clears
 * the window's chart surface, runs it and stores both in the window's globals.
 */
#include "timeline/TimelineHeader.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "platform/Surface.h"
#include "store/Workspace.h"
#include "timeline/TimelineBarHits.h"
#include "timeline/TimelineScale.h"

#include <cmath>

namespace tw {

namespace {

// Dividing a day offset by it gives a month line's x: day 61 of the loop lies at 60 / 30.41 ≈
// 1.97.
constexpr double kYearMonthDays = 30.41;   // Year scale month lines; its bars take 30 days (kept as it is)

// What the header painters share: the surface, the geometry and the colours.
struct HeaderFrame {
    Surface& surface;
    const TimelinePaintConstants& paint;
    double legend;     // left offset of the time columns
    double rows;       // task rows below the header
    float columns;     // time columns; the Day, Quarter and Year grids set them
    // Initialised from paint, which is declared earlier and so is set first; headerLine colours
    // lines in the header rows, bodyLine those through the task rows.
    long headerLine = paint.headerLine;
    long bodyLine = paint.bodyLine;
    long black = QBColor(0);
    long grey = QBColor(8);   // the Quarter's lines and borders through the chart rows, on every surface
    long nonWorking = PatternBackColor(0);
    long customDay = PatternBackColor(1);
    // Only the Quarter grid sets it, and the value 0 tells DrawTimelineHeaderDates there is no
    // Quarter width to store.
    int16_t quarterDays = 0;
};

// A column of the body, from y = 2 down over every task row.
void FillBodyColumn(HeaderFrame& frame, double x, double width, long color)
{
    frame.surface.Line(frame.legend + x, 2, frame.legend + x + width, 2 + frame.rows, color, LineKind::FilledBox);
}

void HeaderLine(HeaderFrame& frame, double x, double y1, double y2, long color)
{
    frame.surface.Line(frame.legend + x, y1, frame.legend + x, y2, color);
}

void WriteText(HeaderFrame& frame, double x, double y, const std::string& text)
{
    frame.surface.currentX = frame.legend + x;
    frame.surface.currentY = y;
    frame.surface.Print(text, false);
}

bool IsNonWorkingDay(double date) { return IsHoliday(date) || IsWeekendDay(date) != 0; }

bool IsFirstOfMonth(double date)
{
    int year, month, day;
    DateParts(date, year, month, day);
    return day == 1;
}

void ShadeDayHours(HeaderFrame& frame, double leftDate, int columns, int firstHour)
{
    // Each column is an hour split into four quarter slots, slot (i + firstHour - 2) * 4 + j; e.g.
    // firstHour 8, column 1 and j 2 give slot 30, shaded at x 0.5 with width 0.25.
    for (int i = 1; i <= columns; ++i)
        for (int j = 0; j <= 3; ++j)
            if (!IsWorkingClockSlot(leftDate, static_cast<int16_t>((i + firstHour - 2) * 4 + j)))
                FillBodyColumn(frame, i - 1 + j / 4.0, 0.25, frame.nonWorking);
}

// A custom working day on a weekend day is still shaded as non-working: the
// non-working colour is painted over the custom-day colour, as the program does.
// Pages give a holiday on a working weekday the custom-day colour, the screens the non-working one.
void ShadeDays(HeaderFrame& frame, double origin, int columns)
{
    bool holidayAsCustom = frame.paint.holidayAsCustomDay;
    for (int m = 1; m <= columns; ++m) {
        // Columns are days: column m shows origin + m - 1.
        double date = origin + m - 1;
        int16_t index = 0;
        if (IsCustomDay(date, index) || (holidayAsCustom && IsHoliday(date)))
            FillBodyColumn(frame, m - 1, 1, frame.customDay);
        if (holidayAsCustom ? IsWeekendDay(date) != 0 : IsNonWorkingDay(date))
            FillBodyColumn(frame, m - 1, 1, frame.nonWorking);
    }
}

void DrawColumnLines(HeaderFrame& frame, double origin, int columns, bool dayScale)
{
    frame.surface.drawWidth = 1;
    double bottom = 2 + frame.rows;
    for (int m = 0; m < columns; ++m) {
        // On the Day scale every column is an hour of the one left date, so only column 0 can
        // start a month; on Week and Month column m is the date origin + m.
        bool monthStart = dayScale ? m == 0 && IsFirstOfMonth(origin) : IsFirstOfMonth(origin + m);
        if (monthStart) {
            // A month start gets a double line at m and m + 0.1, black through the body.
            for (double x : {static_cast<double>(m), m + 0.1}) {
                HeaderLine(frame, x, 0, 2, frame.headerLine);
                HeaderLine(frame, x, 2, bottom, frame.black);
            }
        } else {
            HeaderLine(frame, m, 0, 2, frame.headerLine);
            HeaderLine(frame, m, 2, bottom, frame.bodyLine);
        }
    }
}

void DrawYearBackground(HeaderFrame& frame, double leftDate)
{
    // A span of 2 shows 24 month columns; any other span shows 12.
    frame.columns = g_YearScaleSpan == 2 ? 24 : 12;
    double origin = FirstDayOfMonth(leftDate);
    int days = YearsToDays(g_YearScaleSpan);
    for (int i = 1; i <= days; ++i) {
        // Only the first day of the loop and each later first of the month draw a line.
        if (i > 1 && !IsFirstOfMonth(origin + i - 1)) continue;
        double x = (i - 1) / kYearMonthDays;
        HeaderLine(frame, x, 0, 2, frame.headerLine);
        HeaderLine(frame, x, 2, 2 + frame.rows, frame.bodyLine);
    }
}

void DrawQuarterDay(HeaderFrame& frame, double date, double x, double width)
{
    int16_t index = 0;
    if (IsCustomDay(date, index)) FillBodyColumn(frame, x, width, frame.customDay);
    if (IsNonWorkingDay(date)) {
        frame.surface.fillColor = frame.nonWorking;
        // A non-working day is a box filled in the non-working colour and outlined in grey; the
        // fill settings stay changed until DrawQuarterBackground restores them.
        frame.surface.fillStyle = 0;
        frame.surface.Line(frame.legend + x, 2, frame.legend + x + width, 2 + frame.rows, frame.grey, LineKind::Box);
    }
    // Only days whose Weekday is 1 get a week line and a day number.
    if (Weekday(date) != 1) return;
    HeaderLine(frame, x, 1, 2, frame.headerLine);
    HeaderLine(frame, x, 2, 2 + frame.rows, frame.grey);
    int year, month, day;
    DateParts(date, year, month, day);
    // Day numbers are written only left of x 11.5, half a column short of the 12 columns.
    if (x < 11.5) WriteText(frame, x, 1, Str(day));
}

void DrawQuarterBackground(HeaderFrame& frame, double leftDate)
{
    frame.columns = 12;
    double origin = FirstDayOfMonth(leftDate);
    int quarter = QuarterDaysFrom(origin);
    frame.quarterDays = static_cast<int16_t>(quarter);
    int year, month, day;
    DateParts(origin, year, month, day);
    double monthStarts[3] = {origin, DateSerial(year, month + 1, 1), DateSerial(year, month + 2, 1)};
    // Saved because DrawQuarterDay changes fillColor and fillStyle; both are restored after the
    // days are drawn.
    long fillColor = frame.surface.fillColor;
    int fillStyle = frame.surface.fillStyle;
    for (int k = 0; k < 3; ++k) {
        // Month lines lie at 12 * offset / quarter: in a 91-day quarter, the month starting 31
        // days in lies at x ≈ 4.09.
        double x = 12.0 * (monthStarts[k] - origin) / quarter;
        // Only the first month's line spans both header rows and continues grey through the body;
        // the others cover the upper row only.
        HeaderLine(frame, x, 0, k == 0 ? 2 : 1, frame.headerLine);
        if (k == 0) HeaderLine(frame, x, 2, 2 + frame.rows, frame.grey);
        double label = monthStarts[k];
        WriteText(frame, x + 1.5, 0, FormatChartDate(label, "MMM YYYY"));
    }
    for (int i = 1; i <= quarter; ++i) DrawQuarterDay(frame, origin + i - 1, 12.0 * (i - 1) / quarter, 12.0 / quarter);
    frame.surface.fillColor = fillColor;
    frame.surface.fillStyle = fillStyle;
}

void DrawRowLines(HeaderFrame& frame)
{
    // Lines run from y 1 to the last whole row line, e.g. y 1 to 21 for rows 20.5. The line at y
    // 2, between header and body, is drawn twice as wide.
    int last = static_cast<int>(std::floor(2 + frame.rows - 1));
    for (int y = 1; y <= last; ++y) {
        frame.surface.drawWidth = y == 2 ? 2 : 1;
        frame.surface.Line(frame.legend, y, frame.legend + frame.columns, y, frame.paint.rowLine);
    }
    frame.surface.drawWidth = 1;
}

}  // namespace

DateGrid DrawTimelineDateGrid(Surface& surface, const TimelinePaintConstants& paint, const DateGridFrame& grid,
                              double leftDate)
{
    HeaderFrame frame{surface, paint, grid.legend, grid.rows, grid.columns};
    switch (CurrentTimelineScale()) {
    case TimelineScale::Year: DrawYearBackground(frame, leftDate); break;
    case TimelineScale::Quarter: DrawQuarterBackground(frame, leftDate); break;
    case TimelineScale::Day: {
        int16_t first, last, rawFirst, rawLast;
        // The Day scale's column count is the number of hours in the working window returned for
        // the left date, and first becomes the first hour shaded.
        frame.columns = GetTimelineWorkingHourWindow(leftDate, first, last, rawFirst, rawLast);
        ShadeDayHours(frame, leftDate, static_cast<int>(frame.columns), first);
        DrawColumnLines(frame, leftDate, static_cast<int>(frame.columns), true);
        break;
    }
    case TimelineScale::Week:
    case TimelineScale::Month: {
        // Week columns start at the Sunday on or before the left date and Month columns at the
        // left date's whole day; both keep the column count passed in.
        double origin = CurrentTimelineScale() == TimelineScale::Week ? SundayOnOrBefore(leftDate) : std::floor(leftDate);
        ShadeDays(frame, origin, static_cast<int>(frame.columns));
        DrawColumnLines(frame, origin, static_cast<int>(frame.columns), false);
        break;
    }
    }
    DrawRowLines(frame);
    return {frame.columns, frame.quarterDays};
}

void DrawTimelineHeaderDates()
{
    Surface& surface = TimelineChartSurface();
    surface.Cls();
    ForgetTimelineBars();
    // The Timeline window draws no legend, so time columns start at x 0.
    g_Timeline2LegendWidth = 0;
    DateGridFrame frame{g_Timeline2LegendWidth, g_Timeline2VisibleRows, g_Timeline2Columns};
    DateGrid grid = DrawTimelineDateGrid(surface, kTimelineWindowPaint, frame, g_TimelineStartDate);
    g_Timeline2Columns = grid.columns;
    // Only the Quarter scale returns a day count, so the other scales leave the last stored
    // Quarter width unchanged.
    if (grid.quarterDays > 0) g_Timeline2QuarterDays = g_TimelineQuarterWidth = grid.quarterDays;
}

}  // namespace tw
