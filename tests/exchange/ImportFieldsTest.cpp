// The field readers shared by the importers.
#include "exchange/ImportFields.h"

#include "exchange/ExchangeFixture.h"

#include <limits>

namespace tw::test {
namespace {

// One row of the CsvField table: n counts fields from 1 at the line's start, and field is the
// exact text expected back, quotes removed and inner commas kept.
struct FieldCase {
    const char* name;
    std::string line;
    int n;
    std::string field;
};

// A comma inside quotes does not end a field, so "y" after the quoted "1,2,3" is field 3; column 0
// and a field past the last both give an empty string, as an empty field between commas does.
const FieldCase kFields[] = {
    // name, line, n, field
    {"QuotedCommaKept", "7,\"Plan, build\",3", 2, "Plan, build"},
    {"AfterQuotedList", "x,\"1,2,3\",y", 3, "y"},
    {"EmptyBetweenCommas", "a,,c", 2, ""},
    {"PastTheLastField", "a,,c", 4, ""},
    {"ColumnZero", "a,,c", 0, ""},
    {"LeadingBlanksKeepLastCharacters", "  a,bc", 2, "bc"},
};

TEST(ImportFieldsTest, CsvFieldCutsOneField)
{
    // The rows are checked one after another without stopping, and each failure names its row.
    for (const FieldCase& c : kFields) EXPECT_EQ(CsvField(c.line, c.n), c.field) << c.name;
}

// column is the 1-based position of the header field equal to field, or 0 when none equals it.
struct ColumnCase {
    const char* name;
    std::string header, field;
    int column;
};

// Blanks around a header name are ignored, but a prefix ("Task" of "Task No.") is no match; the
// leading record number counts as column 1, so "duration" in "60,id,name,duration" is 4, and "1"
// is column 4 of "41,40,49,1,2,41", not part of "41".
const ColumnCase kColumns[] = {
    // name, header, field, column
    {"LastField", "Task No., Description,Start Date", "Start Date", 3},
    {"BlanksIgnored", "Task No., Description,Start Date", "Description", 2},
    {"PrefixIsNoMatch", "Task No., Description,Start Date", "Task", 0},
    {"Absent", "Task No., Description,Start Date", "End Date", 0},
    {"RecordNumberIsColumnOne", "60,id,name,duration", "duration", 4},
    {"WholeFieldAfterLongerOne", "A,StartDate,Start", "Start", 3},
    {"NumberMatchesWholeField", "41,40,49,1,2,41", "1", 4},
};

TEST(ImportFieldsTest, CsvColumnOfMatchesWholeFields)
{
    for (const ColumnCase& c : kColumns) EXPECT_EQ(CsvColumnOf(c.header, c.field), c.column) << c.name;
}

// slots mirrors the reader's six-entry array: slot 0 is expected to stay 0 and ids fill slots 1 to
// 5; dropped is the return value and unreadable the flag it sets.
struct PredecessorCase {
    const char* name;
    std::string text;
    std::array<int16_t, 6> slots;
    bool dropped, unreadable;
};

// In "3,5,201" the 201 is over 200, so it is dropped and the call returns true while 3 and 5 fill
// slots 1 and 2; in "-3,70000,4" both bad ids take no slot, so 4 lands in slot 1; a sixth id is
// ignored without counting as dropped.
const PredecessorCase kPredecessors[] = {
    // name, text, slots 0..5, dropped, unreadable
    {"OverTwoHundredDropped", "3,5,201", {0, 3, 5, 0, 0, 0}, true, false},
    {"SixthIgnored", "1,2,3,4,5,6", {0, 1, 2, 3, 4, 5}, false, false},
    {"Empty", "", {0, 0, 0, 0, 0, 0}, false, false},
    {"EmptyElementEndsList", "4,,6", {0, 4, 0, 0, 0, 0}, false, true},
    {"NegativeAndOverflowDropped", "-3,70000,4", {0, 4, 0, 0, 0, 0}, true, false},
};

TEST(ImportFieldsTest, ParsePredecessorListFillsFiveSlots)
{
    for (const PredecessorCase& c : kPredecessors) {
        // Both outputs start cleared for every row, because the expected arrays assume untouched
        // slots are 0.
        std::array<int16_t, 6> slots{};
        bool unreadable = false;
        EXPECT_EQ(ParsePredecessorList(c.text, slots, unreadable), c.dropped) << c.name;
        EXPECT_EQ(slots, c.slots) << c.name;
        EXPECT_EQ(unreadable, c.unreadable) << c.name;
    }
}

struct DateCase {
    const char* name;
    std::string text;
    DateOrder order;
    char dateSeparator;
    bool read;
    int year, month, day;
    int clockSlot;   // -1: no time
};

// Clock slots in these rows run at four per hour from midnight: 8:00 AM is 32, 1 PM 52, 5 PM 68,
// 12:00 AM 0. Day-first order keeps "10/11/14" as 10 November rather than swapping, and
// month-first refuses "29/04/15"; two-digit years come out as 20xx here.
const DateCase kDates[] = {
    // name, text, order, separator, read, date, clock slot
    {"WeekdayAndTwelveHourTime", "Tue 3/7/2006 8:00 AM", DateOrder::MonthDayYear, '/', true, 2006, 3, 7, 32},
    {"NoBlankBeforePm", "3/20/2006 5:00PM", DateOrder::MonthDayYear, '/', true, 2006, 3, 20, 68},
    {"MidnightIsSlotZero", "3/20/2006 12:00 AM", DateOrder::MonthDayYear, '/', true, 2006, 3, 20, 0},
    {"DayFirstDayOver12", "Wed 29/04/15", DateOrder::DayMonthYear, '/', true, 2015, 4, 29, -1},
    {"DayFirstDayUnder12NotSwapped", "Mon 10/11/14", DateOrder::DayMonthYear, '/', true, 2014, 11, 10, -1},
    {"MonthNameAndTwentyFourHours", "14 November 2005 17:00", DateOrder::DayMonthYear, '/', true, 2005, 11, 14, 68},
    {"GermanWeekdayAndPoints", "Di 07.01.03 13:00", DateOrder::DayMonthYear, '.', true, 2003, 1, 7, 52},
    {"HourWithoutMinutes", "3/7/2006 5 pm", DateOrder::MonthDayYear, '/', true, 2006, 3, 7, 68},
    {"YearFirst", "2006-03-07", DateOrder::YearMonthDay, '-', true, 2006, 3, 7, -1},
    {"NoSuchMonth", "32/13/2020", DateOrder::DayMonthYear, '/', false, 0, 0, 0, -1},
    {"MonthFirstRefusesDayFirst", "29/04/15", DateOrder::MonthDayYear, '/', false, 0, 0, 0, -1},
    {"EmptyIsNoDate", "", DateOrder::MonthDayYear, '/', false, 0, 0, 0, -1},
    {"WordsAreNoDate", "abc", DateOrder::MonthDayYear, '/', false, 0, 0, 0, -1},
    {"UnreadableTime", "3/7/2006 soon", DateOrder::MonthDayYear, '/', false, 0, 0, 0, -1},
};

TEST(ImportFieldsTest, ParseDateTimeReadsTheFormsOfOtherPrograms)
{
    for (const DateCase& c : kDates) {
        TextFormats formats;
        formats.order = c.order;
        formats.dateSeparator = c.dateSeparator;
        DateTimeValue value;
        // ASSERT ends the test on the first wrong accept or refuse, since the value of a refused
        // date is not checked.
        ASSERT_EQ(ParseDateTime(c.text, formats, value), c.read) << c.name;
        if (!c.read) continue;
        EXPECT_EQ(value.date, DateSerial(c.year, c.month, c.day)) << c.name;
        // A result without a time is compared as -1, so clockSlot is read only when hasTime is
        // set.
        EXPECT_EQ(value.hasTime ? value.clockSlot : -1, c.clockSlot) << c.name;
    }
}

struct DurationCase {
    const char* name;
    std::string text;
    char decimal;
    bool read;
    int32_t slots;   // on a 32-slot standard day
};

// With 32 slots in the standard day: 10.5d is 10.5 x 32 = 336, 3h is 12, 90m is 6, 2w is ten days
// or 320, 1mo is twenty days or 640, and a bare "2" is read as days, 64; "1,5d" needs ',' as the
// decimal to give 48.
const DurationCase kDurations[] = {
    // name, text, decimal, read, slots
    {"Days", "10.5d", '.', true, 336},      {"Hours", "3h", '.', true, 12},
    {"Minutes", "90m", '.', true, 6},       {"Weeks", "2w", '.', true, 320},
    {"Months", "1mo", '.', true, 640},      {"ElapsedDays", "0ed", '.', true, 0},
    {"GermanDays", "50t", '.', true, 1600}, {"DecimalComma", "1,5d", ',', true, 48},
    {"NoUnitIsDays", "2", '.', true, 64},   {"Letters", "abc", '.', false, 0},
    {"Negative", "-1d", '.', false, 0},     {"UnknownUnit", "3y", '.', false, 0},
};

TEST(ImportFieldsTest, ParseMpxDurationConvertsThroughTheStandardDay)
{
    // ParseMpxDuration converts through this global, so it is set before any row; the test leaves
    // it at 32.
    g_StdDaySlots = 32;
    for (const DurationCase& c : kDurations) {
        TextFormats formats;
        formats.decimal = c.decimal;
        // slots starts at -1 so a read that leaves it unwritten shows up; it is compared only when
        // the read succeeds.
        int32_t slots = -1;
        ASSERT_EQ(ParseMpxDuration(c.text, formats, slots), c.read) << c.name;
        if (c.read) {
            EXPECT_EQ(slots, c.slots) << c.name;
        }
    }
}

// Only read and value are compared by the test; was is never checked.
struct FileNumberCase {
    const char* name;
    std::string text;
    char decimal;
    bool read;
    double was;     // what the reader gave before it read exponents, for the record
    double value;
};

// "1" with forty zeros is 1e40; with four hundred zeros it passes a double's range and must read
// as infinity, and "0." with four hundred zeros then "1" must read as 0.
const std::string kFortyZeros(40, '0');
const std::string kFourHundredZeros(400, '0');
const double kInfinite = std::numeric_limits<double>::infinity();

// Currency signs, currency words, "/h" and "%" are skipped; the character that is not the decimal
// acts as a thousands separator, so "1.234,50" with ',' is 1234.5. Blank and "NA" read as 0 and
// count as read.
const FileNumberCase kFileNumbers[] = {
    // name, text, decimal, read, was, value
    {"CurrencyAndHourUnit", "$10.00/h", '.', true, 10, 10},
    {"PoundSignBefore", "\xA3" "12.50/h", '.', true, 12.5, 12.5},
    {"EuroSignAfterABlank", "5,50 \x80", ',', true, 5.5, 5.5},
    {"ThousandsSeparators", "$1,234.50", '.', true, 1234.5, 1234.5},
    {"ThousandsPointsAndDecimalComma", "1.234,50", ',', true, 1234.5, 1234.5},
    {"PercentWithDecimalComma", "55,5%", ',', true, 55.5, 55.5},
    {"Negative", "-7.25", '.', true, -7.25, -7.25},
    {"BlankIsZero", "", '.', true, 0, 0},
    {"NotAvailableIsZero", "NA", '.', true, 0, 0},
    {"WordsAreNoNumber", "abc", '.', false, 0, 0},
    {"CurrencyWordAfter", "10EUR", '.', true, 10, 10},
    {"LetterEWithoutDigits", "3e", '.', true, 3, 3},
    {"BlankBeforeTheLetter", "1 e2", '.', true, 12, 12},
    {"RateWithExponent", "$1e2/h", '.', true, 12, 100},
    {"CostWithExponent", "$1e3", '.', true, 13, 1000},
    {"PercentWithExponent", "5e1%", '.', true, 51, 50},
    {"UnitsWithExponent", "1e0", '.', true, 10, 1},
    {"NegativeExponent", "2.5e-1", '.', true, 2.51, .25},
    {"CapitalExponentWithSign", "1E+3", '.', true, 13, 1000},
    {"ExponentAfterADecimalComma", "1,5e2", ',', true, 1.52, 150},
    {"OverLargeInDigits", "1" + kFortyZeros, '.', true, 1e40, 1e40},
    {"OverLargeWithExponent", "1e40", '.', true, 140, 1e40},
    {"BeyondADoubleWithExponent", "1e400", '.', true, 1400, kInfinite},
    {"BeyondADoubleInDigits", "1" + kFourHundredZeros, '.', true, 0, kInfinite},
    {"BelowTheSmallestWithExponent", "1e-400", '.', true, 1400, 0},
    {"BelowTheSmallestInDigits", "0." + kFourHundredZeros + "1", '.', true, 0, 0},
};

// A figure is read by its value, an exponent with it, and every form read
// before reads the same; a figure beyond a double is infinite, for the
// caller's range check.
TEST(ImportFieldsTest, ParseFileNumberReadsEveryFormByItsValue)
{
    for (const FileNumberCase& c : kFileNumbers) {
        // value starts at -1 so the blank and "NA" rows prove the reader wrote 0.
        double value = -1;
        ASSERT_EQ(ParseFileNumber(c.text, c.decimal, value), c.read) << c.name;
        if (c.read) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.name;
        }
    }
}

class WorkPointTest : public ExchangeTest {};

//   Mon 3 Mar 2025 works 8-12 and 1-5 (slots 0-15 and 16-31); Sat and Sun do not.
struct PointCase {
    const char* name;
    // true sends the row through EndPointOf, false through StartPointOf.
    bool asEnd;
    int day;           // of March 2025
    int clockSlot;     // -1: no time
    int pointDay;
    int16_t slot;
};

// Clock slot 52 (1 PM) is working slot 16, the first after lunch, and 50 falls in the break and
// also takes 16; 68 as a start moves to the next day's slot 0 but as a finish is slot 31; a finish
// at 32 (8 AM) ends the day before at 31, and a weekend start or finish moves to Monday 10 or
// Friday 7.
const PointCase kPoints[] = {
    // name, as end, day, clock slot, point day, slot
    {"StartWithoutTimeIsFirstSlot", false, 3, -1, 3, 0},
    {"StartAfterLunch", false, 3, 52, 3, 16},
    {"StartInTheBreakTakesNextSlot", false, 3, 50, 3, 16},
    {"StartAtDayEndMovesToNextDay", false, 3, 68, 4, 0},
    {"StartOnSaturdayMovesToMonday", false, 8, 32, 10, 0},
    {"FinishAtFivePmIsLastSlot", true, 3, 68, 3, 31},
    {"FinishWithoutTimeIsLastSlot", true, 3, -1, 3, 31},
    {"FinishAtLunchEndsMorning", true, 4, 48, 4, 15},
    {"FinishAtEightAmEndsDayBefore", true, 4, 32, 3, 31},
    {"FinishOnSundayEndsFriday", true, 9, 68, 7, 31},
};

TEST_F(WorkPointTest, TimesBecomeWorkingSlotsAndNeverSlot100)
{
    for (const PointCase& c : kPoints) {
        const double date = DateSerial(2025, 3, c.day);
        const bool hasTime = c.clockSlot >= 0;
        // Without a time the clock passed is 0; hasTime tells the reader not to use it.
        const int16_t clock = static_cast<int16_t>(hasTime ? c.clockSlot : 0);
        WorkPoint point = c.asEnd ? EndPointOf(date, hasTime, clock) : StartPointOf(date, hasTime, clock);
        EXPECT_EQ(point.date, DateSerial(2025, 3, c.pointDay)) << c.name;
        EXPECT_EQ(point.slot, c.slot) << c.name;
    }
}

}  // namespace
}  // namespace tw::test
