#include "reports/builders/ReportLines.h"
#include "reports/builders/ScheduleLines.h"

#include <gtest/gtest.h>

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
