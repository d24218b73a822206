#include "costs/Costs.h"

#include <cstdio>

namespace tw {

std::string g_CurrencySymbol = "$";
int16_t g_CurrencyBefore = -1;

double TaskResourceCost(int16_t) { return 0; }
double TaskExpenditureCost(int16_t) { return 0; }

std::string FormatCurrencyAmount(double amount, int16_t)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", amount);
    return g_CurrencyBefore ? g_CurrencySymbol + buf : std::string(buf) + g_CurrencySymbol;
}

}  // namespace tw
