#include "reports/ShortDates.h"

#include "app/Values.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(ShortDatesTest, FourDigitYearsShortenToTwo)
{
    struct Case {
        const char* name;
        double date;
        const char* text;
    };
    const Case cases[] = {
        {"SingleDigits", DateSerial(2024, 1, 5), "1/5/24"},
        {"LongestText", DateSerial(2025, 12, 31), "12/31/25"},
        {"CenturyTurn", DateSerial(2000, 3, 9), "3/9/00"},
        {"ThreeDigitYearCannotBeShortened", DateSerial(950, 6, 1), "00/00/00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, FormatShortDate(c.date));
    }
}

}  // namespace
}  // namespace tw
