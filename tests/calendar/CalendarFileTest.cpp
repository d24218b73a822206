/*
 * Exercises the calendar file: saving the calendar tables as CRLF text, and reading them back
 * through InitializeCalendarTables. The tests cover the current and older layouts, missing, huge,
 * damaged, cut-off and unreadable files, and failed saves. Each test sets the global weekday,
 * holiday, custom-day and standard-day tables through the fixture helpers, or writes raw bytes at
 * CalendarPath, then reads and inspects the globals and the messages collected by services.
 * CalendarFileText gives the text a save would write, so comparing it with the file's bytes shows
 * that a read kept everything. FailingFileRead injects read and open errors, and WriteLargeFile
 * builds files of many megabytes.
 */
#include "CalendarTestSupport.h"
#include "FileFaults.h"
#include "LargeFiles.h"

#include "calendar/CalendarFile.h"
#include "calendar/WorkingTime.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tw::test {
namespace {

// Fixture adding ways to get a saved file back as lines and to write hand-made files at the
// calendar's path.
class CalendarFileTest : public CalendarTest {
protected:
    std::string CalendarPath() const { return Path("calvb4.dat"); }

    // Saves the current tables, then splits the file at each CRLF; every line a save writes ends
    // in CRLF, which this split relies on.
    std::vector<std::string> SavedLines()
    {
        SaveCalendarFile();
        std::vector<std::string> lines;
        std::string bytes = ReadBytes(CalendarPath()), line;
        for (size_t at = 0; at < bytes.size();) {
            size_t end = bytes.find("\r\n", at);
            lines.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
    // The bytes read in memory give the tables that the file gave.
    static void ExpectTextReadsAsTheFile(const std::string& bytes)
    {
        // Takes the text the file gave, clears the tables, reads the same bytes from memory and
        // compares the text again. It clears the tables a second time so that later steps start
        // from the defaults.
        const std::string fromFile = CalendarFileText();
        ResetCalendarTables();
        ReadCalendarText(bytes);
        EXPECT_TRUE(CalendarFileText() == fromFile) << "the text in memory reads otherwise";
        ResetCalendarTables();
    }
    void WriteLines(const std::vector<std::string>& lines, const std::string& ending = "\r\n")
    {
        std::string bytes;
        // The ending is a parameter so that tests can write files with LF-only line ends.
        for (const std::string& line : lines) bytes += line + ending;
        std::filesystem::remove(CalendarPath());   // a new file: rewriting one in place is flushed at once
        WriteBytes(CalendarPath(), bytes);
    }
};

// Gives times copies of text back to back, which the tests use as megabytes of filler.
std::string Repeated(std::string_view text, int64_t times)
{
    std::string bytes;
    bytes.reserve(text.size() * static_cast<size_t>(times));
    for (int64_t i = 0; i < times; ++i) bytes.append(text);
    return bytes;
}

// The twelve shift lines of a day with no shifts: each of the three shift keys appears four times,
// with the values empty, 0, empty and 0.
std::vector<std::string> TwelveEmptyShiftLines()
{
    std::vector<std::string> lines;
    for (int s = 0; s < 3; ++s) {
        const std::string key = "Shift " + std::to_string(s) + "  :";
        for (const char* value : {"", "0", "", "0"}) lines.push_back(key + value);
    }
    return lines;
}

TEST_F(CalendarFileTest, DefaultCalendarIsWrittenAsItsHundredAndNineLines)
{
    // The version head comes first, then each day's block: a flag line and its twelve shift lines.
    // Days 1 and 7 are the weekend. The holiday and custom-day heads follow with zero counts, then
    // the six time and slot pairs of the standard day, which gives 1 + 91 + 4 + 1 + 12 = 109
    // lines.
    std::vector<std::string> expected{"--- Weekends -------V02"};
    for (int d = 1; d <= 7; ++d) {
        expected.push_back("Day " + std::to_string(d) + (d == 1 || d == 7 ? "    : true" : "    : false"));
        for (const std::string& line : TwelveEmptyShiftLines()) expected.push_back(line);
    }
    for (const char* line :
         {"--- Holidays ----------", " 0", "--- Custom Days -------", " 0", "--- Standard Day --------",
          "Std T 0  :08:00 AM", "Std N 0  :32", "Std T 1  :01:00 PM", "Std N 1  :52", "Std T 2  :", "Std N 2  :0",
          "Std T 3  :12:00 PM", "Std N 3  :47", "Std T 4  :05:00 PM", "Std N 4  :67", "Std T 5  :", "Std N 5  :-1"})
        expected.push_back(line);
    ASSERT_EQ(expected.size(), 109u);
    std::string bytes;
    for (const std::string& line : expected) bytes += line + "\r\n";
    SaveCalendarFile();
    EXPECT_EQ(ReadBytes(CalendarPath()), bytes);
    // The save goes through a temporary file beside the calendar file, which must be gone
    // afterwards.
    EXPECT_FALSE(std::filesystem::exists(Path(".calvb4.dat.tmp")));
}

TEST_F(CalendarFileTest, WrittenCalendarReadsBackTheSame)
{
    MakePartDay(7, Shifts(36, 51));
    g_WeekdayCalendar[4].PartDayFlag = -1;   // not a weekend day: written "false", read back plain
    g_WeekdayCalendar[4].Shifts = Shifts(40, 43);
    AddHoliday(kMonday + 3);
    AddHoliday(kMonday + 6);
    AddHoliday(kMonday + 400);
    AddHoliday(DateSerial(1850, 7, 4));   // a negative day number
    AddCustomWorkDay(kMonday + 12, Shifts(36, 47, 52, 59));
    AddCustomWorkDay(kMonday + 26, Shifts(0, 95));
    // Blanks around a time text, to show that reading trims them.
    g_CustomDays[1].Shifts.ShiftStartText[0] = "  09:00 AM ";
    SetStandardDay24Hours();
    // Copies are taken before the save, because InitializeCalendarTables replaces the globals with
    // what it reads.
    const auto weekdays = g_WeekdayCalendar;
    const auto custom = g_CustomDays;
    const auto standard = g_StandardDayEdit;

    SaveCalendarFile();
    InitializeCalendarTables();

    for (int d = 1; d <= 7; ++d) {
        const WeekdayRecord& read = g_WeekdayCalendar[d];
        EXPECT_EQ(read.NonWorkingFlag, weekdays[d].NonWorkingFlag) << d;
        EXPECT_EQ(read.PartDayFlag, d == 4 ? 0 : weekdays[d].PartDayFlag) << d;
        EXPECT_EQ(read.Shifts.ShiftStartSlot, weekdays[d].Shifts.ShiftStartSlot) << d;
        EXPECT_EQ(read.Shifts.ShiftEndSlot, weekdays[d].Shifts.ShiftEndSlot) << d;
        EXPECT_EQ(read.Shifts.ShiftEndText, weekdays[d].Shifts.ShiftEndText) << d;
    }
    // Holidays come back sorted, so the 1850 date, whose day number is negative, is first and
    // kMonday + 400 is last.
    ASSERT_EQ(g_HolidayCount, 4);
    EXPECT_EQ(g_Holidays[1], DateSerial(1850, 7, 4));
    EXPECT_EQ(g_Holidays[4], kMonday + 400);
    ASSERT_EQ(g_CustomDayCount, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(g_CustomDays[i].CustomDate, custom[i].CustomDate);
        EXPECT_EQ(g_CustomDays[i].Shifts.ShiftStartSlot, custom[i].Shifts.ShiftStartSlot);
        EXPECT_EQ(g_CustomDays[i].Shifts.ShiftEndSlot, custom[i].Shifts.ShiftEndSlot);
    }
    EXPECT_EQ(g_CustomDays[1].Shifts.ShiftStartText[0], "09:00 AM") << "blanks around a time are not kept";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g_StandardDayEdit[i].ShiftTimeText, standard[i].ShiftTimeText) << i;
        EXPECT_EQ(g_StandardDayEdit[i].ShiftTimeSlot, standard[i].ShiftTimeSlot) << i;
        EXPECT_EQ(g_StandardDay[i].ShiftTimeSlot, standard[i].ShiftTimeSlot) << i;
    }
    // SetStandardDay24Hours gives 96 slots. kMonday + 5 is a Saturday, weekday 7, whose part day
    // runs from slot 36 to slot 51: 16 slots.
    EXPECT_EQ(g_StdDaySlots, 96);
    EXPECT_EQ(WorkSlotsInDay(kMonday + 5), 16);
}

TEST_F(CalendarFileTest, CustomDayIndexFillsColumnsFiveToSeven)
{
    for (int i = 1; i <= 100; ++i) AddCustomWorkDay(kMonday + i, Shifts(32, 35));
    std::vector<std::string> lines = SavedLines();
    // Each custom day adds 13 lines: its Day line and twelve shift lines.
    ASSERT_EQ(lines.size(), 109u + 13 * 100);
    // The head, seven 13-line weekday blocks, then the holiday head and its zero count put the
    // custom head at index 93.
    const size_t customHead = 1 + 7 * 13 + 2;
    ASSERT_EQ(lines[customHead], "--- Custom Days -------");
    EXPECT_EQ(lines[customHead + 1], " 100");
    const std::string day = StrInt(static_cast<long long>(kMonday));
    EXPECT_EQ(lines[customHead + 2], "Day 1    :" + StrInt(static_cast<long long>(kMonday + 1)));
    // The index is left-aligned in a field ending at column 7, so the colon stays in column 10 for
    // 1, 10 and 100.
    EXPECT_EQ(lines[customHead + 2 + 13 * 9], "Day 10   :" + StrInt(static_cast<long long>(kMonday + 10)));
    EXPECT_EQ(lines[customHead + 2 + 13 * 99], "Day 100  :" + StrInt(static_cast<long long>(kMonday + 100)));
}

TEST_F(CalendarFileTest, OlderLayoutHasWeekdaysAndHolidaysOnly)
{
    // Seven flag lines follow the head. A flag that trims to true marks a non-working day, and
    // anything else, including "x" and an empty line, marks a working day. One line is then passed
    // over before the holiday count, and a holiday may be a day number or date text.
    for (const char* head : {"calendar", "version 1"}) {   // no capital V
        WriteLines({head, "true", "  true", "false", "x", "", " false", "true", "skipped", " 2", " 45300", "3/4/2024"},
                   "\n");
        InitializeCalendarTables();
        const int16_t flags[8] = {0, -1, -1, 0, 0, 0, 0, -1};
        for (int d = 1; d <= 7; ++d) EXPECT_EQ(g_WeekdayCalendar[d].NonWorkingFlag, flags[d]) << head << " day " << d;
        ASSERT_EQ(g_HolidayCount, 2) << head;
        EXPECT_EQ(g_Holidays[1], 45300);
        EXPECT_EQ(g_Holidays[2], DateSerial(2024, 3, 4));
        // The older layout has no standard day, so the default one stays.
        EXPECT_EQ(g_StandardDayEdit[0].ShiftTimeSlot, 32) << "the default standard day";
    }
}

TEST_F(CalendarFileTest, MissingFileLeavesTheDefaultCalendar)
{
    // With no file the defaults hold: day 1 is off, day 2 works, there are no holidays and 32
    // standard slots, and nothing is reported.
    InitializeCalendarTables();
    EXPECT_EQ(g_WeekdayCalendar[1].NonWorkingFlag, -1);
    EXPECT_EQ(g_WeekdayCalendar[2].NonWorkingFlag, 0);
    EXPECT_EQ(g_HolidayCount, 0);
    EXPECT_EQ(g_StdDaySlots, 32);
    EXPECT_TRUE(services->messages.empty());
}

// Nothing after the standard day is read, however long it goes on: the
// largest calendar the program writes reads whole and silently before a hole
// of a gigabyte, an endless line, megabytes of blank lines, or other lines.
TEST_F(CalendarFileTest, LargeFilesGiveTheWholeCalendarTheyBeginWith)
{
    // FillLargestCalendar fills the tables to their largest and returns the text they save as.
    // Each case follows that text with a different tail.
    const std::string largest = FillLargestCalendar();
    const struct Case {
        const char* name;
        LargeFileRecord file;
    } cases[] = {
        {"TheLargestTheProgramWrites", {largest}},
        {"ThenAHoleOfAGigabyte", {largest, kGigabyte, '\0'}},
        {"ThenAnEndlessLine", {largest, 4 * kMegabyte, 'x'}},
        {"ThenBlankLinesOfLf", {largest, 2 * kMegabyte, '\n'}},
        {"ThenBlankLinesOfCrLf", {largest + Repeated("\r\n", kMegabyte)}},
        {"ThenCopiesOfItself", {largest + Repeated(largest, 2 * kMegabyte / largest.size())}},
        {"ThenADosEndOfFileAndText", {largest + "\x1A" + Repeated("more text\r\n", kMegabyte / 5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        std::filesystem::remove(CalendarPath());
        WriteLargeFile(CalendarPath(), c.file);
        InitializeCalendarTables();
        EXPECT_EQ(100, g_HolidayCount);
        EXPECT_EQ(100, g_CustomDayCount);
        // Equal text means every entry the file held was read, and nothing from the tail was.
        EXPECT_TRUE(CalendarFileText() == largest);
        EXPECT_TRUE(services->messages.empty());
        SaveCalendarFile();
        EXPECT_TRUE(ReadBytes(CalendarPath()) == largest) << "the next save writes the same calendar";
    }
}

// Blank lines where a section head should follow are passed over, whatever
// their line ends, up to 16 MB of them: past that the file is damaged there,
// never read as ending early, and the standard calendar is in use, told. The
// bytes read in memory give what the file gives.
TEST_F(CalendarFileTest, BlankLinesBeforeASectionHeadAreSkippedUpToSixteenMegabytes)
{
    // The default calendar's text, taken before the fill, is what a damaged file falls back to.
    const std::string standard = CalendarFileText();
    const std::string largest = FillLargestCalendar();
    const size_t lastHoliday = 1 + 7 * 13 + 2 + 100;
    const struct Case {
        const char* name;
        const char* ending;
        int64_t blankLines;
        bool read;   // else damaged after the last holiday
    } cases[] = {
        {"TwoMegabytesOfCrLf", "\r\n", kMegabyte, true},
        {"TwoMegabytesOfLf", "\n", 2 * kMegabyte, true},
        {"TwoMegabytesOfCr", "\r", 2 * kMegabyte, true},
        {"SeventeenMegabytesOfLf", "\n", 17 * kMegabyte, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = largest;
        // Replaces each CRLF with the case's ending, stepping past the replacement so that it is
        // not found again.
        for (size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += std::strlen(c.ending))
            bytes.replace(at, 2, c.ending);
        // The blank lines go just before the custom-days head, right after the last holiday.
        bytes.insert(bytes.find("--- Custom Days"), Repeated(c.ending, c.blankLines));
        WriteBytes(CalendarPath(), bytes);
        services->messages.clear();
        InitializeCalendarTables();
        EXPECT_TRUE(CalendarFileText() == (c.read ? largest : standard));
        if (c.read) {
            EXPECT_TRUE(services->messages.empty());
        } else {
            ASSERT_EQ(1u, services->messages.size());
            // Only one message is given, naming the line after which no section head was found and
            // the limit in characters.
            EXPECT_EQ("The calendar file " + CalendarPath() +
                          " is damaged: no section begins within 16777216 characters after its line " +
                          std::to_string(lastHoliday) + "." + kStandardCalendarInUse,
                      services->messages[0].prompt);
        }
        ExpectTextReadsAsTheFile(bytes);
    }
}

// A line far longer than any calendar line, wherever it stands in what is
// read, makes the file damaged: the standard calendar is in use, and the user
// is told so once, naming the line. A line of the longest length still reads,
// and is written back as it was read.
TEST_F(CalendarFileTest, LineFarTooLongRefusesTheFileAndIsToldOnce)
{
    const std::string standard = CalendarFileText();
    const std::string largest = FillLargestCalendar();
    const size_t customHead = largest.find("--- Custom Days");
    const std::string path = CalendarPath();
    const auto withShiftText = [](size_t length) {
        g_CustomDays[1].Shifts.ShiftStartText[0] = std::string(length, 'A');
        return CalendarFileText();
    };
    const std::string longest = withShiftText(1048566);          // "Shift 0  :" and the text: 1048576
    const std::string oneTooLong = withShiftText(1048567);
    const size_t shiftLine = 1 + 7 * 13 + 2 + 100 + 2 + 2;      // of the first custom day
    // The text ends in a line end, so counting line ends gives the number of its last line.
    const size_t lastLine = static_cast<size_t>(std::count(largest.begin(), largest.end(), '\n'));
    // "Std N 5  :-1" becomes "Std N 5  :" and a number far too long, with no line end.
    const std::string lastLineTooLong = largest.substr(0, largest.size() - 4) + std::string(1048567, '1');
    const struct Case {
        const char* name;
        LargeFileRecord file;
        size_t longLine;   // 0: read whole
    } cases[] = {
        {"AGigabyteOfNuls", {"", kGigabyte, '\0'}, 1},
        {"NulsBeforeTheCustomDays",
         {largest.substr(0, customHead) + std::string(2 * kMegabyte, '\0') + largest.substr(customHead)},
         1 + 7 * 13 + 2 + 100 + 1},
        {"AShiftTextAtTheLongest", {longest}, 0},
        {"AShiftTextOneCharacterLonger", {oneTooLong}, shiftLine},
        {"TheLastLineWithoutItsLineEnd", {lastLineTooLong}, lastLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        WriteLargeFile(CalendarPath(), c.file);
        // Reading the same damaged file twice must still give a single message.
        for (int reading = 1; reading <= 2; ++reading) InitializeCalendarTables();
        if (c.longLine == 0) {
            EXPECT_TRUE(services->messages.empty());
            EXPECT_EQ(g_CustomDays[1].Shifts.ShiftStartText[0].size(), 1048566u);
            SaveCalendarFile();
            // Comparing bytes shows that even the longest line is saved back as read.
            EXPECT_TRUE(ReadBytes(path) == c.file.head) << "written back as it was read";
        } else {
            EXPECT_TRUE(CalendarFileText() == standard);
            ASSERT_EQ(services->messages.size(), 1u);
            EXPECT_EQ(services->messages[0].prompt, LongLineCalendarWarning(path, c.longLine));
            EXPECT_EQ(services->messages[0].buttons, 0);
            EXPECT_EQ(services->messages[0].title, "Warning");
        }
        // Cases without a filled tail are also read from memory, which must give the same tables.
        if (c.file.size == 0) ExpectTextReadsAsTheFile(c.file.head);
    }
}

// A calendar file that stands but cannot be read, whether its opening or a
// read of it fails, gives the standard calendar, and the user is told why and
// that the next save replaces the file. A read that then succeeds reads it whole.
TEST_F(CalendarFileTest, UnreadableFileGivesTheStandardCalendarAndSaysWhy)
{
    const std::string standard = CalendarFileText();
    const std::string largest = FillLargestCalendar();
    const size_t customHead = largest.find("--- Custom Days");
    // Megabytes before the custom days: the calendar takes many reads.
    const std::string large = largest.substr(0, customHead) + Repeated("\r\n", kMegabyte) + largest.substr(customHead);
    const struct Case {
        const char* name;
        const std::string& bytes;
        int read;   // 0: the opening
        int error;
        const char* reason;
    } cases[] = {
        {"FirstReadFails", largest, 1, EIO, "Input/output error"},
        {"LaterReadFails", large, 5, EIO, "Input/output error"},
        {"OpeningRefused", largest, 0, EACCES, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->messages.clear();
        WriteBytes(CalendarPath(), c.bytes);
        {
            // FailingFileRead fails the given read of calvb4.dat, or its opening when read is 0,
            // with that errno for as long as fault lives.
            FailingFileRead fault("calvb4.dat", c.read, c.error);
            InitializeCalendarTables();
            // The read count shows that the reading stopped at the read that failed.
            EXPECT_EQ(FailingFileRead::Reads(), c.read);
        }
        // No part of a file that failed to read is kept, not even what came before the failure.
        EXPECT_TRUE(CalendarFileText() == standard);
        EXPECT_EQ(0, g_HolidayCount);
        ASSERT_EQ(services->messages.size(), 1u);
        EXPECT_EQ(services->messages[0].prompt, UnreadCalendarWarning(CalendarPath(), c.reason));
        EXPECT_EQ(services->messages[0].buttons, 0);
        EXPECT_EQ(services->messages[0].title, "Warning");
        // With the fault gone, the same file reads whole, and no further message is given.
        InitializeCalendarTables();
        EXPECT_TRUE(CalendarFileText() == largest) << "read whole once it can be read";
        EXPECT_EQ(services->messages.size(), 1u);
    }
}

// The readings at start-up and at each opening of the calendar window tell a
// failure once; again only when it changes, or after a reading that read the
// file or found none there.
TEST_F(CalendarFileTest, FailureIsToldOnceUntilItChanges)
{
    const std::string largest = FillLargestCalendar();
    enum class At { File, Nothing, Folder };
    const struct Step {
        const char* name;
        At at;
        int read, error;   // the fault: error 0 none, read 0 at the opening
        const char* told;  // nullptr: nothing
    } steps[] = {
        {"Refused", At::File, 0, EACCES, "Permission denied"},
        {"RefusedAgain", At::File, 0, EACCES, nullptr},
        {"ReadFailsInstead", At::File, 1, EIO, "Input/output error"},
        {"RefusedAfterTheChange", At::File, 0, EACCES, "Permission denied"},
        {"ReadWhole", At::File, 0, 0, nullptr},
        {"RefusedAfterARead", At::File, 0, EACCES, "Permission denied"},
        {"NoFileThere", At::Nothing, 0, 0, nullptr},
        {"RefusedOnceTheFileIsBack", At::File, 0, EACCES, "Permission denied"},
        {"AFolderAtTheName", At::Folder, 0, 0, nullptr},
        {"RefusedAfterTheFolder", At::File, 0, EACCES, "Permission denied"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        services->messages.clear();
        // remove_all clears either a file or a folder left by the previous step.
        std::filesystem::remove_all(CalendarPath());
        if (step.at == At::File) WriteBytes(CalendarPath(), largest);
        if (step.at == At::Folder) std::filesystem::create_directory(CalendarPath());
        std::optional<FailingFileRead> fault;
        // The optional holds the fault for this step only and ends it at the close of each loop
        // pass.
        if (step.error != 0) fault.emplace("calvb4.dat", step.read, step.error);
        InitializeCalendarTables();
        // Repeating the same failure says nothing, while a different error, or a read between
        // failures, makes the next failure be told.
        if (step.told == nullptr) {
            EXPECT_TRUE(services->messages.empty());
        } else {
            ASSERT_EQ(services->messages.size(), 1u);
            EXPECT_EQ(services->messages[0].prompt, UnreadCalendarWarning(CalendarPath(), step.told));
        }
    }
}

// What every loaded calendar must be, whatever the file held.
void ExpectValidCalendar(const std::string& name)
{
    ASSERT_GE(g_HolidayCount, 0) << name;
    ASSERT_LE(g_HolidayCount, 100) << name;
    ASSERT_GE(g_CustomDayCount, 0) << name;
    ASSERT_LE(g_CustomDayCount, 100) << name;
    for (int i = 1; i <= g_HolidayCount; ++i) {
        EXPECT_NE(g_Holidays[i], 0) << name;
        if (i > 1) {
            EXPECT_LT(g_Holidays[i - 1], g_Holidays[i]) << name;
        }
    }
    for (int i = 1; i <= g_CustomDayCount; ++i) {
        EXPECT_NE(g_CustomDays[i].CustomDate, 0) << name;
        if (i > 1) {
            EXPECT_LT(g_CustomDays[i - 1].CustomDate, g_CustomDays[i].CustomDate) << name;
        }
    }
    EXPECT_TRUE(HasStandardWorkingWeekday()) << name;
    EXPECT_GE(g_StdDaySlots, 1) << name;
    int16_t endSlot = 0, startSlot = 0, error = 0;
    // AddWorkSlots and then SubtractWorkSlots with the same count must come back, without error,
    // to the start that NextDayWithWork gives for kMonday.
    double end = AddWorkSlots(kMonday, 0, 20, 3, endSlot, error);
    EXPECT_EQ(error, 0) << name;
    double start = SubtractWorkSlots(end, endSlot, 20, 3, startSlot, error);
    EXPECT_EQ(error, 0) << name;
    EXPECT_EQ(start, NextDayWithWork(kMonday, 0)) << name;
    double date = kMonday + 5;
    NextWorkingDay(date);
    EXPECT_LT(date - kMonday, 800) << name;
}

// A named damage applied to the good file's lines, and the checks it must pass beyond
// ExpectValidCalendar.
struct HostileCase {
    const char* name;
    std::function<void(std::vector<std::string>&)> damage;
    std::function<void()> check;
};

TEST_F(CalendarFileTest, HostileFilesLoadAsValidCalendars)
{
    AddCustomWorkDay(kMonday + 12, Shifts(36, 51));
    const std::vector<std::string> good = SavedLines();   // 122 lines: one custom day
    // Indexes from 0: the holiday count is at 93, after the head, 91 weekday lines and the holiday
    // head. The custom count is at 95, and the standard-day head is at 109, after the count and
    // one 13-line custom day.
    const size_t holidayCount = 1 + 7 * 13 + 1, customCount = holidayCount + 2, standardHead = customCount + 1 + 13;
    // Replaces count lines starting at at with the lines in with.
    auto replace = [](std::vector<std::string>& lines, size_t at, size_t count, std::vector<std::string> with) {
        lines.erase(lines.begin() + at, lines.begin() + at + count);
        lines.insert(lines.begin() + at, with.begin(), with.end());
    };
    auto oneCustomDay = [] { EXPECT_EQ(g_CustomDayCount, 1); };
    const HostileCase cases[] = {
        {"HolidayCountOf150WithEveryLine",
         [&](auto& lines) {
             // The dates run down from kMonday + 150 to kMonday + 1, so the check on the first
             // entry shows sorting.
             std::vector<std::string> list{" 150"};
             for (int i = 0; i < 150; ++i) list.push_back(StrInt(static_cast<long long>(kMonday) + 150 - i));
             replace(lines, holidayCount, 1, list);
         },
         [&] {
             EXPECT_EQ(g_HolidayCount, 100);
             EXPECT_EQ(g_Holidays[1], kMonday + 1) << "sorted";
             oneCustomDay();
         }},
        {"HolidayCountOf150WithThreeLines",
         [&](auto& lines) { replace(lines, holidayCount, 1, {" 150", " 45300", " 45301", " 45302"}); },
         [&] {
             EXPECT_EQ(g_HolidayCount, 3);
             oneCustomDay();
         }},
        {"CustomCountOf150", [&](auto& lines) { lines[customCount] = " 150"; },
         [&] {
             oneCustomDay();
             EXPECT_EQ(g_StdDaySlots, 32);
         }},
        {"NegativeCounts",
         [&](auto& lines) {
             lines[holidayCount] = "-4";
             lines[customCount] = "-99999999999";
         },
         [] { EXPECT_EQ(g_CustomDayCount, 0); }},
        {"UnsortedRepeatedAndZeroDates",
         [&](auto& lines) {
             // The zero date, the text and 1e30 are dropped and the repeated date is kept once,
             // leaving the two distinct dates in order.
             replace(lines, holidayCount, 1, {" 6", " 45300", " 45200", " 0", " 45300", "garbage", " 1e30"});
         },
         [] {
             ASSERT_EQ(g_HolidayCount, 2);
             EXPECT_EQ(g_Holidays[1], 45200);
             EXPECT_EQ(g_Holidays[2], 45300);
         }},
        {"SevenNonWorkingWeekdays",
         [&](auto& lines) {
             // A week with no working day is refused for the default week.
             for (int d = 0; d < 7; ++d) lines[1 + 13 * d] = "Day " + std::to_string(d + 1) + "    : true";
         },
         [] { EXPECT_EQ(g_WeekdayCalendar[4].NonWorkingFlag, 0) << "the default week"; }},
        {"SevenCustomWorkingWeekdays",
         [&](auto& lines) {
             // Seven part days that have no shifts are also refused for the default week.
             for (int d = 0; d < 7; ++d) lines[1 + 13 * d] = "Day " + std::to_string(d + 1) + "    : part";
         },
         [] { EXPECT_EQ(g_WeekdayCalendar[1].NonWorkingFlag, -1); }},
        {"EmptyStandardDay",
         [&](auto& lines) {
             for (int i = 0; i < 6; ++i) {
                 lines[standardHead + 1 + 2 * i] = "Std T " + std::to_string(i) + "  :";
                 // A standard day with no slots is refused for the default one.
                 lines[standardHead + 2 + 2 * i] = "Std N " + std::to_string(i) + "  :" + (i < 3 ? "0" : "-1");
             }
         },
         [] {
             EXPECT_EQ(g_StdDaySlots, 32) << "the default standard day";
             EXPECT_EQ(g_StandardDay[0].ShiftTimeText, "08:00 AM");
         }},
        {"ReversedStandardDay", [&](auto& lines) { lines[standardHead + 8] = "Std N 3  :20"; },
         [] { EXPECT_EQ(g_StdDaySlots, 32); }},
        {"OverlappingStandardDay", [&](auto& lines) { lines[standardHead + 4] = "Std N 1  :40"; },
         [] { EXPECT_EQ(g_StandardDayEdit[1].ShiftTimeSlot, 52); }},
        {"CustomShiftOutsideTheDay", [&](auto& lines) { lines[customCount + 5] = "Shift 0  :500"; },
         [] {
             EXPECT_EQ(g_CustomDays[1].Shifts.ShiftEndSlot[0], -1);
             EXPECT_EQ(WorkSlotsInDay(kMonday + 12), 0);
         }},
        {"HugeSlotNumber", [&](auto& lines) { lines[standardHead + 2] = "Std N 0  :99999"; },
         [] { EXPECT_EQ(g_StdDaySlots, 32); }},
        {"OnlyAHead", [&](auto& lines) { lines.resize(1); },
         [] { EXPECT_EQ(g_WeekdayCalendar[1].NonWorkingFlag, -1); }},
        {"Empty", [&](auto& lines) { lines.clear(); }, [] { EXPECT_EQ(g_WeekdayCalendar[2].NonWorkingFlag, 0); }},
    };
    for (const HostileCase& c : cases) {
        std::vector<std::string> lines = good;
        c.damage(lines);
        WriteLines(lines);
        InitializeCalendarTables();
        // ExpectValidCalendar labels its own failures with the name, so the trace is needed only
        // for the case's check.
        ExpectValidCalendar(c.name);
        SCOPED_TRACE(c.name);
        c.check();
    }
}

// A file cut off after any of its lines keeps what was read before the cut.
TEST_F(CalendarFileTest, FileEndingEarlyKeepsWhatWasRead)
{
    AddHoliday(kMonday + 3);
    AddCustomWorkDay(kMonday + 12, Shifts(36, 51));
    MakePartDay(7, Shifts(32, 47));
    const std::vector<std::string> good = SavedLines();
    // Every cut from an empty file up to the whole file must load as a valid calendar.
    for (size_t kept = 0; kept <= good.size(); ++kept) {
        WriteLines({good.begin(), good.begin() + kept});
        InitializeCalendarTables();
        ExpectValidCalendar("cut after " + std::to_string(kept));
        // The holiday count is at index 93 and the single holiday at 94, so once 95 lines are kept
        // the holiday has been read.
        if (kept >= 95) {
            EXPECT_EQ(g_HolidayCount, 1) << "the holiday line is the 95th";
        }
    }
    // The last pass kept every line, so the custom day is read too.
    EXPECT_EQ(g_CustomDayCount, 1);
}

TEST_F(CalendarFileTest, FailedSaveKeepsTheLastGoodFileAndSaysSo)
{
    SaveCalendarFile();
    const std::string saved = ReadBytes(CalendarPath());
    AddHoliday(kMonday);
    std::filesystem::create_directory(Path(".calvb4.dat.tmp"));   // the temporary file cannot be created
    SaveCalendarFile();
    // The file on disk still holds the earlier calendar without the new holiday.
    EXPECT_EQ(ReadBytes(CalendarPath()), saved);
    ASSERT_EQ(services->messages.size(), 1u);
    EXPECT_THAT(services->messages[0].prompt,
                ::testing::StartsWith("The calendar could not be saved to " + CalendarPath() + ": "));
    EXPECT_THAT(services->messages[0].prompt, ::testing::EndsWith(".\r\nThe file there is unchanged."));
    EXPECT_EQ(services->messages[0].buttons, 0);
    EXPECT_EQ(services->messages[0].title, "Error");
    // Reading the unchanged file does not replace the unsaved tables, which still hold the
    // holiday.
    InitializeCalendarTables();
    EXPECT_TRUE(IsHoliday(kMonday)) << "the calendar not saved stays in use";
    std::filesystem::remove(Path(".calvb4.dat.tmp"));
    SaveCalendarFile();
    // Once the temporary file can be created again, the save writes the current text.
    EXPECT_TRUE(ReadBytes(CalendarPath()) == CalendarFileText());
    // Clearing the tables first means the holiday can only come from the file.
    ResetCalendarTables();
    InitializeCalendarTables();
    EXPECT_TRUE(IsHoliday(kMonday)) << "read from the file once it is saved";
}

}  // namespace
}  // namespace tw::test
