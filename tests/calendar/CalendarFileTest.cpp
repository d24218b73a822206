#include "CalendarTestSupport.h"
#include "LargeFiles.h"

#include "calendar/CalendarFile.h"
#include "calendar/WorkingTime.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace tw::test {
namespace {

class CalendarFileTest : public CalendarTest {
protected:
    std::string CalendarPath() const { return Path("calvb4.dat"); }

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
    void WriteLines(const std::vector<std::string>& lines, const std::string& ending = "\r\n")
    {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + ending;
        std::filesystem::remove(CalendarPath());   // a new file: rewriting one in place is flushed at once
        WriteBytes(CalendarPath(), bytes);
    }
};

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
    g_CustomDays[1].Shifts.ShiftStartText[0] = "  09:00 AM ";
    SetStandardDay24Hours();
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
    EXPECT_EQ(g_StdDaySlots, 96);
    EXPECT_EQ(WorkSlotsInDay(kMonday + 5), 16);
}

TEST_F(CalendarFileTest, CustomDayIndexFillsColumnsFiveToSeven)
{
    for (int i = 1; i <= 100; ++i) AddCustomWorkDay(kMonday + i, Shifts(32, 35));
    std::vector<std::string> lines = SavedLines();
    ASSERT_EQ(lines.size(), 109u + 13 * 100);
    const size_t customHead = 1 + 7 * 13 + 2;
    ASSERT_EQ(lines[customHead], "--- Custom Days -------");
    EXPECT_EQ(lines[customHead + 1], " 100");
    const std::string day = StrInt(static_cast<long long>(kMonday));
    EXPECT_EQ(lines[customHead + 2], "Day 1    :" + StrInt(static_cast<long long>(kMonday + 1)));
    EXPECT_EQ(lines[customHead + 2 + 13 * 9], "Day 10   :" + StrInt(static_cast<long long>(kMonday + 10)));
    EXPECT_EQ(lines[customHead + 2 + 13 * 99], "Day 100  :" + StrInt(static_cast<long long>(kMonday + 100)));
}

TEST_F(CalendarFileTest, OlderLayoutHasWeekdaysAndHolidaysOnly)
{
    for (const char* head : {"calendar", "version 1"}) {   // no capital V
        WriteLines({head, "true", "  true", "false", "x", "", " false", "true", "skipped", " 2", " 45300", "3/4/2024"},
                   "\n");
        InitializeCalendarTables();
        const int16_t flags[8] = {0, -1, -1, 0, 0, 0, 0, -1};
        for (int d = 1; d <= 7; ++d) EXPECT_EQ(g_WeekdayCalendar[d].NonWorkingFlag, flags[d]) << head << " day " << d;
        ASSERT_EQ(g_HolidayCount, 2) << head;
        EXPECT_EQ(g_Holidays[1], 45300);
        EXPECT_EQ(g_Holidays[2], DateSerial(2024, 3, 4));
        EXPECT_EQ(g_StandardDayEdit[0].ShiftTimeSlot, 32) << "the default standard day";
    }
}

TEST_F(CalendarFileTest, MissingFileLeavesTheDefaultCalendar)
{
    InitializeCalendarTables();
    EXPECT_EQ(g_WeekdayCalendar[1].NonWorkingFlag, -1);
    EXPECT_EQ(g_WeekdayCalendar[2].NonWorkingFlag, 0);
    EXPECT_EQ(g_HolidayCount, 0);
    EXPECT_EQ(g_StdDaySlots, 32);
    EXPECT_TRUE(services->messages.empty());
}

// A file far larger than any calendar file is passed over from its size,
// unread, as a missing one is, whatever it begins with: the default calendar
// stays, and nothing is said. The largest calendar the program writes, its
// lists of holidays and custom days full, reads whole.
TEST_F(CalendarFileTest, FilesFarLargerThanAnyCalendarAreReadAsMissing)
{
    for (int i = 1; i <= 100; ++i) {
        AddHoliday(kMonday + 2 * i);
        AddCustomWorkDay(kMonday + 2 * i + 1, Shifts(32, 47, 52, 67, 72, 95));
    }
    SaveCalendarFile();
    const std::string largest = ReadBytes(CalendarPath());
    struct Case {
        const char* name;
        LargeFileRecord file;
        int16_t holidays, customDays;
    } const cases[] = {
        {"GigabyteOfZeros", {"", kGigabyte, '\0'}, 0, 0},
        {"TheLargestThenAHole", {largest, kGigabyte, '\0'}, 0, 0},
        {"TheLargestThenAnEndlessLine", {largest, 4 * kMegabyte, 'x'}, 0, 0},
        {"TheLargestTheProgramWrites", {largest}, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(CalendarPath());
        WriteLargeFile(CalendarPath(), c.file);
        InitializeCalendarTables();
        EXPECT_EQ(c.holidays, g_HolidayCount);
        EXPECT_EQ(c.customDays, g_CustomDayCount);
        EXPECT_EQ(-1, g_WeekdayCalendar[1].NonWorkingFlag);
        EXPECT_TRUE(services->messages.empty());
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
    double end = AddWorkSlots(kMonday, 0, 20, 3, endSlot, error);
    EXPECT_EQ(error, 0) << name;
    double start = SubtractWorkSlots(end, endSlot, 20, 3, startSlot, error);
    EXPECT_EQ(error, 0) << name;
    EXPECT_EQ(start, NextDayWithWork(kMonday, 0)) << name;
    double date = kMonday + 5;
    NextWorkingDay(date);
    EXPECT_LT(date - kMonday, 800) << name;
}

struct HostileCase {
    const char* name;
    std::function<void(std::vector<std::string>&)> damage;
    std::function<void()> check;
};

TEST_F(CalendarFileTest, HostileFilesLoadAsValidCalendars)
{
    AddCustomWorkDay(kMonday + 12, Shifts(36, 51));
    const std::vector<std::string> good = SavedLines();   // 122 lines: one custom day
    const size_t holidayCount = 1 + 7 * 13 + 1, customCount = holidayCount + 2, standardHead = customCount + 1 + 13;
    auto replace = [](std::vector<std::string>& lines, size_t at, size_t count, std::vector<std::string> with) {
        lines.erase(lines.begin() + at, lines.begin() + at + count);
        lines.insert(lines.begin() + at, with.begin(), with.end());
    };
    auto oneCustomDay = [] { EXPECT_EQ(g_CustomDayCount, 1); };
    const HostileCase cases[] = {
        {"HolidayCountOf150WithEveryLine",
         [&](auto& lines) {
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
             replace(lines, holidayCount, 1, {" 6", " 45300", " 45200", " 0", " 45300", "garbage", " 1e30"});
         },
         [] {
             ASSERT_EQ(g_HolidayCount, 2);
             EXPECT_EQ(g_Holidays[1], 45200);
             EXPECT_EQ(g_Holidays[2], 45300);
         }},
        {"SevenNonWorkingWeekdays",
         [&](auto& lines) {
             for (int d = 0; d < 7; ++d) lines[1 + 13 * d] = "Day " + std::to_string(d + 1) + "    : true";
         },
         [] { EXPECT_EQ(g_WeekdayCalendar[4].NonWorkingFlag, 0) << "the default week"; }},
        {"SevenCustomWorkingWeekdays",
         [&](auto& lines) {
             for (int d = 0; d < 7; ++d) lines[1 + 13 * d] = "Day " + std::to_string(d + 1) + "    : part";
         },
         [] { EXPECT_EQ(g_WeekdayCalendar[1].NonWorkingFlag, -1); }},
        {"EmptyStandardDay",
         [&](auto& lines) {
             for (int i = 0; i < 6; ++i) {
                 lines[standardHead + 1 + 2 * i] = "Std T " + std::to_string(i) + "  :";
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
    for (size_t kept = 0; kept <= good.size(); ++kept) {
        WriteLines({good.begin(), good.begin() + kept});
        InitializeCalendarTables();
        ExpectValidCalendar("cut after " + std::to_string(kept));
        if (kept >= 95) {
            EXPECT_EQ(g_HolidayCount, 1) << "the holiday line is the 95th";
        }
    }
    EXPECT_EQ(g_CustomDayCount, 1);
}

TEST_F(CalendarFileTest, FailedSaveKeepsTheLastGoodFileAndSaysSo)
{
    SaveCalendarFile();
    const std::string saved = ReadBytes(CalendarPath());
    AddHoliday(kMonday);
    std::filesystem::create_directory(Path(".calvb4.dat.tmp"));   // the temporary file cannot be created
    SaveCalendarFile();
    EXPECT_EQ(ReadBytes(CalendarPath()), saved);
    ASSERT_EQ(services->messages.size(), 1u);
    EXPECT_THAT(services->messages[0].prompt,
                ::testing::StartsWith("The calendar could not be saved to " + CalendarPath() + ": "));
    EXPECT_THAT(services->messages[0].prompt, ::testing::EndsWith(".\r\nThe file there is unchanged."));
    EXPECT_EQ(services->messages[0].buttons, 0);
    EXPECT_EQ(services->messages[0].title, "Error");
}

}  // namespace
}  // namespace tw::test
