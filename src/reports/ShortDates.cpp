/*
 * Cuts the century from the four-digit year after the last slash of the platform's date text.
 */
#include "reports/ShortDates.h"

#include "app/Values.h"

namespace tw {

std::string FormatShortDate(double date)
{
    std::string text = ShortDateText(date);
    size_t yearAt = text.rfind('/');
    if (yearAt == std::string::npos || text.size() - yearAt - 1 != 4) return "00/00/00";
    // "3/7/2024": yearAt is 3, so "3/7/" joins "24" to give "3/7/24".
    return text.substr(0, yearAt + 1) + text.substr(yearAt + 3);
}

}  // namespace tw
