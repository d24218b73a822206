/*
 * Tests the calendar window's month view. BuildMonthGrid fills the six-by-seven g_MonthGrid with
 * date serials around a given date, and LayOutCalendarMonth turns that grid into coloured cells by
 * day kind. The cell painter then draws them onto a recording surface. Pressing days, headings,
 * grid edges and month buttons changes the selection globals, the day-kind markers, the shift
 * boxes and the calculator controls. Grid tests call the builders directly under CalendarTest;
 * window tests run under CalendarWindowTest, whose window is already open on January 2024 with the
 * main window as caller.
 */
#include "CalendarWindowTestSupport.h"

#include "calendar/TimeTexts.h"
#include "platform/RecordingSurface.h"
#include "app/WindowNames.h"
#include "store/Workspace.h"
#include "calendarwindows/CalendarWindow.h"

#include <algorithm>
#include <cmath>

namespace tw::test {
namespace {

// Returns the last 1-based week whose Sunday cell is non-zero, empty cells being 0. February 2009
// begins on a Sunday and fills weeks 1 to 4, so this gives 4.
int FilledWeeks()
{
    int weeks = 0;
    for (int week = 1; week <= 6; ++week)
        if (g_MonthGrid[week][1] != 0) weeks = week;
    return weeks;
}

// Takes the maximum over all 42 cells. Empty cells hold 0, so they never beat a real date serial
// and the result is the grid's latest shown day.
double LastFilledCell()
{
    double last = 0;
    for (int week = 1; week <= 6; ++week)
        for (int column = 1; column <= 7; ++column) last = std::max(last, g_MonthGrid[week][column]);
    return last;
}

TEST_F(CalendarTest, MonthGridRunsFromSundayToTheSaturdayAfterTheMonth)
{
    struct {
        const char* name;
        double date;
        double first, last;
        int weeks;
    } const cases[] = {
        {"FebruaryStartingOnSundayFillsFourWeeks", DateSerial(2009, 2, 17), DateSerial(2009, 2, 1),
         DateSerial(2009, 2, 28), 4},
        {"AugustStartingOnSaturdayFillsSixWeeks", DateSerial(2009, 8, 31), DateSerial(2009, 7, 26),
         DateSerial(2009, 9, 5), 6},
        {"JanuaryOf2024FillsFiveWeeks", DateSerial(2024, 1, 1), DateSerial(2023, 12, 31), DateSerial(2024, 2, 3), 5},
        {"FractionOfADayIsIgnored", DateSerial(2009, 2, 28) + 0.75, DateSerial(2009, 2, 1), DateSerial(2009, 2, 28), 4},
    };
    // August 1 2009 is a Saturday, so week 1 starts on Sunday July 26. August 31 is a Monday, so
    // week 6 runs to Saturday September 5. The 0.75 case shows that the time of day does not shift
    // the grid.
    for (const auto& c : cases) {
        g_MonthGrid[6][7] = 1;   // a stale cell from another month must go
        BuildMonthGrid(c.date);
        EXPECT_EQ(g_MonthGrid[1][1], c.first) << c.name;
        EXPECT_EQ(LastFilledCell(), c.last) << c.name;
        EXPECT_EQ(FilledWeeks(), c.weeks) << c.name;
        // Rows past the filled weeks must all be zero, which also proves the stale [6][7] cell was
        // cleared.
        for (int week = c.weeks + 1; week <= 6; ++week)
            for (int column = 1; column <= 7; ++column) EXPECT_EQ(g_MonthGrid[week][column], 0) << c.name;
    }
}

// January 2024: Saturday 6 is a weekend day, Wednesday 10 a holiday, Saturday 13 a
// custom working day that is also a holiday, and every Friday a custom weekday.
TEST_F(CalendarTest, MonthPictureColoursDaysByTheirKind)
{
    AddHoliday(DateSerial(2024, 1, 10));
    AddHoliday(DateSerial(2024, 1, 13));
    AddCustomWorkDay(DateSerial(2024, 1, 13), Shifts(36, 51));
    // Weekday 6 matches grid column 6 (Friday), so the whole Friday column is filled as custom,
    // even for February days and empty cells.
    MakePartDay(6, Shifts(32, 47));
    BuildMonthGrid(kMonday);
    const MonthPicture picture = LayOutCalendarMonth(kMonday);
    EXPECT_EQ(picture.title, "Jan  2024");
    struct {
        const char* name;
        int week, column;
        const char* text;
        int16_t fill, textColour;
    } const cells[] = {
        {"DecemberDayInGrey", 1, 1, " 31", kColourLightCyan, kColourGrey},
        {"StandardMonday", 1, 2, " 1", kColourWhite, kColourBlack},
        {"WeekendSaturday", 1, 7, " 6", kColourLightCyan, kColourBlack},
        {"HolidayWednesday", 2, 4, " 10", kColourLightCyan, kColourBlack},
        {"CustomDayWinsOverHoliday", 2, 7, " 13", kColourLightYellow, kColourBlack},
        {"CustomWeekdayFriday", 3, 6, " 19", kColourLightYellow, kColourBlack},
        {"FebruaryDayInGrey", 5, 6, " 2", kColourLightYellow, kColourGrey},
        {"EmptyCellTakesItsWeekday", 6, 6, "", kColourLightYellow, kColourGrey},
        {"EmptyStandardCell", 6, 3, "", kColourWhite, kColourGrey},
    };
    // Days outside the month and empty cells take grey text but keep their weekday's fill; every
    // cell is framed in black.
    for (const auto& c : cells) {
        const CalendarCell& cell = picture.cells[c.week][c.column];
        EXPECT_EQ(cell.text, c.text) << c.name;
        EXPECT_EQ(cell.fill, c.fill) << c.name;
        EXPECT_EQ(cell.textColour, c.textColour) << c.name;
        EXPECT_EQ(cell.frame, kColourBlack) << c.name;
    }
}

// A 700 x 700 pixel surface scaled 700 x 700: one unit is one pixel.
TEST_F(CalendarTest, CellPainterFillsFramesAndPrintsInsideTheCell)
{
    RecordingSurface surface(700, 700);
    surface.Scale(0, 0, 700, 700);
    // With 100-unit cells and a 1-based column and row, column 3 and row 2 land at x (3−1)×100 =
    // 200 and y (2−1)×100 = 100. The text starts 20 units in from the cell's left edge.
    PaintCalendarCell(surface, 3, 2, CalendarCell{" 9", kColourLightYellow, kColourBlack, kColourGrey});
    PaintSelectionFrame(surface, 200, 100, 100, 100);
    // The calls come in order: fill, frame, text, then the selection frame drawn two wide.
    // Afterwards the surface's draw width is back to 1.
    ASSERT_EQ(surface.calls.size(), 4u);
    EXPECT_EQ(surface.calls[0], "rect 200,100-300,200 00FFFF fill 00FFFF");
    EXPECT_EQ(surface.calls[1], "rect 200,100-300,200 000000");
    EXPECT_EQ(surface.calls[2].rfind("text 220,100 ' 9' ", 0), 0u) << surface.calls[2];
    EXPECT_EQ(surface.calls[2].substr(surface.calls[2].size() - 6), "808080");
    EXPECT_EQ(surface.calls[3], "rect 200,100-300,200 000080 w2");
    EXPECT_EQ(surface.drawWidth, 1) << "only the selection frame is drawn wider";
}

TEST_F(CalendarWindowTest, OpeningShowsTheMonthOfTheDefaultStartWithNothingSelected)
{
    const FormState& form = Form(kCalendarForm);
    EXPECT_TRUE(form.visible);
    EXPECT_EQ(form.caption, "Project Working Calendar");
    EXPECT_EQ(Control(kMonthTitle).caption, "Jan  2024");
    EXPECT_EQ(g_CalendarDaySelected, 0);
    EXPECT_EQ(g_CallerForm, kMainCaller);
    EXPECT_FALSE(Form(kMainForm).enabled);
    // The forward button sits flush against the right edge of the month title.
    EXPECT_EQ(Control(kMonthForwardButton).left, Control(kMonthTitle).left + Control(kMonthTitle).width);
    for (int i : {0, 3, 6, 9}) EXPECT_TRUE(Control(ControlName("Text4", i)).enabled) << i;
    EXPECT_EQ(Box(0), "08:00 AM");
    EXPECT_EQ(Box(4), "05:00 PM");
    // 49 text calls are made: 7 weekday headings plus all 42 week cells, empty ones included.
    const auto& calls = services->surfaces["F_Calendar.Picture2"]->calls;
    const auto texts = std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("text", 0) == 0; });
    EXPECT_EQ(texts, 7 + 42) << "the heading row and six week rows";
}

// Opening the window reads the saved file again, so a holiday removed only in memory returns. The
// active shift box is reset to -1.
TEST_F(CalendarWindowTest, OpeningReadsTheCalendarFileAgain)
{
    AddHoliday(kMonday);
    SaveCalendarFile();
    RemoveHoliday(kMonday);
    OpenCalendarWindow(kMainForm);
    EXPECT_TRUE(IsHoliday(kMonday));
    EXPECT_EQ(g_ActiveShiftBox, -1);
}

TEST_F(CalendarWindowTest, MonthButtonsStepByMonthAndYearWithinTheirLimits)
{
    const double today = Today();
    struct {
        const char* name;
        double from;
        int button;
        double to;
    } const cases[] = {
        {"BackFromTheLastDaysOfAMonthTakes35Days", DateSerial(2009, 3, 31), 1, DateSerial(2009, 2, 24)},
        {"BackFromTheFirstDaysTakes28", DateSerial(2009, 3, 1), 1, DateSerial(2009, 2, 1)},
        {"ForwardFromTheFirstWeekTakes35Days", DateSerial(2009, 1, 7), 2, DateSerial(2009, 2, 11)},
        {"ForwardLaterTakes28", DateSerial(2009, 1, 8), 2, DateSerial(2009, 2, 5)},
        {"YearBack", DateSerial(2009, 1, 8), 0, DateSerial(2008, 1, 9)},
        {"YearForward", DateSerial(2009, 1, 8), 3, DateSerial(2010, 1, 8)},
        {"NoYearBackAtTheEarliestDate", today - 21360, 0, today - 21360},
        {"NoMonthBackAtTheEarliestDate", today - 21360, 1, today - 21360},
        {"YearBackJustInsideTheLimit", today - 21359, 0, today - 21359 - 365},
        {"NoYearForwardAtTheLatestDate", today + 18250, 3, today + 18250},
        {"NoMonthForwardAtTheLatestDate", today + 18250, 2, today + 18250},
    };
    // Buttons 0 to 3 are year back, month back, month forward and year forward. A month step is 28
    // or 35 days by the starting day: March 31 2009 minus 35 gives February 24, and January 8 plus
    // 28 gives February 5. A year back from January 8 2009 takes 365 days and lands on January 9
    // 2008. At the day limits the date does not move. One day inside the back limit, a year step
    // still moves the full 365 days.
    for (const auto& c : cases) {
        g_CalendarDate = c.from;
        // A day is selected and a calculator start date is typed first, so the test can check that
        // each step clears both.
        PressDate(g_MonthGrid[2][2]);
        Control(kCalculatorStartDate).text = "1/2/2024";
        Click(ControlName(kMonthStepButton, c.button));
        EXPECT_EQ(g_CalendarDate, c.to) << c.name;
        EXPECT_EQ(g_CalendarDaySelected, 0) << c.name;
        EXPECT_FALSE(Marked(DayKind::Standard)) << c.name;
        EXPECT_EQ(Control(kCalculatorStartDate).text, "") << c.name;
        EXPECT_EQ(Control(kMonthTitle).caption, FormatChartDate(c.to, "MMM YYYY")) << c.name;
        // A non-zero Saturday cell in week 1 shows that the grid was rebuilt for the new date.
        EXPECT_NE(g_MonthGrid[1][7], 0) << c.name << ": the grid follows the date";
    }
}

TEST_F(CalendarWindowTest, PressingADayShowsItsKindAndStartsTheCalculatorThere)
{
    AddCustomWorkDay(DateSerial(2024, 1, 13), Shifts(36, 51));
    AddHoliday(DateSerial(2024, 1, 17));
    MakePartDay(6, Shifts(32, 47));
    struct {
        const char* name;
        double date;
        DayKind kind;
        bool boxesEnabled;
        const char* selectedFrom;
        const char* startTime;
    } const cases[] = {
        {"StandardTuesday", DateSerial(2024, 1, 9), DayKind::Standard, true, "08:00 AM", "08:00 AM"},
        {"WeekendSunday", DateSerial(2024, 1, 7), DayKind::NonWorking, false, "", "Error"},
        {"HolidayWednesday", DateSerial(2024, 1, 17), DayKind::NonWorking, false, "", "Error"},
        {"CustomSaturday", DateSerial(2024, 1, 13), DayKind::Custom, true, "start 36", "09:00 AM"},
        {"DayOfACustomWeekday", DateSerial(2024, 1, 19), DayKind::Custom, true, "start 32", "08:00 AM"},
    };
    // Weekend days and holidays show as non-working, with their boxes and Command3(2) disabled and
    // the calculator start time "Error". Custom days start at their first slot: slot 36 shows
    // 09:00 AM and slot 32 shows 08:00 AM.
    for (const auto& c : cases) {
        PressDate(c.date);
        EXPECT_EQ(g_CalendarDaySelected, -1) << c.name;
        for (DayKind kind : {DayKind::Standard, DayKind::Custom, DayKind::NonWorking})
            EXPECT_EQ(Marked(kind), kind == c.kind) << c.name;
        EXPECT_EQ(Control("Text4(6)").enabled, c.boxesEnabled) << c.name;
        EXPECT_EQ(Control("Command3(2)").enabled, c.boxesEnabled) << c.name;
        EXPECT_EQ(Box(6), c.selectedFrom) << c.name;
        EXPECT_EQ(Control(kCalculatorStartDate).text, ShortDateText(c.date)) << c.name;
        EXPECT_EQ(Control(kCalculatorResultDate).caption, ShortDateText(c.date)) << c.name;
        EXPECT_EQ(Control(kCalculatorStartTime).text, c.startTime) << c.name;
        EXPECT_EQ(Control(kCalculatorDuration).text, "0") << c.name;
    }
}

TEST_F(CalendarWindowTest, NewCalculatorStartLeavesNoEarlierResultTime)
{
    // A result of an earlier sum must not stand beside the new start date.
    struct {
        const char* name;
        void (*select)();
        const char* resultTime;
    } const cases[] = {
        {"WorkingDayShowsItsStartForTheZeroDuration", [] { PressDate(DateSerial(2024, 1, 9)); }, "08:00 AM"},
        {"DayWithoutWorkingTimeShowsNoTime", [] { PressDate(DateSerial(2024, 1, 7)); }, ""},
        {"WeekdayHeading", [] { PressCell(3, 1); }, ""},
        {"AnotherMonth", [] { Click(ControlName(kMonthStepButton, 2)); }, ""},
    };
    // Each case starts from the opening date pressed and an earlier result of 11:00 AM. A zero
    // duration on a working day gives back its start time.
    for (const auto& c : cases) {
        g_CalendarDate = kOpeningDate;
        BuildMonthGrid(g_CalendarDate);
        PressDate(kOpeningDate);
        Control(kCalculatorResultTime).caption = "11:00 AM";
        c.select();
        EXPECT_EQ(Control(kCalculatorResultTime).caption, c.resultTime) << c.name;
    }
}

TEST_F(CalendarWindowTest, PressingAHeadingSelectsTheWholeWeekday)
{
    PressCell(7, 1);
    EXPECT_EQ(g_CalendarSelRow, 1);
    EXPECT_EQ(g_CalendarSelColumn, 7);
    EXPECT_TRUE(Marked(DayKind::NonWorking));
    EXPECT_FALSE(Control("Text4(0)").enabled);
    EXPECT_EQ(Box(0), "") << "a non-working weekday's boxes are emptied";
    EXPECT_EQ(Control(kCalculatorStartDate).text, "");
    EXPECT_EQ(Control(kCalculatorDuration).text, "0");
    const auto& calls = services->surfaces["F_Calendar.Picture2"]->calls;
    // Picture width in pixels divided by the grid size gives pixels per unit. The frame of column
    // 7 begins 600 units in, after six 100-unit columns.
    const double pixelsPerUnit = static_cast<double>(3800 / kTwipsPerPixel) / kCalendarGridSize;
    const std::string frame = "rect " + std::to_string(std::lround(600 * pixelsPerUnit));
    EXPECT_EQ(calls.back().rfind(frame, 0), 0u) << calls.back();
    EXPECT_EQ(calls.back().substr(calls.back().size() - 9), "000080 w2") << "the column is framed in red";
}

TEST_F(CalendarWindowTest, HighlightSelectsTheCellOfADateOfTheShownWeeks)
{
    struct {
        const char* name;
        double date;
        int16_t selected, column, row;
    } const cases[] = {
        {"DayOfTheMonth", DateSerial(2024, 1, 17), -1, 4, 4},
        {"DecemberDayOfTheFirstWeek", DateSerial(2023, 12, 31), -1, 1, 2},
        {"DayOfAnotherMonth", DateSerial(2024, 3, 5), 0, 1, 1},
    };
    // Selection row 1 is the weekday heading, so week w sits in row w+1. January 17 is in week 3,
    // giving row 4 and column 4. A date not shown clears the selection but leaves the column and
    // row as they were.
    for (const auto& c : cases) {
        g_CalendarDaySelected = -1;
        g_CalendarSelColumn = g_CalendarSelRow = 1;
        HighlightCalendarDate(c.date);
        EXPECT_EQ(g_CalendarDaySelected, c.selected) << c.name;
        EXPECT_EQ(g_CalendarSelColumn, c.column) << c.name;
        EXPECT_EQ(g_CalendarSelRow, c.row) << c.name;
    }
}

TEST_F(CalendarWindowTest, PressingTheSelectedCellAgainClearsTheSelection)
{
    // Column 3, row 3 is Tuesday of week 2, January 9. A second press of it clears the selection
    // but not the calculator's start.
    PressCell(3, 3);
    PressCell(3, 3);
    EXPECT_EQ(g_CalendarDaySelected, 0);
    EXPECT_FALSE(Marked(DayKind::Standard));
    EXPECT_EQ(Control(kCalculatorStartDate).text, ShortDateText(DateSerial(2024, 1, 9))) << "the calculator keeps its start";
    PressCell(3, 3);
    EXPECT_EQ(g_CalendarDaySelected, -1);
}

TEST_F(CalendarWindowTest, PressOnTheFarEdgesSelectsTheLastColumnAndRow)
{
    struct {
        const char* name;
        double x, y;
        int column, row;
    } const cases[] = {
        {"RightEdge", 700, 150, 7, 2},
        {"BottomEdge", 150, 700, 2, 7},
        {"Corner", 700, 700, 7, 7},
        {"LeftOfTheGrid", -3, 150, 1, 2},
        {"InsideFirstCell", 99.9, 99.9, 1, 1},
    };
    // Presses are measured in 100-unit cells. An x or y of 700 would fall past the last cell, so
    // it is held to 7. A negative x is held to column 1, and 99.9 still falls in cell 1.
    for (const auto& c : cases) {
        g_CalendarDaySelected = 0;
        ControlEvent press;
        press.kind = EventKind::MouseDown;
        press.x = c.x;
        press.y = c.y;
        FireEvent(kCalendarForm, kMonthGridBox, press);
        EXPECT_EQ(g_CalendarSelColumn, c.column) << c.name;
        EXPECT_EQ(g_CalendarSelRow, c.row) << c.name;
    }
}

TEST_F(CalendarWindowTest, EmptyCellIsSelectedWithoutMarkerAndKeepsTheBoxes)
{
    PressDate(kMonday);
    TypeInto(6, "09:00 AM");
    // Column 2, row 7 is the Monday of week 6, which is empty in January 2024. Selecting it shows
    // no marker and leaves the typed shift untouched.
    PressCell(2, 7);
    EXPECT_EQ(g_CalendarDaySelected, -1);
    for (DayKind kind : {DayKind::Standard, DayKind::Custom, DayKind::NonWorking}) EXPECT_FALSE(Marked(kind));
    EXPECT_EQ(Box(6), "09:00 AM");
}

}  // namespace
}  // namespace tw::test
