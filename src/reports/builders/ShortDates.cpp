#include "reports/builders/ShortDates.h"

#include "app/Values.h"

#include <cmath>

namespace tw {

namespace {

bool IsSeparator(char c) { return c == '-' || c == '.' || c == '/'; }

}  // namespace

std::string FormatShortDate(double date)
{
    // Day 0 stands for no date; a time of day does not change the date shown.
    const double day = std::floor(date);
    if (day == 0) return "00/00/00";
    std::string text = ShortDateText(day);
    const size_t yearAt = text.rfind('/');
    if (yearAt == std::string::npos || text.size() - yearAt - 1 != 4) return "00/00/00";
    text = text.substr(0, yearAt + 1) + text.substr(yearAt + 3);
    if (text.size() < 6 || text.size() > 8) return "00/00/00";
    if (IsSeparator(text[1])) text.insert(0, "0");   // a one-digit month
    if (IsSeparator(text[4])) text.insert(3, "0");   // a one-digit day
    return text;
}

}  // namespace tw
