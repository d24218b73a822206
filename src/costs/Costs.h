// Task costs and money texts, as the task panel and the reports call them.
#pragma once

#include <cstdint>
#include <string>

namespace tw {

extern std::string g_CurrencySymbol;   // "$", "\x80" (euro), "\xA3" (pound), " " (none) or a chosen character
extern int16_t g_CurrencyBefore;       // -1: the symbol stands before the amount, 0: after

double TaskResourceCost(int16_t task);
double TaskExpenditureCost(int16_t task);
// The amount with two-digit cents and the currency symbol.
std::string FormatCurrencyAmount(double amount, int16_t flag);

}  // namespace tw
