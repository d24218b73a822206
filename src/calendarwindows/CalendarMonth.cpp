/*
 * Builds and paints the calendar window's month grid and handles presses on it. BuildMonthGrid
 * fills g_MonthGrid with the dates of the shown weeks. LayOutCalendarMonth turns those dates into
 * coloured cells, which DrawCalendarMonth and DrawWeekdayHeader paint through PaintCalendarCell.
 * StepCalendarMonth moves g_CalendarDate and rebuilds the grid before drawing it.
 * SelectCalendarCell repaints the grid, then either clears the selection or shows the day type and
 * shifts of a weekday column or a date and fills the calculator's start boxes. The selection is
 * held in g_CalendarDaySelected, g_CalendarSelColumn and g_CalendarSelRow.
 */
#include "calendarwindows/CalendarMonth.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendarwindows/CalendarWindow.h"
#include "calendarwindows/DayTypes.h"
#include "calendar/TimeTexts.h"
#include "windowmodels/Forms.h"
#include "platform/Services.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Index 0 is empty, so the columns 1 (Sunday) to 7 index the headings directly.
constexpr const char* kWeekdayHeadings[8] = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr double kTextIndent = 20;          // a day number starts this far into its cell
constexpr int kSelectionFrameWidth = 2;     // pixels

// How far the buttons may move the shown date from today, in days.
constexpr double kEarliestDaysBack = 21360;
constexpr double kLatestDaysAhead = 18250;

// Cells are 1-based: column 3 starts at 200, and row 2, the first week, starts at top 100.
double CellLeft(int column) { return (column - 1) * kCalendarCellSize; }
double CellTop(int row) { return (row - 1) * kCalendarCellSize; }

int MonthOf(double date)
{
    int year = 0, month = 0, day = 0;
    DateParts(date, year, month, day);
    return month;
}

int DayOfMonth(double date)
{
    int year = 0, month = 0, day = 0;
    DateParts(date, year, month, day);
    return day;
}

// The fill of a day: its weekday's kind, then a holiday, then a custom day (a
// custom day wins over a holiday).
int16_t DayFill(double date, int column)
{
    int16_t fill = kColourWhite;
    const WeekdayRecord& weekday = g_WeekdayCalendar[column];
    // A weekday that is not worked normally is light yellow when PartDayFlag is -1 and light cyan
    // otherwise. These are the same colours as a custom day and a holiday.
    if (weekday.NonWorkingFlag == -1) fill = weekday.PartDayFlag == -1 ? kColourLightYellow : kColourLightCyan;
    // A date of 0 is an empty cell; it keeps only its weekday's fill.
    if (date != 0) {
        int16_t index = 0;
        if (IsHoliday(date)) fill = kColourLightCyan;
        if (IsCustomDay(date, index)) fill = kColourLightYellow;
    }
    return fill;
}

CalendarCell DayCell(double date, int column, int shownMonth)
{
    CalendarCell cell;
    cell.text = date != 0 ? StrInt(DayOfMonth(date)) : "";
    // Days of the neighbouring months that fill the first and last weeks are grey.
    cell.textColour = date != 0 && MonthOf(date) == shownMonth ? kColourBlack : kColourGrey;
    cell.fill = DayFill(date, column);
    return cell;
}

// The calculator's start boxes follow the selection (Text1, Text2, Label7). The
// result time of an earlier sum is cleared so that it never stands beside the new date.
void SetCalculatorStart(const std::string& date, const std::string& duration)
{
    FormState& form = Form(kCalendarForm);
    form[kCalculatorStartDate].text = date;
    form[kCalculatorDuration].text = duration;
    form[kCalculatorResultDate].caption = date;
    form[kCalculatorResultTime].caption = "";
}

void SelectWeekdayColumn(int column)
{
    // The frame covers the whole column below the heading: from top 100, six rows high (600).
    PaintSelectionFrame(MonthGridSurface(), CellLeft(column), kCalendarCellSize, kCalendarCellSize,
                        6 * kCalendarCellSize);
    // The standard shifts are shown first, so a custom weekday's shifts replace them and a
    // non-working weekday disables them.
    ShowStandardDayShifts();
    EnableShiftBoxes();
    switch (WeekdayKind(column)) {
    case DayKind::Custom:
        MarkDayType(DayKind::Custom);
        EnableShiftBoxes();
        LoadWeekdayShifts(static_cast<int16_t>(column));
        break;
    case DayKind::NonWorking:
        MarkDayType(DayKind::NonWorking);
        DisableShiftBoxes();
        break;
    case DayKind::Standard:
        MarkDayType(DayKind::Standard);
        ShowStandardDayShifts();
        EnableShiftBoxes();
        break;
    }
    SetCalculatorStart("", "0");
}

// Shows the kind of a date and the shifts that apply to it; the calculator
// starts at the date's first working quarter hour.
void SelectMonthDay(int column, int row)
{
    PaintSelectionFrame(MonthGridSurface(), CellLeft(column), CellTop(row), kCalendarCellSize, kCalendarCellSize);
    // Row 2 is week 1, so row - 1 gives the week.
    const double date = g_MonthGrid[row - 1][column];
    if (date == 0) return;   // an empty cell stays selected without a marker
    ShowStandardDayShifts();
    EnableShiftBoxes();
    switch (WeekdayKind(column)) {
    case DayKind::Custom:
        MarkDayType(DayKind::Custom);
        LoadWeekdayShifts(static_cast<int16_t>(column));
        EnableShiftBoxes();
        break;
    case DayKind::NonWorking:
        MarkDayType(DayKind::NonWorking);
        DisableShiftBoxes();
        break;
    case DayKind::Standard: MarkDayType(DayKind::Standard); break;
    }
    // The holiday check runs before the custom-day check, so a custom day wins, as in DayFill.
    int16_t index = 0;
    if (IsHoliday(date)) {
        MarkDayType(DayKind::NonWorking);
        DisableShiftBoxes();
    }
    if (IsCustomDay(date, index)) {
        MarkDayType(DayKind::Custom);
        EnableShiftBoxes();
        LoadCustomDayShifts(index);
    }
    SetCalculatorStart(ShortDateText(date), "0");
    FormState& form = Form(kCalendarForm);
    // Slot 0 is the date's first working quarter hour. When the text comes back "Error", the
    // result time stays empty, as SetCalculatorStart left it.
    form[kCalculatorStartTime].text = WorkSlotToTimeText(0, date, 0, 0);
    // With the duration at 0 the result is the start itself.
    if (form[kCalculatorStartTime].text != "Error")
        form[kCalculatorResultTime].caption = form[kCalculatorStartTime].text;
}

// The grid cell of a press; a press on the right or bottom edge (700) is in the last cell.
int CellIndexAt(double position)
{
    // For example, 250 gives floor(2.5) + 1 = 3, 700 gives 8, which is clamped to 7, and a
    // negative position gives 1.
    return std::clamp(static_cast<int>(std::floor(position / kCalendarCellSize)) + 1, 1, 7);
}

}  // namespace

void BuildMonthGrid(double date)
{
    // The grid is cleared first, so weeks after the last Saturday stay 0 and draw as empty cells.
    g_MonthGrid = MonthGridTable{};
    int year = 0, month = 0, day = 0;
    DateParts(DateOnly(date), year, month, day);
    double current = DateSerial(year, month, 1);
    while (Weekday(current) != 1) current -= 1;
    // This is the day before the 1st of the next month, that is, the month's last day.
    double lastSaturday = DateSerial(year, month + 1, 1) - 1;
    while (Weekday(lastSaturday) != 7) lastSaturday += 1;
    // The inner loop stops after lastSaturday. A 31-day month that starts on a Saturday spans
    // exactly 42 days, which fills all six weeks.
    for (int week = 1; week <= 6; ++week)
        for (int weekday = 1; weekday <= 7 && current <= lastSaturday; ++weekday) g_MonthGrid[week][weekday] = current++;
}

MonthPicture LayOutCalendarMonth(double date)
{
    MonthPicture picture;
    picture.title = FormatChartDate(date, "MMM YYYY");
    const int shownMonth = MonthOf(date);
    for (int week = 1; week <= 6; ++week)
        for (int column = 1; column <= 7; ++column)
            picture.cells[week][column] = DayCell(g_MonthGrid[week][column], column, shownMonth);
    return picture;
}

CalendarCell WeekdayHeaderCell(int column)
{
    return CalendarCell{kWeekdayHeadings[column], kColourLightGrey, kColourBlack, kColourBlue};
}

void PaintCalendarCell(Surface& surface, int column, int row, const CalendarCell& cell)
{
    const double left = CellLeft(column), top = CellTop(row);
    const double right = left + kCalendarCellSize, bottom = top + kCalendarCellSize;
    // The fill is drawn first, so the frame lies on top of it.
    surface.Line(left, top, right, bottom, QBColor(cell.fill), LineKind::FilledBox);
    surface.Line(left, top, right, bottom, QBColor(cell.frame), LineKind::Box);
    surface.foreColor = QBColor(cell.textColour);
    // The text starts 20 units into the cell, level with its top edge.
    surface.currentX = left + kTextIndent;
    surface.currentY = top;
    surface.Print(cell.text);
}

void PaintSelectionFrame(Surface& surface, double left, double top, double width, double height)
{
    surface.drawWidth = kSelectionFrameWidth;
    surface.Line(left, top, left + width, top + height, QBColor(kColourRed), LineKind::Box);
    // The width is restored so that later cell frames draw one pixel wide.
    surface.drawWidth = 1;
}

Surface& MonthGridSurface()
{
    Surface& surface = CurrentServices().ControlSurface(kCalendarForm, kMonthGridBox);
    // The scale is set on every call, so coordinates stay 700 by 700 whatever size the current
    // mode gave the box.
    surface.Scale(0, 0, kCalendarGridSize, kCalendarGridSize);
    return surface;
}

void DrawCalendarMonth(double date)
{
    const MonthPicture picture = LayOutCalendarMonth(date);
    Form(kCalendarForm)[kMonthTitle].caption = picture.title;
    Surface& surface = MonthGridSurface();
    for (int week = 1; week <= 6; ++week)
        for (int column = 1; column <= 7; ++column) PaintCalendarCell(surface, column, week + 1, picture.cells[week][column]);
}

void DrawWeekdayHeader()
{
    Surface& surface = MonthGridSurface();
    for (int column = 1; column <= 7; ++column) PaintCalendarCell(surface, column, 1, WeekdayHeaderCell(column));
}

void DrawCalendarCell(int16_t column, int16_t row, const std::string& text, int16_t fill, int16_t frame,
                      int16_t textColour)
{
    PaintCalendarCell(MonthGridSurface(), column, row, CalendarCell{text, fill, frame, textColour});
}

void RedrawCalendarGrid()
{
    DrawCalendarMonth(g_CalendarDate);
    DrawWeekdayHeader();
}

void HighlightCalendarDate(double date)
{
    for (int week = 1; week <= 6; ++week) {
        for (int column = 1; column <= 7; ++column) {
            if (g_MonthGrid[week][column] != date) continue;
            // week * kCalendarCellSize equals CellTop(week + 1), the row in which this week is
            // drawn.
            PaintSelectionFrame(MonthGridSurface(), CellLeft(column), week * kCalendarCellSize, kCalendarCellSize,
                                kCalendarCellSize);
            g_CalendarSelColumn = static_cast<int16_t>(column);
            // The row is stored in SelectCalendarCell's numbering, with the heading row as 1.
            g_CalendarSelRow = static_cast<int16_t>(week + 1);
            return;
        }
    }
    // When no cell holds the date, only the flag is cleared; the stored column and row keep their
    // old values.
    g_CalendarDaySelected = 0;
}

void StepCalendarMonth(int16_t index)
{
    g_CalendarDaySelected = 0;
    HideDayTypeMarkers();
    const double today = Today();
    const int day = DayOfMonth(g_CalendarDate);
    // The 28- and 35-day steps always land in the neighbouring month.
    switch (index) {
    case 0:
        // The limit is checked before the step, so the date can end up one step beyond it.
        if (g_CalendarDate > today - kEarliestDaysBack) g_CalendarDate -= 365;
        break;
    case 1:
        // Stepping back 28 days from day 28 or later could stay in the same month; 35 days cannot.
        // For example, March 31 - 28 is March 3, but March 31 - 35 is February 24.
        if (g_CalendarDate > today - kEarliestDaysBack) g_CalendarDate -= day < 28 ? 28 : 35;
        break;
    case 2:
        // Likewise, January 1 + 28 is January 29, but January 1 + 35 is February 5.
        if (g_CalendarDate < today + kLatestDaysAhead) g_CalendarDate += day > 7 ? 28 : 35;
        break;
    case 3:
        if (g_CalendarDate < today + kLatestDaysAhead) g_CalendarDate += 365;
        break;
    default: break;
    }
    DrawWeekdayHeader();
    // The grid must be rebuilt before DrawCalendarMonth reads it.
    BuildMonthGrid(g_CalendarDate);
    DrawCalendarMonth(g_CalendarDate);
    SetCalculatorStart("", "");
}

void SelectCalendarCell(double x, double y)
{
    const int column = CellIndexAt(x), row = CellIndexAt(y);
    DrawWeekdayHeader();
    // This repaint erases any earlier selection frame before a new one is drawn.
    DrawCalendarMonth(g_CalendarDate);
    HideDayTypeMarkers();
    // A second press on the selected cell only deselects it; the frame is already gone after the
    // repaint.
    if (g_CalendarDaySelected == -1 && column == g_CalendarSelColumn && row == g_CalendarSelRow) {
        g_CalendarDaySelected = 0;
        return;
    }
    g_CalendarDaySelected = -1;
    g_CalendarSelColumn = static_cast<int16_t>(column);
    g_CalendarSelRow = static_cast<int16_t>(row);
    // Row 1 holds the headings, so a press there selects the whole weekday column.
    if (row == 1) SelectWeekdayColumn(column);
    else SelectMonthDay(column, row);
}

}  // namespace tw
