/*
 * Checks the report buffer file rptgen.dat, whose records are fixed-width lines of
 * kReportLineWidth characters, against what the buffer code keeps in memory. BeginReport starts
 * writing at record 2, each writer adds one record, and FinishReportBuffer puts the line count
 * into record 1. ReportLineCount and ReportLineAt then read only that many lines. Layout-line
 * parsing and money formatting are checked as separate pure functions.
 */
#include "reports/builders/ReportBuffer.h"
#include "reports/builders/ReportMoney.h"

#include "TestSupport.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace tw {
namespace {

// Each test gets a freshly created buffer, which is closed afterwards.
class ReportBufferTest : public test::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(CreateReportBuffer());
    }
    void TearDown() override
    {
        CloseReportBuffer();
        ProgramFolderTest::TearDown();
    }
    // Record n of rptgen.dat as the file holds it.
    std::string Record(int n) const
    {
        std::string bytes = ReadBytes(ReportBufferPath());
        if (bytes.size() < static_cast<size_t>(n) * kReportLineWidth) return "";
        return bytes.substr(static_cast<size_t>(n - 1) * kReportLineWidth, kReportLineWidth);
    }
    static std::string Padded(const std::string& text) { return text + std::string(kReportLineWidth - text.size(), ' '); }
};

TEST_F(ReportBufferTest, NewBufferIsAnEmptyReport)
{
    // A new buffer holds only the count record "0"; its open flag reads -1 here, and 0 when
    // creation failed.
    EXPECT_EQ(Padded("0"), Record(1));
    EXPECT_EQ(0, ReportLineCount());
    EXPECT_EQ(-1, g_ReportBufferOpen);
}

// Each writer makes exactly one 80-character record of its kind, in the file and in memory.
TEST_F(ReportBufferTest, WritersComposeTheirRecords)
{
    struct Case {
        const char* name;
        void (*write)();
        std::string record;
    };
    // Plain text starting with '.' or ';' gets a leading blank so it is read as a text line. A
    // layout line always starts with '.', replacing its first character. Column text is ";n"
    // followed by at most 77 characters and then padding.
    const Case cases[] = {
        {"ShortTextIsPadded", [] { WriteReportLine("abc"); }, Padded("abc")},
        {"LongTextIsCutAt80", [] { WriteReportLine(std::string(100, 'x')); }, std::string(80, 'x')},
        {"EmptyTextIsABlankRow", [] { WriteReportLine(""); }, Padded("")},
        {"LeadingPointStaysARow", [] { WriteReportLine(".1  Survey"); }, Padded(" .1  Survey")},
        {"LeadingSemicolonStaysARow", [] { WriteReportLine(";2 note"); }, Padded(" ;2 note")},
        {"LayoutLineKeepsItsMarks", [] { WriteLayoutLine(".   .  ."); }, Padded(".   .  .")},
        {"LayoutLineAlwaysStartsAColumn", [] { WriteLayoutLine("    ."); }, Padded(".   .")},
        {"ColumnText", [] { WriteColumnTextLine("Thirteen char", 2); }, Padded(";2Thirteen char")},
        {"ColumnTextKeeps77", [] { WriteColumnTextLine(std::string(90, 'y'), 3); }, ";3" + std::string(77, 'y') + " "},
        {"EmptyColumnText", [] { WriteColumnTextLine("", 1); }, Padded(";1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginReport();
        c.write();
        // One written line after BeginReport moves the next record from 2 to 3.
        EXPECT_EQ(3, g_NextReportRecord);
        FinishReportBuffer();
        EXPECT_EQ(Padded(" 1"), Record(1));
        EXPECT_EQ(c.record, Record(2));
        ASSERT_EQ(1, ReportLineCount());
        EXPECT_EQ(c.record, ReportLineAt(1));
        // The expected kind follows only from the first character of the record.
        const ReportLineKind kind = c.record[0] == '.'   ? ReportLineKind::Layout
                                    : c.record[0] == ';' ? ReportLineKind::ColumnText
                                                         : ReportLineKind::Text;
        EXPECT_EQ(kind, KindOfReportLine(Record(2)));
    }
}

// The second report overwrites only records 1 to 11. Records 12 to 51 keep the old lines, but the
// count of 10 stops them from being read.
TEST_F(ReportBufferTest, ShorterReportLeavesOldRecordsUnread)
{
    BeginReport();
    for (int i = 1; i <= 50; ++i) WriteReportLine("long " + std::to_string(i));
    FinishReportBuffer();
    BeginReport();
    for (int i = 1; i <= 10; ++i) WriteReportLine("short " + std::to_string(i));
    FinishReportBuffer();
    EXPECT_EQ(Padded(" 10"), Record(1));
    // Record 12 holds "long 11" because record 1 is the count.
    EXPECT_EQ(Padded("long 11"), Record(12));
    EXPECT_EQ(Padded("long 50"), Record(51));
    EXPECT_EQ(10, ReportLineCount());
    EXPECT_EQ(Padded("short 10"), ReportLineAt(10));
}

// Builders written to the old contract put the count into record 1 themselves.
TEST_F(ReportBufferTest, CountWrittenAsRecordOneEndsTheReport)
{
    g_NextReportRecord = 2;
    WriteReportLine("one");
    WriteReportLine("two");
    g_NextReportRecord = 1;
    WriteReportLine(" 2");
    EXPECT_EQ(2, ReportLineCount());
    EXPECT_EQ(2, g_NextReportRecord);
    EXPECT_EQ(Padded(" 2"), Record(1));
}

// With the buffer closed, a write throws ReportBuildFailure instead of being dropped.
TEST_F(ReportBufferTest, LineThatCannotBeWrittenStopsTheBuild)
{
    CloseReportBuffer();
    BeginReport();
    EXPECT_THROW(WriteReportLine("lost"), ReportBuildFailure);
}

TEST_F(ReportBufferTest, BufferThatCannotBeCreatedStaysClosed)
{
    CloseReportBuffer();
    std::filesystem::remove(ReportBufferPath());
    // A directory in place of the file makes creation fail, and the open flag becomes 0.
    std::filesystem::create_directory(ReportBufferPath());   // a folder where the file should be
    EXPECT_FALSE(CreateReportBuffer());
    EXPECT_EQ(0, g_ReportBufferOpen);
}

// Column starts are the 1-based positions of the dots, up to 20 columns. With the body rule, a
// lone dot also gives a second column at 80.
TEST(ReportLayoutLineTest, ColumnsOfALayoutLine)
{
    struct Case {
        const char* name;
        std::string line;
        bool singleDotRule;
        std::vector<int> starts;
    };
    std::string dots(25, '.');
    std::vector<int> twenty;
    for (int p = 1; p <= 20; ++p) twenty.push_back(p);
    const Case cases[] = {
        {"FiveColumns", ".          .                       .      .       .         ", false, {1, 12, 36, 43, 51}},
        {"TwoColumns", "..", false, {1, 2}},
        {"TwentyAtMost", dots, false, twenty},
        {"SingleDotInTheHeading", ".", false, {1}},
        {"SingleDotInTheBody", ".", true, {1, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportColumns columns = ReadLayoutLine(c.line, c.singleDotRule);
        ASSERT_EQ(static_cast<int>(c.starts.size()), columns.count);
        for (int i = 1; i <= columns.count; ++i) EXPECT_EQ(c.starts[i - 1], columns.starts[static_cast<size_t>(i)]);
    }
}

TEST(ReportMoneyTest, AmountsWithTwoDecimals)
{
    struct Case {
        const char* name;
        double amount;
        const char* text;
    };
    // A half cent rounds to the even cent (0.125 gives 0.12, 0.375 gives 0.38). A negative value
    // that rounds to zero prints without a sign, and NaN and infinity print as "0.00".
    const Case cases[] = {
        {"Zero", 0, "0.00"},
        {"FiveCents", 0.05, "0.05"},
        {"Half", 0.5, "0.50"},
        {"OneAndAHalf", 1.5, "1.50"},
        {"LargestOfOldRange", 327.67f, "327.67"},
        {"Negative", -1.25, "-1.25"},
        {"HalfCentDownToEven", 0.125, "0.12"},
        {"HalfCentUpToEven", 0.375, "0.38"},
        {"Hundred", 100, "100.00"},
        {"FullTimeQuantity", 1000, "1000.00"},
        {"BeyondSixteenBits", 32768.5, "32768.50"},
        {"Billion", 1e9, "1000000000.00"},
        {"SmallNegative", -0.05, "-0.05"},
        {"NegativeHalf", -0.5, "-0.50"},
        {"NegativeRoundsToZero", -0.001, "0.00"},
        {"NotANumber", std::nan(""), "0.00"},
        {"Infinite", std::numeric_limits<double>::infinity(), "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, FormatReportMoney(c.amount)) << c.name;
}

}  // namespace
}  // namespace tw
