#include "costwindows/CostListRows.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// A row of ten blanks; texts that reach past either end lose only what lies outside.
TEST(CostListRows, TextsStayWithinTheRow)
{
    struct {
        const char* name;
        const char* text;
        int column;
        bool ending;   // the column is where the text ends
        const char* row;
    } const cases[] = {
        // name, text, column, ending, row after
        {"AtTheStart", "ab", 1, false, "ab        "},
        {"PastTheEnd", "abcd", 8, false, "       abc"},
        {"EndingAtTheLast", "abcd", 10, true, "      abcd"},
        {"EndingBeforeTheStart", "abcd", 2, true, "cd        "},
        {"EndingPastTheEnd", "abcd", 11, true, "       abc"},
    };
    for (const auto& c : cases) {
        std::string row(10, ' ');
        if (c.ending) PutTextEndingAt(row, c.text, c.column);
        else PutTextAt(row, c.text, c.column);
        EXPECT_EQ(c.row, row) << c.name;
    }
}

}  // namespace
}  // namespace tw
