/*
 * Checks FormatRightAligned: text is trimmed, then padded with blanks on its left up to the width,
 * cut to its first characters when longer, and empty at width zero.
 */
#include "costs/RightAlignedText.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(RightAlignedTextTest, TrimmedTextAtTheRightOfAFixedField)
{
    struct Case {
        const char* name;
        const char* text;
        int16_t width;
        const char* field;
    };
    // Padded: " 1/5/24 " trims to six characters, so three blanks precede it in a field of nine.
    const Case cases[] = {
        {"Padded", " 1/5/24 ", 9, "   1/5/24"},
        {"ExactFit", "08:00 AM", 8, "08:00 AM"},
        {"LongerKeepsItsStart", "12:45 PM", 5, "12:45"},
        {"NoWidth", "x", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field, FormatRightAligned(c.text, c.width));
    }
}

}  // namespace
}  // namespace tw
