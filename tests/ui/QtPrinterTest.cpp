#include "platform/qt/QtPrinter.h"
#include "reports/ReportChannel.h"

#include "PageOutput.h"
#include "TestSupport.h"

#include <algorithm>
#include <regex>

namespace tw {
namespace {

class QtPrinterTest : public test::ProgramFolderTest {
protected:
    void TearDown() override
    {
        ResetPrinter();
        ProgramFolderTest::TearDown();
    }
    // Page objects of a PDF ("/Type /Page", not the "/Type /Pages" tree).
    static int PageCount(const std::string& pdf)
    {
        int pages = 0;
        for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
            if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
        return pages;
    }
};

TEST_F(QtPrinterTest, ReportOnThePdfPrinterBecomesAPdfFile)
{
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    std::string pdf = Path("report.pdf");
    g_Printer->SetOutputFile(pdf);
    g_OutputTarget = "printer";
    ASSERT_TRUE(OpenProjectDataOutput(""));
    EXPECT_EQ("Courier", g_Printer->FontName());   // always printable, in a monospace face
    EXPECT_EQ(10, g_Printer->FontSize());
    WriteProjectDataLine("Project Data Report");
    WriteProjectDataLine("CHR$(12)");
    WriteProjectDataLine("Second page");
    EXPECT_TRUE(CloseProjectDataOutput());

    std::string bytes = ReadBytes(pdf);
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ("%PDF", bytes.substr(0, 4));
    EXPECT_EQ(2, PageCount(bytes));
    EXPECT_EQ("Arial", g_Printer->FontName());   // the printer's own font is back
}

TEST_F(QtPrinterTest, PdfPrinterThatCannotWriteItsFileLosesTheDocument)
{
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    g_Printer->SetOutputFile(Path("no such folder/report.pdf"));
    EXPECT_FALSE(g_Printer->PrintLine("lost"));
    EXPECT_FALSE(g_Printer->EndDoc());
}

TEST_F(QtPrinterTest, PdfPrinterWithoutAFileAsksForOne)
{
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    std::string pdf = Path("asked.pdf");
    services->fileAnswers.push_back(pdf);
    EXPECT_TRUE(g_Printer->PrintLine("chosen"));
    EXPECT_TRUE(g_Printer->EndDoc());
    EXPECT_EQ("%PDF", ReadBytes(pdf).substr(0, 4));
}

// Each word of a PDF with its box, in page order, as poppler reads it.
struct PdfWord {
    std::string text;
    double left, top, height;
};
std::vector<PdfWord> PdfWords(const std::string& pdf)
{
    std::string html = test::RunCommand("pdftotext -bbox '" + pdf + "' -");
    static const std::regex kWord(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (std::sregex_iterator it(html.begin(), html.end(), kWord), end; it != end; ++it) {
        double top = std::stod((*it)[2]);
        words.push_back({(*it)[4], std::stod((*it)[1]), top, std::stod((*it)[3]) - top});
    }
    return words;
}

// Texts on a printer's pages are laid out once for each font: the same text
// printed again in another size, face or weight takes that font, and printed
// again in the first font it stands where and as it stood.
TEST_F(QtPrinterTest, TextPrintedAgainTakesItsOwnFont)
{
    if (!test::HasPoppler()) GTEST_SKIP() << "poppler-utils not installed";
    g_Printer = std::make_unique<QtPrinter>(kPdfPrinterName);
    std::string pdf = Path("fonts.pdf");
    g_Printer->SetOutputFile(pdf);
    Surface* page = g_Printer->Page();
    ASSERT_NE(nullptr, page);
    struct Line {
        const char* font;
        double size;
        bool bold;
        bool newPage;
    };
    const Line lines[] = {{"Arial", 8, false, false}, {"Arial", 20, false, false}, {"Arial", 8, true, false},
                          {"Courier", 8, false, false}, {"Arial", 8, false, true}};
    for (const Line& line : lines) {
        if (line.newPage) g_Printer->NewPage();
        page->fontName = line.font;
        page->fontSize = line.size;
        page->fontBold = line.bold;
        page->currentX = 1440;
        page->Print("Repeated label");
    }
    ASSERT_TRUE(g_Printer->EndDoc());
    std::vector<PdfWord> words = PdfWords(pdf);
    ASSERT_EQ(10u, words.size());
    for (size_t i = 0; i < words.size(); i += 2) {
        EXPECT_EQ("Repeated", words[i].text);
        EXPECT_EQ("label", words[i + 1].text);
    }
    const PdfWord &small = words[0], &large = words[2], &bold = words[4], &fixed = words[6], &again = words[8];
    EXPECT_GT(large.height, 2 * small.height);
    EXPECT_GT(words[3].left - large.left, 2 * (words[1].left - small.left));   // wider as well as taller
    EXPECT_GT(words[5].left - bold.left, words[1].left - small.left);         // bold letters are wider
    EXPECT_NE(words[7].left - fixed.left, words[1].left - small.left);        // another face
    EXPECT_DOUBLE_EQ(small.left, again.left);
    EXPECT_DOUBLE_EQ(small.top, again.top);
    EXPECT_DOUBLE_EQ(small.height, again.height);
    EXPECT_DOUBLE_EQ(words[1].left, words[9].left);
}

}  // namespace
}  // namespace tw
