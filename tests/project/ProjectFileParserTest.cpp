/*
 * Tests that the project file parser reads each number as Val reads it and refuses numbers outside
 * their field's range. The fixture takes the oldest-layout sample, swaps chosen lines by their
 * 0-based index, writes the result into the test folder and runs ParseProjectFile over a
 * FileLineReader on it. It keeps the subproject the callback hands over and returns the refusal
 * reason. The tests then compare that subproject's fields, or the reason, with their tables.
 */
#include "TestDataFolder.h"
#include "project/ProjectFileParser.h"

#include "app/Values.h"

#include "TestSupport.h"

#include <cmath>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace tw {
namespace {

// The small file of the oldest layout, one task with one resource and one
// expenditure, its lines numbered from 0.
constexpr int kStartLine = 26, kDurationLine = 28, kLoadLine = 51, kUnitsLine = 53;

// Each Parse call rewrites numbers.prm, so cases in one loop do not see each other's edits.
class ProjectFileParserTest : public test::ProgramFolderTest {
protected:
    // The file with the given lines replaced, parsed: its one subproject, or the reason it was refused.
    std::string Parse(const std::map<int, std::string>& replaced, FileSubproject& sub)
    {
        std::string text, line;
        std::string bytes = ReadBytes(tw::test::TestDataFolder() + "/projectfile/old_no_markers.prm");
        int n = 0;
        // n counts lines from 0, the numbering of the k...Line constants; each line is written
        // back with CRLF, whatever the sample's own line ends.
        for (std::string_view each : SplitTextLines(bytes)) {
            auto found = replaced.find(n++);
            text += (found == replaced.end() ? std::string(each) : found->second) + "\r\n";
        }
        WriteBytes(Path("numbers.prm"), text);
        int fd = ::open(Path("numbers.prm").c_str(), O_RDONLY);
        // The reader takes lines up to kLongestProjectFileLine long, the bound every project file
        // read keeps.
        FileLineReader lines(fd, kLongestProjectFileLine);
        ProjectFileContents file;
        std::string reason;
        // The callback copies each block into sub; the sample holds one subproject, so sub ends as
        // that one.
        ParseProjectFile(lines, 0, [&sub](int, const FileSubproject& block) { sub = block; }, file, reason);
        ::close(fd);
        // An empty reason means the file was accepted.
        return reason;
    }
};

// Proves that the constants point where the tests write: the untouched sample gives start 45720,
// duration 3, load .75 and units 30.
TEST_F(ProjectFileParserTest, SampleLinesAreWhereTheTestsChangeThem)
{
    FileSubproject sub;
    ASSERT_EQ("", Parse({}, sub));
    ASSERT_EQ(1u, sub.tasks.size());
    EXPECT_EQ(45720, sub.tasks[0].task.StartDate);
    EXPECT_EQ(3, sub.tasks[0].task.DurationDays);
    ASSERT_EQ(1u, sub.tasks[0].resources.size());
    EXPECT_EQ(.75f, sub.tasks[0].resources[0].load);
    EXPECT_EQ(30, sub.tasks[0].resources[0].entry.Cost.Units);
}

// Every number of a file reads as Val reads it, whether or not it is a plain
// decimal: the load (a single) and the entry quantity taken from it, the cost
// units rounded half to even, the duration and the start day.
TEST_F(ProjectFileParserTest, NumbersReadAsValReadsThem)
{
    struct Case {
        const char* text;
        double value;
    } const loads[] = {
        {" .5", .5},       {" 2.5", 2.5},     {" 0.1", .1},        {"-.25", -.25},    {" 5.", 5},
        {" 3.14159", 3.14159},                {" 123456789012345", 123456789012345.0},
        {" 1234567890123456", 1234567890123456.0},                 {" 0.30000000000000004", 0.30000000000000004},
        {" 1e3", 1000},    {" 1 2", 12},      {"+7", 7},           {" 7 ", 7},        {"1.2.3", 1.2},
        {" .", 0},         {"", 0},           {"-0", 0},           {"\t4", 4},
        {" 9999999999999999999", 9999999999999999999.0},           {" 99999999999999999999", 1e20},
        {"-9223372036854775808", -9223372036854775808.0},           {" 18446744073709551617", 18446744073709551617.0},
        {" 0000000000000000000000.5", .5},    {" 1234567890.1234567890", 1234567890.123456789},
    };
    for (const Case& c : loads) {
        SCOPED_TRACE(c.text);
        // Checking Val first ties each expected value to Val itself, so a case cannot pass the
        // parser yet disagree with Val.
        ASSERT_EQ(c.value, Val(c.text));
        FileSubproject sub;
        ASSERT_EQ("", Parse({{kLoadLine, c.text}}, sub));
        const AssignedResource& assigned = sub.tasks[0].resources[0];
        // The load is a single, so the double from the table is narrowed before comparing; the
        // entry quantity takes that same single.
        EXPECT_EQ(static_cast<float>(c.value), assigned.load);
        EXPECT_EQ(static_cast<float>(c.value), assigned.entry.Quantity);
    }
    struct Whole {
        const char* text;
        int units, duration;
    } const wholes[] = {
        {" 2.5", 2, 2},   {" 3.5", 4, 4},        {"-2.5", -2, -2},  {" 12.5", 12, 12}, {" 0012", 12, 12},
        {"-0", 0, 0},     {" 32767", 32767, 32767}, {"-32768", -32768, -32768},        {" 1e2", 100, 100},
        {" 2.675", 3, 3}, {"  9 ", 9, 9},          {" 000000000000000000012", 12, 12},
        {"-0000000000000000000000", 0, 0},      {" 0000000000000000000002.5", 2, 2},
    };
    for (const Whole& w : wholes) {
        SCOPED_TRACE(w.text);
        FileSubproject sub;
        // The same text feeds the cost units line and the duration line, so both whole-number
        // fields round alike: " 2.5" gives 2 and " 3.5" gives 4, halves going to the even
        // neighbour.
        ASSERT_EQ("", Parse({{kUnitsLine, w.text}, {kDurationLine, std::string("duration =") + w.text}}, sub));
        EXPECT_EQ(w.units, sub.tasks[0].resources[0].entry.Cost.Units);
        EXPECT_EQ(w.duration, sub.tasks[0].task.DurationDays);
    }
    struct Start {
        const char* text;
        double day;
    } const starts[] = {
        {" 45720", 45720},  {"45720", 45720},  {" 45720.75", 45720},  {" 45720 ", 45720},  {"   45720.0", 45720},
        {" 0000000000000000045720", 45720},    {" 00000000000000000045720.25", 45720},    {"-0", -0.0},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.text);
        FileSubproject sub;
        // A fraction of a day is dropped, " 45720.75" giving 45720; the signbit check shows that
        // "-0" keeps its negative zero.
        ASSERT_EQ("", Parse({{kStartLine, std::string("start    =") + start.text}}, sub));
        EXPECT_EQ(start.day, sub.tasks[0].task.StartDate);
        EXPECT_EQ(std::signbit(start.day), std::signbit(sub.tasks[0].task.StartDate));
    }
}

// Numbers beyond their field's range are refused with the line that holds them.
TEST_F(ProjectFileParserTest, NumbersBeyondTheirRangeAreRefused)
{
    struct Case {
        int line;
        std::string text, reason;
    } const cases[] = {
        {kDurationLine, "duration = 32768", "a number lies outside the range of whole numbers (line 29)"},
        {kDurationLine, "duration =-32768.6", "a number lies outside the range of whole numbers (line 29)"},
        {kUnitsLine, " 2147483648", "a number lies outside the range of long numbers (line 54)"},
        {kStartLine, "start    = 2958466", "a date lies outside the years 100 to 9999 (line 27)"},
        {kStartLine, "start    =-657435", "a date lies outside the years 100 to 9999 (line 27)"},
        {kStartLine, "start    = 99999999999999999999", "a date lies outside the years 100 to 9999 (line 27)"},
        {kDurationLine, "duration = 9223372036854775808", "a number lies outside the range of whole numbers (line 29)"},
        {kUnitsLine, "-99999999999999999999", "a number lies outside the range of long numbers (line 54)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FileSubproject sub;
        // Each case replaces one line of an otherwise valid file, so the reason can come only from
        // that line.
        EXPECT_EQ(c.reason, Parse({{c.line, c.text}}, sub));
    }
}

}  // namespace
}  // namespace tw
