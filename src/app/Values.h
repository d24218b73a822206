// Number, text and date values with the program's old conversion rules.
// Every number text in files and on screen goes through Str/Val here, so the
// leading blank, the point separator and the 7-digit singles are the same everywhere.
// Dates are days since 1899-12-30 held in a double (whole part = the day).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// ---- number texts -------------------------------------------------------
// Str: a leading blank for zero and positive values, "-" for negative ones;
// whole numbers without a point; no zero before the point below one (" .5").
std::string Str(double value);          // double: up to 15 significant digits
std::string StrSingle(float value);     // single: up to 7 significant digits
std::string StrInt(long long value);    // whole number
// Val: the leading number of a text (blanks skipped, sign, digits, one point,
// exponent); 0 when there is none. Never throws.
double Val(std::string_view text);
// CInt/CLng-style conversion: banker's rounding; false when out of range.
bool ToInt16(double value, int16_t& out);
bool ToInt32(double value, int32_t& out);
double RoundBankers(double value);          // ties to even
int16_t CIntClamped(double value);          // banker's rounding, clamped to 16 bits
// A single as the decimal number its 7-digit text shows (3.3f gives 3.3, not
// 3.2999999523); quantities and loads enter money arithmetic this way.
double SingleDecimal(float value);

// ---- fixed-width blank-padded texts ----------------------------------------
std::string FixedText(std::string_view text, size_t width);   // cut or pad with blanks
std::string TrimRight(std::string_view text);                 // trailing blanks
std::string TrimLeft(std::string_view text);                  // leading blanks
std::string Trim(std::string_view text);
std::string_view TrimmedView(std::string_view text);          // Trim without a copy: a view of the same bytes
std::string LowerCase(std::string_view text);                 // ASCII letters only
std::string UpperCase(std::string_view text);
bool ContainsNoCase(std::string_view text, std::string_view part);

// ---- dates --------------------------------------------------------------------
double DateSerial(int year, int month, int day);              // month/day may overflow
void DateParts(double date, int& year, int& month, int& day);
int Weekday(double date);                                     // 1 = Sunday .. 7 = Saturday
double DateOnly(double date);                                 // the whole day
double Today();                                               // from the platform clock
double TimeOfDay();                                           // now, as a fraction of a day
// Short date text m/d/yyyy, the form the program shows and parses dates in.
std::string ShortDateText(double date);
// Parses a day number (digits with at most one point; the whole day is taken) or a
// date text m/d/yyyy (also m-d-yyyy, m/d/yy: two-digit years below 30 are 20xx),
// in the years 100 to 9999. false when the text is neither.
bool ParseDateText(std::string_view text, double& date);

// Trailing or leading blanks (code 32 only) removed.
std::string TrimTrailingSpaces(const std::string& text);
std::string TrimLeadingSpaces(const std::string& text);
// Every character of the Windows-1252 set (32..126 and the defined ones above
// 127), no control character; the second also keeps CR and LF.
std::string KeepPrintable(const std::string& text);
std::string KeepPrintableAndBreaks(const std::string& text);
int16_t MaxInteger(int16_t a, int16_t b);
// A year before 1980 moves one century later, after 2050 one century earlier; the time is dropped.
double NormalizeCenturyYear(double date);

}  // namespace tw
