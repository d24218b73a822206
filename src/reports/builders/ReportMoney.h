// Amounts in the number columns of the report generator's reports.
// Entry point: FormatReportMoney.
#pragma once

#include <string>

namespace tw {

// The amount with two decimals and no blanks: hundredths rounded half to even
// ("0.12" for 0.125, "0.38" for 0.375), counted in 64 bits so that quantities
// and loads of any size keep their digits ("1000.00"), the sign written apart
// ("-0.05", "-1.25"). A value that is not a number gives "0.00".
std::string FormatReportMoney(double amount);

}  // namespace tw
