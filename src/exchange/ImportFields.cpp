/*
 * Reads the field texts that the importers share. It splits delimited lines into fields, finds
 * header columns, and turns date, clock-time, duration, number and predecessor texts into values.
 * ParseDateTime tries the numeric date form, then the named-month form, and then reads any
 * trailing clock time. StartPointOf and EndPointOf turn a date and clock slot into a
 * working-calendar point whose slot counts only working quarter hours, and WorkSlotsFromTo
 * measures between two such points. Durations go through one unit table to quarter-hour slots,
 * using the file's hours per day or week from TextFormats when it gives them.
 */
#include "exchange/ImportFields.h"

#include "app/Values.h"
#include "calendar/Calendar.h"
#include "calendar/WorkingTime.h"
#include "costs/ResourceList.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace tw {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0xC0 up count as letters whatever isalpha says, so a weekday word starting with such
// a byte still passes the weekday test in ParseDateTime.
bool IsLetter(unsigned char c) { return std::isalpha(c) || c >= 0xC0; }

// Month names of the files seen: English and German, by their first three letters.
constexpr struct {
    const char* name;
    int month;
} kMonthNames[] = {
    // name, month
    {"jan", 1}, {"feb", 2}, {"mar", 3}, {"m\xe4r", 3}, {"apr", 4}, {"may", 5}, {"mai", 5}, {"jun", 6},
    {"jul", 7}, {"aug", 8}, {"sep", 9}, {"oct", 10}, {"okt", 10}, {"nov", 11}, {"dec", 12}, {"dez", 12},
};

int MonthOfName(std::string_view word)
{
    // Words shorter than three characters never name a month, so "12" or "Di" give 0.
    if (word.size() < 3) return 0;
    // Only the first three characters are compared, so "November", "Nov" and "Novx" all match the
    // entry for month 11.
    std::string key = LowerCase(word.substr(0, 3));
    // A key with byte \xc4 in second place is changed to \xe4, so either byte matches the table's
    // entry.
    if (key[1] == '\xc4') key[1] = '\xe4';
    for (const auto& entry : kMonthNames)
        if (key == entry.name) return entry.month;
    // 0 means no month; ParseDateTime also uses it to tell a weekday word from a month word.
    return 0;
}

// A text cut into words at blanks and commas; a word is digits, letters or
// separators as they stand.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    // Each pass skips blanks, commas and tabs and then takes one run of other characters, so "Tue,
    // 07/01/03  8:00 AM" gives "Tue", "07/01/03", "8:00" and "AM"; trailing separators add no
    // empty word.
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool ReadWhole(std::string_view text, long& value)
{
    // At most nine digits keeps the value below 10^9 with no overflow; an empty text, a sign or a
    // blank fails.
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

int FullYear(long year, size_t digits)
{
    // The digit count is the count as written: "03" is 2003 and "95" is 1995, but "0003" stays 3
    // and is then refused by ValidDate.
    if (digits <= 2) return static_cast<int>(year < 30 ? 2000 + year : 1900 + year);
    return static_cast<int>(year);
}

bool ValidDate(int year, int month, int day, double& date)
{
    // The day is only checked against 31 here; a date counts only when splitting the serial date
    // back gives the same three numbers, so any day that the serial form turns into another date
    // is refused.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    date = DateSerial(year, month, day);
    int y = 0, m = 0, d = 0;
    DateParts(date, y, m, d);
    return y == year && m == month && d == day;
}

// "07/01/03", "07.01.2003", "2003-01-07": three numbers in the file's order.
bool ParseNumericDate(std::string_view word, const TextFormats& formats, double& date)
{
    std::array<std::string_view, 3> parts;
    size_t count = 0, start = 0;
    // The loop runs to i == size so that the last part is closed at the end; a fourth part fails.
    // The file's separator, '/', '.' and '-' all split, so "2003-01-07" splits even when the file
    // uses '/'.
    for (size_t i = 0; i <= word.size(); ++i) {
        bool separator = i < word.size() && (word[i] == formats.dateSeparator || word[i] == '/' ||
                                             word[i] == '.' || word[i] == '-');
        if (i < word.size() && !separator) continue;
        if (count == 3) return false;
        parts[count++] = word.substr(start, i - start);
        start = i + 1;
    }
    std::array<long, 3> numbers{};
    // With fewer than three parts, or a part that is not all digits (as in "07-Nov-03"), the
    // numeric form fails and ParseDateTime tries the named-month form.
    for (size_t k = 0; k < 3; ++k)
        if (count != 3 || !ReadWhole(parts[k], numbers[k])) return false;
    // "07.01.2003" is 7 January under DayMonthYear and 1 July under the default month/day/year
    // order; "2003-01-07" under YearMonthDay is 7 January.
    switch (formats.order) {
    case DateOrder::DayMonthYear:
        return ValidDate(FullYear(numbers[2], parts[2].size()), numbers[1], numbers[0], date);
    case DateOrder::YearMonthDay:
        return ValidDate(FullYear(numbers[0], parts[0].size()), numbers[1], numbers[2], date);
    default:
        return ValidDate(FullYear(numbers[2], parts[2].size()), numbers[0], numbers[1], date);
    }
}

// "14 November 2005", "November 14 2005", "14. Nov 2005".
bool ParseNamedMonthDate(const std::vector<std::string_view>& words, double& date)
{
    // The third word must be the year; any words after it are left to the caller as the time.
    if (words.size() < 3) return false;
    long first = 0, second = 0, year = 0;
    std::string_view a = words[0], b = words[1];
    // Only the first word loses a trailing point, so "14. Nov 2005" reads but "Nov 14. 2005" does
    // not.
    if (!a.empty() && a.back() == '.') a.remove_suffix(1);
    if (!ReadWhole(words[2], year)) return false;
    int month = MonthOfName(b);
    // Day before month is tried first: in "14 November 2005", b gives 11 and a gives 14. In
    // "November 14 2005", b has fewer than three characters and so is no month, and the second try
    // takes a as the month.
    if (month != 0 && ReadWhole(a, first))
        return ValidDate(FullYear(year, words[2].size()), month, static_cast<int>(first), date);
    month = MonthOfName(a);
    if (month != 0 && ReadWhole(b, second))
        return ValidDate(FullYear(year, words[2].size()), month, static_cast<int>(second), date);
    return false;
}

// The AM or PM text at the end of a time word, removed: 1 AM, 2 PM, 0 neither.
int TakeMeridiem(std::string& time, const TextFormats& formats)
{
    // The file's own texts are tried before the English ones, and empty texts are skipped. The
    // match is a case-blind suffix, so "8:00am" and "8:00 AM" both give 1.
    std::string lower = LowerCase(time);
    const std::array<std::pair<std::string, int>, 4> texts{
        {{LowerCase(formats.amText), 1}, {LowerCase(formats.pmText), 2}, {"am", 1}, {"pm", 2}}};
    for (const auto& [text, kind] : texts) {
        if (text.empty() || lower.size() < text.size()) continue;
        if (lower.compare(lower.size() - text.size(), text.size(), text) == 0) {
            time = Trim(time.substr(0, time.size() - text.size()));
            return kind;
        }
    }
    return 0;
}

// These are the figures of the unit table; only a span of exactly kDaysPerWeek days is replaced by
// the file's hours per week.
constexpr int kDaysPerWeek = 5, kDaysPerMonth = 20;

// Days of a duration unit. Working days, weeks and months count the file's
// working time: a day of its hours per day, a week of its hours per week and a
// month of its days, where record 11 gives them. Elapsed units, and a file
// without those figures, count the program's standard day.
constexpr struct {
    // The unit in lower case, matched whole against the text after the number; "" is a number with
    // no unit, read as days of the file's day.
    const char* unit;
    int minutesPerUnit;   // 0: days, weeks or months below
    int daysPerUnit;
    bool fileTime;        // working time of the file
} kDurationUnits[] = {
    // unit, minutes, days, working time of the file
    {"m", 1, 0, false},    {"min", 1, 0, false},  {"em", 1, 0, false},    {"h", 60, 0, false},
    {"eh", 60, 0, false},  {"std", 60, 0, false}, {"d", 0, 1, true},      {"ed", 0, 1, false},
    {"t", 0, 1, true},     {"ft", 0, 1, false},   {"w", 0, kDaysPerWeek, true},
    {"ew", 0, kDaysPerWeek, false},               {"wo", 0, kDaysPerWeek, true},
    {"mo", 0, kDaysPerMonth, true},               {"emo", 0, kDaysPerMonth, false},
    {"mon", 0, kDaysPerMonth, true},              {"", 0, 1, true},
};

// Quarter hours of so many working days of the file: a week is its hours per
// week, when it gives them, and every other span days of its day.
double FileWorkSlots(const TextFormats& formats, int days)
{
    // "2w" with 40 hours per week is 2 × 160 = 320 slots. Without that figure but with 8 hours per
    // day it is 2 × 5 × 32 = 320. With neither, it is 2 × 5 × g_StdDaySlots.
    if (days == kDaysPerWeek && formats.hoursPerWeek > 0) return formats.hoursPerWeek * 4;
    return days * (formats.hoursPerDay > 0 ? formats.hoursPerDay * 4 : g_StdDaySlots);
}

}  // namespace

std::string CsvField(std::string_view line, int n, char delimiter)
{
    if (n < 1) return "";
    // A quote only toggles the quoted state and is never copied, so in a,"b,c",d field 2 is b,c.
    bool quoted = false;
    int field = 1;
    std::string result;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == delimiter && !quoted) {
            if (field == n) return result;
            ++field;
            continue;
        }
        if (field == n) result += c;
    }
    // When the line ends before field n, the result is "", and so is a field past the last.
    return field == n ? result : "";
}

std::vector<std::string> SplitFields(std::string_view line, char delimiter)
{
    // Starts with one empty field, so an empty line gives one empty field and a line with k
    // unquoted delimiters gives k+1.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == delimiter && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

int16_t CsvColumnOf(std::string_view header, std::string_view name, char delimiter)
{
    // Blanks and tabs are removed from both texts, so "Start Date" matches " StartDate"; letter
    // case still has to agree.
    auto withoutBlanks = [](std::string_view text) {
        std::string out;
        for (char c : text)
            if (c != ' ' && c != '\t') out += c;
        return out;
    };
    const std::string key = withoutBlanks(name);
    // A name of only blanks matches nothing, rather than the first empty header field.
    if (key.empty()) return 0;
    std::vector<std::string> fields = SplitFields(header, delimiter);
    // The 32000 limit keeps i + 1 within int16_t.
    for (size_t i = 0; i < fields.size() && i < 32000; ++i)
        if (withoutBlanks(fields[i]) == key) return static_cast<int16_t>(i + 1);
    return 0;
}

bool ParseClockTime(std::string_view text, const TextFormats& formats, bool asEnd, int16_t& clockSlot)
{
    std::string time = Trim(text);
    int meridiem = TakeMeridiem(time, formats);
    long hours = 0, minutes = 0;
    // Hours end at the first of the file's time separator, ':' or '.'; without one, the whole text
    // is hours, so "5 pm" is 5.
    size_t colon = time.find_first_of(std::string(1, formats.timeSeparator) + ":.");
    if (!ReadWhole(time.substr(0, colon), hours)) return false;
    // The rest must be all digits, so "8:00:00" is refused.
    if (colon != std::string::npos && !ReadWhole(time.substr(colon + 1), minutes)) return false;
    if (minutes > 59) return false;
    if (meridiem != 0) {
        if (hours < 1 || hours > 12) return false;
        // 12 AM is hour 0, 12 PM is 12 and 5 PM is 17.
        hours = hours % 12 + (meridiem == 2 ? 12 : 0);
    } else if (hours > 24 || (hours == 24 && minutes != 0)) {
        return false;
    }
    // Minutes are cut down to the quarter: 8:40 is 32 + 2 = 34.
    clockSlot = static_cast<int16_t>(hours * 4 + minutes / 15);
    // A midnight end given as "0:00" or "12 AM" becomes 96, the end of the day, the same as
    // "24:00".
    if (asEnd && clockSlot == 0) clockSlot = kClockSlotsPerDay;
    return true;
}

bool ParseDateTime(std::string_view text, const TextFormats& formats, DateTimeValue& value)
{
    std::vector<std::string_view> words = Words(text);
    // A weekday name before the date ("Tue 07/01/03", "Di 07.01.03").
    if (words.size() >= 2 && IsLetter(static_cast<unsigned char>(words[0][0])) && MonthOfName(words[0]) == 0 &&
        words[0].size() <= 4)
        words.erase(words.begin());
    if (words.empty()) return false;
    size_t used = 1;
    if (!ParseNumericDate(words[0], formats, value.date)) {
        if (!ParseNamedMonthDate(words, value.date)) return false;
        used = 3;
    }
    // Reset, so that a reused value keeps no time from an earlier text.
    value.hasTime = false;
    value.clockSlot = 0;
    if (used >= words.size()) return true;
    std::string time;
    // The remaining words are joined with single blanks, so "8:00" and "AM" are read as "8:00 AM";
    // a tail that is no time fails the whole date.
    for (size_t i = used; i < words.size(); ++i) time += std::string(words[i]) + (i + 1 < words.size() ? " " : "");
    if (!ParseClockTime(time, formats, false, value.clockSlot)) return false;
    value.hasTime = true;
    return true;
}

namespace {

// Working quarter hours of the date before the clock slot.
int16_t WorkSlotsBefore(const DayShifts& day, int16_t clockSlot)
{
    int16_t count = 0;
    for (int16_t k = 0; k < clockSlot && k < kClockSlotsPerDay; ++k)
        if (day.Contains(k)) ++count;
    return count;
}

}  // namespace

WorkPoint StartPointOf(double date, bool hasTime, int16_t clockSlot)
{
    WorkPoint point{DateOnly(date), 0};
    int16_t slots = WorkSlotsInDay(point.date);
    // The slot counts working quarter hours, not clock slots; without a time it stays 0, the day's
    // first working slot.
    if (slots > 0 && hasTime) point.slot = WorkSlotsBefore(ShiftsOfDay(point.date), clockSlot);
    if (slots <= 0 || point.slot >= slots) point = {NextDayWithWork(point.date, slots <= 0 ? 0 : 1), 0};
    return point;
}

WorkPoint EndPointOf(double date, bool hasTime, int16_t clockSlot)
{
    WorkPoint point{DateOnly(date), 0};
    int16_t slots = WorkSlotsInDay(point.date);
    // Without a time, the end is the day's last working slot. With a time and 8 working quarter
    // hours before it, the slot is 7.
    int16_t before = hasTime ? WorkSlotsBefore(ShiftsOfDay(point.date), clockSlot) : slots;
    if (slots > 0 && before > 0) {
        point.slot = static_cast<int16_t>(std::min<int>(before, slots) - 1);
        return point;
    }
    // The max keeps the slot at 0 or above even when that day reports no work.
    point.date = PrevDayWithWork(point.date);
    point.slot = static_cast<int16_t>(std::max<int>(WorkSlotsInDay(point.date), 1) - 1);
    return point;
}

long WorkSlotsFromTo(const WorkPoint& start, const WorkPoint& end)
{
    if (end.date < start.date || (end.date == start.date && end.slot < start.slot)) return -1;
    long total = end.slot - start.slot + 1;
    // Start {D,30} and end {D+1,3} on 32-slot days: 3 − 30 + 1 = −26, plus 32 for D, gives 6.
    // Whole days are added from the start date up to the end date, and adding stops once the total
    // passes 1,000,000.
    for (double day = start.date; day < end.date && total <= 1000000; ++day) total += WorkSlotsInDay(day);
    return total;
}

bool ParseMpxDate(std::string_view text, double& date)
{
    DateTimeValue value;
    // Reads with the default formats: month/day/year with '/', and AM/PM.
    if (!ParseDateTime(text, TextFormats{}, value)) return false;
    date = value.date;
    return true;
}

int16_t ParseMpxTime(std::string_view text, double date)
{
    DateTimeValue value;
    bool read = ParseDateTime(text, TextFormats{}, value);
    // An unreadable text does not fail; it gives the date's first working slot. Only the slot is
    // returned, even when StartPointOf moved the date.
    return StartPointOf(date, read && value.hasTime, value.clockSlot).slot;
}

int16_t ParseMpxTimeShort(std::string_view text, double date)
{
    DateTimeValue value;
    bool read = ParseDateTime(text, TextFormats{}, value);
    // As in ParseMpxTime, only the slot is returned, even when EndPointOf ended on an earlier day.
    return EndPointOf(date, read && value.hasTime, value.clockSlot).slot;
}

namespace {

// The length of an exponent at the start of text ("e9", "E+3", "e-2"), 0 when
// it starts with none.
size_t ExponentLength(std::string_view text)
{
    if (text.empty() || (text[0] != 'e' && text[0] != 'E')) return 0;
    size_t i = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digits = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // A sign must be followed by at least one digit: "e-2x" gives 3, while "e" or "e+" gives 0.
    return i > digits ? i : 0;
}

// The number of a file's field as a plain text for the number readers: its
// digits, its decimal separator as a point and a leading minus sign, all else
// passed over; an exponent right after a digit is kept and ends the number.
// `digits` tells whether there was any.
std::string FileNumberText(std::string_view body, char decimal, bool& digits)
{
    std::string number;
    digits = false;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (IsDigit(c)) {
            number += c;
            digits = true;
        } else if (c == decimal) {
            number += '.';
        } else if (c == '-' && number.empty()) {
            number += c;
        } else if (const size_t exponent = ExponentLength(body.substr(i));
                   exponent > 0 && i > 0 && IsDigit(body[i - 1])) {
            number += body.substr(i, exponent);
            break;
        }
    }
    return number;
}

// Only the exact text "NA", after trimming, counts as no number.
bool IsNoNumber(std::string_view body) { return Trim(body).empty() || Trim(body) == "NA"; }

}  // namespace

bool ParseFileNumber(std::string_view text, char decimal, double& value)
{
    // Everything from the first '/' is dropped, so "/h" goes and "10/5" reads 10.
    std::string_view body = text.substr(0, text.find('/'));
    bool digits = false;
    const std::string number = FileNumberText(body, decimal, digits);
    value = 0;
    // With no digits, the result is true with 0 for an empty text or "NA", and false for anything
    // else, such as "abc".
    if (!digits) return IsNoNumber(body);
    const size_t length = NumberLength(number);
    // Only the prefix that NumberLength accepts is read; when it accepts none, the value stays 0
    // and the result is still true.
    if (length > 0) value = NumberValue(std::string_view(number).substr(0, length));
    return true;
}

namespace {

// A duration text in working quarter hours, unrounded.
bool DurationInSlots(std::string_view text, const TextFormats& formats, double& slots)
{
    std::string trimmed = Trim(text);
    size_t end = 0;
    // A leading minus ends the number at once, so "-2d" has no digits and is refused.
    while (end < trimmed.size() && (IsDigit(trimmed[end]) || trimmed[end] == formats.decimal || trimmed[end] == '.'))
        ++end;
    std::string number = trimmed.substr(0, end);
    std::string unit = LowerCase(Trim(trimmed.substr(end)));
    if (!unit.empty() && unit.back() == '?') unit.pop_back();   // an estimated duration
    bool digits = false;
    for (char& c : number) {
        if (c == formats.decimal) c = '.';
        digits = digits || IsDigit(c);
    }
    if (!digits) return false;
    // Only the file's decimal mark was changed to a point, so a '.' still counts as a point too.
    double amount = Val(number);
    for (const auto& entry : kDurationUnits) {
        if (unit != entry.unit) continue;
        // "1.5h" is 1.5 × 60 / 15 = 6 slots; "2ed" is 2 × g_StdDaySlots whatever the file's day.
        if (entry.minutesPerUnit != 0) slots = amount * entry.minutesPerUnit / 15.0;
        else if (entry.fileTime) slots = amount * FileWorkSlots(formats, entry.daysPerUnit);
        else slots = amount * entry.daysPerUnit * g_StdDaySlots;
        // Totals of 1e8 slots or more are refused, which keeps the int32 rounding in
        // ParseMpxDuration in range.
        return slots < 1e8;
    }
    return false;
}

}  // namespace

bool ParseMpxDuration(std::string_view text, const TextFormats& formats, int32_t& totalSlots)
{
    double slots = 0;
    if (!DurationInSlots(text, formats, slots)) return false;
    // "10m" is 0.667 slots and rounds to 1.
    totalSlots = static_cast<int32_t>(std::llround(slots));
    return true;
}

bool ParseMpxHours(std::string_view text, const TextFormats& formats, double& hours)
{
    double slots = 0;
    if (!DurationInSlots(text, formats, slots)) return false;
    // "90m" is 6 slots, which is 1.5 hours.
    hours = slots / 4;
    return true;
}

bool ParsePredecessorList(std::string_view text, std::array<int16_t, 6>& slots, bool& unreadable)
{
    slots.fill(0);
    unreadable = false;
    bool dropped = false;
    size_t filled = 0;
    for (const std::string& element : SplitFields(text, ',')) {
        // Only kept numbers count toward the five; dropped ones do not.
        if (filled == 5) break;
        std::string number = Trim(element);
        // An empty text gives one empty element and an empty list. An empty element inside a text,
        // as in "3,,5", is unreadable.
        if (number.empty() && text.empty()) break;
        // A leading sign passes the whole-number test; "-3" or "+300" is then dropped by the range
        // check.
        size_t start = !number.empty() && (number[0] == '-' || number[0] == '+') ? 1 : 0;
        bool whole = number.size() > start;
        for (size_t i = start; i < number.size(); ++i) whole = whole && IsDigit(number[i]);
        if (!whole) {
            unreadable = true;
            break;
        }
        double value = Val(number);
        if (value < 1 || value > 200) {
            dropped = true;
            continue;
        }
        // The pre-increment fills slots 1 to 5 and leaves slot 0 at 0.
        slots[++filled] = static_cast<int16_t>(value);
    }
    return dropped;
}

bool ParseMpxPredecessors(std::string_view text, char delimiter, std::vector<MpxPredecessor>& out)
{
    out.clear();
    for (const std::string& element : SplitFields(text, delimiter)) {
        std::string item = Trim(element);
        if (item.empty()) continue;
        size_t digits = 0;
        while (digits < item.size() && IsDigit(item[digits])) ++digits;
        // No leading digits makes the list false. The nine-digit limit keeps stol within a long.
        if (digits == 0 || digits > 9) return false;
        std::string rest = UpperCase(Trim(item.substr(digits)));
        // Finish-to-start without lag, in English ("FS") or German ("EA").
        bool plain = rest.empty() || rest == "FS" || rest == "EA";
        out.push_back({std::stol(item.substr(0, digits)), !plain});
    }
    return true;
}

}  // namespace tw
