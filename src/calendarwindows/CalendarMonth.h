// The month grid of the calendar window: the dates of the shown month, the
// painter that draws it on the picture box Picture2, stepping between months,
// and selecting a day or a whole weekday column. Entry points: BuildMonthGrid,
// DrawCalendarMonth, DrawWeekdayHeader, StepCalendarMonth, SelectCalendarCell.
//
// The picture box has a user scale of 700 by 700: seven columns (Sunday first)
// and seven rows of 100 by 100. Row 1 holds the weekday headings, rows 2 to 7
// weeks 1 to 6 of g_MonthGrid:
//
//     x:  0   100  200  300  400  500  600  700
//     y 0 +Sun-+Mon-+Tue-+Wed-+Thu-+Fri-+Sat-+   row 1, light grey
//     100 | 26 | 27 | .. |    |    |    |  1 |   row 2 = week 1
//     ... |    |    |    |    |    |    |    |
//     600 +----+----+----+----+----+----+----+   row 7 = week 6
//
// Colours are numbers of the 16-colour palette (QBColor).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tw {

class Surface;

constexpr int kCalendarCellSize = 100;   // user units of the grid box
constexpr int kCalendarGridSize = 700;

// Palette numbers of the grid.
enum CalendarColour : int16_t {
    kColourBlack = 0,
    kColourBlue = 1,
    kColourRed = 4,
    kColourLightGrey = 7,
    kColourGrey = 8,
    kColourLightCyan = 11,
    kColourLightYellow = 14,
    kColourWhite = 15,
};

struct CalendarCell {
    std::string text;
    int16_t fill = kColourWhite;
    int16_t frame = kColourBlack;
    int16_t textColour = kColourBlack;
};

// The six week rows of a month as they are drawn: cells[week][weekday], 1-based.
struct MonthPicture {
    std::string title;                                  // "Mar 2009"
    std::array<std::array<CalendarCell, 8>, 7> cells;
};

// g_MonthGrid for the month of the date: from the Sunday on or before the 1st to
// the Saturday on or after the last day; the weeks after it stay empty.
void BuildMonthGrid(double date);
// The week rows of g_MonthGrid coloured by the calendar tables, for the month of the date.
MonthPicture LayOutCalendarMonth(double date);
// The heading cell of a column: "Sun" .. "Sat".
CalendarCell WeekdayHeaderCell(int column);

// Painters over the grid's 700 by 700 scale.
void PaintCalendarCell(Surface& surface, int column, int row, const CalendarCell& cell);
void PaintSelectionFrame(Surface& surface, double left, double top, double width, double height);

// The grid box's surface with its 700 by 700 scale.
Surface& MonthGridSurface();
// The title and the six week rows; covers any selection frame.
void DrawCalendarMonth(double date);
void DrawWeekdayHeader();
void DrawCalendarCell(int16_t column, int16_t row, const std::string& text, int16_t fill, int16_t frame,
                      int16_t textColour);
// DrawCalendarMonth, then DrawWeekdayHeader.
void RedrawCalendarGrid();
// Frames the cell that holds the date and makes it the selected cell; without
// such a cell nothing is selected.
void HighlightCalendarDate(double date);

// The four buttons "<<", "<", ">", ">>" (index 0..3): a year or a month back or forward.
void StepCalendarMonth(int16_t index);
// A press on the grid at (x, y) in its user scale: selects the cell, or clears
// the selection when the selected cell is pressed again.
void SelectCalendarCell(double x, double y);

}  // namespace tw
