/*
 * Converts numbers, texts and dates by the program's old rules. Str, StrSingle and StrInt write
 * number text through SignificantText and WithSign. Val reads that text back leniently and answers
 * 0 instead of failing; both directions use to_chars and from_chars, so the decimal point never
 * follows the locale. The rounding helpers round ties to even, then either refuse or clamp values
 * out of range. Dates are the header's day counts, converted through std::chrono civil days with
 * kEpochOffset, and ParseDateText checks each text date by turning it back into parts.
 */
#include "app/Values.h"

#include "platform/Services.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tw {

namespace {

// Decimal text of value rounded to `digits` significant digits, in the old
// style: fixed notation while the exponent lies in -4 <= e < digits, else
// mantissa + "E+XX"; trailing zeros and a trailing point removed; no zero
// before the point below one.
std::string SignificantText(double value, int digits)
{
    // Zero, NaN and both infinities come out as "0"; WithSign then gives " 0", also for -0.0,
    // which is not below zero.
    if (value == 0 || !std::isfinite(value)) return "0";
    // to_chars never looks at the locale, so the point stays a point everywhere.
    char buf[64];
    // Scientific notation with digits - 1 places after the point keeps exactly `digits` rounded
    // significant digits: 1234.5678 at 7 gives "1.234568e+03".
    auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, digits - 1);
    *result.ptr = '\0';
    std::string mantissa(buf, std::strchr(buf, 'e') - buf);
    int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    // The significant digits without the point, trailing zeros dropped but one always kept:
    // "1.500000" becomes "15".
    std::string digitsOnly;
    for (char c : mantissa)
        if (c != '.') digitsOnly += c;
    while (digitsOnly.size() > 1 && digitsOnly.back() == '0') digitsOnly.pop_back();
    std::string text;
    // Outside -4 <= e < digits: 1.5e20 at 15 digits gives "1.5E+20" and 0.00001 gives "1E-05"; the
    // exponent has at least two digits.
    if (exponent >= digits || exponent < -4) {
        text = digitsOnly.substr(0, 1);
        if (digitsOnly.size() > 1) text += "." + digitsOnly.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += exp;
    } else if (exponent < 0) {
        // Below one: e = -2 with digits "15" gives ".015", with -e - 1 zeros after the point.
        text = "." + std::string(-exponent - 1, '0') + digitsOnly;
    } else {
        // All digits fall before the point and zeros pad to e + 1 places: 1500 (digits "15", e =
        // 3) gives "1500".
        if (static_cast<int>(digitsOnly.size()) <= exponent + 1) {
            text = digitsOnly + std::string(exponent + 1 - digitsOnly.size(), '0');
        } else {
            // Otherwise the point follows e + 1 digits: 12.5 (digits "125", e = 1) gives "12.5".
            text = digitsOnly.substr(0, exponent + 1) + "." + digitsOnly.substr(exponent + 1);
        }
    }
    return (value < 0 ? "-" : "") + text;
}

std::string WithSign(double value, const std::string& text)
{
    return value < 0 ? text : " " + text;
}

}  // namespace

std::string Str(double value) { return WithSign(value, SignificantText(value, 15)); }

// The float is widened but written at 7 digits, so 3.3f shows " 3.3".
std::string StrSingle(float value) { return WithSign(value, SignificantText(value, 7)); }

std::string StrInt(long long value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

// Leading blanks, tabs, CR and LF are skipped, blanks and tabs inside the digits are dropped, and
// a second point or any other character ends the number: "  1 2.5E2x" becomes "12.5e2", 1250.
double Val(std::string_view text)
{
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skipBlanks();
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') { number += c; digits = true; }
        else if (c == '.' && !point) { number += c; point = true; }
        else if (c == ' ' || c == '\t') continue;   // blanks inside a number are skipped
        else break;
    }
    // No digit at all, as in "-" or ".", gives 0.
    if (!digits) return 0;
    // E or D in either case starts the exponent; without digits after it, as in "5E+", it is
    // ignored and 5 is read.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        size_t start = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
        if (j > start) number += exponent;
    }
    // from_chars takes no leading '+'; number is not empty here because it holds a digit.
    if (number[0] == '+') number.erase(0, 1);
    double result = 0;
    auto parsed = std::from_chars(number.data(), number.data() + number.size(), result);
    // An exponent out of range such as "1E400" makes from_chars fail, which gives 0.
    if (parsed.ec != std::errc()) return 0;
    return std::isfinite(result) ? result : 0;
}

// 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
double RoundBankers(double value)
{
    return std::nearbyint(value);   // the default rounding mode rounds ties to even
}

namespace {

// Rounded half to even into Int; false (out untouched) for a value outside Int or not finite.
template <typename Int>
bool RoundInto(double value, Int& out)
{
    if (!std::isfinite(value)) return false;
    double r = RoundBankers(value);
    // Checked after rounding: for int16, 32767.4 fits while 32767.5 rounds to 32768 and is
    // refused.
    if (r < std::numeric_limits<Int>::min() || r > std::numeric_limits<Int>::max()) return false;
    out = static_cast<Int>(r);
    return true;
}

}  // namespace

bool ToInt16(double value, int16_t& out) { return RoundInto(value, out); }
bool ToInt32(double value, int32_t& out) { return RoundInto(value, out); }

// NaN gives 0; values beyond 16 bits, infinities included, clamp to -32768 or 32767.
int16_t CIntClamped(double value)
{
    if (std::isnan(value)) return 0;
    double r = RoundBankers(value);
    if (r < -32768) return -32768;
    if (r > 32767) return 32767;
    return static_cast<int16_t>(r);
}

double SingleDecimal(float value)
{
    // Zero, NaN and infinities are returned widened as they are.
    if (value == 0 || !std::isfinite(value)) return value;
    // A project holds few distinct quantities and loads, and every pass over its
    // tasks converts them again: the last conversions are kept, by the value's bits.
    struct Converted {
        uint32_t bits = 0;   // 0 (the value zero) is never kept: it returns above
        double result = 0;
    };
    // Each thread has its own 64 slots, so no lock is needed; a value hashing to a taken slot
    // overwrites it.
    thread_local std::array<Converted, 64> kept;
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Converted& slot = kept[(bits ^ (bits >> 7) ^ (bits >> 15)) % kept.size()];
    if (slot.bits == bits) return slot.result;
    char buf[32];
    // Seven significant digits, as StrSingle shows: 3.3f becomes "3.300000e+00" and reads back as
    // the double 3.3; if reading fails, result keeps the widened value.
    auto written = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 6);
    double result = value;
    std::from_chars(buf, written.ptr, result);
    slot = Converted{bits, result};
    return result;
}

// ("abc", 5) gives "abc  "; ("abcdef", 3) gives "abc".
std::string FixedText(std::string_view text, size_t width)
{
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// Only code 32 counts as a blank; tabs and line ends stay.
std::string TrimRight(std::string_view text)
{
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return std::string(text.substr(0, end));
}

std::string TrimLeft(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    return std::string(text.substr(start));
}

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

// The result points into the caller's bytes and must not outlive them; an all-blank text gives an
// empty view.
std::string_view TrimmedView(std::string_view text)
{
    size_t start = 0, end = text.size();
    while (end > start && text[end - 1] == ' ') --end;
    while (start < end && text[start] == ' ') ++start;
    return text.substr(start, end - start);
}

std::string LowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string UpperCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// ASCII-only folding; an empty part is found in any text.
bool ContainsNoCase(std::string_view text, std::string_view part)
{
    return LowerCase(text).find(LowerCase(part)) != std::string::npos;
}

// ---- dates ---------------------------------------------------------------------

namespace {
constexpr long kEpochOffset = 25569;   // days from 1899-12-30 to 1970-01-01
// The platform's date type spans 1 January 100 to 31 December 9999.
constexpr double kFirstDateDay = -657434;
constexpr double kLastDateDay = 2958465;

// DateSerial only passes day 1 and a month in 1..12.
long DaysFromCivil(long y, unsigned m, unsigned d)
{
    return std::chrono::sys_days{std::chrono::year{static_cast<int>(y)} / std::chrono::month{m} /
                                 std::chrono::day{d}}
        .time_since_epoch()
        .count();
}
}  // namespace

double DateSerial(int year, int month, int day)
{
    // Month and day overflow carry into the year and month, as the old DateSerial does.
    long m0 = static_cast<long>(month) - 1;
    // Floor division of the zero-based month carries whole years: month 13 is January of the next
    // year, month 0 December of the year before.
    long y = year + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
    long m = ((m0 % 12) + 12) % 12 + 1;
    // The day is an offset from the first of the month: day 32 of January lands on the first of
    // February, day 0 on the last of the previous month.
    long days = DaysFromCivil(y, static_cast<unsigned>(m), 1) + (day - 1);
    return static_cast<double>(days + kEpochOffset);
}

void DateParts(double date, int& year, int& month, int& day)
{
    // floor drops the time, also for negative day numbers, where truncation would give the next
    // day.
    long days = static_cast<long>(std::floor(date)) - kEpochOffset;
    std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    year = static_cast<int>(ymd.year());
    month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    day = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

int Weekday(double date)
{
    long days = static_cast<long>(std::floor(date));
    // 1899-12-30 (day 0) was a Saturday (7).
    long w = (days + 6) % 7;
    // % is negative for days before day 0, so it is brought into 0..6: day 1 gives 1 (Sunday), day
    // -1 gives 6 (Friday).
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}

double DateOnly(double date) { return std::floor(date); }

double Today() { return std::floor(CurrentServices().Now()); }

double TimeOfDay()
{
    double now = CurrentServices().Now();
    return now - std::floor(now);
}

std::string ShortDateText(double date)
{
    int y, m, d;
    DateParts(date, y, m, d);
    return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
}

bool ParseDateText(std::string_view text, double& date)
{
    std::string t = Trim(text);
    if (t.empty()) return false;
    bool allDigits = true;
    int points = 0;
    for (char c : t) {
        if (c == '.') ++points;
        else if (!(c >= '0' && c <= '9')) allDigits = false;
    }
    // Digits and points only is a day number: "45000.7" gives day 45000.
    if (allDigits) {
        // A day number: digits with at most one point, within the years 100 to 9999.
        const double day = std::floor(Val(t));
        if (points > 1 || t.size() == static_cast<size_t>(points) || day < kFirstDateDay || day > kLastDateDay) return false;
        date = day;
        return true;
    }
    // Otherwise month, day and year, each one to four digits, split by '/' or '-' in any mix.
    int parts[3] = {0, 0, 0};
    int digitsInPart[3] = {0, 0, 0};
    int part = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            if (digitsInPart[part] >= 4) return false;
            parts[part] = parts[part] * 10 + (c - '0');
            ++digitsInPart[part];
        } else if ((c == '/' || c == '-') && part < 2 && digitsInPart[part] > 0) {
            ++part;
        } else {
            return false;
        }
    }
    // Exactly two separators and a non-empty year: "3/7" and "3/7/" fail.
    if (part != 2 || digitsInPart[2] == 0) return false;
    int month = parts[0], day = parts[1], year = parts[2];
    // A year of one or two digits is widened, 24 to 2024, 99 to 1999; longer years stay as
    // written.
    if (digitsInPart[2] <= 2) year += year < 30 ? 2000 : 1900;
    if (month < 1 || month > 12 || day < 1 || year < 100 || year > 9999) return false;
    double candidate = DateSerial(year, month, day);
    int y, m, d;
    DateParts(candidate, y, m, d);
    // DateSerial carries an impossible day into the next month, so comparing the parts rejects
    // 2/30 or 4/31.
    if (m != month || d != day) return false;
    date = candidate;
    return true;
}

namespace {

// A character of the Windows-1252 set that a text may hold: 32..126 and the
// letters and signs above 127 that the set defines (accented letters, the euro
// and pound signs); control characters and the five unassigned codes are not.
bool IsWindows1252Character(unsigned char code)
{
    if (code < 32 || code == 127) return false;
    return code != 129 && code != 141 && code != 143 && code != 144 && code != 157;
}

// CR and LF survive only with keepBreaks; tab is always dropped.
std::string KeepCharacters(const std::string& text, bool keepBreaks)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto code = static_cast<unsigned char>(c);
        if (IsWindows1252Character(code) || (keepBreaks && (code == 13 || code == 10))) out += c;
    }
    return out;
}

}  // namespace

std::string TrimTrailingSpaces(const std::string& text) { return TrimRight(text); }
std::string TrimLeadingSpaces(const std::string& text) { return TrimLeft(text); }
std::string KeepPrintable(const std::string& text) { return KeepCharacters(text, false); }
std::string KeepPrintableAndBreaks(const std::string& text) { return KeepCharacters(text, true); }

int16_t MaxInteger(int16_t a, int16_t b) { return a > b ? a : b; }

double NormalizeCenturyYear(double date)
{
    int year, month, day;
    DateParts(date, year, month, day);
    // One shift only: 1975 becomes 2075 and 2060 becomes 1960; a leap day moved to a year without
    // one carries into March.
    if (year < 1980) year += 100;
    else if (year > 2050) year -= 100;
    return DateSerial(year, month, day);
}

}  // namespace tw
