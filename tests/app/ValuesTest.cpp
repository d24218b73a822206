/*
 * Checks the value helpers against fixed tables of inputs and expected results. The helpers cover
 * number text with a leading blank for positives, lenient number reading, banker's rounding with
 * 16-bit range checks, fixed-width and trimmed text, and day-number dates counted from 1899-12-30.
 * They also cover date text parsing, printable-character filtering and moving years by a century.
 * Each test reads only its own literals, so a case can be added to one table without affecting any
 * other test.
 */
#include "app/Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tw {
namespace {

// One row of the number-text table; single picks the float formatter, which keeps seven
// significant digits, instead of the double one, which keeps fifteen.
struct NumberTextCase {
    const char* name;
    double value;
    bool single;
    const char* text;
};

TEST(Values, StrFollowsTheOldNumberTextRules)
{
    // A positive number gets a leading blank where a negative gets its minus, and a zero before
    // the point is dropped. Fixed form holds down to .0001, while 0.00001 and 1e16 switch to
    // exponent form with a signed two-digit exponent.
    const NumberTextCase cases[] = {
        {"Zero", 0, false, " 0"},
        {"Whole", 42, false, " 42"},
        {"Negative", -7, false, "-7"},
        {"BelowOneHasNoLeadingZero", 0.5, false, " .5"},
        {"NegativeBelowOne", -0.25, false, "-.25"},
        {"Fraction", 12.75, false, " 12.75"},
        {"SmallStaysFixed", 0.0001, false, " .0001"},
        {"SmallerTurnsExponential", 0.00001, false, " 1E-05"},
        {"DoubleKeepsFifteenDigits", 46000.123456789, false, " 46000.123456789"},
        {"LargeDoubleExponential", 1e16, false, " 1E+16"},
        {"SingleSevenDigits", 3.14159265, true, " 3.141593"},
        {"SingleThird", 1.0 / 3.0, true, " .3333333"},
        {"SingleLargeExponential", 123456789.0, true, " 1.234568E+08"},
        {"SingleWhole", 2.5, true, " 2.5"},
    };
    for (const auto& c : cases) {
        // Single rows are narrowed to float first, so the expected text is that of the float
        // nearest the literal, rounded to seven digits.
        std::string text = c.single ? StrSingle(static_cast<float>(c.value)) : Str(c.value);
        EXPECT_EQ(c.text, text) << c.name;
    }
}

TEST(Values, ValReadsTheLeadingNumberAndNeverFails)
{
    struct Case { const char* name; const char* text; double value; };
    // Val reads as far as a number goes and gives 0 where none starts or the value overflows, as
    // with "1e999". Blanks between digits are skipped, so "1 2" reads as 12.
    const Case cases[] = {
        {"Plain", " 42", 42},          {"Point", " .5", 0.5},          {"Negative", "-3.25xyz", -3.25},
        {"Empty", "", 0},              {"Letters", "abc", 0},          {"Exponent", "1E+3", 1000},
        {"TrailingText", "12 days", 12}, {"Huge", "1e999", 0},         {"BlanksInside", "1 2", 12},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, Val(c.text)) << c.name;
}

TEST(Values, BankersRoundingAndRangeChecks)
{
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    EXPECT_EQ(2, RoundBankers(2.5));
    EXPECT_EQ(4, RoundBankers(3.5));
    EXPECT_EQ(-2, RoundBankers(-2.5));
    int16_t out = 0;
    // ToInt16 rounds first and then checks the range: 32767.4 rounds to 32767 and fits, while
    // 32767.6 rounds to 32768 and is refused.
    EXPECT_TRUE(ToInt16(32767.4, out));
    EXPECT_EQ(32767, out);
    EXPECT_FALSE(ToInt16(32767.6, out));
    EXPECT_FALSE(ToInt16(-40000, out));
    // CIntClamped limits out-of-range values to the 16-bit bound instead of refusing them.
    EXPECT_EQ(32767, CIntClamped(1e9));
}

// A single's seven significant digits, as the decimal the user typed; asked
// again after many other values, so that a value kept from an earlier call is
// never another value's.
TEST(Values, SingleDecimalGivesTheTypedDecimalEveryTime)
{
    const std::pair<float, double> cases[] = {
        {0.1f, 0.1}, {1.1f, 1.1}, {33.333332f, 33.33333}, {-2.7f, -2.7}, {1e-7f, 1e-7}, {0.0f, 0.0}, {-0.0f, 0.0},
    };
    // The second round repeats the fixed cases after a thousand other values, so any result
    // carried over from an earlier call shows up as a mismatch.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [single, decimal] : cases) EXPECT_EQ(decimal, SingleDecimal(single)) << single;
        for (int k = 1; k <= 1000; ++k) {
            const float other = static_cast<float>(k) / 7;
            char seven[32];
            // The expected decimal is the float printed with seven significant digits and read
            // back as a double; for k = 1, 1/7 gives 1.428571e-01.
            std::snprintf(seven, sizeof seven, "%.6e", static_cast<double>(other));
            ASSERT_EQ(std::strtod(seven, nullptr), SingleDecimal(other)) << k;
        }
    }
    // Infinity passes through unchanged.
    EXPECT_TRUE(std::isinf(SingleDecimal(std::numeric_limits<float>::infinity())));
}

TEST(Values, FixedTextCutsAndPads)
{
    // FixedText pads short text with blanks and cuts long text to exactly the width.
    EXPECT_EQ("ab   ", FixedText("ab", 5));
    EXPECT_EQ("abcde", FixedText("abcdefg", 5));
    EXPECT_EQ("x", Trim("  x  "));
    EXPECT_EQ("  x", TrimRight("  x  "));
}

TEST(Values, DatesCountDaysFrom1899December30)
{
    // Day 0 is 1899-12-30, so 1900-01-01 is day 2.
    EXPECT_EQ(0, DateSerial(1899, 12, 30));
    EXPECT_EQ(2, DateSerial(1900, 1, 1));
    EXPECT_EQ(65746, DateSerial(2080, 1, 1));
    EXPECT_EQ(DateSerial(2025, 1, 31), DateSerial(2024, 13, 31));   // month overflow carries
    // A day past the month's end carries into the next month: 2024 has no February 30, which
    // becomes March 1.
    EXPECT_EQ(DateSerial(2024, 3, 1), DateSerial(2024, 2, 30));
    int y, m, d;
    // The .75 is a time of day, and DateParts uses only the whole day.
    DateParts(DateSerial(2024, 2, 29) + 0.75, y, m, d);
    EXPECT_EQ(2024, y);
    EXPECT_EQ(2, m);
    EXPECT_EQ(29, d);
    EXPECT_EQ(7, Weekday(0));                        // 1899-12-30 was a Saturday
    EXPECT_EQ(1, Weekday(DateSerial(2026, 12, 13)));  // a Sunday
    EXPECT_EQ(2, Weekday(DateSerial(2026, 12, 14)));
}

TEST(Values, ParseDateText)
{
    double date = 0;
    // Month/day/year text, a two-digit year such as 05 (read as 2005) and a bare day number are
    // all accepted. Impossible dates such as 2/30 are refused.
    EXPECT_TRUE(ParseDateText("12/31/2026", date));
    EXPECT_EQ(DateSerial(2026, 12, 31), date);
    EXPECT_TRUE(ParseDateText("46000", date));
    EXPECT_EQ(46000, date);
    EXPECT_TRUE(ParseDateText("1/2/05", date));
    EXPECT_EQ(DateSerial(2005, 1, 2), date);
    EXPECT_FALSE(ParseDateText("2/30/2026", date));
    EXPECT_FALSE(ParseDateText("tomorrow", date));
    EXPECT_FALSE(ParseDateText("", date));
    // A day number is digits with at most one point, within the years 100 to 9999.
    EXPECT_TRUE(ParseDateText("46000.75", date));
    // The fraction of a day number is dropped.
    EXPECT_EQ(46000, date);
    // 2958465 is the day number of 9999-12-31, the last one accepted, so 2958466 is refused.
    EXPECT_TRUE(ParseDateText("2958465", date));
    EXPECT_EQ(DateSerial(9999, 12, 31), date);
    // More than one point, a bare point, or a value past the year 9999 is refused.
    for (const char* text : {"1.5.", "5000000000..", "99999999999999999999..", "2958466", "5000000000", ".", ".."})
        EXPECT_FALSE(ParseDateText(text, date)) << text;
    EXPECT_EQ("12/31/2026", ShortDateText(DateSerial(2026, 12, 31)));
}

TEST(TextHelpers, TrimsTouchOnlyBlanks)
{
    // Only space characters are trimmed, so tabs stay and all-blank text becomes empty.
    EXPECT_EQ("  a b", TrimTrailingSpaces("  a b  "));
    EXPECT_EQ("a b  ", TrimLeadingSpaces("  a b  "));
    EXPECT_EQ("", TrimTrailingSpaces("   "));
    EXPECT_EQ("", TrimLeadingSpaces("   "));
    EXPECT_EQ("\ta\t", TrimTrailingSpaces("\ta\t "));
}

// Accented letters, the euro and pound signs and the typographic quotes stay;
// control characters and the codes Windows-1252 leaves unassigned go.
TEST(TextHelpers, KeepPrintableDropsOnlyControlAndUnassignedCharacters)
{
    const std::string text = "a\tb\xE9" "c\r\nd~\x7F\x80\x81\x8D\x8F\x90\x9D\xA3\x93\xFF";
    // The first result drops CR and LF as well; the second keeps them.
    EXPECT_EQ("ab\xE9" "cd~\x80\xA3\x93\xFF", KeepPrintable(text));
    EXPECT_EQ("ab\xE9" "c\r\nd~\x80\xA3\x93\xFF", KeepPrintableAndBreaks(text));
}

TEST(NormalizeCenturyYear, MovesYearsOutside1980To2050ByACentury)
{
    struct Row { const char* name; double date; double expected; };
    const Row rows[] = {
        {"1905 forward", DateSerial(1905, 3, 1), DateSerial(2005, 3, 1)},
        {"2099 back", DateSerial(2099, 12, 31), DateSerial(1999, 12, 31)},
        {"1980 stays", DateSerial(1980, 1, 1), DateSerial(1980, 1, 1)},
        {"2050 stays", DateSerial(2050, 12, 31), DateSerial(2050, 12, 31)},
        {"time of day dropped", DateSerial(1979, 6, 15) + 10.5 / 24, DateSerial(2079, 6, 15)},
    };
    // Years before 1980 move forward a century and years after 2050 move back one. 1980 and 2050
    // themselves stay, and the time of day is dropped, so 10:30 on 1979-06-15 becomes 2079-06-15.
    for (const Row& row : rows) EXPECT_EQ(row.expected, NormalizeCenturyYear(row.date)) << row.name;
}

TEST(MaxInteger, TakesTheLarger)
{
    EXPECT_EQ(3, MaxInteger(3, -4));
    EXPECT_EQ(-2, MaxInteger(-5, -2));
}

}  // namespace
}  // namespace tw
