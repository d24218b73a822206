/*
 * Tests the money and figure formatting of the costs code against case tables. Each test loops
 * over one table and streams the case name into every failed expectation, so a failure names its
 * row. FormatCurrencyAmount, MoneyRecordText and FitAmount read the shared globals
 * g_CurrencySymbol and g_CurrencyBefore, so each test sets them before calling. FitAmount and
 * FitFigure must fit a width, giving up cents or decimals, then the symbol, and give stars only
 * when even the bare number does not fit.
 */
#include "costs/Money.h"

#include "TestSupport.h"

namespace tw {
namespace {

class MoneyTest : public test::ProgramFolderTest {};

struct AmountCase {
    const char* name;
    double amount;
    // -1 asks for two cents digits and 0 for a whole amount, rounded as the rows show: 7.75 gives
    // "$ 8" but 7.5 gives "$ 7".
    int16_t withCents;
    const char* symbol;
    // -1 puts the symbol and a blank before the amount, 0 puts them after it, as the rows "$
    // 1234.50" and "1234.50 $" show.
    int16_t before;
    const char* text;
};

constexpr AmountCase kAmountCases[] = {
    // name, amount, with cents, symbol, before, text
    {"CentsWithSymbolBefore", 1234.5, -1, "$", -1, "$ 1234.50"},
    {"CentsWithSymbolAfter", 1234.5, -1, "$", 0, "1234.50 $"},
    {"CentsRoundingUpToTheNextUnit", 12.996, -1, "$", -1, "$ 13.00"},
    {"TinyAmountIsZeroCents", 0.004, -1, "$", -1, "$ 0.00"},
    {"HalfCentGoesToTheEvenNeighbour", 0.125, -1, "$", -1, "$ 0.12"},
    {"SingleDigitCentsGetAZero", 12.05, -1, "$", -1, "$ 12.05"},
    {"NoCentsAboveAHalfCountsOneMore", 7.75, 0, "$", -1, "$ 8"},
    {"NoCentsAtExactlyAHalfRoundsDown", 7.5, 0, "$", -1, "$ 7"},
    {"NoSymbolKeepsTheBlank", 5, -1, " ", -1, "  5.00"},
    {"NegativeIsSignAndMagnitude", -7.5, -1, "$", -1, "$ -7.50"},
    {"NegativeWithoutCents", -7.75, 0, "$", -1, "$ -8"},
    {"NegativeRoundingToZeroHasNoSign", -0.004, -1, "$", -1, "$ 0.00"},
    {"LargeAmountKeepsItsCents", 131072.37, -1, "$", -1, "$ 131072.37"},
    {"AmountBeyondThirtyTwoBits", 5000000000.25, -1, "$", -1, "$ 5000000000.25"},
    {"EuroSignAfter", 3, -1, "\x80", 0, "3.00 \x80"},
};

TEST_F(MoneyTest, FormatCurrencyAmountTable)
{
    for (const AmountCase& c : kAmountCases) {
        // Set for each row, because the rows differ in symbol and side; a row left to the previous
        // row's globals would format with the wrong symbol.
        g_CurrencySymbol = c.symbol;
        g_CurrencyBefore = c.before;
        EXPECT_EQ(c.text, FormatCurrencyAmount(c.amount, c.withCents)) << c.name;
    }
}

// The record's cents are shown as stored, padded to two digits: {1234, 5} is "$ 1234.05", never
// rounded away.
TEST_F(MoneyTest, MoneyRecordTextNeitherRoundsNorDropsTheCentsZero)
{
    g_CurrencySymbol = "$";
    g_CurrencyBefore = -1;
    EXPECT_EQ("$ 1234.05", MoneyRecordText(MoneyRecord{1234, 5}));
    EXPECT_EQ("$ 0.00", MoneyRecordText(MoneyRecord{0, 0}));
    g_CurrencyBefore = 0;
    EXPECT_EQ("80.99 $", MoneyRecordText(MoneyRecord{80, 99}));
}

struct RightAlignCase {
    const char* name;
    const char* text;
    int16_t width;
    const char* result;
};

constexpr RightAlignCase kRightAlignCases[] = {
    {"ShortTextPaddedLeft", "abc", 5, "  abc"},
    {"LongTextCutToItsStart", "abcdefg", 5, "abcde"},
    {"SurroundingBlanksTrimmedFirst", "  ab ", 4, "  ab"},
    {"ExactWidth", "12.50", 5, "12.50"},
    {"EmptyText", "", 3, "   "},
    {"NoWidth", "x", 0, ""},
};

TEST_F(MoneyTest, FormatRightAlignedTable)
{
    // The text is trimmed of surrounding blanks first, then padded on the left or cut to its first
    // width characters: "  ab " at width 4 becomes "ab", then "  ab".
    for (const RightAlignCase& c : kRightAlignCases) EXPECT_EQ(c.result, FormatRightAligned(c.text, c.width)) << c.name;
}

struct FitCase {
    const char* name;
    double amount;
    // Chooses whether cents and the symbol are wanted at all; the width may then take them away
    // again.
    AmountForm form;
    int16_t width;
    const char* text;
};

constexpr FitCase kFitCases[] = {
    // name, amount, form, width, text ("$" before the amount)
    {"CentsFitAsToday", 1234.5, kMoneyWithCents, 12, "$ 1234.50"},
    {"CentsFitExactly", 1234567.5, kMoneyWithCents, 12, "$ 1234567.50"},
    {"WholeFitsAsToday", 16000000, kWholeMoney, 10, "$ 16000000"},
    {"RateWithTwoDigitCents", 12.05, kCentsWithoutSymbol, 7, "12.05"},
    {"RateOfZero", 0, kCentsWithoutSymbol, 7, "0.00"},
    {"RateWithCentsEndingInZero", 1234.5, kCentsWithoutSymbol, 7, "1234.50"},
    {"RateBelowOne", 7.99, kCentsWithoutSymbol, 7, "7.99"},
    {"CentsRoundedAwayNotCut", 999999.99, kCentsWithoutSymbol, 7, "1000000"},
    {"CentsAboveAHalfRoundUp", 98765.55, kCentsWithoutSymbol, 7, "98766"},
    {"CentsOfExactlyAHalfRoundDown", 98765.5, kCentsWithoutSymbol, 7, "98765"},
    {"CentsGoBeforeTheSymbol", 10000000.75, kMoneyWithCents, 12, "$ 10000001"},
    {"SymbolGoesWhenTheWholeAmountIsTooWide", 16000000, kWholeMoney, 9, "16000000"},
    {"CentsAndSymbolBothGo", 11850000000.0, kMoneyWithCents, 12, "11850000000"},
    {"StarsWhenEvenTheBareNumberIsTooWide", 10000000000.0, kWholeMoney, 9, "*********"},
    {"StarsForARateTooWideWithoutCents", 10000000, kCentsWithoutSymbol, 7, "*******"},
    {"NegativeFitsAsToday", -7.5, kMoneyWithCents, 9, "$ -7.50"},
    {"NegativeKeepsItsMinusWithoutCents", -98765.55, kCentsWithoutSymbol, 7, "-98766"},
    {"NegativeKeepsItsMinusWithoutSymbol", -16000000, kWholeMoney, 10, "-16000000"},
    {"MinusSignTakesAPlace", -1000000, kCentsWithoutSymbol, 7, "*******"},
    {"NoWidth", 5, kWholeMoney, 0, ""},
};

TEST_F(MoneyTest, FitAmountTable)
{
    // Set once for the whole table, as every row expects "$" before the amount.
    g_CurrencySymbol = "$";
    g_CurrencyBefore = -1;
    // Trace of "CentsAndSymbolBothGo": "$ 11850000000.00" is 16 characters and "$ 11850000000" is
    // 14, both over 12, so the bare "11850000000" of 11 is returned.
    for (const FitCase& c : kFitCases) EXPECT_EQ(c.text, FitAmount(c.amount, c.form, c.width)) << c.name;
}

// A symbol after the amount goes just the same: cents first, then the symbol.
TEST_F(MoneyTest, FitAmountDropsASymbolAfterTheAmount)
{
    g_CurrencySymbol = "\x80";
    g_CurrencyBefore = 0;
    // "12.05 \x80" is 7 characters and fits 8. "1234.05 \x80" is 9, so the cents go and "1234
    // \x80" remains. "1234567 \x80" is still 9, so the symbol goes too.
    EXPECT_EQ("12.05 \x80", FitAmount(12.05, kMoneyWithCents, 8));
    EXPECT_EQ("1234 \x80", FitAmount(1234.05, kMoneyWithCents, 8));
    EXPECT_EQ("1234567", FitAmount(1234567.05, kMoneyWithCents, 8));
}

struct FigureCase {
    const char* name;
    const char* text;   // the figure's number text as its column has always shown it
    int16_t width;
    const char* shown;
};

constexpr FigureCase kFigureCases[] = {
    // name, text, width, shown
    {"FitsAsToday", "1234.5", 6, "1234.5"},
    {"LeadingBlankTakesNoPlace", " 12345", 5, "12345"},
    {"DecimalsRoundedAwayNotCut", " 1234.5", 5, "1234"},
    {"HalfRoundsToEven", "1235.5", 5, "1236"},
    {"AboveAHalfRoundsUp", "79999.75", 5, "80000"},
    {"HoursOfADurationRoundedAway", "11848.75", 6, "11849"},
    {"OnlyTheDecimalsThatDoNotFitGo", "11848.75", 7, "11848.8"},
    {"ATrailingZeroGoesFirst", "202.50", 5, "202.5"},
    {"HalfOfTheLastKeptPlaceRoundsToEven", ".125", 3, ".12"},
    // Below one, the program's number form: no zero before the point, the sign kept.
    {"BelowOneHasNoZeroBeforeThePoint", ".3636", 4, ".364"},
    {"SmallFigureKeepsTheDecimalsThatFit", ".0049", 4, ".005"},
    {"AThirdInFivePlaces", ".3333333", 5, ".3333"},
    {"SmallNegativeKeepsItsSign", "-.0049", 5, "-.005"},
    {"NegativeBelowOneInFourPlaces", "-.3636", 4, "-.36"},
    {"ZeroBeforeThePointGoesWhereThatFits", "0.125", 4, ".125"},
    {"BelowOneRoundingToOne", ".9996", 4, "1.00"},
    {"RoundingThatAddsADigitGivesStars", "99999.5", 5, "*****"},
    {"WholeFigureTooWideGivesStars", "118512", 5, "*****"},
    {"WideHoursGiveStars", "23999760", 5, "*****"},
    {"QuantityOfSixDigitsInFour", " 123456", 4, "****"},
    {"SingleInExponentFormRounded", "1.000123E+07", 8, "10001230"},
    {"SingleInExponentFormTooWide", "1.000123E+07", 7, "*******"},
    {"TinyFigureRoundsToZero", "1.5E-07", 5, "0"},
    {"NegativeKeepsItsMinus", "-1234.5", 5, "-1234"},
    {"NegativeRoundingToZeroHasNoMinus", "-.4", 2, "0"},
    {"MinusSignTakesAPlace", "-12345", 5, "*****"},
    {"TextThatIsNoNumberGivesStars", "12 days", 5, "*****"},
    {"NoWidth", "5", 0, ""},
};

TEST_F(MoneyTest, FitFigureTable)
{
    // Decimals that do not fit are rounded away rather than cut: "11848.75" gives "11849" at width
    // 6 but "11848.8" at width 7.
    for (const FigureCase& c : kFigureCases) EXPECT_EQ(c.shown, FitFigure(c.text, c.width)) << c.name;
}

struct CleanCase {
    const char* name;
    const char* typed;
    const char* cleaned;
    int32_t units;
    int16_t cents;
};

constexpr CleanCase kCleanCases[] = {
    // name, typed, text afterwards, units, cents
    {"PointFirst", ".5", ".50", 0, 50},
    {"PointLast", "5.", "5.", 5, 0},
    {"TwoPointsIsZero", "1.2.3", "1.2.3", 0, 0},
    {"NoDigitsIsZeroAndEmpty", "abc", "", 0, 0},
    {"SymbolAndCommasRemoved", "$1,234.5", "1234.50", 1234, 50},
    {"SignRemoved", "-7", "7", 7, 0},
    {"ExtraDigitsDroppedNotRounded", "12.345", "12.345", 12, 34},
    {"SurroundingBlanks", "  42  ", "42", 42, 0},
    {"UnitsBeyondThirtyTwoBitsStopAtTheLimit", "99999999999", "99999999999", 2147483647, 0},
};

TEST_F(MoneyTest, CleanNumericTextTable)
{
    // A local copy, because CleanNumericText rewrites the text it is given as well as returning
    // the amount.
    for (const CleanCase& c : kCleanCases) {
        std::string text = c.typed;
        // "$1,234.5" becomes the text "1234.50" with 1234 units and 50 cents; cents digits beyond
        // two are dropped, not rounded, so "12.345" gives 34 cents.
        MoneyRecord money = CleanNumericText(text);
        EXPECT_EQ(c.cleaned, text) << c.name;
        EXPECT_EQ(c.units, money.Units) << c.name;
        EXPECT_EQ(c.cents, money.Cents) << c.name;
    }
}

struct QuantityCase {
    const char* name;
    const char* typed;
    float quantity;
};

constexpr QuantityCase kQuantityCases[] = {
    {"ZeroBecomesOne", "0", 1},
    {"NegativeBecomesOne", "-3", 1},
    {"AboveTheLimit", "2500", 1000},
    {"Fraction", "0.5", 0.5f},
    {"NotANumberIsZero", "x", 0},
    {"NumberWithTrailingLettersIsNotANumber", "12abc", 0},
    {"EmptyIsZero", "", 0},
    {"Blanks", " 7 ", 7},
};

TEST_F(MoneyTest, ParseQuantityTable)
{
    // Exact float comparison holds because every expected quantity (0, 0.5, 1, 7, 1000) is exactly
    // representable. The rows show zero and negatives becoming 1, values above 1000 becoming 1000,
    // and text that is not wholly a number becoming 0.
    for (const QuantityCase& c : kQuantityCases) EXPECT_EQ(c.quantity, ParseQuantity(c.typed)) << c.name;
}

}  // namespace
}  // namespace tw
