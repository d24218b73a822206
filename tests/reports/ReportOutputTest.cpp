#include "platform/Printer.h"
#include "platform/RecordingPrinter.h"
#include "reports/ReportFiling.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPrinting.h"
#include "reports/builders/ReportCatalogue.h"
#include "platform/TextFiles.h"

#include "FileFaults.h"
#include "ReportGeneratorFixture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace tw {
namespace {

using test::ReportGeneratorTest;

// A report of 3 heading lines and `body` numbered body lines in two columns,
// each body line followed by a column text for its second column.
void BuildNumberedReport(int body)
{
    g_ReportBuilders[{ReportScope::OneProject, "Cost Summary"}] = nullptr;
    BeginReport();
    WriteLayoutLine(".     .");
    WriteReportLine(" Hdg  Numbered report");
    WriteReportLine(" No.  Item");
    WriteReportLine(" ---  ----");
    for (int i = 1; i <= body; ++i) {
        WriteReportLine(" " + std::to_string(i));
        WriteColumnTextLine("Item number " + std::to_string(i) + " with a long description", 2);
    }
    FinishReportBuffer();
}

class ReportOutputTest : public ReportGeneratorTest {
protected:
    void SetUp() override
    {
        ReportGeneratorTest::SetUp();
        OpenFromMainWindow();
        services->messages.clear();
        for (const char* box : {kTitleEachPage, kHeaderEachPage, kFooterEachPage}) Control(box).checked = false;
        Control(kReportTitleBox).text = "Numbered Report";
        Control(kHeaderBox).text = "Acme Ltd";
        Control(kFooterBox).text = "Confidential";
    }
    void TearDown() override
    {
        ResetPrinter();
        ReportGeneratorTest::TearDown();
    }
    static RecordingPrinter& Printer() { return static_cast<RecordingPrinter&>(CurrentPrinter()); }
    static int CountTexts(const std::vector<std::string>& calls, const std::string& text)
    {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.rfind("text ", 0) == 0 && call.find("'" + text) != std::string::npos;
        }));
    }
};

// One document; every page repeats the heading; title, header and footer on
// the first page only while their boxes are unchecked; no blank page at the end.
TEST_F(ReportOutputTest, PrintedPages)
{
    BuildNumberedReport(100);
    PrintReport();
    RecordingPrinter& printer = Printer();
    EXPECT_EQ(1, printer.documents);
    ASSERT_GE(printer.pages.size(), 2u);
    int bodyLines = 0;
    for (size_t p = 0; p < printer.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<std::string>& page = printer.pages[p];
        EXPECT_EQ(1, CountTexts(page, "Numbered report"));
        EXPECT_EQ(p == 0 ? 1 : 0, CountTexts(page, "Numbered Report"));
        EXPECT_EQ(p == 0 ? 1 : 0, CountTexts(page, "Acme Ltd"));
        EXPECT_EQ(p == 0 ? 1 : 0, CountTexts(page, " Confidential"));
        for (int i = 1; i <= 100; ++i) bodyLines += CountTexts(page, " " + std::to_string(i) + std::string(4 - std::to_string(i).size(), ' '));
    }
    EXPECT_EQ(100, bodyLines) << "every body line once";
    EXPECT_EQ(1, CountTexts(printer.pages.back(), " 100"));
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ("Arial", printer.FontName()) << "the printer's own font is back";
}

TEST_F(ReportOutputTest, EveryPageCarriesItsBandsWhenAsked)
{
    BuildNumberedReport(100);
    for (const char* box : {kTitleEachPage, kHeaderEachPage, kFooterEachPage}) Control(box).checked = true;
    PrintReport();
    for (const std::vector<std::string>& page : Printer().pages) {
        EXPECT_EQ(1, CountTexts(page, "Numbered Report"));
        EXPECT_EQ(1, CountTexts(page, "Acme Ltd"));
        EXPECT_EQ(1, CountTexts(page, " Confidential"));
    }
}

TEST_F(ReportOutputTest, NoRoomForABodyRowPrintsNothing)
{
    BuildNumberedReport(10);
    g_MarginTop = 520;
    g_MarginBottom = 520;
    PrintReport();
    EXPECT_EQ(0, Printer().documents);
    EXPECT_TRUE(Printer().pages.empty());
    ASSERT_EQ(std::vector<std::string>{"Error"}, Titles());
}

TEST_F(ReportOutputTest, PrinterThatFailsSaysSoOnce)
{
    BuildNumberedReport(100);
    Printer().failToStart = true;
    PrintReport();
    ASSERT_EQ(std::vector<std::string>{"Error"}, Titles());
    EXPECT_EQ("The report could not be printed on PDF.", services->messages[0].prompt);
}

// A printer that jams on the second page stops the print, not the program:
// the document is ended, "Error" is said once with the printer's reason, and
// the printer and the window are as they were before the print.
TEST_F(ReportOutputTest, PrinterJammedOnAPageSaysSoOnceAndPutsEverythingBack)
{
    BuildNumberedReport(100);
    Printer().SetOrientation(kLandscape);
    Printer().SetFontSize(12);
    Printer().failOnPage = 2;
    PrintReport();
    ASSERT_EQ(std::vector<std::string>{"Error"}, Titles());
    EXPECT_EQ("The report could not be printed on PDF.\r\nThe printer stopped on page 2.", services->messages[0].prompt);
    EXPECT_FALSE(Printer().IsPrinting());
    EXPECT_EQ(1, Printer().documents);
    EXPECT_EQ(kLandscape, Printer().Orientation());
    EXPECT_FALSE(Printer().WholeSheet());
    EXPECT_EQ("Arial", Printer().FontName());
    EXPECT_EQ(12, Printer().FontSize());
    EXPECT_FALSE(Form("F_Announce").visible);
    EXPECT_TRUE(Form(kReportForm).enabled);
}

// The current printer was removed while the program ran: nothing is printed
// and the print system gets no job to pass to another printer.
TEST_F(ReportOutputTest, RemovedPrinterIsNotAccessible)
{
    BuildNumberedReport(10);
    services->printers = {"Office", "PDF"};
    ASSERT_TRUE(SelectPrinter("Office"));
    services->printers = {"PDF"};
    PrintReport();
    EXPECT_EQ(0, Printer().documents);
    ASSERT_EQ(1u, services->messages.size());
    EXPECT_EQ("Printer Not Accessible", services->messages[0].prompt);
    EXPECT_EQ("", services->messages[0].title);
}

// The texts of a page drawn by the report-row painter, row by row: each row
// as "position:text|..." (blank texts left out, trailing blanks cut), the
// position counted in cells of `cell` pixels from `left`; from the last clearing on.
struct DrawnRows {
    std::vector<std::string> rows;
    std::vector<double> tops;   // each row's text y, pixels
};
DrawnRows RowsOf(const std::vector<std::string>& calls, double left, double cell)
{
    DrawnRows drawn;
    int lastY = -1;
    for (const std::string& call : calls) {
        if (call.rfind("cls ", 0) == 0) {
            drawn = {};
            lastY = -1;
        }
        int x = 0, y = 0;
        if (std::sscanf(call.c_str(), "text %d,%d", &x, &y) != 2) continue;
        const size_t open = call.find('\''), close = call.rfind('\'');
        std::string text = call.substr(open + 1, close - open - 1);
        text.erase(text.find_last_not_of(' ') + 1);
        if (text.empty()) continue;
        if (y != lastY) {
            drawn.rows.emplace_back();
            drawn.tops.push_back(y);
            lastY = y;
        }
        drawn.rows.back() += std::to_string(std::lround((x - left) / cell)) + ":" + text + "|";
    }
    return drawn;
}

// What the numbered report shows from body line `first` on: its heading, then `count` body lines.
std::vector<std::string> NumberedRows(int first, int count)
{
    std::vector<std::string> rows = {"1: Hdg|7:Numbered report|", "1: No.|7:Item|", "1: ---|7:----|"};
    for (int i = first; i < first + count; ++i)
        rows.push_back("1: " + std::to_string(i) + "|7:Item number " + std::to_string(i) + " with a long description|");
    return rows;
}

// The page view and the printed page come from one row painter: scrolled to
// the first line of the second printed page, the page view shows the same
// rows in the same columns, 1.2 text heights apart (8 points: 15.36 pixels).
TEST_F(ReportOutputTest, PageViewAndPrintedPageDrawTheSameRows)
{
    BuildNumberedReport(100);
    g_ReportFirstLine = 48;
    DrawReportPage();
    const RecordingSurface& view = *services->surfaces[std::string(kReportForm) + "." + kPageView];
    PrintReport();
    ASSERT_GE(Printer().pages.size(), 2u);
    const std::vector<std::string>& printed = Printer().pages[1];
    // The printed page's body box spans the 80 positions across the margins.
    int boxLeft = 0, boxRight = 0;
    ASSERT_EQ(2, std::sscanf(printed.front().c_str(), "rect %d,%*d-%d", &boxLeft, &boxRight)) << printed.front();
    struct Row {
        const char* name;
        DrawnRows drawn;
        int bodyLines;
    };
    const Row rows[] = {
        {"PageView", RowsOf(view.calls, 0, view.WidthPixels() / 80.0), 19},
        {"PrintedPage", RowsOf(printed, boxLeft, (boxRight - boxLeft) / 80.0), 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NumberedRows(48, row.bodyLines), row.drawn.rows);
        const size_t n = row.drawn.tops.size();
        ASSERT_GE(n, 2u);
        EXPECT_NEAR(15.36 * static_cast<double>(n - 1), row.drawn.tops.back() - row.drawn.tops.front(), 1.5);
    }
}

// "Show Grid Lines" on paper: checked, every body row of every page has a line
// across the 80 positions at its top, a tenth of a text height (1.28 pixels)
// above its text, and the heading rows have none; unchecked, no line at all,
// only the band boxes.
TEST_F(ReportOutputTest, GridLinesTopEveryBodyRowOnlyWhenChecked)
{
    BuildNumberedReport(100);
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        Control(kGridLinesBox).checked = checked;
        Printer().pages.clear();
        PrintReport();
        ASSERT_GE(Printer().pages.size(), 2u);
        // A page after the first has no bands: its one box is the body's, across the 80 positions.
        int boxLeft = 0, boxRight = 0;
        ASSERT_EQ(2, std::sscanf(Printer().pages[1].front().c_str(), "rect %d,%*d-%d", &boxLeft, &boxRight));
        int bodyRows = 0;
        for (size_t p = 0; p < Printer().pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const std::vector<std::string>& page = Printer().pages[p];
            const DrawnRows drawn = RowsOf(page, boxLeft, (boxRight - boxLeft) / 80.0);
            std::vector<double> bodyTops;   // text y of the rows numbered 1 to 100
            for (size_t r = 0; r < drawn.rows.size(); ++r)
                if (drawn.rows[r].rfind("1: ", 0) == 0 && std::isdigit(static_cast<unsigned char>(drawn.rows[r][3])))
                    bodyTops.push_back(drawn.tops[r]);
            bodyRows += static_cast<int>(bodyTops.size());
            std::vector<std::string> lines;
            for (const std::string& call : page)
                if (call.rfind("line ", 0) == 0) lines.push_back(call);
            ASSERT_EQ(checked ? bodyTops.size() : 0u, lines.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                ASSERT_EQ(4, std::sscanf(lines[i].c_str(), "line %d,%d-%d,%d", &x1, &y1, &x2, &y2)) << lines[i];
                EXPECT_EQ(boxLeft, x1) << lines[i];
                EXPECT_EQ(boxRight, x2) << lines[i];
                EXPECT_EQ(y1, y2) << lines[i];
                EXPECT_NEAR(bodyTops[i] - 1.28, y1, 1) << lines[i];
            }
        }
        EXPECT_EQ(100, bodyRows);
    }
}

// Rows of 1.2 body heights from the top of the body band; the last one ends above the footer band.
TEST(ReportPageScaleTest, LastRowEndsAboveTheFooter)
{
    struct Case {
        const char* name;
        double top, footerTop, body;
        int last;
    };
    const Case cases[] = {
        {"ExactFit", 0, 60, 1, 49},        // 50 rows of 1.2
        {"AlmostAnotherRow", 0, 59.9, 1, 48},
        {"BelowBands", 6, 54, 2, 19},      // 48 / 2.4 = 20 rows
        {"NoBodyFont", 0, 60, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.last, LastReportRow(c.top, c.footerTop, c.body)) << c.name;
}

TEST(ReportPageScaleTest, ScaleInsideTheMargins)
{
    // Letter paper, margins 1", 1", 1.25", 1.25": 6" across and 9" down inside
    // them, so a unit is 0.075" across and 0.15" down; the corners stay where
    // the margins put them, not rounded to -17, 97, -7 and 67.
    ReportPageScale scale = ScaleInsideMargins(850, 1100, 100, 100, 125, 125);
    EXPECT_DOUBLE_EQ(-80.0 * 125 / 600, scale.x1);
    EXPECT_DOUBLE_EQ(80 + 80.0 * 125 / 600, scale.x2);
    EXPECT_DOUBLE_EQ(-60.0 * 100 / 900, scale.y1);
    EXPECT_DOUBLE_EQ(60 + 60.0 * 100 / 900, scale.y2);
    scale = ScaleInsideMargins(850, 1100, 600, 600, 125, 125);   // no room down the page: no division by zero
    EXPECT_EQ(0, scale.x1);
    EXPECT_EQ(80, scale.x2);
}

// Pages of exactly 60 lines of 80 characters; the title, header and footer on
// the first page only; a column text inside its column, cut at the next one.
TEST_F(ReportOutputTest, FiledPages)
{
    BuildNumberedReport(120);
    const std::string path = Path("numbered.txt");
    services->fileAnswers.push_back(path);
    FileReport();
    std::string bytes = ReadBytes(path);
    std::vector<std::string> lines;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find("\r\n", at);
        ASSERT_NE(std::string::npos, end);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(180u, lines.size()) << "three pages";
    for (const std::string& line : lines) ASSERT_EQ(80u, line.size());
    EXPECT_EQ("Numbered Report", TrimRight(lines[0]));
    EXPECT_EQ("Acme Ltd", TrimRight(lines[1]));
    EXPECT_EQ(" Hdg  Numbered report", TrimRight(lines[2]));
    EXPECT_EQ(" 1    Item number 1 with a long description", TrimRight(lines[5]));
    EXPECT_EQ("Confidential", TrimRight(lines[59]));
    EXPECT_EQ(" Hdg  Numbered report", TrimRight(lines[60])) << "the heading opens page 2";
    EXPECT_EQ(" 111  Item number 111 with a long description", TrimRight(lines[119]))
        << "without a footer the body fills the page";
    EXPECT_TRUE(services->messages.empty());
    services->fileAnswers.push_back(path);
    BuildNumberedReport(5);
    FileReport();
    EXPECT_EQ(60u * 82, ReadBytes(path).size()) << "filing again replaces the file";
}

TEST_F(ReportOutputTest, FilingCancelledOrRefused)
{
    BuildNumberedReport(5);
    FileReport();   // the dialog cancelled
    EXPECT_TRUE(g_ReportFileSpec.Name.empty());
    services->fileAnswers.push_back(Path("no such folder/report.txt"));
    FileReport();
    ASSERT_EQ(std::vector<std::string>{"Warning"}, Titles());
    EXPECT_EQ("The report could not be written to " + Path("no such folder/report.txt") +
                  ": No such file or directory.\r\nThe file there is unchanged.",
              services->messages[0].prompt);
    services->messages.clear();
    std::filesystem::create_directory(Path("taken.txt"));   // the name is held by a folder, never replaced
    services->fileAnswers.push_back(Path("taken.txt"));
    FileReport();
    ASSERT_EQ(std::vector<std::string>{"Warning"}, Titles()) << "a file that cannot be made, said once";
    EXPECT_EQ("The report could not be written to " + Path("taken.txt") + ": " + Path("taken.txt") +
                  " is a folder, not a regular file.\r\nThe file there is unchanged.",
              services->messages[0].prompt);
    EXPECT_FALSE(std::filesystem::exists(Path("taken.txt.tmp")));
}

// A disk that refuses the report says why, naming the file, as a failed save
// of the project does: not that the file may be in use by another program.
// The report filed there before stays whole, and no temporary file is left.
struct DiskRefusal {
    const char* name;
    bool readOnly;        // the disk is mounted read-only, else it is too small for the report
    const char* title;
    const char* reason;   // as the system says it
};

void PrintTo(const DiskRefusal& refusal, std::ostream* out) { *out << refusal.name; }

class FilingOnARefusingDiskTest : public ReportOutputTest, public ::testing::WithParamInterface<DiskRefusal> {};

TEST_P(FilingOnARefusingDiskTest, SaysTheCauseAndKeepsTheOldFile)
{
    const DiskRefusal& refusal = GetParam();
    BuildNumberedReport(120);   // 3 pages, 14,760 bytes
    const std::string folder = Path("disk");
    test::SmallDiskFolder disk(folder, "8k");
    if (!disk.Mounted()) GTEST_SKIP() << "a test file system cannot be mounted here";
    const std::string path = folder + "/report.txt";
    WriteBytes(path, "the old report");
    if (refusal.readOnly) {
        ASSERT_TRUE(disk.MakeReadOnly());
    }
    services->fileAnswers.push_back(path);
    FileReport();
    ASSERT_EQ(std::vector<std::string>{refusal.title}, Titles());
    EXPECT_EQ("The report could not be written to " + path + ": " + refusal.reason +
                  ".\r\nThe file there is unchanged.",
              services->messages[0].prompt);
    EXPECT_EQ(kOkOnly, services->messages[0].buttons);
    EXPECT_EQ("the old report", ReadBytes(path));
    EXPECT_TRUE(test::TemporaryFilesIn(folder).empty());
}

// A read-only folder refuses the file at once; a full disk part-way through it.
INSTANTIATE_TEST_SUITE_P(Disks, FilingOnARefusingDiskTest,
                         ::testing::Values(DiskRefusal{"ReadOnlyFolder", true, "Warning", "Read-only file system"},
                                           DiskRefusal{"FullDisk", false, "Error", "No space left on device"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A disk that fails at any step of the filing: one "Error" naming the file and
// the cause, the file filed before untouched, no temporary file left.
TEST_F(ReportOutputTest, FilingCutShortByAFullDiskKeepsTheOldFile)
{
    BuildNumberedReport(120);
    const std::string path = Path("numbered.txt");
    int steps = 0;
    {
        test::DiskFullFromStep counting(0);
        services->fileAnswers.push_back(path);
        FileReport();
        steps = test::DiskFullFromStep::Steps();
    }
    const std::string filed = ReadBytes(path);
    ASSERT_GE(steps, 3);   // written, made durable, renamed into place
    for (int failing = 1; failing <= steps; ++failing) {
        SCOPED_TRACE(failing);
        WriteBytes(path, "the old report");
        services->messages.clear();
        services->fileAnswers.push_back(path);
        test::DiskFullFromStep full(failing);
        FileReport();
        ASSERT_EQ(std::vector<std::string>{"Error"}, Titles());
        EXPECT_EQ("The report could not be written to " + path +
                      ": Input/output error.\r\nThe file there is unchanged.",
                  services->messages[0].prompt);
        EXPECT_EQ("the old report", ReadBytes(path));
        EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
    }
    services->fileAnswers.push_back(path);
    FileReport();
    EXPECT_EQ(filed, ReadBytes(path));
}

// What a filing cut short by a crash left under a temporary name goes with the
// next filing of that file.
TEST_F(ReportOutputTest, FilingRemovesTheTemporaryFileOfOneCutShort)
{
    BuildNumberedReport(5);
    const std::string path = Path("numbered.txt");
    WriteBytes(TemporaryNameFor(path), "half a report");
    services->fileAnswers.push_back(path);
    FileReport();
    EXPECT_TRUE(services->messages.empty());
    EXPECT_EQ(60u * 82, ReadBytes(path).size());
    EXPECT_TRUE(test::TemporaryFilesIn(folder_.string()).empty());
}

// The save dialogs asked for, and what they proposed.
class DialogServices : public FakeServices {
public:
    std::string SaveFileDialog(const std::string& title, const std::string& filter, const std::string& startFolder,
                               const std::string& fileName) override
    {
        asked.push_back(filter + " | " + startFolder + " | " + fileName);
        return FakeServices::SaveFileDialog(title, filter, startFolder, fileName);
    }
    std::vector<std::string> asked;
};

TEST_F(ReportOutputTest, ReportFileDialog)
{
    DialogServices dialogs;
    test::InstallGuard dialogsInstalled;
    dialogsInstalled.Install(dialogs);
    g_ProjectName = "Plant";
    dialogs.fileAnswers.push_back(Path("out/Plan..TX"));
    g_ReportFileSpec = ChooseReportFile();
    EXPECT_EQ(Path("out") + "/", g_ReportFileSpec.Folder);
    EXPECT_EQ("Plan", g_ReportFileSpec.Name);
    EXPECT_EQ("txt", g_ReportFileSpec.Extension);
    g_ReportFileSpec = ChooseReportFile();   // cancelled
    EXPECT_TRUE(g_ReportFileSpec.Name.empty());
    ChooseReportFile();
    const std::string start = "Reports (.txt)|*.TXT | " + g_ProgramFolder + " | ";
    EXPECT_EQ((std::vector<std::string>{start + "Plant.txt", start + "Plan.txt", start + "Plant.txt"}), dialogs.asked);
}

}  // namespace
}  // namespace tw
