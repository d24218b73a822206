// Short date texts of the printed pages and the Planning View's info box.
// Entry point: FormatShortDate.
#pragma once

#include <string>

namespace tw {

// The date as m/d/yy, at most eight characters; "00/00/00" for a date whose
// year has not four digits to shorten.
std::string FormatShortDate(double date);

}  // namespace tw
