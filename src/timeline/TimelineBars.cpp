/*
 * Lays out and paints the Timeline chart's foreground. PaintTimelineChart first writes the scale's
 * header texts through WriteTimelineHeaderTexts, which also measures the ChartSpan that bars and
 * loads are placed against. In the "tasks" mode, LayoutTimelineBars turns each task in view into
 * boxes and labels via MeasureTimelineBar, and DrawItems paints them, optionally recording each
 * box for hit tests. The other modes hand the body to the load painters through PaintLoadsAtScale.
 * Bar positions are measured in time columns from the span's first day and shifted right by the
 * frame's legend width.
 */
#include "timeline/TimelineBars.h"

#include "app/Options.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "charts/GanttChart.h"
#include "mainwindow/MainControls.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/WorkFiles.h"
#include "store/Workspace.h"
#include "timeline/TimelineBarHits.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineLoadPainters.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineWindow.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tw {

namespace {

// Indexed by Weekday(date) - 1, so the first entry stands for the weekday numbered 1; the same
// holds for kWeekdayNames.
constexpr const char* kWeekdayLetters[7] = {"S", "M", "T", "W", "T", "F", "S"};
constexpr const char* kWeekdayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Single letters are used when a Year span covers two years and full month names would not fit.
constexpr const char* kMonthLetters[12] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
// Notes are cut to this many characters in a bar label.
constexpr int kNotesInLabel = 50;

int DayOfMonth(double date)
{
    int year, month, day;
    DateParts(date, year, month, day);
    return day;
}

void WriteAt(Surface& surface, double x, double y, const std::string& text)
{
    // The print position is set before each text, so every text starts at its own x, y instead of
    // after the previous one.
    surface.currentX = x;
    surface.currentY = y;
    surface.Print(text, false);
}

// ---- header texts and read-out, by scale; x from the chart's left offset ----

struct HeaderTexts {
    Surface& surface;
    const TimelinePaintConstants& paint;
    double legend;
    std::string& caption;
    // Callers give x relative to the first time column; the legend width is added here.
    void Write(double x, double y, const std::string& text) { WriteAt(surface, legend + x, y, text); }
};

void WriteMonthHeader(HeaderTexts& header, double left)
{
    std::string first = FormatChartDate(left, "MMM YYYY");
    std::string last = FormatChartDate(left + 30, "MMM YYYY");
    // If the 31 days stay within one month, the caption is a single month. Otherwise it names both
    // months, e.g. a start in late January gives "Jan ... -> Feb ...".
    header.caption = last == first ? first : first + " -> " + last;
    for (int i = 1; i <= 31; ++i) {
        double date = left + i - 1;
        int day = DayOfMonth(date);
        // Column i spans x i - 1 .. i. One-digit day numbers start 0.2 further right than
        // two-digit ones, so both sit roughly centred.
        header.Write(day < 10 ? i - 0.7 : i - 0.9, 0, std::to_string(day));
        header.Write(i - 0.7, header.paint.lowerTextY, kWeekdayLetters[Weekday(date) - 1]);
    }
}

void WriteWeekHeader(HeaderTexts& header, double sunday)
{
    int year, month, day;
    DateParts(sunday, year, month, day);
    // The week's caption is only the year of its Sunday.
    header.caption = Str(year);
    for (int i = 1; i <= 7; ++i) {
        double date = sunday + i - 1;
        header.Write(i - header.paint.weekDateLeft, header.paint.upperTextY, FormatChartDate(date, "MMM - DD"));
        header.Write(i - 0.6, header.paint.lowerTextY, kWeekdayNames[Weekday(date) - 1]);
    }
}

void WriteDayHeader(HeaderTexts& header, double left, int columns, int firstHour)
{
    header.caption = ShortDateText(left);
    for (int i = 1; i <= columns; ++i) {
        // Column 1 shows the hour before firstHour. With firstHour 7, column 1 is hour 6 and
        // column 2 is hour 7, matching the clock arithmetic in MeasureDay.
        int hour = firstHour + i - 2;
        if (hour == 0) header.Write(i - 0.9, 0, "AM");
        if (hour == 12) header.Write(i - 0.9, 0, "PM");
        // Hours are shown on a 12-hour clock: 0 becomes 12, 13 becomes 1, and 12 stays 12.
        header.Write(i - 1, 1, Str(hour > 12 ? hour - 12 : hour == 0 ? 12 : hour));
    }
}

// The last month's texts would run past the chart's right edge (they start a little
// right of the month): they end at the edge instead, one above the other.
double YearTextLeft(HeaderTexts& header, double x, int columns, const std::string& month, const std::string& year)
{
    double widest = std::max(header.surface.TextWidth(month), header.surface.TextWidth(year));
    // For example, with 12 columns and the wider of the two texts 0.8 columns wide, x is capped at
    // 11.2.
    return std::min(x, columns - widest);
}

void WriteYearHeader(HeaderTexts& header, double first, int days, int columns)
{
    header.caption = "";
    int year, month, day;
    DateParts(first, year, month, day);
    // More than 365 days means the two-year span: month letters and two-digit years are used.
    bool twoYears = days > 365;
    int monthIndex = month, yearOffset = 0;
    for (int i = 1; i <= days; ++i) {
        double date = first + i - 1;
        // Texts are written only on the first day and where the day of month drops, i.e. where a
        // new month begins. For example, Jan 31 -> Feb 1 gives 1 < 31.
        if (i > 1 && DayOfMonth(date) >= DayOfMonth(date - 1)) continue;
        // Each new month advances the month index; passing December wraps to January and moves to
        // the next year.
        if (i > 1 && ++monthIndex > 12) {
            monthIndex -= 12;
            ++yearOffset;
        }
        std::string monthText = twoYears ? kMonthLetters[monthIndex - 1] : kMonthNames[monthIndex - 1];
        std::string yearText = std::to_string(year + yearOffset);
        if (twoYears) yearText = yearText.substr(yearText.size() - 2);
        // Day i sits at i / days-per-column columns. Day 31 at 30 days to a column gives x about
        // 1.03 + 0.1.
        double x = YearTextLeft(header, i / header.paint.yearDaysPerColumn + 0.1, columns, monthText, yearText);
        header.Write(x, header.paint.lowerTextY, monthText);
        header.Write(x, header.paint.upperTextY, yearText);
    }
}

// ---- bar extents ----

double WholeDay(double date) { return std::floor(date); }

// Used by the Week and Month scales, one column per day. The bar covers the task's days that fall
// inside the span.
BarExtent MeasureDays(const ChartSpan& span, double start, int startSlot, double end, int endSlot)
{
    BarExtent bar;
    // The task is in the span when its whole days overlap first .. first + days - 1.
    bar.inSpan = span.first + span.days - 1 >= start && end >= span.first;
    if (!bar.inSpan) return bar;
    bool begun = false;
    double x = 0, width = 0;
    for (int i = 0; i < span.days; ++i) {
        double date = span.first + i;
        if (date < start || date > end) continue;
        int work = span.workSlots[static_cast<size_t>(i)];
        // Before the bar has begun, weekend days and days without working time are skipped, so the
        // bar starts on the first working day. After it has begun, a day without working time
        // still adds a full column.
        if (!begun && (span.weekendDays[static_cast<size_t>(i)] || work == 0)) continue;
        if (work > 0) {
            double a = date == start ? static_cast<double>(startSlot) / work : 0;
            // On the start day the bar begins startSlot / work into the column; on the end day it
            // ends at (endSlot + 1) / work. With 32 working slots, startSlot 8 gives 0.25 and
            // endSlot 15 gives 0.5.
            double b = date == end ? static_cast<double>(endSlot + 1) / work : 1;
            if (!begun) x = i + a;
            begun = true;
            width += b - a;
        } else {
            width += 1;
        }
    }
    bar.counted = begun;
    // A task wholly on days without working time stands at its start day's column.
    if (!begun) x = std::max(start - span.first, 0.0);
    // A bar never gets zero width: it falls back to one column.
    if (width <= 0) width = 1;
    bar.boxes.push_back({x, width});
    bar.end = x + width;
    return bar;
}

BarExtent MeasureQuarter(const ChartSpan& span, double start, int startSlot, double end, int endSlot)
{
    BarExtent bar;
    // For whole-day dates this is the same test as first + days - 1 >= start.
    bar.inSpan = span.first + span.days > start && end >= span.first;
    if (!bar.inSpan) return bar;
    double count = 0, first = 0;
    for (int i = 1; i <= span.days; ++i) {
        double date = span.first + i - 1;
        if (date < start || date > end) continue;
        // first is the 1-based day index of the first task day inside the span; count is the
        // number of such days.
        if (count == 0) first = i;
        count += 1;
    }
    bar.counted = count > 0;
    int startWork = WorkSlotsInDay(start), endWork = WorkSlotsInDay(end);
    // Kept as the program has it: the end cut is (W - end slot) / W, not (W - end slot - 1) / W.
    if (startWork > 0 && endWork > 0) {
        first += static_cast<double>(startSlot) / startWork;
        // The slot trims are taken from the task's own start and end days, and only when both of
        // those days have working time. For example, startSlot 16 of 32 moves the start half a day
        // right.
        count -= static_cast<double>(startSlot) / startWork + static_cast<double>(endWork - endSlot) / endWork;
    }
    if (count < 0) count = 0;
    // The 12 columns are shared by all days of the span; for example, 91 days gives about 0.13
    // column per day.
    double unit = 12.0 / span.days;
    double x = (first - 1) * unit;
    // A bar with no days left gets a 0.1-column sliver.
    double width = count > 0 ? count * unit : 0.1;
    bar.boxes.push_back({x, width});
    bar.end = x + width;
    return bar;
}

BarExtent MeasureYear(const ChartSpan& span, double start, double end)
{
    BarExtent bar;
    // With yearTakesDayAfter, a task that starts on the day just after the span's last day still
    // counts as in the span.
    double lastStart = span.first + span.days - (span.yearTakesDayAfter ? 0 : 1);
    bar.inSpan = lastStart >= start && end >= span.first;
    if (!bar.inSpan) return bar;
    int count = 0, first = 0;
    for (int i = 1; i <= span.days; ++i) {
        double date = span.first + i - 1;
        if (date < start || date > end) continue;
        if (count++ == 0) first = i;
    }
    bar.counted = count > 0;
    // A task starting the day after the span has no day in it: it stands where it starts.
    if (count == 0) first = static_cast<int>(start - span.first) + 1;
    double unit = span.yearDaysPerColumn;
    // For example, day 61 at 30 days to a column gives x 2.0.
    double x = (first - 1) / unit;
    double width = count > 0 ? count / unit : 1 / unit;
    bar.boxes.push_back({x, width});
    bar.end = x + width;
    return bar;
}

BarExtent MeasureDay(const ChartSpan& span, double start, int startSlot, double end, int endSlot)
{
    BarExtent bar;
    // The Day span's single day must lie within the task's start .. end days.
    bar.inSpan = start <= span.first && span.first <= end;
    if (!bar.inSpan) return bar;
    double open = -1, width = 0;
    auto close = [&] {
        if (open >= 0 && width > 0) {
            bar.boxes.push_back({open, width});
            bar.end = open + width;
        }
        open = -1;
        width = 0;
    };
    for (int i = 1; i <= span.columns; ++i) {
        for (int j = 0; j <= 3; ++j) {
            // The index of quarter hour j of column i, using the same hour as the header. With
            // firstHour 7, column 2, quarter 1 gives 7 * 4 + 1 = 29.
            int clock = (span.firstHour + i - 2) * 4 + j;
            // Clock indices outside the day's 96 quarter hours count as non-working.
            int k = clock >= 0 && clock < 96 ? span.workingSlot[static_cast<size_t>(clock)] : -1;
            // k is a working-slot number, so it is compared with the task's slots directly. Slots
            // before startSlot on the start day and after endSlot on the end day are excluded.
            bool belongs = k >= 0 && !(span.first == start && k < startSlot) && !(span.first == end && k > endSlot);
            if (!belongs) {
                // Any gap closes the open box, so a bar over two shifts becomes two boxes.
                close();
                continue;
            }
            if (open < 0) open = i - 1 + j / 4.0;
            width += 0.25;
        }
    }
    close();
    // counted is false when no quarter hour of the window belongs to the task.
    bar.counted = !bar.boxes.empty();
    return bar;
}

// ---- layout ----

struct BarStyle {
    double top;      // below the row top
    double height;
    long outline;
    long fill;
};

struct PaintOptions {
    // The options and today's date are read once per layout, so every task in one paint uses the
    // same values.
    bool markCompletion = g_TimeSheetMarkCompletion != 0;
    bool indicateImportant = g_CriticalPathMode == "important";
    long barFill = PatternFillColor(2);
    long flaggedFill = PatternFillColor(4);
    double today = WholeDay(Today());
};

bool IsFlagged(const TaskRecord& task, const PaintOptions& options)
{
    // The "important" critical-path mode flags a task by its Important field; every other mode
    // uses Critical.
    return options.indicateImportant ? task.Important != 0 : task.Critical != 0;
}

// The first row of each task among the first rowCount entries of the row map.
std::map<int, int> FirstRowOfTasks(int rowCount)
{
    std::map<int, int> rows;
    // The loop counts down so that, for a task with several entries, the lowest row number is the
    // one kept. Only entries up to kGanttRowLimit are read.
    for (int n = std::min(rowCount, kGanttRowLimit); n >= 1; --n) {
        GanttRowEntry entry = DisplayRowEntry(n);
        // Only entries whose flag is -1 are taken as a task's row.
        if (entry.flag == -1) rows[entry.number] = n;
    }
    return rows;
}

struct LabelRoom {
    double room;
    double gap;
};

// The bar's end is measured from the time columns' left edge; the rooms keep
// the legend terms as the program has them (only the Quarter room loses it).
LabelRoom RoomAfter(const TimelinePaintConstants& paint, const ChartSpan& span, const TimelineBarFrame& frame,
                    double end)
{
    // Returns the label's room in columns after the bar's end and the gap before the label.
    switch (span.scale) {
    case TimelineScale::Day: return {frame.columns + 7 - end, 0.2};
    case TimelineScale::Quarter:
        return {paint.quarterRoomBase + paint.quarterRoomPerDay * span.days - end - frame.legend, 1 / 12.0};
    // The Year room is the span's full width in columns minus the bar's end; the gap is one day's
    // width.
    case TimelineScale::Year: return {span.days / span.yearDaysPerColumn - end, 1 / span.yearDaysPerColumn};
    default: return {paint.monthWeekRoomBase + paint.monthWeekRoomPerColumn * frame.columns - end, 0.2};
    }
}

std::string FitLabel(Surface& surface, std::string text, double room)
{
    bool bold = surface.fontBold;
    surface.fontBold = false;
    size_t tries = text.size();
    // Characters are dropped from the end until the text is under 90% of the room. The loop is
    // bounded by the text's length, so a negative room leaves an empty label.
    for (size_t k = 0; k < tries && surface.TextWidth(text) >= 0.9 * room; ++k) text.pop_back();
    // The text is measured in regular weight but drawn bold in DrawItems.
    surface.fontBold = bold;
    return text;
}

void AddBoxes(std::vector<TimelineBarItem>& items, int16_t task, const BarExtent& bar, double left, double rowTop,
              const BarStyle& style)
{
    for (const auto& box : bar.boxes)
        items.push_back({task, false, left + box[0], rowTop + style.top, box[1], style.height, style.outline, style.fill, {}});
}

// A pass is drawn when it reaches into the span; where the surface drops a
// pass that counts no day of the chart, such a pass draws nothing either.
bool IsDrawn(const TimelinePaintConstants& paint, const BarExtent& bar)
{
    // A pass that counts no day still draws, unless the paint constants say such passes are
    // dropped.
    return bar.inSpan && (bar.counted || !paint.dropsPassWithoutDays);
}

// The task's bar and label, then its completed and late bands; a pass that is
// not drawn ends the task.
void LayoutTask(std::vector<TimelineBarItem>& items, Surface& surface, const TimelinePaintConstants& paint,
                const ChartSpan& span, const TimelineBarFrame& frame, int16_t t, double rowTop,
                const PaintOptions& options)
{
    TaskRecord task = GetTask(g_SubprojectFiles, t);
    BarExtent bar = MeasureTimelineBar(span, task.StartDate, task.StartSlot, task.EndDate, task.EndSlot);
    // If the main bar is not drawn, the task gets no label and no bands.
    if (!IsDrawn(paint, bar)) return;
    bool flagged = IsFlagged(task, options);
    double left = frame.legend;
    AddBoxes(items, t, bar, left, rowTop,
             {0.2, 0.6, QBColor(flagged ? 12 : 9), flagged ? options.flaggedFill : options.barFill});
    if (std::string text = BuildTimelineBarLabel(task, t); !text.empty()) {
        LabelRoom room = RoomAfter(paint, span, frame, bar.end);
        // The label starts at the bar's end plus the gap and is cut to the room; an empty label is
        // skipped.
        items.push_back({t, true, left + bar.end + room.gap, rowTop + paint.labelTop, 0, 0, 0, 0,
                         FitLabel(surface, text, room.room)});
    }
    // Completion and overdue bands are drawn only with Mark Completion on and a percent complete
    // above zero.
    if (!options.markCompletion || GetPercentComplete(g_SubprojectFiles, t) == 0) return;
    BarExtent done = MeasureTimelineBar(span, task.StartDate, task.StartSlot, task.ProgressDate, task.ProgressSlot);
    if (!IsDrawn(paint, done)) return;
    // The completed band runs from the task's start to its progress point as a thin strip at 0.4
    // .. 0.6 of the row.
    AddBoxes(items, t, done, left, rowTop, {0.4, 0.2, QBColor(0), QBColor(10)});
    // The overdue band exists only when today is after the progress day.
    if (!(options.today > WholeDay(task.ProgressDate))) return;
    bool pastEnd = options.today > WholeDay(task.EndDate);
    // The overdue band runs from the progress point to today, ending at today's slot 0. If today
    // is past the task's end, it stops at the task's end slot.
    BarExtent late = MeasureTimelineBar(span, task.ProgressDate, task.ProgressSlot, pastEnd ? task.EndDate : options.today,
                                        pastEnd ? task.EndSlot : 0);
    if (IsDrawn(paint, late)) AddBoxes(items, t, late, left, rowTop, {0.4, 0.2, QBColor(0), QBColor(14)});
}

void DrawItems(Surface& surface, const std::vector<TimelineBarItem>& items, bool recordHits)
{
    for (const TimelineBarItem& item : items) {
        if (item.isLabel) {
            if (item.text.empty()) continue;
            surface.foreColor = QBColor(0);
            surface.fontBold = true;
            WriteAt(surface, item.x, item.y, item.text);
            surface.fontBold = false;
        } else {
            surface.fillColor = item.fill;
            surface.fillStyle = 0;
            surface.Line(item.x, item.y, item.x + item.width, item.y + item.height, item.outline, LineKind::Box);
            // A box is recorded in the same chart units it was drawn in, and only when the paint
            // constants ask for hit boxes.
            if (recordHits) RecordTimelineBar(item.x, item.y, item.width, item.height);
        }
    }
}


// The Timeline window's loads; its quarter is as many days as the span.
void PaintLoads(const ChartSpan& span, double leftDate)
{
    constexpr LoadPainters kTimelinePainters{PaintTimelineDayLoads, PaintTimelineMonthLoads, PaintTimelineQuarterLoads,
                                             PaintTimelineYearLoads};
    // The Timeline window uses the span's own day count as the quarter length.
    PaintLoadsAtScale(span, leftDate, static_cast<int16_t>(span.days), kTimelinePainters);
}

// The Timeline window's chart: no legend, its grid's rows from its top row.
TimelineBarFrame TimelineWindowBarFrame(int topRow)
{
    TimelineBarFrame frame;
    frame.legend = g_Timeline2LegendWidth;
    frame.columns = g_Timeline2Columns;
    frame.headerRows = g_Timeline2HeaderRows;
    frame.visibleRows = static_cast<int>(g_Timeline2VisibleRows);
    frame.topRow = topRow;
    frame.rowCount = g_TimelineRowCount;
    return frame;
}

// The grid's scrolled top row, so that bars line up with the grid rows beside them.
int TimelineGridTopRow() { return Form(kTimelineForm)[kTimelineGrid].grid.topRow; }

}  // namespace

void PaintLoadsAtScale(const ChartSpan& span, double leftDate, int16_t quarterDays, const LoadPainters& painters)
{
    double first = span.first;
    int16_t days = static_cast<int16_t>(span.days);
    switch (span.scale) {
    case TimelineScale::Day: {
        int16_t firstHour, lastHour, rawFirst = 0, rawLast = 0;
        // The Day painter gets the working-hour window of leftDate.
        GetTimelineWorkingHourWindow(leftDate, firstHour, lastHour, rawFirst, rawLast);
        painters.day(first, firstHour, lastHour, rawFirst, rawLast);
        break;
    }
    case TimelineScale::Quarter: painters.quarter(first, quarterDays); break;
    case TimelineScale::Year: painters.year(first, days); break;
    // The Week and Month scales share the month painter, with 7 or 31 days.
    default: painters.month(first, days); break;
    }
}

ChartSpan WriteTimelineHeaderTexts(Surface& surface, const TimelinePaintConstants& paint, double legend,
                                   double leftDate, double& firstDate, std::string& caption)
{
    TimelineScale scale = CurrentTimelineScale();
    // firstDate is the caller's variable, so these adjustments stay with the caller.
    if (scale == TimelineScale::Week) firstDate = SundayOnOrBefore(firstDate);
    if (scale == TimelineScale::Day) firstDate = leftDate;
    ChartSpan span = MeasureChartSpan(scale, firstDate);
    span.yearDaysPerColumn = paint.yearDaysPerColumn;
    // The paint constants' Year rules are copied into the span because MeasureYear reads them from
    // there.
    span.yearTakesDayAfter = paint.yearTakesDayAfter;
    HeaderTexts header{surface, paint, legend, caption};
    switch (scale) {
    case TimelineScale::Month: WriteMonthHeader(header, span.first); break;
    case TimelineScale::Week: WriteWeekHeader(header, span.first); break;
    case TimelineScale::Day: WriteDayHeader(header, span.first, span.columns, span.firstHour); break;
    // The Quarter scale writes no header texts here and leaves an empty caption.
    case TimelineScale::Quarter: caption = ""; break;
    case TimelineScale::Year: WriteYearHeader(header, span.first, span.days, span.columns); break;
    }
    return span;
}

void PaintTimelineTaskBars(Surface& surface, const TimelinePaintConstants& paint, const ChartSpan& span,
                           const TimelineBarFrame& frame)
{
    // The fill state is saved here and restored once every item has been drawn.
    long fillColor = surface.fillColor;
    int fillStyle = surface.fillStyle;
    surface.fillStyle = 1;
    surface.drawWidth = 1;
    DrawItems(surface, LayoutTimelineBars(surface, paint, span, frame), paint.recordsBarHits);
    surface.foreColor = QBColor(0);
    surface.drawWidth = 1;
    surface.fillStyle = fillStyle;
    surface.fillColor = fillColor;
}

ChartSpan MeasureChartSpan(TimelineScale scale, double leftDate)
{
    ChartSpan span;
    span.scale = scale;
    span.first = WholeDay(leftDate);
    switch (scale) {
    case TimelineScale::Day: {
        int16_t last, rawFirst = 0, rawLast = 0, firstHour = 0;
        // On the Day scale the number of columns is the width of the working-hour window.
        span.columns = GetTimelineWorkingHourWindow(span.first, firstHour, last, rawFirst, rawLast);
        span.firstHour = firstHour;
        span.days = 1;
        int16_t k = 0;
        for (int s = 0; s < 96; ++s)
            span.workingSlot[static_cast<size_t>(s)] = IsWorkingClockSlot(span.first, static_cast<int16_t>(s)) ? k++ : -1;
        return span;
    }
    case TimelineScale::Quarter:
        span.first = FirstDayOfMonth(span.first);
        // A positive g_Timeline2QuarterDays overrides the quarter length counted from the month's
        // first day.
        span.days = g_Timeline2QuarterDays > 0 ? g_Timeline2QuarterDays : QuarterDaysFrom(span.first);
        span.columns = 12;
        return span;
    case TimelineScale::Year:
        span.first = FirstDayOfMonth(span.first);
        span.days = YearsToDays(g_YearScaleSpan);
        // A two-year span gets 24 columns, anything else 12.
        span.columns = g_YearScaleSpan == 2 ? 24 : 12;
        return span;
    case TimelineScale::Week: span.first = SundayOnOrBefore(span.first); span.days = span.columns = 7; break;
    case TimelineScale::Month: span.days = span.columns = 31; break;
    }
    // Only Week and Month reach here; the other scales have already returned, so only these two
    // carry per-day facts.
    for (int i = 0; i < span.days; ++i) {
        span.workSlots.push_back(WorkSlotsInDay(span.first + i));
        span.weekendDays.push_back(IsWeekendDay(span.first + i) != 0);
    }
    return span;
}

BarExtent MeasureTimelineBar(const ChartSpan& span, double startDate, int startSlot, double endDate, int endSlot)
{
    // Dates are cut to whole days; the time of day is carried by the slot numbers instead.
    double start = WholeDay(startDate), end = WholeDay(endDate);
    switch (span.scale) {
    case TimelineScale::Day: return MeasureDay(span, start, startSlot, end, endSlot);
    case TimelineScale::Quarter: return MeasureQuarter(span, start, startSlot, end, endSlot);
    // The Year scale ignores slots.
    case TimelineScale::Year: return MeasureYear(span, start, end);
    default: return MeasureDays(span, start, startSlot, end, endSlot);
    }
}

std::vector<TimelineBarItem> LayoutTimelineBars(Surface& surface, const TimelinePaintConstants& paint,
                                                const ChartSpan& span, const TimelineBarFrame& frame)
{
    std::vector<TimelineBarItem> items;
    PaintOptions options;
    std::map<int, int> rows = FirstRowOfTasks(frame.rowCount);
    for (int16_t t = 1; t <= g_TaskCount; ++t) {
        auto found = rows.find(t);
        if (found == rows.end()) continue;
        // For example, a task whose first row is 12, with topRow 10, lands on chart row 3. Tasks
        // without a row, or scrolled out of view, are skipped.
        int chartRow = found->second - frame.topRow + 1;
        if (chartRow < 1 || chartRow > frame.visibleRows) continue;
        // The row top is chart row + header rows - 1; with 2 header rows, chart row 3 gets its top
        // at y 4.
        LayoutTask(items, surface, paint, span, frame, t, chartRow + frame.headerRows - 1, options);
    }
    return items;
}

void PaintTimelineChart(double& firstDate)
{
    // The depth counter tells the outermost paint from a paint started by events during the yield
    // below.
    ++g_TimelinePaintDepth;
    Surface& surface = TimelineChartSurface();
    std::string caption;
    // The Timeline window has no legend, and its left date is g_TimelineStartDate.
    ChartSpan span = WriteTimelineHeaderTexts(surface, kTimelineWindowPaint, 0, g_TimelineStartDate, firstDate, caption);
    Form(kTimelineForm)[kScaleReadout].caption = caption;
    // On the Day scale the window's column count follows the working-hour window, so the frame and
    // label rooms use it.
    if (span.scale == TimelineScale::Day) g_Timeline2Columns = static_cast<float>(span.columns);
    if (g_TimelineMode == "tasks")
        PaintTimelineTaskBars(surface, kTimelineWindowPaint, span, TimelineWindowBarFrame(TimelineGridTopRow()));
    else PaintLoads(span, firstDate);
    // Events that arrived meanwhile run now; a paint they start draws without letting events run again.
    if (g_TimelinePaintDepth == 1) CurrentServices().Yield();
    --g_TimelinePaintDepth;
}

std::string BuildTimelineBarLabel(TaskRecord& task, int16_t& taskNumber)
{
    std::string text;
    auto separate = [&text] {
        if (!text.empty()) text += ", ";
    };
    // The parts are joined with ", " in a fixed order: name, start and end, duration, notes.
    if (g_TimelineShowTaskDescription != 0) text = Trim(task.Name) + " ";
    if (g_TimelineShowTaskStartEnd != 0) {
        separate();
        text += ShortDateText(task.StartDate) + "->" + ShortDateText(task.EndDate);
    }
    if (g_TimelineShowTaskDuration != 0) {
        separate();
        const FormState* main = FindForm(kMainForm);
        // The unit is the caption of the main form's duration-unit control, or empty when that
        // form or control is absent.
        std::string unit = main && main->Has(kTaskDurationUnit) ? Trim(main->controls.at(kTaskDurationUnit).caption) : "";
        text += DurationText(task.DurationDays, task.DurationSlots) + " " + unit;
    }
    if (g_TimelineShowTaskNotes != 0) {
        separate();
        // Notes are trimmed and then cut to kNotesInLabel characters.
        text += Trim(GetNotes(g_SubprojectFiles, taskNumber).Text).substr(0, kNotesInLabel);
    }
    return text;
}

}  // namespace tw
