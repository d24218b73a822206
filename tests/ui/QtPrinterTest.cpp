#include "platform/qt/QtPrinter.h"
#include "reports/ReportChannel.h"

#include "TestSupport.h"

#include <algorithm>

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

}  // namespace
}  // namespace tw
