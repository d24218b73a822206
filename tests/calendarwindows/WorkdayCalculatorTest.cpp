/*
 * Tests the workday calculator window, which adds a working duration to a start date and time.
 * Each case fills the start date, start time and duration boxes, then sends an Enter key-up to one
 * box. It then checks the result captions, how the start time and duration boxes were rewritten,
 * and which error message appeared. Work runs Monday to Friday from 8 to 12 and from 1 to 5, so
 * one day is eight working hours.
 */
#include "CalendarWindowTestSupport.h"

#include "app/Options.h"
#include "calendarwindows/WorkdayCalculator.h"

namespace tw::test {
namespace {

// Shown for any duration that is refused: a non-number, a negative value or one too large.
const std::string kDurationFormat =
    "Error: Invalid Duration Format\n\r\n\rValid Formats Are ;\n\r    xx.yy \n\r    xx.yy d\n\r    xx.yy h\n\r";
// Shown when the start time falls outside a work shift, or is read as one that does.
const std::string kStartTime = "Error: Invalid Start Time\n\r\n\rStart Time Not in Work Shift Period.";

// One calculator run: the three inputs, the box that gets Enter, and what every box and caption
// should hold afterwards.
struct CalculatorCase {
    const char* name;
    std::string startDate, startTime, duration;
    const char* box;   // where Enter is pressed
    std::string resultDate, resultTime;
    std::string timeAfter, durationAfter;
    std::string message;   // "" when none
};

// Builds the short date text for the given day of January 2024.
std::string On(int day) { return ShortDateText(DateSerial(2024, 1, day)); }

// January 2024: Monday 1 to Friday 5 work 8 to 12 and 1 to 5; Saturday 6 does not.
TEST_F(CalendarWindowTest, CalculatorAddsWorkingTimeToTheStart)
{
    // Adding 100 days from here passes the last date the program supports, so the addition fails.
    const std::string lastYear = ShortDateText(DateSerial(9999, 12, 1));   // a Wednesday
    // Worked example for FridayAfternoonRunsIntoMonday: from 3 PM Friday, two hours remain that
    // day, leaving six of the eight. Monday gives 8 to 12 (four hours) and 1 to 3 (two), so the
    // result is 3 PM on the 8th. For "6h", 8 to 12 gives four hours and 1 to 3 gives two, ending
    // at 3 PM the same day.
    const CalculatorCase cases[] = {
        {"ZeroDurationIsTheStart", On(1), "08:00 AM", "0", "Text2", On(1), "08:00 AM", "08:00 AM", "0.00", ""},
        {"OneDayEndsTheSameEvening", On(1), "08:00 AM", "1", "Text1", On(1), "05:00 PM", "08:00 AM", "1.00", ""},
        {"HalfDayFromTheAfternoon", On(1), "01:00 PM", ".5", "Text5", On(1), "05:00 PM", "01:00 PM", "0.50", ""},
        {"FridayAfternoonRunsIntoMonday", On(5), "3:00 pm", "1", "Text2", On(8), "03:00 PM", "03:00 PM", "1.00", ""},
        {"TimeWithoutHalfOfTheDayIsMorning", On(5), "3:00", "1", "Text2", "", "", "Error", "1.00", kStartTime},
        {"SaturdayIsNotAWorkingStart", On(6), "08:00 AM", "1", "Text2", "", "", "Error", "1.00", kStartTime},
        {"LunchIsNotAWorkingStart", On(2), "12:30 PM", "1", "Text2", "", "", "Error", "1.00", kStartTime},
        {"TimeWithoutColon", On(2), "8", "1", "Text2", "", "", "08:00 AM", "1", "Error: Not a Valid Time Format"},
        {"DurationTooLarge", On(2), "08:00 AM", "99999", "Text2", "", "", "08:00 AM", "99999", kDurationFormat},
        {"DurationWithoutDigitsIsRefused", On(2), "09:00 AM", "x", "Text2", "", "", "09:00 AM", "x", kDurationFormat},
        {"NegativeDurationIsRefused", On(2), "09:00 AM", "-1", "Text2", "", "", "09:00 AM", "-1", kDurationFormat},
        {"HoursLetterCountsInHours", On(1), "08:00 AM", "6h", "Text2", On(1), "03:00 PM", "08:00 AM", "6.00", ""},
        {"NoStartDate", "", "08:00 AM", "1", "Text2", "", "", "08:00 AM", "1.00", "Error: Not a valid date entry."},
        {"StartDateNotADate", "next week", "08:00 AM", "1", "Text1", "", "", "08:00 AM", "1.00",
         "Error: Not a valid date entry."},
        {"EndBeyondTheLastDate", lastYear, "08:00 AM", "100", "Text2", "kept", "Error", "08:00 AM", "Error",
         "Error: Cannot Perform Addition"},
    };
    for (const CalculatorCase& c : cases) {
        // An "h" duration switches the program to hours mode, so each case starts again in days.
        g_DurationInHours = 0;
        Control(kCalculatorStartDate).text = c.startDate;
        Control(kCalculatorStartTime).text = c.startTime;
        Control(kCalculatorDuration).text = c.duration;
        // Filled with "kept" so a caption the calculator never touches can be told apart from one
        // it cleared.
        Control(kCalculatorResultDate).caption = "kept";
        Control(kCalculatorResultTime).caption = "kept";
        // Drops messages left by earlier cases, so only this key press's messages are compared.
        TakeMessages();
        Key(c.box, EventKind::KeyUp, kKeyReturn);
        const std::vector<std::string> shown = TakeMessages();
        if (c.message.empty()) EXPECT_TRUE(shown.empty()) << c.name << ": " << (shown.empty() ? "" : shown[0]);
        else EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(Control(kCalculatorResultDate).caption, c.resultDate) << c.name;
        EXPECT_EQ(Control(kCalculatorResultTime).caption, c.resultTime) << c.name;
        EXPECT_EQ(Control(kCalculatorStartTime).text, c.timeAfter) << c.name;
        EXPECT_EQ(Control(kCalculatorDuration).text, c.durationAfter) << c.name;
    }
}

// Only a key-up of Return computes: a letter key-up or a Return key-down leaves the result empty.
TEST_F(CalendarWindowTest, CalculatorComputesOnlyOnEnter)
{
    Control(kCalculatorStartDate).text = On(1);
    Control(kCalculatorStartTime).text = "08:00 AM";
    Control(kCalculatorDuration).text = "1";
    Key("Text2", EventKind::KeyUp, 'A');
    EXPECT_EQ(Control(kCalculatorResultTime).caption, "");
    Key("Text2", EventKind::KeyDown, kKeyReturn);
    EXPECT_EQ(Control(kCalculatorResultTime).caption, "");
}

// The "4h" duration ends at noon, which shows it was counted as hours while the unit caption turns
// to Hours.
TEST_F(CalendarWindowTest, HoursTypedWithDaysChosenSwitchTheProgramToHours)
{
    PressDate(DateSerial(2024, 1, 2));
    Control(kCalculatorDuration).text = "4h";
    Key("Text2", EventKind::KeyUp, kKeyReturn);
    EXPECT_EQ(g_DurationInHours, -1);
    EXPECT_EQ(Control(kCalculatorUnit).caption, "Hours");
    EXPECT_EQ(Control(kCalculatorResultTime).caption, "12:00 PM");
}

}  // namespace
}  // namespace tw::test
