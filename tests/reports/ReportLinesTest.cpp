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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = c.line;
        PlaceItem(line, c.column, c.item);
        EXPECT_EQ(c.placed, line);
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
