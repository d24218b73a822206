/*
 * Turns a drag on the chart into a new task. StartNewTaskBand places the band label in the pressed
 * row. FollowNewTaskBand stretches it, and once it passes the scale's minimum width it shows the
 * read-out and calls TrackNewTaskDrag. FinishNewTaskBand hides both labels and appends the task if
 * the drag ever became ready. TrackNewTaskDrag maps the band's chart columns to dates and working
 * slots through ComputeNewTaskSpan and keeps them in the g_NewTask globals, which
 * AppendDraggedTask later copies into the record. SetNewTaskBandWidths sets the widths for the
 * current scale before a press, and ResetNewTaskState zeroes the widths' defaults, dates, slots
 * and boxes.
 */
#include "timeline/TimelineNewTask.h"

#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/TimeTexts.h"
#include "calendar/WorkingTime.h"
#include "planning/InfoBarEdits.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "store/Workspace.h"
#include "timeline/TimelineControls.h"
#include "timeline/TimelineInsertDelete.h"
#include "timeline/TimelineRows.h"
#include "timeline/TimelineWindow.h"

#include <algorithm>
#include <cmath>

namespace tw {

// Both widths start at a quarter column and are replaced per scale by SetNewTaskBandWidths.
float g_NewTaskBandWidth = 0.25f;
float g_NewTaskMinWidth = 0.25f;
// Set by FollowNewTaskBand once the band is wider than the minimum while the read-out shows;
// TrackNewTaskDrag clears it when it refuses a start, and ResetNewTaskState clears it on reset.
bool g_NewTaskReady = false;
// Written by every TrackNewTaskDrag and copied unchanged into the appended record together with
// the other three drag values.
double g_NewTaskStartDate = 0;
int16_t g_NewTaskStartSlot = 0;
double g_NewTaskEndDate = 0;
int16_t g_NewTaskEndSlot = 0;
ChartBox g_NewTaskBand;
ChartBox g_NewTaskReadoutBox;

namespace {

constexpr const char* kNonWorkingStart = "Cannot start a task at a non-working time.";
constexpr const char* kLineEnd = "\n\r";   // the read-out's lines end so, line feed first
// The band's top lies this far below the top of the row it was pressed in, so it sits inside that
// row.
constexpr double kBandTopOffset = 0.1;
constexpr double kLabelHeight = 0.8;
constexpr double kBackwardBandWidth = 0.25;   // the band never reaches left of where it began
// The read-out's usual top; ShowReadout moves it under the band when the two would overlap.
constexpr double kReadoutFirstRowTop = 2.1;
constexpr double kReadoutLowestBandTop = 7;
constexpr double kReadoutMargin = 0.1;
constexpr const char* kReadoutFontName = "MS Sans Serif";   // the label's font, and the one its lines are measured in
constexpr double kReadoutFontPoints = 8.25;
constexpr double kReadoutFramePixels = 10;   // the label's frame and its text's indent, both sides
constexpr long kBandColor = 0xC0FFFF;      // pale yellow (255, 255, 192)
constexpr long kReadoutColor = 0x80FFFF;   // light yellow (255, 255, 128)

// Per scale, the band's width at the press and the width it must exceed before the read-out shows;
// a scale not listed keeps a quarter column for both.
struct BandWidths {
    TimelineScale scale;
    float initial, minimum;
};
constexpr BandWidths kBandWidths[] = {
    // scale, band width when first shown, width before the read-out shows
    {TimelineScale::Day, 0.1f, 0.1f},     {TimelineScale::Week, 0.1f, 0.1f}, {TimelineScale::Month, 0.25f, 0.25f},
    {TimelineScale::Quarter, 0.1f, 0.2f}, {TimelineScale::Year, 0.1f, 0.2f},
};

double Whole(double value) { return std::floor(value); }
double Fraction(double value) { return value - std::floor(value); }

// A date and a working slot as a number that orders points in time.
double PointInTime(double date, int16_t slot) { return Whole(date) * 1000 + slot; }

// Whole days from the first day, moved to the first day with working time; the
// end slot is that day's last working quarter hour.
NewTaskSpan WholeDaySpan(double first, double startOffset, double endOffset)
{
    NewTaskSpan span;
    // Only the whole part of an offset counts: with first = d, an offset of 2.7 gives day d + 2
    // before the move to a working day. The start slot stays 0.
    span.startDate = NextDayWithWork(first + Whole(startOffset), 0);
    span.endDate = NextDayWithWork(first + Whole(endOffset), 0);
    // The end takes the last working slot of its day, so the span covers the whole end day.
    span.endSlot = static_cast<int16_t>(WorkSlotsInDay(span.endDate) - 1);
    return span;
}

// A position inside a day's column chooses the working quarter hour in proportion.
NewTaskSpan WeekSpan(double leftDate, double left, double right)
{
    NewTaskSpan span;
    span.startDate = NextDayWithWork(leftDate + Whole(left), 0);
    // Each column is a day and the fraction picks the slot in proportion: with 32 working slots
    // and left = 3.5, the start is slot 16 on leftDate + 3, or on the next working day.
    span.startSlot = static_cast<int16_t>(Whole(WorkSlotsInDay(span.startDate) * Fraction(left)));
    span.endDate = NextDayWithWork(leftDate + Whole(right), 0);
    span.endSlot = static_cast<int16_t>(std::max(0.0, Whole(WorkSlotsInDay(span.endDate) * Fraction(right))));
    return span;
}

// Each column is an hour counted from firstHour - 1, and each quarter of a column is a quarter
// hour: with firstHour 8 and position 2.6, the result is (8 - 1 + 2) * 4 + 2 = 38.
int16_t DayClockSlot(int firstHour, double position)
{
    return static_cast<int16_t>((firstHour - 1 + Whole(position)) * 4 + Whole(Fraction(position) * 4));
}

NewTaskSpan DaySpan(double leftDate, double left, double right)
{
    // Only firstHour is used; the other three outputs are fetched and not read.
    int16_t firstHour = 0, lastHour = 0, rawFirst = 0, rawLast = 0;
    GetTimelineWorkingHourWindow(leftDate, firstHour, lastHour, rawFirst, rawLast);
    NewTaskSpan span;
    // The Day scale shows one day, so the start and the end both lie on leftDate.
    span.startDate = span.endDate = leftDate;
    int16_t clock = DayClockSlot(firstHour, left), latest = 0;
    // ClockSlotToWorkSlot turns the clock quarter hour into that day's working slot.
    span.startSlot = ClockSlotToWorkSlot(leftDate, clock, latest);
    clock = DayClockSlot(firstHour, right);
    int16_t end = ClockSlotToWorkSlot(leftDate, clock, latest);
    // The end is capped at the day's last working slot, so a band reaching past the working hours
    // ends there.
    span.endSlot = std::min<int16_t>(end, static_cast<int16_t>(WorkSlotsInDay(leftDate) - 1));
    return span;
}

NewTaskSpan SpanOfScale(TimelineScale scale, double leftDate, double left, double right, int quarterDays)
{
    // Quarter and Year count their offsets from the first of leftDate's month; Day, Week and Month
    // count from leftDate itself.
    double firstOfMonth = FirstDayOfMonth(leftDate);
    switch (scale) {
    case TimelineScale::Day: return DaySpan(leftDate, left, right);
    case TimelineScale::Week: return WeekSpan(leftDate, left, right);
    case TimelineScale::Quarter:
        // A Quarter column spans 7 * quarterDays / 84 days: with quarterDays 84 a column is a
        // week, so left = 2 gives 14 days after the month's first.
        return WholeDaySpan(firstOfMonth, left * 7 * quarterDays / 84, right * 7 * quarterDays / 84);
    // A Year column counts as 30 days here.
    case TimelineScale::Year: return WholeDaySpan(firstOfMonth, left * 30, right * 30);
    case TimelineScale::Month: break;
    }
    // Month takes one day per column from leftDate.
    return WholeDaySpan(leftDate, left, right);
}

// Converts a chart box into the named label's twips, with width and height of at least one twip
// even for an empty or negative box, then colours and shows the label.
void PlaceLabel(const char* name, const ChartBox& box, long color)
{
    ControlState& label = Form(kTimelineForm)[name];
    label.left = ChartXToTwips(box.x);
    label.top = ChartYToTwips(box.y);
    label.width = std::max(ChartXToTwips(box.x + box.width) - label.left, 1);
    label.height = std::max(ChartYToTwips(box.y + box.height) - label.top, 1);
    label.backColor = color;
    label.visible = true;
}

// The read-out grows with its text: the widest line across, every line down.
// The lines are measured in the label's own font (not in whatever font the chart
// last drew with, nor the window's), and its frame is added, so no line wraps or is cut.
void SizeReadout(const std::string& text)
{
    ControlState& label = Form(kTimelineForm)[kNewTaskReadout];
    label.fontName = kReadoutFontName;
    label.fontSize = kReadoutFontPoints;
    Surface& chart = TimelineChartSurface();
    // The chart's font is saved here and restored at the end, so measuring leaves the chart's
    // drawing font unchanged.
    const std::string chartFont = chart.fontName;
    const double chartSize = chart.fontSize;
    const bool chartBold = chart.fontBold;
    chart.fontName = kReadoutFontName;
    chart.fontSize = kReadoutFontPoints;
    chart.fontBold = false;
    double widest = 0;
    int lines = 0;
    size_t from = 0;
    // Lines are split on kLineEnd. An empty text counts as one line, and a text ending in kLineEnd
    // counts an empty last line.
    while (from <= text.size()) {
        size_t end = text.find(kLineEnd, from);
        std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        widest = std::max(widest, chart.TextWidth(line));
        ++lines;
        if (end == std::string::npos) break;
        // Steps over both characters of the line end.
        from = end + 2;
    }
    const double frameWidth = chart.ScaleX(kReadoutFramePixels), frameHeight = chart.ScaleY(kReadoutFramePixels);
    g_NewTaskReadoutBox.width = widest + 2 * kReadoutMargin + frameWidth;
    // The height is never below one label height, so even a short read-out is as tall as the band.
    g_NewTaskReadoutBox.height = std::max(kLabelHeight, lines * chart.TextHeight() + kReadoutMargin + frameHeight);
    chart.fontName = chartFont;
    chart.fontSize = chartSize;
    chart.fontBold = chartBold;
}

void ShowReadout()
{
    // The read-out sits at the chart's left margin and is sized first, so that its width can be
    // tested against the band.
    g_NewTaskReadoutBox.x = kReadoutMargin;
    SizeReadout(Form(kTimelineForm)[kNewTaskReadout].caption);
    double top = kReadoutFirstRowTop;
    // A band that starts within the read-out's width and no lower than row 7 would be covered, so
    // the read-out drops to the row below the band: a band at y = 3.1 puts it at 4.
    if (g_NewTaskBand.x <= g_NewTaskReadoutBox.width && g_NewTaskBand.y <= kReadoutLowestBandTop)
        top = Whole(g_NewTaskBand.y) + 1;
    g_NewTaskReadoutBox.y = top;
    PlaceLabel(kNewTaskReadout, g_NewTaskReadoutBox, kReadoutColor);
}

// The last grid row gives the new task its place: after a task in the same
// outline row, else at the start of the last row's outline row.
void NewTaskPlace(int16_t& row, int16_t& col)
{
    // The index is clamped into the table, so a row count past the table's end takes its last
    // record.
    const TimelineRowRecord& last = g_TimelineRows[static_cast<size_t>(
        std::clamp<int>(g_TimelineRowCount, 0, static_cast<int>(g_TimelineRows.size()) - 1))];
    row = static_cast<int16_t>(last.Row);
    // After a task, the new task goes in the next column; after any other kind of last row it
    // starts at column 0.
    col = static_cast<int16_t>(last.Kind == "task" ? last.Col + 1 : 0);
}

void AppendDraggedTask(int16_t row, int16_t col)
{
    // The record starts from NewTimelineTaskFields for its place; the dragged dates and slots then
    // replace its own.
    TaskRecord fields = NewTimelineTaskFields(row, col);
    // The record takes the days the read-out showed.
    fields.StartDate = g_NewTaskStartDate;
    fields.StartSlot = g_NewTaskStartSlot;
    fields.EndDate = g_NewTaskEndDate;
    fields.EndSlot = g_NewTaskEndSlot;
    int16_t days = 0, slots = 0;
    // The duration, as days and slots, is computed from the span itself, so it agrees with the
    // dates the read-out showed.
    WorkTimeBetweenText(fields.StartDate, fields.StartSlot, fields.EndDate, fields.EndSlot, 0, -1, slots, days);
    fields.DurationDays = days;
    fields.DurationSlots = slots;
    AppendTimelineTask(fields);
    FinishTimelineTaskInsert();
}

}  // namespace

NewTaskSpan ComputeNewTaskSpan(TimelineScale scale, double leftDate, double left, double right, int quarterDays)
{
    NewTaskSpan span = SpanOfScale(scale, leftDate, left, right, quarterDays);
    // A band from late on a day without work into the next day would otherwise end before it starts.
    if (PointInTime(span.endDate, span.endSlot) < PointInTime(span.startDate, span.startSlot)) {
        // The span collapses to its start, a task of a single slot.
        span.endDate = span.startDate;
        span.endSlot = span.startSlot;
    }
    return span;
}

std::string NewTaskReadout(const NewTaskSpan& span)
{
    // A start text of "error", in any letter case, empties the whole read-out; TrackNewTaskDrag
    // takes that as a start on non-working time.
    std::string start = WorkSlotToTimeText(span.startSlot, span.startDate, 0, 0);
    if (LowerCase(start) == "error") return "";
    return std::string("Create Task") + kLineEnd + "Start Date = " + ShortDateText(span.startDate) + kLineEnd +
           "Start Time = " + start + kLineEnd + "End Date   = " + ShortDateText(span.endDate) + kLineEnd +
           "End Time   = " + WorkSlotToTimeText(span.endSlot, span.endDate, -1, 0);
}

void SetNewTaskBandWidths()
{
    // Reset first, so a scale missing from kBandWidths keeps a quarter column.
    g_NewTaskBandWidth = g_NewTaskMinWidth = 0.25f;
    TimelineScale scale = CurrentTimelineScale();
    for (const BandWidths& widths : kBandWidths) {
        if (widths.scale != scale) continue;
        g_NewTaskBandWidth = widths.initial;
        g_NewTaskMinWidth = widths.minimum;
    }
}

void HideNewTaskBand()
{
    FormState& window = Form(kTimelineForm);
    window[kNewTaskBand].visible = window[kNewTaskReadout].visible = false;
}

void StartNewTaskBand(double x, double y)
{
    g_NewTaskDragActive = true;
    // The band's top snaps to the pressed row: y = 4.7 gives a top of 4.1. Its height is one label
    // height.
    g_NewTaskBand = {x, Whole(y) + kBandTopOffset, g_NewTaskBandWidth, kLabelHeight};
    PlaceLabel(kNewTaskBand, g_NewTaskBand, kBandColor);
}

void FollowNewTaskBand(double x)
{
    if (!g_NewTaskDragActive) return;
    // Dragging left of the start keeps the band's left edge and gives it a fixed quarter-column
    // width.
    g_NewTaskBand.width = x < g_NewTaskBand.x ? kBackwardBandWidth : x - g_NewTaskBand.x;
    PlaceLabel(kNewTaskBand, g_NewTaskBand, kBandColor);
    bool wide = g_NewTaskBand.width > g_NewTaskMinWidth;
    bool showing = Form(kTimelineForm)[kNewTaskReadout].visible;
    // Nothing is tracked until the band passes the minimum width; once the read-out shows, every
    // move tracks it, even after the band narrows again.
    if (!showing && !wide) return;
    if (!showing) ShowReadout();
    TrackNewTaskDrag();
    // TrackNewTaskDrag may cancel the drag, so the flag is checked again before the drag becomes
    // ready.
    if (g_NewTaskDragActive && wide) g_NewTaskReady = true;
}

void FinishNewTaskBand()
{
    // The labels go and the drag ends before any task is made.
    HideNewTaskBand();
    g_NewTaskDragActive = false;
    if (g_NewTaskReady) CreateTaskFromDrag();
}

void TrackNewTaskDrag()
{
    // The band's left and right edges, in chart columns, give the span counted from the chart's
    // left date.
    NewTaskSpan span = ComputeNewTaskSpan(CurrentTimelineScale(), g_TimelineStartDate, g_NewTaskBand.x,
                                          g_NewTaskBand.x + g_NewTaskBand.width, g_Timeline2QuarterDays);
    g_NewTaskStartDate = span.startDate;
    g_NewTaskStartSlot = span.startSlot;
    g_NewTaskEndDate = span.endDate;
    g_NewTaskEndSlot = span.endSlot;
    std::string readout = NewTaskReadout(span);
    // An empty read-out means the start is on non-working time: a message says so, and the drag is
    // cancelled so that the release makes no task.
    if (readout.empty()) {
        ShowMessage(kNonWorkingStart, kOkOnly, "Note");
        g_NewTaskDragActive = false;
        g_NewTaskReady = false;
        HideNewTaskBand();
        return;
    }
    Form(kTimelineForm)[kNewTaskReadout].caption = readout;
    // The box is sized to the new caption before it is placed.
    SizeReadout(readout);
    PlaceLabel(kNewTaskReadout, g_NewTaskReadoutBox, kReadoutColor);
}

void CreateTaskFromDrag()
{
    int16_t row = 0, col = 0;
    NewTaskPlace(row, col);
    // RefuseAtTaskLimit or RefusePastLastColumn can stop the append; the redraw and the move to
    // the grid's last row happen either way.
    if (!RefuseAtTaskLimit() && !RefusePastLastColumn(col)) AppendDraggedTask(row, col);
    RedrawTimeline();
    SetGridRow(kTimelineForm, kTimelineGrid, g_TimelineRowCount);
    SetGridCol(kTimelineForm, kTimelineGrid, 1);
    // The edit box's whole text is selected.
    ControlState& box = Form(kTimelineForm)[kTimelineEditBox];
    box.selStart = 0;
    box.selLength = static_cast<int>(box.text.size());
}

void ResetNewTaskState()
{
    g_NewTaskBandWidth = g_NewTaskMinWidth = 0.25f;
    g_NewTaskReady = false;
    g_NewTaskStartDate = g_NewTaskEndDate = 0;
    g_NewTaskStartSlot = g_NewTaskEndSlot = 0;
    g_NewTaskBand = g_NewTaskReadoutBox = ChartBox{};
}

}  // namespace tw
