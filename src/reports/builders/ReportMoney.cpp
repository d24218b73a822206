#include "reports/builders/ReportMoney.h"

#include "app/Values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tw {

std::string FormatReportMoney(double amount)
{
    if (!std::isfinite(amount)) return "0.00";
    // Beyond 9e16 hundredths a double has no cents left to show: keep to the 64-bit range.
    const double hundredths = std::clamp(RoundBankers(std::fabs(amount) * 100.0), 0.0, 9e18);
    const auto whole = static_cast<uint64_t>(hundredths);
    std::string cents = std::to_string(whole % 100);
    if (cents.size() < 2) cents.insert(0, "0");
    const bool negative = amount < 0 && whole != 0;
    return (negative ? "-" : "") + std::to_string(whole / 100) + "." + cents;
}

}  // namespace tw
