#include "TestSupport.h"
#include "reports/builders/ReportLines.h"
#include "reports/builders/ScheduleLines.h"

namespace tw {
namespace {

// An item placed into its column over a line already holding "x" or blanks.
TEST(ReportLinesTest, ItemTakesItsColumnsWidthAndSide)
{
    struct Case {
        const char* name;
        std::string line;
        ReportColumn column;
        const char* item;
        const char* placed;
    };
    const Case cases[] = {
        {"LeftCutsALongItem", "xxxxxxxxxx", {3, 4}, "abcdefg", "xxabcdxxxx"},
        {"LeftPadsAShortItemWithBlanks", "xxxxxxxxxx", {3, 4}, "ab", "xxab  xxxx"},
        {"RightTrimsThenPadsOnTheLeft", "xxxxxxxxxx", {3, 6, ColumnAlign::Right}, " 12 ", "xx    12xx"},
        {"RightKeepsTheStartOfALongItem", "xxxxxxxxxx", {3, 4, ColumnAlign::Right}, "123456", "xx1234xxxx"},
        {"NoWidthTakesTheItemsOwn", "xxxxxxxxxx", {2}, "a b", "xa bxxxxxx"},
        {"ColumnPastTheEndGrowsTheLine", "xxxxx", {4, 4}, "abc", "xxxabc "},
        {"FigureThatFitsAsToday", "xxxxxxxxxx", {3, 6, ColumnAlign::Right, ColumnKind::Figure}, "1234.5", "xx1234.5xx"},
        {"FigureRoundedNotCut", "xxxxxxxxxx", {3, 4, ColumnAlign::Right, ColumnKind::Figure}, "123.56", "xx 124xxxx"},
        {"FigureTooWideShowsStars", "xxxxxxxxxx", {3, 4, ColumnAlign::Right, ColumnKind::Figure}, "123456", "xx****xxxx"},
        {"LeftFigureGivesUpItsBlankFirst", "xxxxxxxxxx", {3, 4, ColumnAlign::Left, ColumnKind::Figure}, " 1234", "xx1234xxxx"},
        {"LeftFigureRoundedNotCut", "xxxxxxxxxx", {3, 5, ColumnAlign::Left, ColumnKind::Figure}, " 1234.5", "xx1234 xxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = c.line;
        PlaceItem(line, c.column, c.item);
        EXPECT_EQ(c.placed, line);
    }
}

// A figure in five places from 40, placed after text that ends at 39 with a
// digit (or with a blank): a figure that had to give something up and would
// start the column with a digit keeps a blank before it instead.
TEST(ReportLinesTest, FigureNeverRunsOnFromADigitBeforeIt)
{
    constexpr ReportColumn kRight{40, 5, ColumnAlign::Right, ColumnKind::Figure};
    constexpr ReportColumn kLeft{40, 5, ColumnAlign::Left, ColumnKind::Figure};
    struct Case {
        const char* name;
        const char* before;   // positions 35 to 39
        ReportColumn column;
        const char* figure;
        const char* placed;   // positions 35 to 44
    };
    const Case cases[] = {
        {"FigureThatFitsRunsOnAsAlways", "12345", kRight, "12345", "1234512345"},
        {"RoundedFigureFillingTheColumnKeepsABlank", "12345", kRight, "12345.4", "12345 ****"},
        {"NegativeFigureKeepsABlank", "12345", kRight, "-1234.4", "12345 ****"},
        {"ShorterRoundedFigureHasItsBlank", "12345", kRight, "1234.6", "12345 1235"},
        {"RoundedFigureAfterBlanksFillsTheColumn", "     ", kRight, "12345.4", "     12345"},
        {"LeftFigureStartsAPlaceLater", "12345", kLeft, " 1234.5", "12345 1234"},
        {"LeftFigureAfterATextFillsTheColumn", "abcde", kLeft, " 12345", "abcde12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = std::string(34, ' ') + c.before;
        PlaceItem(line, c.column, c.figure);
        EXPECT_EQ(line.substr(34), c.placed);
    }
}

// A net cost in ten places from 55, placed after a cost each that ends at 54
// (or after blanks): a figure that has lost its "$" and fills the column would
// run on from the digit before it, and keeps a blank there instead.
class PlaceAmountTest : public test::ProgramFolderTest {};

TEST_F(PlaceAmountTest, AmountNeverRunsOnFromADigitBeforeIt)
{
    struct Case {
        const char* name;
        const char* symbol;
        const char* before;   // positions 45 to 54
        double amount;
        const char* placed;   // positions 45 to 64
    };
    const Case cases[] = {
        {"SymbolKeptRunsOnAsAlways", "$", "$ 12345.67", 15241470, "$ 12345.67$ 15241470"},
        {"BareFigureAfterADigitKeepsABlank", "$", "$ 12345.67", 1524147036, "$ 12345.67 *********"},
        {"NegativeAfterADigitKeepsABlank", "$", "$ 12345.67", -152414703, "$ 12345.67 *********"},
        {"ShorterBareFigureHasItsBlank", "$", "$ 12345.67", 152414703, "$ 12345.67 152414703"},
        {"BareFigureAfterBlanksFillsTheColumn", "$", "          ", 1524147036, "          1524147036"},
        {"FigureWithoutSymbolSettingRunsOnAsAlways", " ", "  12345.67", 1524147036, "  12345.671524147036"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CurrencySymbol = c.symbol;
        std::string line = std::string(44, ' ') + c.before;
        PlaceAmount(line, {55, 10, ColumnAlign::Right}, c.amount, kWholeMoney);
        EXPECT_EQ(line.substr(44), c.placed);
    }
}

// The schedule headings' layout as it was typed out by hand, and the number a
// column-text line gives the name column in it.
TEST(ReportLinesTest, LayoutLineMarksEachColumnsStart)
{
    EXPECT_EQ(".          .                       .      .       .         ", LayoutLine(kScheduleHeadingColumns));
    EXPECT_EQ(".                                                                    .", LayoutLine({kLineStartColumn, {70}}));
    EXPECT_EQ(2, ColumnNumber(kScheduleHeadingColumns, kScheduleName));
    EXPECT_EQ(0, ColumnNumber(kScheduleHeadingColumns, kScheduleId));
}

}  // namespace
}  // namespace tw
