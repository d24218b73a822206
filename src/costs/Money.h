// Money values and their texts: the currency setting and the routines that turn
// amounts, money records and typed texts into one another. Money is held as whole
// units plus cents in the records and as a double when computed; every money text
// of the program comes from FormatCurrencyAmount, FitAmount or MoneyRecordText, without
// thousands separators, with two-digit cents and one blank beside the symbol;
// FitFigure fits the other figures of a report column the same way.
// The currency symbol and its place are options (app/Options.h).
#pragma once

#include "app/Options.h"   // g_CurrencySymbol, g_CurrencyBefore: the options amounts follow
#include "store/Records.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {


// The amount with the currency symbol; with cents "1234.50", without them the
// whole units, a fraction above one half counting one more (7.5 gives 7). A
// negative amount is its magnitude's text with a minus sign in front.
std::string FormatCurrencyAmount(double amount, int16_t withCents);
// "$ 12.05" or "12.05 $": the blank is always there.
std::string AttachCurrencySymbol(const std::string& text);
// Units, ".", two-digit cents and the symbol; no rounding.
std::string MoneyRecordText(const MoneyRecord& money);
// The same without the symbol, as the cost boxes of the dialogs show it.
std::string MoneyDigitsText(const MoneyRecord& money);
// Exactly width characters: the trimmed text at the right end, cut to its
// first width characters when longer.
std::string FormatRightAligned(const std::string& text, int16_t width);
// How a report column shows its amounts: with or without cents, with or
// without the currency symbol.
struct AmountForm {
    bool cents;
    bool symbol;
};
constexpr AmountForm kMoneyWithCents{true, true};        // "$ 1234.50"
constexpr AmountForm kWholeMoney{false, true};           // "$ 1235"
constexpr AmountForm kCentsWithoutSymbol{true, false};   // "1234.50"
// The amount's text for a column `width` places wide, never a figure the
// amount is not (cutting "$ 16000000" to nine places would show 1600000).
// In the column's form when that fits, trimmed; else with the cents rounded
// away as FormatCurrencyAmount does without cents (999999.99 gives 1000000,
// 98765.55 gives 98766); else without the symbol too; else `width` "*".
// A minus sign takes a place like a digit.
std::string FitAmount(double amount, AmountForm form, int16_t width);
// A figure that is not money (a quantity, hours, a duration, a percent, a
// count) for a column `width` places wide, from its number text as the column
// has always shown it, never a number it is not ("1234.5" cut to five places
// would show 1234.): the text trimmed when that fits; else with as many of its
// decimals as fit, the rest rounded away with an exact half to the even
// neighbour ("202.50" gives 202.5 in five places, "1234.5" 1234 and
// "79999.75" 80000); else `width` "*", also for a text that is no number. A
// fitted figure below one is in the program's number form, with its sign and
// no zero before the point (".3636" gives .364 in four places, "-.0049" -.005
// in five). A minus sign takes a place like a digit.
std::string FitFigure(std::string_view text, int16_t width);
// Reads a typed money text: only digits and points are kept (a sign, a symbol
// and thousands separators simply go), and the caller's text becomes that; one
// digit after the point gets a "0" appended ("12.5" becomes "12.50"); further
// digits are dropped, not rounded; two or more points give 0.00.
MoneyRecord CleanNumericText(std::string& text);
// Units and cents as a list file holds them: cents outside 0..99 carry into the
// units ("12" and "150" give 13.50), and the amount is kept within 32-bit units.
MoneyRecord MoneyFromParts(double units, double cents);
// A typed availability: 0 for a text that is not a number; otherwise 1 for 0 or
// less and at most 1000.
float ParseQuantity(const std::string& text);

}  // namespace tw
