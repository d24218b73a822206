#include "calendar/CalendarFile.h"

#include "app/ProgramFolder.h"
#include "app/Translation.h"
#include "app/Values.h"
#include "calendar/Calendar.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace tw {

namespace {

constexpr const char* kCalendarFileName = "calvb4.dat";
constexpr const char* kWeekendsHead = "--- Weekends -------V02";
constexpr const char* kHolidaysHead = "--- Holidays ----------";
constexpr const char* kCustomDaysHead = "--- Custom Days -------";
constexpr const char* kStandardDayHead = "--- Standard Day --------";
constexpr int kStandardEntries = 6;   // the file holds entries 0..5 of the standard day
// The program writes no calendar line longer than some 30 characters: a line
// this long is none of a calendar, and the file holding it is damaged.
constexpr size_t kLongestCalendarLine = 1024 * 1024;
// How far the search for the next section head looks, lines and their ends
// counted: a file that goes on with endless blank lines where a head should
// stand is read no further, and is damaged there.
constexpr int64_t kMostBytesBeforeHead = 16 * 1024 * 1024;

// ---- writing -----------------------------------------------------------------------

// The file's text grows line by line in one string: a calendar of a hundred
// custom days has some 1,400 lines.
void AppendLine(std::string& bytes, std::string_view key, std::string_view value = {})
{
    bytes.append(key).append(value).append("\r\n");
}

std::string NumberText(long long value) { return std::to_string(value); }

// A date as its whole day number with the leading blank of a count.
std::string DateNumber(double date)
{
    return StrInt(IsCalendarDate(date) ? static_cast<long long>(RoundBankers(date)) : 0);
}

std::string_view WeekdayFlagText(const WeekdayRecord& day)
{
    if (day.NonWorkingFlag == 0) return "    : false";
    return day.PartDayFlag == 0 ? "    : true" : "    : part";
}

void AppendShiftLines(std::string& bytes, const ShiftSetRecord& shifts)
{
    for (int s = 0; s < kShiftsPerDay; ++s) {
        const std::string key = "Shift " + NumberText(s) + "  :";
        AppendLine(bytes, key, TrimmedView(shifts.ShiftStartText[s]));
        AppendLine(bytes, key, NumberText(shifts.ShiftStartSlot[s]));
        AppendLine(bytes, key, TrimmedView(shifts.ShiftEndText[s]));
        AppendLine(bytes, key, NumberText(shifts.ShiftEndSlot[s]));
    }
}

int StoredCount(int16_t count) { return std::clamp<int>(count, 0, kCalendarListSize); }

void AppendWeekdays(std::string& bytes)
{
    AppendLine(bytes, kWeekendsHead);
    for (int d = 1; d <= 7; ++d) {
        AppendLine(bytes, "Day " + NumberText(d), WeekdayFlagText(g_WeekdayCalendar[d]));
        AppendShiftLines(bytes, g_WeekdayCalendar[d].Shifts);
    }
}

void AppendHolidays(std::string& bytes)
{
    AppendLine(bytes, kHolidaysHead);
    AppendLine(bytes, StrInt(StoredCount(g_HolidayCount)));
    for (int i = 1; i <= StoredCount(g_HolidayCount); ++i) AppendLine(bytes, DateNumber(g_Holidays[i]));
}

void AppendCustomDays(std::string& bytes)
{
    AppendLine(bytes, kCustomDaysHead);
    AppendLine(bytes, StrInt(StoredCount(g_CustomDayCount)));
    for (int i = 1; i <= StoredCount(g_CustomDayCount); ++i) {
        // The index fills columns 5 to 7; the colon stays in column 10.
        AppendLine(bytes, "Day " + FixedText(NumberText(i), 3) + "  :", DateNumber(g_CustomDays[i].CustomDate));
        AppendShiftLines(bytes, g_CustomDays[i].Shifts);
    }
}

void AppendStandardDay(std::string& bytes)
{
    AppendLine(bytes, kStandardDayHead);
    for (int i = 0; i < kStandardEntries; ++i) {
        AppendLine(bytes, "Std T " + NumberText(i) + "  :", TrimmedView(g_StandardDayEdit[i].ShiftTimeText));
        AppendLine(bytes, "Std N " + NumberText(i) + "  :", NumberText(g_StandardDayEdit[i].ShiftTimeSlot));
    }
}

// ---- reading -----------------------------------------------------------------------

// The file's lines one after the other, read from the open file as they are
// needed (never the whole file in memory) or from its bytes in memory, alike:
// a line longer than kLongestCalendarLine, or a read that fails, ends the
// reading as the end of the file does, and says so (LongLine, Error). A line
// given stays valid until the next line is asked for or looked at.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : text_(bytes) {}
    explicit LineReader(FileLineReader& file) : file_(&file) {}
    bool Next(std::string_view& line)
    {
        if (!LookAhead()) return false;
        line = ahead_;
        held_ = false;
        return true;
    }
    // True when the next line begins a section ("---"): a list that runs into it
    // claimed more entries than it holds.
    bool AtSectionHead() { return LookAhead() && ahead_.starts_with("---"); }
    // Reads up to and including the next section head; false when none is left,
    // or none begins within kMostBytesBeforeHead (HeadTooFar), after which
    // nothing more is read.
    bool SkipToSectionHead()
    {
        std::string_view line;
        const size_t from = held_ ? lines_ - 1 : lines_;   // the last line given
        for (int64_t looked = 0; Next(line);) {
            if (line.starts_with("---")) return true;
            looked += static_cast<int64_t>(line.size()) + 1;
            if (looked <= kMostBytesBeforeHead) continue;
            headTooFarAfter_ = from;
            stopped_ = true;
        }
        return false;
    }
    // The 1-based number of the line too long that ended the reading, else 0.
    size_t LongLine() const { return longLine_; }
    // The 1-based line after which no section head began within
    // kMostBytesBeforeHead, where that ended the reading, else 0.
    size_t HeadTooFar() const { return headTooFarAfter_; }
    // errno of the read that ended the reading, else 0.
    int Error() const { return file_ ? file_->Error() : 0; }

private:
    bool LookAhead()
    {
        if (held_) return true;
        if (stopped_ || !ReadLine(ahead_)) return false;
        ++lines_;
        held_ = true;
        return true;
    }
    bool ReadLine(std::string_view& line)
    {
        const bool read = file_ ? file_->Next(line) : NextTextLine(text_, at_, line);
        const bool tooLong = file_ ? file_->LineTooLong() : read && line.size() > kLongestCalendarLine;
        if (!tooLong) return read;
        longLine_ = lines_ + 1;
        stopped_ = true;
        return false;
    }

    FileLineReader* file_ = nullptr;
    std::string_view text_;
    size_t at_ = 0;           // in text_: where the next line starts
    std::string_view ahead_;  // the line looked at, while held_
    bool held_ = false;
    bool stopped_ = false;
    size_t lines_ = 0;        // lines read so far
    size_t longLine_ = 0;
    size_t headTooFarAfter_ = 0;
};

// The value of a keyed line: column 11 on, without surrounding blanks.
std::string_view ValueOf(std::string_view line) { return line.size() > 10 ? TrimmedView(line.substr(10)) : ""; }

// A slot: the leading number of the value; one that does not fit keeps the old slot.
void ReadSlot(std::string_view value, int16_t& slot)
{
    int16_t read = 0;
    if (ToInt16(Val(value), read)) slot = read;
}

bool ReadCount(LineReader& in, int& count)
{
    std::string_view line;
    if (!in.Next(line)) return false;
    double value = RoundBankers(Val(line));
    count = value > 0 ? static_cast<int>(std::min(value, 32767.0)) : 0;
    return true;
}

// A day number before 30 December 1899, as the writer writes one: "-" and digits.
bool ReadNegativeDayNumber(std::string_view text, double& date)
{
    if (text.size() < 2 || text[0] != '-') return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    date = Val(text);
    return true;
}

// A stored date: a day number or a date text; date 0 and dates the calendar cannot
// describe are not stored.
bool ReadDate(std::string_view text, double& date)
{
    double read = 0;
    if (!ParseDateText(text, read) && !ReadNegativeDayNumber(TrimmedView(text), read)) return false;
    if (read == 0 || !IsCalendarDate(read)) return false;
    date = read;
    return true;
}

bool ReadShiftSet(LineReader& in, ShiftSetRecord& shifts)
{
    std::string_view line;
    for (int s = 0; s < kShiftsPerDay; ++s) {
        if (!in.Next(line)) return false;
        shifts.ShiftStartText[s] = ValueOf(line);
        if (!in.Next(line)) return false;
        ReadSlot(ValueOf(line), shifts.ShiftStartSlot[s]);
        if (!in.Next(line)) return false;
        shifts.ShiftEndText[s] = ValueOf(line);
        if (!in.Next(line)) return false;
        ReadSlot(ValueOf(line), shifts.ShiftEndSlot[s]);
    }
    return true;
}

bool ReadWeekdays(LineReader& in)
{
    std::string_view line;
    for (int d = 1; d <= 7; ++d) {
        if (!in.Next(line)) return false;
        WeekdayRecord& day = g_WeekdayCalendar[d];
        const std::string_view value = ValueOf(line);
        day.NonWorkingFlag = (value == "true" || value == "part") ? -1 : 0;
        day.PartDayFlag = value == "part" ? -1 : 0;
        if (!ReadShiftSet(in, day.Shifts)) return false;
    }
    return true;
}

// The holidays of a count line and its date lines, stored sorted without repeats.
// Reads up to `count` entries of a list, each from its first line on, and stops
// early at the next section; false when the file ends or an entry is cut short.
template <typename ReadEntry>
bool ReadListEntries(LineReader& in, int count, ReadEntry readEntry)
{
    std::string_view line;
    for (int i = 0; i < count && !in.AtSectionHead(); ++i)
        if (!in.Next(line) || !readEntry(line)) return false;
    return true;
}

bool ReadHolidays(LineReader& in)
{
    int count = 0;
    if (!ReadCount(in, count)) return false;
    std::vector<double> dates;
    bool complete = ReadListEntries(in, count, [&dates](std::string_view line) {
        double date = 0;
        if (ReadDate(line, date)) dates.push_back(date);
        return true;
    });
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    dates.resize(std::min<size_t>(dates.size(), kCalendarListSize));
    std::copy(dates.begin(), dates.end(), g_Holidays.begin() + 1);
    g_HolidayCount = static_cast<int16_t>(dates.size());
    return complete;
}

void StoreCustomDays(std::vector<CustomDayRecord>& days)
{
    auto byDate = [](const CustomDayRecord& a, const CustomDayRecord& b) { return a.CustomDate < b.CustomDate; };
    auto sameDate = [](const CustomDayRecord& a, const CustomDayRecord& b) { return a.CustomDate == b.CustomDate; };
    std::stable_sort(days.begin(), days.end(), byDate);
    days.erase(std::unique(days.begin(), days.end(), sameDate), days.end());
    days.resize(std::min<size_t>(days.size(), kCalendarListSize));
    std::move(days.begin(), days.end(), g_CustomDays.begin() + 1);
    g_CustomDayCount = static_cast<int16_t>(days.size());
}

bool ReadCustomDays(LineReader& in)
{
    int count = 0;
    if (!ReadCount(in, count)) return false;
    std::vector<CustomDayRecord> days;
    bool complete = ReadListEntries(in, count, [&in, &days](std::string_view line) {
        CustomDayRecord day;
        // The index in columns 5 to 7 is not read: entries are numbered by their order.
        // The date first: reading the shifts moves past the line.
        const bool dated = ReadDate(ValueOf(line), day.CustomDate);
        const bool shiftsRead = ReadShiftSet(in, day.Shifts);
        if (dated) days.push_back(std::move(day));
        return shiftsRead;
    });
    StoreCustomDays(days);
    return complete;
}

void ReadStandardDay(LineReader& in)
{
    std::string_view line;
    for (int i = 0; i < kStandardEntries; ++i) {
        if (!in.Next(line)) return;
        g_StandardDay[i].ShiftTimeText = g_StandardDayEdit[i].ShiftTimeText = ValueOf(line);
        if (!in.Next(line)) return;
        ReadSlot(ValueOf(line), g_StandardDayEdit[i].ShiftTimeSlot);
        g_StandardDay[i].ShiftTimeSlot = g_StandardDayEdit[i].ShiftTimeSlot;
    }
}

void ReadCurrentLayout(LineReader& in)
{
    if (!ReadWeekdays(in) || !in.SkipToSectionHead() || !ReadHolidays(in)) return;
    if (!in.SkipToSectionHead() || !ReadCustomDays(in)) return;
    if (in.SkipToSectionHead()) ReadStandardDay(in);
}

void ReadOlderLayout(LineReader& in)
{
    std::string_view line;
    for (int d = 1; d <= 7; ++d) {
        if (!in.Next(line)) return;
        g_WeekdayCalendar[d].NonWorkingFlag = TrimLeft(line) == "true" ? -1 : 0;
    }
    if (in.Next(line)) ReadHolidays(in);
}

// ---- making what was read valid -------------------------------------------------------

// A shift is in use when its end is not before its start.
bool IsShiftInUse(int start, int end) { return end >= start; }

bool AreShiftSlotsValid(int start, int end)
{
    return start >= 0 && start < kClockSlotsPerDay && end >= -1 && end < kClockSlotsPerDay;
}

// Every shift within the day, unused ones ending at -1, shifts in use in order
// without overlap, and at least one working quarter hour: the standard day is the
// divisor of every duration.
bool IsValidStandardDay(const StandardDayTable& day)
{
    int previousEnd = -1, capacity = 0;
    for (int s = 0; s < kShiftsPerDay; ++s) {
        const int start = day[s].ShiftTimeSlot, end = day[s + 3].ShiftTimeSlot;
        if (!AreShiftSlotsValid(start, end)) return false;
        if (!IsShiftInUse(start, end)) {
            if (end != -1) return false;
            continue;
        }
        if (start <= previousEnd) return false;
        previousEnd = end;
        capacity += end - start + 1;
    }
    return capacity >= 1;
}

// A shift of a working custom day or weekday that lies outside the day, runs
// backwards or overlaps an earlier shift is dropped: it would count quarter hours
// that no clock time has.
void DropInvalidShifts(ShiftSetRecord& shifts)
{
    int previousEnd = -1;
    for (int s = 0; s < kShiftsPerDay; ++s) {
        const int start = shifts.ShiftStartSlot[s], end = shifts.ShiftEndSlot[s];
        const bool unused = !IsShiftInUse(start, end) && end == -1 && start >= 0 && start < kClockSlotsPerDay;
        if (unused) continue;
        if (AreShiftSlotsValid(start, end) && IsShiftInUse(start, end) && start > previousEnd) {
            previousEnd = end;
            continue;
        }
        shifts.ShiftStartText[s].clear();
        shifts.ShiftEndText[s].clear();
        shifts.ShiftStartSlot[s] = 0;
        shifts.ShiftEndSlot[s] = -1;
    }
}

void MakeCalendarValid()
{
    // Every search for a standard working day needs one weekday that has it.
    if (!HasStandardWorkingWeekday()) SetDefaultWeek();
    if (!IsValidStandardDay(g_StandardDayEdit) || !IsValidStandardDay(g_StandardDay)) SetDefaultStandardDay();
    for (int d = 1; d <= 7; ++d)
        if (g_WeekdayCalendar[d].NonWorkingFlag == -1 && g_WeekdayCalendar[d].PartDayFlag == -1)
            DropInvalidShifts(g_WeekdayCalendar[d].Shifts);
    for (int i = 1; i <= g_CustomDayCount; ++i) DropInvalidShifts(g_CustomDays[i].Shifts);
}

// ---- reading and telling --------------------------------------------------------------

// The tables from the lines. A reading that a failed read, a line far too
// long or a section head too far ended gives the standard calendar: what
// follows is unknown, not absent, unlike the rest of a file that ends early.
void ReadCalendarLines(LineReader& in)
{
    std::string_view first;
    if (in.Next(first)) {
        if (first.find('V') != std::string::npos) ReadCurrentLayout(in);
        else ReadOlderLayout(in);
    }
    if (in.Error() != 0 || in.LongLine() != 0 || in.HeadTooFar() != 0) ResetCalendarTables();
    MakeCalendarValid();
}

// What a reading found wrong with the file, as the first sentence of what the
// user is told: at the reading, and again by the question before a save.
std::string UnreadFileProblem(const std::string& path, int error)
{
    return "The calendar file " + path + " cannot be read: " + std::strerror(error) + ".";
}

std::string HeadTooFarProblem(const std::string& path, size_t line)
{
    return "The calendar file " + path + " is damaged: no section begins within " +
           std::to_string(kMostBytesBeforeHead) + " characters after its line " + std::to_string(line) + ".";
}

std::string LongLineProblem(const std::string& path, size_t line)
{
    return "The calendar file " + path + " is damaged: " + LineTooLongText(line, kLongestCalendarLine) + ".";
}

// Shows the warning of a problem unless it is the one told last; "" (a file
// read, or none there) lets the next problem be told again.
void TellCalendarFileProblem(const std::string& problem)
{
    if (!problem.empty() && problem != g_CalendarFileProblem)
        ShowMessage(problem + "\r\nThe standard calendar is in use, and a save of the calendar asks before it replaces "
                              "that file.",
                    0, "Warning");
    g_CalendarFileProblem = problem;
}

// A file this run has not read holds a calendar unknown to the program: the
// user may have one there worth more than the calendar in use. No is the
// default, so that Enter, pressed to get the box out of the way, keeps it.
bool MayReplaceUnreadFile()
{
    return ShowMessage(g_CalendarFileProblem +
                           "\r\nReplace it with the calendar now in use?\r\nNo keeps that file as it is; the calendar "
                           "now in use stays in use until the program ends.",
                       kYesNo | kDefaultButton2, "Save Calendar") == kAnswerYes;
}

}  // namespace

std::string g_CalendarFileProblem;
std::string g_CalendarKeptText;

std::string CalendarFileText()
{
    std::string bytes;
    AppendWeekdays(bytes);
    AppendHolidays(bytes);
    AppendCustomDays(bytes);
    AppendStandardDay(bytes);
    return bytes;
}

void ReadCalendarText(std::string_view bytes)
{
    LineReader in(bytes);
    ReadCalendarLines(in);
}

void SaveCalendarFile()
{
    const std::string path = ProgramPath(kCalendarFileName);
    std::string text = CalendarFileText();
    if (!g_CalendarFileProblem.empty() && !MayReplaceUnreadFile()) {
        g_CalendarKeptText = std::move(text);
        return;
    }
    const std::string reason = ReplaceFileContents(path, text);
    if (!reason.empty()) {
        ShowMessage("The calendar could not be saved to " + path + ": " + reason + ".\r\nThe file there is unchanged.",
                    0, "Error");
        g_CalendarKeptText = std::move(text);
        return;
    }
    g_CalendarFileProblem.clear();
    g_CalendarKeptText.clear();
}

void LoadCalendarFile()
{
    if (!g_CalendarKeptText.empty()) {
        ReadCalendarText(g_CalendarKeptText);
        return;
    }
    const std::string path = ProgramPath(kCalendarFileName);
    bool notRegular = false;
    const int fd = OpenFileToRead(path, &notRegular);
    if (fd < 0) {
        const int error = errno;
        // No file there, or a name that is none (a FIFO, a folder), which no save replaces either.
        TellCalendarFileProblem(IsUnreadableFile(error, notRegular) ? UnreadFileProblem(path, error) : "");
        return;
    }
    FileLineReader file(fd, kLongestCalendarLine);
    LineReader in(file);
    ReadCalendarLines(in);
    ::close(fd);
    TellCalendarFileProblem(in.Error() != 0        ? UnreadFileProblem(path, in.Error())
                            : in.LongLine() != 0   ? LongLineProblem(path, in.LongLine())
                            : in.HeadTooFar() != 0 ? HeadTooFarProblem(path, in.HeadTooFar())
                                                   : "");
}

}  // namespace tw
