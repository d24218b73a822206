// Short date texts of the printed pages and the Planning View's info box.
// Entry point: FormatShortDate.
#pragma once

#include <string>

namespace tw {

// The date as mm/dd/yy, one-digit month and day with a leading "0"; "00/00/00"
// for day 0 (no date) and for a date whose year has not four digits to shorten.
std::string FormatShortDate(double date);

}  // namespace tw
