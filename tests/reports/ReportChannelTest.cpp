/*
 * Tests the per-report output channels, where each Open, Write and Close trio sends lines to the
 * printer, a form's text box or a file as g_OutputTarget says, and counts them in
 * g_ReportLineCount. The fixture reads the printer back through a RecordingPrinter and turns each
 * recorded text call into "y:text", so whole pages compare as one string. Table tests call
 * InitializeGlobals before they set the target, so each row starts from freshly set globals.
 * WrapText and MapPrinterFontName are checked as free functions, without the fixture.
 */
#include "start/Startup.h"
#include "reports/ReportChannel.h"

#include "TestSupport.h"
#include "platform/RecordingPrinter.h"

namespace tw {
namespace {

class ReportChannelTest : public test::ProgramFolderTest {
protected:
    // A dynamic_cast to a reference throws std::bad_cast when the current printer is not a
    // RecordingPrinter, so every printer check here depends on the current printer being one.
    RecordingPrinter& Printer() { return dynamic_cast<RecordingPrinter&>(CurrentPrinter()); }

    // Every page's printed lines as "y:text|", pages separated by "/".
    std::string PrintedPages()
    {
        std::string out;
        // Pages are joined with "/" only between them: one page of two lines gives "0:a|16:b|",
        // and two pages of one line each give "0:a|/0:b|".
        for (const auto& page : Printer().pages) {
            if (!out.empty()) out += "/";
            for (const std::string& call : page) out += TextOf(call) + "|";
        }
        return out;
    }
    // "text 0,16 'abc' Courier 10 b0 i0 000000" -> "16:abc"
    static std::string TextOf(const std::string& call)
    {
        // The y value runs from just after the first comma up to the next blank, and the text runs
        // from the first single quote to the last, so quotes inside the text stay in it. For "text
        // 0,16 'abc' ...", the comma is at 6 and the next blank at 9, which gives "16", while the
        // quotes at 10 and 14 give "abc".
        size_t comma = call.find(',');
        size_t open = call.find('\'');
        size_t close = call.rfind('\'');
        return call.substr(comma + 1, call.find(' ', comma) - comma - 1) + ":" + call.substr(open + 1, close - open - 1);
    }
};

// The marker breaks the printer's page and leaves no trace on the screen or in
// the file; its lower-case spelling is ordinary text everywhere.
TEST_F(ReportChannelTest, EachTargetCarriesTheLinesItsWay)
{
    // lineCount is the value g_ReportLineCount must hold after the four writes and before the
    // close.
    struct Row {
        const char* name;
        const char* target;
        const char* output;
        int16_t lineCount;
    };
    // Only the upper-case marker is dropped or turned into a page break. On the printer the count
    // is 2, the two lines of the page after the break; on the screen and in the file it is 3, the
    // lines kept.
    const Row rows[] = {
        // A 10-point line is 16 pixels high; every printed line starts with eight blanks.
        {"Printer", "printer", "0:        Line one|/0:        chr$(12)|16:        Line two|", 2},
        {"Screen", "screen", "Line one\r\nchr$(12)\r\nLine two\r\n", 3},
        {"File", "file", "Line one\r\nchr$(12)\r\nLine two\r\n", 3},
        {"AnyOtherTargetIsTheFile", "disk", "Line one\r\nchr$(12)\r\nLine two\r\n", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InitializeGlobals();
        // Any target other than "printer" or "screen" writes the file, as the "disk" row shows.
        g_OutputTarget = row.target;
        // The box starts with text, so the screen row proves that opening replaces the old report
        // instead of adding to it.
        Form(kCostSummaryForm)[kReportScreenBox].text = "last report";
        std::string path = Path("report.cs1");
        // The old file is longer than the new report, so the file rows prove that no tail of the
        // old bytes is left behind.
        WriteBytes(path, "an older, longer report file");
        // A failed open leaves nothing to compare, so the row stops here instead of checking empty
        // output.
        ASSERT_TRUE(OpenCostSummaryOutput(path));
        for (const char* line : {"Line one", "CHR$(12)", "chr$(12)", "Line two"}) WriteCostSummaryLine(line);
        EXPECT_EQ(row.lineCount, g_ReportLineCount);
        EXPECT_TRUE(CloseCostSummaryOutput());
        // Reads the output back from the place the target sends it: the printer's pages, the cost
        // summary form's report box or the file's bytes.
        std::string output = g_OutputTarget == "printer" ? PrintedPages()
                             : g_OutputTarget == "screen" ? FindForm(kCostSummaryForm)->controls.at(kReportScreenBox).text
                                                          : ReadBytes(path);
        EXPECT_EQ(row.output, output);
        // Screen and file targets must not start a print document.
        if (g_OutputTarget != "printer") {
            EXPECT_EQ(0, Printer().documents);
        }
    }
}

TEST_F(ReportChannelTest, PrinterUsesCourierAtTenAndGivesItsFontBack)
{
    struct Row {
        const char* name;
        std::vector<std::string> fonts;
        const char* printedIn;
    };
    // Font names match without regard to case, and the printer's own spelling is used. "Courier
    // New" is a different name, so the line stays in the font that was set before opening, Arial
    // 12.
    const Row rows[] = {
        {"CourierInAnyCase", {"Arial", "COURIER", "Courier"}, "COURIER 10"},
        {"CourierNewIsNotCourier", {"Arial", "Courier New"}, "Arial 12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InitializeGlobals();
        Printer().fonts = row.fonts;
        // The font and size set here are what the close must give back.
        Printer().SetFontName("Arial");
        Printer().SetFontSize(12);
        g_OutputTarget = "printer";
        ASSERT_TRUE(OpenEarnedValueOutput(""));
        WriteEarnedValueLine("Earned");
        // One written line must give exactly one recorded call on the current page.
        ASSERT_EQ(1, Printer().CurrentPage()->calls.size());
        // In a recorded call the font name and size follow the closing quote of the text.
        EXPECT_NE(std::string::npos, Printer().CurrentPage()->calls[0].find(std::string("' ") + row.printedIn + " "));
        EXPECT_TRUE(CloseEarnedValueOutput());
        // The single open and close produce one print document.
        EXPECT_EQ(1, Printer().documents);
        EXPECT_EQ("Arial", Printer().FontName());
        EXPECT_EQ(12, Printer().FontSize());
    }
}

TEST_F(ReportChannelTest, LinesThePrinterLosesAreNotCounted)
{
    // The printer refuses to start its document, so every line written afterwards is lost.
    Printer().failToStart = true;   // e.g. the PDF file cannot be written
    g_OutputTarget = "printer";
    // The open still succeeds; the failure shows only in the line count and in the result of the
    // close.
    ASSERT_TRUE(OpenExpendituresOutput(""));
    WriteExpendituresLine("lost");
    WriteExpendituresLine("lost too");
    EXPECT_EQ(0, g_ReportLineCount);
    EXPECT_FALSE(CloseExpendituresOutput());
}

// When the file cannot be created, the open fails, later writes are ignored, the close fails too,
// no line is counted and no file appears.
TEST_F(ReportChannelTest, FileThatCannotOpenStopsTheReportSafely)
{
    g_OutputTarget = "file";
    // The folder does not exist, so the file cannot be created.
    std::string path = Path("no such folder/report.txt");
    EXPECT_FALSE(OpenExpenseReportOutput(path));
    WriteExpenseReportLine("nowhere to go");
    EXPECT_FALSE(CloseExpenseReportOutput());
    EXPECT_EQ(0, g_ReportLineCount);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Each of the five report trios must write only to its own form's report box.
TEST_F(ReportChannelTest, EachWindowFillsItsOwnTextBox)
{
    struct Row {
        const char* form;
        bool (*open)(const std::string&);
        void (*write)(const std::string&);
        bool (*close)();
    };
    const Row rows[] = {
        {kCostSummaryForm, OpenCostSummaryOutput, WriteCostSummaryLine, CloseCostSummaryOutput},
        {kEarnedValueForm, OpenEarnedValueOutput, WriteEarnedValueLine, CloseEarnedValueOutput},
        {kExpendituresForm, OpenExpendituresOutput, WriteExpendituresLine, CloseExpendituresOutput},
        {kExpenseForm, OpenExpenseReportOutput, WriteExpenseReportLine, CloseExpenseReportOutput},
        {kProjectDataForm, OpenProjectDataOutput, WriteProjectDataLine, CloseProjectDataOutput},
    };
    g_OutputTarget = "screen";
    for (const Row& row : rows) {
        ASSERT_TRUE(row.open(""));
        // Each report writes its own form's name, so a line that lands in the wrong box shows in
        // the comparison.
        row.write(row.form);
        EXPECT_TRUE(row.close());
    }
    // The boxes are read only after all five reports have closed, so a later report must not
    // overwrite an earlier form's box.
    for (const Row& row : rows)
        EXPECT_EQ(std::string(row.form) + "\r\n", FindForm(row.form)->controls.at(kReportScreenBox).text) << row.form;
}

// WrapText fills g_WrapLines with 11 entries. Index 0 is not checked, entries 1 to 4 hold the
// lines and entries 5 to 10 stay empty.
TEST(WrapText, BreaksAfterBlanksIntoAtMostFourLines)
{
    struct Row { const char* name; bool fullName; std::string text; int width; std::vector<std::string> lines; };
    const Row rows[] = {
        {"wraps after blanks", true, "AB CDEFGH IJ", 4, {"AB ", "CDEF", "GH ", "IJ"}},
        {"unchecked cuts line 1", false, "AB CDEFGH IJ", 4, {"AB C", "", "", ""}},
        {"unchecked short text whole", false, "AB", 4, {"AB", "", "", ""}},
        {"empty text", true, "", 4, {"", "", "", ""}},
        {"text ends in line 2", true, "ABCD EF", 5, {"ABCD ", "EF", "", ""}},
        {"line 4 never cut at a blank, rest dropped", true, "AAA BBB CCC DD EEEE", 4, {"AAA ", "BBB ", "CCC ", "DD E"}},
        {"only the first 80 of 100 used", true, std::string(100, 'x'), 20,
         {std::string(20, 'x'), std::string(20, 'x'), std::string(20, 'x'), std::string(20, 'x')}},
    };
    for (const Row& row : rows) {
        // The flag uses -1 for on and 0 for off.
        g_ShowFullTaskName = row.fullName ? -1 : 0;
        WrapText(row.text, static_cast<int16_t>(row.width));
        ASSERT_EQ(11u, g_WrapLines.size()) << row.name;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row.lines[i], g_WrapLines[i + 1]) << row.name << " line " << i + 1;
        for (int i = 5; i <= 10; ++i) EXPECT_EQ("", g_WrapLines[i]) << row.name;
    }
    // The flag is a global shared with later tests, so it is set back to -1.
    g_ShowFullTaskName = -1;
}

TEST(MapPrinterFontName, FirstPreferredFontAsThePrinterSpellsIt)
{
    // The answer follows an order of preference inside MapPrinterFontName, not the order of the
    // printer's list: with HELVETICA present it wins over the requested Courier and keeps the
    // printer's capitals. With no fonts at all, the requested name comes back unchanged.
    EXPECT_EQ("HELVETICA", MapPrinterFontName({"Courier", "HELVETICA", "Arial"}, "Courier"));
    EXPECT_EQ("Courier", MapPrinterFontName({"Courier", "Arial Black"}, "Courier"));
    EXPECT_EQ("Courier", MapPrinterFontName({}, "Courier"));
}

}  // namespace
}  // namespace tw
