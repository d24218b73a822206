// The field readers that the MPX, CSV and outline importers share: one field of
// a delimited line, the column of a field name in a header line, dates and times
// in the forms that other planning programs write, durations and predecessor
// lists. They keep no state, write no file and show no message.
// Entry points: CsvField, CsvColumnOf, ParseMpxDate, ParseMpxTime,
// ParseMpxTimeShort, ParsePredecessorList, ParseMpxDuration.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// How a file writes its dates, times and numbers. The defaults are the program's
// own texts: month/day/year with "/", 12-hour times with "AM" and "PM", a point
// before decimals, fields separated by commas, the program's standard day. MPX
// files state theirs in records 10, 11 and 12.
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };
struct TextFormats {
    char delimiter = ',';
    char decimal = '.';
    DateOrder order = DateOrder::MonthDayYear;
    char dateSeparator = '/';
    char timeSeparator = ':';
    std::string amText = "AM", pmText = "PM";
    double hoursPerDay = 0;   // the working day of a duration in days; 0: the standard day
    double hoursPerWeek = 0;  // the working week of a duration in weeks; 0: five working days
};

// The n-th field (from 1) of a line, its double quotes removed; a delimiter
// inside double quotes belongs to the field. "" when there is none.
std::string CsvField(std::string_view line, int n, char delimiter = ',');
// Every field of a line, as CsvField gives them.
std::vector<std::string> SplitFields(std::string_view line, char delimiter = ',');
// The column (from 1) of the first header field that equals name once blanks
// are removed from both; 0 when none does. The whole field must match.
int16_t CsvColumnOf(std::string_view header, std::string_view name, char delimiter = ',');

// A date and, when the text has one, a clock time.
struct DateTimeValue {
    double date = 0;        // days since 1899-12-30
    bool hasTime = false;
    int16_t clockSlot = 0;  // quarter hours from midnight, 0..96
};
// Reads dates such as "3/7/2006 8:00 AM", "Tue 07/01/03", "Di 07.01.03 13:00",
// "14 November 2005 08:00" in the order and separators of formats. False for a
// text that is no date (an empty text too).
bool ParseDateTime(std::string_view text, const TextFormats& formats, DateTimeValue& value);
// A clock time "8:00 AM", "08:00", "17:30", "5 pm" to its quarter-hour slot
// (minutes cut to the quarter); "24:00" and a 12 AM end are 96 when asEnd.
// False for a text that is no time.
bool ParseClockTime(std::string_view text, const TextFormats& formats, bool asEnd, int16_t& clockSlot);

// Where a task starts or ends on the working calendar: a date with work and a
// working slot of it. A start on a day without work, or at or after its last
// working quarter hour, moves to the first slot of the next day with work; an
// end at or before a day's first working quarter hour ends the day with work before.
struct WorkPoint {
    double date = 0;
    int16_t slot = 0;
};
WorkPoint StartPointOf(double date, bool hasTime, int16_t clockSlot);
WorkPoint EndPointOf(double date, bool hasTime, int16_t clockSlot);
// Working quarter hours from a start point to an end point, both slots
// included; -1 when the end comes first. Counting stops past 1,000,000.
long WorkSlotsFromTo(const WorkPoint& start, const WorkPoint& end);

// The date of an MPX or CSV date text in the program's own forms; false when unreadable.
bool ParseMpxDate(std::string_view text, double& date);
// The working slot of the start time of a date-and-time text on its date
// (the first slot when the text carries no time).
int16_t ParseMpxTime(std::string_view text, double date);
// The working slot that ends at the finish time of a date-and-time text (the
// last slot of the date when the text carries no time).
int16_t ParseMpxTimeShort(std::string_view text, double date);

// A duration such as "10.5d", "3h", "90m", "2w", "1mo", "0ed" or "50t" in days and
// slots of the standard day; a text without unit is in days, of the file's
// hours per day when formats give them. False for a text
// that is no duration or a negative one.
bool ParseMpxDuration(std::string_view text, const TextFormats& formats, int32_t& totalSlots);
// The same text in hours, unrounded (an assignment's work: "200h", "10d").
bool ParseMpxHours(std::string_view text, const TextFormats& formats, double& hours);
// A number in the file's decimal form with blanks, currency signs and a "/h"
// unit around it ("£10.00/h", "$ 5,50"); an exponent right after a digit
// belongs to the number and ends it ("$1e2/h" is 100, "5E1%" 50, "2.5e-1"
// .25). It reads as the resource list file reads a number: a figure beyond a
// double is infinite, for the caller's range check to bring in, and one below
// the smallest is 0. An empty text is 0. False for a text with no number in it.
bool ParseFileNumber(std::string_view text, char decimal, double& value);

// Slots 1..5 from a list of task numbers "3,5,201". Numbers above 200, below 1
// or beyond 16 bits are dropped (the result is then true); after the fifth
// number the rest is ignored. An element that is no whole number ends the list
// there, with the slots before it kept, and makes `unreadable` true.
bool ParsePredecessorList(std::string_view text, std::array<int16_t, 6>& slots, bool& unreadable);

// One predecessor of an MPX list: the task ID and whether a link type other than
// finish-to-start or a lag was given ("10FS+1d", "14SS", "12EA-1t").
struct MpxPredecessor {
    long id = 0;
    bool simplified = false;
};
// The predecessors of an MPX list in the file's delimiter; false when an
// element does not begin with a task number.
bool ParseMpxPredecessors(std::string_view text, char delimiter, std::vector<MpxPredecessor>& out);

}  // namespace tw
