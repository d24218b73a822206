/*
 * Checks that FormatShortDate writes a date as two-digit month, day and year joined by slashes,
 * ignoring the time of day. The zero date and a year without a two-digit form both give 00/00/00.
 */
#include "reports/builders/ShortDates.h"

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
        {"SingleDigitsGetALeadingZero", DateSerial(2024, 1, 5), "01/05/24"},
        {"OneDigitDay", DateSerial(2009, 12, 4), "12/04/09"},
        {"OneDigitMonth", DateSerial(2009, 8, 14), "08/14/09"},
        {"LongestText", DateSerial(2025, 12, 31), "12/31/25"},
        {"CenturyTurn", DateSerial(2000, 3, 9), "03/09/00"},
        {"TimeOfDayKeepsTheDate", DateSerial(2009, 8, 4) + 0.75, "08/04/09"},
        {"ZeroDateIsNoDate", 0, "00/00/00"},
        {"ThreeDigitYearCannotBeShortened", DateSerial(950, 6, 1), "00/00/00"},
    };
    for (const Case& c : cases) {
        // Names the failing case, since every case shares one test.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, FormatShortDate(c.date));
    }
}

}  // namespace
}  // namespace tw
