/*
 * Checks what the calendar window's Standard, Custom and Non-Working day-type buttons do to a
 * pressed date, a weekday heading or an empty cell, and when they leave the calendar alone and
 * show a note explaining the steps instead. One test runs a table of cases. Each case reopens the
 * default calendar, shapes it, rebuilds the work table, selects, clicks the action, then checks a
 * result predicate, the marker shown and the messages. Other tests check that a change reaches the
 * work table and the grid at once, and that a cleared custom weekday stays empty after saving. The
 * Set-to-Default and 24-hour buttons are also covered.
 */
#include "CalendarWindowTestSupport.h"

#include "calendarwindows/ShiftSchedules.h"
#include "calendar/WorkingTime.h"
#include "app/WindowNames.h"

#include <functional>

namespace tw::test {
namespace {

// January 2024 (see the sketch in CalendarWindowTestSupport.h).
const double kTuesday9 = DateSerial(2024, 1, 9);
const double kWednesday10 = DateSerial(2024, 1, 10);
const double kSunday7 = DateSerial(2024, 1, 7);
const double kFriday12 = DateSerial(2024, 1, 12);

// Puts "\r\n" after every line, the last one included, so an entry of "" adds a bare "\r\n". The
// notes below must match the shown prompt byte for byte, spelling included.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

const std::string kNoteA = Lines({
    "To set a repetitive Non-Working Day ('weekend day') or a repetitive Custom Work Day ",
    "to a 'Standard Working Day', first set all occurances to working as follows;",
    "",
    "1.) Click the day name at the head of the column (Sat, Sun, etc).",
    "2.) Click 'Standard Working Day'.",
    "",
    "Then proceed to set individual days as working or not",
    "by clicking the dates and then clicking 'standard/custom/non- working day'.\"",
});
// The middle part shared by kNoteB and kNoteC. It starts and ends with an empty line, so each note
// gets a blank line on both sides of the numbered steps.
const std::string kSetAllToStandard = Lines({
    "",
    "1.) Click the day name at the head of the column (Sat, Sun, etc).",
    "2.) Click 'Standard Working Day'.",
    "",
    "Then proceed to set individual days as Standard or Custom or Non-Working Day ",
    "by clicking the individual dates and then clicking 'standard/custom/non- working day'.\"",
    "",
});
const std::string kNoteB =
    Lines({"To set ONE occurance of a repetitive Non-Working Day ('weekend day') to be ",
           "a SINGLE 'Custom Working Day', first set all occurances to Standard Working Day as follows;"}) +
    kSetAllToStandard +
    Lines({"To set a ALL occurances of a repetitive Non-Working Day ('weekend day') to be ", "'Custom Working Days';",
           "", "1.) Click the day name at the head of the column (Sat, Sun, etc).", "2.) Click 'Custom Working Day'.",
           ""});
const std::string kNoteC =
    Lines({"To set ONE occurance of a repetitive Custom Working Day to be a ",
           "SINGLE Non-Working Day, first set all occurances to Standard Working Day as follows;"}) +
    kSetAllToStandard +
    Lines({"To set a ALL occurances of a repetitive Custom Working Day to be ", "'Non-Working Days';", "",
           "1.) Click the day name at the head of the column (Sat, Sun, etc).", "2.) Click 'Non-Working Day'.", ""});

// Fills the holiday list to kCalendarListSize with dates from 2030 on. They are far from January
// 2024, so they change no tested day, but any further holiday is refused with a warning.
void FillHolidays()
{
    for (int i = 0; i < kCalendarListSize; ++i) AddHoliday(DateSerial(2030, 1, 1) + i);
}
// Fills the custom-day list the same way, each with slots 32..47, so the next custom day is
// refused.
void FillCustomDays()
{
    for (int i = 0; i < kCalendarListSize; ++i) AddCustomWorkDay(DateSerial(2030, 1, 1) + i, Shifts(32, 47));
}

// What a day-type action leaves: the marker, the dates' kinds and the message.
struct DayTypeCase {
    const char* name;
    // Runs after the window is opened and before RebuildWorkTable, so shapes made here are in the
    // table the action sees.
    std::function<void()> shape;   // the calendar, once the window is open
    // Runs after the rebuild; an empty lambda leaves nothing selected.
    std::function<void()> select;
    DayKind action;
    // Checked after the action; it reads the calendar state, not the window.
    std::function<bool()> result;
    const char* marker;            // "S", "C", "N" or "" for none
    std::string message;           // "title: prompt", or "" for none
};

// Appends the letter of each marked kind in S, C, N order. No mark gives "", and two marks would
// give a two-letter string that fails any single-letter expectation.
std::string ShownMarker()
{
    std::string shown;
    if (Marked(DayKind::Standard)) shown += "S";
    if (Marked(DayKind::Custom)) shown += "C";
    if (Marked(DayKind::NonWorking)) shown += "N";
    return shown;
}

TEST_F(CalendarWindowTest, DayTypeActionsChangeTheSelectedDayOrExplainTheWayRound)
{
    // Non-Working days are holidays and custom days are counted in g_CustomDayCount, so a count of
    // 0 means nothing was added. A standard day holds 32 quarter-hour slots and the custom
    // 9:00–10:00 day (slots 36..39) holds 4.
    const DayTypeCase cases[] = {
        {"StandardOnAHolidayRemovesIt", [] { AddHoliday(kWednesday10); }, [] { PressDate(kWednesday10); },
         DayKind::Standard, [] { return !IsHoliday(kWednesday10) && WorkSlotsInDay(kWednesday10) == 32; }, "S", ""},
        {"StandardOnACustomDayRemovesIt", [] { AddCustomWorkDay(kTuesday9, Shifts(36, 39)); },
         [] { PressDate(kTuesday9); }, DayKind::Standard, [] { return g_CustomDayCount == 0; }, "S", ""},
        {"StandardOnAWeekendDateExplains", [] {}, [] { PressDate(kSunday7); }, DayKind::Standard,
         [] { return IsWeekendDay(kSunday7) == -1; }, "N", "Note: " + kNoteA},
        {"CustomOnAWeekendDateExplains", [] {}, [] { PressDate(kSunday7); }, DayKind::Custom,
         [] { return g_CustomDayCount == 0; }, "N", "Note: " + kNoteB},
        {"NonWorkingOnAWeekendDateIsAlreadySo", [] {}, [] { PressDate(kSunday7); }, DayKind::NonWorking,
         [] { return g_HolidayCount == 0; }, "N", ""},
        {"CustomOnAHolidayTuesdayTakesTheStandardDay", [] { AddHoliday(kTuesday9); }, [] { PressDate(kTuesday9); },
         DayKind::Custom,
         [] {
             // The custom day takes the standard shifts: 32 slots, and the first box of the day
             // column is enabled and shows 08:00 AM.
             return !IsHoliday(kTuesday9) && WorkSlotsInDay(kTuesday9) == 32 && Control("Text4(6)").enabled &&
                    Box(6) == "08:00 AM";
         },
         "C", ""},
        {"CustomOnACustomDayAddsNothing", [] { AddCustomWorkDay(kTuesday9, Shifts(36, 39)); },
         [] { PressDate(kTuesday9); }, DayKind::Custom,
         [] { return g_CustomDayCount == 1 && WorkSlotsInDay(kTuesday9) == 4; }, "C", ""},
        {"NonWorkingOnACustomDayMakesAHoliday", [] { AddCustomWorkDay(kTuesday9, Shifts(36, 39)); },
         [] { PressDate(kTuesday9); }, DayKind::NonWorking,
         [] { return g_CustomDayCount == 0 && IsHoliday(kTuesday9) && !Control("Text4(0)").enabled; }, "N", ""},
        {"NonWorkingOnADayOfACustomWeekdayExplains", [] { MakePartDay(6, Shifts(32, 47)); },
         [] { PressDate(kFriday12); }, DayKind::NonWorking, [] { return g_HolidayCount == 0; }, "C",
         "Note: " + kNoteC},
        {"NonWorkingWithTheHolidayListFull", [] { FillHolidays(); }, [] { PressDate(kTuesday9); },
         DayKind::NonWorking, [] { return !IsHoliday(kTuesday9); }, "S", "Warning: Cannot Add More Holidays"},
        {"CustomWithTheCustomDayListFull", [] { FillCustomDays(); }, [] { PressDate(kTuesday9); }, DayKind::Custom,
         [] { return WorkSlotsInDay(kTuesday9) == 32; }, "S", "Warning: Cannot Add More Custom Days"},
        {"StandardHeadingMakesEverySaturdayWork", [] {}, [] { PressCell(7, 1); }, DayKind::Standard,
         [] { return WorkSlotsInDay(DateSerial(2024, 1, 13)) == 32 && !Control("Text4(0)").enabled; }, "S", ""},
        {"CustomHeadingGivesTheWeekdayTheStandardShifts", [] {}, [] { PressCell(7, 1); }, DayKind::Custom,
         [] { return WeekdayKind(7) == DayKind::Custom && WeekdayWorkSlots(7) == 32; }, "C", ""},
        {"NonWorkingHeadingOfTheLastStandardWeekdayIsRefused",
         [] {
             // Marks weekdays 2..5 non-working, which leaves weekday 6 as the only standard
             // weekday that the refused heading action would remove.
             for (int d = 2; d <= 5; ++d) g_WeekdayCalendar[d].NonWorkingFlag = -1;
         },
         [] { PressCell(6, 1); }, DayKind::NonWorking, [] { return WeekdayKind(6) == DayKind::Standard; }, "S", ""},
        {"CustomHeadingOfTheLastStandardWeekdayIsRefused",
         [] {
             for (int d = 2; d <= 5; ++d) g_WeekdayCalendar[d].NonWorkingFlag = -1;
         },
         [] { PressCell(6, 1); }, DayKind::Custom, [] { return WeekdayKind(6) == DayKind::Standard; }, "S", ""},
        {"NothingSelectedChangesNothing", [] {}, [] {}, DayKind::NonWorking, [] { return g_HolidayCount == 0; }, "",
         ""},
        {"StandardOnAnEmptyCellOnlyMarks", [] {}, [] { PressCell(3, 7); }, DayKind::Standard,
         [] { return g_HolidayCount == 0 && g_CustomDayCount == 0; }, "S", ""},
        {"CustomOnAnEmptyWeekendCellExplains", [] {}, [] { PressCell(7, 7); }, DayKind::Custom,
         [] { return g_CustomDayCount == 0; }, "", "Note: " + kNoteB},
    };
    for (const DayTypeCase& c : cases) {
        // Each case clicks Command2(3) before reopening, so no case starts from the calendar of
        // the one before.
        Click("Command2(3)");
        OpenCalendarWindow(kMainForm);   // the default calendar again, nothing selected
        c.shape();
        RebuildWorkTable();
        c.select();
        // Drops messages from the set-up so only the action's messages are compared.
        TakeMessages();
        ClickDayType(c.action);
        EXPECT_TRUE(c.result()) << c.name;
        EXPECT_EQ(ShownMarker(), c.marker) << c.name;
        const std::vector<std::string> shown = TakeMessages();
        // An empty expectation needs no message at all; otherwise exactly one message, equal to
        // the expected one.
        if (c.message.empty()) EXPECT_TRUE(shown.empty()) << c.name;
        else EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.name;
    }
}

TEST_F(CalendarWindowTest, DayTypeChangeReachesTheWorkTableAndTheGridAtOnce)
{
    // Makes Wednesday 10 a holiday through the window, with no RebuildWorkTable call before the
    // checks.
    PressDate(kWednesday10);
    ClickDayType(DayKind::NonWorking);
    int16_t endSlot = 0, error = 0;
    // Two days of work from Tuesday morning skip the new holiday.
    EXPECT_EQ(AddWorkSlots(kTuesday9, 0, 2, 0, endSlot, error), DateSerial(2024, 1, 11));
    // The month layout is built fresh from g_CalendarDate, and cell [2][4] must already carry the
    // light cyan fill.
    EXPECT_EQ(LayOutCalendarMonth(g_CalendarDate).cells[2][4].fill, kColourLightCyan);
    // -1 is this code's true value.
    EXPECT_EQ(g_CalendarDaySelected, -1) << "the cell stays selected";
}

// Clearing a custom weekday's shifts leaves it without working time, in memory
// and after the calendar file is read back.
TEST_F(CalendarWindowTest, ClearedCustomWeekdayCountsNoTimeBeforeAndAfterSaving)
{
    // Column 7, row 1 is a weekday heading; making it Custom turns that weekday into a custom
    // weekday.
    PressCell(7, 1);
    ClickDayType(DayKind::Custom);
    PressCell(7, 1);   // again: nothing selected
    PressCell(7, 1);   // the custom weekday's boxes are enabled
    ASSERT_TRUE(Control("Command3(2)").enabled);
    // Command3(2) empties the day column's boxes; the second Custom click then stores the empty
    // shifts.
    Click("Command3(2)");
    ClickDayType(DayKind::Custom);
    EXPECT_EQ(WeekdayWorkSlots(7), 0);
    SaveCalendarFile();
    // Reloads the tables from the saved file, so the checks below read what was written, not what
    // was in memory.
    InitializeCalendarTables();
    EXPECT_EQ(WeekdayWorkSlots(7), 0);
    EXPECT_EQ(WeekdayKind(7), DayKind::Custom);
}

TEST_F(CalendarWindowTest, SetToDefaultMakesTheSelectedCustomDayStandard)
{
    AddCustomWorkDay(kTuesday9, Shifts(36, 39));
    PressDate(kTuesday9);
    // Command3(1) sets the selected day back to default. The custom entry is removed, and the day
    // shows the standard start in its first box.
    Click("Command3(1)");
    EXPECT_EQ(g_CustomDayCount, 0);
    EXPECT_TRUE(Marked(DayKind::Standard));
    EXPECT_EQ(Box(6), "08:00 AM");
}

TEST_F(CalendarWindowTest, TwentyFourHourButtonMakesTheSelectedDateCustom)
{
    PressDate(kTuesday9);
    // Command3(4) makes the day run 12:00 AM to 12:00 AM: 24 hours × 4 quarter hours = 96 slots,
    // and boxes 6 and 9 (the first shift's start and end) both read 12:00 AM.
    Click("Command3(4)");
    EXPECT_TRUE(Marked(DayKind::Custom));
    EXPECT_EQ(WorkSlotsInDay(kTuesday9), 96);
    EXPECT_EQ(Box(6), "12:00 AM");
    EXPECT_EQ(Box(9), "12:00 AM");
}

}  // namespace
}  // namespace tw::test
