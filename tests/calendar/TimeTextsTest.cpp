/*
 * Checks the conversions between typed or stored times and slots: clock text to clock slot, clock
 * slot to working slot, working slot back to clock text, and durations shown and parsed in days or
 * hours. Durations depend on the slot count of the accepted standard day. For that reason
 * SetStandardDayCapacity writes a one-shift day into the edit copy, copies it over the accepted
 * one and recomputes g_StdDaySlots before each duration case. g_DurationInHours selects hours (-1)
 * or days (0) for DurationText, and a typed unit letter in ParseDurationText changes it.
 */
#include "CalendarTestSupport.h"

#include "app/Options.h"
#include "calendar/TimeTexts.h"

namespace tw::test {
namespace {

class TimeTextsTest : public CalendarTest {};

// The standard day as one shift of `slots` quarter hours from midnight.
void SetStandardDayCapacity(int slots)
{
    g_StandardDayEdit[0] = {"12:00 AM", 0};
    // Entries 0..2 are shift starts and 3..5 shift ends, inclusive, so one shift from 0 to slots -
    // 1 gives exactly slots working slots; the unused shifts get start 0 and end -1.
    g_StandardDayEdit[3] = {"x", static_cast<int16_t>(slots - 1)};
    for (int i : {1, 2}) g_StandardDayEdit[i] = {"", 0};
    for (int i : {4, 5}) g_StandardDayEdit[i] = {"", -1};
    // ComputeStandardDaySlots reads the accepted copy, so the edit has to be copied over before
    // the count is taken.
    g_StandardDay = g_StandardDayEdit;
    ComputeStandardDaySlots();
}

TEST_F(TimeTextsTest, TimeTextToClockSlotCases)
{
    struct {
        const char* typed;
        int16_t box;
        const char* text;
        int16_t slot;
    } const cases[] = {
        {"8:07 am", 0, "08:00 AM", 32},  {"12:20 PM", 0, "12:15 PM", 49}, {"12:00 AM", 3, "12:00 AM", 96},
        {"12:00 AM", 9, "12:00 AM", 96}, {"12:00 AM", 11, "12:00 AM", 96}, {"12:00 AM", 0, "12:00 AM", 0},
        {"12:00 AM", 6, "12:00 AM", 0},  {"1:00", 0, "01:00 AM", 4},      {" 5:45 pm ", 4, "05:45 PM", 71},
        {"12:59 am", 0, "12:45 AM", 3},  {"13:00", 0, "Error", 0},        {"8", 0, "Error", 0},
        {"8:5", 0, "Error", 0},          {"08:60", 0, "Error", 0},        {"123:00", 0, "Error", 0},
        {"", 0, "", 0},                  {"   ", 3, "", 0},
    };
    for (const auto& c : cases) {
        // -7 is a sentinel, so each case shows that the slot is written, also on error and on
        // blank input.
        int16_t slot = -7;
        EXPECT_EQ(TimeTextToClockSlot(c.typed, slot, c.box), c.text) << c.typed << " in box " << c.box;
        EXPECT_EQ(slot, c.slot) << c.typed << " in box " << c.box;
    }
}

TEST_F(TimeTextsTest, ClockSlotToWorkSlotCases)
{
    const double saturday = kMonday + 5;
    AddCustomWorkDay(kMonday + 12, Shifts(36, 51));   // a Saturday
    struct {
        const char* name;
        double date;
        int16_t clock, workSlot, clockAfter, latestAfter;
    } const cases[] = {
        {"BeforeWork", kMonday, 28, 0, 28, 67},
        {"InLunchBreak", kMonday, 49, 16, 49, 67},
        {"AfterWorkLowered", kMonday, 70, 31, 67, 67},
        {"Weekend", saturday, 40, 100, 40, -5},
        {"CustomDayInShift", kMonday + 12, 40, 4, 40, -5},
        {"CustomDayAfterLastShift", kMonday + 12, 60, 100, 60, -5},
    };
    for (const auto& c : cases) {
        int16_t clock = c.clock, latest = -5;
        EXPECT_EQ(ClockSlotToWorkSlot(c.date, clock, latest), c.workSlot) << c.name;
        EXPECT_EQ(clock, c.clockAfter) << c.name;
        EXPECT_EQ(latest, c.latestAfter) << c.name;
    }
}

TEST_F(TimeTextsTest, WorkSlotToTimeTextCases)
{
    AddCustomWorkDay(kMonday + 12, Shifts(0, 95));
    AddCustomWorkDay(kMonday + 1, Shifts(0, -1));   // a custom day whose shifts are all empty
    MakePartDay(1, Shifts(0, -1));                   // Sundays: a working weekday without shifts
    struct {
        const char* name;
        int16_t slot;
        double date;
        int16_t endFlag, zeroDuration;
        const char* text;
    } const cases[] = {
        {"FirstSlot", 0, kMonday, 0, 0, "08:00 AM"},
        {"AfterLunch", 16, kMonday, 0, 0, "01:00 PM"},
        {"EndOfDay", 31, kMonday, -1, 0, "05:00 PM"},
        {"EndBeforeLunch", 15, kMonday, -1, 0, "12:00 PM"},
        {"MilestoneShowsItsStart", 31, kMonday, -1, -1, "04:45 PM"},
        {"SlotTheDayLacks", 40, kMonday, 0, 0, "error"},
        {"Weekend", 0, kMonday + 5, 0, 0, "Error"},
        {"CustomDayWithoutShifts", 0, kMonday + 1, 0, 0, "Error"},
        {"PartDayWithoutShifts", 0, kMonday + 6, 0, 0, "Error"},
        {"MidnightStart", 0, kMonday + 12, 0, 0, "12:00 AM"},
        {"MidnightEnd", 95, kMonday + 12, -1, 0, "12:00 AM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkSlotToTimeText(c.slot, c.date, c.endFlag, c.zeroDuration), c.text) << c.name;
    // ClockSlotText shows the start of a clock slot: 33 quarter hours is 8 h 15 min.
    EXPECT_EQ(ClockSlotText(33), "08:15 AM");
    EXPECT_EQ(ClockSlotText(95), "11:45 PM");
}

struct DurationCase {
    int daySlots;
    bool hours;
    int16_t days, slots;
    const char* text;
};

TEST_F(TimeTextsTest, DurationTextCases)
{
    // In days the text has a leading space and drops trailing zeros and a leading zero: 8 of 32
    // slots is " .25", and 10 of 32 is 0.3125, shown as " 1.31". In hours a 32-slot day is 8
    // hours, so 1 day and 6 slots is 8 + 1.5 = 9.50.
    const DurationCase cases[] = {
        {32, false, 1, 16, " 1.5"},  {32, false, 2, 0, " 2"},     {32, false, 0, 8, " .25"},
        {32, false, 1, 10, " 1.31"}, {32, false, 0, 0, " 0"},     {32, true, 1, 6, "9.50"},
        {32, true, 0, 0, "0.00"},    {32, true, 0, 3, "0.75"},    {32, true, 2, 1, "16.25"},
        // A 30-slot day: one day is seven and a half hours, not eight.
        {30, true, 1, 0, "7.50"},
        // A 96-slot day: two decimals cannot tell 47 slots from 46.
        {96, false, 0, 47, " .489"}, {96, false, 0, 48, " .5"},
    };
    for (const DurationCase& c : cases) {
        SetStandardDayCapacity(c.daySlots);
        // -1 shows hours and 0 shows days.
        g_DurationInHours = c.hours ? -1 : 0;
        EXPECT_EQ(DurationText(c.days, c.slots), c.text) << c.daySlots << " " << c.days << "/" << c.slots;
    }
}

// Whatever the standard day, a shown duration reads back as the same working time.
TEST_F(TimeTextsTest, DurationTextReadsBackToTheSameSlots)
{
    // The day sizes include counts that do not divide evenly into hours or hundredths of a day,
    // where rounding could lose a slot.
    for (int daySlots : {32, 30, 34, 20, 4, 60, 96}) {
        SetStandardDayCapacity(daySlots);
        for (int16_t hours : {int16_t(0), int16_t(-1)}) {
            g_DurationInHours = hours;
            for (int16_t days = 0; days <= 3; ++days) {
                for (int16_t slots = 0; slots < daySlots; ++slots) {
                    const std::string shown = DurationText(days, slots);
                    int16_t readDays = -1, readSlots = -1;
                    // The fourth argument reads the number as days when -1 and as hours when 0,
                    // matching the unit DurationText just used.
                    const std::string normalised = ParseDurationText(shown, readDays, readSlots, hours ? 0 : -1);
                    ASSERT_EQ(readDays * daySlots + readSlots, days * daySlots + slots)
                        << daySlots << (hours ? " hours " : " days ") << shown;
                    // The normalised text must read back to the same total, so showing, parsing
                    // and normalising do not drift apart.
                    ParseDurationText(normalised, readDays, readSlots, hours ? 0 : -1);
                    ASSERT_EQ(readDays * daySlots + readSlots, days * daySlots + slots) << normalised;
                }
            }
        }
    }
}

TEST_F(TimeTextsTest, ParseDurationTextInDays)
{
    int16_t days = -1, slots = -1;
    // In the default 32-slot day, 1.5 days is 1 day and 16 slots.
    EXPECT_EQ(ParseDurationText("1.5", days, slots, -1), "1.50");
    EXPECT_EQ(days, 1);
    EXPECT_EQ(slots, 16);
    EXPECT_EQ(DurationText(days, slots), " 1.5");
    EXPECT_EQ(ParseDurationText(" 3 ", days, slots, -1), "3.00");
    EXPECT_EQ(slots, 0);
    EXPECT_EQ(ParseDurationText("", days, slots, -1), "0.00");
    // 0.99 × 32 = 31.68 rounds to 32 slots, which is a whole day, so the days become 2 and the
    // slots 0.
    EXPECT_EQ(ParseDurationText("1.99", days, slots, -1), "2.00") << "a fraction worth a day carries over";
    EXPECT_EQ(days, 2);
    days = 5;
    // On error the slots are set to 0 and the days keep the value they had before the call.
    EXPECT_EQ(ParseDurationText("40000", days, slots, -1), "error");
    EXPECT_EQ(days, 5);
    EXPECT_EQ(slots, 0);
}

TEST_F(TimeTextsTest, TypedUnitLetterSwitchesTheProgramUnit)
{
    int16_t days = -1, slots = -1;
    // "h" overrides the -1 argument: 2.5 hours is 10 quarter-hour slots, and g_DurationInHours
    // switches to hours, so the next DurationText shows hours.
    EXPECT_EQ(ParseDurationText("2.5h", days, slots, -1), "2.50");
    EXPECT_EQ(days, 0);
    EXPECT_EQ(slots, 10);
    EXPECT_EQ(g_DurationInHours, -1);
    EXPECT_EQ(DurationText(days, slots), "2.50");

    EXPECT_EQ(ParseDurationText("3 D", days, slots, 0), "3.00");
    EXPECT_EQ(g_DurationInHours, 0);

    EXPECT_EQ(ParseDurationText("99999", days, slots, 0), "error");
    EXPECT_EQ(slots, 0);
}

TEST_F(TimeTextsTest, ChartDateLabels)
{
    const double date = DateSerial(2009, 3, 5);
    // "MMM YYYY" keeps two spaces between month and year, and a pattern outside these forms gives
    // an empty string.
    EXPECT_EQ(FormatChartDate(date, "MMM YYYY"), "Mar  2009");
    EXPECT_EQ(FormatChartDate(date, "MMM - YY"), "Mar - 09");
    EXPECT_EQ(FormatChartDate(date, "MMM - DD"), "Mar - 05");
    EXPECT_EQ(FormatChartDate(date, "MMM-DD"), "Mar-05");
    EXPECT_EQ(FormatChartDate(DateSerial(2010, 12, 31), "MMM-DD"), "Dec-31");
    EXPECT_EQ(FormatChartDate(date, "DD MMM"), "");
}

}  // namespace
}  // namespace tw::test
