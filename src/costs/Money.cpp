#include "costs/Money.h"

#include "app/Options.h"
#include "app/Values.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

namespace tw {


namespace {

// The digits of a whole number, exact however large (as "%.0f" prints them,
// but without the formatted-output machinery every amount of a report paid for).
std::string WholeText(double whole)
{
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

std::string TwoDigits(long long cents) { return (cents >= 0 && cents < 10 ? "0" : "") + std::to_string(cents); }

// The number text of an amount of zero or more.
std::string MagnitudeText(double amount, bool withCents)
{
    double whole = std::floor(amount);
    if (!withCents) return WholeText(amount - whole > 0.5 ? whole + 1 : whole);
    long long cents = static_cast<long long>(RoundBankers((amount - whole) * 100));
    if (cents >= 100) {
        whole += 1;
        cents = 0;
    }
    return WholeText(whole) + "." + TwoDigits(cents);
}

bool IsAllZeros(const std::string& text) { return text.find_first_of("123456789") == std::string::npos; }

int32_t DigitsValue(const std::string& digits)
{
    if (digits.empty()) return 0;
    double value = Val(digits);
    return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

// The digits after the point of a number text, up to its exponent.
int DecimalsShown(std::string_view figure)
{
    const size_t point = figure.find('.');
    if (point == std::string_view::npos) return 0;
    const size_t exponent = figure.find_first_of("Ee", point);
    return static_cast<int>((exponent == std::string_view::npos ? figure.size() : exponent) - point - 1);
}

// A figure below one in the program's number form: no zero before the point
// (".5", "-.5").
std::string WithoutZeroBeforePoint(std::string text)
{
    const size_t zero = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() > zero + 1 && text[zero] == '0' && text[zero + 1] == '.') text.erase(zero, 1);
    return text;
}

// The value with `decimals` decimals, an exact half rounded to the even
// neighbour as printf rounds it, in the program's number form; no minus sign
// on a text of zeros.
std::string RoundedText(double value, int decimals)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    const std::string text = buffer;
    return WithoutZeroBeforePoint(text[0] == '-' && IsAllZeros(text) ? text.substr(1) : text);
}

// The text trimmed when it fits in `places`; one without blanks at its ends,
// as an amount's text nearly always is, is moved, not copied.
std::optional<std::string> Fitted(std::string text, size_t places)
{
    const bool blankAtAnEnd = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    if (!blankAtAnEnd) return text.size() <= places ? std::optional<std::string>(std::move(text)) : std::nullopt;
    const std::string_view trimmed = TrimmedView(text);
    if (trimmed.size() > places) return std::nullopt;
    return std::string(trimmed);
}

// The amount's number text without the symbol.
std::string AmountText(double amount, bool withCents)
{
    if (!std::isfinite(amount)) amount = 0;
    std::string text = MagnitudeText(std::fabs(amount), withCents);
    // Sign and magnitude apart: flooring a negative amount would cost it a unit.
    if (amount < 0 && !IsAllZeros(text)) text = "-" + text;
    return text;
}

}  // namespace

std::string FormatCurrencyAmount(double amount, int16_t withCents)
{
    return AttachCurrencySymbol(AmountText(amount, withCents != 0));
}

std::string AttachCurrencySymbol(const std::string& text)
{
    return g_CurrencyBefore != 0 ? g_CurrencySymbol + " " + text : text + " " + g_CurrencySymbol;
}

std::string MoneyRecordText(const MoneyRecord& money) { return AttachCurrencySymbol(MoneyDigitsText(money)); }

std::string MoneyDigitsText(const MoneyRecord& money) { return std::to_string(money.Units) + "." + TwoDigits(money.Cents); }

std::string FormatRightAligned(const std::string& text, int16_t width)
{
    if (width <= 0) return "";
    std::string t = Trim(text);
    std::string result(static_cast<size_t>(width), ' ');
    long start = static_cast<long>(width) - static_cast<long>(t.size()) + 1;
    if (start < 1) start = 1;
    for (size_t i = 0; i < t.size() && start - 1 + static_cast<long>(i) < width; ++i) result[start - 1 + i] = t[i];
    return result;
}

std::string FitAmount(double amount, AmountForm form, int16_t width)
{
    const size_t places = width > 0 ? static_cast<size_t>(width) : 0;
    // The column's own form first, then each step that gives up a little; a
    // step is built only when the one before it does not fit, as most amounts fit.
    std::string number = AmountText(amount, form.cents);
    if (form.cents) {
        if (std::optional<std::string> text = Fitted(form.symbol ? AttachCurrencySymbol(number) : number, places))
            return std::move(*text);
        number = AmountText(amount, false);
    }
    if (form.symbol)
        if (std::optional<std::string> text = Fitted(AttachCurrencySymbol(number), places)) return std::move(*text);
    if (number.size() <= places) return number;
    return std::string(places, '*');
}

std::string FitFigure(std::string_view text, int16_t width)
{
    const size_t places = width > 0 ? static_cast<size_t>(width) : 0;
    const std::string_view figure = TrimmedView(text);
    if (figure.size() <= places) return std::string(figure);
    double value = 0;
    const auto [end, error] = std::from_chars(figure.data(), figure.data() + figure.size(), value);
    if (error != std::errc() || end != figure.data() + figure.size() || !std::isfinite(value)) return std::string(places, '*');
    // A text written with a zero before its point ("0.125") may fit in the program's own form.
    if (std::string shorter = WithoutZeroBeforePoint(std::string(figure)); shorter.size() <= places) return shorter;
    // A text of d decimals keeps at most d - 1 of them, and only as many as leave room for the point.
    const int most = std::min(DecimalsShown(figure) - 1, std::max(static_cast<int>(places) - 1, 0));
    for (int decimals = most; decimals >= 0; --decimals)
        if (std::string rounded = RoundedText(value, decimals); rounded.size() <= places) return rounded;
    return std::string(places, '*');
}

MoneyRecord CleanNumericText(std::string& text)
{
    std::string cleaned;
    for (char c : Trim(text))
        if ((c >= '0' && c <= '9') || c == '.') cleaned += c;
    text = cleaned;
    MoneyRecord money;
    size_t point = cleaned.find('.');
    if (point == std::string::npos) {
        money.Units = DigitsValue(cleaned);
        return money;
    }
    if (cleaned.find('.', point + 1) != std::string::npos) return money;
    if (cleaned.size() - point - 1 == 1) text = cleaned += "0";
    money.Units = DigitsValue(cleaned.substr(0, point));
    money.Cents = static_cast<int16_t>(DigitsValue(cleaned.substr(point + 1, 2)));
    return money;
}

MoneyRecord MoneyFromParts(double units, double cents)
{
    if (!std::isfinite(units)) units = 0;
    if (!std::isfinite(cents)) cents = 0;
    double total = RoundBankers(units) * 100 + RoundBankers(cents);
    total = std::clamp(total, static_cast<double>(INT32_MIN) * 100, static_cast<double>(INT32_MAX) * 100 + 99);
    MoneyRecord money;
    double whole = std::floor(total / 100);
    money.Units = static_cast<int32_t>(whole);
    money.Cents = static_cast<int16_t>(total - whole * 100);
    return money;
}

float ParseQuantity(const std::string& text)
{
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    float value = 0;
    auto parsed = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || parsed.ec != std::errc() || parsed.ptr != t.data() + t.size() || std::isnan(value)) return 0;
    if (value <= 0) return 1;
    if (value > 1000) return 1000;
    return value;
}

}  // namespace tw
